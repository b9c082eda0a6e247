// The chart window's report: "Сохранить…" to a PDF, read back from disk, and "Печать…" through
// Qt's print dialog, answered at the dialog seam.
#include "BestOrderWalk.h"
#include "ChartWindow.h"
#include "HeldCount.h"
#include "ModalDialogHook.h"
#include "TempTaskFile.h"
#include "ULoad.h"
#include "WindowFixture.h"
#include "WindowProbe.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrinter>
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

private slots:
    // The example fits one A4 page. At 9 points a page holds some 68 lines: the 99 bottles'
    // report, 216 lines once its long lines wrap (the schedule table's 105 among them), takes
    // four.
    void savePdfWritesTheReport_data() {
        QTest::addColumn<QString>("example");
        QTest::addColumn<int>("pages");

        QTest::newRow("example, one page") << "example.txt" << 1;
        QTest::newRow("99 bottles, four pages") << "ninety-nine-bottles.txt" << 4;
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
        QCOMPARE(PdfPageCount(pdf), 1);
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
        QTest::newRow("printer prints the report") << false << 1;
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
};

} // namespace bottles

QTEST_MAIN(bottles::ReportTest)
#include "ReportTest.moc"
