/*
 * Asks a question with up to three buttons and turns the one clicked into a TSolveChoice.
 */
#include "SolveQuestionBox.h"

#include "CentredMessageBox.h"
#include "ModalDialogHook.h"
#include "SolveQuestion.h"
#include "Utf8Text.h"

#include <QPushButton>

namespace bottles {

TSolveChoice AskHowToSolve(const QString& text, bool atOnce, bool fullSearch,
                           const QString& caption) {
    TCentredMessageBox box(QMessageBox::Question, text, QMessageBox::NoButton);
    if (!caption.isEmpty()) {
        box.setWindowTitle(caption);
    }
    // A button that is not offered stays null, which the default button and the comparisons after
    // the dialog have to allow for.
    QPushButton* atOnceButton =
        atOnce ? box.addButton(Utf8Text(AtOnceButton), QMessageBox::AcceptRole) : nullptr;
    QPushButton* fullButton =
        fullSearch ? box.addButton(Utf8Text(FullSearchButton), QMessageBox::ActionRole) : nullptr;
    QPushButton* cancelButton = box.addButton(Utf8Text(CancelButton), QMessageBox::RejectRole);
    box.setEscapeButton(cancelButton);
    box.setDefaultButton(atOnceButton != nullptr ? atOnceButton : cancelButton);

    RunModalDialog(box);
    const QAbstractButton* clicked = box.clickedButton();
    // Without the null check, no clicked button would equal a button that was not offered, and
    // count as that choice.
    if (clicked != nullptr && clicked == atOnceButton) {
        return TSolveChoice::AtOnce;
    }
    if (clicked != nullptr && clicked == fullButton) {
        return TSolveChoice::FullSearch;
    }
    // "Отмена", Escape and a box closed without a clicked button all end here.
    return TSolveChoice::Cancel;
}

} // namespace bottles
