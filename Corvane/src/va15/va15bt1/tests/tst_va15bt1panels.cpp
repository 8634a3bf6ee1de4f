// The VA15-BT1 controls and settings panel: the Bluetooth area on the VA15-001 panel.
#ifndef Q_MOC_RUN
#include "audiosystemsmodel.h"
#include "cvnlineedit.h"
#include "cvnoptions.h"
#include "cvnradiobutton.h"
#include "cvnslider.h"
#include "cvnwidget.h"
#include "graphicsscene.h"
#include "graphicsview.h"
#include "nonaircraftradios.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va15bt1model.h"
#include "va15bt1settingspanel.h"
#include "va15bt1widgets.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGraphicsProxyWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTextStream>

#include <memory>
#endif

namespace {

// The gain row keeps a value of its own, so that a comparison that took it in would show.
class Va15BT1OwnGainModel : public Va15BT1Model
{
public:
    // The product's model would show the code for the mic level here and hide what was set. With
    // the stored value given back, setting row 20 in one fixture makes the two differ.
    QVariant valueEditRole(const int &row, const QVariant &value) const override
    {
        return row == BtInputGainRow ? value : Va15BT1Model::valueEditRole(row, value);
    }
};

// One product's model, controls and settings page.
struct Va15BT1PanelsFixture {
    // Brings the parts up in the order they need: the model, the controls made from it, the panel
    // made from the controls, then a new file, and init last. The controls are noted before init,
    // as the panel may take them over there.
    explicit Va15BT1PanelsFixture(bool ownGain = false)
    {
        if (ownGain)
            model = std::make_unique<Va15BT1OwnGainModel>();
        else
            model = std::make_unique<Va15BT1Model>();
        model->afterCreated();
        widgets = std::make_unique<Va15BT1Widgets>(model.get());
        panel = std::make_unique<Va15BT1SettingsPanel>(widgets.get());
        model->newFile();
        for (CvnWidget *control : qAsConst(widgets->widgetList))
            controls << control;
        panel->init();
    }
    // The panel goes first and may take controls with it; the guarded pointers then read null, and
    // only the rest are deleted. The widgets object and the model follow as members, in that
    // order.
    ~Va15BT1PanelsFixture()
    {
        panel.reset();
        for (const QPointer<CvnWidget> &control : qAsConst(controls))
            delete control.data();
    }
    void setRow(int row, const QVariant &value)
    {
        model->setData(model->index(row, CvnModel::CurrentValueColumn), value, Qt::EditRole);
    }
    QVariant row(int row) const
    {
        return model->data(model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole);
    }
    // The second panel is the one to compare with. Passing the fixture's own panel gives the plain
    // report, another fixture's panel gives the comparison.
    QString report(const SectionPanel *other) const
    {
        QString html;
        QTextStream stream(&html);
        panel->output(stream, other);
        stream.flush();
        return html;
    }
    // The buttons that act on the module and can be used only while the adapter is connected.
    QList<QPushButton *> moduleButtons() const
    {
        return {panel->clearPairingButton, panel->setDefaultsButton, panel->editNameButton};
    }
    // Declared before the widgets and the panel, so that it is destroyed after them.
    std::unique_ptr<Va15BT1Model> model;
    std::unique_ptr<Va15BT1Widgets> widgets;
    std::unique_ptr<Va15BT1SettingsPanel> panel;
    QList<QPointer<CvnWidget>> controls;
};

// The scene item that embeds a widget; null when none does.
QString va15bt1RectText(const QRectF &rect)
{
    // For failure messages: a box at 488,306 that is 432 wide and 200 high reads "488,306
    // 432x200".
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// Searches the whole scene by the embedded widget, so it also finds the controls that the panel
// made itself. The cast gives null for pictures and other items, which are passed over.
QGraphicsProxyWidget *va15bt1ProxyOf(const Va15BT1SettingsPanel *panel, const QWidget *widget)
{
    for (QGraphicsItem *item : panel->view->graphicsScene->items()) {
        auto *proxy = qgraphicsitem_cast<QGraphicsProxyWidget *>(item);
        if (proxy && proxy->widget() == widget)
            return proxy;
    }
    return nullptr;
}

} // namespace

// The tests build their own fixtures, so rows and controls do not carry over from one to the next.
// What they share is the options object with its super user switch: a test that depends on the
// switch sets it before building its fixture.
class tst_Va15BT1Panels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void widgets_bluetoothControls_data();
    void widgets_bluetoothControls();
    void panel_namePictureAndPlaces();
    void panel_bluetoothControlsKeepApart();
    void panel_buttonsAndConsoleFollowTheLink_data();
    void panel_buttonsAndConsoleFollowTheLink();
    void panel_displayOnlyControls();
    void user_setsVolumeAndConsoleSwitch();
    void report_bluetoothSection();
    void compare_moduleRows_data();
    void compare_moduleRows();

private:
    // The options as they were before the first test, for cleanupTestCase to restore the super
    // user switch.
    int m_flags = 0;
};

