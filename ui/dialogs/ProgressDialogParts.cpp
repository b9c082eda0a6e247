/*
 * Builds the widgets that progress dialogs share; each is appended to the given layout, so the
 * order of the calls is the order from top to bottom. The dialog is the parent and deletes them.
 */
#include "ProgressDialogParts.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace bottles {

QLabel* AddProgressLabel(QDialog& dialog, QVBoxLayout& layout, const char* name) {
    auto* label = new QLabel(&dialog);
    label->setObjectName(QString::fromLatin1(name));
    // File names or figures with markup characters are shown as they are.
    label->setTextFormat(Qt::PlainText);
    layout.addWidget(label);
    return label;
}

QProgressBar* AddProgressBar(QDialog& dialog, QVBoxLayout& layout) {
    auto* bar = new QProgressBar(&dialog);
    bar->setObjectName(QStringLiteral("ProgressBar"));
    bar->setTextVisible(false);
    bar->setRange(0, ProgressBarSteps);
    bar->setMinimumWidth(360);
    layout.addWidget(bar);
    return bar;
}

QPushButton* AddCancelRow(QDialog& dialog, QVBoxLayout& layout) {
    auto* buttons = new QHBoxLayout;
    // The stretch takes the spare width and pushes the button to the right.
    buttons->addStretch();
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), &dialog);
    cancel->setObjectName(QStringLiteral("ButtonCancel"));
    cancel->setDefault(true);
    buttons->addWidget(cancel);
    layout.addLayout(buttons);
    // Ends the dialog with QDialog::Rejected, the same result as Escape.
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    return cancel;
}

} // namespace bottles
