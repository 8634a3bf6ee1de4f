// Every built product class with latching relays, against its simulated unit: the unit's image
// wires every relay the product pulses, lying as the defaults ask; after a good read and after a
// good write each relay lies as the model asks (the unit's relays turned the other way before
// each); a drive of the coils that the expander loses fails the read, naming a relay of that
// expander, a release it loses is sent again, a release that arrives garbled (driving coils it
// leaves off) is followed by the pulse again, and none leaves a coil driven; each relay row's
// update moves its relay and says "Data updated" only once the pulse is proven; and a pulse asked
// shorter than the expander's store time is held for the store time, so that the release lands.
#ifndef Q_MOC_RUN
#include "application.h"
#include "builtproductclasses.h"
#include "cvnmodel.h"
#include "cvnproduct.h"
#include "cvnproductwidgets.h"
#include "latchingrelaypulse.h"
#include "logcapture.h"
#include "productcatalogue.h"
#include "productstreemodel.h"
#include "simulatedunit.h"
#include "testmain.h"
#include "testparts.h"
#include "unitimage.h"
#include "vclassfactory.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QProgressBar>
#include <QSignalSpy>
#include <QStatusBar>
#endif

namespace {

constexpr int LatchingRelaysPort = 12;
// Shorter than any expander's store time, and than the simulated relays' operate time.
constexpr int TooShortPulseMs = 1;
// A release frame's first coil byte: 'S', address, count, register, then the coil bytes.
constexpr int ReleaseFrameCoilByte = 4;
// Values a relay row is tried with, beyond its own table's.
constexpr int RelayRowValuesTried = 4;

// Which way each relay of the product's pulses is asked to lie.
QMap<QString, bool> askedRelayStates(const CvnProduct *product)
{
    QMap<QString, bool> asked;
    for (const LatchingRelayPulse &pulse : product->latchingRelayPulses()) {
        const QMap<QString, bool> states = pulse.states();
        for (auto it = states.cbegin(); it != states.cend(); ++it)
            asked.insert(it.key(), it.value());
    }
    return asked;
}

int relayRowValue(const CvnProduct *product, int row)
{
    return product->model->data(product->model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole).toInt();
}

// A value of the row that moves a relay, or -1; the model is left as it was.
int relayMovingValue(CvnProduct *product, int row)
{
    QAbstractItemModel *model = product->model;
    const QModelIndex index = model->index(row, CvnModel::CurrentValueColumn);
    const QVariant was = model->data(index, Qt::EditRole);
    const QMap<QString, bool> before = askedRelayStates(product);
    const int values = qMax(RelayRowValuesTried, model->data(model->index(row, 0), CvnModel::LookupValuesRole).toStringList().size());
    int moving = -1;
    for (int value = 0; value < values && moving < 0; ++value) {
        if (value == was.toInt() || !model->setData(index, value, Qt::EditRole))
            continue;
        if (relayRowValue(product, row) == value && askedRelayStates(product) != before)
            moving = value;
        model->setData(index, was, Qt::EditRole);
    }
    return moving;
}

// The unit's image with every relay turned the other way.
QByteArray relaysTurned(const QByteArray &image)
{
    QJsonObject object = QJsonDocument::fromJson(image).object();
    QJsonArray relays = object.value(QStringLiteral("relays")).toArray();
    for (int i = 0; i < relays.size(); ++i) {
        QJsonObject relay = relays.at(i).toObject();
        const bool set = relay.value(QStringLiteral("state")).toString() == QLatin1String("set");
        relay.insert(QStringLiteral("state"), set ? QStringLiteral("reset") : QStringLiteral("set"));
        relays[i] = relay;
    }
    object.insert(QStringLiteral("relays"), relays);
    return QJsonDocument(object).toJson();
}

} // namespace

class tst_LatchingRelays : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void relayProduct_pulsesProvenOrOperationFails_data();
    void relayProduct_pulsesProvenOrOperationFails();

private:
    ProductsTreeModel *m_tree = nullptr;
};

