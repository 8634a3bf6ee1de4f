// The VA14-001's controls and settings pages, both hardware versions: the controls the factories
// make, where the pages place them, what the profile, the connected state and the reports do.
#ifndef Q_MOC_RUN
#include "cvncheckbox.h"
#include "cvncombobox.h"
#include "cvnlineedit.h"
#include "cvnoptions.h"
#include "cvnradiobutton.h"
#include "cvnslider.h"
#include "cvnwidget.h"
#include "graphicsscene.h"
#include "graphicsview.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va14001model.h"
#include "va14001modelv2.h"
#include "va14001settingspanel.h"
#include "va14001widgets.h"

#include <QComboBox>
#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsSimpleTextItem>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTextStream>

#include <memory>
#endif

namespace {

// One product's model, controls and settings page.
struct Va14001PanelsFixture {
    // The objects are built in the order model, widgets, panel, since each constructor takes a raw
    // pointer to the one before. Version 2 picks the derived classes, and any other number gives
    // the first hardware. With withPanel false the panel is still constructed, but its init() is
    // not run.
    explicit Va14001PanelsFixture(int version, bool withPanel = true)
    {
        if (version == 2) {
            model = std::make_unique<Va14001Modelv2>();
            model->afterCreated();
            widgets = std::make_unique<Va14001Widgetsv2>(model.get());
            panel = std::make_unique<Va14001SettingsPanelv2>(widgets.get());
        } else {
            model = std::make_unique<Va14001Model>();
            model->afterCreated();
            widgets = std::make_unique<Va14001Widgets>(model.get());
            panel = std::make_unique<Va14001SettingsPanel>(widgets.get());
        }
        model->newFile();
        refresh();
        // Noted before init(), in guarded pointers, because the panel may delete some of the
        // controls itself; those entries then turn null.
        for (CvnWidget *control : qAsConst(widgets->widgetList))
            controls << control;
        if (withPanel)
            panel->init();
    }
    // Captions, values and enabled states of every control, as after a read.
    void refresh()
    {
        emit model->dataChanged(model->index(0, 0), model->index(model->rowCount() - 1, model->columnCount() - 1));
    }
    // The panel goes first, while the widgets object and the model are still alive. Controls it
    // deleted have left null pointers, and deleting null does nothing; the rest are deleted here,
    // before the members widgets and model go.
    ~Va14001PanelsFixture()
    {
        panel.reset();
        for (const QPointer<CvnWidget> &control : qAsConst(controls))
            delete control.data();
    }
    // True when the row holds the value afterwards (setting the value it holds changes nothing).
    bool setRow(int row, const QVariant &value)
    {
        const QModelIndex index = model->index(row, CvnModel::CurrentValueColumn);
        model->setData(index, value, Qt::EditRole);
        refresh();
        return model->data(index, Qt::EditRole) == value;
    }
    // Passing the fixture's own panel gives the plain report, as in report_profiles(); passing
    // another fixture's panel gives the comparison, with its sections marked as equal or
    // different.
    QString report(const SectionPanel *other) const
    {
        QString html;
        QTextStream stream(&html);
        panel->output(stream, other);
        stream.flush();
        return html;
    }
    QPointF placeOf(int row) const
    {
        // value() yields null for a row without a proxy instead of adding one. That case and a
        // proxy taken off the scene both give (-1, -1), which the placement table uses for rows
        // that are not on the picture.
        QGraphicsProxyWidget *proxy = panel->proxies.value(row);
        return proxy && proxy->scene() ? proxy->pos() : QPointF(-1, -1);
    }

