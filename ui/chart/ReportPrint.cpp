/*
 * Lets the user choose a printer and paints the report on it through PaintReportPages.
 */
#include "ReportPrint.h"

#include "ApplicationTitle.h"
#include "ModalDialogHook.h"
#include "ReportPages.h"

#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

namespace bottles {

bool PrintReport(const TReport& report, const TReportNames& names, QWidget* owner) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(names.title);
    printer.setCreator(names.creator);
    // The dialog puts the user's choices into printer, so the same object is painted on
    // afterwards.
    QPrintDialog dialog(&printer, owner);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    dialog.setWindowTitle(ApplicationTitle());
    // One report, printed whole: there is no selection or page range to choose.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (RunModalDialog(dialog) != QDialog::Accepted) {
        // Cancelling is no failure, so it gives true; false is left to mean that painting failed.
        return true;
    }
    return PaintReportPages(report, printer, names.runningHead).has_value();
}

} // namespace bottles
