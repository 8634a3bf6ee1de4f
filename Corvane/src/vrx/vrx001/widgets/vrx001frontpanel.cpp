/*
 * Lays live controls over a picture of a control face, using fixed tables of row numbers and
 * coordinates. The constructor prepares only the tools, the title and the picture name. init()
 * then lets the base build its part, moves the legends and places the switches, knobs and selector
 * by model row. Each placed knob and the selector report to one slot, which rebuilds a text
 * summary of three volumes, as does showing the panel. Comparing and printing both extend the base
 * over the same span of rows.
 */
#include "vrx001frontpanel.h"

#include "cvnbuttonlegend.h"
#include "cvncheckbox.h"
#include "cvnknob.h"
#include "cvnrotaryknob.h"
#include "cvnproductwidgets.h"
#include "scrollablegroupbox.h"
#include "vrx001model.h"

#include <QCheckBox>
#include <QGraphicsProxyWidget>

namespace {

const QString Vrx001VirtualPanelPicture = QStringLiteral(":/images/VRX-001 Virtual Panel");

// Legends: where each row's text sits on the picture; its choices open a little lower right.
struct Vrx001LegendPlace
{
    int row;
    int x;
    int y;
};

// Horizontal distance between neighbouring columns of the picture. The tables hold it already
// worked out: the eleventh legend sits at 125 + 10 * 93 = 1055, the eleventh switch at 137 + 930 =
// 1067. Only the LED places are computed from it, so a new pitch means new tables too.
const int Vrx001Pitch = 93;
const Vrx001LegendPlace Vrx001Legends[] = {
    {1, 125, 158},  {2, 218, 158},  {3, 311, 158},  {4, 404, 158},  {5, 497, 158},  {6, 590, 158},
    {7, 683, 158},  {8, 776, 158},  {9, 869, 158},  {10, 962, 158}, {11, 1055, 158}, {12, 125, 318},
    {13, 218, 318}, {14, 311, 346}, {15, 776, 354}, {16, 125, 438}, {17, 218, 438}, {18, 404, 438},
};
const int Vrx001ChoicesOffset = 10;
const int Vrx001Legend9Row = 9;
const int Vrx001LastLockedLegendRow = 18;

const Va39002FrontPanel::ToggleSwitchPlace Vrx001Switches[] = {
    {111, "white", 137, 209, 2, 48, -10}, {112, "white", 230, 209, 2, 48, -10}, {113, "white", 323, 209, 2, 48, -10},
    {114, "white", 416, 209, 2, 48, -10}, {115, "white", 509, 209, 2, 48, -10}, {116, "white", 602, 209, 2, 48, -10},
    {117, "blue", 695, 209, 2, 48, -10},  {118, "blue", 788, 209, 2, 48, -10},  {119, "blue", 881, 209, 2, 48, -10},
    {120, "blue", 974, 209, 2, 48, -10},  {121, "blue", 1067, 209, 2, 48, -10}, {122, "red", 137, 366, 2, 50, -14},
    {123, "green", 230, 366, 3, 50, -10},
};

struct Vrx001KnobPlace
{
    int row;
    const char *picture;
    int x;
    int y;
};

// The radio volume knobs in a line above the legends, then the RX, VOX and ICS volumes.
const Vrx001KnobPlace Vrx001Knobs[] = {
    {124, "volknob", 122, 44}, {125, "volknob", 215, 44},  {126, "volknob", 308, 44},
    {127, "volknob", 401, 44}, {128, "volknob", 494, 44},  {129, "volknob", 587, 44},
    {130, "volknob", 680, 44}, {131, "volknob", 773, 44},  {132, "volknob", 866, 44},
    {133, "volknob", 959, 44}, {134, "volknob", 1052, 44}, {107, "rxknob", 1150, 182},
    {108, "voxknob", 672, 324}, {109, "icsknob", 1150, 324},
};
const int Vrx001KnobWidth = 86;

// The transmit selector: one stop and one LED place per transceiver.
const QPointF Vrx001SelectorPlace(490, 308);
const int Vrx001SelectorWidth = 108;
const int Vrx001LedWidth = 38;
// The number of angles also sets the number of LED places that init() computes, so the two stay
// equal when a stop is added here.
const QList<double> Vrx001SelectorAngles = {-140, -117, -93, -66, -39, -8};
const int Vrx001FirstLedX = 142;
const int Vrx001LedY = 254;

} // namespace

