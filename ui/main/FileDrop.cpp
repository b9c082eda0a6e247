/*
 * Turns drag events into an accepted copy and a file name. The event filter gets each event before
 * the watched widget does, makes the same checks on enter, move and drop, and queues the call to
 * open_ only for the drop.
 */
#include "FileDrop.h"

#include "QueuedCall.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>
#include <utility>

namespace bottles {

std::optional<QString> DraggedFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls()) {
        return std::nullopt;
    }
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile()) {
        return std::nullopt;
    }
    return urls.front().toLocalFile();
}

TFileDrop::TFileDrop(QWidget& window, TOpen open) : QObject(&window), open_(std::move(open)) {
    // Without this Qt sends the window no drag events, and the filter would have nothing to see.
    window.setAcceptDrops(true);
    window.installEventFilter(this);
}

void TFileDrop::Watch(QWidget& widget) {
    widget.installEventFilter(this);
}

bool TFileDrop::eventFilter(QObject* /*watched*/, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) {
        return false;
    }
    // QDragEnterEvent and QDragMoveEvent are drop events too.
    auto* drop = static_cast<QDropEvent*>(event);
    const std::optional<QString> file = DraggedFile(drop->mimeData());
    // Not while a dialog of the program is up: the file would open behind it.
    if (!file || (drop->possibleActions() & Qt::CopyAction) == 0 ||
        QApplication::activeModalWidget() != nullptr) {
        return false;
    }
    // Set before accept(), since the action the source proposes may be a move.
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (type == QEvent::Drop) {
        // The name is captured by value, as file is gone when the queued call runs.
        QueueCall(*this, [this, fileName = *file] { open_(fileName); });
    }
    return true;
}

} // namespace bottles
