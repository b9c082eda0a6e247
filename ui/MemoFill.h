#pragma once

#include <QString>

class QPlainTextEdit;

// Replaces the whole text of memo with text in one update and leaves the text cursor at its end,
// scrolled into view. The fill itself is not recorded for undo (the user's later typing is).
//
// Of the ways Qt offers, one QTextCursor::insertText into the cleared document with undo off is
// the least work: setPlainText does the same insert plus a pass that sets the character format
// of the whole document, and an insert with undo on also records an undo step per line.
void FillMemo(QPlainTextEdit& memo, const QString& text);
