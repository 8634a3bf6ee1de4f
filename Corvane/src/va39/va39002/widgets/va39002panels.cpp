#include "va39002panels.h"

#include "cvnbuttonlegend.h"
#include "connectormapwidget.h"
#include "cvnproductwidgets.h"
#include "cvnwidget.h"
#include "scrollablegroupbox.h"
#include "va39002model.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const QString Va39002Faceplate = QStringLiteral(":/images/va39002faceplate");
const QString Va39002Folder = QStringLiteral("va39002");
const QString Va39002Revision = QStringLiteral("REV A");
// Buttons the VA39-002 does not use, hidden in this order.
const int Va39002UnusedLegendRows[] = {19, 9};

} // namespace

Va39002FrontPanel::Va39002FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va39001FrontPanel(productWidgets, parent)
{
    backgroundPixmap = Va39002Faceplate;
}

Va39002FrontPanel::~Va39002FrontPanel() = default;

void Va39002FrontPanel::init()
{
    Va39001FrontPanel::init();
    if (backgroundItem)
        backgroundItem->setOffset(0, 0);
    for (int row : Va39002UnusedLegendRows) {
        if (auto *legend = qobject_cast<CvnButtonLegend *>(productWidgets->widget(row))) {
            if (legend->textItem)
                legend->textItem->hide();
        }
        if (QGraphicsProxyWidget *proxy = proxies.value(row))
            proxy->hide();
    }
}

Va39002RxvrsPanel::Va39002RxvrsPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : RxvrsPanel(productWidgets, parent)
{
    auto *note = new QLabel(QStringLiteral("DIRECT2 &nbsp;&nbsp;&nbsp;&nbsp;&nbsp;Default Receiver : "
                                           "&nbsp;&nbsp;&nbsp;&nbsp;<b>Note:</b> DIRECT 2 Rated Input Level "
                                           "is fixed (Not Adjustable)"));
    note->setObjectName(QStringLiteral("noteLabel"));
    note->setTextFormat(Qt::RichText);
    inputLevelsLayout->addWidget(note);
}

Va39002RxvrsPanel::~Va39002RxvrsPanel() = default;

Va39002SideTonesPanel::Va39002SideTonesPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va39001SideTonesPanel(productWidgets, parent)
{
    paBox->hide();
}

Va39002SideTonesPanel::~Va39002SideTonesPanel() = default;

Va39002PinConfigPanel::Va39002PinConfigPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va39001PinConfigurationPanel(productWidgets, parent)
{
    if (CvnWidget *choice = productWidgets->widget(Va39002Model::J1Pin20Row)) {
        choice->setEvenrow(false);
        j1ContactsLayout->insertWidget(0, choice);
    }
}

Va39002PinConfigPanel::~Va39002PinConfigPanel() = default;

Va39002ConnectorMapPanel::Va39002ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va39001ConnectorMapPanel(productWidgets, parent)
{
}

Va39002ConnectorMapPanel::~Va39002ConnectorMapPanel() = default;

void Va39002ConnectorMapPanel::init()
{
    Va39001ConnectorMapPanel::init();
    for (ConnectorMapWidget *sheet : connectorMaps) {
        sheet->drawing = Va39002Folder;
        sheet->revision = Va39002Revision;
    }
}
