#pragma once

#include "ModalDialogHook.h"

#include <QMessageBox>
#include <QPointer>
#include <QRect>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace bottles {

// What a message box showed when it came up.
struct TSeenBox {
    QString title;
    QString text;
    Qt::TextFormat textFormat = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons; // button texts, left to right
    bool okIsDefault = false;
    bool okIsEscape = false;
    QString defaultButton; // text of the default button, if any
    QString escapeButton;  // text of the escape button, if any
    Qt::WindowModality modality = Qt::NonModal;
    QRect frame;       // where it stood
    int textWidth = 0; // width of its text
    QRect screen;      // the available area of its screen
};

// What a progress dialog, of a search or of a load, showed: when it came up, and when it was
// answered.
struct TSeenProgress {
    QString title;
    Qt::WindowModality modality = Qt::NonModal;
    QString search;         // what runs: a search
    QString load;           // or a load
    QString orders;         // orders produced out of the total, when it came up
    QString time;           // time taken and left, when it came up
    QString ordersAnswered; // the same when it was answered
    QString timeAnswered;
    QString bytesAnswered;      // the bytes a load had read when it was answered
    QStringList buttons;        // button texts
    int barMaximum = -1;        // 0: the bar only shows activity
    bool busyCursor = false;    // the busy cursor showed while it was up
    bool endedByItself = false; // it closed when the run had ended
};

// How the script answers the next progress dialog. meanwhile, if given, runs first, while the
// dialog is up and the run goes on.
struct TProgressAnswer {
    enum Action {
        WaitForEnd,          // let the run go to its end, which closes the dialog
        CancelOnceProgressed // click Cancel once the dialog shows orders produced or bytes read
    };
    Action action = WaitForEnd;
    std::function<void(QDialog&)> meanwhile;
};

// How the script answers the next task editor: act does in it what the user does (types, saves,
// reads what it shows) and names the button that closes it ("ButtonOk", "ButtonCancel"), which
// the script then clicks.
using TEditorAnswer = std::function<QString(QDialog&)>;

// What an open dialog offered when it came up.
struct TSeenOpenDialog {
    QString title;
    QStringList offered; // selectedFiles() before the answer
    QStringList nameFilters;
    bool sizeGrip = false;
    int fileMode = 0;
    QStringList buttons; // its buttons' texts, Qt's own words (Open, Cancel)
};

// What a save dialog offered when it came up.
struct TSeenSaveDialog {
    QString title;
    QStringList offered; // selectedFiles() before the answer
    QStringList nameFilters;
    QString selectedNameFilter;
    QString defaultSuffix;
    bool confirmsOverwrite = true; // Qt's own question, which would bypass the script
    bool sizeGrip = false;
};

// Stands in for the user at every modal dialog while it lives: each open dialog takes the next
// answer given with ChooseFile or CancelFile, each save dialog the next one given with
// ChooseSaveFile or CancelSave; each message box is looked at, recorded and closed by clicking its
// OK button, or, when it has none (a question), the button the next AnswerQuestion names; each
// task editor is answered as the next AnswerEditor says. A progress dialog is no modal run of
// its own: FollowRun answers each that comes up, as the next AnswerProgress says, while it waits
// for a command to end. Anything unexpected (a dialog with no answer left, another kind of
// dialog, a box that does not close) is recorded in Problems and the dialog is rejected, so a
// test never blocks.
class TDialogScript {
public:
    TDialogScript();

    void ChooseFile(const QString& path) { fileAnswers_.emplace_back(path); }
    void CancelFile() { fileAnswers_.emplace_back(std::nullopt); }
    void ChooseSaveFile(const QString& path) { saveAnswers_.emplace_back(path); }
    void CancelSave() { saveAnswers_.emplace_back(std::nullopt); }
    void AnswerQuestion(QMessageBox::StandardButton button) {
        questionAnswers_.push_back({button, {}});
    }
    // The button of that text, for a question whose buttons are the program's own.
    void AnswerQuestion(const QString& button) {
        questionAnswers_.push_back({QMessageBox::NoButton, button});
    }
    void AnswerProgress(TProgressAnswer answer) { progressAnswers_.push_back(std::move(answer)); }
    void AnswerEditor(TEditorAnswer answer) { editorAnswers_.push_back(std::move(answer)); }

    [[nodiscard]] const std::vector<TSeenBox>& Boxes() const { return boxes_; }
    [[nodiscard]] const std::vector<TSeenOpenDialog>& OpenDialogs() const { return openDialogs_; }
    [[nodiscard]] const std::vector<TSeenSaveDialog>& SaveDialogs() const { return saveDialogs_; }
    [[nodiscard]] const std::vector<TSeenProgress>& Progress() const { return progress_; }
    [[nodiscard]] const QStringList& Problems() const { return problems_; }
    [[nodiscard]] std::size_t AnswersLeft() const { return fileAnswers_.size(); }
    [[nodiscard]] std::size_t SaveAnswersLeft() const { return saveAnswers_.size(); }
    [[nodiscard]] std::size_t QuestionAnswersLeft() const { return questionAnswers_.size(); }
    [[nodiscard]] std::size_t ProgressAnswersLeft() const { return progressAnswers_.size(); }
    [[nodiscard]] std::size_t EditorAnswersLeft() const { return editorAnswers_.size(); }
    void ClearSeen();

    // Handles the program's events until ended has caught its signal, answering each progress
    // dialog that comes up meanwhile; false, noted in Problems, when that takes longer than
    // LongestWait.
    bool FollowRun(const QSignalSpy& ended);

private:
    int Answer(QDialog& dialog);
    int AnswerOpen(QDialog& dialog);
    int AnswerSave(QDialog& dialog);
    int AnswerBox(QMessageBox& box);
    void AnswerProgressDialog(QDialog& dialog);
    [[nodiscard]] QDialog* NewProgressDialog() const;
    int AnswerEditorDialog(QDialog& dialog);

    std::deque<std::optional<QString>> fileAnswers_;
    std::deque<std::optional<QString>> saveAnswers_;
    struct TQuestionAnswer {
        QMessageBox::StandardButton standard;
        QString text; // if not empty, the button of this text
    };
    std::deque<TQuestionAnswer> questionAnswers_;
    std::deque<TProgressAnswer> progressAnswers_;
    std::deque<TEditorAnswer> editorAnswers_;
    std::vector<TSeenBox> boxes_;
    std::vector<TSeenOpenDialog> openDialogs_;
    std::vector<TSeenSaveDialog> saveDialogs_;
    std::vector<TSeenProgress> progress_;
    QPointer<QDialog> lastProgressDialog_; // the one answered last
    QStringList problems_;
    TModalDialogHook hook_;
};

} // namespace bottles
