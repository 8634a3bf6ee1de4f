// The VA39-R04 product classes of both revisions without a link: the model and panels creation
// builds, what the VA39-001 pages hide here, the panels the accessors answer, the pictures and
// the front-panel picture command of a product without a front panel.
#ifndef Q_MOC_RUN
#include "alertspanel.h"
#include "connectormappanel.h"
#include "cvnoptions.h"
#include "logcapture.h"
#include "rtsfile.h"
#include "scrollablegroupbox.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va39001sectionpanels.h"
#include "va39r04.h"
#include "va39r04model.h"
#include "va39r04modelv2.h"
#include "va39r04v2.h"
#include "va39r04widgets.h"

#include <QAction>
#include <QImage>
#include <QImageReader>

#include <memory>
#endif

namespace {

// Any revision other than 2 gives the plain Va39R04. The caller owns the result, and the product
// goes away with the test function's scope.
std::unique_ptr<Va39R04> makeR04Product(int revision)
{
    std::unique_ptr<Va39R04> product;
    if (revision == 2)
        product = std::make_unique<Va39R04v2>();
    else
        product = std::make_unique<Va39R04>();
    // A second step on the finished object, called through the base pointer so that both revisions
    // take the same path before a test looks at the model, widgets or panels.
    product->afterCreated();
    return product;
}

} // namespace

// Qt Test runs the private slots: initTestCase once before the others, then each test, once per
// row where a slot of the same name ending in _data supplies rows. Each test builds its own
// product, so no panel state carries over from one to the next; the staged files and the options
// are shared.
class tst_Va39r04Product : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void create_twelvePanelsAtTheirIds_data();
    void create_twelvePanelsAtTheirIds();
    void pictures_productAndSetup_data();
    void pictures_productAndSetup();
    void frontPanelPicture_noneToDraw();
};

void tst_Va39r04Product::initTestCase()
{
    // The tables and product files are put in place before RtsFile opens its files at the end of
    // this function. A failed check returns at once, and Qt Test then skips the tests instead of
    // running them on a half-filled stage.
    QVERIFY(StagedFiles::installLevelTables());
    for (const char *file : {"products/va39001/va39001-v2.dat", "products/va39r04/va39r04.dat",
                             "products/va39r04/va39r04-v2.dat"})
        QVERIFY2(StagedFiles::install(QString::fromLatin1(file)), file);
    // Set up before the first product is built, as the options are a global that outlives the
    // single test.
    g_cvnOptions = new CvnOptions(QStringList(), this);
    g_cvnOptions->setShowMessages(false);
    RtsFile::instance()->openFiles();
}

void tst_Va39r04Product::create_twelvePanelsAtTheirIds_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("modelClass");
    // Qt Test stores the plain string literals as QString, which is what the two name columns are
    // declared as.
    QTest::newRow("rev1") << 1 << "Va39R04" << "Va39R04Model";
    QTest::newRow("rev2") << 2 << "Va39R04v2" << "Va39R04Modelv2";
}

