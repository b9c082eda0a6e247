#include "ErrorBox.h"

#include "CentredMessageBox.h"
#include "ModalDialogHook.h"

namespace bottles {

QString ErrorBoxText(const QString& message) {
    if (!message.isEmpty() && message.back() > u'.') {
        return message + u'.';
    }
    return message;
}

void ShowErrorBox(const QString& message) {
    TCentredMessageBox box(QMessageBox::Critical, ErrorBoxText(message));
    RunModalDialog(box);
}

} // namespace bottles
