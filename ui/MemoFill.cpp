#include "MemoFill.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

void FillMemo(QPlainTextEdit& memo, const QString& text) {
    memo.clear();
    QTextDocument* document = memo.document();
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    cursor.insertText(text);
    document->setUndoRedoEnabled(undo);
    memo.setTextCursor(cursor);
    memo.ensureCursorVisible();
}
