#include "OpenDialog.h"

#include "ChosenFile.h"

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
    const std::optional<QString> chosen = ChosenFile(dialog);
    if (!chosen) {
        return false;
    }
    fileName_ = *chosen;
    return true;
}

std::string TOpenDialog::FileNameBytes() const {
    return FileSystemName(fileName_);
}

} // namespace bottles
