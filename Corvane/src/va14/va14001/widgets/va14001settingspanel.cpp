/*
 * Lays out the VA14-001 settings page as controls placed over a picture, and writes the same
 * settings as an HTML report. init() builds the pictures, controls and buttons; showEvent() then
 * moves or narrows whatever has grown too large for its place. setupUIForProfile() swaps the
 * picture and moves the input levels, and setConnected() switches the buttons that need a unit.
 * The methods share proxies, which finds a control's place in the scene by its model row. The
 * panel of the second hardware runs the base's init() first and then hides, removes, moves and
 * adds controls.
 */
#include "va14001settingspanel.h"

#include "cvncombobox.h"
#include "cvnlineedit.h"
#include "cvnmodel.h"
#include "cvnslider.h"
#include "cvnoptions.h"
#include "cvnwidget.h"
#include "graphicsscene.h"
#include "graphicsview.h"
#include "logger.h"
#include "va14001model.h"
#include "va14001modelv2.h"

#include <QComboBox>
#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QPointer>
#include <QGraphicsSimpleTextItem>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTextStream>
#include <QtMath>

namespace {

const QString Va14001MusicSourcePicture = QStringLiteral(":/images/VA14-001 Music Source");
const QString Va14001CellPhonePicture = QStringLiteral(":/images/VA14-001 Cell Phone");
const QString Va14001CellPhoneRevDPicture = QStringLiteral(":/images/VA14-001 Cell Phone Rev D");
const QString Va14001MicBiasOffPicture = QStringLiteral(":/images/swmicbias-off");
const QString Va14001SideToneOnPicture = QStringLiteral(":/images/swsidetone-on");
const QString Va14001Warning =
    QStringLiteral("Ensure Paired Phone's Bluetooth is not connected to the VA14 during configuration setup.");
// Relative to the picture the text belongs to; the negative y puts it above the picture's top
// edge.
const QPointF Va14001WarningPlace(225, -20);
const int Va14001WarningPointSize = 12;
// Rows 1 and 2 share a place: the unused one is disabled, both stay above the picture.
const int Va14001SystemZ = 2;

// A model row and the scene position of its control's top left corner.
struct Va14001Place {
    int row;
    int x;
    int y;
};

// Placed before the mic-bias picture, then after it (its stacking order matters). The Bluetooth
// source stands low enough for its caption to clear its box's title.
const Va14001Place Va14001FirstPlaces[] = {
    {Va14001Model::AudioSystemRow, 26, 62},    {Va14001Model::MusicSystemRow, 26, 62},
    {Va14001Model::RxInputLeftRow, 26, 140},   {Va14001Model::RxInputRightRow, 26, 248},
    {Va14001Model::MicBiasRequiredRow, 26, 282}, {Va14001Model::MicOutputRow, 26, 362},
    {Va14001Model::SerialPortRow, 26, 570}};
// Items of equal Z are drawn in the order they were added, so these come out above the mic-bias
// picture.
const Va14001Place Va14001LaterPlaces[] = {
    {Va14001Model::MicBiasRow, 485, 304},        {Va14001Model::MusicRightAttenuateRow, 630, 144},
    {Va14001Model::MusicLeftAttenuateRow, 630, 234}, {Va14001Model::SideToneRow, 682, 304},
    {Va14001Model::BluetoothSourceRow, 948, 150}, {Va14001Model::VolumeRow, 872, 470},
    {Va14001Model::ProfileRow, 872, 540},        {Va14001Model::SecurityRow, 872, 615}};
const QPoint Va14001MicBiasOffPlace(459, 334);
const QPoint Va14001DeviceNamePlace(872, 410);
const QPoint Va14001EditNamePlace(1010, 419);
const QPoint Va14001ClearPairingPlace(930, 690);
const QPoint Va14001SetDefaultsPlace(1010, 690);
// Room between a control and the next one to its right.
const int Va14001Gap = 6;
// Where the adapter's box on the pictures ends.
const int Va14001AdapterRight = 850;
// Input-level rows 12 and 13 by profile.
const QPoint Va14001LeftInputPlaces[] = {{26, 200}, {26, 126}};
// The first entry serves every profile but 1, the second serves profile 1.
const QPoint Va14001RightInputPlaces[] = {{26, 280}, {26, 216}};

// Override the places above for three rows; init() of the second hardware's panel applies them
// after the base has placed the controls.
const Va14001Place Va14001MovedPlacesv2[] = {{Va14001Model::MicOutputRow, 26, 346},
                                             {Va14001Model::MicBiasRow, 480, 304},
                                             {Va14001Model::SideToneRow, 660, 304}};
const int Va14001RowsOffPicturev2[] = {Va14001Model::VolumeRow, Va14001Model::ProfileRow,
                                       Va14001Model::SecurityRow};
const QPoint Va14001MicInputPlacev2(604, 384);
const QPoint Va14001SideToneOnPlacev2(568, 313);
const QPoint Va14001FlashUpdatePlacev2(875, 700);
const QPoint Va14001OperatingPlacev2(1010, 700);

// The button has no parent, as a widget must be top-level to go into a scene, and starts disabled
// until setConnected() enables it.
QPushButton *va14001Button(const QString &text, const QString &name)
{
    auto *button = new QPushButton(text);
    button->setObjectName(name);
    button->setEnabled(false);
    return button;
}

// The scene owns the proxy and the proxy owns the widget, so neither needs deleting elsewhere. The
// proxy is not entered in proxies; later code finds it through va14001ProxyOf().
QGraphicsProxyWidget *va14001AddToScene(GraphicsScene *scene, QWidget *widget, const QPoint &place)
{
    QGraphicsProxyWidget *proxy = scene->addWidget(widget);
    proxy->setPos(place);
    return proxy;
}

// Searches the whole scene, for controls such as the buttons that have no row in proxies. Returns
// null when no proxy holds the control.
QGraphicsProxyWidget *va14001ProxyOf(const GraphicsScene *scene, const QWidget *control)
{
    for (QGraphicsItem *item : scene->items()) {
        auto *proxy = qgraphicsitem_cast<QGraphicsProxyWidget *>(item);
        if (proxy && proxy->widget() == control)
            return proxy;
    }
    return nullptr;
}

// Two controls side by side on one line: the left one ends before the right one, however long
// its captions are.
void va14001EndBefore(QGraphicsProxyWidget *left, const QGraphicsProxyWidget *right)
{
    // Moves the left control and leaves the right one in place. With places 930 and 1010, a width
    // of 90 would reach 1026 with the gap, so the left one goes to 1010 - 6 - 90 = 914; up to a
    // width of 74 it stays.
    if (left && right && left->x() + left->size().width() + Va14001Gap > right->x())
        left->setX(right->x() - Va14001Gap - left->size().width());
}

// Gives 0 without a model and for a value that is no number, so both read as profile 0 or as mic
// bias off.
int va14001RowValue(const CvnModel *model, int row)
{
    return model ? model->data(model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole).toInt() : 0;
}

} // namespace

