#pragma once

#include <QString>
#include <optional>
#include <string>

class QFileDialog;

namespace bottles {

// The end the open and the save dialog share: runs the dialog through the dialog seam and gives
// the file the user chose; nothing when the dialog was cancelled or named none.
std::optional<QString> ChosenFile(QFileDialog& dialog);

// A file's name as the bytes the file system knows it by.
std::string FileSystemName(const QString& fileName);

} // namespace bottles
