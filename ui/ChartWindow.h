#pragma once

#include "Landscape.h"
#include "SolvedTask.h"

#include <QByteArray>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QTabWidget;

namespace bottles {

class TChartView;
class TLandscapeRun;
struct TReport;
class TOrderTiles;
class TSaveDialog;

// The window of the schedule picture: the best order of a Solve drawn as bottles-solve --gantt
// draws it, under a line with the best time and why no order beats it. Above the picture the
// order is the user's to change, as a row of bottle tiles; every change redraws that order's
// schedule, its first costly bottle framed, and a line under the tiles says what the order
// costs and how it ranks. "Лучший порядок" puts the Solve's order back. A task whose sums may
// wrap keeps its tiles disabled, and the line says why. A second page, "Все порядки", shows the
// landscape of all orders as a histogram with the shown order's time marked, counted on a thread
// of its own (LandscapeRun.h). The picture scrolls
// and zooms (Ctrl+wheel, Ctrl+plus and Ctrl+minus, Ctrl+0 for the natural size, a button to fit the
// width); "Сохранить…" writes it as SVG or PNG, or the Solve's whole report as PDF, which
// "Печать…" prints. A task whose picture cannot be drawn gets a line that says why instead. Esc
// and Ctrl+W close the window.
//
// Its parts carry object names as the main window's do: "LabelResult", "ButtonSave",
// "ButtonPrint", "ButtonZoomOut", "LabelZoom", "ButtonZoomIn", "ButtonActualSize",
// "ButtonFitWidth", "OrderTiles", "ButtonBestOrder", "LabelOrder", the pages "ChartPages" with
// "ChartView" (holding "Picture") and "LabelNoPicture" on the first, "LabelLandscapeNote" (why
// the landscape is an estimate, where that is memory), "LandscapeView" (holding
// "LandscapePicture") and "LabelNoLandscape" on the second, and the save dialog "SD".
class TChartWindow : public QWidget {
    Q_OBJECT

public:
    // The files the program reads tasks from right now, which a picture never replaces; the
    // file the shown task came from is never replaced either.
    using TTaskFiles = std::function<std::vector<std::string>()>;

    TChartWindow(TTaskFiles taskFiles, QWidget* owner);

    // Shows the schedule of the solved task's best order, keeping the zoom.
    void ShowSolved(const TSolvedTask& solved);

private:
    void ShowOrder();
    void StartLandscape();
    void LandscapeEnded();
    void ShowLandscape();
    [[nodiscard]] TReport SolvedReport() const;
    void ButtonBestOrderClick();
    void ButtonSaveClick();
    void SavePicture();
    void ButtonPrintClick();
    void ShowZoom(double zoom);
    void FitWindowToPicture();

    TTaskFiles taskFiles_;
    TSolvedTask solved_;
    QByteArray svg_; // empty when the task's picture cannot be drawn
    // Worked out on a thread once a Solve is shown (landscapeRun_, while it runs), then every
    // change only redraws it.
    std::optional<TLandscape> landscape_;
    TLandscapeRun* landscapeRun_ = nullptr;
    std::optional<std::int64_t> shownTime_; // the shown order's time, when it has one
    bool sized_ = false;

    QLabel* LabelResult;
    TOrderTiles* OrderTiles;
    QPushButton* ButtonBestOrder;
    QLabel* LabelOrder;
    QPushButton* ButtonSave;
    QPushButton* ButtonPrint;
    QPushButton* ButtonZoomOut;
    QLabel* LabelZoom;
    QPushButton* ButtonZoomIn;
    QPushButton* ButtonActualSize;
    QPushButton* ButtonFitWidth;
    QTabWidget* ChartPages;
    TChartView* ChartView;
    QLabel* LabelNoPicture;
    QLabel* LabelLandscapeNote;
    TChartView* LandscapeView;
    QLabel* LabelNoLandscape;
    TSaveDialog* SD;
};

} // namespace bottles
