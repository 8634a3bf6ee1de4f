#include "va39002panels.h"

#include "abstractremotecontrol.h"
#include "connectormapwidget.h"
#include "consolewidget.h"
#include "cvnbuttonlegend.h"
#include "cvncheckbox.h"
#include "cvnknob.h"
#include "cvnmodel.h"
#include "cvnoptions.h"
#include "cvnproductwidgets.h"
#include "cvnrotaryknob.h"
#include "cvntoggleswitch.h"
#include "cvnwidget.h"
#include "graphicsscene.h"
#include "graphicsview.h"
#include "scrollablegroupbox.h"
#include "va39002model.h"
#include "vled.h"

#include <QAction>
#include <QFont>
#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsTextItem>
#include <QHBoxLayout>
#include <QLabel>
#include <QTextStream>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const QString Va39002Faceplate = QStringLiteral(":/images/va39002faceplate");
const QString Va39002Folder = QStringLiteral("va39002");
const QString Va39002Revision = QStringLiteral("REV A");
// Buttons the VA39-002 does not use, hidden in this order.
const int Va39002UnusedLegendRows[] = {19, 9};

const QPointF Va39002LeverDownOffset(0, 0);
const QPointF Va39002LeverCenterOffset(0, -5);
const int Va39002StatusFromBottom = 100;
const int Va39002StatusPointSize = 10;
const QSize Va39002LinkLedSize(36, 20);

QPixmap va39002ScaledPicture(const QString &name, const int &width)
{
    const QPixmap picture(name);
    return picture.isNull() ? picture : picture.scaledToWidth(width, Qt::SmoothTransformation);
}

QVariant va39002EditValue(const CvnModel *model, const int &row)
{
    return model ? model->data(model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole) : QVariant();
}

bool va39002RowDiffers(const SectionPanel *panel, const SectionPanel *other, const int &row)
{
    return !CvnModel::sameValue(va39002EditValue(panel->model(), row), va39002EditValue(other->model(), row));
}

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

void Va39002FrontPanel::placeToggleSwitch(const ToggleSwitchPlace &place)
{
    auto *lever = qobject_cast<CvnToggleSwitch *>(productWidgets->widget(place.row));
    if (!lever || !lever->item)
        return;
    const QString colour = QString::fromLatin1(place.colour);
    lever->setPositionsCount(place.positions);
    lever->setPos(QPointF(place.x, place.y));
    lever->addPixmap(va39002ScaledPicture(QStringLiteral(":/images/%1up").arg(colour), place.width));
    lever->addPixmap(va39002ScaledPicture(QStringLiteral(":/images/%1down").arg(colour), place.width));
    if (place.positions == 3)
        lever->addPixmap(va39002ScaledPicture(QStringLiteral(":/images/%1center").arg(colour), place.width));
    lever->addOffset(QPointF(0, place.upOffset));
    lever->addOffset(Va39002LeverDownOffset);
    lever->addOffset(Va39002LeverCenterOffset);
    view->graphicsScene->addItem(lever->item);
}

CvnKnob *Va39002FrontPanel::placeKnob(int row, const QString &picture, const QPointF &place, int width)
{
    auto *knob = qobject_cast<CvnKnob *>(productWidgets->widget(row));
    if (!knob || !knob->item)
        return nullptr;
    knob->addPixmap(va39002ScaledPicture(QStringLiteral(":/images/") + picture, width));
    knob->setPos(place);
    view->graphicsScene->addItem(knob->item);
    return knob;
}

CvnRotaryKnob *Va39002FrontPanel::placeSelector(int row, const QPointF &place, int width, int ledWidth,
                                                const QList<double> &stops, const QList<QPointF> &leds)
{
    auto *selector = qobject_cast<CvnRotaryKnob *>(productWidgets->widget(row));
    if (!selector || !selector->item)
        return nullptr;
    selector->setPos(place);
    selector->addPixmap(va39002ScaledPicture(QStringLiteral(":/images/txknob"), width));
    selector->setLedPixmap(va39002ScaledPicture(QStringLiteral(":/images/greenled"), ledWidth));
    selector->setAngles(stops);
    selector->setLedPositions(leds);
    if (selector->led())
        view->graphicsScene->addItem(selector->led());
    view->graphicsScene->addItem(selector->item);
    return selector;
}

void Va39002FrontPanel::createRemoteTools()
{
    enableRemoteControlAction = new QAction(tr("Enable Remote Control"), this);
    programPowerUpSettingsAction = new QAction(QStringLiteral("Program Power Up Settings"), this);
    programCurrentSettingsAction = new QAction(QStringLiteral("Program Current Settings"), this);
    readPowerUpSettingsAction = new QAction(QStringLiteral("Read Power Up Settings"), this);
    readCurrentSettingsAction = new QAction(QStringLiteral("Read Current Settings"), this);
    for (QAction *action : settingsActions())
        action->setEnabled(false);

    linkLed = new VLed(QColor(0, 255, 0, 255), VLed::Circular, this);
    linkLed->setObjectName(QStringLiteral("remoteControlLed"));
    linkLed->setChecked(false);
    linkLed->setMaximumSize(Va39002LinkLedSize);
    linkLed->resize(Va39002LinkLedSize);

    toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("remoteControlToolBar"));
    toolBar->addAction(enableRemoteControlAction);
    toolBar->addActions(settingsActions());
}