void tst_LatchingRelays::initTestCase()
{
    const QString installed = UnitImage::installProductData();
    QVERIFY2(installed.isEmpty(), qPrintable(installed));
    QVERIFY(SimulatedUnit::setUpProgram(this, {}));
    // A write stamps the header with the program's version, as the program sets it: without
    // one the read-back takes the header for one that stores no build configuration.
    QCoreApplication::setApplicationVersion(QLatin1String(Application::Version));
    // The catalogue's classes registered with the class factory.
    m_tree = new ProductsTreeModel(this);
    m_tree->refresh();
    CvnProduct::setLatchingRelayPulseMs(TooShortPulseMs);
}

void tst_LatchingRelays::cleanupTestCase()
{
    CvnProduct::setLatchingRelayPulseMs(-1);
    SimulatedUnit::realWaits();
    SimulatedUnit::tearDownProgram();
}

void tst_LatchingRelays::relayProduct_pulsesProvenOrOperationFails_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("image");
    const QString images = QFINDTESTDATA("../../../../../tools/productsim/images");
    int relayProducts = 0;
    for (const QString &className : CorvaneTest::builtProductClasses()) {
        // The pulses follow the model alone: a product made without its widgets and panels, which
        // for every class would be most of a part's time.
        CorvaneTest::SimulatedProduct product(VClassFactory::create<CvnProduct>(VClassFactory::classId(className)));
        QVERIFY2(product, qPrintable(className));
        product->createModel();
        QVERIFY2(product->model, qPrintable(className));
        product->model->afterCreated();
        // The pulses as the defaults ask for them: whether the product has relays at all.
        if (product->latchingRelayPulses().isEmpty())
            continue;
        const ProductCatalogueEntry *entry = ProductCatalogue::entry(className);
        QVERIFY2(entry, qPrintable(className));
        // "-v2" names the second hardware of a product made in two.
        int versions = 0;
        for (const ProductCatalogueEntry &other : ProductCatalogue::entries())
            versions += qstrcmp(other.modelCode, entry->modelCode) == 0 ? 1 : 0;
        const QString file = QString::fromLatin1(entry->modelCode).toLower().replace(QLatin1Char(' '), QLatin1Char('-'))
            + (entry->hardwareVersion == 2 && versions > 1 ? QStringLiteral("-v2") : QString()) + QStringLiteral(".json");
        // The relay products are dealt out to the parts of the run (testparts.h).
        if (CorvaneTest::inTestPart(relayProducts))
            QTest::newRow(qPrintable(className)) << className << images + QLatin1Char('/') + file;
        ++relayProducts;
    }
    // The VA38, V516C, VA12, VRX2 and VA17-300 families.
    QVERIFY(relayProducts >= 20);
}

