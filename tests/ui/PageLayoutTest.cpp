// The report pages' layout: where headings, texts, tables and pictures go on pages of a small,
// known size, as the layout's own record tells.
#include "PageLayout.h"

#include "PdfSubject.h"

#include <QFontMetricsF>
#include <QTest>
#include <algorithm>

Q_DECLARE_METATYPE(bottles::TPageBlocks)

namespace bottles {

namespace {

double LineHeight() {
    return QFontMetricsF(PageTextFont()).lineSpacing();
}

// A page as wide as a report's and as tall as lines lines of text.
QSizeF PageOfLines(int lines) {
    return {480, LineHeight() * lines + 0.5};
}

QStringList Lines(int count, const QString& stem = QStringLiteral("строка")) {
    QStringList lines;
    for (int line = 0; line < count; ++line) {
        lines.append(stem + QString::number(line + 1));
    }
    return lines;
}

TPagePicture Picture(int width, int height) {
    return {QStringLiteral(R"(<svg xmlns="http://www.w3.org/2000/svg" width="%1" height="%2">)"
                           R"(<rect width="%1" height="%2" fill="black"/></svg>)")
                .arg(width)
                .arg(height)
                .toUtf8()};
}

// The pieces of block index, in the order placed.
std::vector<TPlacedPiece> PiecesOf(const TPageRecord& record, int index) {
    std::vector<TPlacedPiece> pieces;
    for (const TPlacedPiece& piece : record.pieces) {
        if (piece.block == index) {
            pieces.push_back(piece);
        }
    }
    return pieces;
}

// Every piece lies inside its page and the record counts its pages.
bool InsideThePages(const TPageRecord& record, const QSizeF& page) {
    return std::all_of(record.pieces.cbegin(), record.pieces.cend(), [&](const auto& piece) {
        return piece.page >= 0 && piece.page < record.pages && piece.rect.top() >= 0 &&
               piece.rect.bottom() <= page.height() + 1e-9 &&
               piece.rect.right() <= page.width() + 1e-9;
    });
}

} // namespace

class PageLayoutTest : public QObject {
    Q_OBJECT

private slots:
    // A heading that would end a page goes to the next one, with what follows it.
    void headingNeverEndsAPage_data() {
        QTest::addColumn<TPageBlocks>("blocks");
        const TPageHeading heading{QStringLiteral("Раздел")};
        const TPageText filler{Lines(16)};
        QTest::newRow("before a text") << TPageBlocks{filler, heading, TPageText{Lines(10)}};
        QTest::newRow("before a table")
            << TPageBlocks{filler, heading, TPageTable{Lines(1, "шапка"), Lines(10)}};
        QTest::newRow("before a picture")
            << TPageBlocks{TPageText{Lines(10)}, heading, Picture(400, 200)};
        TPagePicture kept = Picture(400, 100);
        kept.keepWithNext = true;
        QTest::newRow("before a picture kept with the next")
            << TPageBlocks{TPageText{Lines(4)}, heading, kept, Picture(400, 100)};
        QTest::newRow("two headings in a row")
            << TPageBlocks{filler, heading, heading, TPageText{Lines(10)}};
        QTest::newRow("room for one heading of two")
            << TPageBlocks{TPageText{Lines(15)}, heading, heading, TPageText{Lines(10)}};
    }

    void headingNeverEndsAPage() {
        QFETCH(TPageBlocks, blocks);
        const TPageRecord record = LayOutPages(blocks, PageOfLines(20));
        QCOMPARE(record.pages, 2);
        QVERIFY(InsideThePages(record, PageOfLines(20)));
        const std::vector<TPlacedPiece> first = PiecesOf(record, 1);
        QCOMPARE(first.front().page, 1);
        QCOMPARE(first.front().rect.top(), 0.0);
        for (std::size_t at = 0; at < record.pieces.size(); ++at) {
            if (record.pieces[at].kind == TPieceKind::Heading) {
                QVERIFY(at + 1 < record.pieces.size());
                QCOMPARE(record.pieces[at + 1].page, record.pieces[at].page);
            }
        }
    }

    // A heading with room for it and its first lines stays where it is.
    void headingStaysWhereItsFirstLinesFit() {
        const TPageBlocks blocks{TPageText{Lines(5)}, TPageHeading{QStringLiteral("Раздел")},
                                 TPageText{Lines(30)}};
        const TPageRecord record = LayOutPages(blocks, PageOfLines(20));
        QCOMPARE(PiecesOf(record, 1).front().page, 0);
        QCOMPARE(PiecesOf(record, 2).front().page, 0);
    }

    // Every page a table's rows flow onto starts with its header; every row is placed once, in
    // order.
    void tableRepeatsItsHeaderOnEveryPage() {
        const QStringList header{QStringLiteral("Таблица"), QStringLiteral("  Время  Доля")};
        const TPageTable table{header, Lines(100)};
        const TPageRecord record = LayOutPages({TPageText{Lines(3)}, table}, PageOfLines(20));
        const std::vector<TPlacedPiece> pieces = PiecesOf(record, 1);
        int page = -1;
        int nextRow = 0;
        for (std::size_t at = 0; at < pieces.size(); ++at) {
            if (pieces[at].page != page) {
                page = pieces[at].page;
                QVERIFY(at + 1 < pieces.size());
                QCOMPARE(pieces[at].kind, TPieceKind::TableHeader);
                QCOMPARE(pieces[at].text, header[0]);
                QCOMPARE(pieces[at + 1].text, header[1]);
                ++at;
                continue;
            }
            QCOMPARE(pieces[at].kind, TPieceKind::TableRow);
            QCOMPARE(pieces[at].line, nextRow++);
        }
        QCOMPARE(nextRow, 100);
        QVERIFY(record.pages > 5);
        QVERIFY(InsideThePages(record, PageOfLines(20)));
    }

