/*
 * Shows the window and leaves opening the file to a queued call.
 */
#include "WindowStart.h"

#include "QueuedCall.h"
#include "UMain.h"

#include <QByteArray>
#include <QFile>

namespace bottles {

void ShowWindowWithTask(TFormMain& window, const std::optional<std::string>& taskFile) {
    window.show();
    if (!taskFile) {
        return;
    }
    const QString fileName = QFile::decodeName(QByteArray::fromStdString(*taskFile));
    // Holds its own copy of the name, as it runs after this function returns.
    QueueCall(window, [&window, fileName] { window.OpenFile(fileName); });
}

} // namespace bottles
