// Every product class with a simulated unit in tools/productsim/images, its unit identified but
// never read (as with "-noread", or a unit just found in another's place) while the product's
// model holds other data: one row set as a client's "-u" sets it updates the unit, which then
// reads back exactly as its own read with that one edit leaves it. Nothing else of the model
// reaches it.
#ifndef Q_MOC_RUN
#include "application.h"
#include "bluetoothdevices.h"
#include "cvnmodel.h"
#include "field.h"
#include "headsetsmodel.h"
#include "identityproxyfield.h"
#include "logcapture.h"
#include "modalanswerer.h"
#include "nonaircraftradios.h"
#include "serialdatadevices.h"
#include "simulatedunit.h"
#include "standinproduct.h"
#include "referencetables.h"
#include "testmain.h"
#include "testparts.h"
#include "unitimage.h"

#include <QDir>
#include <QScopeGuard>
#include <QSignalSpy>
#endif

namespace {

constexpr int UnitUpdatesPort = 10;

QVariant rowValue(const CvnProduct *product, int row)
{
    return product->model->data(product->model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole);
}

// The unit's bytes read into the product; what a read of bytes nobody wrote makes of the model.
void feedPattern(CvnProduct *product, int seed)
{
    product->model->holdWarnings();
    const auto quiet = qScopeGuard([product] { product->model->releaseWarnings(false); });
    for (Device *device : product->productInterface->devices()) {
        QByteArray bytes(device->memorySize(), '\0');
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char((i * 29 + seed * 101 + 7) & 0xFF);
        device->setRxData(bytes);
    }
    product->processReceivedData();
}

// Reads the unit into the product and waits for what a read starts after it.
bool readUnit(SimulatedUnit &unit, CvnProduct *product, const QString &code)
{
    QSignalSpy available(product, &CvnProduct::availableStatusChanged);
    product->readProduct();
    if (unit.status() != QStringLiteral("Finished reading data from the %1.").arg(code))
        return false;
    return QTest::qWaitFor([&] { return available.isEmpty() || available.last().at(0).toBool(); },
                           SimulatedUnit::WaitMs);
}

} // namespace

class tst_UnitUpdates : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void unitNeverRead_updateWritesOnlyItsEdit_data();
    void unitNeverRead_updateWritesOnlyItsEdit();
};

void tst_UnitUpdates::initTestCase()
{
    const QString installed = UnitImage::installProductData();
    QVERIFY2(installed.isEmpty(), qPrintable(installed));
    QVERIFY(SimulatedUnit::setUpProgram(this, {}));
    // The version an update stamps into the header: a header stamped without one reads back with
    // the build configuration of the oldest headers.
    QCoreApplication::setApplicationVersion(QString::fromLatin1(Application::Version));
    CorvaneTest::loadReferenceTables(this);
    // The latching relays' pulses held as short as the expanders allow: what a pulse proves is
    // the relay test's, and the products' 600 ms each would be most of this test's time.
    CvnProduct::setLatchingRelayPulseMs(1);
}

void tst_UnitUpdates::cleanupTestCase()
{
    CorvaneTest::dropReferenceTables();
    CvnProduct::setLatchingRelayPulseMs(-1);
    SimulatedUnit::realWaits();
    SimulatedUnit::tearDownProgram();
}

void tst_UnitUpdates::unitNeverRead_updateWritesOnlyItsEdit_data()
{
    QTest::addColumn<QString>("image");
    const QDir images(QFINDTESTDATA("../../../../../tools/productsim/images"));
    const QStringList files = SimulatedUnit::productImages(images);
    QVERIFY(files.contains(images.filePath(QStringLiteral("va38-001.json"))));
    for (const QString &file : CorvaneTest::testPartOf(files))
        QTest::newRow(qPrintable(QFileInfo(file).fileName())) << file;
}

