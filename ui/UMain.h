#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class TOpenDialog;
class TStringGrid;

// The program's only window. Open loads a task file and shows its time table and bottle list;
// Solve runs the order search, writes its log and shows the result. The components sit at fixed
// places on a canvas inside a scroll area, so a bottle list wider than the window can be scrolled
// into view.
//
// The components carry their names as object names ("ButtonOpen", "SGMain", "MemoMain", "OD", ...;
// the scroll area is "ScrollArea" and the canvas "Canvas"), by which tests find them.
class TFormMain : public QWidget {
    Q_OBJECT

public:
    explicit TFormMain(QWidget* parent = nullptr);

private:
    void ButtonOpenClick();
    void ButtonSolveClick();

    void OpenTask();
    void SolveTask();
    void ShowBottleList(const QString& text);
    void UpdateScrollExtent();

    // The window's scroll area and the canvas it scrolls, which holds the components.
    QScrollArea* scrollArea_;
    QWidget* canvas_;

    // The components, owned by the window.
    QPushButton* ButtonOpen;
    QPushButton* ButtonSolve;
    QLabel* LabelTypes;
    TStringGrid* SGMain;
    QLabel* LabelV;
    QLabel* LabelArr;
    QPlainTextEdit* MemoMain;
    TOpenDialog* OD;
};
