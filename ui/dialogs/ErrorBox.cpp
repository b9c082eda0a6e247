/*
 * Shows errors in modal boxes, with one box for memory shortage built ahead: PrepareOutOfMemoryBox
 * makes it and takes the address reserve, and ShowOutOfMemoryBox frees the reserve, shows the box
 * and takes the reserve again.
 */
#include "ErrorBox.h"

#include "AddressReserve.h"
#include "CentredMessageBox.h"
#include "ModalDialogHook.h"

#include <QPointer>

namespace bottles {

namespace {

QString OutOfMemoryMessage() {
    return QStringLiteral("Out of memory");
}

// Turns null when the owner deletes the box, so a later prepare builds a new one.
QPointer<TCentredMessageBox>& PreparedBox() {
    static QPointer<TCentredMessageBox> box;
    return box;
}

} // namespace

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

void PrepareOutOfMemoryBox(QWidget& owner) {
    if (PreparedBox().isNull()) {
        auto* box =
            new TCentredMessageBox(QMessageBox::Critical, ErrorBoxText(OutOfMemoryMessage()));
        // Still a window of its own: its owner only deletes it.
        box->setParent(&owner, box->windowFlags());
        // Styling and sizing happen now, leaving less to allocate when the box is shown.
        box->ensurePolished();
        box->adjustSize();
        PreparedBox() = box;
    }
    KeepAddressReserve();
}

void ShowOutOfMemoryBox() {
    ReleaseAddressReserve();
    if (TCentredMessageBox* box = PreparedBox(); box != nullptr && !box->isVisible()) {
        RunModalDialog(*box);
    } else {
        ShowErrorBox(OutOfMemoryMessage());
    }
    // Taken again for the next shortage.
    KeepAddressReserve();
}

} // namespace bottles
