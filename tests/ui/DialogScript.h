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

// Stands in for the user at every modal dialog while it lives: each open dialog takes the next
// answer given with ChooseFile or CancelFile; each message box is looked at, recorded and closed
// by clicking its OK button. Anything unexpected (an open dialog with no answer left, another
// kind of dialog, a box that does not close) is recorded in Problems and the dialog is rejected,
// so a test never blocks.
class TDialogScript {
public:
    TDialogScript();

    void ChooseFile(const QString& path) { fileAnswers_.emplace_back(path); }
    void CancelFile() { fileAnswers_.emplace_back(std::nullopt); }

    [[nodiscard]] const std::vector<TSeenBox>& Boxes() const { return boxes_; }
    [[nodiscard]] const std::vector<TSeenOpenDialog>& OpenDialogs() const { return openDialogs_; }
    [[nodiscard]] const QStringList& Problems() const { return problems_; }
    [[nodiscard]] std::size_t AnswersLeft() const { return fileAnswers_.size(); }
    void ClearSeen();

private:
    int Answer(QDialog& dialog);
    int AnswerOpen(QDialog& dialog);
    int AnswerBox(QMessageBox& box);

    std::deque<std::optional<QString>> fileAnswers_;
    std::vector<TSeenBox> boxes_;
    std::vector<TSeenOpenDialog> openDialogs_;
    QStringList problems_;
    TModalDialogHook hook_;
};
