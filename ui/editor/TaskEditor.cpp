#include "TaskEditor.h"

#include "ApplicationTitle.h"
#include "NotWritten.h"
#include "RunCommand.h"
#include "SaveDialog.h"
#include "SequenceToText.h"
#include "TaskFileWriter.h"
#include "TimeTableHeaders.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

namespace bottles {

namespace {

// Dark enough to read on the light background of the dialog.
const QColor MarkColour(0xB0, 0x00, 0x20);

QLabel* MakeLabel(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The spin box of the time table's entry [conveyor][type].
template <typename Spins> auto& SpinAt(Spins& spins, int conveyor, int type) {
    return spins.at(static_cast<std::size_t>(conveyor - 1)).at(static_cast<std::size_t>(type - 1));
}

} // namespace

TTaskEditor::TTaskEditor(const TTask& task, QString saveName, QWidget* parent)
    : QDialog(parent), saveName_(std::move(saveName)) {
    setWindowTitle(ApplicationTitle());
    setSizeGripEnabled(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(MakeBottleLine());
    layout->addWidget(LabelReason);
    layout->addLayout(MakeTimeTable(task.times));
    layout->addStretch();
    layout->addLayout(MakeButtonLine());

    connect(EditBottles, &QLineEdit::textChanged, this, &TTaskEditor::ShowBottleList);
    connect(ButtonSaveAs, &QPushButton::clicked, this, &TTaskEditor::ButtonSaveAsClick);

    EditBottles->setText(QString::fromStdString(SequenceToText(task.bottles, task.Count())));
    ShowBottleList(); // also for an empty list, which sets no new text
    EditBottles->setFocus();
}

// The bottle list's label, text and count; the reason under it is made here too.
QHBoxLayout* TTaskEditor::MakeBottleLine() {
    auto* labelBottles = MakeLabel(this, QStringLiteral("Бутылки:"));
    EditBottles = new QLineEdit(this);
    EditBottles->setObjectName(QStringLiteral("EditBottles"));
    EditBottles->setAccessibleName(QStringLiteral("Бутылки"));
    EditBottles->setToolTip(QStringLiteral("Типы 1, 2 и 3 через пробел, не больше 99"));
    labelBottles->setBuddy(EditBottles);
    plainText_ = EditBottles->palette().color(QPalette::Text);
    LabelCount = MakeLabel(this, QString());
    LabelCount->setObjectName(QStringLiteral("LabelCount"));
    LabelReason = MakeLabel(this, QString());
    LabelReason->setObjectName(QStringLiteral("LabelReason"));
    QPalette marked = LabelReason->palette();
    marked.setColor(QPalette::WindowText, MarkColour);
    LabelReason->setPalette(marked);

    auto* line = new QHBoxLayout;
    line->addWidget(labelBottles);
    line->addWidget(EditBottles, 1);
    line->addWidget(LabelCount);
    return line;
}

// The six times in spin boxes, headed as the window's grid is.
QGridLayout* TTaskEditor::MakeTimeTable(const TTimeTable& times) {
    auto* table = new QGridLayout;
    for (int type = 1; type <= BottleTypeCount; ++type) {
        table->addWidget(MakeLabel(this, TypeHeader(type)), 0, type, Qt::AlignCenter);
    }
    for (int conveyor = 1; conveyor <= ConveyorCount; ++conveyor) {
        table->addWidget(MakeLabel(this, ConveyorHeader(conveyor)), conveyor, 0);
        for (int type = 1; type <= BottleTypeCount; ++type) {
            auto* spin = new QSpinBox(this);
            spin->setObjectName(QStringLiteral("SpinTime%1%2").arg(conveyor).arg(type));
            spin->setAccessibleName(ConveyorHeader(conveyor) + QStringLiteral(", ") +
                                    TypeHeader(type));
            spin->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
            spin->setValue(times[conveyor][type]);
            table->addWidget(spin, conveyor, type);
            SpinAt(SpinTimes, conveyor, type) = spin;
        }
    }
    return table;
}

// "Сохранить как…" on the left, OK and "Отмена" on the right; and the save dialog.
QHBoxLayout* TTaskEditor::MakeButtonLine() {
    ButtonSaveAs = new QPushButton(QStringLiteral("Сохранить как…"), this);
    ButtonSaveAs->setObjectName(QStringLiteral("ButtonSaveAs"));
    ButtonSaveAs->setToolTip(QStringLiteral("Записать задание в файл"));
    ButtonSaveAs->setAutoDefault(false);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ButtonOk = buttons->button(QDialogButtonBox::Ok);
    ButtonOk->setObjectName(QStringLiteral("ButtonOk"));
    ButtonOk->setText(QStringLiteral("OK"));
    ButtonCancel = buttons->button(QDialogButtonBox::Cancel);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    ButtonCancel->setText(QStringLiteral("Отмена"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    SD = new TSaveDialog(this, {{QStringLiteral("Файл задания (*.txt)"), QStringLiteral("txt")}});
    SD->setObjectName(QStringLiteral("SD"));

    auto* line = new QHBoxLayout;
    line->addWidget(ButtonSaveAs);
    line->addStretch();
    line->addWidget(buttons);
    return line;
}

TTask TTaskEditor::Task() const {
    TTask task;
    task.bottles = list_.bottles;
    task.bottleCount = list_.reason.empty() ? list_.count : 0;
    for (int conveyor = 1; conveyor <= ConveyorCount; ++conveyor) {
        for (int type = 1; type <= BottleTypeCount; ++type) {
            task.times[conveyor][type] = SpinAt(SpinTimes, conveyor, type)->value();
        }
    }
    return task;
}

QString TTaskEditor::SaveName() const {
    return SD->FileName().isEmpty() ? saveName_ : SD->FileName();
}

void TTaskEditor::ShowBottleList() {
    list_ = ReadBottleListText(EditBottles->text().toStdString());
    const bool valid = list_.reason.empty();
    LabelCount->setText(QStringLiteral("Бутылок: %1").arg(list_.count));
    LabelReason->setText(QString::fromStdString(list_.reason));
    QPalette palette = EditBottles->palette();
    palette.setColor(QPalette::Text, valid ? plainText_ : MarkColour);
    EditBottles->setPalette(palette);
    ButtonOk->setEnabled(valid);
    ButtonSaveAs->setEnabled(valid);
}

void TTaskEditor::ButtonSaveAsClick() {
    RunCommand([this] { SaveTask(); });
}

void TTaskEditor::SaveTask() {
    if (!SD->Execute(saveName_)) {
        return;
    }
    if (const auto failure = SaveTaskFile(SD->FileNameBytes(), Task())) {
        throw NotWritten(QStringLiteral("Задание не записано"), SD->FileName(), *failure);
    }
}

} // namespace bottles