void tst_Va39r04Product::create_twelvePanelsAtTheirIds()
{
    QFETCH(int, revision);
    QFETCH(QString, className);
    QFETCH(QString, modelClass);
    const auto product = makeR04Product(revision);
    // metaObject() is virtual, so this names the class really built although the pointer is to
    // Va39R04. For revision 2 it tells the derived product from its base.
    QCOMPARE(QString::fromLatin1(product->metaObject()->className()), className);
    QCOMPARE(QString::fromLatin1(product->model->metaObject()->className()), modelClass);
    // Both revisions answer the same model name; only the class names in the rows tell them apart.
    QCOMPARE(product->model->productModel(), QStringLiteral("VA39-R04"));
    QVERIFY(qobject_cast<Va39r04Widgets *>(product->widgets));
    QVERIFY(product->isProgrammable());
    QCOMPARE(product->objectName(), QStringLiteral("VA39-R04"));

    // Position in this list is the panel id: Setup1SectionPanel stands at 0 and the connector map
    // panel at 11. Moving an entry means the ids have moved too.
    const QStringList expected = {
        QStringLiteral("Setup1SectionPanel"), QStringLiteral("Va39001RtsPanel"),
        QStringLiteral("Va39r04RxvrsPanel"),  QStringLiteral("Va39r04TxvrsPanel"),
        QStringLiteral("Va39001SideTonesPanel"), QStringLiteral("Va39r04PinConfigPanel"),
        QStringLiteral("Va39001AlertsPanel"), QStringLiteral("AudioMutePanel"),
        QStringLiteral("MusicPanel"),         QStringLiteral("Va39r04IcsPanel"),
        QStringLiteral("Va39r04VoxPanel"),    QStringLiteral("Va39r04ConnectorMapPanel")};
    QStringList classes;
    for (const SectionPanel *panel : qAsConst(product->panels))
        classes << QString::fromLatin1(panel->metaObject()->className());
    QCOMPARE(classes, expected);
    // Ids run from 0 to 11, so the 12 passed below is the first one outside the table.
    QCOMPARE(product->panelCount(), 12);
    // An id past the table adds nothing.
    product->createPanel(12);
    QCOMPARE(product->panels.size(), 12);

    QCOMPARE(product->alertsPanel(), qobject_cast<AlertsPanel *>(product->panels.at(Va39R04::R04AlertsPanelId)));
    // The comparison above would also hold for two null pointers, as when the cast fails, so the
    // pointer is checked by itself before it is used further down.
    QVERIFY(product->alertsPanel());
    QCOMPARE(product->connectorMapPanel(),
             qobject_cast<ConnectorMapPanel *>(product->panels.at(Va39R04::R04ConnectorMapPanelId)));
    QVERIFY(product->connectorMapPanel());
    // The alert record action is the alerts panel's.
    QCOMPARE(product->alertsPanel()->recordAction()->text(), QStringLiteral("Record VA39-R04 Alerts..."));

    // No PA side tone and no rear music selector on this product.
    const auto *sideTones = qobject_cast<Va39001SideTonesPanel *>(product->panels.at(Va39R04::R04SideTonesPanelId));
    // isHidden() rather than !isVisible(): no window is shown in this test, so isVisible() would
    // be false for every box, hidden on purpose or not.
    QVERIFY(sideTones->paBox->isHidden());
    QVERIFY(!sideTones->receiveBox->isHidden());
    const auto *music = qobject_cast<MusicPanel *>(product->panels.at(Va39R04::R04MusicPanelId));
    QVERIFY(music->settingsBox->isHidden());
    QVERIFY(!music->outputLevelBox->isHidden());
}

void tst_Va39r04Product::pictures_productAndSetup_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    QTest::newRow("product") << ":/images/VA39-R04" << QByteArray("png") << QSize(1536, 864);
    QTest::newRow("setup") << ":/images/VA39-R04 Setup1" << QByteArray("jpeg") << QSize(2200, 1700);
}

void tst_Va39r04Product::pictures_productAndSetup()
{
    QFETCH(QString, resource);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);
    QImageReader reader(resource);
    // The format is asked for before read(), because QImageReader answers an empty format once the
    // image has been read.
    QCOMPARE(reader.format(), format);
    QCOMPARE(reader.size(), size);
    // Format and size can come from the header alone; only a full read shows that the picture data
    // decodes.
    QVERIFY(!reader.read().isNull());
}

void tst_Va39r04Product::frontPanelPicture_noneToDraw()
{
    const auto product = makeR04Product(1);
    // Declared after the product is built and before the command runs, so the warning looked for
    // belongs to the command.
    CorvaneTest::LogCapture log;
    const QVariant picture = product->runCommand({QStringLiteral("getfrontpanelpixmap")});
    // An invalid QVariant also converts to an empty byte array, so this check alone would pass for
    // a command that did nothing. The warning below shows that the command got as far as looking
    // for a front panel.
    QVERIFY(picture.toByteArray().isEmpty());
    QVERIFY(log.contains(Logger::Warning, QStringLiteral("No front panel to picture")));
}

CORVANE_TEST_MAIN(tst_Va39r04Product)
#include "tst_va39r04product.moc"
