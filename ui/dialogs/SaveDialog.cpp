/*
 * Asks for a name to write to and remembers the last one chosen. Execute takes the kind, and with
 * it the filter and default suffix, from the offered name, and follows the user's change of filter
 * while the dialog runs. It then completes the name and only after that asks about replacing the
 * file, so that the question concerns the name that will be written.
 */
#include "SaveDialog.h"

#include "ChosenFile.h"
#include "ReplaceQuestion.h"

#include <QFileDialog>
#include <QFileInfo>
#include <algorithm>
#include <utility>

namespace bottles {

TSaveDialog::TSaveDialog(QWidget* owner, QList<TSaveKind> kinds)
    : QObject(owner), owner_(owner), kinds_(std::move(kinds)) {}

const TSaveKind& TSaveDialog::KindOfName(const QString& name) const {
    const auto kind = std::find_if(kinds_.begin(), kinds_.end(), [&name](const TSaveKind& each) {
        // The dot belongs to the match: with "svg", "plan.SVG" fits and "plansvg" does not.
        return name.endsWith(u'.' + each.suffix, Qt::CaseInsensitive);
    });
    // A name of no listed kind, an empty one too, gets the first; kinds_ must therefore not be
    // empty.
    return kind != kinds_.end() ? *kind : kinds_.front();
}

const TSaveKind& TSaveDialog::KindOfFilter(const QString& filter) const {
    const auto kind = std::find_if(kinds_.begin(), kinds_.end(), [&filter](const TSaveKind& each) {
        return each.filter == filter;
    });
    return kind != kinds_.end() ? *kind : kinds_.front();
}

bool TSaveDialog::Execute(const QString& suggested) {
    QFileDialog dialog(owner_);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setSizeGripEnabled(true);
    QStringList filters;
    for (const TSaveKind& kind : kinds_) {
        filters << kind.filter;
    }
    dialog.setNameFilters(filters);
    const QString offered = fileName_.isEmpty() ? suggested : fileName_;
    const TSaveKind& kind = KindOfName(offered);
    dialog.selectNameFilter(kind.filter);
    dialog.setDefaultSuffix(kind.suffix);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [this, &dialog](const QString& filter) {
                         dialog.setDefaultSuffix(KindOfFilter(filter).suffix);
                     });
    if (!offered.isEmpty()) {
        dialog.selectFile(offered);
    }
    const std::optional<QString> chosen = ChosenFile(dialog);
    if (!chosen) {
        return false;
    }
    // Kept before the question below, so a name whose replacement is refused is still offered next
    // time.
    fileName_ = *chosen;
    // Qt's own dialog adds the suffix only to a name typed into it; a native one may not at all.
    if (QFileInfo(fileName_).suffix().isEmpty()) {
        // "plan" becomes "plan.txt" when the kind is "txt"; "plan.v2" already has a suffix and
        // stays.
        fileName_ += u'.' + dialog.defaultSuffix();
    }
    return !QFileInfo::exists(fileName_) || AskToReplace(fileName_);
}

std::string TSaveDialog::FileNameBytes() const {
    return FileSystemName(fileName_);
}

} // namespace bottles
