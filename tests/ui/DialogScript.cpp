#include "DialogScript.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

TDialogScript::TDialogScript() : hook_([this](QDialog& dialog) { return Answer(dialog); }) {}

void TDialogScript::ClearSeen() {
    boxes_.clear();
    openDialogs_.clear();
    saveDialogs_.clear();
}

int TDialogScript::Answer(QDialog& dialog) {
    if (auto* box = qobject_cast<QMessageBox*>(&dialog); box != nullptr) {
        return AnswerBox(*box);
    }
    if (const auto* files = qobject_cast<QFileDialog*>(&dialog); files != nullptr) {
        return files->acceptMode() == QFileDialog::AcceptSave ? AnswerSave(dialog)
                                                              : AnswerOpen(dialog);
    }
    problems_ << QStringLiteral("unexpected dialog %1").arg(dialog.metaObject()->className());
    dialog.reject();
    return dialog.result();
}

int TDialogScript::AnswerOpen(QDialog& dialog) {
    auto& open = static_cast<QFileDialog&>(dialog);
    openDialogs_.push_back({open.windowTitle(), open.selectedFiles(), open.nameFilters(),
                            open.isSizeGripEnabled(), open.fileMode()});
    if (fileAnswers_.empty()) {
        problems_ << QStringLiteral("an open dialog came up with no answer left");
        open.reject();
        return open.result();
    }
    const std::optional<QString> answer = fileAnswers_.front();
    fileAnswers_.pop_front();
    if (!answer) {
        open.reject();
        return open.result();
    }
    open.selectFile(*answer);
    dialog.accept(); // QFileDialog::accept, which takes the name as the OK button would
    return open.result();
}

int TDialogScript::AnswerSave(QDialog& dialog) {
    auto& save = static_cast<QFileDialog&>(dialog);
    saveDialogs_.push_back({save.windowTitle(), save.selectedFiles(), save.nameFilters(),
                            save.selectedNameFilter(), save.defaultSuffix(),
                            !save.testOption(QFileDialog::DontConfirmOverwrite),
                            save.isSizeGripEnabled()});
    if (saveAnswers_.empty()) {
        problems_ << QStringLiteral("a save dialog came up with no answer left");
        save.reject();
        return save.result();
    }
    const std::optional<QString> answer = saveAnswers_.front();
    saveAnswers_.pop_front();
    if (!answer) {
        save.reject();
        return save.result();
    }
    save.selectFile(*answer);
    dialog.accept(); // QFileDialog::accept, which adds the default suffix as the Save button would
    return save.result();
}

int TDialogScript::AnswerBox(QMessageBox& box) {
    box.show();
    TSeenBox seen;
    seen.title = box.windowTitle();
    seen.text = box.text();
    seen.textFormat = box.textFormat();
    seen.icon = box.icon();
    for (const QAbstractButton* button : box.buttons()) {
        seen.buttons << button->text();
    }
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    seen.okIsDefault = ok != nullptr && box.defaultButton() == ok;
    seen.okIsEscape = ok != nullptr && box.escapeButton() == ok;
    seen.modality = box.windowModality();
    seen.frame = box.frameGeometry();
    if (const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        seen.textWidth = label->width();
    }
    if (const QScreen* screen = box.screen(); screen != nullptr) {
        seen.screen = screen->availableGeometry();
    }
    boxes_.push_back(seen);

    QAbstractButton* answer = ok;
    if (answer == nullptr && !questionAnswers_.empty()) {
        answer = box.button(questionAnswers_.front());
        questionAnswers_.pop_front();
    }
    if (answer == nullptr) {
        problems_ << QStringLiteral("a message box without the button to click: ") + seen.text;
        box.done(QMessageBox::Cancel);
        return box.result();
    }
    QTest::mouseClick(answer, Qt::LeftButton);
    if (box.isVisible()) {
        problems_ << QStringLiteral("clicking %1 did not close the box: ").arg(answer->text()) +
                         seen.text;
        box.done(QMessageBox::Cancel);
    }
    return box.result();
}
