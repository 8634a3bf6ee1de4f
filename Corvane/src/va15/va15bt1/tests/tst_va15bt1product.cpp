// The VA15-BT1 product class: its pages, and the VA15-001 behaviour it keeps on its own panel.
#ifndef Q_MOC_RUN
#include "va15bt1.h"

#include "audiosystemsmodel.h"
#include "consolewidget.h"
#include "cvnoptions.h"
#include "cvnproductwidgets.h"
#include "cvncombobox.h"
#include "cvnwidget.h"
#include "graphicsview.h"
#include "nonaircraftradios.h"
#include "productptr.h"
#include "stagedfiles.h"
#include "tableeditsectionpanels.h"
#include "va15bt1bluetoothcontrol.h"
#include "testmain.h"
#include "va15bt1connectormaps.h"
#include "va15bt1model.h"
#include "va15bt1settingspanel.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QLabel>
#include <QVBoxLayout>

#include <memory>
#endif

namespace {

// Two radios that need different Bluetooth profiles.
const char *const va15bt1RadiosCsv =
    "\"Id\",\"Name\",\"Company\",\"Model\",\"Radio Type\",\"Rx Output\",\"n\",\"MIC Input\",\"Impedance\","
    "\"Push To Talk\",\"Bluetooth Profile\",\"Description\"\n"
    "\"1\",\"\",\"Hand\",\"Talkie\",\"1\",\"0.60\",\"\",\"0.05\",\"150\",\"1\",\"1\",\"\"\n"
    "\"4\",\"\",\"Car\",\"Phone\",\"1\",\"0.60\",\"\",\"0.05\",\"150\",\"1\",\"2\",\"\"\n";

using Va15BT1ProductPtr = CorvaneTest::ProductPtr<>;

// The Va15BT1 here is a temporary that serves just to call create(); the product that create()
// returns is a separate object, owned by the returned pointer and destroyed when the test function
// ends.
Va15BT1ProductPtr va15bt1MakeProduct()
{
    return Va15BT1ProductPtr(Va15BT1().create());
}

// The cast gives null when the section at SettingsPanelId is of another class. panels_sixInIdOrder
// checks for that; the other tests use the result directly.
Va15BT1SettingsPanel *va15bt1Settings(const CvnProduct &product)
{
    return qobject_cast<Va15BT1SettingsPanel *>(product.sectionWidget(Va15BT1::SettingsPanelId));
}

// Reads the stored value through EditRole, so a test compares the value itself and not a display
// text.
QVariant va15bt1Row(const CvnProduct &product, int row)
{
    return product.model->data(product.model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole);
}

} // namespace

// Runs the product's pages, model and controls together without a unit. The global radios, options
// and shared panels are made once in initTestCase and stay for the whole run, while each test
// makes a product of its own. A test that changes a global option must therefore put it back. A
// slot ending in _data supplies the rows for the slot of the same name, which runs once per row.
class tst_Va15BT1Product : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void panels_sixInIdOrder();
    void switchPictures_onTheBluetoothPanel();
    void user_choosesRadioByKeys_data();
    void user_choosesRadioByKeys();
    void consoleRow_showsConsole_data();
    void consoleRow_showsConsole();
};

void tst_Va15BT1Product::initTestCase()
{
    // These files have to be in place before the radios, options and products are made. The first
    // one that can't be installed ends the setup and is named in the failure.
    for (const char *file : {"products/va15001/va15001.dat", "products/va15bt1/va15bt1.dat",
                             "corvanedat/audiosystems.csv"})
        QVERIFY2(StagedFiles::install(QString::fromLatin1(file)), file);
    // Replaces the list of radios with the two rows above, so that the tests can rely on Ids 1 and
    // 4 and on their profiles 1 and 2.
    QFile radios(VCore::programPath(QStringLiteral("corvanedat/non-aircraftradios.csv")));
    QVERIFY(radios.open(QIODevice::WriteOnly | QIODevice::Truncate));
    radios.write(va15bt1RadiosCsv);
    // Closing flushes the rows to disk before NonAircraftRadios is made below.
    radios.close();
    AudioSystemsModel::destroyInstance();
    // As the application makes them at start-up.
    g_nonAircraftRadios = new NonAircraftRadios(this);
    // Made without a parent, unlike the radios and the options, so the delete in cleanupTestCase
    // is what frees it.
    g_nonAircraftRadiosSectionPanel = new NonAircraftRadiosSectionPanel;
    g_cvnOptions = new CvnOptions(QStringList(), this);
    g_cvnOptions->setShowMessages(false);
}

