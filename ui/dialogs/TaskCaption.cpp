#include "TaskCaption.h"

#include <QFile>

namespace bottles {

QString TaskCaptionName(std::string_view taskFile) {
    const QString path =
        QFile::decodeName(QByteArray(taskFile.data(), static_cast<qsizetype>(taskFile.size())));
    const QString name = path.mid(path.lastIndexOf(u'/') + 1);
    // A path that ends in "/" names no file either.
    return name.isEmpty() ? QStringLiteral("новое задание") : name;
}

QString TaskCaption(const QString& what, std::string_view taskFile) {
    return what + QStringLiteral(" — ") + TaskCaptionName(taskFile);
}

} // namespace bottles
