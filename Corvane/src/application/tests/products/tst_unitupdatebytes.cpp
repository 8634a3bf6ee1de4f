// Every product class with a simulated unit in tools/productsim/images, against the unit's bridge
// and chips as the simulator makes them, with no line between (each command's bytes handed to the
// bridge, its replies to the command): a unit holding blank, erased or patterned bytes is read,
// one row of a chip edited and the update's commands sent. A read afterwards finds every byte
// of the unit as before, but the bytes of the rows the edit changed (the edited one, and those
// its rules moved) and the header's stamp: no row nobody edited is written as the model would
// write it, no byte that no row maps is written at all; and the update's read-back reads only
// the pages it wrote.
#ifndef Q_MOC_RUN
#include "bridgereplies.h"
#include "cvnmodel.h"
#include "device.h"
#include "ds4520device.h"
#include "field.h"
#include "identityproxyfield.h"
#include "iopinfield.h"
#include "ioportfield.h"
#include "lookuptable.h"
#include "memoryread.h"
#include "productimage.h"
#include "simbridge.h"
#include "simchip.h"
#include "simulatedunit.h"
#include "standinproduct.h"
#include "testmain.h"
#include "testparts.h"
#include "unitimage.h"

#include <QDir>
#include <QScopeGuard>
#endif

namespace {

struct UpdateBytesUnit
{
    const char *name;
    int fill; // every byte, or -1 for a pattern
};

const UpdateBytesUnit updateBytesUnits[] = {{"blank", 0x00}, {"erased", 0xFF}, {"pattern", -1}};

// The header bytes a write may stamp, at the header's end: program version, time and data CRC.
constexpr int StampBytes = 16;

// Every chip of the product's interface given the bytes, the header the unit was identified by
// kept.
void fillChips(SimBridge &bridge, const QList<Device *> &devices, int fill, quint32 seed, quint8 headerChip)
{
    for (const Device *device : devices) {
        const int bus = device->busNumber();
        if (SimChip *chip = bus < SimBridge::BusCount ? bridge.bus(bus).chip(device->busAddress()) : nullptr) {
            const int size = chip->imageSize();
            QByteArray bytes = CorvaneTest::unitBytes(fill, seed + quint32(bus * 256 + chip->address()), size);
            if (bus == 0 && chip->address() == headerChip)
                bytes.replace(0, ProductDataHeader::HeaderSize, chip->peek(0, ProductDataHeader::HeaderSize));
            chip->poke(0, bytes);
        }
    }
}

// The product's read of the unit, taken as after a real one; the receive bytes of every device.
QString readFromBridge(SimBridge &bridge, CvnProduct &product, QHash<const Device *, QByteArray> *held)
{
    const QString failed = CorvaneTest::runOnBridge(bridge, product.productInterface->readCommands());
    if (!failed.isEmpty())
        return failed;
    // As the read's end takes it, without the warnings of rules (duplicate labels) it shows.
    product.model->holdWarnings();
    product.processReceivedData();
    ProductDataHeader *read = product.productDataHeader(ProductDataHeader::CurrentHeader);
    ProductDataHeader *kept = product.productDataHeader(ProductDataHeader::ReadHeader);
    *kept = *read;
    kept->setFileDataCrc(read->fileDataCrc());
    product.model->releaseWarnings(false);
    held->clear();
    for (const Device *device : product.productInterface->devices())
        held->insert(device, device->rxBuffer());
    return QString();
}

// The value and bytes of every row.
struct RowState
{
    QVariant value;
    QByteArray bytes;
};

QList<RowState> rowStates(const CvnModel &model)
{
    QList<RowState> states;
    for (int row = 0; row < model.rowCount(); ++row)
        states.append({model.data(model.index(row, CvnModel::CurrentValueColumn), Qt::EditRole),
                       model.data(model.index(row, CvnModel::EmbeddedValueColumn), Qt::EditRole).toByteArray()});
    return states;
}

bool rowStateChanged(const RowState &before, const RowState &after)
{
    return before.bytes != after.bytes || !CvnModel::sameRowValue(before.value, after.value)
           || !CvnModel::sameRowValue(after.value, before.value);
}

// The row a field fills: a copy kept for a write-only chip fills its source's.
int fieldRow(const Field *field)
{
    const auto *proxy = qobject_cast<const IdentityProxyField *>(field);
    const Field *source = proxy ? proxy->source() : field;
    return source ? source->row() : -1;
}

// The bits of the device's read bytes that the field fills, by offset.
QHash<int, quint8> fieldBits(const Field *field)
{
    QHash<int, quint8> bits;
    if (qobject_cast<const IoPinField *>(field)) {
        const int pin = field->memoryAddress();
        if (pin > DS4520Device::LastPortPin)
            bits.insert(DS4520Device::IoControl1, 0x01);
        else
            bits.insert(DS4520Device::IoControl0, quint8(1u << pin));
    } else if (qobject_cast<const IoPortField *>(field)) {
        bits.insert(DS4520Device::IoControl0, 0xFF);
    } else {
        for (int i = 0; i < field->memorySize(); ++i)
            bits.insert(field->memoryAddress() + i, 0xFF);
    }
    return bits;
}

// Values the row may take, other than the one it holds: its table's entries, what its read can
// show, its default, the first positions.
QStringList editCandidates(const CvnModel &model, int row)
{
    QStringList candidates;
    if (const LookUpTable *table = model.lookupTable(row))
        candidates << table->displayValues();
    candidates << model.readShownValues(row);
    candidates << model.data(model.index(row, CvnModel::DefaultValueColumn), Qt::EditRole).toString();
    candidates << QStringLiteral("0") << QStringLiteral("1") << QStringLiteral("A");
    candidates.removeDuplicates();
    candidates.removeAll(model.data(model.index(row, CvnModel::CurrentValueColumn), Qt::EditRole).toString());
    return candidates;
}

} // namespace

