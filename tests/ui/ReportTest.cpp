// The chart window's report: "Сохранить…" to a PDF, read back from disk, and "Печать…" through
// Qt's print dialog, answered at the dialog seam.
#include "Report.h"

#include "BestOrderWalk.h"
#include "ChartWindow.h"
#include "HeldCount.h"
#include "Landscape.h"
#include "ModalDialogHook.h"
#include "OrderEvaluation.h"
#include "OrderText.h"
#include "OrderTiles.h"
#include "ReportPages.h"
#include "TempTaskFile.h"
#include "ULoad.h"
#include "WindowFixture.h"
#include "WindowProbe.h"

#include <QBuffer>
#include <QDialogButtonBox>
#include <QFile>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>

namespace bottles {

namespace {

const QString Title = QStringLiteral("ui_report_tests"); // from the test program's file name

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The pages of a PDF: its page objects, "/Type /Page", not the page tree ("/Type /Pages").
int PdfPageCount(const QByteArray& pdf) {
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![A-Za-z])"));
    int count = 0;
    for (auto matches = page.globalMatch(QString::fromLatin1(pdf)); matches.hasNext();
         matches.next()) {
        ++count;
    }
    return count;
}

// What a poppler tool prints for a PDF, run in folder; empty when it does not run to its end.
QString PopplerOutput(const QString& tool, const QStringList& arguments, const QString& folder) {
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(tool, arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A line with its runs of blanks made one blank and no blank at its ends: pdftotext spaces the
// columns its own way.
QString Squeezed(const QString& line) {
    return line.simplified();
}

// The PDF's text, page by page, each page a list of its squeezed lines, the empty ones left out.
std::vector<QStringList> PageLines(const QString& pdf, const QString& folder) {
    std::vector<QStringList> pages;
    const QString text = PopplerOutput(
        QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}, folder);
    QStringList parts = text.split(u'\f');
    if (!parts.isEmpty() && parts.back().trimmed().isEmpty()) {
        parts.removeLast();
    }
    for (const QString& page : parts) {
        QStringList lines;
        for (const QString& line : page.split(u'\n')) {
            if (!Squeezed(line).isEmpty()) {
                lines.append(Squeezed(line));
            }
        }
        pages.push_back(lines);
    }
    return pages;
}

// The PDF's text as one line, so that a sentence the page wrapped reads whole.
QString OneLine(const std::vector<QStringList>& pages) {
    QStringList lines;
    for (const QStringList& page : pages) {
        lines << page;
    }
    return lines.join(u' ');
}

QStringList SqueezedLines(const std::vector<std::string>& lines) {
    QStringList squeezed;
    for (const std::string& line : lines) {
        squeezed.append(Squeezed(QString::fromStdString(line)));
    }
    return squeezed;
}

// Where the first word of the PDF's first page stands, in points: "xMin yMin".
QString FirstWordPlace(const QString& pdf, const QString& folder) {
    const QString boxes =
        PopplerOutput(QStringLiteral("pdftotext"),
                      {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                       QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")},
                      folder);
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\""));
    const QRegularExpressionMatch match = word.match(boxes);
    return match.hasMatch() ? match.captured(1) + u' ' + match.captured(2) : QString();
}

TTask LoadedExample(const QString& example) {
    TTask task;
    if (!LoadTask(Example(example.toUtf8().constData()).toStdString(), task)) {
        task = {};
    }
    return task;
}

std::vector<std::int32_t> TypesOf(const QString& order) {
    std::vector<std::int32_t> types;
    for (const QString& type : order.split(u' ', Qt::SkipEmptyParts)) {
        types.push_back(type.toInt());
    }
    return types;
}

TBottleArray OrderOf(const std::vector<std::int32_t>& types) {
    TBottleArray order;
    std::copy(types.begin(), types.end(), order.items.begin());
    return order;
}

} // namespace

class ReportTest : public TWindowSuite {
    Q_OBJECT

private:
    // Opens the task file, solves it and opens the chart; nullptr when it does not come up.
    [[nodiscard]] TChartWindow* SolveAndChart(const QString& path) const {
        Window().Open(path);
        if (!Window().Solve() || !Window().SolvedBox()) {
            return nullptr;
        }
        QTest::mouseClick(&Window().Button("ButtonChart"), Qt::LeftButton);
        auto* chart = Window().Form().findChild<TChartWindow*>(QStringLiteral("ChartWindow"));
        if (chart == nullptr || !QTest::qWaitForWindowExposed(chart)) {
            return nullptr;
        }
        return chart;
    }

