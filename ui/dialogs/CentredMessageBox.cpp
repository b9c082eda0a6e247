#include "CentredMessageBox.h"

#include "ApplicationTitle.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

namespace bottles {

TCentredMessageBox::TCentredMessageBox(Icon icon, const QString& text)
    : TCentredMessageBox(icon, text, Ok) {
    setDefaultButton(Ok);
    setEscapeButton(Ok);
}

TCentredMessageBox::TCentredMessageBox(Icon icon, const QString& text, StandardButtons buttons)
    : QMessageBox(icon, ApplicationTitle(), text, buttons) {
    setTextFormat(Qt::PlainText);
    setWindowModality(Qt::ApplicationModal);
}

QString TCentredMessageBox::CopyText() const {
    const QString separator = QStringLiteral("---------------------------\n");
    QString copy = separator + windowTitle() + u'\n' + separator + text() + u'\n' + separator;
    for (const QAbstractButton* button : buttons()) {
        copy += button->text() + QStringLiteral("   ");
    }
    return copy + u'\n' + separator;
}

void TCentredMessageBox::showEvent(QShowEvent* event) {
    // QMessageBox takes its final size here; without a parent Qt would place it by the active
    // window, so centre it on the screen once the size is known.
    QMessageBox::showEvent(event);
    if (const QScreen* target = screen(); target != nullptr) {
        QRect frame = frameGeometry();
        frame.moveCenter(target->availableGeometry().center());
        move(frame.topLeft());
    }
}

void TCentredMessageBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(CopyText());
        event->accept();
        return;
    }
    QMessageBox::keyPressEvent(event);
}

} // namespace bottles
