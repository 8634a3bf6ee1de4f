#include "cvnmemorymaptreemodel.h"

#include "ctreeitem.h"
#include "cvnjson.h"
#include "cvnmodel.h"
#include "cvnproduct.h"
#include "device.h"
#include "field.h"
#include "identityproxyfield.h"
#include "logger.h"
#include "memory.h"
#include "nullfield.h"
#include "productdataheader.h"
#include "productinterface.h"
#include "subassembly.h"

#include <QColor>
#include <QVariantList>

namespace {

constexpr int ColumnCount = 4;
const char *const DeviceRowColour = "#F0F0F0";

// The parts of the product data header at the start of the header EEPROM, fixed by position.
struct HeaderRow
{
    int length;
    const char *size;
    const char *description;
};
const HeaderRow headerRows[] = {
    {16, "16 Bytes", "Header Data: Product Model"},
    {8, "8 Bytes", "Header Data: Serial#"},
    {4, "4 Bytes", "Header Data: MOD Status"},
    {4, "4 Bytes", "Header Data: Hardware Configuration"},
    {4, "4 Bytes", "Header Data: Product Crc"},
    {4, "4 Bytes", "Header Data: Create D/T"},
    {8, "8 Bytes", "Header Data Corvane Version"},
    {4, "4 Bytes", "Header Data: Programmed D/T"},
    {4, "4 Bytes", "Header Data: Data Crc"},
};

CTreeItem *appendItem(CTreeItem *parent, const QString &v0, const QString &v1, const QString &v2, int kind)
{
    auto *item = new CTreeItem({v0, v1, v2, kind}, parent);
    parent->appendChild(item);
    return item;
}

QString typeWord(int kind)
{
    switch (kind) {
    case CvnMemoryMapTreeModel::BoardItem:
        return QStringLiteral("sub");
    case CvnMemoryMapTreeModel::DeviceItem:
        return QStringLiteral("dev");
    case CvnMemoryMapTreeModel::AreaItem:
        return QStringLiteral("devtitle");
    case CvnMemoryMapTreeModel::CellItem:
        return QStringLiteral("devitem");
    default:
        return QStringLiteral("unknown");
    }
}

QString hexNoZeros(int value)
{
    return QString::number(value, 16).toUpper();
}

} // namespace

CvnMemoryMapTreeModel::CvnMemoryMapTreeModel(CvnProduct *product, QObject *parent)
    : TreeModel(parent),
      m_product(product)
{
    m_rootItem = new CTreeItem({tr("Device"), tr("Memory"), tr("Description")});
}

QList<CvnMemoryMapTreeModel::MemoryArea> CvnMemoryMapTreeModel::memoryAreas(const Device *device)
{
    const QString byte = QStringLiteral("1 Byte");
    const MemoryArea levels{Corvane::FieldDcpLevel, 0, 3, byte, QStringLiteral("DCP Level (4 Ports)")};
    switch (device ? device->type() : Device::TypeSC18IM700) {
    case Device::TypeDS4520:
        // Nine pin cells: pin 8 is the expander's ninth I/O line.
        return {{Corvane::FieldEeprom, 0x00, 0x3F, byte, QStringLiteral("EEPROM (00-3F 64 Bytes)")},
                {Corvane::FieldIoPin, 0, 8, QStringLiteral("1 Bit"), QStringLiteral("I/O Pin (8 Bits)")}};
    case Device::TypeISL22343:
        return {levels, {Corvane::FieldEeprom, 0x04, 0x0E, byte, QStringLiteral("EEPROM (04-0E 11 Bytes)")}};
    case Device::TypeX95840:
    case Device::TypeAD5144A:
    case Device::TypeX9408:
        return {levels};
    case Device::TypeCAT24AA02:
        return {{Corvane::FieldEeprom, 0x00, 0xFF, byte, QStringLiteral("EEPROM (00-FF 256 Bytes)")}};
    default:
        return {};
    }
}

void CvnMemoryMapTreeModel::setupModelData(CTreeItem *parent)
{
    ProductInterface *bus = m_product ? m_product->productInterface : nullptr;
    if (!bus || !parent)
        return;
    const QList<Device *> sorted = bus->devices();
    Device *headerDevice = sorted.isEmpty() ? nullptr : sorted.first();
    for (Subassembly *board : bus->subassemblies()) {
        CTreeItem *boardItem = appendItem(parent, board->name(), QString(), QString(), BoardItem);
        for (Device *device : board->devices()) {
            const QString text = QStringLiteral("Bus %1,Device %2")
                                     .arg(hexNoZeros(device->busNumber()), hexNoZeros(device->busAddress()));
            CTreeItem *deviceItem = appendItem(boardItem, text, device->deviceName(), device->name(), DeviceItem);
            for (const MemoryArea &area : memoryAreas(device))
                appendArea(deviceItem, device, area, device == headerDevice);
        }
    }
}