void tst_Va15BT1Panels::initTestCase()
{
    for (const char *file : {"products/va15001/va15001.dat", "products/va15bt1/va15bt1.dat",
                             "corvanedat/audiosystems.csv", "corvanedat/non-aircraftradios.csv"})
        QVERIFY2(StagedFiles::install(QString::fromLatin1(file)), file);
    AudioSystemsModel::destroyInstance();
    g_nonAircraftRadios = new NonAircraftRadios;
    // Made only when there is none yet; as a child of the test object it is deleted with it.
    if (!g_cvnOptions)
        g_cvnOptions = new CvnOptions(QStringList(), this);
    m_flags = g_cvnOptions->flags();
}

void tst_Va15BT1Panels::cleanupTestCase()
{
    g_cvnOptions->setSuperUser(m_flags & CvnOptions::SuperUser);
    delete g_nonAircraftRadios;
    g_nonAircraftRadios = nullptr;
    AudioSystemsModel::destroyInstance();
}

void tst_Va15BT1Panels::widgets_bluetoothControls_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");

    QTest::newRow("radio profile") << 16 << "va15001radioBlueToothProfileWidget" << "CvnLabel";
    QTest::newRow("volume") << 22 << "va15BT1bluetoothVolumeSlider" << "CvnSlider";
    QTest::newRow("console") << 23 << "Va15BT1showConsoleButton" << "CvnCheckBox";
    QTest::newRow("mic level stays") << 5 << "va15001micLevelSlider" << "CvnSlider";
    // An empty name stands for a row without a control. The gain follows the mic level, and the
    // enabled row has nothing on the page.
    QTest::newRow("gain") << 20 << QString() << QString();
    QTest::newRow("enabled") << 21 << QString() << QString();
}

