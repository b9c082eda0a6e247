#pragma once

#include <QTranslator>
#include <memory>

namespace bottles {

// Qt's own words in its dialogs (the file dialogs' "Отмена", "Папка", the print dialog's) in
// Russian, as the program's own texts are: Qt's Russian translation of qtbase, from where Qt keeps
// its translations (the qt6-translations-l10n package), installed in the application whatever
// the system's language. The described boxes set their texts themselves and keep them. Returns
// the installed translator, which uninstalls itself when it is destroyed, or nothing when the
// translation is missing: Qt's dialogs then speak English. Needs the application object.
std::unique_ptr<QTranslator> InstallQtTranslation();

} // namespace bottles