// The order of backgroundNames is the profile number: 0 shows the music source, 1 the cell phone.
// The names are loaded in init(), so a derived constructor can still replace them.
Va14001SettingsPanel::Va14001SettingsPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : GraphicSectionPanel(productWidgets, QStringLiteral("Va14001SettingsPanel"), parent)
{
    setObjectName(QStringLiteral("Va14001SettingsPanel"));
    setTitle(QStringLiteral("Settings"));
    setIconName(QStringLiteral(":icons/frontpanel"));
    backgroundNames << Va14001MusicSourcePicture << Va14001CellPhonePicture;
}

Va14001SettingsPanel::~Va14001SettingsPanel() = default;

// The order matters: the base's init() comes first because view and backgroundItem are used right
// after it, and the controls follow the pictures they must cover.
void Va14001SettingsPanel::init()
{
    GraphicSectionPanel::init();
    backgroundItems.clear();
    backgroundItems << backgroundItem;
    // Starts at 1 because the base's own backgroundItem already stands for entry 0. The list must
    // keep the order of backgroundNames, as setupUIForProfile() indexes it by profile.
    for (int i = 1; i < backgroundNames.size(); ++i) {
        QGraphicsPixmapItem *item = view->graphicsScene->addPixmap(QPixmap(backgroundNames.at(i)));
        item->setPos(0, 0);
        item->setZValue(0);
        item->hide();
        backgroundItems << item;
    }
    QFont warningFont(QStringLiteral("Arial"), Va14001WarningPointSize, QFont::Bold);
    // Each picture gets its own copy of the warning as a child item, so the text is shown and
    // hidden together with its picture.
    for (QGraphicsPixmapItem *item : qAsConst(backgroundItems)) {
        auto *text = new QGraphicsSimpleTextItem(warningLabel(), item);
        text->setFont(warningFont);
        text->setBrush(Qt::red);
        text->setPos(Va14001WarningPlace);
    }
    for (const Va14001Place &place : Va14001FirstPlaces)
        addWidget(place.row, place.x, place.y);
    micBiasOffItem = view->graphicsScene->addPixmap(QPixmap(Va14001MicBiasOffPicture));
    micBiasOffItem->setPos(Va14001MicBiasOffPlace);
    micBiasOffItem->hide();
    for (const Va14001Place &place : Va14001LaterPlaces)
        addWidget(place.row, place.x, place.y);

    clearPairingButton = va14001Button(QStringLiteral("Clear Pairing"), QStringLiteral("va14001clearParingInfoButton"));
    setDefaultsButton = va14001Button(QStringLiteral("Set Defaults"), QStringLiteral("va14001setDefaultsButton"));
    editNameButton = va14001Button(QStringLiteral("Edit Name"), QStringLiteral("va14001setDeviceNameButton"));
    deviceNameLineEdit = new CvnLineEdit(QStringLiteral("va14001bluetoothDeviceNameLineEdit"), Va14001Model::CommentsRow);
    deviceNameLineEdit->setObjectName(QStringLiteral("va14001bluetoothDeviceNameLineEdit"));
    deviceNameLineEdit->setEnabled(false);
    // The caption added to the proxy below takes the place of the control's own label.
    if (auto *nameLabel = deviceNameLineEdit->findChild<QLabel *>(QStringLiteral("namelabel"), Qt::FindDirectChildrenOnly))
        nameLabel->hide();
    for (int row : {Va14001Model::AudioSystemRow, Va14001Model::MusicSystemRow}) {
        if (QGraphicsProxyWidget *proxy = proxies.value(row))
            proxy->setZValue(Va14001SystemZ);
    }
    // The name line ends before its button.
    deviceNameLineEdit->lineEdit->setMinimumWidth(0);
    // Lifts the line's own width limits so that it can follow the fixed width set on the whole
    // control.
    deviceNameLineEdit->lineEdit->setMaximumWidth(QWIDGETSIZE_MAX);
    // 1010 - 872 - 6 leaves 132 for the name.
    deviceNameLineEdit->setFixedWidth(Va14001EditNamePlace.x() - Va14001DeviceNamePlace.x() - Va14001Gap);
    addCaption(va14001AddToScene(view->graphicsScene, deviceNameLineEdit, Va14001DeviceNamePlace),
               QStringLiteral("BLUETOOTH DEVICE NAME:"));
    va14001AddToScene(view->graphicsScene, editNameButton, Va14001EditNamePlace);
    va14001AddToScene(view->graphicsScene, clearPairingButton, Va14001ClearPairingPlace);
    va14001AddToScene(view->graphicsScene, setDefaultsButton, Va14001SetDefaultsPlace);
    // The console switch sits in the row above the picture, not on it, and stays hidden until
    // setConnected() shows it to a super user.
    if (CvnWidget *console = widget(Va14001Model::ShowConsoleRow)) {
        console->hide();
        topRowLayout->insertWidget(0, console);
    }
}