void tst_LatchingRelays::relayProduct_pulsesProvenOrOperationFails()
{
    QFETCH(QString, className);
    QFETCH(QString, image);
    // The unit with every relay turned the other way from its image.
    QFile file(image);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray json = file.readAll();
    QMap<QString, bool> imaged;
    for (const QJsonValue &relay : QJsonDocument::fromJson(json).object().value(QStringLiteral("relays")).toArray())
        imaged.insert(relay.toObject().value(QStringLiteral("name")).toString(),
                      relay.toObject().value(QStringLiteral("state")).toString() == QLatin1String("set"));
    QSaveFile turned(VCore::programFolder() + QStringLiteral("/relays-turned.json"));
    QVERIFY(turned.open(QIODevice::WriteOnly));
    turned.write(relaysTurned(json));
    QVERIFY(turned.commit());
    SimulatedUnit unit;
    unit.setDelivery(ProductSim::Fast);
    ProductSim &sim = unit.sim();
    const QString identified = unit.identify(turned.fileName(), LatchingRelaysPort, 1);
    QVERIFY2(identified.endsWith(QLatin1Char(' ') + className), qPrintable(identified));
    // Unpaced: the pulses' bytes and read-backs are what is tested here; the line's pacing and
    // replies in pieces are the framework's pulse test's and the paced product roads'.
    SimulatedUnit::ProductPtr product = unit.connectedProduct(className);
    QVERIFY(product);
    const QString code = product->model->productModel();

    // A read, its pulse asked shorter than the relays' operate time: held for the expander's
    // store time, every relay moves back. What a read starts after it (a product's message
    // headers) ends first.
    QSignalSpy available(product.get(), &CvnProduct::availableStatusChanged);
    // The bar stands full when the read tells its end, though the pulse ran after its lists.
    int barAtEnd = -1;
    const auto ended = connect(product->statusBar, &QStatusBar::messageChanged, this, [&](const QString &text) {
        if (text.startsWith(QLatin1String("Finished reading")))
            barAtEnd = product->progressBar->value();
    });
    product->readProduct();
    disconnect(ended);
    QCOMPARE(unit.status(), QStringLiteral("Finished reading data from the %1.").arg(code));
    QCOMPARE(barAtEnd, product->progressBar->maximum());
    QTRY_VERIFY_WITH_TIMEOUT(available.isEmpty() || available.last().at(0).toBool(), SimulatedUnit::WaitMs);
    const QList<LatchingRelayPulse> pulses = product->latchingRelayPulses();
    QMap<QString, bool> asked;
    QStringList wired;
    for (const LatchingRelayPulse &pulse : pulses) {
        const QMap<QString, bool> states = pulse.states();
        for (auto it = states.cbegin(); it != states.cend(); ++it)
            asked.insert(it.key(), it.value());
        for (const LatchingRelay &relay : pulse.relays)
            wired << relay.name;
    }
    wired.sort();
    // The image wires every relay of the product's pulses, by the same names, lying as the
    // defaults ask.
    QCOMPARE(sim.relayStates().keys(), wired);
    QCOMPARE(asked.keys(), wired);
    const auto shown = [](const QMap<QString, bool> &states) {
        QStringList lines;
        for (auto it = states.cbegin(); it != states.cend(); ++it)
            lines << it.key() + (it.value() ? QStringLiteral(" set") : QStringLiteral(" reset"));
        return lines.join(QStringLiteral(", "));
    };
    QCOMPARE(shown(imaged), shown(asked));
    QCOMPARE(shown(sim.relayStates()), shown(asked));
    // A good write of the defaults, as the factory writes them, moves them back again: its pulse
    // follows the model, not what the read left.
    sim.turnRelays();
    // Every relay lies the other way, or the write below would prove nothing.
    QMap<QString, bool> opposite = asked;
    for (auto it = opposite.begin(); it != opposite.end(); ++it)
        it.value() = !it.value();
    QCOMPARE(shown(sim.relayStates()), shown(opposite));
    product->model->newFile();
    product->writeProduct();
    QCOMPARE(unit.status(), QStringLiteral("Finished writing data to the %1!").arg(code));
    QCOMPARE(shown(sim.relayStates()), shown(asked));

    // The first expander's drive lost: the read that sent the pulse fails and names a relay of
    // that expander (a write's failed pulse is the framework's test). The last one's release
    // lost: it is sent again, and the read finishes. The first one's release garbled on the line,
    // its first coil byte inverted: coils it leaves off were driven, the relays on them are
    // pulsed again, and the read finishes with every relay as asked. None leaves a coil driven.
    enum RelayFault { DriveLost, ReleaseLost, ReleaseGarbled };
    for (const RelayFault fault : {DriveLost, ReleaseLost, ReleaseGarbled}) {
        const LatchingRelayPulse &pulse = fault == ReleaseLost ? pulses.last() : pulses.first();
        CorvaneTest::LogCapture log;
        bool garbled = false;
        if (fault == ReleaseGarbled) {
            log.setHook([&](const CorvaneTest::LogRecord &record) {
                if (!garbled && record.level == Logger::Trace && record.message.contains(pulse.deEnergizing)) {
                    garbled = true;
                    sim.injectFault({SimFaults::CommandCorrupt, 0, ReleaseFrameCoilByte, -1});
                }
            });
        } else {
            sim.injectWriteFault({SimWriteFaults::KeepBytes, fault == DriveLost ? 0 : 1, pulse.bus, pulse.expander,
                                  pulse.controlRegister});
        }
        product->readProduct();
        log.setHook(nullptr);
        // The write faults count on from the drive's.
        if (fault == ReleaseGarbled)
            QCOMPARE(sim.faultLog().size(), 1);
        else
            QCOMPARE(sim.writeFaultLog().size(), fault == DriveLost ? 1 : 2);
        const QString status = unit.status();
        QCOMPARE(sim.drivenCoils(), QStringList());
        if (fault == DriveLost) {
            QVERIFY2(status.startsWith(QStringLiteral("*** Error reading data from the %1: the latching relay").arg(code)),
                     qPrintable(status));
            bool named = false;
            for (const LatchingRelay &relay : pulse.relays)
                named = named || status.contains(relay.name);
            QVERIFY2(named, qPrintable(status));
        } else {
            QCOMPARE(status, QStringLiteral("Finished reading data from the %1.").arg(code));
            QCOMPARE(shown(sim.relayStates()), shown(asked));
        }
        QTRY_VERIFY_WITH_TIMEOUT(available.isEmpty() || available.last().at(0).toBool(), SimulatedUnit::WaitMs);
    }

    // Each row whose change moves a relay, changed as a control ends its change: the relay moves
    // on the unit, and "Data updated" (for a row with bytes of its own) comes only after the
    // pulse's release; the first such row goes back with its drive lost, and the update fails
    // naming a relay and never says it updated.
    const QString released = pulses.last().deEnergizing;

    // The row changed as a control ends its change, the first expander's drive lost or not.
    const auto update = [&](int row, bool driveLost) {
        const int value = relayMovingValue(product.get(), row);
        QVERIFY2(value >= 0, qPrintable(QString::number(row)));
        const QMap<QString, bool> was = sim.relayStates();
        if (driveLost) {
            const LatchingRelayPulse pulse = product->latchingRelayPulses().first();
            sim.injectWriteFault({SimWriteFaults::KeepBytes, 0, pulse.bus, pulse.expander, pulse.controlRegister});
        }
        CorvaneTest::LogCapture log;
        product->setData(row, value);
        QTRY_VERIFY_WITH_TIMEOUT(!product->busy, SimulatedUnit::WaitMs);
        const QMap<QString, bool> asked = askedRelayStates(product.get());
        QVERIFY2(was != asked, qPrintable(QString::number(row)));
        QCOMPARE(sim.drivenCoils(), QStringList());
        int releasedAt = -1;
        int updatedAt = -1;
        const QList<CorvaneTest::LogRecord> records = log.records();
        for (int i = 0; i < records.size(); ++i) {
            if (records.at(i).message.contains(released))
                releasedAt = i;
            if (records.at(i).level == Logger::Info && records.at(i).message.contains(QStringLiteral("Data updated")))
                updatedAt = i;
        }
        const QString status = unit.status();
        if (driveLost) {
            QCOMPARE(updatedAt, -1);
            QVERIFY2(status.startsWith(QStringLiteral("*** Error updating data in the %1: the latching relay").arg(code)),
                     qPrintable(status));
            // The next pulse, with no fault, lands.
            QVERIFY(product->pulseLatchingRelays());
        } else {
            QVERIFY2(!status.startsWith(QLatin1String("***")), qPrintable(status));
            QVERIFY2(releasedAt >= 0, qPrintable(QString::number(row)));
            QVERIFY2(updatedAt < 0 || updatedAt > releasedAt, qPrintable(QString::number(row)));
        }
        QCOMPARE(sim.relayStates(), asked);
    };
    // The rows are the test's own: every row a value of which changes the relays the model asks
    // for, whatever the product says of its rows. One it forgot would be updated without a pulse.
    int moved = 0;
    for (int row = 0; row < product->model->rowCount(); ++row) {
        if (relayMovingValue(product.get(), row) < 0)
            continue;
        QVERIFY2(product->isLatchingRelayRow(row), qPrintable(QStringLiteral("%1 row %2").arg(className).arg(row)));
        update(row, false);
        if (QTest::currentTestFailed())
            return;
        // The first row moved goes back with its drive lost.
        if (moved++ == 0) {
            update(row, true);
            if (QTest::currentTestFailed())
                return;
        }
    }
    // Every relay product has a row that moves a relay.
    QVERIFY(moved > 0);
    product->setConnected(false);
}

CORVANE_TEST_MAIN(tst_LatchingRelays)
#include "tst_latchingrelays.moc"
