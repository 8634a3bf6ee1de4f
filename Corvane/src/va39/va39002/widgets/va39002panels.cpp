/*
 * Adapts five VA39-001 pages to the VA39-002: each base class builds its page, then the code here
 * hides, adds or relabels parts of it. The front panel also holds the tools for remote-controlled
 * variants. createRemoteTools fills the LED, tool bar and action pointers that insertRemoteTools,
 * settingsActions and toggleRemoteControl use, so it has to run before them. Controls are fetched
 * by row number from the shared product widgets, and a row without the expected control is skipped
 * or left blank.
 */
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

} // namespace

Va39002FrontPanel::Va39002FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va39001FrontPanel(productWidgets, parent)
{
    // Set in the constructor so that the path is in place before init runs the base init.
    backgroundPixmap = Va39002Faceplate;
}

Va39002FrontPanel::~Va39002FrontPanel() = default;

void Va39002FrontPanel::init()
{
    // The base init goes first; the background item and the button proxies are looked up only
    // after it.
    Va39001FrontPanel::init();
    if (backgroundItem)
        backgroundItem->setOffset(0, 0);
    // The caption and the button's proxy are hidden separately, so a row that lacks one still
    // loses the other.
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
    // The offsets go in the order up, down, centre, and only the first varies: an upOffset of -9
    // gives (0, -9), (0, 0), (0, -5).
    FrontPanel::placeToggleSwitch(place.row, QString::fromLatin1(place.colour), QPointF(place.x, place.y),
                                  place.positions, place.width,
                                  {QPointF(0, place.upOffset), Va39002LeverDownOffset, Va39002LeverCenterOffset});
}

void Va39002FrontPanel::createRemoteTools()
{
    enableRemoteControlAction = new QAction(tr("Enable Remote Control"), this);
    programPowerUpSettingsAction = new QAction(QStringLiteral("Program Power Up Settings"), this);
    programCurrentSettingsAction = new QAction(QStringLiteral("Program Current Settings"), this);
    readPowerUpSettingsAction = new QAction(QStringLiteral("Read Power Up Settings"), this);
    readCurrentSettingsAction = new QAction(QStringLiteral("Read Current Settings"), this);
    // settingsActions reads the four members, so they must all be assigned before this loop.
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
    // The state before the call picks the direction, and this one flag then drives the LED, the
    // actions, the console and the text.
    const bool opening = !control->isOpen();
    if (opening && !control->open())
        return;
    if (!opening)
        control->close();
    linkLed->setChecked(opening);
    // While open the light follows whether the unit answers.
    disconnect(control, &AbstractRemoteControl::answeringChanged, linkLed, nullptr);
    // The disconnect above drops the connection of an earlier open, so reopening does not stack a
    // second one. The isOpen test keeps a late answer from lighting the LED after a close.
    if (opening)
        connect(control, &AbstractRemoteControl::answeringChanged, linkLed,
                [this, control](bool answering) { linkLed->setChecked(answering && control->isOpen()); });
    for (QAction *action : settingsActions())
        action->setEnabled(opening);
    // Without an options object, or without the SuperUser flag, the console stays hidden even on
    // an open link.
    control->consoleWidget()->setVisible(opening && g_cvnOptions && (g_cvnOptions->flags() & CvnOptions::SuperUser));
    if (opening)
        control->showStateOn(enableRemoteControlAction, tr("Close Remote Control on %1").arg(port));
    else
        enableRemoteControlAction->setText(tr("Enable Remote Control on %1").arg(port));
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
    // Escaping keeps a legend such as A<B from being read as markup. Both arguments go in one arg
    // call, so a %2 inside the legend is not replaced by the style.
    legend->textItem->setHtml(QStringLiteral("<a href='btn' style='%2'>%1</a>").arg(text.toHtmlEscaped(), style));
}

void Va39002FrontPanel::addStatusText()
{
    statusText = new QGraphicsTextItem;
    statusText->setFont(QFont(QStringLiteral("Courier"), Va39002StatusPointSize));
    const int pictureHeight = backgroundItem ? backgroundItem->pixmap().height() : 0;
    // A picture 700 high puts the line at y = 600; without a background item the height counts as
    // 0 and y is -100.
    statusText->setPos(0, pictureHeight - Va39002StatusFromBottom);
    // The scene takes ownership of the item, which was made without a parent.
    view->graphicsScene->addItem(statusText);
}

CvnCheckBox *Va39002FrontPanel::insertRemoteTools(int lockRow)
{
    // Inserting at 0, 1 and 2 pushes what the row already holds to the right. If lockRow has no
    // check box, the LED and tool bar still go in and null is returned.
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
    // Both ends are included. Two knobs named A and B with values 5 and 6 give "A = 5  B = 6  ",
    // trailing spaces included; first above last gives an empty string.
    for (int row = first; row <= last; ++row) {
        const CvnWidget *knob = productWidgets->widget(row);
        summary += QStringLiteral("%1 = %2  ")
                       .arg(knob ? knob->nameLabelText() : QString(),
                            rows ? rows->index(row, CvnModel::CurrentValueColumn).data().toString() : QString());
    }
    return summary;
}

Va39002RxvrsPanel::Va39002RxvrsPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : RxvrsPanel(productWidgets, parent)
{
    // The &nbsp; entities hold the gaps open, since rich text folds ordinary spaces into one.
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
    // Hidden, not deleted, so the base class's pointer to the box stays valid.
    paBox->hide();
}

Va39002SideTonesPanel::~Va39002SideTonesPanel() = default;

Va39002PinConfigPanel::Va39002PinConfigPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va39001PinConfigurationPanel(productWidgets, parent)
{
    // Va39002Widgets makes this control; with a widget set that lacks the row, the page stays as
    // the base built it.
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
    // The sheets are relabelled after the base init, so these values replace whatever it gave
    // them.
    Va39001ConnectorMapPanel::init();
    for (ConnectorMapWidget *sheet : connectorMaps) {
        sheet->drawing = Va39002Folder;
        sheet->revision = Va39002Revision;
    }
}
