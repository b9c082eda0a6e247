#include "CommandShortcut.h"

#include <QPushButton>
#include <QShortcut>

namespace bottles {

void GiveShortcut(QPushButton& button, const QKeySequence& keys, const QString& whatItDoes) {
    // Owned by the button, so it works only while the button is visible and enabled; click()
    // and not the button's own shortcut, which would take a timed press.
    auto* shortcut = new QShortcut(keys, &button);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &button, &QPushButton::click);
    button.setToolTip(
        QStringLiteral("%1 (%2)").arg(whatItDoes, keys.toString(QKeySequence::NativeText)));
}

} // namespace bottles
