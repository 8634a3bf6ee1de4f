/*
 * Lays out a virtual front panel over a face picture and names its switches after their legends.
 * The constructor makes the remote-control tool bar; init() then places legends, switches, knobs
 * and the selector. Controls are addressed by model row: small getters ask the model for the first
 * user's rows and give an empty list or -1 when the model is of another kind. Legends and controls
 * share one table of line heights, so a change there moves both. switchLabel() goes from a switch
 * to its legend rows and reads their texts from the model.
 */
#include "vrx2001frontpanel.h"

#include "cvnbuttonlegend.h"
#include "cvncheckbox.h"
#include "cvntoggleswitch.h"
#include "cvnproductwidgets.h"
#include "vled.h"
#include "vrx2001model.h"

#include <QAction>
#include <QCheckBox>
#include <QGraphicsProxyWidget>
#include <QGraphicsTextItem>
#include <QHBoxLayout>
#include <QToolBar>

namespace {

const QString Vrx2001FacePicture = QStringLiteral(":/images/VRX2-001 Single User Virtual Panel");
const QSize Vrx2001LedSize(36, 20);
// Rows 1 to 19 inclusive, one for each entry of Vrx2001LegendCells.
const int Vrx2001FirstLegendRow = 1;
const int Vrx2001LastLegendRow = 19;

// Legend cells by index from the first legend row: column, line.
struct Vrx2001LegendCell
{
    // Index into legendColumnX, not a pixel position.
    int column;
    // Index into legendLineY, likewise.
    int line;
};
// Row 11 has index 10 and so cell {7, 8}: x is 88 + 70 * 6 = 508 and y is 334.
const Vrx2001LegendCell Vrx2001LegendCells[] = {
    {0, 1},  {1, 1},  {2, 1},  {3, 1},  {4, 1},  {6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1},
    {7, 8},  {8, 8},  {9, 8},  {10, 8}, {0, 4},  {0, 7}, {1, 4}, {1, 7}, {3, 7},
};
const int Vrx2001LegendPitch = 70;
const int Vrx2001FirstLegendX = 88;
const int Vrx2001LegendColumns = 12;
// Heights in pixels, used by legends, switches and knobs through their index. Inserting a value
// shifts every later index, in the cells above and in the line constants below.
const QList<int> Vrx2001LegendLines = {36, 118, 154, 166, 238, 252, 272, 326, 334, 370};
const int Vrx2001LegendCharacters = 5;
const qreal Vrx2001LegendScale = 0.75;

// The legends' places by index from the first legend row: the ten COM legends, then the four NAV
// ones, then EMER, NORM, XMIT and ICS.
const int Vrx2001ComLegends = 10;
// Added to a switch's place among the receive switches: the first one has legend index 10, which
// is row 11.
const int Vrx2001FirstNavLegend = 10;
const int Vrx2001NavLegends = 4;
const int Vrx2001EmerLegend = 14;
const int Vrx2001NormLegend = 15;
const int Vrx2001XmitLegend = 16;
const int Vrx2001IcsLegend = 17;
// A legend that draws nothing.
const QString Vrx2001NoLegend = QStringLiteral("----");

// This and the next four constants are indexes into Vrx2001LegendLines: 2 means y 154, 6 means
// 272, 9 means 370, 0 means 36 and 5 means 252.
const int Vrx2001SwitchesLine = 2;
const int Vrx2001EmerLine = 6;
const int Vrx2001NavSwitchesLine = 9;
const int Vrx2001TxKnobsLine = 0;
const int Vrx2001RxKnobsLine = 5;
const int Vrx2001KnobWidth = 60;
const int Vrx2001VolumeKnobWidth = 65;
// One angle per selector position; init() also makes one lamp position for each, so the length of
// this list sets both.
const QList<double> Vrx2001SelectorAngles = {-80, -70, -62, -50, -22, 22, 50, 62, 70, 80};

} // namespace

