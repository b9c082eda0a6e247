#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <string>

class QWidget;

namespace bottles {

// A kind of file a save dialog lists: its filter ("Рисунок SVG (*.svg)") and the extension of
// its names ("svg").
struct TSaveKind {
    QString filter;
    QString suffix;
};

// The dialog that asks where to save a file (the picture or the report, the task). Like the open
// dialog it is built anew for each Execute and keeps only the name chosen last, which it offers
// again. It lists the kinds it is given, the first one unless the offered name has the extension
// of another; a name typed without an extension gets the one of the listed kind. Qt's own question
// before replacing a file is off: the dialog asks its own, through the dialog seam
// (ReplaceQuestion.h).
class TSaveDialog : public QObject {
    Q_OBJECT

public:
    // kinds: at least one.
    TSaveDialog(QWidget* owner, QList<TSaveKind> kinds);

    // Runs the dialog, offering the name chosen last or else suggested, and asks before a file
    // that exists is replaced. True when the user chose a name (FileName holds it) to write;
    // false when the dialog or the question was cancelled.
    bool Execute(const QString& suggested);

    [[nodiscard]] const QString& FileName() const { return fileName_; }

    // FileName as the bytes the file system knows it by.
    [[nodiscard]] std::string FileNameBytes() const;

private:
    [[nodiscard]] const TSaveKind& KindOfName(const QString& name) const;
    [[nodiscard]] const TSaveKind& KindOfFilter(const QString& filter) const;

    QWidget* owner_;
    QList<TSaveKind> kinds_;
    QString fileName_;
};

} // namespace bottles
