#include "ApplicationTitle.h"

#include <QCoreApplication>

namespace bottles {

QString ApplicationTitleFor(const QString& programFile) {
    QString name = programFile.mid(programFile.lastIndexOf(u'/') + 1);
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0) {
        name.truncate(dot);
    }
    // A character outside the first plane takes two UTF-16 units; keep both as they are.
    const qsizetype firstLength = !name.isEmpty() && name.front().isHighSurrogate() ? 2 : 1;
    return name.left(firstLength) + name.mid(firstLength).toLower();
}

QString ApplicationTitle() {
    return ApplicationTitleFor(QCoreApplication::applicationFilePath());
}

} // namespace bottles