    [[nodiscard]] static QPushButton* ButtonOf(TChartWindow& chart, const char* name) {
        return chart.findChild<QPushButton*>(QString::fromLatin1(name));
    }

    // Saves the chart's report as the PDF at path through "Сохранить…"; false when it did not
    // end or said something.
    [[nodiscard]] bool SaveReport(TChartWindow& chart, const QString& path) const {
        const std::size_t boxes = Window().Script().Boxes().size();
        Window().Script().ChooseSaveFile(path);
        const QSignalSpy saved(&chart, &TChartWindow::CommandEnded);
        QTest::mouseClick(ButtonOf(chart, "ButtonSave"), Qt::LeftButton);
        return QTest::qWaitFor([&saved] { return saved.size() == 1; }, LongestWait) &&
               Window().Script().Boxes().size() == boxes;
    }

    // The chart of the example's Solve, its tiles put in order (none: the Solve's).
    static void ShowOrder(TChartWindow& chart, const std::vector<std::int32_t>& types) {
        if (types.empty()) {
            return;
        }
        auto* tiles = chart.findChild<TOrderTiles*>(QStringLiteral("OrderTiles"));
        QVERIFY(tiles != nullptr);
        tiles->SetOrder(types);
        emit tiles->OrderChanged(); // as a drag ends
    }

    // A schedule's bars (28 of the picture's units high) are at least as tall as the page's
    // text, the picture drawn width points wide.
    static void ExpectBarsAsTallAsTheText(const QByteArray& svg, double width) {
        if (!svg.contains("конвейер")) {
            return; // the landscape's histogram
        }
        static const QRegularExpression root(QStringLiteral("<svg [^>]*width='([0-9.]+)'"));
        const QRegularExpressionMatch match = root.match(QString::fromUtf8(svg));
        QVERIFY(match.hasMatch());
        const double bar = 28 * width / match.captured(1).toDouble();
        QVERIFY2(bar >= PageTextPoints, qPrintable(QString::number(bar)));
    }

    // The report laid out on A4 pages as the PDF has them: no page ends with a heading, a
    // schedule's bars are as tall as the text, and as many pages as the PDF has.
    static void ExpectNoPageEndsWithAHeading(const TReport& report, int pages) {
        QBuffer buffer;
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        const std::optional<TPageRecord> record =
            PaintReportPages(report, writer, QStringLiteral("Отчёт"));
        QVERIFY(record.has_value());
        QCOMPARE(record->pages, pages);
        const TPageBlocks blocks = ReportBlocks(report);
        for (std::size_t at = 0; at < record->pieces.size(); ++at) {
            const TPlacedPiece& piece = record->pieces[at];
            if (piece.kind == TPieceKind::Picture) {
                ExpectBarsAsTallAsTheText(
                    std::get<TPagePicture>(blocks[static_cast<std::size_t>(piece.block)]).svg,
                    piece.rect.width());
            }
            const bool lastOnPage =
                at + 1 == record->pieces.size() || record->pieces[at + 1].page != piece.page;
            QVERIFY2(
                !lastOnPage || piece.kind != TPieceKind::Heading,
                qPrintable(
                    QStringLiteral("page %1 ends with %2").arg(piece.page + 1).arg(piece.text)));
        }
    }

    // Every page that holds a row of a table holds its header lines above its first row there.
    // continued: how many tables flow onto a further page.
    static void ExpectTablesRepeatTheirHeader(const TReport& report,
                                              const std::vector<QStringList>& pages,
                                              int& continued) {
        continued = 0;
        for (const TReportBlock& block : report.blocks) {
            if (block.kind != TReportBlock::TKind::Table) {
                continue;
            }
            const QStringList header = SqueezedLines(block.header);
            const QStringList rows = SqueezedLines(block.lines);
            int pagesWithRows = 0;
            for (const QStringList& page : pages) {
                const auto first = std::find_if(page.begin(), page.end(),
                                                [&](const QString& l) { return rows.contains(l); });
                if (first == page.end()) {
                    continue;
                }
                ++pagesWithRows;
                // A long header line wraps on the page.
                const QString above = page.mid(0, first - page.begin()).join(u' ');
                QVERIFY2(above.endsWith(header.join(u' ')), qPrintable(header.join(u'|')));
            }
            continued += pagesWithRows > 1 ? 1 : 0;
        }
    }

private slots:
    // The example takes two A4 pages, the 99 bottles' report (its schedule table's 99 rows,
    // three strips of its schedule) five.
    void savePdfWritesTheReport_data() {
        QTest::addColumn<QString>("example");
        QTest::addColumn<int>("pages");

        QTest::newRow("example, two pages") << "example.txt" << 2;
        QTest::newRow("99 bottles, five pages") << "ninety-nine-bottles.txt" << 5;
    }

