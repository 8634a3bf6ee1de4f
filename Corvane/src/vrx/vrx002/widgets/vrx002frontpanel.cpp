/*
 * Turns the VRX-001 front panel into the VRX-002's by changing its picture and hiding what the
 * product lacks. The constructor names the picture, and init() lets the base set up the panel
 * before it hides two legends with their choices and the last toggle switch. Widgets or proxies
 * that are absent are passed over.
 */
#include "vrx002frontpanel.h"

#include "cvnbuttonlegend.h"
#include "cvngraphicspixmapwidget.h"
#include "cvnproductwidgets.h"
#include "vrx001model.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsTextItem>

namespace {

// XMIT and ICS.
const int Vrx002HiddenLegends[] = {13, 17};

} // namespace

Vrx002FrontPanel::Vrx002FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Vrx001FrontPanel(productWidgets, parent)
{
    backgroundPixmap = QStringLiteral(":/images/VRX-002 Virtual Panel");
}

Vrx002FrontPanel::~Vrx002FrontPanel() = default;

void Vrx002FrontPanel::init()
{
    // Must come first, or the base could show the hidden items again.
    Vrx001FrontPanel::init();
    for (int row : Vrx002HiddenLegends) {
        if (auto *legend = qobject_cast<CvnButtonLegend *>(productWidgets->widget(row))) {
            if (legend->textItem)
                legend->textItem->setVisible(false);
        }
        if (QGraphicsProxyWidget *choices = proxies.value(row))
            choices->setVisible(false);
    }
    if (auto *xmitIcs = qobject_cast<CvnGraphicsPixMapWidget *>(productWidgets->widget(Vrx001Model::LastToggleSwitchRow))) {
        xmitIcs->hide();
        if (xmitIcs->item)
            xmitIcs->item->setVisible(false);
    }
}
