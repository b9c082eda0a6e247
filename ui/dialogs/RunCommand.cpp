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
    bool outOfMemory = false;
    try {
        command();
        return;
    } catch (const std::bad_alloc&) {
        outOfMemory = true;
    } catch (const std::exception& error) {
        message = QString::fromUtf8(error.what());
    }
    if (outOfMemory) { // its box made while memory was there
        ShowOutOfMemoryBox();
    } else {
        ShowErrorBox(message);
    }
}

} // namespace bottles
