// Every built product class with latching relays, against its simulated unit: the unit's image
// wires every relay the product pulses, lying as the defaults ask; after a good read and after a
// good write each relay lies as the model asks (the unit's relays turned the other way before
// each); a drive of the coils that the expander loses fails the read, naming a relay of that
// expander, a release it loses is sent again, and neither leaves a coil driven; and a pulse asked shorter than the expander's store time is held for the store
// time, so that the release lands.
#ifndef Q_MOC_RUN
#include "application.h"
#include "builtproductclasses.h"
#include "cvnproduct.h"
#include "latchingrelaypulse.h"
#include "productcatalogue.h"
#include "productstreemodel.h"
#include "simulatedunit.h"
#include "testmain.h"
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
    void relayProduct_pulsesProvenOrReadFails_data();
    void relayProduct_pulsesProvenOrReadFails();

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

void tst_LatchingRelays::relayProduct_pulsesProvenOrReadFails_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("image");
    const QString images = QFINDTESTDATA("../../../../../tools/productsim/images");
    int relayProducts = 0;
    for (const QString &className : CorvaneTest::builtProductClasses()) {
        CorvaneTest::SimulatedProduct product(CvnProduct::createProduct(VClassFactory::classId(className)));
        QVERIFY2(product, qPrintable(className));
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
        QTest::newRow(qPrintable(className)) << className << images + QLatin1Char('/') + file;
        ++relayProducts;
    }
    // The VA38, V516C, VA12, VRX2 and VA17-300 families.
    QVERIFY(relayProducts >= 20);
}

void tst_LatchingRelays::relayProduct_pulsesProvenOrReadFails()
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
    // lost: it is sent again, and the read finishes. Neither leaves a coil driven.
    for (const bool drive : {true, false}) {
        const LatchingRelayPulse &pulse = drive ? pulses.first() : pulses.last();
        sim.injectWriteFault({SimWriteFaults::KeepBytes, drive ? 0 : 1, pulse.bus, pulse.expander, pulse.controlRegister});
        product->readProduct();
        QCOMPARE(sim.writeFaultLog().size(), drive ? 1 : 2);
        const QString status = unit.status();
        QCOMPARE(sim.drivenCoils(), QStringList());
        if (drive) {
            QVERIFY2(status.startsWith(QStringLiteral("*** Error reading data from the %1: the latching relay").arg(code)),
                     qPrintable(status));
            bool named = false;
            for (const LatchingRelay &relay : pulse.relays)
                named = named || status.contains(relay.name);
            QVERIFY2(named, qPrintable(status));
        } else {
            QCOMPARE(status, QStringLiteral("Finished reading data from the %1.").arg(code));
        }
        QTRY_VERIFY_WITH_TIMEOUT(available.isEmpty() || available.last().at(0).toBool(), SimulatedUnit::WaitMs);
    }
    product->setConnected(false);
}

CORVANE_TEST_MAIN(tst_LatchingRelays)
#include "tst_latchingrelays.moc"
