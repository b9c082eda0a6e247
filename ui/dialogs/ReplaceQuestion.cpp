/*
 * Asks a yes-or-cancel question through the dialog seam, with the harmless answer preset.
 */
#include "ReplaceQuestion.h"

#include "CentredMessageBox.h"
#include "ModalDialogHook.h"

#include <QAbstractButton>

namespace bottles {

bool AskToReplace(const QString& fileName) {
    TCentredMessageBox box(QMessageBox::Question,
                           QStringLiteral("Файл «%1» уже есть. Заменить его?").arg(fileName));
    // Replaces the single OK the constructor set; the buttons must exist before button() can find
    // them below.
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::Cancel);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Заменить"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Отмена"));
    // Enter pressed without thinking keeps the file, as Escape does.
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    return RunModalDialog(box) == QMessageBox::Yes;
}

} // namespace bottles