// Arranging at each show, not in init(), works with the sizes the controls have when the page
// comes up.
void Va14001SettingsPanel::showEvent(QShowEvent *event)
{
    GraphicSectionPanel::showEvent(event);
    arrangeControls();
}

// The places are the picture's; where the controls' captions make them larger than the room
// there, they give way so that none lies over another.
void Va14001SettingsPanel::arrangeControls()
{
    GraphicsScene *scene = view->graphicsScene;
    // The music attenuation sliders end before the Bluetooth source on their line.
    const QGraphicsProxyWidget *source = proxies.value(Va14001Model::BluetoothSourceRow);
    // Both sliders share a line with the Bluetooth source, which keeps its place while they give
    // way.
    for (int row : {Va14001Model::MusicRightAttenuateRow, Va14001Model::MusicLeftAttenuateRow}) {
        QGraphicsProxyWidget *proxy = proxies.value(row);
        auto *level = proxy ? qobject_cast<CvnSlider *>(proxy->widget()) : nullptr;
        if (!level || !source)
            continue;
        // A slider at 630 that is 340 wide gives 630 + 340 + 6 - 948 = 28 too many; 28 less makes
        // it end at 942, the gap before the source. Rounding up keeps a fraction of a pixel from
        // leaving an overlap.
        const int over = qCeil(proxy->x() + proxy->size().width() + Va14001Gap - source->x());
        if (over > 0) {
            // The groove gives up the width, so the captions beside it keep theirs.
            level->slider->setFixedWidth(level->slider->width() - over);
            // The row's least width follows the groove now, not at the next layout pass.
            level->layout()->activate();
            // The proxy does not shrink by itself when its content needs less, so it is narrowed
            // by the same amount.
            proxy->resize(proxy->size().width() - over, proxy->size().height());
        }
    }
    // Every level inside the adapter's box ends before the box does.
    for (QGraphicsProxyWidget *proxy : qAsConst(proxies)) {
        // Controls starting at 850 or further right, such as the Bluetooth source at 948, stand
        // outside the box and are left alone. The others get 844 as their limit.
        if (proxy && proxy->x() < Va14001AdapterRight)
            endSliderBefore(proxy, Va14001AdapterRight - Va14001Gap);
    }
    // Neither button has a row, so their proxies are looked up in the scene.
    va14001EndBefore(va14001ProxyOf(scene, clearPairingButton), va14001ProxyOf(scene, setDefaultsButton));
    // The module's buttons stand below the security choices.
    if (const QGraphicsProxyWidget *security = proxies.value(Va14001Model::SecurityRow)) {
        // Security choices at 615 that are 90 high give 711, and the buttons move down from 690;
        // at a height of 60 the result is 681 and they stay, since qMax() never moves them up.
        const qreal below = security->y() + security->size().height() + Va14001Gap;
        for (QWidget *button : {static_cast<QWidget *>(clearPairingButton), static_cast<QWidget *>(setDefaultsButton)}) {
            if (QGraphicsProxyWidget *proxy = va14001ProxyOf(scene, button))
                proxy->setY(qMax(proxy->y(), below));
        }
    }
}

