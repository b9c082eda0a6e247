#include "BoxStyle.h"

#include <QApplication>
#include <QIcon>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <map>

namespace bottles {

namespace {

class TBoxStyle : public QProxyStyle {
public:
    // Its base is a style of the application style's kind: a proxy owns its base, and the
    // application's own is not the proxy's to take.
    TBoxStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {
        const qreal ratio = qApp->devicePixelRatio();
        const int boxIcon = pixelMetric(PM_MessageBoxIconSize);
        const int buttonIcon = pixelMetric(PM_ButtonIconSize);
        for (const StandardPixmap icon : {SP_MessageBoxInformation, SP_MessageBoxWarning,
                                          SP_MessageBoxCritical, SP_MessageBoxQuestion}) {
            Prepare(icon, boxIcon, ratio);
        }
        for (const StandardPixmap icon :
             {SP_DialogOkButton, SP_DialogYesButton, SP_DialogCancelButton}) {
            Prepare(icon, buttonIcon, ratio);
        }
    }

    [[nodiscard]] QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                                     const QWidget* widget) const override {
        if (const auto prepared = icons_.find(icon); prepared != icons_.end()) {
            return prepared->second;
        }
        return QApplication::style()->standardIcon(icon, option, widget);
    }

private:
    // The picture drawn once at the size it is shown at: a themed icon would find its file
    // only when it is drawn.
    void Prepare(StandardPixmap icon, int size, qreal ratio) {
        const QIcon themed = QApplication::style()->standardIcon(icon);
        QIcon drawn;
        if (!themed.isNull()) {
            drawn.addPixmap(themed.pixmap(QSize(size, size), ratio));
        }
        icons_.emplace(icon, drawn);
    }

    std::map<StandardPixmap, QIcon> icons_;
};

// Deleted with the application, which owns it.
QPointer<TBoxStyle>& Made() {
    static QPointer<TBoxStyle> style;
    return style;
}

} // namespace

void PrepareBoxStyle() {
    if (Made().isNull()) {
        auto* style = new TBoxStyle;
        style->setParent(qApp);
        Made() = style;
    }
}

QStyle& BoxStyle() {
    PrepareBoxStyle();
    return *Made();
}

} // namespace bottles