    std::unique_ptr<Va14001Model> model;
    std::unique_ptr<Va14001Widgets> widgets;
    std::unique_ptr<Va14001SettingsPanel> panel;
    QList<QPointer<CvnWidget>> controls;
};

// For buttons and lines that have no row number and so cannot be looked up in panel.proxies. It
// walks the scene for the proxy that carries the widget and gives (-1, -1) if there is none, like
// placeOf().
QPointF va14001SceneButtonPlace(const Va14001SettingsPanel &panel, QWidget *button)
{
    for (QGraphicsItem *item : panel.view->graphicsScene->items()) {
        if (auto *proxy = dynamic_cast<QGraphicsProxyWidget *>(item)) {
            if (proxy->widget() == button)
                return proxy->pos();
        }
    }
    return QPointF(-1, -1);
}

// Gives the area the widget covers in scene coordinates, for checks that two neighbours do not
// overlap. A widget that is not found gives a null rectangle, which intersects nothing.
QRectF va14001SceneRect(const Va14001SettingsPanel &panel, QWidget *widget)
{
    for (QGraphicsItem *item : panel.view->graphicsScene->items()) {
        if (auto *proxy = dynamic_cast<QGraphicsProxyWidget *>(item)) {
            if (proxy->widget() == widget)
                return proxy->sceneBoundingRect();
        }
    }
    return QRectF();
}

} // namespace

// Each test builds its own fixture, so values set in one do not reach the next. What they share is
// the staged files and g_cvnOptions: the panels' behaviour depends on its super-user flag, and the
// tests that turn it on set it back to false at their end.
class tst_Va14001Panels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void widgets_kindsAndNames_data();
    void widgets_kindsAndNames();
    void widgets_serialListAndStackedSecurity();
    void panel_placesControls_data();
    void panel_placesControls();
    void panel_itemsAndWarning();
    void profile_switchesPictureAndMovesInputRows();
    void connected_enablesButtonsAndConsole();
    void v2_hidesModuleControlsAndFlashButton();
    void v2_controlsOffThePicture_deletedWithThePanel();
    void report_profiles_data();
    void report_profiles();
    void compare_rowElevenDiffersMarksBothSections();
};

