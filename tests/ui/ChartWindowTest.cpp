// "График" and the chart window, driven as a user would: the main window's buttons are clicked,
// the dialog script answers the open and save dialogs and the questions, and the saved pictures
// are read back from disk.
#include "ChartWindow.h"

#include "BestOrderWalk.h"
#include "ChartView.h"
#include "GanttChart.h"
#include "HeldCount.h"
#include "Landscape.h"
#include "OrderTiles.h"
#include "Schedule.h"
#include "TempTaskFile.h"
#include "ULoad.h"
#include "WindowFixture.h"
#include "WindowProbe.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <memory>
#include <new>
#include <optional>
#include <stop_token>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace bottles {

namespace {

const QString Title = QStringLiteral("ui_chart_tests"); // from the test program's file name

const QByteArray ExampleBytes = "1 2 3\r\n3 5 2\r\n4 1 6\r\n";
const QString ExampleCaption =
    QStringLiteral("Минимальное время: 13 — это нижняя граница, ни один порядок не быстрее: "
                   "конвейер 2 не простаивает, начав после кратчайшего времени конвейера 1.");
// The example's orders: 3 1 2 is the only one of time 13; 1 3 2 and 3 2 1 take 14, 1 2 3 takes
// 16, 2 3 1 17 and 2 1 3 18.
const QString BestOrderCaption = QStringLiteral(
    "Время: 13, лучшее время: 13 - порядок лучший, ни один выбор не стоил времени. По скорости "
    "среди всех различных порядков: место 1 из 6; быстрее этого: 0, так же быстрых (вместе с "
    "этим): 1, медленнее: 5.");
// The example's picture: 110 for the lane names, the least plot width 640 and a margin of 50.
const QSize ExamplePictureSize(800, 218);

QString PathOf(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// The schedule picture bottles-solve --gantt draws for the task's best order.
QByteArray GanttOf(const TTask& task, const TSearchResult& result) {
    const std::string svg = GanttChartSvg(ScheduleOf(task, result.bestOrder));
    return {svg.data(), static_cast<qsizetype>(svg.size())};
}

// The name of the root element of an XML document, or why it is no document.
QString RootElementOf(const QByteArray& bytes) {
    xmlDoc* document =
        xmlReadMemory(bytes.constData(), static_cast<int>(bytes.size()), "chart.svg", nullptr,
                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (document == nullptr) {
        return QStringLiteral("not well-formed XML");
    }
    const xmlNode* root = xmlDocGetRootElement(document);
    QString name = root == nullptr ? QStringLiteral("no root element")
                                   : QString::fromUtf8(reinterpret_cast<const char*>(root->name));
    if (root != nullptr &&
        (root->ns == nullptr || std::string_view(reinterpret_cast<const char*>(root->ns->href)) !=
                                    "http://www.w3.org/2000/svg")) {
        name += QStringLiteral(" outside the SVG namespace");
    }
    xmlFreeDoc(document);
    return name;
}

void SendWheel(QWidget* target, QPoint position, int delta, Qt::KeyboardModifiers modifiers) {
    QWheelEvent event(QPointF(position), QPointF(target->mapToGlobal(position)), QPoint(),
                      QPoint(0, delta), Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

} // namespace

class ChartWindowTest : public TWindowSuite {
    Q_OBJECT

private:
    // The counts of landscapePageWhereMemoryRanOut's rows: the real one, per interval as after
    // the per-time count ran out of memory, counts that ran out of memory, and a failed run.
    [[nodiscard]] static std::vector<TLandscapePage::TCount> MemoryCounts() {
        return {TLandscapePage::CountAllOrders,
                [](const TTask& task, const std::stop_token& stop) {
                    TLandscape landscape = IntervalLandscapeOf(task, LandscapeIntervals, stop);
                    landscape.outOfMemory = true;
                    return std::optional(landscape);
                },
                [](const TTask& /*task*/, const std::stop_token& /*stop*/) {
                    TLandscape notCounted;
                    notCounted.counted = false;
                    return std::optional(notCounted);
                },
                [](const TTask& /*task*/, const std::stop_token& /*stop*/)
                    -> std::optional<TLandscape> { throw std::bad_alloc(); }};
    }

    [[nodiscard]] TChartWindow* Chart() const {
        return Window().Form().findChild<TChartWindow*>(QStringLiteral("ChartWindow"));
    }

    template <typename Part>
    [[nodiscard]] static Part& PartOf(TChartWindow& chart, const char* name) {
        auto* part = chart.findChild<Part*>(QString::fromLatin1(name));
        if (part == nullptr) {
            throw std::logic_error(std::string("the chart window has no part ") + name);
        }
        return *part;
    }

    // Clicks "График" and returns the chart window once it is up, or nullptr.
    [[nodiscard]] TChartWindow* ClickChart() const {
        QTest::mouseClick(&Window().Button("ButtonChart"), Qt::LeftButton);
        TChartWindow* chart = Chart();
        if (chart == nullptr || !QTest::qWaitForWindowExposed(chart)) {
            return nullptr;
        }
        return chart;
    }

    // Opens the task file, solves it and opens the chart.
    [[nodiscard]] TChartWindow* SolveAndChart(const QString& path) const {
        Window().Open(path);
        if (!Window().Solve() || !Window().SolvedBox()) {
            return nullptr;
        }
        return ClickChart();
    }

    [[nodiscard]] static std::vector<std::int32_t> TilesOf(TChartWindow& chart) {
        return PartOf<TOrderTiles>(chart, "OrderTiles").Order();
    }

    // Saves the chart through its "Сохранить…" button, the dialog answering name.
    void Save(TChartWindow& chart, const QString& name) const {
        Window().Script().ChooseSaveFile(name);
        QTest::mouseClick(&PartOf<QPushButton>(chart, "ButtonSave"), Qt::LeftButton);
    }

private slots:
    // Steps: "open FILE" (an example), "cancel" (an Open cancelled), "solve".
    void chartButtonFollowsSolveAndOpen_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("enabled");

        QTest::newRow("disabled at start") << QStringList{} << false;
        QTest::newRow("disabled after an Open alone") << QStringList{"open example.txt"} << false;
        QTest::newRow("enabled after a Solve") << QStringList{"open example.txt", "solve"} << true;
        QTest::newRow("disabled after Open of a time table")
            << QStringList{"open example.txt", "solve", "open repeated-types.txt"} << false;
        QTest::newRow("enabled again after the next Solve")
            << QStringList{"open example.txt", "solve", "open repeated-types.txt", "solve"} << true;
        QTest::newRow("empty list Solve leaves it disabled")
            << QStringList{"open example.txt", "solve", "open no-bottles.txt", "solve"} << false;
        QTest::newRow("enabled after Open without times")
            << QStringList{"open example.txt", "solve", "open no-times.txt"} << true;
        QTest::newRow("still enabled after an Open that fails")
            << QStringList{"open example.txt", "solve", "open bad-number.txt"} << true;
        QTest::newRow("still enabled after a cancelled Open")
            << QStringList{"open example.txt", "solve", "cancel"} << true;
    }

    void chartButtonFollowsSolveAndOpen() {
        QFETCH(QStringList, steps);
        QFETCH(bool, enabled);
        for (const QString& step : steps) {
            if (step == QStringLiteral("solve")) {
                QVERIFY(Window().Solve());
            } else if (step == QStringLiteral("cancel")) {
                Window().CancelOpen();
            } else {
                Window().Open(Example(step.section(u' ', 1).toUtf8().constData()));
            }
        }
        QCOMPARE(Window().Button("ButtonChart").isEnabled(), enabled);
        // Only the failed Open's error box came up.
        const bool failedOpen = steps.contains(QStringLiteral("open bad-number.txt"));
        QCOMPARE(Window().Script().Boxes().size(),
                 static_cast<std::size_t>(steps.count(QStringLiteral("solve")) + int{failedOpen}));
    }

    void chartWindowShowsTheSolvedTask_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("noPicture"); // empty: the picture is there

        QTest::newRow("lower bound met, conveyor 2 never idle")
            << ExampleBytes << ExampleCaption << "";
        QTest::newRow("lower bound met, conveyor 1 never idle")
            << QByteArray("1 2 2\r\n3 5 2\r\n4 1 6\r\n")
            << "Минимальное время: 14 — это нижняя граница, ни один порядок не быстрее: "
               "конвейер 1 не простаивает, а после него остаётся лишь кратчайшее время "
               "конвейера 2."
            << "";
        QTest::newRow("lower bound not met: Johnson's rule")
            << QByteArray("1 2\r\n3 5 3\r\n2 6 1\r\n")
            << "Минимальное время: 13, нижняя граница 11 не достигается. Быстрее нельзя по "
               "правилу Джонсона: вперёд бутылки, что быстрее на конвейере 1, по росту этого "
               "времени, остальные — в конец по убыванию времени конвейера 2."
            << "";
        QTest::newRow("negative time: explained, not drawn")
            << QByteArray("1 2\r\n3 -1 2\r\n4 1 6\r\n")
            << "Минимальное время: 6, нижняя граница 4 не достигается. Быстрее нельзя по "
               "правилу Джонсона: вперёд бутылки, что быстрее на конвейере 1, по росту этого "
               "времени, остальные — в конец по убыванию времени конвейера 2."
            << "Рисунок не построен: в таблице есть отрицательное время.";
        QTest::newRow("sums may wrap: no bound, no picture")
            << QByteArray("1 1\r\n2000000000 5 2\r\n1 1 6\r\n")
            << "Минимальное время: 2000000002. Суммы времён могут не уместиться в 32 бита, "
               "поэтому нижней границы нет."
            << "Рисунок не построен: суммы времён некоторых порядков больше 2147483647.";
    }

    void chartWindowShowsTheSolvedTask() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, caption);
        QFETCH(QString, noPicture);
        const TempTaskFile file(bytes.toStdString());

        TChartWindow* chart = SolveAndChart(QString::fromStdString(file.Path()));
        QVERIFY(chart != nullptr);

        QVERIFY2(
            chart->windowTitle().startsWith(
                QStringLiteral("График — ") +
                QString::fromStdString(std::filesystem::path(file.Path()).filename().string())),
            qPrintable(chart->windowTitle()));
        QCOMPARE(chart->isWindow(), true);
        QCOMPARE(PartOf<QLabel>(*chart, "LabelResult").text(), caption);
        const bool drawn = noPicture.isEmpty();
        QCOMPARE(PartOf<TChartView>(*chart, "ChartView").isVisible(), drawn);
        QCOMPARE(PartOf<QLabel>(*chart, "LabelNoPicture").isVisible(), !drawn);
        QCOMPARE(PartOf<QLabel>(*chart, "LabelNoPicture").text(), noPicture);
        QCOMPARE(PartOf<QPushButton>(*chart, "ButtonSave").isEnabled(), drawn);
        QCOMPARE(PartOf<QPushButton>(*chart, "ButtonFitWidth").isEnabled(), drawn);
        if (drawn) {
            // The picture --gantt draws for the best order, at its natural size.
            TTask task;
            QVERIFY(LoadTask(file.Path(), task));
            const QSvgRenderer gantt(GanttOf(task, RunBestOrderWalk(task)));
            const auto& picture = PartOf<QSvgWidget>(*chart, "Picture");
            QCOMPARE(picture.renderer()->isValid(), true);
            QCOMPARE(picture.renderer()->defaultSize(), gantt.defaultSize());
            QCOMPARE(picture.size(), gantt.defaultSize());
        }
    }

