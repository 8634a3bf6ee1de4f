// Every simulated unit of tools/productsim/images but the erased ones, as a user meets it: the
// unit identified through the products list and the catalogue, and its first read finds the data
// check good without a box to answer (the images hold the program's defaults). A unit whose product
// the catalogue still stands in for, or one without memory, is only identified.
#include "modalanswerer.h"
#include "productcatalogue.h"
#include "simulatedunit.h"
#include "standinproduct.h"
#include "testmain.h"
#include "unitimage.h"

#include <QDir>
#include <QSignalSpy>

namespace {

constexpr int UnitImagesPort = 9;

} // namespace

class tst_UnitImages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void image_identifiedAndReadClean_data();
    void image_identifiedAndReadClean();
};

void tst_UnitImages::initTestCase()
{
    const QString installed = UnitImage::installProductData();
    QVERIFY2(installed.isEmpty(), qPrintable(installed));
    QVERIFY(SimulatedUnit::setUpProgram(this, {}));
}

void tst_UnitImages::cleanupTestCase()
{
    SimulatedUnit::tearDownProgram();
}

void tst_UnitImages::image_identifiedAndReadClean_data()
{
    QTest::addColumn<QString>("image");
    const QDir images(QFINDTESTDATA("../../../../../tools/productsim/images"));
    const QStringList files = images.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    QVERIFY(files.contains(QStringLiteral("va39-001.json")));
    for (const QString &file : files) {
        // The test product's unit answers for a product outside the catalogue.
        if (file.endsWith(QLatin1String("-erased.json")) || file == QLatin1String("test-001.json"))
            continue;
        // An image of the control link alone: its product side is made with its product class.
        QFile json(images.filePath(file));
        if (json.open(QIODevice::ReadOnly)
            && QJsonDocument::fromJson(json.readAll()).object().value(QStringLiteral("devices")).toArray().isEmpty())
            continue;
        QTest::newRow(qPrintable(file)) << images.filePath(file);
    }
}

void tst_UnitImages::image_identifiedAndReadClean()
{
    QFETCH(QString, image);
    SimulatedUnit unit;
    const QString identified = unit.identify(image, UnitImagesPort, 1);
    // "code hardware class"; a model code may hold a blank, which a file name gives as a dash.
    QStringList parts = identified.split(QLatin1Char(' '));
    QVERIFY2(parts.size() >= 3, qPrintable(identified));
    const QString className = parts.takeLast();
    const QString hardware = parts.takeLast();
    const QString code = parts.join(QLatin1Char(' '));
    QCOMPARE(QString(code).replace(QLatin1Char(' '), QLatin1Char('-')),
             QFileInfo(image).completeBaseName().toUpper().remove(QStringLiteral("-V2")));
    // A file name without "-v2" is the first hardware, or the one hardware of a product made in
    // only one.
    int version = QFileInfo(image).completeBaseName().endsWith(QLatin1String("-v2")) ? 2 : 1;
    QList<int> versions;
    for (const ProductCatalogueEntry &entry : ProductCatalogue::entries()) {
        if (code == QLatin1String(entry.modelCode))
            versions << entry.hardwareVersion;
    }
    if (version == 1 && versions.size() == 1)
        version = versions.first();
    QCOMPARE(hardware, QString::number(version));
    auto product = unit.connectedProduct(className);
    QVERIFY(product);
    // A unit of a product whose plug-in has its boards but not yet its product class, or of a
    // product without memory (its header alone): identified, and offered nothing to read.
    if (qobject_cast<StandInProduct *>(product.get()) || !product->productInterface) {
        QVERIFY(!product->isProgrammable());
        return;
    }

    CorvaneTest::ModalAnswerer box(QMessageBox::Ok);
    QSignalSpy available(product.get(), &CvnProduct::availableStatusChanged);
    product->readProduct();
    QCOMPARE(unit.status(), QStringLiteral("Finished reading data from the %1.").arg(code));
    // What a read starts after it (a product's message headers) ends before the unit goes.
    QTRY_VERIFY_WITH_TIMEOUT(available.isEmpty() || available.last().at(0).toBool(), SimulatedUnit::WaitMs);
    QVERIFY2(!box.answered(), qPrintable(box.title() + QStringLiteral(": ") + box.text()));
}

CORVANE_TEST_MAIN(tst_UnitImages)
#include "tst_unitimages.moc"
