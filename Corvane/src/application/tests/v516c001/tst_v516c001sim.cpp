// A simulated V516C-001 as the program meets it: identified from its header through the
// catalogue, read (the levels from their copies in the header EEPROM), edited, written with
// verify and read back; and the pulse that sets its two latching relays, on the wire, in the
// unit's chips and in the program's trace.
#ifndef Q_MOC_RUN
#include "cvnproduct.h"
#include "cvnproductwidgets.h"
#include "cvnwidget.h"
#include "device.h"
#include "identityproxyfield.h"
#include "logcapture.h"
#include "simulatedunit.h"
#include "testmain.h"
#include "v516c001.h"
#include "v516c001model.h"
#include "wiperlevels.h"

#include <QAbstractButton>
#include <QFile>
#include <QUndoStack>

#include <memory>
#endif

namespace {

constexpr int V516c001SimPort = 11;
const QString V516c001ReadDone = QStringLiteral("Finished reading data from the V516C-001.");
const QString V516c001WriteDone = QStringLiteral("Finished writing data to the V516C-001!");
const QString V516c001UpdateDone = QStringLiteral("Data updated in the V516C-001.");
const QString V516c001Energizing = QStringLiteral("Energizing V516C-2 DEVICE A2 Latching Relays...");
const QString V516c001DeEnergizing = QStringLiteral("De-Energizing V516C-2 DEVICE A2 Latching Relays...");
// Short for the test's sake, yet as the real pulse outlasts the relay expander's store, which would
// refuse the release.
const int V516c001FastPulseMs = Device::storeTimeMs(Device::TypeDS4520);

QString v516c001Image()
{
    return QFINDTESTDATA("../../../../../tools/productsim/images/v516c-001.json");
}

// What the program sends for one pulse with the coil byte: bus 1 selected, the coils energized,
// then released with the pin levels kept.
QByteArray v516c001PulseBytes(quint8 byte)
{
    // Each frame carries the GPIO read that proves its bus.
    const QByteArray busProof = QByteArray::fromHex("4950");
    const QByteArray readBack = QByteArray::fromHex("53A201F253A30250") + busProof;
    QByteArray bytes = QByteArray::fromHex("4F0050");
    bytes += QByteArray::fromHex("53A203F2") + char(byte) + QByteArray::fromHex("0050") + busProof + readBack;
    bytes += QByteArray::fromHex("53A203F2") + char(byte & 0xF0) + QByteArray::fromHex("0050") + busProof + readBack;
    return bytes;
}

// The writes the unit's chips took at the relay expander's I/O control register.
QList<QByteArray> v516c001RelayWrites(const ProductSim &sim)
{
    QList<QByteArray> writes;
    for (const ProductSim::I2cWrite &write : sim.i2cWrites()) {
        if (write.bus == 1 && write.address == V516C001::RelayExpanderAddress
            && write.reg == V516C001::RelayControlRegister && !write.bytes.isEmpty())
            writes << write.bytes;
    }
    return writes;
}

int v516c001Value(const CvnProduct *product, int row)
{
    return product->model->data(product->model->index(row, 0), Qt::EditRole).toInt();
}

// The records of the traces and reports that tell the pulse from the link's runs, in order.
QStringList v516c001Events(const CorvaneTest::LogCapture &log)
{
    QStringList events;
    for (const CorvaneTest::LogRecord &record : log.records()) {
        for (const QString &text : {V516c001Energizing, V516c001DeEnergizing, V516c001ReadDone, V516c001WriteDone,
                                    V516c001UpdateDone}) {
            if (record.message.startsWith(text))
                events << text;
        }
    }
    return events;
}

} // namespace

class tst_V516C001Sim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void identify_readEditWriteReadBack_data();
    void identify_readEditWriteReadBack();
    void mirrors_followTheLevelRows();
    void write_codePastTheX9408Refused_data();
    void write_codePastTheX9408Refused();
    void pulse_streamAndChips_data();
    void pulse_streamAndChips();
    void pulse_afterReadAndWriteOnly();
    void pulse_afterRelayEditsWhileConnected();
    void pulse_unitGoneLeavesProtocolMode();