class tst_UnitUpdateBytes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void updateOfOneRow_keepsEveryOtherByte_data();
    void updateOfOneRow_keepsEveryOtherByte();
};

void tst_UnitUpdateBytes::initTestCase()
{
    const QString installed = UnitImage::installProductData();
    QVERIFY2(installed.isEmpty(), qPrintable(installed));
    QVERIFY(SimulatedUnit::setUpProgram(this, {}));
}

void tst_UnitUpdateBytes::cleanupTestCase()
{
    SimulatedUnit::tearDownProgram();
}

void tst_UnitUpdateBytes::updateOfOneRow_keepsEveryOtherByte_data()
{
    QTest::addColumn<QString>("image");
    const QDir images(QFINDTESTDATA("../../../../../tools/productsim/images"));
    const QStringList files = SimulatedUnit::productImages(images);
    QVERIFY(files.contains(images.filePath(QStringLiteral("va15-001.json"))));
    for (const QString &file : CorvaneTest::testPartOf(files))
        QTest::newRow(qPrintable(QFileInfo(file).fileName())) << file;
}

void tst_UnitUpdateBytes::updateOfOneRow_keepsEveryOtherByte()
{
    QFETCH(QString, image);
    QFile json(image);
    QVERIFY(json.open(QIODevice::ReadOnly));
    SimBridge bridge;
    bridge.setStoreTimeNs(0);
    QString error;
    QVERIFY2(ProductImage::fromJson(json.readAll(), &bridge, &error), qPrintable(error));

    // The product its header names, as the program identifies it.
    SimChip *headerChip = bridge.bus(0).chip(0xA0);
    QVERIFY(headerChip);
    ProductDataHeader header;
    header.setData(headerChip->peek(0, ProductDataHeader::HeaderSize));
    const ProductCatalogueEntry *entry = CorvaneTest::catalogueEntryFor(header.model(), header.buildConfiguration());
    QVERIFY2(entry, qPrintable(header.model()));
    CorvaneTest::SimulatedProduct product(CvnProduct::createProduct(entry->className));
    QVERIFY(product);
    if (qobject_cast<StandInProduct *>(product.get()) || !product->productInterface)
        QSKIP("Nothing to update: the product has no memory the program writes.");
    CvnModel &model = *product->model;
    const QList<Device *> devices = product->productInterface->devices();
    QCOMPARE(int(devices.first()->busAddress()), 0xA0);

    QStringList faults;
    int updates = 0;
    for (const UpdateBytesUnit &unit : updateBytesUnits) {
        for (const Device *chip : devices) {
            // The first row of the chip that takes another value and is written otherwise.
            const auto start = [&](QHash<const Device *, QByteArray> *held) {
                fillChips(bridge, devices, unit.fill, 0x2545F491u, 0xA0);
                return readFromBridge(bridge, *product, held);
            };
            QHash<const Device *, QByteArray> before;
            QString failed = start(&before);
            if (!failed.isEmpty()) {
                faults << QStringLiteral("%1: the read failed: %2").arg(QString::fromLatin1(unit.name), failed);
                break;
            }
            int edited = -1;
            QString value;
            QList<RowState> states = rowStates(model);
            for (const Field *field : qAsConst(product->fields)) {
                if (edited >= 0)
                    break;
                const int row = field->row();
                if (field->device() != chip || qobject_cast<const IdentityProxyField *>(field) || row < 0
                    || !model.flags(model.index(row, CvnModel::CurrentValueColumn)).testFlag(Qt::ItemIsEnabled))
                    continue;
                for (const QString &candidate : editCandidates(model, row)) {
                    if (!model.takesEdit(row, candidate))
                        continue;
                    model.holdWarnings();
                    model.setData(model.index(row, CvnModel::CurrentValueColumn), candidate, Qt::EditRole);
                    model.releaseWarnings(false);
                    if (model.data(model.index(row, CvnModel::EmbeddedValueColumn), Qt::EditRole).toByteArray()
                        != states.at(row).bytes) {
                        edited = row;
                        value = candidate;
                        break;
                    }
                    // Not written otherwise: the unit as read again.
                    start(&before);
                    states = rowStates(model);
                }
            }
            if (edited < 0)
                continue;
            const QString where = QStringLiteral("%1, row %2 (%3) set to '%4'")
                                      .arg(QString::fromLatin1(unit.name))
                                      .arg(edited)
                                      .arg(model.headerData(edited, Qt::Vertical).toString(), value);

            // The rows the edit changed, its rules' included: the bits they may change.
            const QList<RowState> after = rowStates(model);
            QHash<const Device *, QHash<int, quint8>> mayChange;
            const ProductDataHeader *stamped = product->productDataHeader(ProductDataHeader::ReadHeader);
            for (int offset = qMax(0, stamped->size() - StampBytes); offset < stamped->size(); ++offset)
                mayChange[devices.first()].insert(offset, 0xFF);
            for (const Field *field : qAsConst(product->fields)) {
                const int row = fieldRow(field);
                if (row < 0 || !rowStateChanged(states.at(row), after.at(row)))
                    continue;
                const QHash<int, quint8> bits = fieldBits(field);
                for (auto it = bits.cbegin(); it != bits.cend(); ++it)
                    mayChange[field->device()][it.key()] |= it.value();
            }

            const DeviceCommandList commands = product->updateFieldsCommands();
            const auto freed = qScopeGuard([&commands] { qDeleteAll(commands); });
            if (commands.isEmpty()) {
                faults << QStringLiteral("%1: the update sends nothing").arg(where);
                continue;
            }
            // Its read-back reads what it wrote: another page may hold what the model would
            // write otherwise, which no read-back of this update is to compare.
            const DeviceCommandList readBack = product->readUpdatedFieldsCommands();
            const auto readBackFreed = qScopeGuard([&readBack] { qDeleteAll(readBack); });
            for (const DeviceCommand *command : readBack) {
                const Device *device = command->device();
                if (!device || device == devices.first() || command->isControlRead())
                    continue;
                const bool proof = command->isProofRead();
                const int first = proof ? device->writePageAddress(command->page()) : device->readPageAddress(command->page());
                const int size = proof ? device->writePageSize(command->page()) : device->readPageSize(command->page());
                bool edited = false;
                for (int offset = first; offset < first + size; ++offset)
                    edited = edited || mayChange.value(device).value(offset) != 0;
                if (!edited)
                    faults << QStringLiteral("%1: the read-back reads %2, which the update did not write")
                                  .arg(where, command->name());
            }
            failed = CorvaneTest::runOnBridge(bridge, commands);
            if (!failed.isEmpty()) {
                faults << QStringLiteral("%1: %2").arg(where, failed);
                continue;
            }
            ++updates;
            // What a read finds now.
            QHash<const Device *, QByteArray> found;
            failed = readFromBridge(bridge, *product, &found);
            if (!failed.isEmpty()) {
                faults << QStringLiteral("%1: the read after failed: %2").arg(where, failed);
                continue;
            }
            for (const Device *device : devices) {
                const QByteArray was = before.value(device);
                const QByteArray now = found.value(device);
                for (int offset = 0; offset < qMax(was.size(), now.size()); ++offset) {
                    const quint8 held = offset < was.size() ? quint8(was.at(offset)) : 0;
                    const quint8 holds = offset < now.size() ? quint8(now.at(offset)) : 0;
                    if ((held ^ holds) & ~mayChange.value(device).value(offset))
                        faults << QStringLiteral("%1: %2 %3h byte %4h: %5h became %6h")
                                      .arg(where, device->name(), QString::number(device->busAddress(), 16).toUpper(),
                                           QString::number(offset, 16).toUpper(), QString::number(held, 16).toUpper(),
                                           QString::number(holds, 16).toUpper());
                }
            }
            // The edit went out.
            if (!CvnModel::sameValue(model.data(model.index(edited, CvnModel::CurrentValueColumn), Qt::EditRole),
                                     after.at(edited).value))
                faults << QStringLiteral("%1: a read afterwards shows '%2'")
                              .arg(where, model.data(model.index(edited, CvnModel::CurrentValueColumn), Qt::EditRole).toString());
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QVERIFY2(updates > 0, "No row of the unit's chips takes another value.");
}

CORVANE_TEST_MAIN(tst_UnitUpdateBytes)
#include "tst_unitupdatebytes.moc"
