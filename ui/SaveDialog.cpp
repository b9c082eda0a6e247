/*
 * Asks for a name to save under and sees that it carries an extension. The filter texts serve as
 * keys: FilterFor leads from a name to a filter and SuffixOf from a filter to its suffix, and
 * Execute keeps the dialog's default suffix in step with the filter selected. The name chosen last
 * stays in fileName_ and takes precedence over the suggestion; a cancel leaves it as it was.
 */
#include "SaveDialog.h"

#include "ModalDialogHook.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

namespace bottles {

namespace {

QString SvgFilter() {
    return QStringLiteral("Рисунок SVG (*.svg)");
}

QString PngFilter() {
    return QStringLiteral("Рисунок PNG (*.png)");
}

QString PdfFilter() {
    return QStringLiteral("Отчёт PDF (*.pdf)");
}

// Compares the whole filter text, so the dialog has to list exactly the strings the functions
// above return; any other text counts as SVG.
QString SuffixOf(const QString& filter) {
    if (filter == PngFilter()) {
        return QStringLiteral("png");
    }
    return filter == PdfFilter() ? QStringLiteral("pdf") : QStringLiteral("svg");
}

QString FilterFor(const QString& fileName) {
    if (fileName.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
        return PngFilter();
    }
    return fileName.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive) ? PdfFilter()
                                                                          : SvgFilter();
}

} // namespace

TSaveDialog::TSaveDialog(QWidget* owner) : QObject(owner), owner_(owner) {}

bool TSaveDialog::Execute(const QString& suggested) {
    QFileDialog dialog(owner_);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setSizeGripEnabled(true);
    dialog.setNameFilters({SvgFilter(), PngFilter(), PdfFilter()});
    const QString offered = fileName_.isEmpty() ? suggested : fileName_;
    dialog.selectNameFilter(FilterFor(offered));
    // Covers the filter the dialog opens with, while the connection below follows the user's later
    // choices: an offered "plan.PDF" starts with the PDF filter and the suffix "pdf".
    dialog.setDefaultSuffix(SuffixOf(FilterFor(offered)));
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog](const QString& filter) { dialog.setDefaultSuffix(SuffixOf(filter)); });
    if (!offered.isEmpty()) {
        dialog.selectFile(offered);
    }
    if (RunModalDialog(dialog) != QDialog::Accepted) {
        return false;
    }
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) {
        return false;
    }
    fileName_ = chosen.front();
    // Qt's own dialog adds the suffix only to a name typed into it; a native one may not at all.
    if (QFileInfo(fileName_).suffix().isEmpty()) {
        // "plan" becomes "plan.pdf" under the PDF filter, while "plan.v2" already has a suffix and
        // stays as typed.
        fileName_ += u'.' + dialog.defaultSuffix();
    }
    return true;
}

std::string TSaveDialog::FileNameBytes() const {
    return QFile::encodeName(fileName_).toStdString();
}

} // namespace bottles
