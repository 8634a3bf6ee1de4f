/*
 * Puts a front panel on its own faceplate picture and fixes the legends of two buttons once the
 * base panel is set up.
 */
#include "va39092frontpanel.h"

#include "cvnbuttonlegend.h"
#include "cvnproductwidgets.h"

#include <QGraphicsTextItem>

namespace {

const int Va39092FixedLegendRows[] = {8, 11};

} // namespace

Va39092FrontPanel::Va39092FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va39001FrontPanel(productWidgets, parent)
{
    backgroundPixmap = QStringLiteral(":/images/VA39-090-Faceplate");
}

Va39092FrontPanel::~Va39092FrontPanel() = default;

void Va39092FrontPanel::init()
{
    // Runs first, so the base setup cannot undo the changes below.
    Va39001FrontPanel::init();
    // The legends stay shown; a click on them no longer opens the choices.
    for (int row : Va39092FixedLegendRows) {
        auto *legend = qobject_cast<CvnButtonLegend *>(widget(row));
        // Skips a row that has no legend or no text item.
        if (!legend || !legend->textItem)
            continue;
        legend->textItem->setFlag(QGraphicsItem::ItemIsFocusable, false);
        // Cuts only this link; onClicked() itself stays callable.
        disconnect(legend->textItem, &QGraphicsTextItem::linkActivated, legend, &CvnButtonLegend::onClicked);
    }
}
