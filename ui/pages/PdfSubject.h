#pragma once

#include <QByteArray>
#include <QString>

namespace bottles {

// The PDF with subject in its document information, as QPdfWriter cannot put it there: an
// incremental update appended to the file, a new information dictionary (the old one's entries
// and /Subject) with its cross-reference section and trailer. The PDF unchanged when it is not
// as QPdfWriter writes them (a cross-reference table, a trailer naming /Root and /Info).
QByteArray WithPdfSubject(const QByteArray& pdf, const QString& subject);

} // namespace bottles
