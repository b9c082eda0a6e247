#pragma once

#include <QDialog>
#include <functional>

namespace bottles {

// Runs dialog modally and returns its result code, as QDialog::exec() does. Every modal dialog of
// the program (the open dialog, the message box, the error box) goes through here, so that a test
// can stand in for the user.
int RunModalDialog(QDialog& dialog);

// While an object of this class lives, RunModalDialog hands each dialog to its handler instead of
// running it: the handler reads the dialog, answers or closes it as a user would, and returns the
// result code. Hooks nest; the newest one answers.
class TModalDialogHook {
public:
    using THandler = std::function<int(QDialog&)>;

    explicit TModalDialogHook(THandler handler);
    ~TModalDialogHook();

    TModalDialogHook(const TModalDialogHook&) = delete;
    TModalDialogHook& operator=(const TModalDialogHook&) = delete;
    TModalDialogHook(TModalDialogHook&&) = delete;
    TModalDialogHook& operator=(TModalDialogHook&&) = delete;

private:
    friend int RunModalDialog(QDialog& dialog);

    THandler handler_;
    TModalDialogHook* previous_;
    static TModalDialogHook* current_;
};

} // namespace bottles