void tst_Va15BT1Panels::widgets_bluetoothControls()
{
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(QString, className);
    Va15BT1PanelsFixture fixture;
    // The count guards against an extra control that no data row here would ask about.
    QCOMPARE(fixture.widgets->widgetList.size(), 19);
    CvnWidget *control = fixture.widgets->widget(row);
    if (name.isEmpty()) {
        // Leaves before the checks below, which need a control.
        QVERIFY(!control);
        return;
    }
    QVERIFY(control);
    QCOMPARE(control->objectName(), name);
    QCOMPARE(QString::fromLatin1(control->metaObject()->className()), className);
    // This is a VA15-001 row; what is checked is how its value stands on this product's page, at
    // the right edge and centred in height.
    if (row == Va15BT1Model::RadioBluetoothProfileRow) {
        const QLabel *value = control->findChild<QLabel *>(QStringLiteral("valuelabel"), Qt::FindDirectChildrenOnly);
        QVERIFY(value);
        QCOMPARE(value->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    }
    if (row == Va15BT1Model::BtVolumeRow) {
        auto *slider = qobject_cast<CvnSlider *>(control);
        QVERIFY(slider->showDefaultButton);
        // isHidden reads the button's own state, so it can be checked although the panel is not on
        // screen.
        QVERIFY(!slider->defaultButton->isHidden());
    }
}

void tst_Va15BT1Panels::panel_namePictureAndPlaces()
{
    Va15BT1PanelsFixture fixture;
    Va15BT1SettingsPanel *panel = fixture.panel.get();
    QCOMPARE(panel->objectName(), QStringLiteral("va15bt1settingspanel"));
    QCOMPARE(panel->title, QStringLiteral("Settings"));
    QCOMPARE(panel->iconName, QStringLiteral(":icons/frontpanel"));
    QCOMPARE(panel->backgroundPixmapName(), QStringLiteral(":/images/VA15-BT1 Block Diagram"));
    // Checked before the pictures are compared: two pictures that both failed to load would be
    // equal.
    QVERIFY(!panel->backgroundItem->pixmap().isNull());
    // Compared as images because QPixmap has no comparison of its own.
    QCOMPARE(panel->backgroundItem->pixmap().toImage(), QPixmap(QStringLiteral(":/images/VA15-BT1 Block Diagram")).toImage());
    // The VA15-001 part of the panel is there, switch pictures included.
    QVERIFY(panel->micBiasSwitchItem);
    QCOMPARE(panel->proxies.value(Va15BT1Model::RadioRow)->pos(), QPointF(952, 62));

    // The module's controls stand low enough for their captions to clear the module's title, and
    // inside its box, clear of the sidetone's line.
    const QList<std::tuple<QWidget *, QPointF>> places{
        {fixture.widgets->widget(Va15BT1Model::BtVolumeRow), QPointF(500, 352)},
        {fixture.widgets->widget(Va15BT1Model::RadioBluetoothProfileRow), QPointF(1012, 396)},
        {panel->deviceNameLineEdit, QPointF(760, 352)},
        {panel->profileIndicator, QPointF(500, 416)}};
    // Both the controls from the widgets object and those the panel makes itself are found through
    // the scene.
    for (const auto &[widget, place] : places) {
        QVERIFY(widget);
        QGraphicsProxyWidget *proxy = va15bt1ProxyOf(panel, widget);
        QVERIFY2(proxy, qPrintable(widget->objectName()));
        QCOMPARE(proxy->pos(), place);
    }
    // The buttons stand under the name line, one under the other, none higher than its place.
    const QList<std::tuple<QPushButton *, qreal>> column{
        {panel->editNameButton, 392}, {panel->clearPairingButton, 416}, {panel->setDefaultsButton, 416}};
    // Starts at the top of the name line and moves down with each button. Clear Pairing and Set
    // Defaults share the lowest allowed top of 416, so it is the strict comparison with the button
    // before that puts Set Defaults under Clear Pairing.
    qreal below = 352;
    for (const auto &[button, top] : column) {
        QGraphicsProxyWidget *proxy = va15bt1ProxyOf(panel, button);
        QVERIFY2(proxy, qPrintable(button->objectName()));
        QCOMPARE(proxy->x(), 760.0);
        QVERIFY2(proxy->y() >= top && proxy->y() > below, qPrintable(button->objectName()));
        below = proxy->y();
    }
    const QList<std::tuple<QPushButton *, const char *, const char *>> buttons{
        {panel->clearPairingButton, "Clear Pairing", "va15bt1clearParingInfoButton"},
        {panel->setDefaultsButton, "Set Defaults", "va15bt1setDefaultsButton"},
        {panel->editNameButton, "Edit Name", "va15bt1setDeviceNameButton"}};
    for (const auto &[button, text, name] : buttons) {
        QCOMPARE(button->text(), QLatin1String(text));
        QCOMPARE(button->objectName(), QLatin1String(name));
    }
    // The console switch sits above the picture, off the scene.
    CvnWidget *console = fixture.widgets->widget(Va15BT1Model::BtShowConsoleRow);
    QVERIFY(!va15bt1ProxyOf(panel, console));
    // First in the row above the picture.
    QCOMPARE(panel->topRowLayout->indexOf(console), 0);
    // Without a link the console switch stays hidden, whoever the user is.
    QVERIFY(console->isHidden());
}

// Shown, the controls of the Bluetooth area keep inside the module's box and none covers another.
void tst_Va15BT1Panels::panel_bluetoothControlsKeepApart()
{
    Va15BT1PanelsFixture fixture;
    Va15BT1SettingsPanel *panel = fixture.panel.get();
    // Shown at a fixed size, so that the layouts have run and the rectangles compared below are
    // real ones.
    panel->resize(1300, 800);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    const QList<QWidget *> area{fixture.widgets->widget(Va15BT1Model::BtVolumeRow), panel->deviceNameLineEdit,
                                panel->editNameButton, panel->clearPairingButton, panel->setDefaultsButton,
                                panel->profileIndicator};
    // The module's box on the picture; the radio's mic bias choice ends before the sidetone's name,
    // written along the left of its line up left of the box.
    const QRectF module(488, 306, 432, 200);
    const qreal sidetoneName = 451;
    QGraphicsProxyWidget *bias = fixture.widgets->widget(Va15BT1Model::MicBiasRow)->graphicsProxyWidget();
    QVERIFY(bias);
    // Scene coordinates: the right edge of the mic bias control must end before 451, left of the
    // sidetone's name.
    QVERIFY2(bias->sceneBoundingRect().right() < sidetoneName, qPrintable(va15bt1RectText(bias->sceneBoundingRect())));
    // Compares each pair once: six controls make 15 pairs. A control must also lie wholly inside
    // the module's box, which runs from 488 to 920 across and from 306 to 506 down.
    for (int i = 0; i < area.size(); ++i) {
        const QRectF mine = va15bt1ProxyOf(panel, area.at(i))->sceneBoundingRect();
        // A rectangle without width or height intersects nothing and would pass the check for
        // overlap unseen.
        QVERIFY(!mine.isEmpty());
        QVERIFY2(module.contains(mine), qPrintable(area.at(i)->objectName() + QLatin1Char(' ') + va15bt1RectText(mine)));
        for (int j = i + 1; j < area.size(); ++j) {
            const QRectF theirs = va15bt1ProxyOf(panel, area.at(j))->sceneBoundingRect();
            QVERIFY2(!mine.intersects(theirs), qPrintable(area.at(i)->objectName() + QLatin1String(" covers ")
                                                          + area.at(j)->objectName()));
        }
    }
}

void tst_Va15BT1Panels::panel_buttonsAndConsoleFollowTheLink_data()
{
    QTest::addColumn<bool>("superUser");
    QTest::newRow("user") << false;
    QTest::newRow("super user") << true;
}

// Goes through no link, link and no link again. The buttons follow the link alone; the console
// switch needs the link and a super user.
void tst_Va15BT1Panels::panel_buttonsAndConsoleFollowTheLink()
{
    QFETCH(bool, superUser);
    // Set before the fixture is made, so that the panel is built and connected under the same kind
    // of user.
    g_cvnOptions->setSuperUser(superUser);
    Va15BT1PanelsFixture fixture;
    CvnWidget *console = fixture.widgets->widget(Va15BT1Model::BtShowConsoleRow);
    for (QPushButton *button : fixture.moduleButtons())
        QVERIFY2(!button->isEnabled(), qPrintable(button->text()));
    QVERIFY(console->isHidden());

    fixture.panel->setConnected(true);
    for (QPushButton *button : fixture.moduleButtons())
        QVERIFY2(button->isEnabled(), qPrintable(button->text()));
    // Hidden for a plain user, shown for a super user. The panel itself is not shown in this test,
    // so isVisible would be false in both cases; isHidden tells the switch's own state.
    QCOMPARE(console->isHidden(), !superUser);

    fixture.panel->setConnected(false);
    for (QPushButton *button : fixture.moduleButtons())
        QVERIFY2(!button->isEnabled(), qPrintable(button->text()));
    QVERIFY(console->isHidden());
}

void tst_Va15BT1Panels::panel_displayOnlyControls()
{
    Va15BT1PanelsFixture fixture;
    Va15BT1SettingsPanel *panel = fixture.panel.get();
    CvnLineEdit *name = panel->deviceNameLineEdit;
    CvnRadioButton *profile = panel->profileIndicator;
    QCOMPARE(name->objectName(), QStringLiteral("va15bt1bluetoothDeviceNameLineEdit"));
    QCOMPARE(profile->objectName(), QStringLiteral("va15BT1bluetoothProfileButton"));
    // Made here, not by the widgets object: the model's rows have other controls.
    QVERIFY(!fixture.widgets->widgetList.contains(name));
    QVERIFY(!fixture.widgets->widgetList.contains(profile));
    // The cast gives the two controls one type, which the list in braces needs.
    for (CvnWidget *control : {static_cast<CvnWidget *>(name), static_cast<CvnWidget *>(profile)}) {
        QVERIFY(!control->isEnabled());
        const QLabel *label = control->findChild<QLabel *>(QStringLiteral("namelabel"), Qt::FindDirectChildrenOnly);
        QVERIFY(label);
        QVERIFY(label->isHidden());
    }
    // The children come in the order they were made, so position 0 is the phone profile and 1 the
    // music profile, the same numbers as the ids given to setCheckedId below.
    const QList<QAbstractButton *> buttons = profile->findChildren<QAbstractButton *>();
    QCOMPARE(buttons.size(), 2);
    QCOMPARE(buttons.at(0)->text(), QStringLiteral("HFP (Cell Phone)"));
    QCOMPARE(buttons.at(1)->text(), QStringLiteral("A2DP (Music Sink)"));

    // Connecting enables the module's buttons, but these two controls only display and must stay
    // disabled.
    panel->setConnected(true);
    // Kept to show that text put into the name line does not end up in a row of the model.
    const QString comments = fixture.row(Va15BT1Model::CommentsRow).toString();
    name->setText(QStringLiteral("My Phone"));
    profile->setCheckedId(0);
    profile->setCheckedId(1);
    // Both profiles can be on at once.
    QVERIFY(buttons.at(0)->isChecked());
    QVERIFY(buttons.at(1)->isChecked());
    QVERIFY(!name->isEnabled());
    QVERIFY(!profile->isEnabled());
    QCOMPARE(fixture.row(Va15BT1Model::CommentsRow).toString(), comments);
    // Showing the module's name and profiles must not make the user's file count as changed.
    QVERIFY(!fixture.model->isModified());
    // A model change leaves them alone.
    fixture.setRow(Va15BT1Model::CommentsRow, QStringLiteral("hangar 2"));
    QCOMPARE(name->text(), QStringLiteral("My Phone"));
    QVERIFY(buttons.at(0)->isChecked() && buttons.at(1)->isChecked());
}

// The user moves the volume with the keyboard and ticks the console switch with the mouse.
void tst_Va15BT1Panels::user_setsVolumeAndConsoleSwitch()
{
    // The console switch is shown only to a super user, and the mouse click below needs it on
    // screen.
    g_cvnOptions->setSuperUser(true);
    Va15BT1PanelsFixture fixture;
    fixture.panel->resize(1300, 800);
    fixture.panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(fixture.panel.get()));
    fixture.panel->setConnected(true);

    auto *volume = fixture.widgets->widget(Va15BT1Model::BtVolumeRow)->findChild<QSlider *>();
    QVERIFY(volume);
    QCOMPARE(volume->maximum(), 11);
    QCOMPARE(fixture.row(Va15BT1Model::BtVolumeRow).toInt(), 9);
    volume->setFocus();
    // Focus arrives through the event loop; a key sent before that could be lost.
    QTRY_VERIFY(volume->hasFocus());
    // One step to the right takes the default 9 to 10, and End goes to the maximum of 11. The
    // model is polled because the change may reach it a little later than the key.
    QTest::keyClick(volume, Qt::Key_Right);
    QTRY_COMPARE(fixture.row(Va15BT1Model::BtVolumeRow).toInt(), 10);
    QTest::keyClick(volume, Qt::Key_End);
    QTRY_COMPARE(fixture.row(Va15BT1Model::BtVolumeRow).toInt(), 11);
    QCOMPARE(fixture.model->data(fixture.model->index(Va15BT1Model::BtVolumeRow, 0)).toString(),
             QStringLiteral("Vol=Max"));

    auto *console = fixture.widgets->widget(Va15BT1Model::BtShowConsoleRow)->findChild<QCheckBox *>();
    QVERIFY(console);
    // Waits for the switch that setConnected brings up; a click on a hidden one would do nothing.
    QTRY_VERIFY(console->isVisible());
    // Aims at the tick box near the left edge: a check box takes clicks only on its box and text,
    // and the middle of a wide one may be neither.
    QTest::mouseClick(console, Qt::LeftButton, Qt::NoModifier, QPoint(console->iconSize().width() / 2 + 2, console->height() / 2));
    QTRY_COMPARE(fixture.row(Va15BT1Model::BtShowConsoleRow).toInt(), 1);
    // Back to a plain user for the tests that follow.
    g_cvnOptions->setSuperUser(false);
}