private:
    SimulatedUnit::ProductPtr identifiedProduct();

    std::unique_ptr<SimulatedUnit> m_unit;
};

void tst_V516C001Sim::initTestCase()
{
    QVERIFY(SimulatedUnit::setUpProgram(this, {QStringLiteral("products/v516c001/v516c001.dat"),
                                               QStringLiteral("products/va39001/va39001.dat"),
                                               QStringLiteral("corvanedat/legendsconvert.dat"),
                                               QStringLiteral("corvanedat/products.dat")}));
    V516C001::setRelayPulseMs(V516c001FastPulseMs);
}

void tst_V516C001Sim::cleanupTestCase()
{
    V516C001::setRelayPulseMs(V516C001::DefaultRelayPulseMs);
    SimulatedUnit::realWaits();
    SimulatedUnit::tearDownProgram();
}

void tst_V516C001Sim::init()
{
    m_unit = std::make_unique<SimulatedUnit>();
}

void tst_V516C001Sim::cleanup()
{
    m_unit.reset();
}

SimulatedUnit::ProductPtr tst_V516C001Sim::identifiedProduct()
{
    if (m_unit->identify(v516c001Image(), V516c001SimPort, 1) != QStringLiteral("V516C-001 1 V516C001"))
        return SimulatedUnit::ProductPtr();
    // Unpaced, the chips storing at once: the paced row sets the line's pace and the real store
    // times itself.
    m_unit->setDelivery(ProductSim::Fast);
    return m_unit->connectedProduct(QStringLiteral("V516C001"));
}

void tst_V516C001Sim::identify_readEditWriteReadBack_data()
{
    QTest::addColumn<int>("delivery");
    QTest::newRow("paced") << int(ProductSim::Paced);
    QTest::newRow("byte pieces") << int(ProductSim::Pieces);
}

