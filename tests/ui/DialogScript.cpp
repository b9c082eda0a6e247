/*
 * Stands in for the user when dialogs come up: it records what a dialog shows, answers it from
 * queues of prepared answers, and notes anything unexpected in problems_ instead of stopping.
 * Modal dialogs arrive through hook_, which calls Answer; that picks a handler by the dialog's
 * type and returns the dialog's result code. Progress dialogs take another path, since FollowRun
 * polls the top-level windows for them while it waits for a run to end. Answers are used up front
 * to back, so they must be queued in the order the dialogs will appear.
 */
#include "DialogScript.h"

#include "LoadProgressDialog.h"
#include "SearchProgressDialog.h"
#include "TaskEditor.h"
#include "WindowProbe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <algorithm>

namespace bottles {

// The hook's lambda captures this, so the script must stay at the same address for as long as the
// hook can call it.
TDialogScript::TDialogScript() : hook_([this](QDialog& dialog) { return Answer(dialog); }) {}

// Drops the records alone. Answers still queued, problems_ and lastProgressDialog_ carry over.
void TDialogScript::ClearSeen() {
    boxes_.clear();
    openDialogs_.clear();
    saveDialogs_.clear();
    progress_.clear();
}

int TDialogScript::Answer(QDialog& dialog) {
    if (auto* box = qobject_cast<QMessageBox*>(&dialog); box != nullptr) {
        return AnswerBox(*box);
    }
    if (const auto* files = qobject_cast<QFileDialog*>(&dialog); files != nullptr) {
        return files->acceptMode() == QFileDialog::AcceptSave ? AnswerSave(dialog)
                                                              : AnswerOpen(dialog);
    }
    // The cast serves as a type test here; the editor is handled through its QDialog interface.
    if (qobject_cast<TTaskEditor*>(&dialog) != nullptr) {
        return AnswerEditorDialog(dialog);
    }
    problems_ << QStringLiteral("unexpected dialog %1").arg(dialog.metaObject()->className());
    dialog.reject();
    return dialog.result();
}

// The downcast is unchecked, so call this only after Answer has found a QFileDialog. The dialog is
// recorded before the queue is looked at, so one with no answer left still shows up in
// openDialogs_.
int TDialogScript::AnswerOpen(QDialog& dialog) {
    auto& open = static_cast<QFileDialog&>(dialog);
    QStringList buttons;
    for (const QDialogButtonBox* box : open.findChildren<QDialogButtonBox*>()) {
        for (const QAbstractButton* button : box->buttons()) {
            buttons << button->text();
        }
    }
    openDialogs_.push_back({open.windowTitle(), open.selectedFiles(), open.nameFilters(),
                            open.isSizeGripEnabled(), open.fileMode(), buttons});
    if (fileAnswers_.empty()) {
        problems_ << QStringLiteral("an open dialog came up with no answer left");
        open.reject();
        return open.result();
    }
    // Copied out before pop_front destroys the element. An empty optional means that the user
    // cancels.
    const std::optional<QString> answer = fileAnswers_.front();
    fileAnswers_.pop_front();
    if (!answer) {
        open.reject();
        return open.result();
    }
    open.selectFile(*answer);
    // Called through the QDialog reference because accept is protected in QFileDialog but public
    // in QDialog; being virtual, it still runs the QFileDialog version.
    dialog.accept(); // QFileDialog::accept, which takes the name as the OK button would
    return open.result();
}

// Works like AnswerOpen, with its own queue and record. The option tested is a negative one, so
// the record holds true when DontConfirmOverwrite is unset.
int TDialogScript::AnswerSave(QDialog& dialog) {
    auto& save = static_cast<QFileDialog&>(dialog);
    saveDialogs_.push_back({save.windowTitle(), save.selectedFiles(), save.nameFilters(),
                            save.selectedNameFilter(), save.defaultSuffix(),
                            !save.testOption(QFileDialog::DontConfirmOverwrite),
                            save.isSizeGripEnabled()});
    if (saveAnswers_.empty()) {
        problems_ << QStringLiteral("a save dialog came up with no answer left");
        save.reject();
        return save.result();
    }
    const std::optional<QString> answer = saveAnswers_.front();
    saveAnswers_.pop_front();
    if (!answer) {
        save.reject();
        return save.result();
    }
    save.selectFile(*answer);
    dialog.accept(); // QFileDialog::accept, which adds the default suffix as the Save button would
    return save.result();
}

int TDialogScript::AnswerBox(QMessageBox& box) {
    // Shown before anything is read, because the button positions, label width and frame recorded
    // below depend on the layout, and the click needs a visible box.
    box.show();
    TSeenBox seen;
    seen.title = box.windowTitle();
    seen.text = box.text();
    seen.textFormat = box.textFormat();
    seen.icon = box.icon();
    // In the order the user sees them, left to right.
    QList<QAbstractButton*> buttons = box.buttons();
    std::sort(buttons.begin(), buttons.end(),
              [](const QAbstractButton* a, const QAbstractButton* b) { return a->x() < b->x(); });
    for (const QAbstractButton* button : buttons) {
        seen.buttons << button->text();
    }
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    seen.okIsDefault = ok != nullptr && box.defaultButton() == ok;
    seen.okIsEscape = ok != nullptr && box.escapeButton() == ok;
    if (const QAbstractButton* button = box.defaultButton(); button != nullptr) {
        seen.defaultButton = button->text();
    }
    if (const QAbstractButton* button = box.escapeButton(); button != nullptr) {
        seen.escapeButton = button->text();
    }
    seen.modality = box.windowModality();
    seen.frame = box.frameGeometry();
    // qt_msgbox_label is the object name Qt itself gives the label with the main text.
    if (const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        seen.textWidth = label->width();
    }
    if (const QScreen* screen = box.screen(); screen != nullptr) {
        seen.screen = screen->availableGeometry();
    }
    boxes_.push_back(seen);

    // A box with an Ok button gets Ok clicked and uses up no question answer, even if it has other
    // buttons too. Otherwise the next answer is taken: its standard button is the first choice,
    // and a button whose text equals a non-empty next.text replaces it. If no text matches, the
    // standard button stands.
    QAbstractButton* answer = ok;
    if (answer == nullptr && !questionAnswers_.empty()) {
        const TQuestionAnswer next = questionAnswers_.front();
        questionAnswers_.pop_front();
        answer = box.button(next.standard);
        for (QAbstractButton* button : buttons) {
            if (!next.text.isEmpty() && button->text() == next.text) {
                answer = button;
            }
        }
    }
    if (answer == nullptr) {
        problems_ << QStringLiteral("a message box without the button to click: ") + seen.text;
        box.done(QMessageBox::Cancel);
        return box.result();
    }
    QTest::mouseClick(answer, Qt::LeftButton);
    // The click is handled before mouseClick returns, so a box still visible here was not closed
    // by it. It is then closed by force to let the caller go on.
    if (box.isVisible()) {
        problems_ << QStringLiteral("clicking %1 did not close the box: ").arg(answer->text()) +
                         seen.text;
        box.done(QMessageBox::Cancel);
    }
    return box.result();
}

// Returns true once the spy holds a signal, so a spy that already has one returns at once.
// LongestWait bounds each wait for the next dialog or the end, not the whole run: a run with two
// progress dialogs starts the wait afresh after each is answered.
bool TDialogScript::FollowRun(const QSignalSpy& ended) {
    QDialog* dialog = nullptr;
    while (ended.isEmpty()) {
        if (!QTest::qWaitFor(
                [&] { return (dialog = NewProgressDialog()) != nullptr || !ended.isEmpty(); },
                LongestWait)) {
            problems_ << QStringLiteral("the command did not end");
            return false;
        }
        if (dialog != nullptr) {
            AnswerProgressDialog(*dialog);
        }
    }
    return true;
}

QDialog* TDialogScript::NewProgressDialog() const {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(window);
        // Leaving out the dialog answered last keeps FollowRun from answering it again if it is
        // still visible.
        if (dialog != nullptr && dialog != lastProgressDialog_ && dialog->isVisible() &&
            (qobject_cast<TSearchProgressDialog*>(dialog) != nullptr ||
             qobject_cast<TLoadProgressDialog*>(dialog) != nullptr)) {
            return dialog;
        }
    }
    return nullptr;
}

