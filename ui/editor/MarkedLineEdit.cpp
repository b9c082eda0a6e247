#include "MarkedLineEdit.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QList>
#include <QTextCharFormat>

namespace bottles {

TMarkedLineEdit::TMarkedLineEdit(QColor colour, QWidget* parent)
    : QLineEdit(parent), colour_(colour) {}

void TMarkedLineEdit::Mark(int start, int length) {
    marked_ = length > 0 ? qMakePair(start, length) : qMakePair(0, 0);
    QList<QInputMethodEvent::Attribute> formats;
    if (length > 0) {
        QTextCharFormat format;
        format.setForeground(colour_);
        format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        format.setUnderlineColor(colour_);
        // An input method's format starts where the cursor is.
        formats << QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat,
                                                start - cursorPosition(), length, format);
    }
    // No text to commit and no preedit text: the text and the cursor stay, the formats change.
    QInputMethodEvent event(QString(), formats);
    QCoreApplication::sendEvent(this, &event);
}

} // namespace bottles