void tst_V516C001Sim::identify_readEditWriteReadBack()
{
    QFETCH(int, delivery);
    SimulatedUnit::ProductPtr product = identifiedProduct();
    QVERIFY(product);
    QCOMPARE(QString::fromLatin1(product->metaObject()->className()), QStringLiteral("V516C001"));
    m_unit->setDelivery(ProductSim::Delivery(delivery));

    product->readProduct();
    QCOMPARE(m_unit->status(), V516c001ReadDone);
    QVERIFY(!product->isModified());

    // A level behind an X9408 wiper (0:54 wiper 1), a legend and a pin choice.
    const int levelRow = 55;
    QAbstractItemModel *values = product->model;
    const QStringList levels = values->data(values->index(levelRow, 0), CvnModel::LookupValuesRole).toStringList();
    QVERIFY(levels.size() > 2);
    const QString level = values->data(values->index(levelRow, 0), Qt::DisplayRole).toString();
    const QString editedLevel = levels.at(levels.indexOf(level) == 1 ? 2 : 1);
    QVERIFY(values->setData(values->index(levelRow, 0), editedLevel, Qt::EditRole));
    QVERIFY(values->setData(values->index(V516C001Model::FirstLegendRow, 0), QStringLiteral("NAV3"), Qt::EditRole));
    const int pin = v516c001Value(product.get(), V516C001Model::J1Pin16Row) == 1 ? 0 : 1;
    QVERIFY(values->setData(values->index(V516C001Model::J1Pin16Row, 0), pin, Qt::EditRole));
    const QString shownLevel = values->data(values->index(levelRow, 0), Qt::DisplayRole).toString();
    product->writeProduct();
    QCOMPARE(m_unit->status(), V516c001WriteDone);
    QVERIFY(!product->isModified());

    // A fresh object knows nothing of the edits: the unit gives them back, the level from its copy.
    SimulatedUnit::ProductPtr fresh = m_unit->connectedProduct(QStringLiteral("V516C001"));
    QVERIFY(fresh);
    fresh->readProduct();
    QCOMPARE(m_unit->status(), V516c001ReadDone);
    QCOMPARE(fresh->model->data(fresh->model->index(levelRow, 0), Qt::DisplayRole).toString(), shownLevel);
    QCOMPARE(fresh->model->data(fresh->model->index(V516C001Model::FirstLegendRow, 0), Qt::EditRole).toString(),
             QStringLiteral("NAV3"));
    QCOMPARE(v516c001Value(fresh.get(), V516C001Model::J1Pin16Row), pin);
    fresh->setConnected(false);

    // Once, the replies in byte pieces: every level of every wiper row, and the tap each chip
    // then holds (the paced row has proven the line's pace on the read, write and read-back).
    if (delivery == int(ProductSim::Pieces)) {
        CorvaneTest::HeldTaps taps;
        const QStringList faults = CorvaneTest::writeEveryWiperLevel(product.get(), &m_unit->com(), m_unit->sim(),
                                                                     SimulatedUnit::WaitMs, &taps);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        const QStringList shared = CorvaneTest::levelsSharingATap(taps);
        QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QLatin1Char('\n'))));
        // The default receive input, 7.75 Vrms, on the tap its table means; three sidetone
        // levels on three taps.
        QCOMPARE(taps.value(QStringLiteral("RxInputLevels")).value(QStringLiteral("7.75"), -1), 0x30);
        const QHash<QString, int> sidetone = taps.value(QStringLiteral("RxSideToneLevels"));
        QCOMPARE((QList<int>{sidetone.value(QStringLiteral("-24"), -1), sidetone.value(QStringLiteral("-18"), -1),
                             sidetone.value(QStringLiteral("-12"), -1)}),
                 (QList<int>{0x00, 0x10, 0x20}));
    }
    product->setConnected(false);
}

// The copies in the header EEPROM: one per wiper that has a level row, device by device.
void tst_V516C001Sim::mirrors_followTheLevelRows()
{
    struct Mirror
    {
        int bus;
        int address;
        int wiper;
        int row;
    };
    const Mirror expected[] = {
        {0, 0x50, 0, 81}, {0, 0x50, 1, 86}, {0, 0x50, 2, 85}, {0, 0x50, 3, 80},
        {0, 0x52, 0, 67}, {0, 0x52, 1, 66}, {0, 0x52, 3, 68},
        {0, 0x54, 0, 54}, {0, 0x54, 1, 55}, {0, 0x54, 2, 56}, {0, 0x54, 3, 57},
        {1, 0x50, 0, 40}, {1, 0x50, 1, 41}, {1, 0x50, 2, 42}, {1, 0x50, 3, 43},
        {1, 0x52, 0, 44}, {1, 0x52, 1, 45}, {1, 0x52, 2, 46}, {1, 0x52, 3, 47},
        {1, 0x54, 0, 48}, {1, 0x54, 1, 49}, {1, 0x54, 2, 50}, {1, 0x54, 3, 51},
        {1, 0x56, 0, 52}, {1, 0x56, 1, 53}, {1, 0x56, 2, 71}, {1, 0x56, 3, 74},
        {1, 0x58, 0, 58}, {1, 0x58, 1, 59}, {1, 0x58, 2, 60}, {1, 0x58, 3, 61},
        {1, 0x5A, 0, 62}, {1, 0x5A, 1, 63}, {1, 0x5A, 2, 64}, {1, 0x5A, 3, 65},
        {1, 0x5C, 0, 87}, {1, 0x5C, 2, 72}, {1, 0x5C, 3, 77},
    };
    SimulatedUnit::ProductPtr product(CvnProduct::createProduct("V516C001"));
    QVERIFY(product);
    QList<IdentityProxyField *> mirrors;
    for (Field *field : qAsConst(product->fields)) {
        if (auto *mirror = qobject_cast<IdentityProxyField *>(field))
            mirrors << mirror;
    }
    QCOMPARE(mirrors.size(), int(std::size(expected)));
    // They end the list.
    QCOMPARE(product->fields.mid(product->fields.size() - mirrors.size()), (QList<Field *>(mirrors.begin(), mirrors.end())));
    for (int i = 0; i < mirrors.size(); ++i) {
        const IdentityProxyField *mirror = mirrors.at(i);
        const QString at = QStringLiteral("mirror %1").arg(i);
        QVERIFY2(mirror->device()->busNumber() == 0 && mirror->device()->busAddress() == 0xA0, qPrintable(at));
        QVERIFY2(mirror->memoryAddress() == V516C001::FirstMirrorRegister + i, qPrintable(at));
        const Field *source = mirror->source();
        QVERIFY2(source->device()->busNumber() == expected[i].bus, qPrintable(at));
        QVERIFY2(source->device()->busAddress() == expected[i].address, qPrintable(at));
        QVERIFY2(source->memoryAddress() == expected[i].wiper, qPrintable(at));
        QVERIFY2(source->row() == expected[i].row, qPrintable(at));
    }
    QCOMPARE(mirrors.constLast()->memoryAddress(), 0x65);
}

