#include "WindowFixture.h"

#include "TaskData.h"

#include <QTest>

namespace bottles {

TWindowFixture::TWindowFixture() : script_(std::make_unique<TDialogScript>()) {
    ResetTaskData();
    form_ = std::make_unique<TFormMain>();
    form_->show();
    if (!QTest::qWaitForWindowExposed(form_.get())) {
        throw std::runtime_error("the window did not come up");
    }
}

TWindowFixture::~TWindowFixture() {
    form_.reset();
    script_.reset();
    ResetTaskData();
}

void TWindowFixture::Open(const QString& path) const {
    script_->ChooseFile(path);
    QTest::mouseClick(&Button("ButtonOpen"), Qt::LeftButton);
}

void TWindowFixture::CancelOpen() const {
    script_->CancelFile();
    QTest::mouseClick(&Button("ButtonOpen"), Qt::LeftButton);
}

std::optional<TSeenBox> TWindowFixture::Solve() const {
    const std::size_t before = script_->Boxes().size();
    QTest::mouseClick(&Button("ButtonSolve"), Qt::LeftButton);
    if (script_->Boxes().size() == before) {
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
    return leftovers;
}

} // namespace bottles
