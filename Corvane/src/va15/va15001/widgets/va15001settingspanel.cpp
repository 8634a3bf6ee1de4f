/*
 * Builds the settings page on a block diagram, compares it with another page and writes it out as
 * HTML. init() puts the switch pictures and the controls at fixed places, and showEvent() then
 * corrects the places that depend on the real size of the controls. The panel creates the two
 * switch pictures but does not itself show or hide them as values change. cmp() and output() read
 * the model and not the controls, and output() uses cmp() to mark a page that differs.
 */
#include "va15001settingspanel.h"

#include "cvnmodel.h"
#include "graphicsscene.h"
#include "graphicsview.h"
#include "va15001model.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QTextStream>

namespace {

const QString Va15001BlockDiagramPicture = QStringLiteral(":/images/VA15-001 Block Diagram");
const QString Va15001MicBiasSwitchPicture = QStringLiteral(":/images/SW1-DN");
const QString Va15001MicImpedanceSwitchPicture = QStringLiteral(":/images/SW2-UP");
const QPoint Va15001MicBiasSwitchPlace(325, 408);
// The x here is also the limit for the microphone level slider in showEvent(): its groove ends at
// 846 - 2 = 844. Moving the picture moves that limit with it.
const QPoint Va15001MicImpedanceSwitchPlace(846, 523);
// The two choosers and their drop-down lists lie above the other controls.
const int Va15001ChooserZ = 2;
// Room between a control and the next one below it.
const int Va15001Gap = 2;

// Where the control of one model row goes, in the coordinates handed to addWidget().
struct Va15001Place {
    int row;
    int x;
    int y;
};

// The places fit the block diagram picture, so a new picture needs new numbers here. The sidetone
// level at y 242 is only a starting place, since showEvent() may push it down.
const Va15001Place Va15001Places[] = {
    {Va15001Model::AudioSystemRow, 26, 62},          {Va15001Model::AudioRxInputRow, 26, 142},
    {Va15001Model::AudioMicBiasRequiredRow, 26, 364}, {Va15001Model::AudioMicOutputRow, 26, 536},
    {Va15001Model::RxAttenuatePlusRow, 480, 152},     {Va15001Model::SidetoneEnabledRow, 480, 224},
    {Va15001Model::SidetonePlusRow, 480, 242},        {Va15001Model::MicBiasRow, 304, 364},
    {Va15001Model::MicAttenuatePlusRow, 480, 550},    {Va15001Model::MicImpedanceRow, 786, 620},
    {Va15001Model::RadioRow, 952, 62},                {Va15001Model::RadioRxOutputRow, 1012, 142},
    {Va15001Model::RadioSidetoneRequiredRow, 1012, 224}, {Va15001Model::RadioMicInputRow, 1012, 536},
    {Va15001Model::RadioMicImpedanceRow, 1012, 620}};

const QList<int> Va15001AudioSystemRows{Va15001Model::AudioSystemRow, Va15001Model::AudioRxInputRow,
                                        Va15001Model::AudioMicBiasRequiredRow, Va15001Model::AudioMicOutputRow};
const QList<int> Va15001RadioRows{Va15001Model::RadioRow, Va15001Model::RadioRxOutputRow,
                                  Va15001Model::RadioSidetoneRequiredRow, Va15001Model::RadioMicInputRow,
                                  Va15001Model::RadioMicImpedanceRow};
const QList<int> Va15001AdjustmentRows{Va15001Model::RxAttenuatePlusRow, Va15001Model::SidetoneEnabledRow,
                                       Va15001Model::SidetonePlusRow,    Va15001Model::MicBiasRow,
                                       Va15001Model::MicAttenuatePlusRow, Va15001Model::MicImpedanceRow};

// The scene owns the item it returns, so the panel's pointers to the pictures must not be deleted
// and hold only as long as the scene does.
QGraphicsPixmapItem *va15001AddPicture(GraphicsScene *scene, const QString &name, const QPoint &place)
{
    QGraphicsPixmapItem *item = scene->addPixmap(QPixmap(name));
    item->setPos(place);
    return item;
}

} // namespace

Va15001SettingsPanel::Va15001SettingsPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : GraphicSectionPanel(productWidgets, QStringLiteral("Va15001SettingsPanel"), parent)
{
    setObjectName(QStringLiteral("Va15001SettingsPanel"));
    setTitle(QStringLiteral("Settings"));
    setIconName(QStringLiteral(":icons/frontpanel"));
}

