/*
 * Builds the settings page by laying the model's controls over a block diagram, and compares or
 * prints the page's values. One table drives the layout: init() places each row's control at its
 * picture position and limits its width where the table gives a right edge. Comparison and HTML
 * output work from the model's rows instead, so a new row needs a place in the table and also in
 * one of the lists in output().
 */
#include "va15805settingspanel.h"

#include "cvnmodel.h"
#include "cvnwidget.h"
#include "va15805model.h"

#include <QGraphicsProxyWidget>
#include <QTextStream>

namespace {

struct Va15805Placement
{
    int row;
    int x;
    // Position of the control's top left corner, in the pixels of the block diagram, so replacing
    // the picture with one of another size means measuring these again.
    int y;
    // The inner edge of the box the control sits in: a choice's text never reaches the box's
    // border. 0 for a level row, whose parts are laid out at fixed widths.
    int right;
};

// The boxes' inner right edges on the picture.
constexpr int Va15805HeadsetBoxRight = 280;
constexpr int Va15805AdapterBoxRight = 882;
constexpr int Va15805IntercomBoxRight = 1167;

// Laid out on the 1183 x 770 block diagram.
const Va15805Placement va15805Placements[] = {
    {Va15805Model::HeadsetRow, 26, 62, Va15805HeadsetBoxRight},
    {Va15805Model::HeadsetPhonesInputRow, 26, 142, Va15805HeadsetBoxRight},
    {Va15805Model::HeadsetMicOutputRow, 26, 536, Va15805HeadsetBoxRight},
    {Va15805Model::PhonesLevelPlusRow, 480, 152, 0},
    {Va15805Model::MicBiasRow, 304, 364, Va15805AdapterBoxRight},
    {Va15805Model::MicLevelPlusRow, 480, 550, 0},
    {Va15805Model::IntercomRow, 952, 62, Va15805IntercomBoxRight},
    {Va15805Model::IntercomPhonesOutputRow, 1012, 142, Va15805IntercomBoxRight},
    {Va15805Model::IntercomMicInputRow, 1012, 536, Va15805IntercomBoxRight},
    {Va15805Model::IntercomMicImpedanceRow, 1012, 620, Va15805IntercomBoxRight},
};

// The selectors' lists open over the controls below them.
const int va15805RaisedRows[] = {Va15805Model::IntercomRow, Va15805Model::HeadsetRow};
// Graphics items start at z 0, so any positive value lifts these two above controls left at the
// default.
constexpr qreal va15805RaisedZ = 2;

} // namespace

Va15805SettingsPanel::Va15805SettingsPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : GraphicSectionPanel(productWidgets, QStringLiteral("Va15805SettingsPanel"), parent)
{
    setTitle(QStringLiteral("Settings"));
    setIconName(QStringLiteral(":icons/frontpanel"));
    backgroundPixmap = QStringLiteral(":/images/VA15-805 Block Diagram");
}

Va15805SettingsPanel::~Va15805SettingsPanel() = default;

void Va15805SettingsPanel::init()
{
    // The base class initialises before any control is placed. The raising loop comes last because
    // it looks up proxies by row, which the placed controls need to have by then.
    GraphicSectionPanel::init();
    for (const Va15805Placement &place : va15805Placements) {
        addWidget(place.row, place.x, place.y);
        CvnWidget *control = widget(place.row);
        // The limit is a width, not a coordinate: the headset choice gets 280 - 26 = 254 pixels,
        // the intercom choice 1167 - 952 = 215, and the intercom's facts, which start further
        // right, 1167 - 1012 = 155. Level rows carry 0 and are skipped.
        if (control && place.right > 0)
            control->keepWithin(place.right - place.x);
    }
    for (int row : va15805RaisedRows) {
        if (QGraphicsProxyWidget *proxy = proxies.value(row))
            proxy->setZValue(va15805RaisedZ);
    }
}

QString Va15805SettingsPanel::backgroundPixmapName() const
{
    return QStringLiteral(":/images/VA15-805 Block Diagram");
}

bool Va15805SettingsPanel::isPrintable() const
{
    return true;
}

bool Va15805SettingsPanel::isSharedPanel() const
{
    return false;
}

// Deliberately empty override: a model change triggers no work in the panel itself, and the base
// class's handler is not called.
void Va15805SettingsPanel::onDataChanged(const QModelIndex &, const QModelIndex &, const QVector<int> &)
{
}

// True means no difference was found. A missing panel or model on either side also counts as
// equal, so there is nothing to mark as different.
bool Va15805SettingsPanel::cmp(const SectionPanel *other) const
{
    const CvnModel *mine = model();
    const CvnModel *theirs = other ? other->model() : nullptr;
    if (!mine || !theirs)
        return true;
    // Walks every row number from the headset to the intercom's mic impedance, so it relies on the
    // order of the model's row enumeration. A row inserted between those two joins the comparison
    // by itself; one placed outside them, even if shown on this page, does not.
    for (int row = Va15805Model::HeadsetRow; row <= Va15805Model::IntercomMicImpedanceRow; ++row) {
        const QVariant a = mine->data(mine->index(row, CvnModel::CurrentValueColumn), Qt::EditRole);
        const QVariant b = theirs->data(theirs->index(row, CvnModel::CurrentValueColumn), Qt::EditRole);
        if (!CvnModel::sameValue(a, b))
            return false;
    }
    return true;
}

// Without another panel the page is set against itself, which turns off the comparison division
// and leaves a plain printout. With one, cmp() picks the division's class, and rowsToHtml()
// receives the other panel for each group of rows.
void Va15805SettingsPanel::output(QTextStream &stream, const SectionPanel *other) const
{
    if (!other)
        other = this;
    // Printing wraps each panel in a division of its own: only a comparison opens one here.
    const bool compare = other != this;
    stream << "<h2>" << title << "</h2>\n";
    if (compare)
        stream << (cmp(other) ? "<div class='section'>" : "<div class='diffsection'>") << "\n";
    stream << "<h3>HEADSET SELECTION</h3>\n<table>\n"
           << rowsToHtml({Va15805Model::HeadsetRow, Va15805Model::HeadsetPhonesInputRow, Va15805Model::HeadsetMicOutputRow},
                         other)
           << "</table>\n";
    stream << "<h3>INTERCOM SELECTION</h3>\n<table>\n"
           << rowsToHtml({Va15805Model::IntercomRow, Va15805Model::IntercomPhonesOutputRow,
                          Va15805Model::IntercomMicInputRow, Va15805Model::IntercomMicImpedanceRow},
                         other)
           << "</table>\n";
    // The heading takes the product's name from the model; without a model that part is empty.
    stream << "<h3>" << (model() ? model()->productModel() : QString()) << " ADJUSTMENTS</h3>\n<table>\n"
           << rowsToHtml({Va15805Model::PhonesLevelPlusRow, Va15805Model::MicBiasRow, Va15805Model::MicLevelPlusRow}, other)
           << "</table>\n";
    if (compare)
        stream << "</div>\n";
}
