/*
 * Lets the user edit a task and save it to a file. The list field is parsed into list_ on every
 * change of its text, and Task() puts the task together from list_ and the spin boxes, so the
 * warnings, the saved file and the caller see the same state. A change of the list refreshes its
 * mark, reason, count and buttons, then the time warnings; a change of a time refreshes the
 * warnings alone. The file name is found by comparing Task() with the task at the start and the
 * one last saved.
 */
#include "TaskEditor.h"

#include "MarkedLineEdit.h"
#include "NotWritten.h"
#include "RandomTask.h"
#include "RunCommand.h"
#include "SaveDialog.h"
#include "SequenceToText.h"
#include "TaskCaption.h"
#include "TaskFileWriter.h"
#include "TimeTableHeaders.h"
#include "Warnings.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cstddef>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>

namespace bottles {

namespace {

// Dark enough to read on the light background of the dialog.
const QColor MarkColour(0xB0, 0x00, 0x20);

// QLabel by default guesses whether its text is rich text; as plain text, characters such as "<"
// are shown as they are.
QLabel* MakeLabel(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The bottles "Случайное" draws when the list holds none.
constexpr int RandomBottlesOfEmptyList = 7;

// Joins two 32-bit draws into one 64-bit seed, one draw in each half.
std::uint64_t SystemSeed() {
    std::random_device device;
    return (std::uint64_t{device()} << 32U) | device();
}

// A UTF-8 byte offset into text as a QString's offset (UTF-16 units).
int Utf16Offset(const std::string& text, std::size_t bytes) {
    return static_cast<int>(QString::fromUtf8(text.data(), static_cast<qsizetype>(bytes)).size());
}

// The spin box of the time table's entry [conveyor][type].
template <typename Spins> auto& SpinAt(Spins& spins, int conveyor, int type) {
    // Both numbers count from 1: conveyor 2, type 3 is the entry [1][2]. A number out of range, 0
    // included, makes at() throw std::out_of_range.
    return spins.at(static_cast<std::size_t>(conveyor - 1)).at(static_cast<std::size_t>(type - 1));
}

} // namespace

TTaskEditor::TTaskEditor(const TTask& task, std::string taskFile, QString saveName, QWidget* parent)
    : QDialog(parent), startTask_(task), startFile_(std::move(taskFile)),
      saveName_(std::move(saveName)), seeds_(SystemSeed) {
    setSizeGripEnabled(true);

    auto* layout = new QVBoxLayout(this);
    // MakeBottleLine has to come first: it also makes LabelReason and LabelTimeWarnings, which are
    // null until then and are added below.
    layout->addLayout(MakeBottleLine());
    layout->addWidget(LabelReason);
    layout->addLayout(MakeTimeTable(task.times));
    layout->addWidget(LabelTimeWarnings);
    layout->addStretch();
    layout->addLayout(MakeButtonLine());

    // Connected only when all parts exist, since ShowBottleList also sets the buttons and reads
    // the spin boxes. The first values of the spin boxes therefore set off no warnings.
    connect(EditBottles, &QLineEdit::textChanged, this, &TTaskEditor::ShowBottleList);
    connect(ButtonSaveAs, &QPushButton::clicked, this, &TTaskEditor::ButtonSaveAsClick);
    connect(ButtonRandom, &QPushButton::clicked, this, &TTaskEditor::ButtonRandomClick);
    for (const auto& row : SpinTimes) {
        for (QSpinBox* spin : row) {
            connect(spin, &QSpinBox::valueChanged, this, &TTaskEditor::ShowTimeWarnings);
        }
    }

    EditBottles->setText(QString::fromStdString(SequenceToText(task.bottles, task.Count())));
    ShowBottleList(); // also for an empty list, which sets no new text
    // Has to follow ShowBottleList: the caption comes from TaskFile, which compares a task built
    // from list_.
    ShowCaption();
    EditBottles->setFocus();
}

// The bottle list's label, text and count; the reason under it is made here too.
QHBoxLayout* TTaskEditor::MakeBottleLine() {
    auto* labelBottles = MakeLabel(this, QStringLiteral("Бутылки:"));
    EditBottles = new TMarkedLineEdit(MarkColour, this);
    EditBottles->setObjectName(QStringLiteral("EditBottles"));
    EditBottles->setAccessibleName(QStringLiteral("Бутылки"));
    EditBottles->setToolTip(QStringLiteral("Типы 1, 2 и 3 через пробел, не больше 99"));
    labelBottles->setBuddy(EditBottles);
    LabelCount = MakeLabel(this, QString());
    LabelCount->setObjectName(QStringLiteral("LabelCount"));
    LabelReason = MakeLabel(this, QString());
    LabelReason->setObjectName(QStringLiteral("LabelReason"));
    QPalette marked = LabelReason->palette();
    marked.setColor(QPalette::WindowText, MarkColour);
    LabelReason->setPalette(marked);
    LabelReason->setWordWrap(true);
    // Made here to share the palette of the reason; the constructor places it under the time
    // table.
    LabelTimeWarnings = MakeLabel(this, QString());
    LabelTimeWarnings->setObjectName(QStringLiteral("LabelTimeWarnings"));
    LabelTimeWarnings->setPalette(marked);
    LabelTimeWarnings->setWordWrap(true);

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
            // A spin box starts with the range 0 to 99 and would silently clamp other values. The
            // full range of int keeps the task's times as they are, negative ones too.
            spin->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
            spin->setValue(times[conveyor][type]);
            table->addWidget(spin, conveyor, type);
            // Kept for Task() and ShowTimes; the layout and the dialog own the placing and the
            // lifetime.
            SpinAt(SpinTimes, conveyor, type) = spin;
        }
    }
    return table;
}

