#pragma once

#include <QString>

class QPlainTextEdit;

// Replaces the whole text of memo with text in one update and leaves the text cursor at its end,
// scrolled into view. The fill itself is not recorded for undo (the user's later typing is), and
// the box keeps its font, wrapping and margins.
//
// The text goes into a new document that is not yet shown by the box, with one insertText and
// undo off, and the new document then takes the old one's place. Of the ways Qt offers this is
// the fastest (tests/ui/MemoFillCompare.cpp): for a 25.6 MB log about 0.8 s of CPU, where
// setPlainText or one insertText into the shown document take 1.0 to 1.5 s.
void FillMemo(QPlainTextEdit& memo, const QString& text);
