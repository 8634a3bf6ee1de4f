// The VA16-100 products of both hardware versions without a unit: the panels they make, where
// the settings panel places its controls, the switch pictures, the report, the wiring pages and
// the second hardware's level copies.
#include "connectormappanel.h"
#include "connectormapwidget.h"
#include "cvnmodel.h"
#include "devicecommand.h"
#include "field.h"
#include "identityproxyfield.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va16100.h"
#include "va16100model.h"
#include "va16100settingspanel.h"
#include "va16100v2.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QTextStream>

#include <memory>

namespace {

using Va16PanelsProduct = std::unique_ptr<CvnProduct>;

Va16PanelsProduct va16PanelsMake(int version)
{
    return Va16PanelsProduct(version == 2 ? Va16100v2().create() : Va16100().create());
}

Va16100SettingsPanel *va16PanelsSettings(const CvnProduct &product)
{
    return qobject_cast<Va16100SettingsPanel *>(product.sectionWidget(2));
}

void va16PanelsSet(CvnProduct &product, int row, int value)
{
    product.model->setData(product.model->index(row, CvnModel::CurrentValueColumn), value, Qt::EditRole);
}

} // namespace

class tst_Va16100Panels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void panels_listAndPlaces();
    void switchPictures_followGroupRows_data();
    void switchPictures_followGroupRows();
    void report_plainClosesOnlyItsOwn();
    void connectorMaps_pagesShowTheirForms();
    void secondHardware_copiesEveryUsedWiper();
    void headerUpdate_rewritesOnlyWhatTheHeaderHas_data();
    void headerUpdate_rewritesOnlyWhatTheHeaderHas();
};

void tst_Va16100Panels::initTestCase()
{
    for (const char *file : {"products/va16100/va16100.dat", "products/va16100/va16100-v2.dat",
                             "corvanedat/audiosystems.csv"})
        QVERIFY2(StagedFiles::install(QString::fromLatin1(file)), file);
}

void tst_Va16100Panels::panels_listAndPlaces()
{
    Va16PanelsProduct product = va16PanelsMake(1);
    QCOMPARE(product->panels.size(), 5);
    Va16100SettingsPanel *panel = va16PanelsSettings(*product);
    QVERIFY(panel);
    QCOMPARE(panel->switchPictures.size(), 6);
    QCOMPARE(panel->switchPictures.at(0)->pos(), QPointF(643, 429));
    QCOMPARE(panel->switchPictures.at(5)->pos(), QPointF(649, 741));
    const QList<QList<int>> places{{1, 22, 42}, {27, 22, 86}, {32, 22, 716}, {16, 350, 355},
                                   {25, 580, 80}, {26, 780, 434}, {22, 780, 722}, {34, 980, 586}};
    for (const QList<int> &place : places) {
        QGraphicsProxyWidget *proxy = panel->proxies.value(place.at(0));
        QVERIFY2(proxy, qPrintable(QString::number(place.at(0))));
        QCOMPARE(proxy->pos(), QPointF(place.at(1), place.at(2)));
    }
    // Upper sources open over the lower ones; the aircraft system ends at 2.
    QCOMPARE(panel->proxies.value(Va16100Model::AircraftAudioSystemRow)->zValue(), 2.0);
    QCOMPARE(panel->proxies.value(Va16100Model::Source1Row)->zValue(), 6.0);
    QCOMPARE(panel->proxies.value(Va16100Model::Source6Row)->zValue(), 1.0);
    QCOMPARE(static_cast<SectionPanel *>(product->connectorMapPanel()), product->sectionWidget(4));
}

void tst_Va16100Panels::switchPictures_followGroupRows_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("group1");
    QTest::addColumn<int>("group2");
    QTest::addColumn<QList<bool>>("visible");
    QTest::newRow("0 1 1") << 0 << 1 << 1 << QList<bool>{true, false, false, false, false, false};
    QTest::newRow("1 1 1") << 1 << 1 << 1 << QList<bool>{false, false, false, true, false, false};
    QTest::newRow("0 0 0") << 0 << 0 << 0 << QList<bool>{true, true, true, true, true, true};
}

