/*
 * Adapts the VRX-001's virtual front panel to the VRX-090 by hiding the items of buttons 10 and 11
 * and moving two volume knobs. Widgets are found by their model row through productWidgets, and a
 * row without a widget of the expected class is skipped. The constructor only picks the
 * background; the rest happens in init().
 */
#include "vrx090frontpanel.h"

#include "cvnbuttonlegend.h"
#include "cvngraphicspixmapwidget.h"
#include "cvnproductwidgets.h"
#include "vrx001model.h"

#include <QGraphicsTextItem>

namespace {

const int Vrx090HiddenLegends[] = {10, 11};
const int Vrx090HiddenControls[] = {120, 121, 133, 134};
const QPointF Vrx090RxKnobPlace(958, 182);
const QPointF Vrx090IcsKnobPlace(958, 324);

} // namespace

Vrx090FrontPanel::Vrx090FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Vrx001FrontPanel(productWidgets, parent)
{
    backgroundPixmap = QStringLiteral(":/images/VRX-090 Virtual Panel");
}

Vrx090FrontPanel::~Vrx090FrontPanel() = default;

void Vrx090FrontPanel::init()
{
    // The base lays out the panel first; the hiding and moving below must follow it to last.
    Vrx001FrontPanel::init();
    for (int row : Vrx090HiddenLegends) {
        if (auto *legend = qobject_cast<CvnButtonLegend *>(productWidgets->widget(row))) {
            if (legend->textItem)
                legend->textItem->setVisible(false);
        }
    }
    for (int row : Vrx090HiddenControls) {
        if (auto *control = qobject_cast<CvnGraphicsPixMapWidget *>(productWidgets->widget(row))) {
            control->hide();
            if (control->item)
                control->item->setVisible(false);
        }
    }
    const QList<QPair<int, QPointF>> moved = {{Vrx001Model::RxVolumeKnobRow, Vrx090RxKnobPlace},
                                              {Vrx001Model::IcsVolumeKnobRow, Vrx090IcsKnobPlace}};
    for (const auto &knob : moved) {
        if (auto *control = qobject_cast<CvnGraphicsPixMapWidget *>(productWidgets->widget(knob.first)))
            control->setPos(knob.second);
    }
}