Vrx2001FrontPanel::Vrx2001FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : FrontPanel(productWidgets, QStringLiteral("FrontPanel"), parent)
{
    enableRemoteControlAction = new QAction(tr("Enable Remote Control"), this);
    programPowerUpSettingsAction = new QAction(QStringLiteral("Program Power Up Settings"), this);
    programCurrentSettingsAction = new QAction(QStringLiteral("Program Current Settings"), this);
    readPowerUpSettingsAction = new QAction(QStringLiteral("Read Power Up Settings"), this);
    readCurrentSettingsAction = new QAction(QStringLiteral("Read Current Settings"), this);
    productControlLed = new VLed(QColor(0, 255, 0, 255), VLed::Circular, this);
    productControlToolBar = new QToolBar(this);

    setTitle(QStringLiteral("Virtual Front Panel"));
    backgroundPixmap = Vrx2001FacePicture;

    // The four program and read actions start disabled; enableRemoteControlAction is left out and
    // stays enabled.
    for (QAction *action : {programPowerUpSettingsAction, programCurrentSettingsAction, readPowerUpSettingsAction,
                            readCurrentSettingsAction})
        action->setEnabled(false);
    productControlLed->setChecked(false);
    productControlLed->setMaximumSize(Vrx2001LedSize);
    productControlLed->resize(Vrx2001LedSize);

    productControlToolBar->addAction(enableRemoteControlAction);
    productControlToolBar->addAction(programPowerUpSettingsAction);
    productControlToolBar->addAction(readPowerUpSettingsAction);
    productControlToolBar->addAction(programCurrentSettingsAction);
    productControlToolBar->addAction(readCurrentSettingsAction);

    // The lamp and tool bar take places 0 and 1 of the top row, and init() counts on that when it
    // inserts the lock box at 2.
    topRowLayout->insertWidget(0, productControlLed);
    topRowLayout->insertWidget(1, productControlToolBar);
}

Vrx2001FrontPanel::~Vrx2001FrontPanel() = default;

