#pragma once

#include <QByteArray>
#include <QPointF>
#include <QScrollArea>
#include <QSize>

class QSvgWidget;

namespace bottles {

// A picture in a scroll area that zooms: Ctrl+wheel zooms about the point under the pointer,
// the wheel alone scrolls. The zoom runs from MinZoom to MaxZoom in steps of ZoomStep; at 1 the
// picture has the size its document gives, so that even the picture of 99 bottles stays
// readable and is scrolled across. The picture carries pictureName as its object name.
class TChartView : public QScrollArea {
    Q_OBJECT

public:
    static constexpr double MinZoom = 0.1;
    static constexpr double MaxZoom = 4.0;
    static constexpr double ZoomStep = 1.25;

    explicit TChartView(QWidget* parent = nullptr, const char* pictureName = "Picture");

    // Shows the SVG document at the present zoom.
    void SetPicture(const QByteArray& svg);

    [[nodiscard]] double Zoom() const { return zoom_; }
    // The picture's size at zoom 1.
    [[nodiscard]] QSize NaturalSize() const;

    void ZoomIn();
    void ZoomOut();
    void ShowActualSize();
    // The zoom at which the picture's width fills the view.
    void FitToWidth();

    // Room for the whole picture at the present zoom.
    [[nodiscard]] QSize sizeHint() const override;

signals:
    void ZoomChanged(double zoom);

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    // Zooms so that the picture point under anchor (in viewport coordinates) stays there.
    void SetZoom(double zoom, QPointF anchor);
    [[nodiscard]] QPointF ViewCentre() const;

    QSvgWidget* picture_;
    double zoom_ = 1;
    double wheelSteps_ = 0; // wheel turns not yet zoomed, for devices that turn in small parts
};

} // namespace bottles