// "Сохранить как…" and "Случайное" on the left, OK and "Отмена" on the right; and the save
// dialog. A button of the task's own goes on the left, beside these.
QHBoxLayout* TTaskEditor::MakeButtonLine() {
    ButtonSaveAs = new QPushButton(QStringLiteral("Сохранить как…"), this);
    ButtonSaveAs->setObjectName(QStringLiteral("ButtonSaveAs"));
    ButtonSaveAs->setToolTip(QStringLiteral("Записать задание в файл"));
    // Push buttons in a dialog are auto-default, so Enter could press this one; "Случайное" has it
    // turned off for the same reason.
    ButtonSaveAs->setAutoDefault(false);
    ButtonRandom = new QPushButton(QStringLiteral("Случайное"), this);
    ButtonRandom->setObjectName(QStringLiteral("ButtonRandom"));
    ButtonRandom->setAccessibleName(QStringLiteral("Случайное задание"));
    ButtonRandom->setToolTip(
        QStringLiteral("Случайные типы стольких же бутылок (7 для пустого списка) и времена от 1 "
                       "до 9"));
    ButtonRandom->setAutoDefault(false);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ButtonOk = buttons->button(QDialogButtonBox::Ok);
    ButtonOk->setObjectName(QStringLiteral("ButtonOk"));
    ButtonOk->setText(QStringLiteral("OK"));
    ButtonCancel = buttons->button(QDialogButtonBox::Cancel);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    ButtonCancel->setText(QStringLiteral("Отмена"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Made once as a child of the editor, so the name chosen last carries over from one save to
    // the next.
    SD = new TSaveDialog(this, {{QStringLiteral("Файл задания (*.txt)"), QStringLiteral("txt")}});
    SD->setObjectName(QStringLiteral("SD"));

    auto* line = new QHBoxLayout;
    line->addWidget(ButtonSaveAs);
    line->addWidget(ButtonRandom);
    line->addStretch();
    line->addWidget(buttons);
    return line;
}

// Reads list_, not the text field, so it is right only after ShowBottleList has run on the current
// text.
TTask TTaskEditor::Task() const {
    TTask task;
    task.bottles = list_.bottles;
    // A list with a reason against it counts as no bottles, however many were typed.
    task.bottleCount = list_.reason.empty() ? list_.count : 0;
    for (int conveyor = 1; conveyor <= ConveyorCount; ++conveyor) {
        for (int type = 1; type <= BottleTypeCount; ++type) {
            task.times[conveyor][type] = SpinAt(SpinTimes, conveyor, type)->value();
        }
    }
    return task;
}

// The dialog's name counts even if its replacement was refused or the writing failed, as the save
// dialog keeps it in both cases.
QString TTaskEditor::SaveName() const {
    return SD->FileName().isEmpty() ? saveName_ : SD->FileName();
}

std::string TTaskEditor::TaskFile() const {
    const TTask task = Task();
    // Until the first save savedTask_ is a default task, which an edited one might equal; the
    // check of savedFile_ rules that out.
    if (!savedFile_.empty() && task == savedTask_) {
        return savedFile_;
    }
    return task == startTask_ ? startFile_ : std::string();
}

// The source is called once for each click of "Случайное", so one that returns a fixed seed makes
// the draw repeatable as far as RandomTask depends on its arguments.
void TTaskEditor::SetSeeds(std::function<std::uint64_t()> seeds) {
    seeds_ = std::move(seeds);
}

// Each value that really changes emits valueChanged and so refreshes the warnings. Those in
// between are for a half-filled table; the last change leaves them right for the whole.
void TTaskEditor::ShowTimes(const TTimeTable& times) {
    for (int conveyor = 1; conveyor <= ConveyorCount; ++conveyor) {
        for (int type = 1; type <= BottleTypeCount; ++type) {
            SpinAt(SpinTimes, conveyor, type)->setValue(times[conveyor][type]);
        }
    }
}

void TTaskEditor::ShowBottleList() {
    const std::string text = EditBottles->text().toStdString();
    // Replaces the whole result of the last reading; everything below, and Task(), works from it.
    list_ = ReadBottleListText(text);
    const bool valid = list_.reason.empty();
    LabelCount->setText(QStringLiteral("Бутылок: %1").arg(list_.count));
    const QString reason = QString::fromStdString(list_.reason);
    LabelReason->setText(reason);
    LabelReason->setVisible(!valid);
    EditBottles->setAccessibleDescription(reason);
    // The marked place is in UTF-8 bytes, while the line edit counts UTF-16 units. In "1 я 5" the
    // last digit is at byte 5 but at unit 4, as "я" takes two bytes. Both ends are converted and
    // subtracted, because the length can differ as well.
    const int start = Utf16Offset(text, list_.marked.at);
    EditBottles->Mark(start, Utf16Offset(text, list_.marked.at + list_.marked.length) - start);
    ButtonOk->setEnabled(valid);
    ButtonSaveAs->setEnabled(valid);
    ShowTimeWarnings(); // the sums depend on the bottles too
}

// In the notice line's words, one warning a line.
void TTaskEditor::ShowTimeWarnings() {
    QStringList lines;
    // Warnings touch no button, so a task that has them can still be accepted and saved.
    for (const TWarning& warning : TimeWarnings(Task())) {
        lines << QStringLiteral("Предупреждение: ") + QString::fromStdString(warning.message);
    }
    LabelTimeWarnings->setText(lines.join(u'\n'));
    // Once hidden, the label takes no room in the layout.
    LabelTimeWarnings->setVisible(!lines.isEmpty());
}

void TTaskEditor::ShowCaption() {
    setWindowTitle(TaskCaption(QStringLiteral("Задание"), TaskFile()));
}

void TTaskEditor::ButtonSaveAsClick() {
    // SaveTask reports a failed write by throwing, so it has to be run through RunCommand.
    RunCommand([this] { SaveTask(); });
}

void TTaskEditor::ButtonRandomClick() {
    // Takes the count even from a list with a reason against it, but cuts it to MaxBottles; a
    // count of 0 gives 7 bottles.
    const int count =
        list_.count > 0 ? std::min(list_.count, MaxBottles) : RandomBottlesOfEmptyList;
    const TTask task = RandomTask(count, seeds_());
    // The times go first, so the warnings are right even if the new list equals the old text and
    // setText emits nothing. A changed text has the list read and the warnings made again.
    ShowTimes(task.times);
    EditBottles->setText(QString::fromStdString(SequenceToText(task.bottles, task.Count())));
    EditBottles->setFocus();
}

// Asks for the name, writes the task and then notes what was saved where. Cancelling changes
// neither savedTask_ nor savedFile_.
void TTaskEditor::SaveTask() {
    if (!SD->Execute(saveName_)) {
        return;
    }
    // A value here means failure. The throw leaves the record of the last successful save as it
    // was.
    if (const auto failure = SaveTaskFile(SD->FileNameBytes(), Task())) {
        throw NotWritten(QStringLiteral("Задание не записано"), SD->FileName(), *failure);
    }
    // Both are set before ShowCaption, which finds the new file name through them.
    savedTask_ = Task();
    savedFile_ = SD->FileNameBytes();
    ShowCaption();
}

} // namespace bottles
