/*
 * Shows a text in a message box run through RunModalDialog.
 */
#include "ShowMessage.h"

#include "CentredMessageBox.h"
#include "ModalDialogHook.h"

namespace bottles {

void ShowMessage(const QString& text) {
    TCentredMessageBox box(QMessageBox::NoIcon, text);
    RunModalDialog(box);
}

} // namespace bottles
