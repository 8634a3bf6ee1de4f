// A simulated VA39-001 of each board revision is identified as the program does it: the header's
// model code and build configuration give the hardware version, and the catalogue the class.
#ifndef Q_MOC_RUN
#include "cvncom.h"
#include "cvnoptions.h"
#include "cvnproduct.h"
#include "productcatalogue.h"
#include "productdataheader.h"
#include "productptr.h"
#include "productsfile.h"
#include "productsim.h"
#include "productsmodel.h"
#include "productstreemodel.h"
#include "testmain.h"
#include "va39001modelv2.h"
#include "stagedfiles.h"
#include "vcore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include <memory>
#endif

namespace {

// The test follows one simulated unit from its memory image to the product object made for it,
// once for each data row. The connection's signal delivers model and build configuration into
// locals, ProductsModel turns the pair into a hardware version, and model and version together
// select the catalogue entry whose class is created. initTestCase() has to run first: it installs
// the definition files and sets the options and working folder that the later steps build on.
constexpr int IdentifyPort = 8;
constexpr int ConnectIntervalMs = 200;
constexpr int SignalWaitMs = 30000;

} // namespace

class tst_Va39001Identify : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void header_createsProductOfItsRevision_data();
    void header_createsProductOfItsRevision();
};

void tst_Va39001Identify::initTestCase()
{
    for (const char *file : {"products/va39001/va39001.dat", "products/va39001/va39001-v2.dat",
                             "corvanedat/legendsconvert.dat", "corvanedat/products.dat"})
        QVERIFY2(StagedFiles::install(QString::fromLatin1(file)), file);
    g_cvnOptions = new CvnOptions(QStringList(), this);
    g_cvnOptions->setShowMessages(false);
    // The product definitions are read from the working folder, as the run script sets it.
    QDir::setCurrent(VCore::programFolder());
    ProductsFile::instance();
}

void tst_Va39001Identify::cleanupTestCase()
{
    // The two singletons were created on demand and would otherwise outlive the test object.
    ProductsFile::destroyInstance();
    ProductsModel::destroyInstance();
}

void tst_Va39001Identify::header_createsProductOfItsRevision_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("buildConfiguration");
    QTest::addColumn<int>("hardwareVersion");
    QTest::addColumn<QString>("className");
    // Both rows expect the same model code, so only the build configuration tells the revisions
    // apart: "A" must lead to version 1 and Va39001, "B" to version 2 and Va39001v2.
    QTest::newRow("rev1") << "va39-001-erased.json" << "A" << 1 << "Va39001";
    QTest::newRow("rev2") << "va39-001-v2.json" << "B" << 2 << "Va39001v2";
}

void tst_Va39001Identify::header_createsProductOfItsRevision()
{
    QFETCH(QString, image);
    QFETCH(QString, buildConfiguration);
    QFETCH(int, hardwareVersion);
    QFETCH(QString, className);

    ProductSim sim;
    const QString imagePath = QFINDTESTDATA(QStringLiteral("../../../../../tools/productsim/images/") + image);
    QVERIFY2(sim.loadImage(imagePath), qPrintable(sim.errorString()));
    sim.setDelivery(ProductSim::Pieces);
    // The unit must be up before comOpen() below tries the same port.
    QVERIFY2(sim.start(VCore::programFolder(), IdentifyPort), qPrintable(sim.errorString()));
    CvnCom com;
    com.setConnectInterval(ConnectIntervalMs);
    g_cvnCom = &com;
    QString model;
    QString build;
    connect(&com, &CvnCom::connectionOpened, this, [&](const ProductDataHeader &header) {
        model = header.model();
        build = header.buildConfiguration();
    });
    com.comOpen(IdentifyPort);
    // The signal comes later, from the event loop this wait keeps running. A filled model also
    // means that build is set, since the lambda assigns both in one call.
    QTRY_VERIFY_WITH_TIMEOUT(!model.isEmpty(), SignalWaitMs);
    QCOMPARE(model, QStringLiteral("VA39-001"));
    QCOMPARE(build, buildConfiguration);

    const int version = ProductsModel::instance()->hardwareConfiguration(model, build);
    QCOMPARE(version, hardwareVersion);
    ProductsTreeModel tree;
    tree.refresh();
    const ProductCatalogueEntry *found = nullptr;
    for (const ProductCatalogueEntry &entry : ProductCatalogue::entries()) {
        // The model code alone would match the entries of both revisions. For "B" the version is
        // 2, so an entry with version 1 is passed over; if nothing matches, found stays null and
        // the next check stops the test.
        if (QString::fromUtf8(entry.modelCode) == model && entry.hardwareVersion == version)
            found = &entry;
    }
    QVERIFY(found);
    QCOMPARE(QString::fromLatin1(found->className), className);

    CorvaneTest::ProductPtr<> product(CvnProduct::createProduct(found->className));
    QVERIFY(product);
    // Asks the object itself for its class, which shows that the factory made the very class named
    // and not a base of it.
    QCOMPARE(QString::fromLatin1(product->metaObject()->className()), className);
    // Checks both directions: for version 1 the cast must give null, so false equals false, and
    // for version 2 it must succeed.
    QCOMPARE(bool(qobject_cast<Va39001Modelv2 *>(product->model)), version == 2);
    QCOMPARE(product->panelCount(), 15);

    // com ends with this function, so the global pointer is cleared before its target goes.
    g_cvnCom = nullptr;
}

CORVANE_TEST_MAIN(tst_Va39001Identify)
#include "tst_va39001identify.moc"