// The panels go before the radios and the audio systems model. Deleting the options and the radios
// by hand is fine although they have this object as parent: a QObject leaves its parent when it is
// destroyed, so it isn't deleted twice.
void tst_Va15BT1Product::cleanupTestCase()
{
    delete g_cvnOptions;
    g_cvnOptions = nullptr;
    delete g_nonAircraftRadiosSectionPanel;
    g_nonAircraftRadiosSectionPanel = nullptr;
    AudioSystemsSectionPanel::destroyInstance();
    delete g_nonAircraftRadios;
    g_nonAircraftRadios = nullptr;
    AudioSystemsModel::destroyInstance();
}

void tst_Va15BT1Product::panels_sixInIdOrder()
{
    Va15BT1ProductPtr product = va15bt1MakeProduct();
    // panelCount() is one more than the number of entries in panels, whose ids run from 0 to 5.
    QCOMPARE(product->panelCount(), 7);
    QCOMPARE(product->panels.size(), 6);
    // Sections 0 and 1 are compared by exact class name, which needs no declaration of their
    // types; a subclass with its own Q_OBJECT would fail here, where a qobject_cast would accept
    // it.
    QCOMPARE(QString::fromLatin1(product->sectionWidget(0)->metaObject()->className()),
             QStringLiteral("Setup1SectionPanel"));
    QCOMPARE(QString::fromLatin1(product->sectionWidget(1)->metaObject()->className()),
             QStringLiteral("Setup2SectionPanel"));
    QVERIFY(va15bt1Settings(*product));
    // Sections 3 and 4 must be the shared instances themselves, not merely panels of the same
    // class, so the pointers are compared.
    QCOMPARE(product->sectionWidget(3), static_cast<SectionPanel *>(AudioSystemsSectionPanel::instance()));
    QCOMPARE(product->sectionWidget(4), static_cast<SectionPanel *>(g_nonAircraftRadiosSectionPanel));
    QVERIFY(qobject_cast<Va15BT1ConnectorMapPanel *>(product->sectionWidget(5)));
    QCOMPARE(static_cast<SectionPanel *>(product->connectorMapPanel()), product->sectionWidget(5));
    QVERIFY(qobject_cast<Va15BT1Model *>(product->model));
    QCOMPARE(product->model->rowCount(), 24);
    QCOMPARE(product->iconName(), QStringLiteral("PRODUCTICON not defined in .pro file."));
    QVERIFY(product->isProgrammable());
}

void tst_Va15BT1Product::switchPictures_onTheBluetoothPanel()
{
    Va15BT1ProductPtr product = va15bt1MakeProduct();
    product->model->newFile();
    Va15BT1SettingsPanel *panel = va15bt1Settings(*product);
    // Value 1 hides the picture and 0 brings it back. The panel needn't be shown for this, since a
    // graphics item's visibility doesn't depend on a view displaying it.
    for (int value : {1, 0}) {
        product->model->setData(product->model->index(Va15BT1Model::MicBiasRow, 0), value, Qt::EditRole);
        QCOMPARE(panel->micBiasSwitchItem->isVisible(), value == 0);
    }
}

void tst_Va15BT1Product::user_choosesRadioByKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