    // The chart window is made once and shows what "График" gave it last: a new Open closes it,
    // the next Solve and click show the new task in the same window.
    void chartShowsTheLastSolveInOneWindow() {
        TChartWindow* first = SolveAndChart(Example("example.txt"));
        QVERIFY(first != nullptr);
        Window().Open(Example("repeated-types.txt"));
        QCOMPARE(first->isVisible(), false);

        TChartWindow* second = SolveAndChart(Example("repeated-types.txt"));
        QCOMPARE(second, first);
        QVERIFY(PartOf<QLabel>(*second, "LabelResult")
                    .text()
                    .startsWith(QStringLiteral("Минимальное время: 14 — ")));
        QCOMPARE(Window().Form().findChildren<TChartWindow*>().size(), 1);
    }

    // A failed Open may have written new bottles into the task variables before it ended; the
    // chart draws the solved task it kept.
    void chartKeepsTheSolvedTaskAcrossAFailedOpen() {
        Window().Open(Example("example.txt"));
        QVERIFY(Window().Solve());
        const TempTaskFile failing("2 2 1 1\r\n7 x 9\r\n");
        Window().Open(QString::fromStdString(failing.Path()));
        QCOMPARE(Window().Script().Boxes().back().text, QStringLiteral("Invalid numeric input."));

        TChartWindow* chart = ClickChart();
        QVERIFY(chart != nullptr);
        QCOMPARE(PartOf<QLabel>(*chart, "LabelResult").text(), ExampleCaption);
        QCOMPARE(PartOf<QSvgWidget>(*chart, "Picture").size(), ExamplePictureSize);
    }

