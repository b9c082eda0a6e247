/*
 * Runs one main window at a time against scripted dialog answers, drives it through its buttons,
 * and checks afterwards that nothing was left behind. The suite builds a fixture before each test,
 * a test may swap it for one with other settings, and cleanup takes it down. Answers are queued
 * before the click that needs them. Task data is shared beyond the window, so it is reset both
 * before a window is made and after it is gone.
 */
#include "WindowFixture.h"

#include "TaskData.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

namespace bottles {

TWindowFixture::TWindowFixture(const TSolveSettings& settings)
    : script_(std::make_unique<TDialogScript>()) {
    ResetTaskData();
    form_ = std::make_unique<TFormMain>(nullptr, settings);
    form_->show();
    if (!QTest::qWaitForWindowExposed(form_.get())) {
        throw std::runtime_error("the window did not come up");
    }
}

TWindowFixture::~TWindowFixture() {
    // The window goes first, so the script is there for as long as the window lives.
    form_.reset();
    script_.reset();
    ResetTaskData();
}

void TWindowFixture::FollowOpen(const std::function<void()>& start) const {
    // The spy listens before the start, so an end signalled during the click itself is still
    // counted.
    const QSignalSpy ended(form_.get(), &TFormMain::OpenEnded);
    start();
    static_cast<void>(script_->FollowRun(ended));
}

void TWindowFixture::Open(const QString& path) const {
    script_->ChooseFile(path);
    FollowOpen([this] { QTest::mouseClick(&Button("ButtonOpen"), Qt::LeftButton); });
}

void TWindowFixture::CancelOpen() const {
    script_->CancelFile();
    FollowOpen([this] { QTest::mouseClick(&Button("ButtonOpen"), Qt::LeftButton); });
}

void TWindowFixture::OpenFile(const QString& fileName) const {
    FollowOpen([this, &fileName] { form_->OpenFile(fileName); });
}

bool TWindowFixture::Solve() {
    boxesBeforeSolve_ = script_->Boxes().size();
    QPushButton& solve = Button("ButtonSolve");
    // Read before the click, because the run may change the button. A disabled button ignores the
    // click and no end would come, so Solve then returns true without waiting.
    const bool starts = solve.isEnabled();
    const QSignalSpy ended(form_.get(), &TFormMain::SolveEnded);
    QTest::mouseClick(&solve, Qt::LeftButton);
    return !starts || script_->FollowRun(ended);
}

std::optional<TSeenBox> TWindowFixture::SolvedBox() const {
    // With two boxes before the solve, a third is the answer; still two means this solve showed
    // none.
    if (script_->Boxes().size() <= boxesBeforeSolve_) {
        return std::nullopt;
    }
    return script_->Boxes().back();
}

QStringList TWindowFixture::Leftovers() const {
    QStringList leftovers = script_->Problems();
    if (script_->AnswersLeft() > 0) {
        leftovers << QStringLiteral("%1 answers left for open dialogs").arg(script_->AnswersLeft());
    }
    if (script_->SaveAnswersLeft() > 0) {
        leftovers
            << QStringLiteral("%1 answers left for save dialogs").arg(script_->SaveAnswersLeft());
    }
    if (script_->QuestionAnswersLeft() > 0) {
        leftovers
            << QStringLiteral("%1 answers left for questions").arg(script_->QuestionAnswersLeft());
    }
    if (script_->ProgressAnswersLeft() > 0) {
        leftovers << QStringLiteral("%1 answers left for progress dialogs")
                         .arg(script_->ProgressAnswersLeft());
    }
    if (script_->EditorAnswersLeft() > 0) {
        leftovers
            << QStringLiteral("%1 answers left for task editors").arg(script_->EditorAnswersLeft());
    }
    return leftovers;
}

void TWindowSuite::UseSettings(const TSolveSettings& settings) {
    // Assignment alone would build the new fixture before destroying the old one.
    window_.reset(); // one window and one dialog script at a time
    window_ = std::make_unique<TWindowFixture>(settings);
}

void TWindowSuite::init() {
    window_ = std::make_unique<TWindowFixture>(
        TSolveSettings{.progressDelay = NoDialog, .loadProgressDelay = NoDialog});
}

void TWindowSuite::cleanup() {
    // Taken while the script still exists. The comparisons come last because a failing QCOMPARE
    // returns at once and would skip the teardown.
    const QStringList leftovers = window_->Leftovers();
    window_.reset();
    gate_.Release();
    QCOMPARE(leftovers, QStringList());
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace bottles