// The user opens the radios list, moves to the next radio and confirms with a key: the radio's
// Bluetooth profile shows in the Bluetooth area.
void tst_Va15BT1Product::user_choosesRadioByKeys()
{
    QFETCH(int, key);
    Va15BT1ProductPtr product = va15bt1MakeProduct();
    product->model->newFile();
    Va15BT1SettingsPanel *panel = va15bt1Settings(*product);
    panel->resize(1300, 800);
    panel->show();
    // Keyboard focus and the popup list need a window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    CvnWidget *profile = product->widgets->widget(Va15BT1Model::RadioBluetoothProfileRow);
    const QLabel *profileText = profile->findChild<QLabel *>(QStringLiteral("valuelabel"), Qt::FindDirectChildrenOnly);
    QVERIFY(profileText);
    // A new file starts on the radio with Id 1, whose profile column is 1, hence entry 1 of the
    // profile names.
    QCOMPARE(va15bt1Row(*product, Va15BT1Model::RadioRow).toInt(), 1);
    QCOMPARE(profileText->text(), NonAircraftRadios::bluetoothProfiles().at(1));

    auto *chooser = qobject_cast<CvnComboBox *>(product->widgets->widget(Va15BT1Model::RadioRow));
    QVERIFY(chooser);
    chooser->comboBox->setFocus();
    QTRY_VERIFY(chooser->comboBox->hasFocus());
    QTest::keyClick(chooser->comboBox, Qt::Key_Space);
    QTRY_VERIFY(chooser->comboBox->view()->isVisible());
    // Once the list is open, the keys go to its view and not to the combo box.
    QWidget *list = chooser->comboBox->view();
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key(key));
    QTRY_VERIFY(!chooser->comboBox->view()->isVisible());
    // The row holds the radio's Id, not its place in the list: the second radio gives 4, not 1.
    // Its profile column is 2, so the label must change to entry 2.
    QCOMPARE(va15bt1Row(*product, Va15BT1Model::RadioRow).toInt(), 4);
    QTRY_COMPARE(profileText->text(), NonAircraftRadios::bluetoothProfiles().at(2));
}

void tst_Va15BT1Product::consoleRow_showsConsole_data()
{
    QTest::addColumn<bool>("superUser");
    QTest::newRow("user") << false;
    QTest::newRow("super user") << true;
}

// The console is on the page only for super users; row 23 shows and hides it, connected or not,
// and a super user's connection shows it as row 23 says.
void tst_Va15BT1Product::consoleRow_showsConsole()
{
    QFETCH(bool, superUser);
    // The option must be set before the product is made, because the layout check below depends on
    // its value at that time. It is cleared straight afterwards, so the loop runs with the option
    // off in both cases.
    g_cvnOptions->setSuperUser(superUser);
    Va15BT1ProductPtr product = va15bt1MakeProduct();
    g_cvnOptions->setSuperUser(false);
    product->model->newFile();
    auto *va15bt1 = qobject_cast<Va15BT1 *>(product.get());
    QVERIFY(va15bt1 && va15bt1->btControl);
    ConsoleWidget *console = va15bt1->btControl->console;
    // indexOf() gives -1 for a widget that isn't in the layout.
    QCOMPARE(va15bt1Settings(*product)->mainLayout->indexOf(console) >= 0, superUser);
    // isHidden() is used because the panel is never shown here, and isVisible() would be false
    // whatever the row says.
    QVERIFY(console->isHidden());
    for (int value : {1, 0}) {
        QVERIFY(product->model->setData(product->model->index(Va15BT1Model::BtShowConsoleRow, 0), value,
                                        Qt::EditRole));
        // Emitted by hand to stand for the user finishing an edit, as setData() is called on the
        // model directly.
        emit product->widgets->widgetValueChangeFinished(Va15BT1Model::BtShowConsoleRow);
        QCOMPARE(console->isHidden(), value == 0);
    }
    // Showing the console must not by itself create a connection.
    QVERIFY(!va15bt1->btControl->com);

    // No finished signal is sent this time, so it is setConnected() that has to apply the row.
    // With the row at 1, the console shows for a super user and stays hidden for a plain user.
    g_cvnOptions->setSuperUser(superUser);
    QVERIFY(product->model->setData(product->model->index(Va15BT1Model::BtShowConsoleRow, 0), 1, Qt::EditRole));
    product->setConnected(true);
    QCOMPARE(console->isHidden(), !superUser);
    product->setConnected(false);
    g_cvnOptions->setSuperUser(false);
}

// The moc output is included below because the Q_OBJECT class is defined in this source file.
CORVANE_TEST_MAIN(tst_Va15BT1Product)
#include "tst_va15bt1product.moc"
