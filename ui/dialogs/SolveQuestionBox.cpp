#include "SolveQuestionBox.h"

#include "CentredMessageBox.h"
#include "ModalDialogHook.h"
#include "SolveQuestion.h"

#include <QPushButton>

namespace bottles {

namespace {

QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

TSolveChoice AskHowToSolve(const QString& text, bool atOnce, bool fullSearch,
                           const QString& caption) {
    TCentredMessageBox box(QMessageBox::Question, text, QMessageBox::NoButton);
    if (!caption.isEmpty()) {
        box.setWindowTitle(caption);
    }
    QPushButton* atOnceButton =
        atOnce ? box.addButton(Utf8(AtOnceButton), QMessageBox::AcceptRole) : nullptr;
    QPushButton* fullButton =
        fullSearch ? box.addButton(Utf8(FullSearchButton), QMessageBox::ActionRole) : nullptr;
    QPushButton* cancelButton = box.addButton(Utf8(CancelButton), QMessageBox::RejectRole);
    box.setEscapeButton(cancelButton);
    box.setDefaultButton(atOnceButton != nullptr ? atOnceButton : cancelButton);

    RunModalDialog(box);
    const QAbstractButton* clicked = box.clickedButton();
    if (clicked != nullptr && clicked == atOnceButton) {
        return TSolveChoice::AtOnce;
    }
    if (clicked != nullptr && clicked == fullButton) {
        return TSolveChoice::FullSearch;
    }
    return TSolveChoice::Cancel;
}

} // namespace bottles