// Switches the page to a profile: picture, mic-bias overlay and the two input levels. A profile
// without a picture is ignored and the page stays as it was, which also covers a call made while
// backgroundItems is empty.
void Va14001SettingsPanel::setupUIForProfile(const int &profile)
{
    LOG_DEBUG() << "profile=" << profile;
    if (profile < 0 || profile >= backgroundItems.size())
        return;
    // Hiding comes before showing, so choosing the current profile again leaves its picture
    // visible.
    if (QGraphicsPixmapItem *current = backgroundItems.value(currentBackground))
        current->hide();
    // The index and the item must change together: backgroundPixmapName() goes by the index, and
    // backgroundItem must point to the picture on show.
    currentBackground = profile;
    backgroundItem = backgroundItems.at(profile);
    backgroundItem->show();
    // The overlay belongs to the cell phone picture and is shown when the model's mic bias is 0;
    // on the music picture it is hidden whatever the value.
    if (micBiasOffItem)
        micBiasOffItem->setVisible(profile == 1 && va14001RowValue(model(), Va14001Model::MicBiasRow) == 0);
    // Profile 1 puts the left level at y 126 and the right one at 216; any other profile puts them
    // at 200 and 280. These replace the places given in init().
    const int place = profile == 1 ? 1 : 0;
    if (QGraphicsProxyWidget *left = proxies.value(Va14001Model::RxInputLeftRow))
        left->setPos(Va14001LeftInputPlaces[place]);
    if (QGraphicsProxyWidget *right = proxies.value(Va14001Model::RxInputRightRow))
        right->setPos(Va14001RightInputPlaces[place]);
}