void Vrx2001FrontPanel::init()
{
    // Here rather than in the constructor, where a derived face's lock row is not yet known.
    if (auto *lock = qobject_cast<CvnCheckBox *>(widget(lockButtonLegendsRow()))) {
        topRowLayout->insertWidget(2, lock);
        // The unique connection keeps a repeated init() from making one click call the slot twice.
        connect(lock->checkBox, &QCheckBox::toggled, this, &Vrx2001FrontPanel::onLockLabelsToggled,
                Qt::UniqueConnection);
    }
    FrontPanel::init();

    const int cells = int(sizeof(Vrx2001LegendCells) / sizeof(Vrx2001LegendCells[0]));
    for (int row = firstButtonLegendRow(); row <= lastButtonLegendRow(); ++row) {
        const int k = row - firstButtonLegendRow();
        // A derived face may have more legend rows than this table has cells; the extra rows get
        // no column or line here.
        if (k >= cells)
            continue;
        legendColumn[row] = Vrx2001LegendCells[k].column;
        legendLine[row] = Vrx2001LegendCells[k].line;
    }
    // Columns 70 apart with a gap after the fifth; column 5 sits half a step after column 4.
    for (int c = 0; c < Vrx2001LegendColumns; ++c)
        legendColumnX << Vrx2001FirstLegendX + Vrx2001LegendPitch * (c <= 5 ? c : c - 1);
    // Overwrites the 438 that the loop gave column 5 with 368 + 35 = 403. Columns 4 and 6 stay at
    // 368 and 438, so the ten COM legends, which skip column 5, are evenly spaced from 88 to 718.
    legendColumnX[5] = legendColumnX.at(4) + Vrx2001LegendPitch / 2;
    legendLineY << Vrx2001LegendLines;

    for (int row = firstButtonLegendRow(); row <= lastButtonLegendRow(); ++row) {
        addButtonLegendComboBox(row);
        auto *legend = qobject_cast<CvnButtonLegend *>(widget(row));
        // A row whose widget is not a button legend keeps its default size and scale.
        if (!legend)
            continue;
        legend->setMaxLegendSize(Vrx2001LegendCharacters);
        if (legend->textItem)
            legend->textItem->setScale(Vrx2001LegendScale);
        if (QGraphicsProxyWidget *proxy = proxies.value(row))
            proxy->setScale(Vrx2001LegendScale);
    }

    const auto y = [this](int line) { return qreal(legendLineY.at(line)); };
    const QList<int> txSwitches = txEnableSwitchRows();
    // The x position follows the row number's distance from the first switch row, not the place in
    // the list, so the rows must be consecutive for even spacing: the first switch is at 102, the
    // tenth at 732.
    for (const int row : txSwitches) {
        placeToggleSwitch(row, QStringLiteral("white"), QPointF((row - txEnableSwitchRows().value(0)) * 70 + 102,
                                                                y(Vrx2001SwitchesLine)),
                          2, 41, {QPointF(0, -10), QPointF(0, 0)});
    }
    placeToggleSwitch(emerNormSwitchRow(), QStringLiteral("red"), QPointF(100, y(Vrx2001EmerLine)), 2, 44,
                      {QPointF(0, -14), QPointF(0, 0)});
    // Takes three offsets where the other switches take two, matching the 3 passed before them.
    placeToggleSwitch(xmitIcsSwitchRow(), QStringLiteral("green"), QPointF(170, y(Vrx2001EmerLine)), 3, 44,
                      {QPointF(0, -14), QPointF(0, 0), QPointF(0, -5)});
    // The four receive switches start at 520 and, on consecutive rows, end at 730.
    for (const int row : rxEnableSwitchRows()) {
        placeToggleSwitch(row, QStringLiteral("blue"), QPointF((row - rxEnableSwitchRows().value(0)) * 70 + 520,
                                                               y(Vrx2001NavSwitchesLine)),
                          2, 41, {QPointF(0, -10), QPointF(0, 0)});
    }
    for (const int row : txVolumeKnobRows()) {
        placeKnob(row, QStringLiteral("volknob"),
                  QPointF((row - txVolumeKnobRows().value(0)) * 70 + 90, y(Vrx2001TxKnobsLine)), Vrx2001KnobWidth);
    }
    for (const int row : rxVolumeKnobRows()) {
        placeKnob(row, QStringLiteral("volknob"),
                  QPointF((row - rxVolumeKnobRows().value(0)) * 70 + 510, y(Vrx2001RxKnobsLine)), Vrx2001KnobWidth);
    }
    QList<QPointF> leds;
    // Ten lamps at x 105 to 735, all at y 190.
    for (int i = 0; i < Vrx2001SelectorAngles.size(); ++i)
        leds << QPointF(105 + 70 * i, 190);
    placeSelector(txRotatryKnobRow(), QPointF(390, 230), 90, 30, Vrx2001SelectorAngles, leds,
                  QStringLiteral("txknob90"));
    // The three single knobs form a column at x 800, 108 apart.
    placeKnob(masterRxVolumeKnobRow(), QStringLiteral("rxknob"), QPointF(800, 30), Vrx2001VolumeKnobWidth);
    placeKnob(voxVolumeKnobRow(), QStringLiteral("voxknob"), QPointF(800, 138), Vrx2001VolumeKnobWidth);
    placeKnob(icsVolumeKnobRow(), QStringLiteral("icsknob"), QPointF(800, 246), Vrx2001VolumeKnobWidth);
}

int Vrx2001FrontPanel::firstButtonLegendRow() const
{
    return Vrx2001FirstLegendRow;
}

// The last row is included; loops over the legends run up to and including it.
int Vrx2001FrontPanel::lastButtonLegendRow() const
{
    return Vrx2001LastLegendRow;
}

int Vrx2001FrontPanel::lockButtonLegendsRow() const
{
    return Vrx2001Model::LockButtonLegendsRow;
}

namespace {

// Null when the panel has no model or one of another class, which the getters below turn into "no
// rows".
const Vrx2001Model *vrx2001FaceModel(const SectionPanel *panel)
{
    return qobject_cast<const Vrx2001Model *>(panel->model());
}

} // namespace

// An empty list makes the loops in init() place nothing and makes switchLabel() find no match.
QList<int> Vrx2001FrontPanel::txEnableSwitchRows() const
{
    const Vrx2001Model *rows = vrx2001FaceModel(this);
    return rows ? rows->txEnableSwitchRows(Vrx2001Model::User1) : QList<int>();
}

QList<int> Vrx2001FrontPanel::rxEnableSwitchRows() const
{
    const Vrx2001Model *rows = vrx2001FaceModel(this);
    return rows ? rows->rxEnableSwitchRows(Vrx2001Model::User1) : QList<int>();
}