void tst_Va14001Panels::initTestCase()
{
    QVERIFY(StagedFiles::install(QStringLiteral("products/va14001/va14001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("products/va14001/va14001-v2.dat")));
    for (const char *table : {"audiosystems.csv", "musicsystems.csv", "bluetoothdevices.csv"})
        QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/") + QLatin1String(table)));
    // An existing options object is kept; a new one gets this test object as its parent and is
    // deleted with it. The super-user flag is then cleared either way, so the tests start from an
    // ordinary user.
    if (!g_cvnOptions)
        g_cvnOptions = new CvnOptions(QStringList(), this);
    g_cvnOptions->setSuperUser(false);
}

void tst_Va14001Panels::widgets_kindsAndNames_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");

    // Row, object name and class for the rows that both versions share. A null class becomes an
    // empty string, and the test then leaves the class unchecked, so rows 1 to 3 are checked for
    // name and section only.
    const QList<std::tuple<int, const char *, const char *>> rows{
        {0, "commentsTextEdit", "CvnTextEdit"},
        {5, "va14001musicLeftAttenuateLevelSlider", "CvnSlider"},
        {6, "va14001musicRightAttenuateLevelSlider", "CvnSlider"},
        {1, "va14aircraftAudioSystemWidget", nullptr},
        {2, "va14aircraftMusicSystemWidget", nullptr},
        {3, "va14bluetoothSourceWidget", nullptr},
        {4, "va14serialDataDeviceSourceWidget", "CvnComboBox"},
        {7, "va14001micBiasButton", "CvnRadioButton"},
        {8, "va14001sideToneEnableButton", "CvnRadioButton"},
        {10, "va14001bluetoothProfileButton", "CvnRadioButton"},
        {11, "va14001bluetoothSecurityButton", "CvnRadioButton"},
        {9, "va14001bluetoothVolumeSlider", "CvnSlider"},
        {18, "Va14001showConsoleButton", "CvnCheckBox"},
        {12, "va14001musicLeftInputLevelWidget", "CvnLabel"},
        {13, "va14001musicRightInputLevelWidget", "CvnLabel"},
        {14, "va14001aircraftAudioSystemMicBiasRequiredWidget", "CvnLabel"},
        {15, "va14001micOutputLevelWidget", "CvnLabel"}};
    for (int version : {1, 2}) {
        for (const auto &[row, name, className] : rows)
            QTest::addRow("v%d row %d", version, row) << version << row << QString::fromLatin1(name)
                                                   << QString::fromLatin1(className);
    }
    // Where the versions part: row 19 has a slider on version 2 and no control on version 1. An
    // empty name stands for a row without a control.
    QTest::newRow("v2 row 19") << 2 << 19 << "va14001micInputLevelSlider" << "CvnSlider";
    QTest::newRow("v1 row 19") << 1 << 19 << QString() << QString();
    QTest::newRow("v1 row 16") << 1 << 16 << QString() << QString();
    QTest::newRow("v2 row 17") << 2 << 17 << QString() << QString();
    QTest::newRow("v2 row 20") << 2 << 20 << QString() << QString();
}

void tst_Va14001Panels::widgets_kindsAndNames()
{
    QFETCH(int, version);
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(QString, className);
    Va14001PanelsFixture fixture(version);
    CvnWidget *control = fixture.widgets->widget(row);
    if (name.isEmpty()) {
        QVERIFY(!control);
        return;
    }
    QVERIFY(control);
    QCOMPARE(control->objectName(), name);
    QCOMPARE(control->section(), row);
    // className() names the exact class, so a subclass with its own meta object would fail here,
    // where a qobject_cast would accept it.
    if (!className.isEmpty())
        QCOMPARE(QString::fromLatin1(control->metaObject()->className()), className);
    if (auto *slider = qobject_cast<CvnSlider *>(control)) {
        // The default button is there from the start.
        QVERIFY(slider->showDefaultButton);
        // isHidden() asks for the button's own state; isVisible() would also be false merely
        // because a widget around it has not been shown.
        QVERIFY(!slider->defaultButton->isHidden());
    }
}

void tst_Va14001Panels::widgets_serialListAndStackedSecurity()
{
    // Without init() the panel places nothing in its scene, so each control can be shown in a
    // window of its own below.
    Va14001PanelsFixture fixture(1, false);
    auto *serial = qobject_cast<CvnComboBox *>(fixture.widgets->widget(Va14001Model::SerialPortRow));
    QVERIFY(serial);
    QStringList items;
    for (int i = 0; i < serial->comboBox->count(); ++i)
        items << serial->comboBox->itemText(i);
    QCOMPARE(items, QStringList({"9600,N,8,1", "19200,N,8,1", "115200,N,8,1"}));
    // Direct children only, so a label of the same name deeper inside the control cannot be taken
    // for this one. The label has to exist and be hidden, not be missing.
    auto *value = serial->findChild<QLabel *>(QStringLiteral("valuelabel"), Qt::FindDirectChildrenOnly);
    QVERIFY(value);
    QVERIFY(value->isHidden());

    // int() gives both pairs one type, which the braced list needs. The flag says how the two
    // choices stand: one under the other for security, side by side for the profile.
    for (const auto &[row, stacked] : {std::pair{int(Va14001Model::SecurityRow), true},
                                       std::pair{int(Va14001Model::ProfileRow), false}}) {
        CvnWidget *control = fixture.widgets->widget(row);
        // The size leaves room for either arrangement. The positions are read only after the
        // window is exposed, since the buttons have no final place before their layout has been
        // activated.
        control->resize(500, 200);
        control->show();
        QVERIFY(QTest::qWaitForWindowExposed(control));
        const QList<QRadioButton *> buttons = control->findChildren<QRadioButton *>();
        QCOMPARE(buttons.size(), 2);
        // Stacked means a larger y and the same x. For the profile both comparisons must be false:
        // the second button is no lower than the first, and stands at another x.
        QCOMPARE(buttons.at(1)->y() > buttons.at(0)->y(), stacked);
        QCOMPARE(buttons.at(1)->x() == buttons.at(0)->x(), stacked);
        control->hide();
    }
}

void tst_Va14001Panels::panel_placesControls_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("row");
    QTest::addColumn<QPointF>("place");

    // At construction the music-source layout holds no profile moves yet: rows 12 and 13 at
    // their first places. The Bluetooth source (row 3) stands low enough for its caption to clear
    // its box's title.
    const QList<std::tuple<int, int, int>> first{{1, 26, 62},   {2, 26, 62},   {12, 26, 140}, {13, 26, 248},
                                                 {14, 26, 282}, {15, 26, 362}, {4, 26, 570},  {7, 485, 304},
                                                 {6, 630, 144}, {5, 630, 234}, {8, 682, 304}, {3, 948, 150},
                                                 {9, 872, 470}, {10, 872, 540}, {11, 872, 615}};
    for (const auto &[row, x, y] : first)
        QTest::addRow("v1 row %d", row) << 1 << row << QPointF(x, y);
    const QList<std::tuple<int, int, int>> second{{1, 26, 62},   {15, 26, 346}, {7, 480, 304}, {8, 660, 304},
                                                  {19, 604, 384}, {4, 26, 570}, {9, -1, -1},  {10, -1, -1},
                                                  {11, -1, -1}};
    for (const auto &[row, x, y] : second)
        QTest::addRow("v2 row %d", row) << 2 << row << QPointF(x, y);
    // Version 1 has no control in row 19, so placeOf() finds no proxy and the same marker results.
    QTest::newRow("v1 row 19") << 1 << 19 << QPointF(-1, -1);
}

void tst_Va14001Panels::panel_placesControls()
{
    QFETCH(int, version);
    QFETCH(int, row);
    QFETCH(QPointF, place);
    Va14001PanelsFixture fixture(version);
    QCOMPARE(fixture.placeOf(row), place);
    // Rows expected at (-1, -1) are left out, as they may have no proxy to ask.
    if (place.x() >= 0)
        QCOMPARE(fixture.panel->proxies.value(row)->widget(), fixture.widgets->widget(row));
}

void tst_Va14001Panels::panel_itemsAndWarning()
{
    Va14001PanelsFixture fixture(1);
    Va14001SettingsPanel &panel = *fixture.panel;
    QCOMPARE(panel.objectName(), QStringLiteral("Va14001SettingsPanel"));
    QCOMPARE(panel.title, QStringLiteral("Settings"));
    QCOMPARE(panel.iconName, QStringLiteral(":icons/frontpanel"));
    QCOMPARE(panel.backgroundPixmapName(), QStringLiteral(":/images/VA14-001 Music Source"));
    // Entry 0 is the music-source picture and entry 1 the cell-phone one; one of them is visible
    // at a time, and setupUIForProfile() swaps them.
    QCOMPARE(panel.backgroundItems.size(), 2);
    QCOMPARE(panel.backgroundItems.first(), panel.backgroundItem);
    QVERIFY(panel.backgroundItems.at(0)->isVisible());
    QVERIFY(!panel.backgroundItems.at(1)->isVisible());
    for (QGraphicsPixmapItem *picture : qAsConst(panel.backgroundItems)) {
        // Both installation pictures are ours and carry the warning.
        QVERIFY(!picture->pixmap().isNull());
        const QList<QGraphicsItem *> children = picture->childItems();
        QCOMPARE(children.size(), 1);
        auto *text = dynamic_cast<QGraphicsSimpleTextItem *>(children.first());
        QVERIFY(text);
        QCOMPARE(text->text(), panel.warningLabel());
        // The text is a child of the picture, so the position is relative to the picture's origin:
        // y -20 puts it just above the top edge. As a child it also disappears when its picture is
        // hidden.
        QCOMPARE(text->pos(), QPointF(225, -20));
        QCOMPARE(text->font().family(), QStringLiteral("Arial"));
        QCOMPARE(text->font().pointSize(), 12);
        QVERIFY(text->font().bold());
        QCOMPARE(text->brush().color(), QColor(Qt::red));
    }
    QCOMPARE(panel.warningLabel(),
             QStringLiteral("Ensure Paired Phone's Bluetooth is not connected to the VA14 during configuration setup."));
    QVERIFY(!panel.micBiasOffItem->pixmap().isNull());
    QCOMPARE(panel.micBiasOffItem->pos(), QPointF(459, 334));
    // Loaded and placed already, but hidden, since the fixture starts in the music-source layout.
    QVERIFY(!panel.micBiasOffItem->isVisible());
    QCOMPARE(panel.proxies.value(1)->zValue(), 2.0);
    QCOMPARE(panel.proxies.value(2)->zValue(), 2.0);

    const QList<std::tuple<QWidget *, const char *, QPointF>> items{
        {panel.deviceNameLineEdit, "va14001bluetoothDeviceNameLineEdit", QPointF(872, 410)},
        {panel.editNameButton, "va14001setDeviceNameButton", QPointF(1010, 419)},
        {panel.setDefaultsButton, "va14001setDefaultsButton", QPointF(1010, 690)}};
    for (const auto &[item, name, place] : items) {
        QCOMPARE(item->objectName(), QString::fromLatin1(name));
        QVERIFY(!item->isEnabled());
        QCOMPARE(va14001SceneButtonPlace(panel, item), place);
    }
    // Shown: "Clear Pairing" stands at 930, 690, further left where its caption would reach "Set
    // Defaults", lower where the security choices reach down to it; the name line ends before
    // "Edit Name".
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QCOMPARE(panel.clearPairingButton->objectName(), QStringLiteral("va14001clearParingInfoButton"));
    QVERIFY(!panel.clearPairingButton->isEnabled());
    // The place depends on caption widths and so on the font, which is why limits are checked and
    // not a fixed point: (910, 700) passes, (940, 690) does not.
    const QPointF clear = va14001SceneButtonPlace(panel, panel.clearPairingButton);
    QVERIFY(clear.y() >= 690);
    QVERIFY(clear.x() <= 930);
    const QRectF clearRect = va14001SceneRect(panel, panel.clearPairingButton);
    // The proxy may not squeeze the button below its size hint, or the caption would be cut. The
    // null rectangle of a widget that is not found fails here too.
    QVERIFY(clearRect.width() >= panel.clearPairingButton->sizeHint().width());
    QVERIFY(!clearRect.intersects(va14001SceneRect(panel, panel.setDefaultsButton)));
    QVERIFY(!va14001SceneRect(panel, panel.deviceNameLineEdit).intersects(va14001SceneRect(panel, panel.editNameButton)));
    QCOMPARE(panel.editNameButton->text(), QStringLiteral("Edit Name"));
    QCOMPARE(panel.clearPairingButton->text(), QStringLiteral("Clear Pairing"));
    QCOMPARE(panel.setDefaultsButton->text(), QStringLiteral("Set Defaults"));
    // The device-name line is no control of the widgets object.
    QVERIFY(!fixture.widgets->widgetList.contains(panel.deviceNameLineEdit));

    // The console switch stands first in the row above the picture, hidden.
    CvnWidget *console = fixture.widgets->widget(Va14001Model::ShowConsoleRow);
    QCOMPARE(panel.topRowLayout->indexOf(console), 0);
    QVERIFY(console->isHidden());
}

void tst_Va14001Panels::profile_switchesPictureAndMovesInputRows()
{
    for (int version : {1, 2}) {
        Va14001PanelsFixture fixture(version);
        Va14001SettingsPanel &panel = *fixture.panel;
        const QString cellPhone = version == 2 ? QStringLiteral(":/images/VA14-001 Cell Phone Rev D")
                                               : QStringLiteral(":/images/VA14-001 Cell Phone");
        // Row 7 at 0 means the bias is off, the one state in which the mic-bias picture can show.
        // The three steps cover profile 1 with 0 (shown), profile 0 with 0 (hidden) and profile 1
        // with 1 (hidden).
        QVERIFY(fixture.setRow(Va14001Model::MicBiasRow, 0));
        panel.setupUIForProfile(1);
        QCOMPARE(panel.backgroundPixmapName(), cellPhone);
        QVERIFY(!panel.backgroundItems.at(0)->isVisible());
        QVERIFY(panel.backgroundItems.at(1)->isVisible());
        QVERIFY(panel.micBiasOffItem->isVisible());
        QCOMPARE(fixture.placeOf(12), QPointF(26, 126));
        QCOMPARE(fixture.placeOf(13), QPointF(26, 216));

        // Back to the music source: the mic-bias picture goes even with row 7 off.
        panel.setupUIForProfile(0);
        QCOMPARE(panel.backgroundPixmapName(), QStringLiteral(":/images/VA14-001 Music Source"));
        QVERIFY(panel.backgroundItems.at(0)->isVisible());
        QVERIFY(!panel.backgroundItems.at(1)->isVisible());
        QVERIFY(!panel.micBiasOffItem->isVisible());
        // These are the places for the music source after a switch, y 200 and 280, not the 140 and
        // 248 that version 1 starts with.
        QCOMPARE(fixture.placeOf(12), QPointF(26, 200));
        QCOMPARE(fixture.placeOf(13), QPointF(26, 280));

        QVERIFY(fixture.setRow(Va14001Model::MicBiasRow, 1));
        panel.setupUIForProfile(1);
        QVERIFY(!panel.micBiasOffItem->isVisible());
    }
}

void tst_Va14001Panels::connected_enablesButtonsAndConsole()
{
    for (bool superUser : {false, true}) {
        // Set before the fixture is built, so the panel finds the flag in place from its
        // construction on.
        g_cvnOptions->setSuperUser(superUser);
        Va14001PanelsFixture fixture(1);
        Va14001SettingsPanel &panel = *fixture.panel;
        CvnWidget *console = fixture.widgets->widget(Va14001Model::ShowConsoleRow);
        panel.setConnected(true);
        for (QPushButton *button : {panel.clearPairingButton, panel.setDefaultsButton, panel.editNameButton})
            QVERIFY(button->isEnabled());
        // Connecting enables the button that goes with it, but the name line itself stays
        // disabled.
        QVERIFY(!panel.deviceNameLineEdit->isEnabled());
        // The console switch needs both a connection and a super user: for an ordinary user it is
        // still hidden here, for a super user it shows until setConnected(false).
        QCOMPARE(console->isHidden(), !superUser);
        panel.setConnected(false);
        for (QPushButton *button : {panel.clearPairingButton, panel.setDefaultsButton, panel.editNameButton})
            QVERIFY(!button->isEnabled());
        QVERIFY(console->isHidden());
    }
    g_cvnOptions->setSuperUser(false);
}

void tst_Va14001Panels::v2_hidesModuleControlsAndFlashButton()
{
    for (bool superUser : {false, true}) {
        g_cvnOptions->setSuperUser(superUser);
        Va14001PanelsFixture fixture(2);
        // The fixture hands out the base type; for version 2 it built this derived class, whose
        // flash buttons are needed below.
        auto &panel = static_cast<Va14001SettingsPanelv2 &>(*fixture.panel);
        for (QWidget *moduleControl : std::initializer_list<QWidget *>{
                 panel.clearPairingButton, panel.setDefaultsButton, panel.editNameButton, panel.deviceNameLineEdit})
            QVERIFY(moduleControl->isHidden());
        auto *serial = qobject_cast<CvnComboBox *>(fixture.widgets->widget(Va14001Model::SerialPortRow));
        QVERIFY(!serial->comboBox->isEnabled());
        QVERIFY(!panel.sideToneOnItem->pixmap().isNull());
        QCOMPARE(panel.sideToneOnItem->pos(), QPointF(568, 313));
        QVERIFY(!panel.sideToneOnItem->isVisible());
        QCOMPARE(panel.setFlashUpdateModeButton->objectName(), QStringLiteral("va14001setFlashUpdateModeButton"));
        QCOMPARE(panel.setFlashUpdateModeButton->text(), QStringLiteral("Set Flash Update Mode"));
        QCOMPARE(panel.clearFlashUpdateModeButton->objectName(), QStringLiteral("va14001clearFlashUpdateModeButton"));
        QCOMPARE(panel.clearFlashUpdateModeButton->text(), QStringLiteral("Set Operating Mode"));
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        const QPointF flashUpdate = va14001SceneButtonPlace(panel, panel.setFlashUpdateModeButton);
        // The height is fixed at 700, but x may move left from 875 to keep the button clear of its
        // neighbour at 1010.
        QCOMPARE(flashUpdate.y(), 700.0);
        QVERIFY(flashUpdate.x() <= 875);
        QVERIFY(!va14001SceneRect(panel, panel.setFlashUpdateModeButton)
                     .intersects(va14001SceneRect(panel, panel.clearFlashUpdateModeButton)));
        QCOMPARE(va14001SceneButtonPlace(panel, panel.clearFlashUpdateModeButton), QPointF(1010, 700));
        // Only a super user gets the button for flash update mode; the one that sets operating
        // mode is there for an ordinary user as well.
        QCOMPARE(panel.setFlashUpdateModeButton->isHidden(), !superUser);
        QVERIFY(!panel.clearFlashUpdateModeButton->isHidden());
        // The second false checks that the buttons go back after a connection. isEnabled() does
        // not depend on visibility, so the loop also holds for the button that is hidden from an
        // ordinary user.
        for (bool connected : {false, true, false}) {
            panel.setConnected(connected);
            QCOMPARE(panel.setFlashUpdateModeButton->isEnabled(), connected);
            QCOMPARE(panel.clearFlashUpdateModeButton->isEnabled(), connected);
        }
    }
    g_cvnOptions->setSuperUser(false);
}

// The second hardware has no place on its picture for three controls: the panel takes them off
// its scene, keeps them for its report and deletes them with itself.
void tst_Va14001Panels::v2_controlsOffThePicture_deletedWithThePanel()
{
    Va14001PanelsFixture fixture(2);
    QList<QPointer<CvnWidget>> offPicture;
    for (const int row : {int(Va14001Model::VolumeRow), int(Va14001Model::ProfileRow), int(Va14001Model::SecurityRow)}) {
        CvnWidget *control = fixture.widgets->widget(row);
        QVERIFY(control);
        QVERIFY(!control->graphicsProxyWidget());
        offPicture << control;
    }
    // The panel alone is dropped here, with the model and the widgets object still alive. The
    // fixture's destructor later finds an empty panel pointer and null entries for these controls,
    // so it has nothing left to delete for them.
    fixture.panel.reset();
    for (const QPointer<CvnWidget> &control : qAsConst(offPicture))
        QVERIFY(!control);
    QVERIFY(fixture.widgets->widget(Va14001Model::VolumeRow) == nullptr);
}

void tst_Va14001Panels::report_profiles_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("profile");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    // The absent text "section'>" ends the opening of both the section and the diffsection
    // division, so one entry bars both kinds of mark from a plain report.
    QTest::newRow("v1 profile 0") << 1 << 0
                                  << QStringList{"<h2>Settings</h2>", "<h3>AIRCRAFT MUSIC SYSTEM</h3>",
                                                 "<h2>Bluetooth Settings</h2>", "AIRCRAFT MUSIC SYSTEM:",
                                                 "MUSIC RIGHT INPUT", "BLUETOOTH SECURITY:", "SERIAL PORT SETTINGS",
                                                 "BLUETOOTH PROFILE:"}
                                  << QStringList{"ADJUSTMENTS", "AIRCRAFT AUDIO SYSTEM", "section'>"};
    // Without a colon, "AIRCRAFT MUSIC SYSTEM" bars the heading and the caption alike; for profile
    // 0 the two are asked for separately.
    QTest::newRow("v1 profile 1") << 1 << 1
                                  << QStringList{"<h3>AIRCRAFT AUDIO SYSTEM</h3>", "<h3>VA14-001 ADJUSTMENTS</h3>",
                                                 "MUSIC LEFT LEVEL:", "MUSIC RIGHT LEVEL:", "SIDETONE AUDIO",
                                                 "BLUETOOTH SECURITY:"}
                                  << QStringList{"AIRCRAFT MUSIC SYSTEM", "MIC BIAS:", "section'>"};
    // The second hardware's report is the same whatever the profile.
    QTest::newRow("v2 profile 1") << 2 << 1
                                  << QStringList{"<h3>AIRCRAFT AUDIO SYSTEM</h3>", "<h3>VA14-001 ADJUSTMENTS</h3>",
                                                 "MIC BIAS:", "MIC INPUT LEVEL:", "BLUETOOTH PROFILE:",
                                                 "SERIAL PORT SETTINGS"}
                                  << QStringList{"AIRCRAFT MUSIC SYSTEM", "BLUETOOTH SECURITY:", "BLUETOOTH VOLUME:"};
}

