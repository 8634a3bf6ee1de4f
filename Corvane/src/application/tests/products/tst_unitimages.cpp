// Every simulated unit of tools/productsim/images but the erased ones, as a user meets it: the
// unit identified through the products list and the catalogue, and its first read finds the data
// check good without a box to answer and leaves the model at its product's defaults, unmodified
// (the images hold the program's defaults). A unit whose product the catalogue still stands in
// for, or one without memory, is only identified.
#ifndef Q_MOC_RUN
#include "bluetoothdevices.h"
#include "cvnmodel.h"
#include "headsetsmodel.h"
#include "modalanswerer.h"
#include "nonaircraftradios.h"
#include "productcatalogue.h"
#include "serialdatadevices.h"
#include "simulatedunit.h"
#include "standinproduct.h"
#include "referencetables.h"
#include "testmain.h"
#include "testparts.h"
#include "unitimage.h"
#include "vclassfactory.h"
#include "vcore.h"

#include <QDir>
#include <QSignalSpy>
#endif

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
    CorvaneTest::loadReferenceTables(this);
    // The latching relays' pulses held as short as the expanders allow: what a pulse proves is
    // the relay test's, and the products' 600 ms each would be most of this test's time.
    CvnProduct::setLatchingRelayPulseMs(1);
}

void tst_UnitImages::cleanupTestCase()
{
    CorvaneTest::dropReferenceTables();
    CvnProduct::setLatchingRelayPulseMs(-1);
    SimulatedUnit::realWaits();
    SimulatedUnit::tearDownProgram();
}

void tst_UnitImages::image_identifiedAndReadClean_data()
{
    QTest::addColumn<QString>("image");
    const QDir images(QFINDTESTDATA("../../../../../tools/productsim/images"));
    const QStringList files = SimulatedUnit::productImages(images);
    QVERIFY(files.contains(images.filePath(QStringLiteral("va39-001.json"))));
    for (const QString &file : CorvaneTest::testPartOf(files))
        QTest::newRow(qPrintable(QFileInfo(file).fileName())) << file;
}

void tst_UnitImages::image_identifiedAndReadClean()
{
    QFETCH(QString, image);
    SimulatedUnit unit;
    const QString identified = unit.identify(image, UnitImagesPort, 1);
    // What an image holds, not the line's pace, is what counts here: the reads go unpaced, without
    // the gaps between commands (the products' own tests read paced once).
    unit.setDelivery(ProductSim::Fast);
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

    // What the unit holds is what a new data set of its product holds: an image that drifted
    // from the defaults shows here, row by row.
    QVERIFY(!product->isModified());
    // A new data set is the model's alone: made without controls and pages, which a second
    // product of the class would build for nothing.
    const CorvaneTest::SimulatedProduct defaults(
        VClassFactory::create<CvnProduct>(VClassFactory::classId(className)));
    QVERIFY(defaults);
    defaults->createModel();
    QVERIFY(defaults->model);
    defaults->model->afterCreated();
    QVERIFY(defaults->model->newFile());
    const CvnModel *read = product->model;
    const CvnModel *fresh = defaults->model;
    QCOMPARE(read->rowCount(), fresh->rowCount());
    QStringList drifted;
    for (int row = 0; row < fresh->rowCount(); ++row) {
        const QVariant expected = fresh->data(fresh->index(row, CvnModel::CurrentValueColumn), Qt::EditRole);
        const QVariant found = read->data(read->index(row, CvnModel::CurrentValueColumn), Qt::EditRole);
        // A row without a default of its own (a pin no choice sets) holds what a write of the
        // defaults sends for it.
        if (fresh->defaultValue(row).toString() == QLatin1String("No Value") && !fresh->memoryDotAddress(row).isEmpty()) {
            if (read->toEmbedded(row) != fresh->toEmbedded(row))
                drifted << QStringLiteral("row %1 (%2): without a default, read as \"%3\", which writes %4, not %5")
                               .arg(row)
                               .arg(fresh->headerData(row, Qt::Vertical).toString(), found.toString(),
                                    QString::fromLatin1(read->toEmbedded(row).toHex()),
                                    QString::fromLatin1(fresh->toEmbedded(row).toHex()));
            continue;
        }
        if (!CvnModel::sameValue(expected, found))
            drifted << QStringLiteral("row %1 (%2): default \"%3\", read \"%4\"")
                           .arg(row)
                           .arg(fresh->headerData(row, Qt::Vertical).toString(), expected.toString(), found.toString());
    }
    QVERIFY2(drifted.isEmpty(), qPrintable(drifted.join(QLatin1Char('\n'))));

    // Saved, the read opens again by the window's road (no overwrite question: the file holds
    // what the product shows) and by the command server's "-f" (all or nothing), without a box
    // or a refusal, and gives the values that were saved.
    const QString saved =
        VCore::programPath(QStringLiteral("data/%1.cvn").arg(QFileInfo(image).completeBaseName()));
    QVERIFY(QDir().mkpath(QFileInfo(saved).absolutePath()));
    QVERIFY(product->writeFile(saved));
    QVERIFY2(product->holdsShownData(saved), "the file just saved would ask the overwrite question");
    QList<QVariant> values;
    for (int row = 0; row < read->rowCount(); ++row)
        values << read->data(read->index(row, CvnModel::CurrentValueColumn), Qt::EditRole);
    // Opened into the product alone: what goes into the unit afterwards is the write's tests'.
    product->setConnected(false);
    const auto reopened = [&](const char *road) {
        QStringList changed;
        for (int row = 0; row < read->rowCount(); ++row) {
            const QVariant now = read->data(read->index(row, CvnModel::CurrentValueColumn), Qt::EditRole);
            const bool bothEmpty = now.toString().isEmpty() && values.at(row).toString().isEmpty()
                                   && (!now.isValid() || !values.at(row).isValid());
            if (!bothEmpty && !CvnModel::sameValue(values.at(row), now))
                changed << QStringLiteral("%1: row %2 (%3): saved \"%4\", opened \"%5\"")
                               .arg(QLatin1String(road))
                               .arg(row)
                               .arg(read->headerData(row, Qt::Vertical).toString(), values.at(row).toString(),
                                    now.toString());
        }
        return changed;
    };
    QVERIFY(product->openFile(saved));
    QStringList changed = reopened("window");
    QVERIFY(product->readWholeFile(saved));
    changed << reopened("-f");
    QVERIFY2(!box.answered(), qPrintable(box.title() + QStringLiteral(": ") + box.text()));
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QLatin1Char('\n'))));
}

CORVANE_TEST_MAIN(tst_UnitImages)
#include "tst_unitimages.moc"
