// Where the window comes up. ctest runs this suite on a large screen (the fixed place stays
// exact), on the 800 x 800 screen of the offscreen platform (past its right edge: the window
// moves in) and at a scale factor of 2 (a screen of 400 x 400: it moves and shrinks).
#include "WindowFixture.h"

#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <memory>

namespace bottles {

namespace {

// The window's outer bounds and its client size, as the window sets them.
const QPoint FixedTopLeft(204, 119);
const QSize FixedSize(624, 437);

QString Describe(const QRect& rect) {
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

} // namespace

class ScreenFitTest : public TWindowSuite {
    Q_OBJECT

    [[nodiscard]] QRect Room() const { return Window().Form().screen()->availableGeometry(); }

private slots:
    void frameLiesInsideTheScreen() {
        const QRect frame = Window().Form().frameGeometry();
        QVERIFY2(Room().contains(frame),
                 qPrintable(Describe(frame) + QStringLiteral(" outside ") + Describe(Room())));
    }

    // Shrunk only where the screen is too small: each side keeps its size or spans the screen.
    void sizeIsKeptWhereTheScreenAllows() {
        const QRect frame = Window().Form().frameGeometry();
        const QSize size = Window().Form().size();
        QVERIFY2(size.width() == FixedSize.width() || frame.width() == Room().width(),
                 qPrintable(Describe(frame)));
        QVERIFY2(size.height() == FixedSize.height() || frame.height() == Room().height(),
                 qPrintable(Describe(frame)));
        QVERIFY(size.width() <= FixedSize.width());
        QVERIFY(size.height() <= FixedSize.height());
    }

    void fixedPlaceIsExact() {
        QCOMPARE(Window().Form().frameGeometry().topLeft(), FixedTopLeft);
        QCOMPARE(Window().Form().size(), FixedSize);
    }

    // A window made smaller than its components scrolls them into view: the log box's far
    // corner can be reached.
    void everyComponentCanBeScrolledTo() {
        QScrollArea& area = Window().ScrollArea();
        // Above the notice box, which never scrolls.
        const auto* notice = Window().Form().findChild<QWidget*>(QStringLiteral("NoticeBox"));
        QVERIFY(notice != nullptr);
        QCOMPARE(area.geometry(), Window().Form().rect().adjusted(0, 0, 0, -notice->height()));
        const QWidget& memo = Window().Memo();
        const QPoint corner = memo.geometry().bottomRight();
        QVERIFY(area.viewport()->width() + area.horizontalScrollBar()->maximum() > corner.x());
        QVERIFY(area.viewport()->height() + area.verticalScrollBar()->maximum() > corner.y());
    }
};

} // namespace bottles

QTEST_MAIN(bottles::ScreenFitTest)
#include "ScreenFitTest.moc"