Va15001SettingsPanel::~Va15001SettingsPanel() = default;

QString Va15001SettingsPanel::backgroundPixmapName() const
{
    return Va15001BlockDiagramPicture;
}

void Va15001SettingsPanel::init()
{
    GraphicSectionPanel::init();
    // The pictures are added before the controls: of two items with the same z value, the one
    // added later lies on top.
    micBiasSwitchItem = va15001AddPicture(view->graphicsScene, Va15001MicBiasSwitchPicture, Va15001MicBiasSwitchPlace);
    micImpedanceSwitchItem =
        va15001AddPicture(view->graphicsScene, Va15001MicImpedanceSwitchPicture, Va15001MicImpedanceSwitchPlace);
    for (const Va15001Place &place : Va15001Places)
        addWidget(place.row, place.x, place.y);
    // Items start with z value 0, so 2 lifts the choosers above the others. A row without a proxy
    // gives null and is passed over.
    for (int row : {Va15001Model::AudioSystemRow, Va15001Model::RadioRow}) {
        if (QGraphicsProxyWidget *proxy = proxies.value(row))
            proxy->setZValue(Va15001ChooserZ);
    }
}

// The places are the picture's; the sidetone level and its caption give way below the sidetone
// switch when the switch's row is taller than the room the picture leaves them.
void Va15001SettingsPanel::showEvent(QShowEvent *event)
{
    GraphicSectionPanel::showEvent(event);
    const QGraphicsProxyWidget *upper = proxies.value(Va15001Model::SidetoneEnabledRow);
    QGraphicsProxyWidget *lower = proxies.value(Va15001Model::SidetonePlusRow);
    // With the switch at y 224 and 30 high and a caption of 16, the level goes to 224 + 30 + 2 +
    // 16 = 272 instead of 242. As qMax() starts from the present y, showing the page again does
    // not push it further, and it never moves up.
    if (upper && lower)
        lower->setY(qMax(lower->y(), upper->y() + upper->size().height() + Va15001Gap + captionHeight(lower)));
    // The microphone level's groove ends before the switch picture beside it.
    if (micImpedanceSwitchItem)
        endSliderBefore(proxies.value(Va15001Model::MicAttenuatePlusRow), micImpedanceSwitchItem->x() - Va15001Gap);
}

// Stops at the first row that differs. With no other panel, or no model on either side, there is
// nothing to compare and the answer is true.
bool Va15001SettingsPanel::cmp(const SectionPanel *other) const
{
    const CvnModel *mine = model();
    const CvnModel *theirs = other ? other->model() : nullptr;
    if (!mine || !theirs)
        return true;
    for (int row = Va15001Model::AudioSystemRow; row <= Va15001Model::RadioBluetoothProfileRow; ++row) {
        const QVariant a = mine->data(mine->index(row, CvnModel::CurrentValueColumn), Qt::EditRole);
        const QVariant b = theirs->data(theirs->index(row, CvnModel::CurrentValueColumn), Qt::EditRole);
        if (!CvnModel::sameValue(a, b))
            return false;
    }
    return true;
}

void Va15001SettingsPanel::output(QTextStream &stream, const SectionPanel *other) const
{
    // Without another panel the page is set against itself, which makes compare false below and
    // leaves out the division. Passing this panel as other has the same effect.
    if (!other)
        other = this;
    const bool compare = other != this;
    stream << "<h2>" << title << "</h2>\n";
    // The division opened here is closed at the end under the same condition; the two must stay
    // paired. Its class tells a page with equal values from one that differs.
    if (compare)
        stream << (cmp(other) ? "<div class='section'>" : "<div class='diffsection'>") << "\n";
    stream << "<h3>AIRCRAFT AUDIO SYSTEM</h3>\n";
    stream << "<table>\n" << rowsToHtml(Va15001AudioSystemRows, other) << "\n</table>\n";
    stream << "<h3>NON-AIRCRAFT RADIO</h3>\n";
    stream << "<table>\n" << rowsToHtml(Va15001RadioRows, other) << "\n</table>\n";
    stream << "<h3>" << (model() ? model()->productModel() : QString()) << " ADJUSTMENTS</h3>\n";
    stream << "<table>\n" << rowsToHtml(Va15001AdjustmentRows, other) << "\n</table>\n";
    // A plain report opened no section here: the report frame's own division stays open.
    if (compare)
        stream << "</div>\n";
}
