#pragma once

#include <QMessageBox>

namespace bottles {

// The program's message boxes: plain text (never read as markup), titled with the application
// title, modal for the whole program and centred on the screen; by default with one OK button
// that is both the default and the escape button. QMessageBox itself wraps the text at no more
// than half the screen width. Ctrl+C copies the box as text (QMessageBox does that only on
// Windows). Its icons are the box style's (BoxStyle.h), so that it comes up when memory is short.
class TCentredMessageBox : public QMessageBox {
    Q_OBJECT

public:
    TCentredMessageBox(Icon icon, const QString& text);
    // A box with no buttons yet: the caller adds its own and names the default and escape ones.
    TCentredMessageBox(Icon icon, const QString& text, StandardButtons buttons);

    // What Ctrl+C copies: the title, the text and the buttons, each between separator lines.
    [[nodiscard]] QString CopyText() const;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace bottles
