/*
 * Builds a virtual front panel on top of the layout its base class makes: it brings the legend of
 * row 9 back into view, then places toggle switches, volume knobs and a selector from fixed tables
 * of rows and coordinates. The constructor sets only the title, picture and remote tools; init()
 * does the placing and connects the signals. Knob and selector changes rebuild a summary text, and
 * the lock check box drives the locking of the legends. Comparing and printing extend the base
 * class results with the virtual-panel rows.
 */
#include "va41001frontpanel.h"

#include "cvnbuttonlegend.h"
#include "cvncheckbox.h"
#include "cvnknob.h"
#include "cvnproductwidgets.h"
#include "cvnrotaryknob.h"
#include "scrollablegroupbox.h"
#include "va41001model.h"

#include <QCheckBox>
#include <QGraphicsProxyWidget>

namespace {

const QString Va41001VirtualPanelPicture = QStringLiteral(":/images/VA41-001 Virtual Panel");

// Legend 9 goes to the end of the first legend line, one column past the last.
const int Va41001FrontLegend9Row = 9;
// Index into legendColumnX. The legend of row 9 is placed one pitch, 85, to the right of this
// entry.
const int Va41001LastColumn = 7;
const int Va41001ColumnPitch = 85;
const int Va41001ChoicesOffset = 10;
const int Va41001LastLockedLegendRow = 18;

// Toggle switches: colour, place, positions, picture width and the lever-up picture's offset.
const Va39002FrontPanel::ToggleSwitchPlace Va41001Switches[] = {
    {106, "white", 126, 61, 2, 48, -10}, {107, "white", 211, 61, 2, 48, -10}, {108, "white", 296, 61, 2, 48, -10},
    {109, "white", 381, 61, 2, 48, -10}, {110, "white", 466, 61, 2, 48, -10}, {111, "white", 551, 61, 2, 48, -10},
    {112, "blue", 636, 61, 3, 48, -10},  {113, "blue", 721, 61, 3, 48, -10},  {114, "blue", 806, 61, 2, 48, -10},
    {115, "red", 126, 209, 2, 50, -14},  {116, "green", 211, 209, 3, 50, -10},
};

// The width is not a field because the knobs in the table share Va41001KnobWidth.
struct Va41001KnobPlace
{
    int row;
    const char *picture;
    int x;
    int y;
};

const Va41001KnobPlace Va41001Knobs[] = {
    {102, "rxknob", 890, 34},
    {103, "voxknob", 616, 182},
    {104, "icsknob", 890, 182},
};
const int Va41001KnobWidth = 86;

const QPoint Va41001SelectorPlace(436, 152);
const int Va41001SelectorWidth = 108;
const int Va41001LedWidth = 38;
// One angle for each selector position. init() also takes the number of LED places from this list,
// so a new angle brings a new LED place with it.
const QList<double> Va41001SelectorAngles = {-145, -115, -85, -55, -30, 0};
const int Va41001FirstLedX = 130;
const int Va41001LedY = 105;

} // namespace

Va41001FrontPanel::Va41001FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va39002FrontPanel(productWidgets, parent)
{
    setTitle(QStringLiteral("Virtual Front Panel"));
    backgroundPixmap = Va41001VirtualPanelPicture;

    createRemoteTools();
}

Va41001FrontPanel::~Va41001FrontPanel() = default;

void Va41001FrontPanel::init()
{
    // The base class goes first because the code below adjusts its layout, reading the legend
    // coordinates and moving items already placed.
    Va39002FrontPanel::init();

    // Button 9 is in use again, at the end of the first legend line.
    if (auto *legend = qobject_cast<CvnButtonLegend *>(productWidgets->widget(Va41001FrontLegend9Row))) {
        const int x = legendColumnX.value(Va41001LastColumn) + Va41001ColumnPitch;
        const int y = legendLineY.value(0);
        if (legend->textItem) {
            legend->textItem->setVisible(true);
            legend->textItem->setPos(x, y);
        }
        // The text and the proxied widget are moved separately; the widget lands 10 right of and
        // 10 below the text position.
        if (QGraphicsProxyWidget *proxy = proxies.value(Va41001FrontLegend9Row))
            proxy->setPos(x + Va41001ChoicesOffset, y + Va41001ChoicesOffset);
    }

    if (pictureBox)
        pictureBox->setTitle(QStringLiteral("Legend Assignments"));

    for (const ToggleSwitchPlace &place : Va41001Switches)
        placeToggleSwitch(place);
    for (const Va41001KnobPlace &place : Va41001Knobs) {
        if (CvnKnob *knob = placeKnob(place.row, QString::fromLatin1(place.picture), QPointF(place.x, place.y),
                                      Va41001KnobWidth))
            connect(knob, &CvnWidget::valueChanged, this, &Va41001FrontPanel::onKnobPositionChanged);
    }
    // Six angles give x = 130, 215 and so on up to 130 + 85 * 5 = 555, each 4 to the right of a
    // white switch's x.
    QList<QPointF> leds;
    for (int position = 0; position < Va41001SelectorAngles.size(); ++position)
        leds << QPointF(Va41001FirstLedX + Va41001ColumnPitch * position, Va41001LedY);
    if (CvnRotaryKnob *selector = placeSelector(Va41001Model::TxRotaryKnobRow, Va41001SelectorPlace,
                                                Va41001SelectorWidth, Va41001LedWidth, Va41001SelectorAngles, leds))
        connect(selector, &CvnWidget::valueChanged, this, &Va41001FrontPanel::onKnobPositionChanged);

    // Left empty: the knobs' summary is composed but shown nowhere.
    addStatusText();
    if (CvnCheckBox *lock = insertRemoteTools(Va41001Model::LockButtonLegendsRow))
        connect(lock->checkBox, &QCheckBox::toggled, this, &Va41001FrontPanel::onLockLabelsToggled);
}

// The argument is ignored: whichever control moved, the whole summary is built afresh from the
// knob rows.
void Va41001FrontPanel::onKnobPositionChanged(int)
{
    m_knobSummary = knobSummary();
}

QString Va41001FrontPanel::knobSummary() const
{
    return volumeSummary(Va41001Model::RxVolumeKnobRow, Va41001Model::IcsVolumeKnobRow);
}

void Va41001FrontPanel::onLockLabelsToggled(bool locked)
{
    lockLegends(Va41001LastLockedLegendRow, locked);
}

bool Va41001FrontPanel::cmp(const SectionPanel *other) const
{
    if (!FrontPanel::cmp(other))
        return false;
    // Without another panel the base class verdict stands and no rows are compared.
    return !other || sameRows(other, Va41001Model::RxVolumeKnobRow, Va41001Model::LastToggleSwitchRow);
}

void Va41001FrontPanel::output(QTextStream &stream, const SectionPanel *other) const
{
    Va39002FrontPanel::output(stream, other);
    // These are the same row bounds as in cmp(); keep the two in step so that printed and compared
    // rows agree.
    outputSwitchesAndKnobs(stream, other, Va41001Model::RxVolumeKnobRow, Va41001Model::LastToggleSwitchRow);
}