void CvnMemoryMapTreeModel::appendArea(CTreeItem *deviceItem, Device *device, const MemoryArea &area,
                                       bool headerDevice)
{
    CTreeItem *areaItem = appendItem(deviceItem, QStringLiteral("Address"), area.title, QString(), AreaItem);
    int cell = area.firstAddress;
    if (headerDevice && area.fieldType == Corvane::FieldEeprom) {
        for (const HeaderRow &row : headerRows) {
            const QString cells = Memory::IntToHexString(cell) + QStringLiteral(" - ")
                                  + Memory::IntToHexString(cell + row.length - 1);
            appendItem(areaItem, cells, QLatin1String(row.size), QLatin1String(row.description), CellItem);
            cell += row.length;
        }
        const ProductDataHeader *header = m_product->productDataHeader(ProductDataHeader::CurrentHeader);
        cell = header ? header->blockSize() : ProductDataHeader::HeaderSize;
    }
    ProductInterface *bus = m_product->productInterface;
    while (cell <= area.lastAddress) {
        const QString address = Memory::ByteToHexString(static_cast<unsigned char>(cell & 0xFF));
        const Field *found = m_product->field(device, area.fieldType, cell);
        if (found) {
            appendItem(areaItem, address, found->fieldSizeToString(),
                       fieldDescription(found, device, area, cell), CellItem);
            // A field without size still takes its cell, so the walk always moves on.
            cell += qMax(1, int(found->memorySize()));
        } else {
            const QString label =
                bus->schematicLabel(device->busNumber(), device->busAddress(), cell, area.fieldType);
            appendItem(areaItem, address, area.cellSize, label + QStringLiteral(" (Not Used)"), CellItem);
            ++cell;
        }
    }
}

QString CvnMemoryMapTreeModel::fieldDescription(const Field *field, const Device *device, const MemoryArea &area,
                                                int cell) const
{
    ProductInterface *bus = m_product->productInterface;
    if (const auto *proxy = qobject_cast<const IdentityProxyField *>(field)) {
        const Field *source = proxy->source();
        const Device *sourceDevice = source ? source->device() : nullptr;
        if (source && sourceDevice) {
            return QStringLiteral("Proxy Field for ")
                   + bus->schematicLabel(sourceDevice->busNumber(), sourceDevice->busAddress(),
                                         source->memoryAddress(), source->memoryType())
                   + QStringLiteral(" @ Address:") + QString::number(sourceDevice->busNumber()) + QLatin1Char('.')
                   + Memory::IntToHexString(sourceDevice->busAddress()) + QLatin1Char('.')
                   + Memory::IntToHexString(source->memoryAddress());
        }
    }
    QString text = bus->schematicLabel(device->busNumber(), device->busAddress(), cell, area.fieldType)
                   + QStringLiteral("  (") + QString::number(field->row()) + QStringLiteral(": ");
    if (m_product->model)
        text += m_product->model->headerData(field->row(), Qt::Vertical, Qt::DisplayRole).toString();
    if (const auto *null = qobject_cast<const NullField *>(field))
        text += QStringLiteral(" - ") + null->text();
    return text + QLatin1Char(')');
}

int CvnMemoryMapTreeModel::columnCount(const QModelIndex &) const
{
    return ColumnCount;
}

QVariant CvnMemoryMapTreeModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    if (role == Qt::BackgroundRole && treeItemType(index) == DeviceItem)
        return QColor(QLatin1String(DeviceRowColour));
    return TreeModel::data(index, role);
}

int CvnMemoryMapTreeModel::treeItemType(const QModelIndex &index) const
{
    if (!index.isValid())
        return 0;
    const CTreeItem *item = getItem(index);
    return item ? item->data(ColumnCount - 1).toInt() : 0;
}

QVariantMap CvnMemoryMapTreeModel::toJsonObject(const QModelIndex &index) const
{
    QVariantMap map;
    if (index.isValid()) {
        map.insert(QStringLiteral("title"), index.siblingAtColumn(0).data(Qt::DisplayRole).toString());
        map.insert(QStringLiteral("name"), index.siblingAtColumn(1).data(Qt::DisplayRole).toString());
        map.insert(QStringLiteral("ident"), index.siblingAtColumn(2).data(Qt::DisplayRole).toString());
        map.insert(QStringLiteral("type"), typeWord(treeItemType(index)));
    }
    const int rows = rowCount(index);
    if (rows > 0) {
        QVariantList children;
        for (int row = 0; row < rows; ++row)
            children.append(toJsonObject(this->index(row, 0, index)));
        map.insert(QStringLiteral("children"), children);
    }
    return map;
}

QString CvnMemoryMapTreeModel::toJson(const QString &version) const
{
    QVariantMap document;
    document.insert(QStringLiteral("title"), QStringLiteral("Corvane Ver:%1").arg(version));
    QVariantList boards;
    for (int row = 0; row < rowCount(); ++row)
        boards.append(toJsonObject(index(row, 0)));
    document.insert(QStringLiteral("children"), boards);
    CvnJson::setIndented(true);
    compare(m_product);
    return CvnJson::toText(document);
}

void compare(CvnProduct *product)
{
    if (!product)
        return;
    const QMetaObject *meta = product->metaObject();
    LOG_DEBUG() << meta->className();
    LOG_DEBUG() << (meta->superClass() ? meta->superClass()->className() : "");
    CvnProduct *twin = CvnProduct::createProduct(meta->className());
    if (!twin)
        return;
    LOG_DEBUG() << "Created" << twin->objectName();
    CvnProduct::destroyProduct(twin);
}