void TDialogScript::AnswerProgressDialog(QDialog& dialog) {
    lastProgressDialog_ = &dialog;
    TSeenProgress seen;
    seen.title = dialog.windowTitle();
    seen.modality = dialog.windowModality();
    seen.search = TextOf(dialog, "LabelSearch");
    seen.load = TextOf(dialog, "LabelLoad");
    seen.orders = TextOf(dialog, "LabelOrders");
    seen.time = TextOf(dialog, "LabelTime");
    for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
        seen.buttons << button->text();
    }
    if (const auto* bar = dialog.findChild<QProgressBar*>(QStringLiteral("ProgressBar"))) {
        seen.barMaximum = bar->maximum();
    }
    const QCursor* cursor = QGuiApplication::overrideCursor();
    seen.busyCursor = cursor != nullptr && cursor->shape() == Qt::BusyCursor;
    auto* cancelButton = dialog.findChild<QPushButton*>(QStringLiteral("ButtonCancel"));

    TProgressAnswer answer;
    // With no answer queued, the run is cancelled as soon as it progresses, so it need not run to
    // its end.
    if (progressAnswers_.empty()) {
        problems_ << QStringLiteral("a progress dialog came up with no answer left");
        answer.action = TProgressAnswer::CancelOnceProgressed;
    } else {
        answer = progressAnswers_.front();
        progressAnswers_.pop_front();
    }
    if (answer.meanwhile) {
        answer.meanwhile(dialog);
    }
    // The dialog goes once its run has ended; until then, what it shows is read as it changes.
    const QPointer<QDialog> shown(&dialog);
    // Has a side effect: while the dialog is visible, each call refreshes the three texts, so
    // after it goes they keep the last values read. The QPointer turns null if the dialog is
    // deleted during the wait.
    const auto stillUp = [&] {
        if (shown == nullptr || !shown->isVisible()) {
            return false;
        }
        seen.ordersAnswered = TextOf(*shown, "LabelOrders");
        seen.timeAnswered = TextOf(*shown, "LabelTime");
        seen.bytesAnswered = TextOf(*shown, "LabelBytes");
        return true;
    };
    // Orders produced, or bytes read.
    const auto progressed = [&] {
        // The label that had text at the start decides which count matters. The space after the
        // zero makes it match a whole number: "Перестановок: 0 " means no progress yet, while
        // "Перестановок: 12 " does not match and counts as progress.
        return (!seen.search.isEmpty() &&
                !seen.ordersAnswered.startsWith(QStringLiteral("Перестановок: 0 "))) ||
               (!seen.load.isEmpty() &&
                !seen.bytesAnswered.startsWith(QStringLiteral("Прочитано: 0 ")));
    };
    const bool cancel = answer.action == TProgressAnswer::CancelOnceProgressed;
    // stillUp runs first so that progressed sees fresh texts. The wait's own result is dropped, as
    // the next stillUp call tells an ended run from a timeout.
    static_cast<void>(
        QTest::qWaitFor([&] { return !stillUp() || (cancel && progressed()); }, LongestWait));
    seen.endedByItself = !stillUp();
    if (cancel && seen.endedByItself) {
        problems_ << QStringLiteral("the run ended before Cancel was clicked");
    }
    // The button belongs to the dialog, so it is touched only while the dialog is still up. A run
    // meant to end by itself that outlasts the wait is reported and then cancelled as well.
    if (!seen.endedByItself && cancelButton != nullptr) {
        if (!cancel) {
            problems_ << QStringLiteral("the run did not end: ") + seen.ordersAnswered +
                             seen.bytesAnswered;
        }
        QTest::mouseClick(cancelButton, Qt::LeftButton);
    }
    if (stillUp()) {
        problems_ << QStringLiteral("clicking Cancel did not close the progress dialog");
        shown->reject();
    }
    progress_.push_back(seen);
}

int TDialogScript::AnswerEditorDialog(QDialog& dialog) {
    dialog.show();
    if (editorAnswers_.empty()) {
        problems_ << QStringLiteral("a task editor came up with no answer left");
        dialog.reject();
        return dialog.result();
    }
    // Taken off first: the answer may bring up dialogs of its own, which the script answers too.
    const TEditorAnswer answer = std::move(editorAnswers_.front());
    editorAnswers_.pop_front();
    // The answer works on the open editor and returns the object name of the button to click.
    const QString buttonName = answer(dialog);
    auto* button = dialog.findChild<QPushButton*>(buttonName);
    if (button == nullptr || !button->isEnabled()) {
        problems_ << QStringLiteral("the task editor has no enabled button %1").arg(buttonName);
    } else {
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Also reached when no button was clicked, so a disabled button usually leaves two entries in
    // problems_: one for the button and one for the editor staying open.
    if (dialog.isVisible()) {
        problems_ << QStringLiteral("the task editor did not close");
        dialog.reject();
    }
    return dialog.result();
}

} // namespace bottles
