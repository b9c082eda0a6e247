#include "CentredMessageBox.h"

#include "ApplicationTitle.h"
#include "BoxStyle.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QDialogButtonBox>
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
    : QMessageBox(NoIcon, ApplicationTitle(), text, NoButton) {
    // The icon and the buttons' icons come from the box style, made up front, before either is
    // set: a box after a long search must not need the memory of an icon theme lookup.
    QStyle& style = BoxStyle();
    setStyle(&style);
    if (auto* row = findChild<QDialogButtonBox*>(); row != nullptr) {
        row->setStyle(&style);
    }
    setIcon(icon);
    if (buttons != NoButton) {
        setStandardButtons(buttons);
    }
    // The boxes' "OK" stays as it is, whatever language Qt's own words are in.
    if (QAbstractButton* ok = button(Ok); ok != nullptr) {
        ok->setText(QStringLiteral("OK"));
    }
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