void tst_V516C001Sim::write_codePastTheX9408Refused_data()
{
    QTest::addColumn<bool>("update");
    QTest::newRow("full write") << false;
    QTest::newRow("field update") << true;
}

// A receive level whose table puts 40h on an X9408, one past its 64 taps: nothing goes on the
// wire, the log names the product, the row, the chip and the code.
void tst_V516C001Sim::write_codePastTheX9408Refused()
{
    QFETCH(bool, update);
    SimulatedUnit::ProductPtr product = identifiedProduct();
    QVERIFY(product);
    product->readProduct();
    QCOMPARE(m_unit->status(), V516c001ReadDone);
    const QString levels = VCore::programPath(QStringLiteral("products/v516c001/v516c001.dat"));
    QFile file(levels);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    file.close();
    QVERIFY(text.contains("\n29=7.75, 30\n"));
    text.replace("\n29=7.75, 30\n", "\n29=7.75, 40\n");
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(text), text.size());
    file.close();
    product->model->readModelData(false);
    const int row = V516C001Model::FirstRxInputLevelRow;
    product->model->setCurrentValue(row, QStringLiteral("7.75"));
    ProductSim &sim = m_unit->sim();
    const QByteArray wipers = sim.readMemory(1, 0x50, 0, 4);
    // The relays' pulse after the read goes first.
    QTRY_VERIFY(sim.received().endsWith(v516c001PulseBytes(static_cast<V516C001 *>(product.get())->latchingRelayByte())));
    sim.clearReceived();
    CorvaneTest::LogCapture log;

    if (update)
        emit product->widgets->widgetValueChangeFinished(row);
    else
        product->writeProduct();

    QVERIFY(StagedFiles::install(QStringLiteral("products/v516c001/v516c001.dat")));
    QCOMPARE(m_unit->status(), QStringLiteral("*** Error writing to the V516C-001: a level does not fit its "
                                              "potentiometer, nothing was written."));
    const QString line = QStringLiteral("*** V516C-001 row %1 (%2): code 40h does not fit wiper 0 of the X9408 U23:5, "
                                        "which holds 00h-3Fh; nothing is written.")
                             .arg(row)
                             .arg(product->model->headerData(row, Qt::Vertical).toString());
    QVERIFY2(log.contains(Logger::Error, line), qPrintable(line));
    QVERIFY(!QTest::qWaitFor([&sim] { return !sim.received().isEmpty(); }, 500));
    QCOMPARE(sim.readMemory(1, 0x50, 0, 4), wipers);
    product->setConnected(false);
}