Vrx001FrontPanel::Vrx001FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va39002FrontPanel(productWidgets, parent)
{
    createRemoteTools();
    setTitle(QStringLiteral("Virtual Front Panel"));
    backgroundPixmap = Vrx001VirtualPanelPicture;
}

Vrx001FrontPanel::~Vrx001FrontPanel() = default;

void Vrx001FrontPanel::init()
{
    // The base goes first, because the loops below look up and move legend texts and choice
    // proxies instead of creating them.
    Va39002FrontPanel::init();
    if (pictureBox)
        pictureBox->setTitle(QStringLiteral("Legend Assignments"));

    for (const Vrx001LegendPlace &place : Vrx001Legends) {
        // The cast gives null for a missing row or a control of another kind. Such a row is
        // skipped whole, its choices included.
        auto *legend = qobject_cast<CvnButtonLegend *>(productWidgets->widget(place.row));
        if (!legend || !legend->textItem)
            continue;
        legend->textItem->setPos(place.x, place.y);
        // Button 9 is in use again.
        if (place.row == Vrx001Legend9Row)
            legend->textItem->setVisible(true);
        // Row 1 has its text at 125, 158 and so its choices at 135, 168. A row without a proxy
        // yields null and only its text moves.
        if (QGraphicsProxyWidget *proxy = proxies.value(place.row))
            proxy->setPos(place.x + Vrx001ChoicesOffset, place.y + Vrx001ChoicesOffset);
    }

    for (const ToggleSwitchPlace &place : Vrx001Switches)
        placeToggleSwitch(place);
    for (const Vrx001KnobPlace &place : Vrx001Knobs) {
        if (CvnKnob *knob = placeKnob(place.row, QString::fromLatin1(place.picture), QPointF(place.x, place.y),
                                      Vrx001KnobWidth))
            connect(knob, &CvnWidget::valueChanged, this, &Vrx001FrontPanel::onKnobPositionChanged);
    }
    QList<QPointF> leds;
    // The six stops give x = 142, 235, 328, 421, 514 and 607, all at y = 254.
    for (int position = 0; position < Vrx001SelectorAngles.size(); ++position)
        leds << QPointF(Vrx001FirstLedX + Vrx001Pitch * position, Vrx001LedY);
    if (CvnRotaryKnob *selector = placeSelector(Vrx001Model::TxRotaryKnobRow, Vrx001SelectorPlace, Vrx001SelectorWidth,
                                                Vrx001LedWidth, Vrx001SelectorAngles, leds))
        connect(selector, &CvnWidget::valueChanged, this, &Vrx001FrontPanel::onKnobPositionChanged);

    addStatusText();
    if (CvnCheckBox *lock = insertRemoteTools(Vrx001Model::LockButtonLegendsRow))
        connect(lock->checkBox, &QCheckBox::toggled, this, &Vrx001FrontPanel::onLockLabelsToggled);
}

QString Vrx001FrontPanel::statusSummary() const
{
    return m_statusSummary;
}

void Vrx001FrontPanel::onKnobPositionChanged(int)
{
    // The argument is ignored: whichever control moved, the summary is read afresh from the RX to
    // the ICS volume row.
    refreshStatusText();
}

void Vrx001FrontPanel::showEvent(QShowEvent *event)
{
    Va39002FrontPanel::showEvent(event);
    // Fills the summary even if no knob has moved yet; before the first show or move it is empty.
    refreshStatusText();
}

void Vrx001FrontPanel::refreshStatusText()
{
    m_statusSummary = volumeSummary(Vrx001Model::RxVolumeKnobRow, Vrx001Model::IcsVolumeKnobRow);
}

void Vrx001FrontPanel::onLockLabelsToggled(bool locked)
{
    lockLegends(Vrx001LastLockedLegendRow, locked);
}

bool Vrx001FrontPanel::cmp(const SectionPanel *other) const
{
    if (!Va39002FrontPanel::cmp(other))
        return false;
    // A null panel counts as equal once the base has accepted it. Keep this span the same as in
    // output(), or a difference could be found and not printed.
    return !other || sameRows(other, Vrx001Model::RxVolumeKnobRow, Vrx001Model::LastToggleSwitchRow);
}

void Vrx001FrontPanel::output(QTextStream &stream, const SectionPanel *other) const
{
    Va39002FrontPanel::output(stream, other);
    outputSwitchesAndKnobs(stream, other, Vrx001Model::RxVolumeKnobRow, Vrx001Model::LastToggleSwitchRow);
}
