#pragma once

#include "ScopedOverride.h"

#include <QDialog>
#include <functional>

namespace bottles {

// Runs dialog modally and returns its result code, as QDialog::exec() does. Every modal dialog of
// the program (the open dialog, the message box, the error box) goes through here, so that a test
// can stand in for the user.
int RunModalDialog(QDialog& dialog);

// While an object of this class lives, RunModalDialog hands each dialog to its handler instead of
// running it: the handler reads the dialog, answers or closes it as a user would, and returns the
// result code. Hooks nest (TScopedOverride): the newest one answers, and its end gives back the
// one before.
class TModalDialogHook {
public:
    using THandler = std::function<int(QDialog&)>;

    explicit TModalDialogHook(THandler handler);
    ~TModalDialogHook() = default;

    TModalDialogHook(const TModalDialogHook&) = delete;
    TModalDialogHook& operator=(const TModalDialogHook&) = delete;
    TModalDialogHook(TModalDialogHook&&) = delete;
    TModalDialogHook& operator=(TModalDialogHook&&) = delete;

private:
    friend int RunModalDialog(QDialog& dialog);

    static TModalDialogHook* current_;
    THandler handler_;
    TScopedOverride<TModalDialogHook> override_; // after handler_: it ends first
};

} // namespace bottles