QList<QAction *> Va39002FrontPanel::settingsActions() const
{
    return {programPowerUpSettingsAction, readPowerUpSettingsAction, programCurrentSettingsAction,
            readCurrentSettingsAction};
}

void Va39002FrontPanel::toggleRemoteControl(AbstractRemoteControl *control)
{
    if (!control)
        return;
    const QString port = control->portName();
    const bool opening = !control->isOpen();
    if (opening && !control->open())
        return;
    if (!opening)
        control->close();
    linkLed->setChecked(opening);
    for (QAction *action : settingsActions())
        action->setEnabled(opening);
    control->consoleWidget()->setVisible(opening && g_cvnOptions && (g_cvnOptions->flags() & CvnOptions::SuperUser));
    enableRemoteControlAction->setText(opening ? tr("Close Remote Control on %1").arg(port)
                                               : tr("Enable Remote Control on %1").arg(port));
}

void Va39002FrontPanel::showLegendActive(CvnButtonLegend *legend, bool active)
{
    if (!legend || !legend->textItem)
        return;
    const QString text = legend->text();
    const QString style = text == QLatin1String("----")
        ? QString()
        : QStringLiteral("font: bold 17px; color: %1; text-decoration: none;")
              .arg(active ? QLatin1String("#79FF79") : QLatin1String("white"));
    legend->textItem->setHtml(QStringLiteral("<a href='btn' style='%2'>%1</a>").arg(text.toHtmlEscaped(), style));
}

void Va39002FrontPanel::addStatusText()
{
    statusText = new QGraphicsTextItem;
    statusText->setFont(QFont(QStringLiteral("Courier"), Va39002StatusPointSize));
    const int pictureHeight = backgroundItem ? backgroundItem->pixmap().height() : 0;
    statusText->setPos(0, pictureHeight - Va39002StatusFromBottom);
    view->graphicsScene->addItem(statusText);
}

CvnCheckBox *Va39002FrontPanel::insertRemoteTools(int lockRow)
{
    topRowLayout->insertWidget(0, linkLed);
    topRowLayout->insertWidget(1, toolBar);
    auto *lock = qobject_cast<CvnCheckBox *>(productWidgets->widget(lockRow));
    if (lock)
        topRowLayout->insertWidget(2, lock);
    return lock;
}

QString Va39002FrontPanel::volumeSummary(int first, int last) const
{
    QString summary;
    const CvnModel *rows = model();
    for (int row = first; row <= last; ++row) {
        const CvnWidget *knob = productWidgets->widget(row);
        summary += QStringLiteral("%1 = %2  ")
                       .arg(knob ? knob->nameLabelText() : QString(),
                            rows ? rows->index(row, CvnModel::CurrentValueColumn).data().toString() : QString());
    }
    return summary;
}

void Va39002FrontPanel::lockLegends(int lastRow, bool locked)
{
    for (int row = firstButtonLegendRow(); row <= lastRow; ++row) {
        if (auto *legend = qobject_cast<CvnButtonLegend *>(productWidgets->widget(row))) {
            if (legend->textItem)
                legend->textItem->setEnabled(!locked);
        }
    }
    if (noteLabel)
        noteLabel->setVisible(!locked);
}

bool Va39002FrontPanel::sameRows(const SectionPanel *other, int first, int last) const
{
    for (int row = first; row <= last; ++row) {
        if (va39002RowDiffers(this, other, row))
            return false;
    }
    return true;
}

void Va39002FrontPanel::outputSwitchesAndKnobs(QTextStream &stream, const SectionPanel *other, int first,
                                               int last) const
{
    const bool printing = !other || other == this;
    if (!printing)
        stream << (cmp(other) ? "<div class='section'>\n" : "<div class='diffsection'>\n");
    stream << "<h3>Toggle Switches and Volume Knobs</h3>\n";
    stream << "<table>\n";
    for (int row = first; row <= last; ++row) {
        if (printing) {
            stream << "<tr>" << toHtml(widget(row)) << "</tr>\n";
            continue;
        }
        stream << (va39002RowDiffers(this, other, row) ? "<tr class='diff'>" : "<tr class='notdiff'>") << "\n";
        stream << toHtml(widget(row)) << toHtml(other->widget(row)) << "</tr>\n";
    }
    stream << "</table>\n";
    // A print opened no division here.
    if (!printing)
        stream << "</div>\n";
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