void tst_UnitUpdates::unitNeverRead_updateWritesOnlyItsEdit()
{
    QFETCH(QString, image);
    SimulatedUnit unit;
    const QString identified = unit.identify(image, UnitUpdatesPort, 1);
    QVERIFY2(!identified.isEmpty(), qPrintable(image));
    unit.setDelivery(ProductSim::Fast);
    QStringList parts = identified.split(QLatin1Char(' '));
    const QString className = parts.takeLast();
    parts.removeLast();
    const QString code = parts.join(QLatin1Char(' '));
    CorvaneTest::ModalAnswerer box(QMessageBox::Ok, 100);

    // What the unit holds, as its own read finds it.
    auto expected = unit.connectedProduct(className);
    QVERIFY(expected);
    if (qobject_cast<StandInProduct *>(expected.get()) || !expected->productInterface)
        QSKIP("Nothing to update: the product has no memory the program writes.");
    QVERIFY(readUnit(unit, expected.get(), code));
    expected->setConnected(false);

    // The model of the product that updates holds other data, and another set gives the edit:
    // what reads of two patterns show.
    QVariantList patterned;
    QVariantList edits;
    {
        auto patterns = unit.connectedProduct(className);
        patterns->setConnected(false);
        int seed = 1;
        for (QVariantList *values : {&patterned, &edits}) {
            feedPattern(patterns.get(), seed++);
            for (int row = 0; row < patterns->model->rowCount(); ++row)
                *values << rowValue(patterns.get(), row);
        }
    }
    auto product = unit.connectedProduct(className);
    product->takeUnit(&unit.com().dataHeader());
    const int rows = product->model->rowCount();
    product->model->holdWarnings();
    for (int row = 0; row < rows; ++row)
        product->model->setData(product->model->index(row, CvnModel::CurrentValueColumn), patterned.at(row), Qt::EditRole);
    product->model->releaseWarnings(false);

    // The edit: the first row of the unit's memory that takes a value neither the unit nor the
    // model holds, and keeps it.
    int edited = -1;
    QVariant value;
    for (int row = 0; row < rows && edited < 0; ++row) {
        const Field *field = product->field(row);
        if (!field || qobject_cast<const IdentityProxyField *>(field))
            continue;
        const QVariant candidate = edits.at(row);
        if (CvnModel::sameValue(candidate, rowValue(expected.get(), row))
            || CvnModel::sameValue(candidate, rowValue(product.get(), row)))
            continue;
        const QByteArray bytesBefore = expected->model->toEmbedded(row);
        const QVariantList before = [&] {
            QVariantList values;
            for (int r = 0; r < rows; ++r)
                values << rowValue(expected.get(), r);
            return values;
        }();
        expected->setData(row, candidate);
        if (CvnModel::sameValue(rowValue(expected.get(), row), candidate) && expected->model->toEmbedded(row) != bytesBefore) {
            edited = row;
            value = candidate;
            break;
        }
        // Not taken as it is: the read's values back.
        for (int r = 0; r < rows; ++r)
            expected->model->setData(expected->model->index(r, CvnModel::CurrentValueColumn), before.at(r), Qt::EditRole);
    }
    if (edited < 0)
        QSKIP("No row of the unit's memory takes a third value.");

    // The update runs within the call.
    CorvaneTest::LogCapture log;
    product->setData(edited, value);
    QVERIFY2(unit.status() == QStringLiteral("Data updated in the %1.").arg(code),
             qPrintable(QStringLiteral("edited row %1: %2\n").arg(edited).arg(unit.status())
                        + log.messages(Logger::Error).join(QLatin1Char('\n'))));

    // The unit as a read finds it now: its own data with the one edit.
    auto after = unit.connectedProduct(className);
    QVERIFY(readUnit(unit, after.get(), code));
    QStringList differ;
    for (int row = 0; row < rows; ++row) {
        // What the unit's memory holds (a row that a product keeps elsewhere, in a module, say,
        // is not read back from it).
        if (!after->field(row))
            continue;
        const QVariant meant = rowValue(expected.get(), row);
        const QVariant found = rowValue(after.get(), row);
        if (!CvnModel::sameValue(meant, found))
            differ << QStringLiteral("row %1 (%2): meant \"%3\", read \"%4\"")
                          .arg(row)
                          .arg(after->model->headerData(row, Qt::Vertical).toString(), meant.toString(), found.toString());
    }
    QVERIFY2(differ.isEmpty(), qPrintable(QStringLiteral("edited row %1:\n").arg(edited) + differ.join(QLatin1Char('\n'))));
}

CORVANE_TEST_MAIN(tst_UnitUpdates)
#include "tst_unitupdates.moc"
