/*
 * Lays the control head's legends, switches, knobs and transmit selector out over a picture of its
 * face, and adds a tool bar with the two remote link actions and their LEDs. The tables below give
 * every row a column and a line; the constructor turns them into lookups and coordinates, and
 * init, which must run before the panel is shown, places the controls from these. Comparing and
 * printing panels extend the base with the knob and switch rows.
 */
#include "vch3001frontpanel.h"

#include "cvncheckbox.h"
#include "graphicsscene.h"
#include "graphicsview.h"
#include "vch3001model.h"
#include "vled.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QGraphicsProxyWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QToolBar>

namespace {

const QString Vch3001VirtualPanelPicture = QStringLiteral(":/images/VCH3-001 Virtual Panel");

// Column x: nine columns from 127, one button pitch apart. Lines 7 and 8 lie at the same y.
const int Vch3001FirstColumnX = 127;
// Column n stands at 127 + 93 * n, so the last of the nine, column 8, is at 871.
const int Vch3001ColumnPitch = 93;
const int Vch3001Columns = 9;
// The index is the line number used in Vch3001Places, so a new y belongs at the end, or the later
// lines shift.
const int Vch3001LineY[] = {19, 45, 68, 116, 135, 178, 208, 212, 212, 229, 298};

// Column and line of each row from the first legend to the last toggle switch, in row order.
struct Vch3001Place
{
    int row;
    int column;
    int line;
};
const Vch3001Place Vch3001Places[] = {
    {5, 0, 0},  {6, 1, 0},  {7, 2, 0},  {8, 3, 0},  {9, 4, 0},   {10, 5, 0},  {11, 6, 0},  {12, 6, 4},
    {13, 7, 0}, {14, 7, 4}, {15, 0, 5}, {16, 0, 10}, {17, 1, 5}, {18, 1, 10}, {19, 2, 6},  {20, 7, 7},
    {21, 3, 10}, {22, 8, 1}, {23, 8, 8}, {24, 6, 8}, {25, 4, 7},  {26, 0, 2},  {27, 1, 2},  {28, 2, 2},
    {29, 3, 2}, {30, 4, 2}, {31, 5, 2}, {32, 6, 2},  {33, 7, 2}, {34, 0, 9},  {35, 1, 9},
};

struct Vch3001Switch
{
    int row;
    const char *colour;
    int positions;
    int width;
    // Of the lever-up picture; down and centre are drawn at (10, 0) and (10, -5).
    int upOffsetY;
};
const Vch3001Switch Vch3001Switches[] = {
    {26, "white", 2, 48, -10}, {27, "white", 2, 48, -10}, {28, "white", 2, 48, -10}, {29, "white", 2, 48, -10},
    {30, "white", 2, 48, -10}, {31, "white", 2, 48, -10}, {32, "blue", 3, 48, -10},  {33, "blue", 3, 48, -10},
    {34, "red", 2, 50, -14},   {35, "green", 3, 50, -10},
};
const int Vch3001LeverOffsetX = 10;
const int Vch3001LeverDownY = 0;
const int Vch3001LeverCenterY = -5;

// Indexed by row less RxVolumeKnobRow, so the order must follow the knob rows.
const char *const Vch3001KnobPictures[] = {"rxknob", "icsknob", "voxknob"};
const int Vch3001KnobWidth = 86;
const int Vch3001KnobLeft = 8;

const int Vch3001SelectorLeft = 7;
const int Vch3001SelectorUp = 40;
const int Vch3001SelectorWidth = 108;
const int Vch3001LedWidth = 38;
// One angle for each selector position. The size of this list also sets how many LEDs init places.
const QList<double> Vch3001SelectorAngles = {-140, -117, -93, -70, -43, -12};
// The selector's LEDs stand under the COM1 to COM6 columns, on line 3.
const int Vch3001LedRight = 15;
const int Vch3001LedLine = 3;

const QPointF Vch3001WatchDogPlace(0, 350);
constexpr int Vch3001WatchDogMargin = 6;
const QColor Vch3001Lettering(240, 240, 240);
const QSize Vch3001LedSize(36, 20);

VLed *vch3001Led(QWidget *parent, const QString &name)
{
    auto *led = new VLed(QColor(0, 255, 0, 255), VLed::Circular, parent);
    led->setObjectName(name);
    led->setChecked(false);
    // The maximum keeps a layout from stretching the LED beyond its 36 by 20 pixels.
    led->setMaximumSize(Vch3001LedSize);
    led->resize(Vch3001LedSize);
    return led;
}

} // namespace

Vch3001FrontPanel::Vch3001FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : FrontPanel(productWidgets, QStringLiteral("Vch3001FrontPanel"), parent)
{
    setTitle(QStringLiteral("Virtual Front Panel"));
    backgroundPixmap = Vch3001VirtualPanelPicture;
    remoteControlAction = new QAction(tr("Enable VRX Remote Control"), this);
    remoteMonitorAction = new QAction(tr("Enable VCH3 Monitoring"), this);
    for (const Vch3001Place &place : Vch3001Places) {
        legendColumn[place.row] = place.column;
        legendLine[place.row] = place.line;
    }
    for (int column = 0; column < Vch3001Columns; ++column)
        legendColumnX << Vch3001FirstColumnX + Vch3001ColumnPitch * column;
    for (int y : Vch3001LineY)
        legendLineY << y;
}

Vch3001FrontPanel::~Vch3001FrontPanel() = default;

int Vch3001FrontPanel::firstButtonLegendRow() const
{
    return Vch3001Model::FirstLegendRow;
}

int Vch3001FrontPanel::lastButtonLegendRow() const
{
    return Vch3001Model::LastLegendRow;
}

