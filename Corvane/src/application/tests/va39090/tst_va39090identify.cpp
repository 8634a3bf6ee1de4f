// A simulated VA39-090, VA39-091, VA39-092 and VA39-071 are identified as the program does it:
// the header's model code and build configuration give the hardware version, and the catalogue
// the class.
#ifndef Q_MOC_RUN
#include "cvncom.h"
#include "cvnmodel.h"
#include "cvnoptions.h"
#include "cvnproduct.h"
#include "productcatalogue.h"
#include "productdataheader.h"
#include "productptr.h"
#include "productsfile.h"
#include "productsim.h"
#include "productsmodel.h"
#include "productstreemodel.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "vcore.h"

#include <QDir>

#include <memory>
#endif

namespace {

// Every data row uses this one port again, with a simulator and a CvnCom of its own.
constexpr int Va39090IdentifyPort = 12;
constexpr int Va39090IdentifyConnectMs = 200;
constexpr int Va39090IdentifyWaitMs = 30000;

} // namespace

// One test function is run once for each of the four models. The staged files and the catalogue
// are set up once and shared by the rows, while the simulator, the link and the product are locals
// made anew for each row.
class tst_Va39090Identify : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void header_createsProductOfItsCode_data();
    void header_createsProductOfItsCode();
};

void tst_Va39090Identify::initTestCase()
{
    // All files are staged before the first row runs, and a failed install stops the whole test
    // with the file's path as the message.
    for (const char *file : {"products/va39001/va39001.dat", "products/va39001/va39001-v2.dat",
                             "products/va39090/va39090.dat", "products/va39071/va39071.dat",
                             "corvanedat/legendsconvert.dat", "corvanedat/products.dat"})
        QVERIFY2(StagedFiles::install(QString::fromLatin1(file)), file);
    g_cvnOptions = new CvnOptions(QStringList(), this);
    g_cvnOptions->setShowMessages(false);
    // The product definitions are read from the working folder, as the run script sets it.
    QDir::setCurrent(VCore::programFolder());
    ProductsFile::instance();
}

void tst_Va39090Identify::cleanupTestCase()
{
    ProductsFile::destroyInstance();
    ProductsModel::destroyInstance();
}

void tst_Va39090Identify::header_createsProductOfItsCode_data()
{
    // Only the file name of the image is given; the test puts the folder in front. The code is
    // compared twice: with the model in the unit's header and with the model name of the product
    // made from it.
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("className");
    QTest::newRow("VA39-090") << "va39-090.json" << "VA39-090" << "Va39090";
    QTest::newRow("VA39-091") << "va39-091.json" << "VA39-091" << "Va39091";
    QTest::newRow("VA39-092") << "va39-092.json" << "VA39-092" << "Va39092";
    QTest::newRow("VA39-071") << "va39-071.json" << "VA39-071" << "Va39071";
}

void tst_Va39090Identify::header_createsProductOfItsCode()
{
    QFETCH(QString, image);
    QFETCH(QString, code);
    QFETCH(QString, className);

    ProductSim sim;
    QVERIFY2(sim.loadImage(QFINDTESTDATA(QStringLiteral("../../../../../tools/productsim/images/") + image)),
             qPrintable(sim.errorString()));
    // The mode has to be in place before the unit starts, so that the header too is delivered this
    // way.
    sim.setDelivery(ProductSim::Pieces);
    QVERIFY2(sim.start(VCore::programFolder(), Va39090IdentifyPort), qPrintable(sim.errorString()));
    CvnCom com;
    com.setConnectInterval(Va39090IdentifyConnectMs);
    g_cvnCom = &com;
    QString model;
    QString build;
    // The lambda fills the two locals by reference, and the connection is made before the port is
    // opened so that no header can pass unseen.
    connect(&com, &CvnCom::connectionOpened, this, [&](const ProductDataHeader &header) {
        model = header.model();
        build = header.buildConfiguration();
    });
    com.comOpen(Va39090IdentifyPort);
    // Events are handled during this wait, which lets the signal arrive; after 30 seconds without
    // a model the row fails.
    QTRY_VERIFY_WITH_TIMEOUT(!model.isEmpty(), Va39090IdentifyWaitMs);
    QCOMPARE(model, code);
    QCOMPARE(build, QStringLiteral("A"));

    // The build configuration is a letter while the catalogue counts versions in numbers. This
    // call turns the one into the other: "A" gives 1 for each of the four models.
    const int version = ProductsModel::instance()->hardwareConfiguration(model, build);
    QCOMPARE(version, 1);
    ProductsTreeModel tree;
    tree.refresh();
    const ProductCatalogueEntry *found = nullptr;
    // The loop does not stop at a match, so the last entry with this model and version would be
    // the one used.
    for (const ProductCatalogueEntry &entry : ProductCatalogue::entries()) {
        if (QString::fromUtf8(entry.modelCode) == model && entry.hardwareVersion == version)
            found = &entry;
    }
    QVERIFY(found);
    QCOMPARE(QString::fromLatin1(found->className), className);

    CorvaneTest::ProductPtr<> product(CvnProduct::createProduct(found->className));
    QVERIFY(product);
    QCOMPARE(QString::fromLatin1(product->metaObject()->className()), className);
    // Closes the circle: the code that came from the unit's header is also what the finished
    // product's model calls itself.
    QCOMPARE(product->model->productModel(), code);
    QCOMPARE(product->panelCount(), 15);
    // No longer a stand-in: the product offers its link actions.
    QVERIFY(product->isProgrammable());

    g_cvnCom = nullptr;
}

CORVANE_TEST_MAIN(tst_Va39090Identify)
#include "tst_va39090identify.moc"
