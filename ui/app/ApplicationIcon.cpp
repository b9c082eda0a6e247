#include "ApplicationIcon.h"

#include <QDirIterator>

namespace bottles {

QIcon ApplicationIcon() {
    // One PNG per size, in :/icons/<size>x<size>/; QIcon picks the size a window asks for.
    QIcon icon;
    QDirIterator files(QStringLiteral(":/icons"), {QStringLiteral("*.png")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        icon.addFile(files.next());
    }
    return icon;
}

} // namespace bottles
