/*
 * Asks for a file name in a QFileDialog run through RunModalDialog and keeps the name chosen last,
 * which the next Execute preselects.
 */
#include "OpenDialog.h"

#include "ModalDialogHook.h"

#include <QFile>
#include <QFileDialog>

namespace bottles {

TOpenDialog::TOpenDialog(QWidget* owner) : QObject(owner), owner_(owner) {}

bool TOpenDialog::Execute() {
    QFileDialog dialog(owner_);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // AnyFile, not ExistingFile: the dialog does not insist that the chosen file exist.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setSizeGripEnabled(true);
    if (!fileName_.isEmpty()) {
        dialog.selectFile(fileName_);
    }
    if (RunModalDialog(dialog) != QDialog::Accepted) {
        return false;
    }
    const QStringList chosen = dialog.selectedFiles();
    // Accepted with nothing selected counts as a cancel, so the earlier name stays.
    if (chosen.isEmpty()) {
        return false;
    }
    fileName_ = chosen.front();
    return true;
}

std::string TOpenDialog::FileNameBytes() const {
    return QFile::encodeName(fileName_).toStdString();
}

} // namespace bottles
