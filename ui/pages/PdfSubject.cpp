/*
 * Adds a subject to a finished PDF by appending to it, so that the offsets already in it stay
 * true. The last trailer gives the object numbers, the old information dictionary's entries are
 * copied into a new object, and a cross-reference section of one entry and a new trailer follow.
 * Input in which one of these is not found comes back as it was.
 */
#include "PdfSubject.h"

#include <QRegularExpression>
#include <optional>

namespace bottles {

namespace {

// The trailer's figures the update refers to.
struct TTrailer {
    qsizetype xref = 0; // where the last cross-reference section starts
    QByteArray size;
    QByteArray root;
    QByteArray info;
};

std::optional<TTrailer> TrailerOf(const QByteArray& pdf) {
    const qsizetype trailer = pdf.lastIndexOf("trailer");
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    // A missing startxref is -1 and so fails this test too.
    if (trailer < 0 || startxref < trailer) {
        return std::nullopt;
    }
    const QString text = QString::fromLatin1(pdf.mid(trailer));
    static const QRegularExpression size(QStringLiteral("/Size\\s+(\\d+)"));
    static const QRegularExpression root(QStringLiteral("/Root\\s+(\\d+\\s+\\d+\\s+R)"));
    static const QRegularExpression info(QStringLiteral("/Info\\s+(\\d+)\\s+\\d+\\s+R"));
    static const QRegularExpression xref(QStringLiteral("startxref\\s+(\\d+)"));
    const auto sizeMatch = size.match(text);
    const auto rootMatch = root.match(text);
    const auto infoMatch = info.match(text);
    const auto xrefMatch = xref.match(text);
    if (!sizeMatch.hasMatch() || !rootMatch.hasMatch() || !infoMatch.hasMatch() ||
        !xrefMatch.hasMatch()) {
        return std::nullopt;
    }
    return TTrailer{xrefMatch.captured(1).toLongLong(), sizeMatch.captured(1).toLatin1(),
                    rootMatch.captured(1).toLatin1(), infoMatch.captured(1).toLatin1()};
}

// The entries of the information dictionary, object number info, without its << and >>.
std::optional<QByteArray> InfoEntries(const QByteArray& pdf, const QByteArray& info) {
    // The start or space required before the number keeps object 7 from matching in "17 0 obj".
    // Latin-1 gives one character per byte, so the match's offsets hold in pdf itself.
    const QRegularExpression object(
        QStringLiteral("(?:^|\\s)%1\\s+0\\s+obj\\s*<<").arg(QString::fromLatin1(info)));
    const auto match = object.match(QString::fromLatin1(pdf));
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const qsizetype from = match.capturedEnd();
    const qsizetype end = pdf.indexOf("endobj", from);
    const qsizetype close = end < 0 ? -1 : pdf.lastIndexOf(">>", end);
    // An empty dictionary has close equal to from and gives no entries; the -1 for a missing
    // endobj ends here.
    if (close < from) {
        return std::nullopt;
    }
    return pdf.mid(from, close - from);
}

// text as a PDF string of UTF-16 code units, big-endian after a byte order mark.
QByteArray PdfText(const QString& text) {
    QByteArray hex = "<FEFF";
    for (const QChar unit : text) {
        // Four digits per unit: "A" gives 0041, and a character beyond U+FFFF gives its two
        // surrogates.
        hex += QByteArray::number(unit.unicode(), 16).rightJustified(4, '0').toUpper();
    }
    return hex + ">";
}

} // namespace

QByteArray WithPdfSubject(const QByteArray& pdf, const QString& subject) {
    const std::optional<TTrailer> trailer = TrailerOf(pdf);
    if (!trailer) {
        return pdf;
    }
    const std::optional<QByteArray> entries = InfoEntries(pdf, trailer->info);
    if (!entries) {
        return pdf;
    }
    QByteArray updated = pdf;
    if (!updated.endsWith('\n')) {
        updated += '\n';
    }
    const qsizetype object = updated.size();
    // /Size is one more than the highest object number, so it is the first free one: with 42 the
    // new object is 42 and the new /Size 43.
    updated +=
        trailer->size + " 0 obj\n<<" + *entries + "/Subject " + PdfText(subject) + "\n>>\nendobj\n";
    const qsizetype xref = updated.size();
    // The format fixes an entry at 20 bytes, so the zeros and the space before the line feed are
    // needed.
    updated += "xref\n" + trailer->size + " 1\n" +
               QByteArray::number(object).rightJustified(10, '0') + " 00000 n \n";
    // /Prev leads to the older section, where the objects not rewritten here are found.
    updated += "trailer\n<<\n/Size " + QByteArray::number(trailer->size.toLongLong() + 1) +
               "\n/Root " + trailer->root + "\n/Info " + trailer->size + " 0 R\n/Prev " +
               QByteArray::number(trailer->xref) + "\n>>\nstartxref\n" + QByteArray::number(xref) +
               "\n%%EOF\n";
    return updated;
}

} // namespace bottles
