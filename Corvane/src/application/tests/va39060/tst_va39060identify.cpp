// A simulated VA39-060 is identified as the program does it: the header's model code and build
// configuration give the hardware version, and the catalogue the class.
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
#include "stagedfiles.h"
#include "testmain.h"
#include "va39060model.h"
#include "vcore.h"

#include <QDir>

#include <memory>
#endif

namespace {

// The simulator is started on this port and CvnCom opens the same one, so both ends of the link
// have to use this constant.
constexpr int Va39060IdentifyPort = 10;
constexpr int Va39060IdentifyConnectMs = 200;
// An upper limit only: the wait ends as soon as a header has come in.
constexpr int Va39060IdentifyWaitMs = 30000;

} // namespace

class tst_Va39060Identify : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void header_createsTheVa39060();
};

void tst_Va39060Identify::initTestCase()
{
    // The path is kept as a plain C string so that it can also serve as the failure message of
    // QVERIFY2.
    for (const char *file : {"products/va39060/va39060.dat", "corvanedat/legendsconvert.dat", "corvanedat/products.dat"})
        QVERIFY2(StagedFiles::install(QString::fromLatin1(file)), file);
    g_cvnOptions = new CvnOptions(QStringList(), this);
    g_cvnOptions->setShowMessages(false);
    // The product definitions are read from the working folder, as the run script sets it.
    QDir::setCurrent(VCore::programFolder());
    // Called for its effect, not its result: the instance is asked for here once the files are
    // staged and the working folder is set.
    ProductsFile::instance();
}

void tst_Va39060Identify::cleanupTestCase()
{
    ProductsFile::destroyInstance();
    ProductsModel::destroyInstance();
}

void tst_Va39060Identify::header_createsTheVa39060()
{
    ProductSim sim;
    const QString image = QFINDTESTDATA(QStringLiteral("../../../../../tools/productsim/images/va39-060.json"));
    QVERIFY2(sim.loadImage(image), qPrintable(sim.errorString()));
    // Set before start, so the connection and its header already run in this delivery mode.
    sim.setDelivery(ProductSim::Pieces);
    QVERIFY2(sim.start(VCore::programFolder(), Va39060IdentifyPort), qPrintable(sim.errorString()));
    CvnCom com;
    com.setConnectInterval(Va39060IdentifyConnectMs);
    g_cvnCom = &com;
    QString model;
    QString build;
    // Connected before comOpen, so the signal cannot be missed. The two strings are copied out
    // because the header is only a reference for the length of the call.
    connect(&com, &CvnCom::connectionOpened, this, [&](const ProductDataHeader &header) {
        model = header.model();
        build = header.buildConfiguration();
    });
    com.comOpen(Va39060IdentifyPort);
    // The macro keeps the event loop running while it waits. A model that is no longer empty is
    // the sign that the lambda has run, and build is filled in the same call.
    QTRY_VERIFY_WITH_TIMEOUT(!model.isEmpty(), Va39060IdentifyWaitMs);
    QCOMPARE(model, QStringLiteral("VA39-060"));
    QCOMPARE(build, QStringLiteral("A"));

    const int version = ProductsModel::instance()->hardwareConfiguration(model, build);
    QCOMPARE(version, 1);
    ProductsTreeModel tree;
    tree.refresh();
    const ProductCatalogueEntry *found = nullptr;
    // Both parts of the key must match, as one model code can stand for several board revisions.
    // Here that is VA39-060 with version 1, which must lead to the class Va39060.
    for (const ProductCatalogueEntry &entry : ProductCatalogue::entries()) {
        if (QString::fromUtf8(entry.modelCode) == model && entry.hardwareVersion == version)
            found = &entry;
    }
    // Stops the test before the pointer is used below.
    QVERIFY(found);
    QCOMPARE(QString::fromLatin1(found->className), QStringLiteral("Va39060"));

    CorvaneTest::ProductPtr<> product(CvnProduct::createProduct(found->className));
    QVERIFY(product);
    // The factory returns a base pointer; the meta object tells which class was really made.
    QCOMPARE(QString::fromLatin1(product->metaObject()->className()), QStringLiteral("Va39060"));
    QVERIFY(qobject_cast<Va39060Model *>(product->model));
    QCOMPARE(product->panelCount(), 9);
    // No longer a stand-in: the product offers its link actions.
    QVERIFY(product->isProgrammable());

    g_cvnCom = nullptr;
}

CORVANE_TEST_MAIN(tst_Va39060Identify)
#include "tst_va39060identify.moc"
