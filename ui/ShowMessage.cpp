/*
 * Shows text in a message box without an icon, run as a modal dialog.
 */
#include "ShowMessage.h"

#include "CentredMessageBox.h"
#include "ModalDialogHook.h"

void ShowMessage(const QString& text) {
    TCentredMessageBox box(QMessageBox::NoIcon, text);
    RunModalDialog(box);
}
