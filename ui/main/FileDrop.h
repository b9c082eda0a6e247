#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QMimeData;
class QWidget;

namespace bottles {

// The one local file a drag carries, if it carries exactly one and nothing else besides.
std::optional<QString> DraggedFile(const QMimeData* data);

// Lets the user drop a task file on a window: a drag that carries one local file is accepted as
// a copy (never a move, which would let the source delete the file), and its drop hands the
// file's name to open once the drop has ended, so that a box that open shows does not hold up
// the program the file came from. Any other drag goes on to the widget as before.
class TFileDrop : public QObject {
    Q_OBJECT

public:
    using TOpen = std::function<void(const QString& fileName)>;

    // Takes drops on window; it is owned by it.
    TFileDrop(QWidget& window, TOpen open);

    // Takes drops on a part of the window that takes drops of its own (such as a text box), in
    // place of it.
    void Watch(QWidget& widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TOpen open_;
};

} // namespace bottles