// Without super user rights the console switch is not touched and so stays hidden as init() left
// it. Null buttons are skipped.
void Va14001SettingsPanel::setConnected(const bool &connected)
{
    if (superUser()) {
        if (CvnWidget *console = widget(Va14001Model::ShowConsoleRow))
            console->setVisible(connected);
    }
    for (QPushButton *button : {clearPairingButton, setDefaultsButton, editNameButton}) {
        if (button)
            button->setEnabled(connected);
    }
}

QString Va14001SettingsPanel::warningLabel() const
{
    return Va14001Warning;
}

QString Va14001SettingsPanel::backgroundPixmapName() const
{
    // An index outside the list yields an empty name.
    return backgroundNames.value(currentBackground);
}

bool Va14001SettingsPanel::isPrintable() const
{
    return true;
}

bool Va14001SettingsPanel::isSharedPanel() const
{
    return false;
}

// Without an options object nobody counts as super user.
bool Va14001SettingsPanel::superUser()
{
    return g_cvnOptions && (g_cvnOptions->flags() & CvnOptions::SuperUser);
}

// Compares the current values row by row and stops at the first difference. If either side has no
// panel or no model, the rows count as equal, so the report marks no difference.
bool Va14001SettingsPanel::rowsEqual(const QList<int> &rows, const SectionPanel *other) const
{
    const CvnModel *mine = model();
    const CvnModel *theirs = other ? other->model() : nullptr;
    if (!mine || !theirs)
        return true;
    for (int row : rows) {
        const QVariant a = mine->data(mine->index(row, CvnModel::CurrentValueColumn), Qt::EditRole);
        const QVariant b = theirs->data(theirs->index(row, CvnModel::CurrentValueColumn), Qt::EditRole);
        if (!CvnModel::sameValue(a, b))
            return false;
    }
    return true;
}

// Rows outside this range do not affect the result; the second hardware's panel adds its own row
// on top.
bool Va14001SettingsPanel::cmp(const SectionPanel *other) const
{
    return rowsEqual(CvnModel::rowRange(Va14001Model::AudioSystemRow, Va14001Model::SecurityRow), other);
}

// Writes the report for either hardware from row lists chosen by the caller. Without another panel
// it compares the panel with itself, which makes a plain report. The divisions must balance in
// both forms: a plain report opens and closes one, a comparison three.
void Va14001SettingsPanel::writeReport(QTextStream &stream, const SectionPanel *other, const QString &systemHeading,
                                       const QList<int> &systemRows, const QList<int> &adjustmentRows,
                                       const QList<int> &bluetoothRows) const
{
    if (!other)
        other = this;
    // The verdict covers the whole page, so one differing row marks both sections, the aircraft
    // system and the Bluetooth part.
    const QString sectionLine =
        cmp(other) ? QStringLiteral("<div class='section'>") : QStringLiteral("<div class='diffsection'>");
    stream << "<h2>" << title << "</h2>\n";
    if (other != this)
        stream << sectionLine << "\n";
    stream << "<h3>" << systemHeading << "</h3>\n";
    stream << "<table>" << rowsToHtml(systemRows, other) << "</table>\n";
    // An empty list leaves out the heading too, not just the table.
    if (!adjustmentRows.isEmpty()) {
        stream << "<h3>" << (model() ? model()->productModel() : QString()) << " ADJUSTMENTS</h3>\n";
        stream << "<table>" << rowsToHtml(adjustmentRows, other) << "</table>\n";
    }
    // A plain report opened no section: the Bluetooth part closes only its own division there.
    const bool compare = other != this;
    // A comparison closes the first section here before the Bluetooth division opens.
    stream << (compare ? "</div>" : "") << "<div class='panel'><h2>Bluetooth Settings</h2>\n";
    if (compare)
        stream << sectionLine << "\n";
    stream << "<table>" << rowsToHtml(bluetoothRows, other) << "</table>\n";
    stream << (compare ? "</div>\n</div>\n" : "</div>\n");
}

