/*
 * Runs a file dialog its caller has set up and reduces the outcome to one name or none; also
 * encodes names for the file system.
 */
#include "ChosenFile.h"

#include "ModalDialogHook.h"

#include <QFile>
#include <QFileDialog>

namespace bottles {

std::optional<QString> ChosenFile(QFileDialog& dialog) {
    if (RunModalDialog(dialog) != QDialog::Accepted) {
        return std::nullopt;
    }
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    return chosen.front();
}

std::string FileSystemName(const QString& fileName) {
    return QFile::encodeName(fileName).toStdString();
}

} // namespace bottles