QList<int> Vrx2001FrontPanel::txVolumeKnobRows() const
{
    const Vrx2001Model *rows = vrx2001FaceModel(this);
    return rows ? rows->txVolumeKnobRows(Vrx2001Model::User1) : QList<int>();
}

QList<int> Vrx2001FrontPanel::rxVolumeKnobRows() const
{
    const Vrx2001Model *rows = vrx2001FaceModel(this);
    return rows ? rows->rxVolumeKnobRows(Vrx2001Model::User1) : QList<int>();
}

// -1 stands for "no such control" here and in the single-row getters below.
int Vrx2001FrontPanel::txRotatryKnobRow() const
{
    const Vrx2001Model *rows = vrx2001FaceModel(this);
    return rows ? rows->txRotatryKnobRow(Vrx2001Model::User1) : -1;
}

int Vrx2001FrontPanel::masterRxVolumeKnobRow() const
{
    const Vrx2001Model *rows = vrx2001FaceModel(this);
    return rows ? rows->masterRxVolumeKnobRow(Vrx2001Model::User1) : -1;
}

int Vrx2001FrontPanel::voxVolumeKnobRow() const
{
    const Vrx2001Model *rows = vrx2001FaceModel(this);
    return rows ? rows->voxVolumeKnobRow(Vrx2001Model::User1) : -1;
}

int Vrx2001FrontPanel::icsVolumeKnobRow() const
{
    const Vrx2001Model *rows = vrx2001FaceModel(this);
    return rows ? rows->icsVolumeKnobRow(Vrx2001Model::User1) : -1;
}

int Vrx2001FrontPanel::emerNormSwitchRow() const
{
    const Vrx2001Model *rows = vrx2001FaceModel(this);
    return rows ? rows->emerNormSwitchRow(Vrx2001Model::User1) : -1;
}

int Vrx2001FrontPanel::xmitIcsSwitchRow() const
{
    const Vrx2001Model *rows = vrx2001FaceModel(this);
    return rows ? rows->xmitIcsSwitchRow(Vrx2001Model::User1) : -1;
}

// Gives one legend text, or two joined by a slash for the EMER/NORM and XMIT/ICS switches, which
// read rows 15 and 16 or 17 and 18. A row that is none of these switches gives an empty string.
QString Vrx2001FrontPanel::switchLabel(int row) const
{
    const CvnModel *rows = model();
    if (!rows)
        return QString();
    QList<int> legends;
    // The place in the list, or -1. The upper limits below keep a longer switch list from running
    // into the next group's legends. Testing row >= 0 keeps a passed -1 from matching a getter's
    // -1.
    const int tx = txEnableSwitchRows().indexOf(row);
    const int rx = rxEnableSwitchRows().indexOf(row);
    if (tx >= 0 && tx < Vrx2001ComLegends)
        legends << tx;
    else if (rx >= 0 && rx < Vrx2001NavLegends)
        legends << Vrx2001FirstNavLegend + rx;
    else if (row >= 0 && row == emerNormSwitchRow())
        legends << Vrx2001EmerLegend << Vrx2001NormLegend;
    else if (row >= 0 && row == xmitIcsSwitchRow())
        legends << Vrx2001XmitLegend << Vrx2001IcsLegend;
    QStringList texts;
    for (const int index : qAsConst(legends)) {
        const int legendRow = firstButtonLegendRow() + index;
        QString text =
            rows->data(rows->index(legendRow, CvnModel::CurrentValueColumn), Qt::EditRole)
                .toString()
                .trimmed();
        // A blank or undrawn legend would leave the switch without a name, so the default text is
        // used instead, as it stands.
        if (text.isEmpty() || text == Vrx2001NoLegend)
            text = rows->data(rows->index(legendRow, CvnModel::DefaultValueColumn), Qt::EditRole)
                       .toString()
                       .trimmed();
        texts << text;
    }
    return texts.join(QLatin1Char('/'));
}

// Hands the lock box's state on, with the last legend row taken from the getter so that a derived
// face's own range applies.
void Vrx2001FrontPanel::onLockLabelsToggled(const bool &locked)
{
    lockLegends(lastButtonLegendRow(), locked);
}