    // Actions: "wheel up", "wheel down" (with Ctrl), "plain wheel up", "keys KEYS", "click NAME",
    // each repeated as often as given.
    void zoomFollowsWheelKeysAndButtons_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("times");
        QTest::addColumn<QString>("zoomText");

        QTest::newRow("Ctrl+wheel up zooms in a step") << "wheel up" << 1 << "125 %";
        QTest::newRow("Ctrl+wheel down zooms out a step") << "wheel down" << 1 << "80 %";
        QTest::newRow("wheel alone does not zoom") << "plain wheel up" << 1 << "100 %";
        QTest::newRow("Ctrl+plus") << "keys Ctrl++" << 1 << "125 %";
        QTest::newRow("Ctrl+equals, a shifted plus") << "keys Ctrl+=" << 2 << "156 %";
        QTest::newRow("Ctrl+minus") << "keys Ctrl+-" << 1 << "80 %";
        QTest::newRow("plus button") << "click ButtonZoomIn" << 1 << "125 %";
        QTest::newRow("minus button") << "click ButtonZoomOut" << 1 << "80 %";
        QTest::newRow("zoom in stops at 400 %") << "click ButtonZoomIn" << 9 << "400 %";
        QTest::newRow("zoom out stops at 10 %") << "wheel down" << 12 << "10 %";
    }

    void zoomFollowsWheelKeysAndButtons() {
        QFETCH(QString, action);
        QFETCH(int, times);
        QFETCH(QString, zoomText);
        TChartWindow* chart = SolveAndChart(Example("example.txt"));
        QVERIFY(chart != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(chart));
        auto& view = PartOf<TChartView>(*chart, "ChartView");
        QCOMPARE(PartOf<QLabel>(*chart, "LabelZoom").text(), QStringLiteral("100 %"));

        const QPoint centre = view.viewport()->rect().center();
        for (int i = 0; i < times; ++i) {
            if (action == QStringLiteral("wheel up")) {
                SendWheel(view.viewport(), centre, 120, Qt::ControlModifier);
            } else if (action == QStringLiteral("wheel down")) {
                SendWheel(view.viewport(), centre, -120, Qt::ControlModifier);
            } else if (action == QStringLiteral("plain wheel up")) {
                SendWheel(view.viewport(), centre, 120, Qt::NoModifier);
            } else if (action.startsWith(QStringLiteral("keys "))) {
                QTest::keySequence(chart, QKeySequence(action.mid(5)));
            } else {
                QTest::mouseClick(
                    &PartOf<QPushButton>(*chart, action.mid(6).toLatin1().constData()),
                    Qt::LeftButton);
            }
        }

        QCOMPARE(PartOf<QLabel>(*chart, "LabelZoom").text(), zoomText);
        const QSize expected(static_cast<int>(std::lround(800 * view.Zoom())),
                             static_cast<int>(std::lround(218 * view.Zoom())));
        QCOMPARE(PartOf<QSvgWidget>(*chart, "Picture").size(), expected);
        QCOMPARE(PartOf<QPushButton>(*chart, "ButtonZoomIn").isEnabled(),
                 zoomText != QStringLiteral("400 %"));
        QCOMPARE(PartOf<QPushButton>(*chart, "ButtonZoomOut").isEnabled(),
                 zoomText != QStringLiteral("10 %"));

        // Ctrl+0 goes back to the natural size.
        QTest::keySequence(chart, QKeySequence(QStringLiteral("Ctrl+0")));
        QCOMPARE(PartOf<QLabel>(*chart, "LabelZoom").text(), QStringLiteral("100 %"));
        QCOMPARE(PartOf<QSvgWidget>(*chart, "Picture").size(), ExamplePictureSize);
    }

    // 99 bottles (answered by the best-order walk, as a Solve answered at once is) open at the
    // natural size, readable and scrolled across; Ctrl+wheel keeps the point under the pointer
    // in place, and fitting the width shows the whole picture.
    void ninetyNineBottlesScrollAndFitToWidth() {
        const std::string path = Example("ninety-nine-bottles.txt").toStdString();
        TTask task;
        QVERIFY(LoadTask(path, task));
        QCOMPARE(task.bottleCount, 99);
        TChartWindow chart({}, nullptr);
        chart.ShowSolved({task, RunBestOrderWalk(task), path});
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));

        auto& view = PartOf<TChartView>(chart, "ChartView");
        auto& picture = PartOf<QSvgWidget>(chart, "Picture");
        // 110 for the lane names, 22 for each bottle and a margin of 50.
        QCOMPARE(picture.size(), QSize(2338, 218));
        QScrollBar* across = view.horizontalScrollBar();
        QTRY_COMPARE(across->isVisible(), true);
        QCOMPARE(across->maximum(), 2338 - view.viewport()->width());

        across->setValue(700);
        // Halfway down: a picture that outgrows the view as it zooms can keep that point.
        const QPoint pointer(150, view.viewport()->height() / 2);
        const QPointF before = QPointF(pointer - picture.pos()) / view.Zoom();
        SendWheel(view.viewport(), pointer, 120, Qt::ControlModifier);
        QCOMPARE(PartOf<QLabel>(chart, "LabelZoom").text(), QStringLiteral("125 %"));
        const QPointF after = QPointF(pointer - picture.pos()) / view.Zoom();
        QVERIFY2(std::abs(after.x() - before.x()) < 1 && std::abs(after.y() - before.y()) < 1,
                 qPrintable(QStringLiteral("the point under the pointer moved from %1,%2 to %3,%4")
                                .arg(before.x())
                                .arg(before.y())
                                .arg(after.x())
                                .arg(after.y())));

        QTest::mouseClick(&PartOf<QPushButton>(chart, "ButtonFitWidth"), Qt::LeftButton);
        QTRY_COMPARE(across->isVisible(), false);
        QCOMPARE(view.verticalScrollBar()->isVisible(), false);
        QCOMPARE(picture.width(), view.viewport()->width());
    }

    // Steps on the example's tiles, which start at the best order 3 1 2: "drag A B" (the tile
    // at place A dropped on place B), "click A", "focus" (the tiles take the focus), "right",
    // "left", "ctrl+right", "ctrl+left".
    void tilesFollowDragAndKeys_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<int>>("order");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("caption");

        const QString first132 = QStringLiteral(
            "Время: 14, лучшее время: 13, порядок медленнее на 1. Первое дорогое место: 1 (тип "
            "1); лучшее время сохранили бы там типы: 3. По скорости среди всех различных "
            "порядков: место 2–3 из 6; быстрее этого: 1, так же быстрых (вместе с этим): 2, "
            "медленнее: 3.");
        const QString second321 = QStringLiteral(
            "Время: 14, лучшее время: 13, порядок медленнее на 1. Первое дорогое место: 2 (тип "
            "2); лучшее время сохранили бы там типы: 1. По скорости среди всех различных "
            "порядков: место 2–3 из 6; быстрее этого: 1, так же быстрых (вместе с этим): 2, "
            "медленнее: 3.");
        const QString order123 = QStringLiteral(
            "Время: 16, лучшее время: 13, порядок медленнее на 3. Первое дорогое место: 1 (тип "
            "1); лучшее время сохранили бы там типы: 3. По скорости среди всех различных "
            "порядков: место 4 из 6; быстрее этого: 3, так же быстрых (вместе с этим): 1, "
            "медленнее: 2.");
        const QString order231 = QStringLiteral(
            "Время: 17, лучшее время: 13, порядок медленнее на 4. Первое дорогое место: 1 (тип "
            "2); лучшее время сохранили бы там типы: 3. По скорости среди всех различных "
            "порядков: место 5 из 6; быстрее этого: 4, так же быстрых (вместе с этим): 1, "
            "медленнее: 1.");

        QTest::newRow("drag first to last")
            << QStringList{"drag 1 3"} << QList<int>{1, 2, 3} << 3 << order123;
        QTest::newRow("drag last to first")
            << QStringList{"drag 3 1"} << QList<int>{2, 3, 1} << 1 << order231;
        QTest::newRow("drag to the neighbour")
            << QStringList{"drag 2 3"} << QList<int>{3, 2, 1} << 3 << second321;
        QTest::newRow("drag back where it was")
            << QStringList{"drag 1 3", "drag 3 1"} << QList<int>{3, 1, 2} << 1 << BestOrderCaption;
        QTest::newRow("a click only selects")
            << QStringList{"click 2"} << QList<int>{3, 1, 2} << 2 << BestOrderCaption;
        QTest::newRow("ctrl+right moves the clicked tile")
            << QStringList{"click 1", "ctrl+right"} << QList<int>{1, 3, 2} << 2 << first132;
        QTest::newRow("ctrl+left moves the clicked tile")
            << QStringList{"click 3", "ctrl+left"} << QList<int>{3, 2, 1} << 2 << second321;
        QTest::newRow("right selects the next tile")
            << QStringList{"click 1", "right", "ctrl+right"} << QList<int>{3, 2, 1} << 3
            << second321;
        QTest::newRow("twice ctrl+right") << QStringList{"click 1", "ctrl+right", "ctrl+right"}
                                          << QList<int>{1, 2, 3} << 3 << order123;
        QTest::newRow("ctrl+left at the first place stays")
            << QStringList{"click 1", "ctrl+left"} << QList<int>{3, 1, 2} << 1 << BestOrderCaption;
        QTest::newRow("keys alone: right selects the first tile")
            << QStringList{"focus", "right", "ctrl+right"} << QList<int>{1, 3, 2} << 2 << first132;
        QTest::newRow("keys alone: left selects the last tile")
            << QStringList{"focus", "left", "ctrl+left"} << QList<int>{3, 2, 1} << 2 << second321;
    }

    void tilesFollowDragAndKeys() {
        QFETCH(QStringList, steps);
        QFETCH(QList<int>, order);
        QFETCH(int, selected);
        QFETCH(QString, caption);
        const TempTaskFile file(ExampleBytes.toStdString());
        TChartWindow* chart = SolveAndChart(QString::fromStdString(file.Path()));
        QVERIFY(chart != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(chart));
        auto& tiles = PartOf<TOrderTiles>(*chart, "OrderTiles");
        QCOMPARE(PartOf<QLabel>(*chart, "LabelOrder").text(), BestOrderCaption);

        for (const QString& step : steps) {
            const QStringList words = step.split(u' ');
            if (words[0] == QStringLiteral("drag")) {
                const QPoint from = tiles.TileRect(words[1].toInt()).center();
                const QPoint to = tiles.TileRect(words[2].toInt()).center();
                QTest::mousePress(&tiles, Qt::LeftButton, {}, from);
                QTest::mouseMove(&tiles, (from + to) / 2);
                QTest::mouseMove(&tiles, to);
                QTest::mouseRelease(&tiles, Qt::LeftButton, {}, to);
            } else if (words[0] == QStringLiteral("click")) {
                QTest::mouseClick(&tiles, Qt::LeftButton, {},
                                  tiles.TileRect(words[1].toInt()).center());
            } else if (words[0] == QStringLiteral("focus")) {
                tiles.setFocus(Qt::TabFocusReason);
            } else {
                const bool ctrl = words[0].startsWith(QStringLiteral("ctrl+"));
                const Qt::Key key =
                    words[0].endsWith(QStringLiteral("left")) ? Qt::Key_Left : Qt::Key_Right;
                QTest::keyClick(&tiles, key, ctrl ? Qt::ControlModifier : Qt::NoModifier);
            }
        }

        QCOMPARE(TilesOf(*chart), std::vector<std::int32_t>(order.begin(), order.end()));
        QCOMPARE(tiles.Selected(), selected);
        QCOMPARE(PartOf<QLabel>(*chart, "LabelOrder").text(), caption);
        // The caption above stays the Solve's.
        QCOMPARE(PartOf<QLabel>(*chart, "LabelResult").text(), ExampleCaption);
        const bool best = caption == BestOrderCaption;
        QCOMPARE(PartOf<QPushButton>(*chart, "ButtonBestOrder").isEnabled(), !best);

        // The picture is the shown order's, its first costly bottle framed and the example's best
        // time 13 marked: saved, it is what the chart library draws for it.
        TTask task;
        QVERIFY(LoadTask(file.Path(), task));
        TBottleArray shown;
        std::copy(order.begin(), order.end(), shown.items.begin());
        const TSchedule schedule = ScheduleOf(task, shown);
        const int costly = best ? 0 : caption.section(QStringLiteral("место: "), 1).left(1).toInt();
        const std::string expected =
            best ? GanttChartSvg(schedule)
                 : GanttChartSvg(schedule, {.costlyPosition = costly, .bestTime = 13});
        const QString path = PathOf(file.Folder() / "order.svg");
        Save(*chart, path);
        QCOMPARE(FileBytes(path), QByteArray::fromStdString(expected));
    }

    // "Лучший порядок" puts the Solve's order back, its caption and picture with it.
    void bestOrderPutsTheSolvedOrderBack() {
        TChartWindow* chart = SolveAndChart(Example("example.txt"));
        QVERIFY(chart != nullptr);
        auto& tiles = PartOf<TOrderTiles>(*chart, "OrderTiles");
        auto& bestOrder = PartOf<QPushButton>(*chart, "ButtonBestOrder");
        QCOMPARE(bestOrder.text(), QStringLiteral("Лучший порядок"));
        QCOMPARE(bestOrder.isEnabled(), false);
        QTest::mouseClick(&tiles, Qt::LeftButton, {}, tiles.TileRect(1).center());
        QTest::keyClick(&tiles, Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(TilesOf(*chart), (std::vector<std::int32_t>{1, 3, 2}));
        QCOMPARE(bestOrder.isEnabled(), true);

        QTest::mouseClick(&bestOrder, Qt::LeftButton);

        QCOMPARE(TilesOf(*chart), (std::vector<std::int32_t>{3, 1, 2}));
        QCOMPARE(tiles.Selected(), 0);
        QCOMPARE(PartOf<QLabel>(*chart, "LabelOrder").text(), BestOrderCaption);
        QCOMPARE(bestOrder.isEnabled(), false);
        // A new Solve's chart shows its best order too, whatever was dragged before.
        QTest::mouseClick(&tiles, Qt::LeftButton, {}, tiles.TileRect(2).center());
        QTest::keyClick(&tiles, Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(TilesOf(*chart), (std::vector<std::int32_t>{3, 2, 1}));
        QCOMPARE(ClickChart(), chart);
        QCOMPARE(TilesOf(*chart), (std::vector<std::int32_t>{3, 1, 2}));
    }

    // Where the sums may wrap there is no evaluation: the tiles show the Solve's order, disabled,
    // and the line says why. Negative times give no picture, but the order is still the user's.
    void tilesWhereTheOrderCannotBeEvaluated_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("caption");

        QTest::newRow("sums that may wrap")
            << QByteArray("1 1\r\n2000000000 5 2\r\n1 1 6\r\n") << false
            << "Оценки порядка нет: суммы времён некоторых порядков больше 2147483647 и "
               "переполняются.";
        QTest::newRow("negative time")
            << QByteArray("1 2\r\n3 -1 2\r\n4 1 6\r\n") << true
            << "Время: 6, лучшее время: 6 - порядок лучший, ни один выбор не стоил времени. По "
               "скорости среди всех различных порядков: место 1 из 2; быстрее этого: 0, так же "
               "быстрых (вместе с этим): 1, медленнее: 1.";
    }

    void tilesWhereTheOrderCannotBeEvaluated() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, enabled);
        QFETCH(QString, caption);
        const TempTaskFile file(bytes.toStdString());
        TChartWindow* chart = SolveAndChart(QString::fromStdString(file.Path()));
        QVERIFY(chart != nullptr);
        auto& tiles = PartOf<TOrderTiles>(*chart, "OrderTiles");
        QCOMPARE(tiles.isEnabled(), enabled);
        QCOMPARE(tiles.Order().size(), std::size_t{2});
        QCOMPARE(PartOf<QLabel>(*chart, "LabelOrder").text(), caption);
        QCOMPARE(PartOf<QPushButton>(*chart, "ButtonBestOrder").isEnabled(), false);
        QCOMPARE(PartOf<QLabel>(*chart, "LabelNoPicture").isVisible(), true);
    }

    // The caption's place among all orders and its counts are bottles-solve --order's sentence,
    // word for word, for the order shown: with a tie (a range of places), without one, and with
    // counts past 64 bits (99 bottles of equal times, where every order ties).
    void captionRankIsBottlesSolves_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("tile"); // clicked, then moved right by each ctrl+right
        QTest::addColumn<int>("moves");
        QTest::addColumn<QString>("place");

        QTest::newRow("a tie, a range") << ExampleBytes << 2 << 1 << QStringLiteral("2–3 из 6");
        QTest::newRow("no tie, one place") << ExampleBytes << 1 << 2 << QStringLiteral("4 из 6");
        QByteArray equalTimes;
        for (int slot = 0; slot < 99; ++slot) {
            equalTimes += QByteArray::number(slot % 3 + 1) + (slot < 98 ? " " : "\r\n");
        }
        const QString all = QStringLiteral("1 425 432 294 246 982 705 017 331 107 505 766 145 041 "
                                           "177 820");
        QTest::newRow("past 64 bits") << equalTimes + "3 3 3\r\n3 3 3\r\n"
                                      << 1 << 0 << QStringLiteral("1–%1 из %1").arg(all);
    }

    void captionRankIsBottlesSolves() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, tile);
        QFETCH(int, moves);
        QFETCH(QString, place);
        const TempTaskFile file(bytes.toStdString());
        TTask task;
        QVERIFY(LoadTask(file.Path(), task));
        TChartWindow chart({}, nullptr);
        chart.ShowSolved({task, RunBestOrderWalk(task), file.Path()});
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        auto& tiles = PartOf<TOrderTiles>(chart, "OrderTiles");
        QTest::mouseClick(&tiles, Qt::LeftButton, {}, tiles.TileRect(tile).center());
        for (int move = 0; move < moves; ++move) {
            QTest::keyClick(&tiles, Qt::Key_Right, Qt::ControlModifier);
        }
        QStringList order;
        for (const std::int32_t type : TilesOf(chart)) {
            order.append(QString::number(type));
        }

        QProcess solve;
        solve.start(QStringLiteral(BOTTLES_SOLVE),
                    {QStringLiteral("--best"), QStringLiteral("--order"), order.join(u' '),
                     QString::fromStdString(file.Path())});
        QVERIFY(solve.waitForFinished());
        QCOMPARE(solve.exitCode(), 0);
        const QString head = QStringLiteral("По скорости среди всех различных порядков: ");
        const QStringList lines = QString::fromUtf8(solve.readAllStandardOutput()).split(u'\n');
        const auto line = std::find_if(lines.begin(), lines.end(), [&head](const QString& each) {
            return each.startsWith(head);
        });
        QVERIFY(line != lines.end());
        QVERIFY2(line->startsWith(head + QStringLiteral("место ") + place + u';'),
                 qPrintable(*line));
        const QString caption = PartOf<QLabel>(chart, "LabelOrder").text();
        QCOMPARE(caption.mid(caption.indexOf(head)), *line + u'.');
    }

    // The worked example opened as a user opens it: tiles 3 1 2, coloured as the picture's bars.
    void tilesOfTheWorkedExample() {
        TChartWindow* chart = SolveAndChart(Example("example.txt"));
        QVERIFY(chart != nullptr);
        auto& tiles = PartOf<TOrderTiles>(*chart, "OrderTiles");
        QCOMPARE(TilesOf(*chart), (std::vector<std::int32_t>{3, 1, 2}));
        QCOMPARE(PartOf<QLabel>(*chart, "LabelOrder").text(), BestOrderCaption);
        const QImage image = tiles.grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        const QString expected[] = {QStringLiteral("#59a14f"), QStringLiteral("#4e79a7"),
                                    QStringLiteral("#f28e2b")};
        for (int position = 1; position <= 3; ++position) {
            // Inside the tile, away from its number.
            const QPoint inside = tiles.TileRect(position).topLeft() + QPoint(4, 4);
            QCOMPARE(QColor(image.pixel(inside * ratio)).name(), expected[position - 1]);
        }
    }

    // "Все порядки": the example's six orders as a histogram whose red bar follows the shown
    // order's time. Times 13 to 18 take 680 / 6 pixels each from x 60; the bar of 14 (two
    // orders) reaches from the axis at y 168 to the top at 80, the others half as high.
    void landscapePageFollowsTheShownOrder() {
        TChartWindow* chart = SolveAndChart(Example("example.txt"));
        QVERIFY(chart != nullptr);
        auto& pages = PartOf<QTabWidget>(*chart, "ChartPages");
        QCOMPARE(pages.tabText(1), QStringLiteral("Все порядки"));
        QTest::mouseClick(pages.tabBar(), Qt::LeftButton, {}, pages.tabBar()->tabRect(1).center());
        QCOMPARE(pages.currentIndex(), 1);
        QTRY_COMPARE(PartOf<TChartView>(*chart, "LandscapeView").isVisible(), true);
        QCOMPARE(PartOf<TChartView>(*chart, "ChartView").isVisible(), false);
        QCOMPARE(PartOf<QLabel>(*chart, "LabelNoLandscape").isVisible(), false);
        auto& picture = PartOf<QSvgWidget>(*chart, "LandscapePicture");
        QCOMPARE(picture.size(), QSize(800, 210));

        const QPoint bar13(110, 160);
        const QPoint bar16(450, 160);
        const auto colourAt = [&picture](QPoint point) {
            const QImage image = picture.grab().toImage();
            return QColor(image.pixel(point * image.devicePixelRatio())).name();
        };
        QCOMPARE(colourAt(bar13), QStringLiteral("#c0392b"));
        QCOMPARE(colourAt(bar16), QStringLiteral("#8fa8c8"));

        // The tiles stay above both pages: 3 1 2 dragged to 1 2 3, which takes 16.
        auto& tiles = PartOf<TOrderTiles>(*chart, "OrderTiles");
        QTest::mousePress(&tiles, Qt::LeftButton, {}, tiles.TileRect(1).center());
        QTest::mouseMove(&tiles, tiles.TileRect(3).center());
        QTest::mouseRelease(&tiles, Qt::LeftButton, {}, tiles.TileRect(3).center());
        QCOMPARE(TilesOf(*chart), (std::vector<std::int32_t>{1, 2, 3}));
        QCOMPARE(colourAt(bar13), QStringLiteral("#8fa8c8"));
        QCOMPARE(colourAt(bar16), QStringLiteral("#c0392b"));
    }

    // Where sums may wrap there is no landscape, and the page says why.
    void landscapePageOfATaskThatMayWrap() {
        const TempTaskFile file("1 1\r\n2000000000 5 2\r\n1 1 6\r\n");
        TChartWindow* chart = SolveAndChart(QString::fromStdString(file.Path()));
        QVERIFY(chart != nullptr);
        auto& pages = PartOf<QTabWidget>(*chart, "ChartPages");
        pages.setCurrentIndex(1);
        QTRY_COMPARE(PartOf<QLabel>(*chart, "LabelNoLandscape").isVisible(), true);
        QCOMPARE(PartOf<TChartView>(*chart, "LandscapeView").isVisible(), false);
        QCOMPARE(PartOf<QLabel>(*chart, "LabelNoLandscape").text(),
                 QStringLiteral("Всех порядков по времени нет: суммы времён некоторых порядков "
                                "больше 2147483647 и переполняются."));
    }

    // A Solve shown while the landscape of the one before is still being counted: the page shows
    // the last one's (the example's, its best order's bar of 13 in red), and the earlier count
    // is dropped when it ends.
    void landscapeOfTheLastSolveShown() {
        TTask longer;
        TTask example;
        QVERIFY(LoadTask(Example("ninety-nine-bottles.txt").toStdString(), longer));
        QVERIFY(LoadTask(Example("example.txt").toStdString(), example));
        TChartWindow chart({}, nullptr);
        chart.ShowSolved({longer, RunBestOrderWalk(longer), "ninety-nine-bottles.txt"});
        chart.ShowSolved({example, RunBestOrderWalk(example), "example.txt"});
        PartOf<QTabWidget>(chart, "ChartPages").setCurrentIndex(1);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));

        QTRY_COMPARE(PartOf<TChartView>(chart, "LandscapeView").isVisible(), true);
        QCOMPARE(PartOf<QLabel>(chart, "LabelNoLandscape").isVisible(), false);
        auto& picture = PartOf<QSvgWidget>(chart, "LandscapePicture");
        QCOMPARE(picture.size(), QSize(800, 210));
        const QImage image = picture.grab().toImage();
        QCOMPARE(QColor(image.pixel(QPoint(110, 160) * image.devicePixelRatio())).name(),
                 QStringLiteral("#c0392b"));
    }

    // Where memory was short: a landscape counted per interval because the per-time count ran
    // out of it has the note above its picture; one whose counts ran out of it altogether, or a
    // count that failed, has the line instead of the picture.
    void landscapePageWhereMemoryRanOut_data() {
        QTest::addColumn<int>("count"); // a row of Counts() below
        QTest::addColumn<bool>("picture");
        QTest::addColumn<QString>("note"); // empty: no note shown
        QTest::addColumn<QString>("instead");
        const QString note = QStringLiteral(
            "По каждому времени сосчитать не хватило памяти: порядки сосчитаны по интервалам.");
        const QString none = QStringLiteral("Всех порядков по времени нет: не хватило памяти.");
        QTest::newRow("per time") << 0 << true << QString() << QString();
        QTest::newRow("per interval for memory") << 1 << true << note << QString();
        QTest::newRow("not counted") << 2 << false << QString() << none;
        QTest::newRow("count failed") << 3 << false << QString() << none;
    }

    void landscapePageWhereMemoryRanOut() {
        QFETCH(int, count);
        QFETCH(bool, picture);
        QFETCH(QString, note);
        QFETCH(QString, instead);
        TTask example;
        QVERIFY(LoadTask(Example("example.txt").toStdString(), example));
        TChartWindow chart({}, nullptr, MemoryCounts()[static_cast<std::size_t>(count)]);
        chart.ShowSolved({example, RunBestOrderWalk(example), "example.txt"});
        PartOf<QTabWidget>(chart, "ChartPages").setCurrentIndex(1);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));

        auto& insteadLine = PartOf<QLabel>(chart, "LabelNoLandscape");
        QTRY_VERIFY(insteadLine.text() != QStringLiteral("Все порядки считаются…"));
        QCOMPARE(PartOf<TChartView>(chart, "LandscapeView").isVisible(), picture);
        auto& noteLine = PartOf<QLabel>(chart, "LabelLandscapeNote");
        QCOMPARE(noteLine.isVisible(), !note.isEmpty());
        if (!note.isEmpty()) {
            QCOMPARE(noteLine.text(), note);
        }
        QCOMPARE(insteadLine.isVisible(), !instead.isEmpty());
        QCOMPARE(insteadLine.text(), instead);
    }

    // A count for a Solve no longer shown is dropped and stops at once, as does the count the
    // window holds when it goes: neither waits for the count to finish.
    void droppedCountStopsAtOnce() {
        TTask example;
        QVERIFY(LoadTask(Example("example.txt").toStdString(), example));
        THeldCount held; // never let go
        auto chart =
            std::make_unique<TChartWindow>(TChartWindow::TTaskFiles{}, nullptr, held.Count());
        chart->ShowSolved({example, RunBestOrderWalk(example), "example.txt"});

        chart->ShowSolved({example, RunBestOrderWalk(example), "example.txt"});

        QCOMPARE(PartOf<QLabel>(*chart, "LabelNoLandscape").text(),
                 QStringLiteral("Все порядки считаются…"));
        chart.reset();
        QCOMPARE(chart, nullptr);
    }

    // Names: as the dialog answers; written: the file that appears.
    void saveWritesSvgOrPng_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("png");

        QTest::newRow("SVG") << "chart.svg"
                             << "chart.svg" << false;
        QTest::newRow("PNG") << "chart.png"
                             << "chart.png" << true;
        QTest::newRow("PNG by an upper-case extension") << "CHART.PNG"
                                                        << "CHART.PNG" << true;
        QTest::newRow("a name without extension gets .svg") << "chart"
                                                            << "chart.svg" << false;
        QTest::newRow("another extension is written as SVG") << "chart.txt"
                                                             << "chart.txt" << false;
    }

    void saveWritesSvgOrPng() {
        QFETCH(QString, name);
        QFETCH(QString, written);
        QFETCH(bool, png);
        const TempTaskFile file(ExampleBytes.toStdString());
        TChartWindow* chart = SolveAndChart(QString::fromStdString(file.Path()));
        QVERIFY(chart != nullptr);
        Window().Script().ClearSeen();

        Save(*chart, PathOf(file.Folder() / name.toStdString()));

        QCOMPARE(Window().Script().Boxes().size(), std::size_t{0});
        const std::vector<TSeenSaveDialog>& dialogs = Window().Script().SaveDialogs();
        QCOMPARE(dialogs.size(), std::size_t{1});
        // The first time it offers a name beside the task file.
        QCOMPARE(dialogs[0].offered, QStringList{PathOf(file.Folder() / "расписание.svg")});
        QCOMPARE(dialogs[0].nameFilters, (QStringList{QStringLiteral("Рисунок SVG (*.svg)"),
                                                      QStringLiteral("Рисунок PNG (*.png)"),
                                                      QStringLiteral("Отчёт PDF (*.pdf)")}));
        QCOMPARE(dialogs[0].defaultSuffix, QStringLiteral("svg"));
        QCOMPARE(dialogs[0].confirmsOverwrite, false);
        QCOMPARE(dialogs[0].sizeGrip, true);

        const QString path = PathOf(file.Folder() / written.toStdString());
        TTask task;
        QVERIFY(LoadTask(file.Path(), task));
        const QByteArray gantt = GanttOf(task, RunBestOrderWalk(task));
        if (!png) {
            const QByteArray bytes = FileBytes(path);
            QCOMPARE(RootElementOf(bytes), QStringLiteral("svg"));
            QCOMPARE(bytes, gantt);
            return;
        }
        QImage image;
        QVERIFY(image.load(path, "PNG"));
        // Twice the picture's size in each direction.
        QCOMPARE(image.size(), ExamplePictureSize * 2);
        QCOMPARE(image.size(), QSvgRenderer(gantt).defaultSize() * 2);
        // The order 3 1 2: on conveyor 1 the 3-litre bottle (green) from 0 to 2, then the
        // 1-litre one (blue); the lanes begin at x 110, a time unit is 640 / 13 pixels, and
        // every unit is two pixels here.
        QCOMPARE(QColor(image.pixel(300, 160)).name(), QStringLiteral("#59a14f"));
        QCOMPARE(QColor(image.pixel(460, 160)).name(), QStringLiteral("#4e79a7"));
        QCOMPARE(QColor(image.pixel(10, 10)).name(), QStringLiteral("#ffffff"));
    }

    void saveOffersTheNameChosenLast() {
        const TempTaskFile file(ExampleBytes.toStdString());
        TChartWindow* chart = SolveAndChart(QString::fromStdString(file.Path()));
        QVERIFY(chart != nullptr);
        const QString png = PathOf(file.Folder() / "chart.png");
        Save(*chart, png);
        Window().Script().CancelSave();
        QTest::mouseClick(&PartOf<QPushButton>(*chart, "ButtonSave"), Qt::LeftButton);

        const std::vector<TSeenSaveDialog>& dialogs = Window().Script().SaveDialogs();
        QCOMPARE(dialogs.size(), std::size_t{2});
        QCOMPARE(dialogs[1].offered, QStringList{png});
        QCOMPARE(dialogs[1].selectedNameFilter, QStringLiteral("Рисунок PNG (*.png)"));
        QCOMPARE(dialogs[1].defaultSuffix, QStringLiteral("png"));
    }

    // While a Solve runs, before its progress dialog, the chart window takes no input either:
    // "Сохранить…" asks for no file. After the Solve it works again.
    void chartTakesNoInputWhileSolveRuns() {
        UseSettings({.progressDelay = std::chrono::hours(1), .gate = &Gate()});
        TChartWindow* chart = SolveAndChart(Example("example.txt"));
        QVERIFY(chart != nullptr);
        auto& save = PartOf<QPushButton>(*chart, "ButtonSave");
        Gate().HoldAfter(1); // the next search runs until the click below has been tried
        bool solving = false;
        std::size_t dialogsDuringSolve = 0;
        QTimer::singleShot(0, chart, [&] {
            solving = QGuiApplication::overrideCursor() != nullptr; // Solve's busy cursor
            QTest::mouseClick(&save, Qt::LeftButton);
            dialogsDuringSolve = Window().Script().SaveDialogs().size();
            Gate().Release();
        });

        QVERIFY(Window().Solve());

        QVERIFY(Window().SolvedBox().has_value());

        QCOMPARE(solving, true);
        QCOMPARE(dialogsDuringSolve, std::size_t{0});
        Window().Script().CancelSave();
        QTest::mouseClick(&save, Qt::LeftButton);
        QCOMPARE(Window().Script().SaveDialogs().size(), std::size_t{1});
    }

    void replacingAPictureAsksFirst_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("yes replaces") << int{QMessageBox::Yes} << true;
        QTest::newRow("cancel keeps") << int{QMessageBox::Cancel} << false;
    }

    void replacingAPictureAsksFirst() {
        QFETCH(int, answer);
        QFETCH(bool, replaced);
        const TempTaskFile file(ExampleBytes.toStdString());
        TChartWindow* chart = SolveAndChart(QString::fromStdString(file.Path()));
        QVERIFY(chart != nullptr);
        const QString path = PathOf(file.Folder() / "old.svg");
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old picture");
        }
        Window().Script().ClearSeen();
        Window().Script().AnswerQuestion(static_cast<QMessageBox::StandardButton>(answer));

        Save(*chart, path);

        QCOMPARE(Window().Script().Boxes().size(), std::size_t{1});
        const TSeenBox& question = Window().Script().Boxes()[0];
        QCOMPARE(question.text, QStringLiteral("Файл «%1» уже есть. Заменить его?").arg(path));
        QCOMPARE(question.title, Title);
        QCOMPARE(question.icon, QMessageBox::Question);
        QCOMPARE(question.buttons.size(), 2);
        QVERIFY(question.buttons.contains(QStringLiteral("Заменить")));
        QVERIFY(question.buttons.contains(QStringLiteral("Отмена")));
        QCOMPARE(FileBytes(path).startsWith("<?xml"), replaced);
    }

    // Saving never replaces a task file, by any name, nor anything but a regular file; the error
    // box names the file.
    void saveIsRefused_data() {
        QTest::addColumn<bool>("failedOpenFirst"); // an Open of bad.txt fails after the Solve
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("reason");

        const QString taskFile = QStringLiteral("это файл задания, он не заменяется");
        QTest::newRow("the task file") << false << "task" << taskFile;
        QTest::newRow("a link to the task file") << false << "link.svg" << taskFile;
        QTest::newRow("solved task's file, another opened") << true << "task" << taskFile;
        QTest::newRow("the file the open dialog names") << true << "bad.txt" << taskFile;
        QTest::newRow("a FIFO") << false << "fifo.svg"
                                << "это канал (FIFO), а не файл";
        // The words of bottles-solve --gantt.
        QTest::newRow("another user's link in a shared folder")
            << false << "shared/link.svg"
            << "это ссылка другого пользователя в общей папке со sticky-битом: по чужой ссылке в "
               "такой папке файл не записывается";
    }

    void saveIsRefused() {
        QFETCH(bool, failedOpenFirst);
        QFETCH(QString, target);
        QFETCH(QString, reason);
        const TempTaskFile file(ExampleBytes.toStdString());
        const std::filesystem::path& folder = file.Folder();
        TChartWindow* chart = SolveAndChart(QString::fromStdString(file.Path()));
        QVERIFY(chart != nullptr);
        if (failedOpenFirst) {
            QFile bad(PathOf(folder / "bad.txt"));
            QVERIFY(bad.open(QIODevice::WriteOnly));
            bad.write("1 x 3\r\n");
            bad.close();
            Window().Open(bad.fileName());
            QCOMPARE(Window().OpenDialog().FileName(), bad.fileName());
        }

        const std::filesystem::path path = target == QStringLiteral("task")
                                               ? std::filesystem::path(file.Path())
                                               : folder / target.toStdString();
        if (target == QStringLiteral("link.svg")) {
            std::filesystem::create_symlink(file.Path(), path);
        } else if (target == QStringLiteral("fifo.svg")) {
            QCOMPARE(::mkfifo(path.c_str(), 0600), 0);
        } else if (target.startsWith(QStringLiteral("shared/"))) {
            if (::geteuid() != 0) {
                QSKIP("only root may give a link to another user");
            }
            // A sticky folder that everyone may write to, as /tmp, with nobody's link in it.
            std::filesystem::create_directory(folder / "shared");
            QCOMPARE(::chmod((folder / "shared").c_str(), 01777), 0);
            std::filesystem::create_symlink(file.Path(), path);
            QCOMPARE(::lchown(path.c_str(), 65534, 65534), 0);
        }
        const bool fifo = target == QStringLiteral("fifo.svg");
        const QByteArray before = fifo ? QByteArray() : FileBytes(PathOf(path));
        Window().Script().ClearSeen();
        Window().Script().AnswerQuestion(QMessageBox::Yes); // it exists: replace it

        Save(*chart, PathOf(path));

        const std::vector<TSeenBox>& boxes = Window().Script().Boxes();
        QCOMPARE(boxes.size(), std::size_t{2}); // the question, then the error box
        QCOMPARE(boxes[1].text,
                 QStringLiteral("Рисунок не записан в «%1»: %2.").arg(PathOf(path), reason));
        QCOMPARE(boxes[1].icon, QMessageBox::Critical);
        QCOMPARE(boxes[1].title, Title);
        if (!fifo) {
            QCOMPARE(FileBytes(PathOf(path)), before);
        }
        QCOMPARE(std::filesystem::is_fifo(path), fifo);
        // No temporary file was left behind: the folder holds the task file and what the test
        // made.
        const auto entries = std::distance(std::filesystem::directory_iterator(folder),
                                           std::filesystem::directory_iterator());
        QCOMPARE(entries, 1 + int{failedOpenFirst} + int{target.endsWith(QStringLiteral(".svg"))});
    }
};

} // namespace bottles

QTEST_MAIN(bottles::ChartWindowTest)
#include "ChartWindowTest.moc"
