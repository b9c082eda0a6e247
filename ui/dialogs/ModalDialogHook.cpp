/*
 * Hands a modal dialog to the hook in force, or runs it with exec() when there is none.
 */
#include "ModalDialogHook.h"

#include <utility>

namespace bottles {

TModalDialogHook* TModalDialogHook::current_ = nullptr;

TModalDialogHook::TModalDialogHook(THandler handler)
    : handler_(std::move(handler)), override_(current_, *this) {}

int RunModalDialog(QDialog& dialog) {
    if (TModalDialogHook::current_ != nullptr) {
        return TModalDialogHook::current_->handler_(dialog);
    }
    return dialog.exec();
}

} // namespace bottles