    // A table whose header and first row do not fit starts on the next page, not its header
    // alone at the foot of this one.
    void tableStartsWhereItsFirstRowFits() {
        const TPageTable table{Lines(2, "шапка"), Lines(5)};
        const TPageRecord record = LayOutPages({TPageText{Lines(18)}, table}, PageOfLines(20));
        const std::vector<TPlacedPiece> pieces = PiecesOf(record, 1);
        QCOMPARE(pieces.front().page, 1);
        QCOMPARE(pieces.size(), std::size_t{7});
    }

    // A picture keeps its shape, at three quarters of a point a unit, narrowed to the page's
    // width or, when taller, to its height less a heading's room.
    void pictureFitsThePage_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("narrowed");

        QTest::newRow("small, natural size") << 200 << 100 << false;
        QTest::newRow("wide, page's width") << 4000 << 100 << true;
        QTest::newRow("tall, page's height") << 100 << 4000 << true;
    }

    void pictureFitsThePage() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, narrowed);
        const QSizeF page = PageOfLines(40);
        const TPageRecord record = LayOutPages({Picture(width, height)}, page);
        QCOMPARE(record.pieces.size(), std::size_t{1});
        const QRectF rect = record.pieces[0].rect;
        QVERIFY(rect.width() <= page.width());
        QVERIFY(rect.height() < page.height() - LineHeight());
        QVERIFY(qAbs(rect.width() / rect.height() - double(width) / height) < 1e-6);
        QCOMPARE(qFuzzyCompare(rect.width(), width * 0.75), !narrowed);
    }

    // A picture kept with the next one goes to the next page with it where both do not fit
    // here; one not kept stays.
    void keptPicturesShareAPage_data() {
        QTest::addColumn<bool>("kept");
        QTest::addColumn<int>("firstPage");

        QTest::newRow("kept") << true << 1;
        QTest::newRow("not kept") << false << 0;
    }

    void keptPicturesShareAPage() {
        QFETCH(bool, kept);
        QFETCH(int, firstPage);
        TPagePicture first = Picture(400, 100);
        first.keepWithNext = kept;
        const TPageRecord record =
            LayOutPages({TPageText{Lines(10)}, first, Picture(400, 100)}, PageOfLines(20));
        QCOMPARE(PiecesOf(record, 1).front().page, firstPage);
        QCOMPARE(PiecesOf(record, 2).front().page, 1);
    }

    // A line wider than the page wraps into pieces that together are the line.
    void longLineWraps() {
        const QString line(500, u'7');
        const TPageRecord record = LayOutPages({TPageText{{line}}}, PageOfLines(20));
        QVERIFY(record.pieces.size() > 1);
        QString joined;
        const double advance = QFontMetricsF(PageTextFont()).horizontalAdvance(u'7');
        for (const TPlacedPiece& piece : record.pieces) {
            QCOMPARE(piece.line, 0);
            QVERIFY(static_cast<double>(piece.text.size()) * advance <= 480);
            joined += piece.text;
        }
        QCOMPARE(joined, line);
    }

    // Bytes that are no PDF as QPdfWriter writes them stay as they are; a PDF gets its update
    // after its end, the subject in UTF-16 and the new trailer pointing back at the old table.
    void pdfSubjectIsAnUpdate() {
        const QByteArray notPdf = "%PDF-1.4\nno trailer here\n";
        QCOMPARE(WithPdfSubject(notPdf, QStringLiteral("тема")), notPdf);
        const QByteArray pdf = "%PDF-1.4\n1 0 obj\n<<\n/Title (t)\n>>\nendobj\n"
                               "2 0 obj\n<< /Type /Catalog >>\nendobj\n"
                               "xref\n0 3\n0000000000 65535 f \n0000000009 00000 n \n"
                               "0000000044 00000 n \ntrailer\n<<\n/Size 3\n/Info 1 0 R\n"
                               "/Root 2 0 R\n>>\nstartxref\n79\n%%EOF\n";
        const QByteArray updated = WithPdfSubject(pdf, QStringLiteral("Т"));
        QVERIFY(updated.startsWith(pdf));
        const QByteArray update = updated.mid(pdf.size());
        QCOMPARE(update, QByteArray("3 0 obj\n<<\n/Title (t)\n/Subject <FEFF0422>\n>>\nendobj\n"
                                    "xref\n3 1\n") +
                             QByteArray::number(pdf.size()).rightJustified(10, '0') +
                             " 00000 n \ntrailer\n<<\n/Size 4\n/Root 2 0 R\n/Info 3 0 R\n"
                             "/Prev 79\n>>\nstartxref\n" +
                             QByteArray::number(updated.indexOf("xref\n3 1")) + "\n%%EOF\n");
    }

    // Nothing to lay out is one empty page; a picture Qt cannot read takes no room.
    void emptyAndUnreadable() {
        QCOMPARE(LayOutPages({}, PageOfLines(20)).pages, 1);
        const TPageRecord record =
            LayOutPages({TPagePicture{"<svg"}, TPageText{{"a"}}}, PageOfLines(20));
        QCOMPARE(record.pieces.size(), std::size_t{1});
        QCOMPARE(record.pieces[0].rect.top(), 0.0);
    }
};

} // namespace bottles

QTEST_MAIN(bottles::PageLayoutTest)
#include "PageLayoutTest.moc"