void tst_Va16100Panels::switchPictures_followGroupRows()
{
    QFETCH(int, mode);
    QFETCH(int, group1);
    QFETCH(int, group2);
    QFETCH(QList<bool>, visible);
    Va16PanelsProduct product = va16PanelsMake(1);
    Va16100SettingsPanel *panel = va16PanelsSettings(*product);
    va16PanelsSet(*product, Va16100Model::GroupModeRow, mode);
    va16PanelsSet(*product, Va16100Model::Group1PriorityRow, group1);
    va16PanelsSet(*product, Va16100Model::Group2PriorityRow, group2);
    QList<bool> shown;
    for (const QGraphicsPixmapItem *item : qAsConst(panel->switchPictures))
        shown << item->isVisible();
    QCOMPARE(shown, visible);
}

void tst_Va16100Panels::report_plainClosesOnlyItsOwn()
{
    Va16PanelsProduct product = va16PanelsMake(1);
    Va16100SettingsPanel *panel = va16PanelsSettings(*product);
    QString plain;
    QTextStream plainStream(&plain);
    panel->output(plainStream, panel);
    QVERIFY(!plain.contains(QLatin1String("<div")));
    QVERIFY(!plain.contains(QLatin1String("</div>")));
    QVERIFY(plain.contains(QLatin1String("<h3>AIRCRAFT AUDIO SYSTEM</h3>")));
    QVERIFY(plain.contains(QLatin1String("<h3>VA16-100 ADJUSTMENTS</h3>")));
    QCOMPARE(plain.count(QLatin1String("<table>")), 8);

    Va16PanelsProduct other = va16PanelsMake(1);
    QVERIFY(panel->cmp(va16PanelsSettings(*other)));
    va16PanelsSet(*other, Va16100Model::GroupModeRow,
                  product->model->data(product->model->index(Va16100Model::GroupModeRow, 0), Qt::EditRole).toInt() ? 0 : 1);
    QVERIFY(!panel->cmp(va16PanelsSettings(*other)));
    QString compared;
    QTextStream comparedStream(&compared);
    panel->output(comparedStream, va16PanelsSettings(*other));
    QVERIFY(compared.contains(QLatin1String("<div class='diffsection'>")));
    QVERIFY(compared.trimmed().endsWith(QLatin1String("</div>")));
}

void tst_Va16100Panels::connectorMaps_pagesShowTheirForms()
{
    Va16PanelsProduct product = va16PanelsMake(1);
    ConnectorMapPanel *maps = product->connectorMapPanel();
    QVERIFY(maps);
    QCOMPARE(maps->connectorMaps.size(), 4);
    QCOMPARE(maps->connectorMaps.first()->title, QStringLiteral("P1 & P2 Connector Maps"));
    for (ConnectorMapWidget *page : qAsConst(maps->connectorMaps)) {
        page->serialNumber = QStringLiteral("4567");
        QCOMPARE(page->pdfName(), page->formName());
        QVERIFY2(page->formName().endsWith(QStringLiteral("products/va16100/%1.cvnt").arg(page->imageName)),
                 qPrintable(page->formName()));
    }
}

void tst_Va16100Panels::secondHardware_copiesEveryUsedWiper()
{
    Va16PanelsProduct first = va16PanelsMake(1);
    Va16PanelsProduct second = va16PanelsMake(2);
    QCOMPARE(second->fields.size() - first->fields.size(), 18);
    int next = Va16100v2::FirstCopyRegister;
    for (const Field *field : qAsConst(second->fields)) {
        if (!qobject_cast<const IdentityProxyField *>(field))
            continue;
        QCOMPARE(field->device()->busAddress(), Va16100v2::HeaderAddress);
        QCOMPARE(field->memoryAddress(), next++);
    }
    QCOMPARE(next, 0x36);
}

void tst_Va16100Panels::headerUpdate_rewritesOnlyWhatTheHeaderHas_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QStringList>("writes");
    // The long header: stamps and data CRC; the short one: its data CRC only, after the serial.
    QTest::newRow("first hardware") << 1 << QStringList{"0.A0.30 (8 Bytes)", "0.A0.28 (8 Bytes)"};
    QTest::newRow("second hardware") << 2 << QStringList{"0.A0.20 (4 Bytes)"};
}

void tst_Va16100Panels::headerUpdate_rewritesOnlyWhatTheHeaderHas()
{
    QFETCH(int, version);
    QFETCH(QStringList, writes);
    Va16PanelsProduct product = va16PanelsMake(version);
    const QList<DeviceCommand *> commands = product->updateHeaderCommands();
    QStringList names;
    for (DeviceCommand *command : commands) {
        names << command->name().remove(QStringLiteral("Write Device: "));
        delete command;
    }
    QCOMPARE(names, writes);
}

CORVANE_TEST_MAIN(tst_Va16100Panels)
#include "tst_va16100panels.moc"
