#include "va16100settingspanel.h"

#include "cvnmodel.h"
#include "graphicsscene.h"
#include "graphicsview.h"
#include "va16100model.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QLayout>
#include <QTextStream>

namespace {

const QString Va16100BlockDiagram = QStringLiteral(":/images/VA16-100 Block Diagram");

struct Va16100Picture
{
    const char *name;
    int x;
    int y;
};

const Va16100Picture Va16100SwitchPictures[] = {
    {":/images/DoublePoleSwitch", 643, 429}, {":/images/SwitchDown", 649, 215},
    {":/images/SwitchDown", 649, 319},       {":/images/SwitchDown", 649, 534},
    {":/images/SwitchDown", 649, 638},       {":/images/SwitchDownBottom", 649, 741},
};

struct Va16100Place
{
    int row;
    int x;
    int y;
};

// Each source selector stands above its audio output label; the input and threshold sliders of
// the six inputs alternate down one column. The outputs' box is wider than the aircraft system's,
// and the off-delay slider starts further left than the first input's line would leave it, so that
// their sliders are long enough to set a step with the mouse.
const Va16100Place Va16100Places[] = {
    {1, 22, 50},   {2, 22, 146},  {3, 22, 250},  {27, 22, 86},  {28, 22, 190}, {29, 22, 294},
    {4, 22, 472},  {5, 22, 568},  {6, 22, 672},  {30, 22, 508}, {31, 22, 612}, {32, 22, 716},
    {8, 350, 80},  {9, 350, 194}, {10, 350, 299}, {14, 350, 149}, {15, 350, 252}, {16, 350, 355},
    {11, 350, 514}, {12, 350, 618}, {13, 350, 722}, {17, 350, 570}, {18, 350, 674},
    {25, 560, 80}, {19, 780, 80}, {23, 780, 250}, {21, 780, 298}, {26, 780, 434}, {20, 780, 502},
    {24, 780, 670}, {22, 780, 722}, {7, 1020, 80}, {33, 1020, 164}, {34, 1020, 586},
};

// A source's box opens downwards over the sources below it: upper sources stack higher, and the
// aircraft system's box above the first sources.
constexpr int Va16100StackedRows = 7;
constexpr int Va16100AircraftZ = 2;

const QList<int> Va16100AircraftRows{Va16100Model::AircraftAudioSystemRow, Va16100Model::Direct1InputRow,
                                     Va16100Model::Direct2InputRow};
const QList<int> Va16100AdjustmentRows{Va16100Model::DetectorOffDelayRow, Va16100Model::GroupModeRow,
                                       Va16100Model::Output1LevelRow,     Va16100Model::Group1PriorityRow,
                                       Va16100Model::Group1MuteDepthRow,  Va16100Model::Output2LevelRow,
                                       Va16100Model::Group2PriorityRow,   Va16100Model::Group2MuteDepthRow};
// The picture packs its controls closer than they are: the columns of controls, and the top line.
const int Va16100Columns[] = {22, 350, 780, 1020};
constexpr int Va16100Gap = 2;
// Where the picture's boxes end: the group inputs' and the outputs'; the groups' switches stand
// right of their levels.
constexpr int Va16100GroupsRight = 765;
constexpr int Va16100OutputsRight = 1005;
constexpr int Va16100SwitchesLeft = 643;

constexpr int Va16100Sources = 6;
constexpr int Va16100Thresholds = 5;

} // namespace

Va16100SettingsPanel::Va16100SettingsPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : GraphicSectionPanel(productWidgets, QStringLiteral("Va16100SettingsPanel"), parent)
{
    setObjectName(QStringLiteral("Va16100SettingsPanel"));
    setTitle(QStringLiteral("Settings"));
    setIconName(QStringLiteral(":icons/frontpanel"));
}

Va16100SettingsPanel::~Va16100SettingsPanel() = default;

QString Va16100SettingsPanel::backgroundPixmapName() const
{
    return Va16100BlockDiagram;
}

void Va16100SettingsPanel::init()
{
    GraphicSectionPanel::init();
    for (const Va16100Picture &picture : Va16100SwitchPictures) {
        QGraphicsPixmapItem *item = view->graphicsScene->addPixmap(QPixmap(QString::fromLatin1(picture.name)));
        item->setPos(picture.x, picture.y);
        switchPictures << item;
    }
    // The box around it is narrower than the row's whole name.
    captionTexts[Va16100Model::AircraftAudioSystemRow] = QStringLiteral("AUDIO SYSTEM:");
    for (const Va16100Place &place : Va16100Places)
        addWidget(place.row, place.x, place.y);
    for (int i = 0; i < Va16100StackedRows; ++i) {
        if (QGraphicsProxyWidget *proxy = proxies.value(Va16100Model::AircraftAudioSystemRow - i))
            proxy->setZValue(i);
    }
    if (QGraphicsProxyWidget *proxy = proxies.value(Va16100Model::AircraftAudioSystemRow))
        proxy->setZValue(Va16100AircraftZ);
}