void tst_Va15BT1Panels::report_bluetoothSection()
{
    Va15BT1PanelsFixture fixture;
    // A value other than the default, so that "Vol=4" in the report can only come from the row set
    // here.
    fixture.setRow(Va15BT1Model::BtVolumeRow, 4);
    const QString html = fixture.report(fixture.panel.get());
    // The expected rows come from the panel's own rowsToHtml, so the comparison below tests the
    // frame around them; the three checks that follow test the rows themselves.
    const QString rows = fixture.panel->rowsToHtml({Va15BT1Model::RadioBluetoothProfileRow, Va15BT1Model::BtVolumeRow},
                                                   fixture.panel.get());
    QVERIFY(rows.contains(QStringLiteral("BLUETOOTH VOLUME:")));
    QVERIFY(rows.contains(QStringLiteral("Vol=4")));
    QVERIFY(rows.contains(QStringLiteral("BLUETOOTH PROFILE REQUIRED:")));
    // The VA15-001 part first, then the Bluetooth section, which closes only the division it
    // opened.
    QVERIFY(html.startsWith(QStringLiteral("<h2>Settings</h2>\n")));
    const QString section = QStringLiteral("<div class='panel'>\n<h2>Bluetooth Settings</h2>\n<table>\n%1\n</table>\n</div>\n").arg(rows);
    QVERIFY2(html.endsWith(section), qPrintable(html));
    // The one division is that of the Bluetooth section: in the plain report the VA15-001 part has
    // none.
    QCOMPARE(html.count(QStringLiteral("<div")), 1);
    QCOMPARE(html.count(QStringLiteral("</div>")), 1);
    // The console switch only changes what the page shows, so it is no setting to report.
    QVERIFY(!html.contains(QStringLiteral("SHOW BLUETOOTH CONSOLE")));
}

