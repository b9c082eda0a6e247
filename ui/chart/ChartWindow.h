#pragma once

#include "ChartOutput.h"
#include "LandscapePage.h"
#include "SolvedTask.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;
class QTabWidget;

namespace bottles {

class TChartView;
class TOrderTiles;
class TShownOrder;
class TTileRow;

// The window of the schedule picture of one Solve, whose task file (or "новое задание") and best
// time its caption names: the best order drawn as bottles-solve --gantt draws it, under a line
// with the best time and why no order beats it. Above the picture the order is the user's to
// change, as a row of bottle tiles that scrolls (TTileRow; TShownOrder: every change redraws
// that order's schedule and says what it costs, and Ctrl+Z and Ctrl+Shift+Z undo and redo each
// change). Further pages show the landscape of all orders (TLandscapePage), Johnson's rule
// applied to the task (JohnsonPage.h) and how far each time may move (SensitivityPage.h). The
// picture scrolls and zooms (Ctrl+wheel, Ctrl+plus and Ctrl+minus, Ctrl+0 or "Сбросить масштаб"
// for the natural size, a button to fit the width); "Сохранить…" and "Печать…" write the
// picture or the report (TChartOutput). A task whose picture cannot be drawn gets a line that
// says why instead. Esc and Ctrl+W close the window.
//
// Its parts carry object names as the main window's do: "LabelResult", "ButtonSave",
// "ButtonPrint", "ButtonZoomOut", "LabelZoom", "ButtonZoomIn", "ButtonActualSize",
// "ButtonFitWidth", "TileRow" holding "OrderTiles", "ButtonUndo", "ButtonRedo",
// "ButtonBestOrder", "LabelOrder", the pages "ChartPages" with "ChartView" (holding "Picture")
// and "LabelNoPicture" on the first, "LabelLandscapeNote" (that the landscape is counted per
// interval, where memory was short for each time), "LandscapeView" (holding "LandscapePicture")
// and "LabelNoLandscape" on the second, "LabelJohnson" on the third, "LabelSensitivityTitle",
// "SensitivityTable", "LabelSensitivityNote" and "LabelNoSensitivity" on the fourth, and the
// save dialog "SD".
class TChartWindow : public QWidget {
    Q_OBJECT

public:
    // The files the program reads tasks from right now, which a picture never replaces; the
    // file the shown task came from is never replaced either.
    using TTaskFiles = TChartOutput::TTaskFiles;

    // count: how the page of all orders counts them.
    TChartWindow(TTaskFiles taskFiles, QWidget* owner,
                 TLandscapePage::TCount count = TLandscapePage::CountAllOrders);

    // Shows the schedule of the solved task's best order, keeping the zoom.
    void ShowSolved(const TSolvedTask& solved);

    // The order shown, for what the window writes.
    [[nodiscard]] const TShownOrder& ShownOrder() const { return *order_; }

signals:
    // Once a Save or Print has ended, its boxes closed.
    void CommandEnded();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The parts the window is built from, in turn.
    void MakeParts();
    void MakeOrderParts();
    void MakePages();
    void LayOut();
    [[nodiscard]] QLayout* OrderLayout() const;
    void AddPages();
    void ConnectZoom();
    void ConnectKeys();

    void OrderShown();
    void ShowZoom(double zoom);
    void FitWindowToPicture();

    TSolvedTask solved_;
    bool sized_ = false;

    QLabel* LabelResult = nullptr;
    TOrderTiles* OrderTiles = nullptr;
    TTileRow* TileRow = nullptr;
    QPushButton* ButtonUndo = nullptr;
    QPushButton* ButtonRedo = nullptr;
    QPushButton* ButtonBestOrder = nullptr;
    QLabel* LabelOrder = nullptr;
    QPushButton* ButtonSave = nullptr;
    QPushButton* ButtonPrint = nullptr;
    QPushButton* ButtonZoomOut = nullptr;
    QLabel* LabelZoom = nullptr;
    QPushButton* ButtonZoomIn = nullptr;
    QPushButton* ButtonActualSize = nullptr;
    QPushButton* ButtonFitWidth = nullptr;
    QTabWidget* ChartPages = nullptr;
    TChartView* ChartView = nullptr;
    QLabel* LabelNoPicture = nullptr;
    QLabel* LabelLandscapeNote = nullptr;
    TChartView* LandscapeView = nullptr;
    QLabel* LabelNoLandscape = nullptr;
    QLabel* LabelJohnson = nullptr;
    QLabel* LabelSensitivityTitle = nullptr;
    QTableWidget* SensitivityTable = nullptr;
    QLabel* LabelSensitivityNote = nullptr;
    QLabel* LabelNoSensitivity = nullptr;

    TShownOrder* order_ = nullptr;
    TLandscapePage* landscape_ = nullptr;
    TChartOutput* output_ = nullptr;
};

} // namespace bottles