void Va14001SettingsPanel::output(QTextStream &stream, const SectionPanel *other) const
{
    // Profile 0 reports the music system and no adjustments. Profile 1 reports the audio system
    // with the two attenuations and the side tone; any other profile reports the audio system
    // without adjustments.
    const int profile = va14001RowValue(model(), Va14001Model::ProfileRow);
    const QList<int> systemRows{profile != 0 ? int(Va14001Model::AudioSystemRow) : int(Va14001Model::MusicSystemRow),
                                Va14001Model::RxInputLeftRow, Va14001Model::RxInputRightRow, Va14001Model::MicOutputRow};
    const QList<int> adjustmentRows = profile == 1
        ? QList<int>{Va14001Model::MusicRightAttenuateRow, Va14001Model::MusicLeftAttenuateRow, Va14001Model::SideToneRow}
        : QList<int>{};
    writeReport(stream, other,
                profile != 0 ? QStringLiteral("AIRCRAFT AUDIO SYSTEM") : QStringLiteral("AIRCRAFT MUSIC SYSTEM"),
                systemRows, adjustmentRows,
                {Va14001Model::BluetoothSourceRow, Va14001Model::ProfileRow, Va14001Model::SerialPortRow,
                 Va14001Model::VolumeRow, Va14001Model::SecurityRow});
}

