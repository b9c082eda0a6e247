#pragma once

#include "ModalDialogHook.h"

#include <QMessageBox>
#include <QRect>
#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

// What a message box showed when it came up.
struct TSeenBox {
    QString title;
    QString text;
    Qt::TextFormat textFormat = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons; // button texts
    bool okIsDefault = false;
    bool okIsEscape = false;
    Qt::WindowModality modality = Qt::NonModal;
    QRect frame;       // where it stood
    int textWidth = 0; // width of its text
    QRect screen;      // the available area of its screen
};

// What an open dialog offered when it came up.
struct TSeenOpenDialog {
    QString title;
    QStringList offered; // selectedFiles() before the answer
    QStringList nameFilters;
    bool sizeGrip = false;
    int fileMode = 0;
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
// OK button, or, when it has none (a question), the button the next AnswerQuestion names.
// Anything unexpected (a dialog with no answer left, another kind of dialog, a box that does not
// close) is recorded in Problems and the dialog is rejected, so a test never blocks.
class TDialogScript {
public:
    TDialogScript();

    void ChooseFile(const QString& path) { fileAnswers_.emplace_back(path); }
    void CancelFile() { fileAnswers_.emplace_back(std::nullopt); }
    void ChooseSaveFile(const QString& path) { saveAnswers_.emplace_back(path); }
    void CancelSave() { saveAnswers_.emplace_back(std::nullopt); }
    void AnswerQuestion(QMessageBox::StandardButton button) { questionAnswers_.push_back(button); }

    [[nodiscard]] const std::vector<TSeenBox>& Boxes() const { return boxes_; }
    [[nodiscard]] const std::vector<TSeenOpenDialog>& OpenDialogs() const { return openDialogs_; }
    [[nodiscard]] const std::vector<TSeenSaveDialog>& SaveDialogs() const { return saveDialogs_; }
    [[nodiscard]] const QStringList& Problems() const { return problems_; }
    [[nodiscard]] std::size_t AnswersLeft() const { return fileAnswers_.size(); }
    [[nodiscard]] std::size_t SaveAnswersLeft() const { return saveAnswers_.size(); }
    [[nodiscard]] std::size_t QuestionAnswersLeft() const { return questionAnswers_.size(); }
    void ClearSeen();

private:
    int Answer(QDialog& dialog);
    int AnswerOpen(QDialog& dialog);
    int AnswerSave(QDialog& dialog);
    int AnswerBox(QMessageBox& box);

    std::deque<std::optional<QString>> fileAnswers_;
    std::deque<std::optional<QString>> saveAnswers_;
    std::deque<QMessageBox::StandardButton> questionAnswers_;
    std::vector<TSeenBox> boxes_;
    std::vector<TSeenOpenDialog> openDialogs_;
    std::vector<TSeenSaveDialog> saveDialogs_;
    QStringList problems_;
    TModalDialogHook hook_;
};
