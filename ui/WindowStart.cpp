#include "WindowStart.h"

#include "UMain.h"

#include <QByteArray>
#include <QFile>
#include <QTimer>

namespace bottles {

void ShowWindowWithTask(TFormMain& window, const std::optional<std::string>& taskFile) {
    window.show();
    if (!taskFile) {
        return;
    }
    const QString fileName = QFile::decodeName(QByteArray::fromStdString(*taskFile));
    // A timer of the window's own rather than QTimer::singleShot, whose slot object clang's
    // analyzer takes for a leak.
    auto* start = new QTimer(&window);
    start->setSingleShot(true);
    QObject::connect(start, &QTimer::timeout, &window, [&window, start, fileName] {
        start->deleteLater();
        window.OpenFile(fileName);
    });
    start->start(0);
}

} // namespace bottles