void Vch3001FrontPanel::init()
{
    FrontPanel::init();
    for (int row = firstButtonLegendRow(); row <= lastButtonLegendRow(); ++row)
        addButtonLegendComboBox(row);

    const auto placeOf = [this](int row) {
        return QPointF(legendColumnX.value(legendColumn.value(row)), legendLineY.value(legendLine.value(row)));
    };
    for (const Vch3001Switch &lever : Vch3001Switches) {
        placeToggleSwitch(lever.row, QString::fromLatin1(lever.colour), placeOf(lever.row), lever.positions,
                          lever.width,
                          {QPointF(Vch3001LeverOffsetX, lever.upOffsetY), QPointF(Vch3001LeverOffsetX, Vch3001LeverDownY),
                           QPointF(Vch3001LeverOffsetX, Vch3001LeverCenterY)});
    }
    for (int row = Vch3001Model::RxVolumeKnobRow; row <= Vch3001Model::VoxVolumeKnobRow; ++row) {
        placeKnob(row, QString::fromLatin1(Vch3001KnobPictures[row - Vch3001Model::RxVolumeKnobRow]),
                  placeOf(row) - QPointF(Vch3001KnobLeft, 0), Vch3001KnobWidth);
    }
    QList<QPointF> leds;
    // LEDs share the x of the first legend columns, 15 to the right: position 0 is at 142 and
    // position 5 at 607, all at y 116.
    for (int position = 0; position < Vch3001SelectorAngles.size(); ++position)
        leds << QPointF(legendColumnX.value(position) + Vch3001LedRight, legendLineY.value(Vch3001LedLine));
    placeSelector(Vch3001Model::TxRotaryKnobRow,
                  placeOf(Vch3001Model::TxRotaryKnobRow) - QPointF(Vch3001SelectorLeft, Vch3001SelectorUp),
                  Vch3001SelectorWidth, Vch3001LedWidth, Vch3001SelectorAngles, leds);

    watchDogLed = vch3001Led(this, QStringLiteral("watchDogLed"));
    // Made without a parent because a graphics scene can embed only a top-level widget; the proxy
    // then owns it. Adding the LED to the form layout moves it from the panel to this widget.
    auto *watchDog = new QWidget;
    watchDog->setObjectName(QStringLiteral("watchDogWidget"));
    auto *watchDogLayout = new QFormLayout(watchDog);
    // The row stands on the face's rim, left of the legends: its label above the LED, lettered
    // as the face is, on no ground of its own.
    watchDogLayout->setRowWrapPolicy(QFormLayout::WrapAllRows);
    watchDogLayout->setContentsMargins(Vch3001WatchDogMargin, Vch3001WatchDogMargin, Vch3001WatchDogMargin,
                                       Vch3001WatchDogMargin);
    watchDog->setAttribute(Qt::WA_TranslucentBackground);
    QPalette lettering = watchDog->palette();
    lettering.setColor(QPalette::WindowText, Vch3001Lettering);
    watchDog->setPalette(lettering);
    watchDogLayout->addRow(QStringLiteral("TIMEOUT RESET:"), watchDogLed);
    watchDogProxy = view->graphicsScene->addWidget(watchDog);
    watchDogProxy->setObjectName(QStringLiteral("watchDogProxy"));
    watchDogProxy->setPos(Vch3001WatchDogPlace);
    // Starts hidden, so the row takes no part in the picture until something shows the proxy.
    watchDogProxy->hide();

    remoteControlLed = vch3001Led(this, QStringLiteral("remoteControlLed"));
    remoteMonitorLed = vch3001Led(this, QStringLiteral("remoteMonitorLed"));
    linkToolBar = new QToolBar(this);
    linkToolBar->setObjectName(QStringLiteral("linkToolBar"));
    linkToolBar->addWidget(remoteControlLed);
    linkToolBar->addAction(remoteControlAction);
    linkToolBar->addWidget(remoteMonitorLed);
    linkToolBar->addAction(remoteMonitorAction);

    // The bar reads: tool bar, lock, hint.
    topRowLayout->removeWidget(noteLabel);
    topRowLayout->addWidget(linkToolBar, 0);
    auto *lock = qobject_cast<CvnCheckBox *>(widget(Vch3001Model::LockButtonLegendsRow));
    // Without a lock control the bar goes without one, and no toggle is connected below.
    if (lock)
        topRowLayout->addWidget(lock, 0);
    // Taken out above and added again to end up last; its stretch of 1 gives the hint the spare
    // width.
    topRowLayout->addWidget(noteLabel, 1);
    if (lock && lock->checkBox)
        connect(lock->checkBox, &QCheckBox::toggled, this, &Vch3001FrontPanel::onLockLabelsToggled);
}

void Vch3001FrontPanel::onLockLabelsToggled(const bool &locked)
{
    lockLegends(lastButtonLegendRow(), locked);
}

bool Vch3001FrontPanel::cmp(const SectionPanel *other) const
{
    if (!FrontPanel::cmp(other))
        return false;
    // With no other panel the base's answer stands, and sameRows is not reached with a null
    // pointer.
    return !other || sameRows(other, Vch3001Model::RxVolumeKnobRow, Vch3001Model::XmitToggleRow);
}

void Vch3001FrontPanel::output(QTextStream &stream, const SectionPanel *other) const
{
    FrontPanel::output(stream, other);
    // Covers the same rows as cmp. Change both ranges together, or a difference cmp finds could be
    // missing from the printout.
    outputSwitchesAndKnobs(stream, other, Vch3001Model::RxVolumeKnobRow, Vch3001Model::XmitToggleRow);
}
