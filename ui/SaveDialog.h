#pragma once

#include <QObject>
#include <QString>
#include <string>

class QWidget;

namespace bottles {

// The dialog that asks where to save the schedule picture. Like the open dialog it is built anew
// for each Execute and keeps only the name chosen last, which it offers again. It lists SVG and
// PNG pictures and PDF reports; a name typed without an extension gets the one of the listed
// kind. Qt's own
// question before replacing a file is off: the chart window asks through the dialog seam instead.
class TSaveDialog : public QObject {
    Q_OBJECT

public:
    explicit TSaveDialog(QWidget* owner);

    // Runs the dialog, offering the name chosen last or else suggested. True when the user chose
    // a name (FileName holds it); false when the dialog was cancelled.
    bool Execute(const QString& suggested);

    [[nodiscard]] const QString& FileName() const { return fileName_; }

    // FileName as the bytes the file system knows it by.
    [[nodiscard]] std::string FileNameBytes() const;

private:
    QWidget* owner_;
    QString fileName_;
};

} // namespace bottles