void Va16100SettingsPanel::showEvent(QShowEvent *event)
{
    GraphicSectionPanel::showEvent(event);
    arrangeControls();
}

// The places are the picture's; where the controls are wider or taller than the room there, they
// give way so that none lies over another, moving as little as they can. On the top line each
// slider's groove ends before the next control; the output level, which the off-delay slider still
// reaches, stands just past it, and the aircraft system's box below it. In a column, a control
// whose caption starts on the one above it moves so that its caption stands just below it.
void Va16100SettingsPanel::arrangeControls()
{
    QGraphicsProxyWidget *input = proxies.value(Va16100Model::Input1LevelRow);
    QGraphicsProxyWidget *delay = proxies.value(Va16100Model::DetectorOffDelayRow);
    QGraphicsProxyWidget *output = proxies.value(Va16100Model::Output1LevelRow);
    QGraphicsProxyWidget *aircraft = proxies.value(Va16100Model::AircraftAudioSystemRow);
    if (!input || !delay || !output || !aircraft)
        return;
    endSliderBefore(input, delay->x() - Va16100Gap);
    endSliderBefore(delay, qMin(output->x(), qreal(Va16100GroupsRight)) - Va16100Gap);
    // The levels keep to their boxes: the groups' left of their switches, the outputs' left of
    // the aircraft system.
    for (QGraphicsProxyWidget *proxy : qAsConst(proxies)) {
        if (!proxy || proxy == input || proxy == delay)
            continue;
        if (qRound(proxy->x()) == Va16100Columns[1])
            endSliderBefore(proxy, Va16100SwitchesLeft - Va16100Gap);
        else if (qRound(proxy->x()) == Va16100Columns[2])
            endSliderBefore(proxy, Va16100OutputsRight - Va16100Gap);
    }
    const qreal past = delay->x() + delay->size().width() + Va16100Gap;
    if (output->x() < past)
        output->setX(past);
    if (output->sceneBoundingRect().intersects(aircraft->sceneBoundingRect()))
        aircraft->setY(output->y() + output->size().height() + Va16100Gap + captionHeight(aircraft));
    for (const int x : Va16100Columns) {
        QList<QGraphicsProxyWidget *> column;
        for (QGraphicsProxyWidget *proxy : qAsConst(proxies)) {
            if (proxy && qRound(proxy->x()) == x)
                column << proxy;
        }
        std::sort(column.begin(), column.end(),
                  [](const QGraphicsProxyWidget *a, const QGraphicsProxyWidget *b) { return a->y() < b->y(); });
        for (int i = 1; i < column.size(); ++i) {
            const qreal below =
                column.at(i - 1)->y() + column.at(i - 1)->size().height() + Va16100Gap + captionHeight(column.at(i));
            if (column.at(i)->y() < below)
                column[i]->setY(below);
        }
    }
}

void Va16100SettingsPanel::output(QTextStream &stream, const SectionPanel *other) const
{
    if (!other)
        other = this;
    const bool compare = other != this;
    stream << "<h2>" << title << "</h2>\n";
    if (compare)
        stream << (cmp(other) ? "<div class='section'>" : "<div class='diffsection'>") << "\n";
    stream << "<h3>AUDIO SOURCES</h3>\n";
    for (int source = 1; source <= Va16100Sources; ++source) {
        QList<int> rows{source, source + Va16100Model::Audio1OutputRow - 1, source + Va16100Model::Input1LevelRow - 1};
        if (source <= Va16100Thresholds)
            rows << source + Va16100Model::Threshold1LevelRow - 1;
        stream << "<table>\n" << rowsToHtml(rows, other) << "</table>\n";
        if (source < Va16100Sources)
            stream << "<br>\n";
    }
    stream << "<h3>AIRCRAFT AUDIO SYSTEM</h3>\n<table>\n" << rowsToHtml(Va16100AircraftRows, other) << "</table>\n";
    stream << "<h3>" << (model() ? model()->productModel() : QString()) << " ADJUSTMENTS</h3>\n";
    stream << "<table>\n" << rowsToHtml(Va16100AdjustmentRows, other) << "</table>\n";
    // A plain report opened no division of its own: closing one would end the print's panel.
    if (compare)
        stream << "</div>\n";
}

bool Va16100SettingsPanel::cmp(const SectionPanel *other) const
{
    const CvnModel *mine = model();
    const CvnModel *theirs = other ? other->model() : nullptr;
    if (!mine || !theirs)
        return true;
    for (int row = Va16100Model::Source1Row; row <= Va16100Model::GroupModeRow; ++row) {
        const QVariant a = mine->data(mine->index(row, CvnModel::CurrentValueColumn), Qt::EditRole);
        const QVariant b = theirs->data(theirs->index(row, CvnModel::CurrentValueColumn), Qt::EditRole);
        if (!CvnModel::sameValue(a, b))
            return false;
    }
    return true;
}