    void savePdfWritesTheReport() {
        QFETCH(QString, example);
        QFETCH(int, pages);
        const TempTaskFile folder("");
        const std::string taskFile = Example(example.toUtf8().constData()).toStdString();
        TTask task;
        QVERIFY(LoadTask(taskFile, task));
        // Shown as a Solve answered at once shows it, without the question 99 bottles ask.
        TChartWindow chart({}, nullptr);
        chart.ShowSolved({task, RunBestOrderWalk(task), taskFile});
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        const QString path = QString::fromStdString((folder.Folder() / "отчёт.pdf").string());

        Window().Script().ChooseSaveFile(path);
        const QSignalSpy saved(&chart, &TChartWindow::CommandEnded);
        QTest::mouseClick(ButtonOf(chart, "ButtonSave"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(saved.size(), 1, LongestWait);

        QCOMPARE(Window().Script().Boxes().size(), std::size_t{0});
        const std::vector<TSeenSaveDialog>& dialogs = Window().Script().SaveDialogs();
        QCOMPARE(dialogs.size(), std::size_t{1});
        QVERIFY(dialogs[0].nameFilters.contains(QStringLiteral("Отчёт PDF (*.pdf)")));
        const QByteArray pdf = FileBytes(path);
        QVERIFY2(pdf.startsWith("%PDF-"), pdf.left(16).constData());
        QCOMPARE(PdfPageCount(pdf), pages);
    }

    // A report asked for while the count of all orders still runs waits for it, the windows
    // taking no input meanwhile, and is written once the count is there.
    void pdfWaitsForTheCount() {
        const TempTaskFile folder("");
        const std::string taskFile = Example("example.txt").toStdString();
        TTask task;
        QVERIFY(LoadTask(taskFile, task));
        THeldCount held;
        TChartWindow chart({}, nullptr, held.Count());
        chart.ShowSolved({task, RunBestOrderWalk(task), taskFile});
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        const QString path = QString::fromStdString((folder.Folder() / "отчёт.pdf").string());
        Window().Script().ChooseSaveFile(path);
        const QSignalSpy saved(&chart, &TChartWindow::CommandEnded);

        QTest::mouseClick(ButtonOf(chart, "ButtonSave"), Qt::LeftButton);
        QTest::mouseClick(ButtonOf(chart, "ButtonPrint"), Qt::LeftButton); // taken by no one

        QCOMPARE(saved.size(), 0);
        QCOMPARE(QFile::exists(path), false);
        QVERIFY(QGuiApplication::overrideCursor() != nullptr);
        held.Release();
        QTRY_COMPARE_WITH_TIMEOUT(saved.size(), 1, LongestWait);
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        const QByteArray pdf = FileBytes(path);
        QVERIFY2(pdf.startsWith("%PDF-"), pdf.left(16).constData());
        QCOMPARE(PdfPageCount(pdf), 2);
    }

    // After a PDF, the dialog offers the PDF type again.
    void saveOffersPdfAgain() {
        const TempTaskFile folder("");
        TChartWindow* chart = SolveAndChart(Example("example.txt"));
        QVERIFY(chart != nullptr);
        const QString path = QString::fromStdString((folder.Folder() / "отчёт.pdf").string());
        Window().Script().ChooseSaveFile(path);
        const QSignalSpy saved(chart, &TChartWindow::CommandEnded);
        QTest::mouseClick(ButtonOf(*chart, "ButtonSave"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(saved.size(), 1, LongestWait);
        Window().Script().CancelSave();
        QTest::mouseClick(ButtonOf(*chart, "ButtonSave"), Qt::LeftButton);
        QCOMPARE(saved.size(), 2);

        const std::vector<TSeenSaveDialog>& dialogs = Window().Script().SaveDialogs();
        QCOMPARE(dialogs.size(), std::size_t{2});
        QCOMPARE(dialogs[1].selectedNameFilter, QStringLiteral("Отчёт PDF (*.pdf)"));
        QCOMPARE(dialogs[1].defaultSuffix, QStringLiteral("pdf"));
    }

    // "Печать…" opens Qt's print dialog with the program's title, its printer pointed at a file
    // here. Cancel there prints nothing and says nothing; a printer chosen gets the report's
    // pages. The printer is chosen by accepting the dialog as it is: its own Print button would
    // point the printer at the file its form names instead, outside the test's folder.
    void printOpensTheDialog_data() {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<int>("pages"); // 0: no file

        QTest::newRow("cancel prints nothing") << true << 0;
        QTest::newRow("printer prints the report") << false << 2;
    }

    void printOpensTheDialog() {
        QFETCH(bool, cancel);
        QFETCH(int, pages);
        const TempTaskFile folder("");
        const QString printed = QString::fromStdString((folder.Folder() / "printed.pdf").string());
        TChartWindow* chart = SolveAndChart(Example("example.txt"));
        QVERIFY(chart != nullptr);
        Window().Script().ClearSeen();
        QStringList seen; // title and kind of each dialog
        bool cancelClicked = false;
        const TModalDialogHook answer([&](QDialog& dialog) {
            seen << dialog.windowTitle() << QString::fromLatin1(dialog.metaObject()->className());
            auto* print = qobject_cast<QPrintDialog*>(&dialog);
            if (print == nullptr) {
                dialog.reject();
                return dialog.result();
            }
            print->printer()->setOutputFileName(printed);
            if (!cancel) {
                return int{QDialog::Accepted};
            }
            dialog.show();
            auto* buttons = dialog.findChild<QDialogButtonBox*>();
            QAbstractButton* button =
                buttons == nullptr ? nullptr : buttons->button(QDialogButtonBox::Cancel);
            if (button == nullptr) {
                dialog.reject();
            } else {
                QTest::mouseClick(button, Qt::LeftButton);
                cancelClicked = true;
            }
            return dialog.result();
        });

        const QSignalSpy ended(chart, &TChartWindow::CommandEnded);
        QTest::mouseClick(ButtonOf(*chart, "ButtonPrint"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, LongestWait);

        QCOMPARE(seen, (QStringList{Title, QStringLiteral("QPrintDialog")}));
        QCOMPARE(cancelClicked, cancel);
        QCOMPARE(Window().Script().Boxes().size(), std::size_t{0});
        if (pages == 0) {
            QCOMPARE(QFile::exists(printed), false);
            return;
        }
        const QByteArray pdf = FileBytes(printed);
        QVERIFY2(pdf.startsWith("%PDF-"), pdf.left(16).constData());
        QCOMPARE(PdfPageCount(pdf), pages);
    }
    // The saved report is of what the chart shows: a student's order, or the Solve's. Read back
    // with pdftotext: the shown order's --order block is there in its words, the page count is
    // right, no page ends with a heading, and a table's header starts every page its rows are
    // on.
    void pdfIsOfTheShownOrder_data() {
        QTest::addColumn<QString>("example");
        QTest::addColumn<QString>("order"); // empty: the Solve's
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("continuedTables");

        QTest::newRow("seven bottles, a student's order") << "seven-bottles.txt"
                                                          << "1 1 1 2 2 3 3" << 3 << 1;
        QTest::newRow("seven bottles, the Solve's order") << "seven-bottles.txt"
                                                          << "" << 2 << 0;
        QTest::newRow("99 bottles, the file's order")
            << "ninety-nine-bottles.txt"
            << "1 2 3 3 3 1 1 3 3 3 2 3 3 3 2 3 2 1 1 3 1 1 2 1 2 1 3 2 3 2 1 2 2 2 2 2 3 3 3 1 3 "
               "2 1 3 3 2 2 2 1 3 3 3 3 2 1 3 2 2 2 2 1 2 3 3 2 1 2 3 3 2 2 3 2 2 3 2 3 3 1 3 1 1 "
               "1 3 3 3 1 3 3 2 2 1 2 1 1 3 3 2 3"
            << 5 << 1;
    }

    void pdfIsOfTheShownOrder() {
        QFETCH(QString, example);
        QFETCH(QString, order);
        QFETCH(int, pages);
        QFETCH(int, continuedTables);
        const TempTaskFile folder("");
        const QString folderName = QString::fromStdString(folder.Folder().string());
        const TTask task = LoadedExample(example);
        QVERIFY(task.Count() > 0);
        const TSearchResult result = RunBestOrderWalk(task);
        TChartWindow chart({}, nullptr);
        chart.ShowSolved({task, result, Example(example.toUtf8().constData()).toStdString()});
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        ShowOrder(chart, TypesOf(order));
        QVERIFY(SaveReport(chart, folderName + QStringLiteral("/отчёт.pdf")));

        const std::vector<QStringList> text = PageLines(QStringLiteral("отчёт.pdf"), folderName);
        QCOMPARE(static_cast<int>(text.size()), pages);
        const std::optional<TBottleArray> shown =
            order.isEmpty() ? std::nullopt : std::optional(OrderOf(TypesOf(order)));
        const TReport report = ReportOf(task, result, LandscapeOf(task), shown);
        const QString all = OneLine(text);
        if (shown) {
            const std::string block =
                OrderEvaluationText(task, *shown, EvaluateOrder(task, *shown), TWrapPremise::Holds);
            for (const QString& line : QString::fromStdString(block).split(u'\n')) {
                QVERIFY2(all.contains(Squeezed(line)), qPrintable(line));
            }
        }
        QCOMPARE(all.contains(QStringLiteral("Показанный порядок")), shown.has_value());
        QVERIFY(all.contains(QString::fromStdString(ReportHeadText(example.toStdString(), ""))));
        ExpectNoPageEndsWithAHeading(report, pages);
        int continued = -1;
        ExpectTablesRepeatTheirHeader(report, text, continued);
        QCOMPARE(continued, continuedTables);
    }

    // The printed pages have the PDF's margins: the first word stands in the same place on both.
    void printHasThePdfsMargins() {
        const TempTaskFile folder("");
        const QString folderName = QString::fromStdString(folder.Folder().string());
        TChartWindow* chart = SolveAndChart(Example("seven-bottles.txt"));
        // QFAIL, as the static analyser does not know that a failed QVERIFY returns.
        if (chart == nullptr) {
            QFAIL("the chart window did not open");
        }
        QVERIFY(SaveReport(*chart, folderName + QStringLiteral("/saved.pdf")));
        const TModalDialogHook answer([&](QDialog& dialog) {
            auto* print = qobject_cast<QPrintDialog*>(&dialog);
            if (print == nullptr) {
                dialog.reject();
                return dialog.result();
            }
            print->printer()->setOutputFileName(folderName + QStringLiteral("/printed.pdf"));
            return int{QDialog::Accepted};
        });
        const QSignalSpy ended(chart, &TChartWindow::CommandEnded);
        QTest::mouseClick(ButtonOf(*chart, "ButtonPrint"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, LongestWait);

        const QString saved = FirstWordPlace(QStringLiteral("saved.pdf"), folderName);
        QVERIFY(!saved.isEmpty());
        QCOMPARE(FirstWordPlace(QStringLiteral("printed.pdf"), folderName), saved);
        const QStringList place = saved.split(u' ');
        // 20 mm from the left edge, 15 mm from the top.
        QVERIFY(qAbs(place[0].toDouble() - 20 * 72 / 25.4) < 1);
        QVERIFY(place[1].toDouble() >= 15 * 72 / 25.4 - 1);
    }

    // The PDF's document information names the task file in its title and subject.
    void pdfNamesTheTaskFile() {
        const TempTaskFile folder("");
        const QString folderName = QString::fromStdString(folder.Folder().string());
        TChartWindow* chart = SolveAndChart(Example("seven-bottles.txt"));
        // QFAIL, as the static analyser does not know that a failed QVERIFY returns.
        if (chart == nullptr) {
            QFAIL("the chart window did not open");
        }
        QVERIFY(SaveReport(*chart, folderName + QStringLiteral("/отчёт.pdf")));
        const QString info =
            PopplerOutput(QStringLiteral("pdfinfo"), {QStringLiteral("отчёт.pdf")}, folderName);
        QVERIFY2(
            info.contains(QStringLiteral("Title:           Отчёт: задание seven-bottles.txt\n")),
            qPrintable(info));
        QVERIFY2(info.contains(QStringLiteral("Subject:         Расписание бутылок на двух "
                                              "конвейерах, задание seven-bottles.txt\n")),
                 qPrintable(info));
        QVERIFY2(info.contains(QStringLiteral("Creator:         ") + Title), qPrintable(info));
    }
};

} // namespace bottles

QTEST_MAIN(bottles::ReportTest)
#include "ReportTest.moc"
