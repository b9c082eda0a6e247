/*
 * Diverts modal dialogs to the newest living hook; hooks link through previous_ like a stack, so
 * they must be destroyed in reverse order of creation.
 */
#include "ModalDialogHook.h"

#include <utility>

namespace bottles {

TModalDialogHook* TModalDialogHook::current_ = nullptr;

TModalDialogHook::TModalDialogHook(THandler handler)
    : handler_(std::move(handler)), previous_(current_) {
    current_ = this;
}

TModalDialogHook::~TModalDialogHook() {
    current_ = previous_;
}

int RunModalDialog(QDialog& dialog) {
    if (TModalDialogHook::current_ != nullptr) {
        return TModalDialogHook::current_->handler_(dialog);
    }
    return dialog.exec();
}

} // namespace bottles
