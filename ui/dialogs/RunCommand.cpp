#include "RunCommand.h"

#include "ErrorBox.h"

#include <QString>
#include <exception>
#include <new>

namespace bottles {

void RunCommand(const std::function<void()>& command) {
    // The message is taken out of the handler first: showing the box may itself need memory,
    // and the failed command's buffers are freed by then.
    QString message;
    try {
        command();
        return;
    } catch (const std::bad_alloc&) {
        message = QStringLiteral("Out of memory");
    } catch (const std::exception& error) {
        message = QString::fromUtf8(error.what());
    }
    ShowErrorBox(message);
}

} // namespace bottles