void tst_V516C001Sim::pulse_streamAndChips_data()
{
    QTest::addColumn<int>("pin16");
    QTest::addColumn<int>("pin40");
    QTest::addColumn<int>("muteIcs");
    QTest::addColumn<int>("com7Duplex");
    QTest::addColumn<int>("com8Sidetone");
    QTest::addColumn<int>("coils");
    QTest::newRow("defaults") << 0 << 0 << 1 << 0 << 1 << 0x39;
    QTest::newRow("both relays set, pins low") << 1 << 1 << 0 << 1 << 1 << 0x06;
    // The pins offer 0 and 1 only: a read shows no other value, and no road gives them one.
    QTest::newRow("other choices") << 1 << 1 << 0 << 0 << 0 << 0x66;
}

void tst_V516C001Sim::pulse_streamAndChips()
{
    QFETCH(int, pin16);
    QFETCH(int, pin40);
    QFETCH(int, muteIcs);
    QFETCH(int, com7Duplex);
    QFETCH(int, com8Sidetone);
    QFETCH(int, coils);
    SimulatedUnit::ProductPtr product = identifiedProduct();
    QVERIFY(product);
    // The pulse follows a read, which has set the bridge's port up.
    product->readProduct();
    QCOMPARE(m_unit->status(), V516c001ReadDone);
    auto *unit = static_cast<V516C001 *>(product.get());
    ProductSim &sim = m_unit->sim();
    QTRY_VERIFY(sim.received().endsWith(v516c001PulseBytes(unit->latchingRelayByte())));
    product->setData(V516C001Model::J1Pin16Row, pin16);
    product->setData(V516C001Model::J1Pin40Row, pin40);
    product->setData(V516C001Model::MuteIcsRow, muteIcs);
    product->setData(V516C001Model::Com7DuplexRow, com7Duplex);
    product->setData(V516C001Model::Com8ArtificialSidetoneRow, com8Sidetone);
    QCOMPARE(int(unit->latchingRelayByte()), coils);

    sim.clearReceived();
    sim.clearGpioWrites();
    sim.clearI2cWrites();
    CorvaneTest::LogCapture log;
    QVERIFY(unit->pulseLatchingRelays());
    QCOMPARE(m_unit->com().comMode(), CvnCom::ProtocolMode);
    const QByteArray stream = v516c001PulseBytes(quint8(coils));
    QCOMPARE(sim.received().toHex(' '), stream.toHex(' '));
    QCOMPARE(sim.gpioWrites(), QByteArray(1, '\0'));
    // No other chip took anything: the two writes, and the register each read-back names.
    QCOMPARE(sim.i2cWrites().size(), 4);
    QCOMPARE(v516c001RelayWrites(sim),
             (QList<QByteArray>{QByteArray(1, char(coils)) + '\0', QByteArray(1, char(coils & 0xF0)) + '\0'}));
    QCOMPARE(sim.readMemory(1, 0xA2, 0xF2, 2), QByteArray(1, char(coils & 0xF0)) + '\0');
    QCOMPARE(v516c001Events(log), (QStringList{V516c001Energizing, V516c001DeEnergizing}));
    product->setConnected(false);
}

// A read and a verified write end with the pulse; setting the unit up from scratch does not.
void tst_V516C001Sim::pulse_afterReadAndWriteOnly()
{
    SimulatedUnit::ProductPtr product = identifiedProduct();
    QVERIFY(product);
    ProductSim &sim = m_unit->sim();
    const QByteArray pulse = v516c001PulseBytes(0x39);
    CorvaneTest::LogCapture log;

    sim.clearReceived();
    product->readProduct();
    QCOMPARE(m_unit->status(), V516c001ReadDone);
    QTRY_VERIFY(sim.received().endsWith(pulse));
    QCOMPARE(v516c001Events(log), (QStringList{V516c001Energizing, V516c001DeEnergizing, V516c001ReadDone}));

    log.clear();
    sim.clearReceived();
    product->writeProduct();
    QCOMPARE(m_unit->status(), V516c001WriteDone);
    QTRY_VERIFY(sim.received().endsWith(pulse));
    QCOMPARE(v516c001Events(log), (QStringList{V516c001Energizing, V516c001DeEnergizing, V516c001WriteDone}));

    log.clear();
    product->initialize();
    QTRY_COMPARE(m_unit->status(), QStringLiteral("Finished initializing product, reconnecting..."));
    QCOMPARE(log.count(Logger::Trace, V516c001Energizing), 0);
    product->setConnected(false);
}

