#pragma once

#include "LogBox.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QScrollArea;
class TOpenDialog;
class TStringGrid;

// The program's only window. Open loads a task file and shows its time table and bottle list;
// Solve runs the order search, writes its log and shows the result. The components sit at fixed
// places on a canvas inside a scroll area, so a bottle list wider than the window can be scrolled
// into view.
class TFormMain : public QWidget {
    Q_OBJECT

public:
    explicit TFormMain(QWidget* parent = nullptr);

    // The components, owned by the window.
    QPushButton* ButtonOpen;
    QPushButton* ButtonSolve;
    QLabel* LabelTypes;
    TStringGrid* SGMain;
    QLabel* LabelV;
    QLabel* LabelArr;
    TLogBox* MemoMain;
    TOpenDialog* OD;

    // The window's scroll area and the canvas it scrolls, which holds the components.
    [[nodiscard]] QScrollArea* ScrollArea() const { return scrollArea_; }
    [[nodiscard]] QWidget* Canvas() const { return canvas_; }

    void ButtonOpenClick();
    void ButtonSolveClick();

private:
    void OpenTask();
    void SolveTask();
    void ShowBottleList(const QString& text);
    void UpdateScrollExtent();

    QScrollArea* scrollArea_;
    QWidget* canvas_;
};
