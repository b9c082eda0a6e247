/*
 * Fills the widgets of a page from a task: either a table with its title and note, or one line in
 * their place. ShowSensitivity works out the ranges, decides which of the two is visible and has
 * ShowRow fill each row. The widgets are reused from one task to the next, so each call sets
 * texts, spans, row count and visibility anew.
 */
#include "SensitivityPage.h"

#include "Sensitivity.h"
#include "SensitivityText.h"
#include "Utf8Text.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <string>
#include <string_view>

namespace bottles {

namespace {

void ShowRow(QTableWidget& table, int row, const TTimeSensitivity& time) {
    const QStringList cells{
        QString::number(time.conveyor), QString::number(time.type), QString::number(time.time),
        time.inTask ? Utf8Text(RangeText(time.orderStays)) : Utf8Text(NotInTaskText(time.type)),
        time.inTask ? Utf8Text(RangeText(time.bestTimeStays)) : QString()};
    for (int column = 0; column < cells.size(); ++column) {
        // setItem hands the item to the table, which then owns it.
        auto* item = new QTableWidgetItem(cells[column]);
        // Without ItemIsEditable the cells can be selected but not changed.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        // The numbers right-aligned, the ranges left-aligned, as the command line lays them.
        item->setTextAlignment(column < 3 ? Qt::AlignRight | Qt::AlignVCenter
                                          : Qt::AlignLeft | Qt::AlignVCenter);
        table.setItem(row, column, item);
    }
    // A type the task has none of says so once, across both range columns.
    if (!time.inTask) {
        table.setSpan(row, 3, 1, 2);
    }
}

} // namespace

void ShowSensitivity(const TSensitivityParts& parts, const TTask& task) {
    const std::optional<TSensitivity> sensitivity = SensitivityOf(task);
    // sensitivity is dereferenced below only where shown is true, so never when it is empty.
    const bool shown = sensitivity && task.Count() > 0;
    parts.title.setText(Utf8Text(SensitivityTitle));
    parts.note.setText(Utf8Text(SensitivityNote));
    // Spans stay when the cells are filled again: a row merged for a type the last task lacked
    // would still hide its last column when this task has that type.
    parts.table.clearSpans();
    parts.table.setColumnCount(static_cast<int>(SensitivityColumns.size()));
    QStringList headers;
    for (const std::string_view column : SensitivityColumns) {
        headers << Utf8Text(column);
    }
    parts.table.setHorizontalHeaderLabels(headers);
    parts.table.setRowCount(shown ? SensitivityRows : 0);
    if (shown) {
        for (int row = 0; row < SensitivityRows; ++row) {
            ShowRow(parts.table, row, sensitivity->times[static_cast<std::size_t>(row)]);
        }
        // Only after the rows are filled, since the widths come from the cells' texts.
        parts.table.resizeColumnsToContents();
    }
    // The one line bottles-solve gives where there is no table, without its line break.
    parts.instead.setText(
        shown ? QString()
              : Utf8Text(SensitivityText(task, sensitivity, CheckWrapPremise(task))).trimmed());
    for (QWidget* part : std::initializer_list<QWidget*>{&parts.title, &parts.table, &parts.note}) {
        part->setVisible(shown);
    }
    parts.instead.setVisible(!shown);
}

} // namespace bottles
