// The question box, the error box and the progress dialogs of Solve and Open ask the style for no
// icon once the window is up: their icons were made as it started, so that a box after a long
// search does not need the memory of an icon theme lookup. Each still shows its kind's icon.
#include "BoxStyle.h"

#include "CentredMessageBox.h"
#include "LoadProgressDialog.h"
#include "ModalDialogHook.h"
#include "SearchProgressDialog.h"
#include "SolveSettings.h"
#include "TaskData.h"
#include "UMain.h"
#include "WindowProbe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QTest>
#include <atomic>
#include <memory>
#include <new>
#include <vector>

namespace bottles {

namespace {

// The application's style, counting the icons and standard pixmaps it is asked for.
class TIconCount : public QProxyStyle {
public:
    [[nodiscard]] QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                                     const QWidget* widget) const override {
        ++asked;
        return QProxyStyle::standardIcon(icon, option, widget);
    }
    [[nodiscard]] QPixmap standardPixmap(StandardPixmap pixmap, const QStyleOption* option,
                                         const QWidget* widget) const override {
        ++asked;
        return QProxyStyle::standardPixmap(pixmap, option, widget);
    }

    mutable std::atomic<int> asked{0};
};

// A log that finds no memory, so that Solve ends with the error box.
class TNoLogMemory : public TLogMemory {
public:
    TLogBlock Allocate(std::size_t /*capacity*/) override { throw std::bad_alloc(); }
};

// What a dialog showed, as the hook found it once it was drawn.
struct TSeenDialog {
    QString kind; // "question", "error", "message" or the class of another dialog
    bool pixmap = false;
};

// The suite is this file's own, as its helpers are: its members and captures use them.
class BoxStyleTest : public QObject {
    Q_OBJECT

    TIconCount* style_ = nullptr;
    TNoLogMemory noLogMemory_;

private slots:
    void initTestCase() {
        style_ = new TIconCount;
        QApplication::setStyle(style_); // the application owns it
    }

    void dialogsAskForNoIcon_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("step"); // 0: Open only, 1: Open, then Solve
        QTest::addColumn<bool>("noLogMemory");
        QTest::addColumn<QStringList>("kinds"); // the dialogs met, in turn
        const QString progress = QStringLiteral("bottles::TSearchProgressDialog");
        const QString load = QStringLiteral("bottles::TLoadProgressDialog");
        QTest::newRow("the question before a search of 99 bottles")
            << Example("ninety-nine-bottles.txt") << 1 << false
            << QStringList{load, QStringLiteral("question")};
        QTest::newRow("the progress dialogs of Open and Solve")
            << Example("seven-bottles.txt") << 1 << false
            << QStringList{load, progress, QStringLiteral("message")};
        QTest::newRow("the error box of a log out of memory")
            << Example("example.txt") << 1 << true
            << QStringList{load, progress, QStringLiteral("error")};
    }

    void dialogsAskForNoIcon() {
        QFETCH(QString, file);
        QFETCH(int, step);
        QFETCH(bool, noLogMemory);
        QFETCH(QStringList, kinds);
        TSolveSettings settings{.progressDelay = std::chrono::milliseconds(0),
                                .loadProgressDelay = std::chrono::milliseconds(0)};
        if (noLogMemory) {
            settings.logMemory = noLogMemory_;
        }
        ResetTaskData();
        std::vector<TSeenDialog> seen;
        const TModalDialogHook user([&seen](QDialog& dialog) { return Answer(dialog, seen); });
        TFormMain window(nullptr, settings);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        style_->asked = 0;

        // A progress dialog is shown as its run starts, and the run's end follows on the window's
        // events; a box is run through the hook.
        QSignalSpy opened(&window, &TFormMain::OpenEnded);
        window.OpenFile(file);
        NoteProgressDialogs(seen);
        QTRY_VERIFY_WITH_TIMEOUT(!opened.isEmpty(), LongestWait);
        if (step == 1) {
            QSignalSpy solved(&window, &TFormMain::SolveEnded);
            QTest::mouseClick(window.findChild<QAbstractButton*>(QStringLiteral("ButtonSolve")),
                              Qt::LeftButton);
            NoteProgressDialogs(seen);
            QTRY_VERIFY_WITH_TIMEOUT(!solved.isEmpty(), LongestWait);
        }

        QCOMPARE(style_->asked.load(), 0);
        QStringList met;
        for (const TSeenDialog& dialog : seen) {
            met << dialog.kind;
            if (dialog.kind == QStringLiteral("question") ||
                dialog.kind == QStringLiteral("error")) {
                QVERIFY2(dialog.pixmap, qPrintable(dialog.kind));
            }
        }
        QCOMPARE(met, kinds);
    }

    // The icons made up front are the ones Qt's own box would show.
    void boxesShowTheStyleIcons_data() {
        QTest::addColumn<int>("icon");
        QTest::newRow("question") << static_cast<int>(QMessageBox::Question);
        QTest::newRow("error") << static_cast<int>(QMessageBox::Critical);
        QTest::newRow("information") << static_cast<int>(QMessageBox::Information);
        QTest::newRow("warning") << static_cast<int>(QMessageBox::Warning);
    }

    void boxesShowTheStyleIcons() {
        QFETCH(int, icon);
        const auto kind = static_cast<QMessageBox::Icon>(icon);
        const TCentredMessageBox box(kind, QStringLiteral("Текст"));
        const QMessageBox qtBox(kind, QStringLiteral("Задание 3"), QStringLiteral("Текст"));
        QCOMPARE(box.icon(), kind);
        QVERIFY(!box.iconPixmap().isNull());
        QCOMPARE(box.iconPixmap().toImage(), qtBox.iconPixmap().toImage());
    }

private:
    // Draws each progress dialog that is up and notes what it is; it stays up until its search
    // or load closes it.
    static void NoteProgressDialogs(std::vector<TSeenDialog>& seen) {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(window);
            if (dialog != nullptr && dialog->isVisible() &&
                (qobject_cast<TSearchProgressDialog*>(dialog) != nullptr ||
                 qobject_cast<TLoadProgressDialog*>(dialog) != nullptr)) {
                static_cast<void>(dialog->grab());
                seen.push_back({QString::fromLatin1(dialog->metaObject()->className())});
            }
        }
    }

    // Draws the box, notes what it is, and answers as a user would: a box is closed by its
    // escape button. No other dialog is run modally.
    static int Answer(QDialog& dialog, std::vector<TSeenDialog>& seen) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        if (box == nullptr) {
            seen.push_back({QString::fromLatin1(dialog.metaObject()->className())});
            dialog.reject();
            return dialog.result();
        }
        box->show();
        QApplication::processEvents();
        TSeenDialog found;
        switch (box->icon()) {
        case QMessageBox::Question:
            found.kind = QStringLiteral("question");
            break;
        case QMessageBox::Critical:
            found.kind = QStringLiteral("error");
            break;
        default:
            found.kind = QStringLiteral("message");
        }
        found.pixmap = !box->iconPixmap().isNull();
        seen.push_back(found);
        QAbstractButton* close = box->escapeButton();
        if (close == nullptr) {
            box->reject();
            return box->result();
        }
        close->click();
        return box->result();
    }
};

} // namespace

} // namespace bottles

QTEST_MAIN(bottles::BoxStyleTest)
#include "BoxStyleTest.moc"