Va14001SettingsPanelv2::Va14001SettingsPanelv2(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va14001SettingsPanel(productWidgets, parent)
{
    // Assigns instead of appending, since the base constructor has already entered the first
    // hardware's two pictures.
    backgroundNames = QStringList{Va14001MusicSourcePicture, Va14001CellPhoneRevDPicture};
}

// Controls taken off the picture have left their proxies, so the scene no longer deletes them. A
// control already destroyed elsewhere reads as null through its QPointer, and deleting null does
// nothing.
Va14001SettingsPanelv2::~Va14001SettingsPanelv2()
{
    for (const QPointer<QWidget> &control : qAsConst(m_offPicture))
        delete control.data();
}

void Va14001SettingsPanelv2::init()
{
    Va14001SettingsPanel::init();
    // These are hidden and not deleted, because the base's setConnected() and arrangeControls()
    // still work with the buttons.
    for (QWidget *moduleControl : std::initializer_list<QWidget *>{clearPairingButton, setDefaultsButton, editNameButton,
                                                                    deviceNameLineEdit})
        moduleControl->hide();
    // The port is still shown, but its list cannot be opened; setConnected() does not enable it
    // again.
    if (auto *serial = qobject_cast<CvnComboBox *>(widget(Va14001Model::SerialPortRow)))
        serial->comboBox->setEnabled(false);
    // Controls this hardware has no place for; the report still reads them, and this panel
    // deletes them.
    for (int row : Va14001RowsOffPicturev2)
        takeOffPicture(row);
    addWidget(Va14001Modelv2::MicInputLevelRow, Va14001MicInputPlacev2.x(), Va14001MicInputPlacev2.y());
    for (const Va14001Place &place : Va14001MovedPlacesv2) {
        // The stored position changes along with the proxy, so that both name the same place.
        positions[place.row] = QPoint(place.x, place.y);
        if (QGraphicsProxyWidget *proxy = proxies.value(place.row))
            proxy->setPos(place.x, place.y);
    }
    sideToneOnItem = view->graphicsScene->addPixmap(QPixmap(Va14001SideToneOnPicture));
    sideToneOnItem->setPos(Va14001SideToneOnPlacev2);
    sideToneOnItem->hide();
    setFlashUpdateModeButton =
        va14001Button(QStringLiteral("Set Flash Update Mode"), QStringLiteral("va14001setFlashUpdateModeButton"));
    // The button that sets flash update mode is for super users; the one for operating mode has no
    // such condition.
    setFlashUpdateModeButton->setVisible(superUser());
    clearFlashUpdateModeButton =
        va14001Button(QStringLiteral("Set Operating Mode"), QStringLiteral("va14001clearFlashUpdateModeButton"));
    va14001AddToScene(view->graphicsScene, setFlashUpdateModeButton, Va14001FlashUpdatePlacev2);
    va14001AddToScene(view->graphicsScene, clearFlashUpdateModeButton, Va14001OperatingPlacev2);
}

// Removes a row's control from the scene but keeps it alive for the report. Taking the entry out
// of proxies makes the layout steps skip the row; a row without a proxy changes nothing.
void Va14001SettingsPanelv2::takeOffPicture(int row)
{
    QGraphicsProxyWidget *proxy = proxies.take(row);
    if (!proxy)
        return;
    // The control must be noted before setWidget(nullptr), after which the proxy no longer knows
    // it.
    if (QWidget *control = proxy->widget())
        m_offPicture.append(control);
    // Lets go of the control first, as deleting the proxy would delete a widget it still holds.
    proxy->setWidget(nullptr);
    // Removing the item passes it from the scene to the caller, which then has to delete it.
    view->graphicsScene->removeItem(proxy);
    delete proxy;
}

void Va14001SettingsPanelv2::arrangeControls()
{
    // The base pass skips its step below the security choices here, because that row has been
    // taken out of proxies.
    Va14001SettingsPanel::arrangeControls();
    // Mic bias stands at 480 and side tone at 660, so a mic-bias control wider than 174 moves
    // left; at 190 it goes to 464. This follows the base pass in order to use the widths that pass
    // leaves.
    va14001EndBefore(proxies.value(Va14001Model::MicBiasRow), proxies.value(Va14001Model::SideToneRow));
    GraphicsScene *scene = view->graphicsScene;
    va14001EndBefore(va14001ProxyOf(scene, setFlashUpdateModeButton), va14001ProxyOf(scene, clearFlashUpdateModeButton));
}

// Adds the microphone input level, a row the base's range of common rows does not name here.
bool Va14001SettingsPanelv2::cmp(const SectionPanel *other) const
{
    return Va14001SettingsPanel::cmp(other) && rowsEqual({Va14001Modelv2::MicInputLevelRow}, other);
}

void Va14001SettingsPanelv2::setConnected(const bool &connected)
{
    // The base still handles the console switch and its three buttons, though these are hidden on
    // this page.
    Va14001SettingsPanel::setConnected(connected);
    for (QPushButton *button : {setFlashUpdateModeButton, clearFlashUpdateModeButton}) {
        if (button)
            button->setEnabled(connected);
    }
}

// The layout does not depend on the profile: the audio system and all five adjustments are
// reported each time. Volume and security are left out, as they have no place on this hardware's
// page.
void Va14001SettingsPanelv2::output(QTextStream &stream, const SectionPanel *other) const
{
    writeReport(stream, other, QStringLiteral("AIRCRAFT AUDIO SYSTEM"),
                {Va14001Model::AudioSystemRow, Va14001Model::RxInputLeftRow, Va14001Model::RxInputRightRow,
                 Va14001Model::MicOutputRow},
                {Va14001Model::MusicRightAttenuateRow, Va14001Model::MusicLeftAttenuateRow, Va14001Model::SideToneRow,
                 Va14001Model::MicBiasRow, Va14001Modelv2::MicInputLevelRow},
                {Va14001Model::BluetoothSourceRow, Va14001Model::ProfileRow, Va14001Model::SerialPortRow});
}