void tst_Va14001Panels::report_profiles()
{
    QFETCH(int, version);
    QFETCH(int, profile);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    Va14001PanelsFixture fixture(version);
    QVERIFY(fixture.setRow(Va14001Model::ProfileRow, profile));
    const QString html = fixture.report(fixture.panel.get());
    for (const QString &text : present)
        QVERIFY2(html.contains(text), qPrintable(text + QStringLiteral(" not in:\n") + html));
    for (const QString &text : absent)
        QVERIFY2(!html.contains(text), qPrintable(text + QStringLiteral(" in:\n") + html));
    QVERIFY(html.startsWith(QStringLiteral("<h2>Settings</h2>\n")));
    // The report frame wraps the page in a division of its own: the page closes what it opens.
    QCOMPARE(html.count(QStringLiteral("</div>")), html.count(QStringLiteral("<div")));
}

void tst_Va14001Panels::compare_rowElevenDiffersMarksBothSections()
{
    for (int version : {1, 2}) {
        Va14001PanelsFixture mine(version);
        Va14001PanelsFixture theirs(version);
        QVERIFY(mine.panel->cmp(theirs.panel.get()));
        QString html = mine.report(theirs.panel.get());
        // The quote stands directly before the word, so this count does not take in diffsection.
        QCOMPARE(html.count(QStringLiteral("<div class='section'>")), 2);
        QCOMPARE(html.count(QStringLiteral("diffsection")), 0);

        // The sections close between them and with the page's division.
        QCOMPARE(html.count(QStringLiteral("</div>")), html.count(QStringLiteral("<div")));

        QVERIFY(theirs.setRow(Va14001Model::SecurityRow, 1));
        QVERIFY(!mine.panel->cmp(theirs.panel.get()));
        html = mine.report(theirs.panel.get());
        // One differing row changes both marks: the counts go from 2 equal and 0 different to 0
        // and 2.
        QCOMPARE(html.count(QStringLiteral("<div class='diffsection'>")), 2);
        QCOMPARE(html.count(QStringLiteral("<div class='section'>")), 0);
        // Rows beyond 11 (and 19 on the first hardware) are not compared.
        QVERIFY(theirs.setRow(Va14001Model::SecurityRow, 0));
        // Row 11 is back at 0 and so equal again; the console switch in row 18 is now the one
        // difference, and cmp() must still find the panels equal.
        QVERIFY(theirs.setRow(Va14001Model::ShowConsoleRow, 1));
        QVERIFY(mine.panel->cmp(theirs.panel.get()));
    }
    // The second hardware compares row 19 too.
    Va14001PanelsFixture mine(2);
    Va14001PanelsFixture theirs(2);
    const QStringList levels =
        theirs.model->data(theirs.model->index(Va14001Modelv2::MicInputLevelRow, 0), CvnModel::LookupValuesRole)
            .toStringList();
    QVERIFY(levels.size() > 1);
    const QVariant now = theirs.model->data(theirs.model->index(Va14001Modelv2::MicInputLevelRow, 0), Qt::EditRole);
    // Picks an index that is sure to differ: from 0 it goes to 1, from another value, say 5, to 0.
    QVERIFY(theirs.setRow(Va14001Modelv2::MicInputLevelRow, now.toInt() == 0 ? 1 : 0));
    QVERIFY(!mine.panel->cmp(theirs.panel.get()));
}

CORVANE_TEST_MAIN(tst_Va14001Panels)
#include "tst_va14001panels.moc"