// A relay choice changed by a control or by undo: its update and verify, then the pulse, and only
// then the update reported done; the
// mute choice that shares the expander pulses nothing; disconnected, nothing until the next read.
void tst_V516C001Sim::pulse_afterRelayEditsWhileConnected()
{
    SimulatedUnit::ProductPtr product = identifiedProduct();
    QVERIFY(product);
    product->readProduct();
    QCOMPARE(m_unit->status(), V516c001ReadDone);
    ProductSim &sim = m_unit->sim();
    CorvaneTest::LogCapture log;

    // As the user does it: a click on the pin's choice.
    CvnWidget *choice = product->widgets->widget(V516C001Model::J1Pin16Row);
    QVERIFY(choice);
    const QList<QAbstractButton *> buttons = choice->findChildren<QAbstractButton *>();
    const int before = v516c001Value(product.get(), V516C001Model::J1Pin16Row);
    QVERIFY(buttons.size() >= 2 && before >= 0 && before < 2);
    choice->window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(choice->window()));
    sim.clearReceived();
    QTest::mouseClick(buttons.at(1 - before), Qt::LeftButton);
    const int after = v516c001Value(product.get(), V516C001Model::J1Pin16Row);
    QVERIFY(after != before);
    QCOMPARE(v516c001Events(log), (QStringList{V516c001Energizing, V516c001DeEnergizing, V516c001UpdateDone}));
    QTRY_VERIFY(sim.received().endsWith(v516c001PulseBytes(static_cast<V516C001 *>(product.get())->latchingRelayByte())));

    log.clear();
    product->undoStack()->undo();
    QCOMPARE(v516c001Value(product.get(), V516C001Model::J1Pin16Row), before);
    QCOMPARE(v516c001Events(log), (QStringList{V516c001Energizing, V516c001DeEnergizing, V516c001UpdateDone}));

    log.clear();
    product->setConnected(false);
    product->undoStack()->redo();
    QCOMPARE(v516c001Value(product.get(), V516C001Model::J1Pin16Row), after);
    QCOMPARE(v516c001Events(log), QStringList());
    product->setConnected(true);
    product->readProduct();
    QCOMPARE(v516c001Events(log), (QStringList{V516c001Energizing, V516c001DeEnergizing, V516c001ReadDone}));

    log.clear();
    product->setData(V516C001Model::MuteIcsRow, 0);
    emit product->widgets->widgetValueChangeFinished(V516C001Model::MuteIcsRow);
    QCOMPARE(v516c001Events(log), QStringList{V516c001UpdateDone});
    product->setConnected(false);
}

void tst_V516C001Sim::pulse_unitGoneLeavesProtocolMode()
{
    SimulatedUnit::ProductPtr product = identifiedProduct();
    QVERIFY(product);
    m_unit->sim().stop();
    // Nothing read back: the pulse fails, names both relays and that the expander could not be read.
    QVERIFY(!product->pulseLatchingRelays());
    QCOMPARE(product->latchingRelayFailure(),
             QStringLiteral("the latching relays J1 PIN 40 and J1 PIN 16 did not take their pulse (U55 could not be read)"));
    QCOMPARE(m_unit->com().comMode(), CvnCom::ProtocolMode);
    product->setConnected(false);
}

CORVANE_TEST_MAIN(tst_V516C001Sim)
#include "tst_v516c001sim.moc"
