#include "MemoFill.h"

#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>

void FillMemo(QPlainTextEdit& memo, const QString& text) {
    QPointer<QTextDocument> previous = memo.document();
    const bool undo = previous->isUndoRedoEnabled();
    // The old log goes first, so the new one is built in the memory it leaves.
    memo.clear();

    auto* document = new QTextDocument(&memo);
    document->setDocumentLayout(new QPlainTextDocumentLayout(document));
    document->setDefaultFont(previous->defaultFont());
    document->setDefaultTextOption(previous->defaultTextOption());
    document->setDocumentMargin(previous->documentMargin());
    document->setUndoRedoEnabled(false);
    QTextCursor(document).insertText(text);
    document->setUndoRedoEnabled(undo);

    memo.setDocument(document);
    // setDocument deletes only the document the box made itself; one of ours is deleted here.
    delete previous.data();
    memo.moveCursor(QTextCursor::End);
}
