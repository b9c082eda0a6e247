#pragma once

#include <QKeySequence>
#include <QString>

class QPushButton;

namespace bottles {

// Gives the button a shortcut that clicks it from anywhere in its window, while the button is
// enabled, and a tooltip that says what it does and names the keys: "Открыть файл задания
// (Ctrl+O)".
void GiveShortcut(QPushButton& button, const QKeySequence& keys, const QString& whatItDoes);

} // namespace bottles