// The column same is the answer of this product's comparison, baseSame that of the VA15-001 part
// alone. A module row changes only the first, a radio row both. The console switch changes
// neither, as it is not part of the configuration. Row -1 means that nothing is set.
void tst_Va15BT1Panels::compare_moduleRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("same");
    QTest::addColumn<bool>("baseSame");

    QTest::newRow("nothing differs") << -1 << QVariant() << true << true;
    QTest::newRow("only the volume") << 22 << QVariant(3) << false << true;
    QTest::newRow("only enabled") << 21 << QVariant(1) << false << true;
    QTest::newRow("only the gain") << 20 << QVariant(QStringLiteral("0.100")) << false << true;
    QTest::newRow("only the console") << 23 << QVariant(1) << true << true;
    QTest::newRow("a radio row") << 8 << QVariant(QStringLiteral("1.00")) << false << false;
}

void tst_Va15BT1Panels::compare_moduleRows()
{
    QFETCH(int, row);
    QFETCH(QVariant, value);
    QFETCH(bool, same);
    QFETCH(bool, baseSame);
    // Both sides use the model that keeps its own gain, or the value set in row 20 would not show
    // and the gain case could not differ.
    Va15BT1PanelsFixture mine(true);
    Va15BT1PanelsFixture theirs(true);
    // Equal to begin with, so a difference found later is due to the one row set below.
    QVERIFY(mine.panel->cmp(theirs.panel.get()));
    if (row >= 0) {
        const QVariant before = theirs.row(row);
        theirs.setRow(row, value);
        // Makes sure that the change was taken. Without this, a refused value would leave the
        // panels equal and the console case would pass without testing anything.
        QVERIFY2(!CvnModel::sameValue(theirs.row(row), before), qPrintable(before.toString()));
    }
    // Naming the class calls the VA15-001 comparison itself, not this product's override.
    QCOMPARE(mine.panel->Va15001SettingsPanel::cmp(theirs.panel.get()), baseSame);
    QCOMPARE(mine.panel->cmp(theirs.panel.get()), same);
    const QString html = mine.report(theirs.panel.get());
    // The inner division, found only in a comparison, tells by its class whether the section
    // differs: the volume case expects "diffsection", the console case "section".
    const QString opening = QStringLiteral("<div class='panel'>\n<h2>Bluetooth Settings</h2>\n<div class='%1'>\n<table>\n")
                                .arg(same ? "section" : "diffsection");
    QVERIFY2(html.contains(opening), qPrintable(html));
    QVERIFY(html.endsWith(QStringLiteral("</table>\n</div>\n</div>\n")));
    // Two divisions belong to the Bluetooth section and one to the VA15-001 part before it; equal
    // counts show that what is opened is also closed.
    QCOMPARE(html.count(QStringLiteral("<div")), 3);
    QCOMPARE(html.count(QStringLiteral("</div>")), 3);
}

CORVANE_TEST_MAIN(tst_Va15BT1Panels)
#include "tst_va15bt1panels.moc"
