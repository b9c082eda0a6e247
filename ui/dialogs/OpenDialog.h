#pragma once

#include <QObject>
#include <QString>
#include <string>

class QWidget;

namespace bottles {

// The file-open dialog of the window. It is built anew for each Execute (so nothing of it, such
// as a file system watcher, lives between uses) and keeps only the name chosen last, which it
// offers again the next time. It lists every file (no filter), has no title and no folder of its
// own (the first time it starts in the current folder), is resizable, and accepts the name of a
// file that does not exist: the load then reports it.
class TOpenDialog : public QObject {
    Q_OBJECT

public:
    explicit TOpenDialog(QWidget* owner);

    // Runs the dialog. True when the user chose a name (FileName holds it); false when the
    // dialog was cancelled, and FileName stays as it was.
    bool Execute();

    [[nodiscard]] const QString& FileName() const { return fileName_; }
    // As if the user had chosen fileName (a file named on the command line or dropped).
    void SetFileName(const QString& fileName) { fileName_ = fileName; }

    // FileName as the bytes the file system knows it by.
    [[nodiscard]] std::string FileNameBytes() const;

private:
    QWidget* owner_;
    QString fileName_;
};

} // namespace bottles
