#include "cvnmodel.h"

#include "fieldtypes.h"
#include "legendsconverttablemodel.h"
#include "logger.h"
#include "lookuptable.h"
#include "memory.h"
#include "memoryaddress.h"
#include "rtstablemodel.h"
#include "vcore.h"

#include <QBrush>
#include <QColor>
#include <QFileInfo>
#include <QFont>
#include <QSettings>

namespace {

const char *const columnTitles[CvnModel::ColumnCount] = {
    "Current Value", "Previous Value", "Original Value", "Default Value", "Name", "Name2",
    "Embedded\nValue", "Embedded\nRx Value", "Memory\nField", "Bus\n#", "Bus\nAddress",
    "Field\nType", "Memory\nAddress", "Memory\nSize", "Memory\nConfig"};

const char *const noValueText = "No Value";
const char *const undefinedLabelText = "Undefined Label";
const char *const changedBackground = "#BCF3E4";
const int readOnlyGrey = 230;
const int monospacePointSize = 10;
const int byteMask = 0xFF;
const int pinActiveHighBit = 0x02;
const int pinPullUpBit = 0x01;
const int portBits = 8;
const int portSeparatorBit = 4;

QString hexText(const QByteArray &bytes)
{
    return Memory::ByteArrayToHexString(bytes);
}

// The low 8 bits of a decimal text; 0 for a text that is no integer.
char lowByte(const QString &text)
{
    return char(text.toInt() & byteMask);
}

// "Pup:" and the pull-up bits 7 down to 0, E set, D clear, "-" after bit 4.
QString portConfigText(int pullUps)
{
    QString text = QStringLiteral("Pup:");
    for (int bit = portBits - 1; bit >= 0; --bit) {
        text += (pullUps & (1 << bit)) ? QLatin1Char('E') : QLatin1Char('D');
        if (bit == portSeparatorBit)
            text += QLatin1Char('-');
    }
    return text;
}

QString pinConfigText(int config)
{
    return QStringLiteral("A:%1 Pup:%2")
        .arg((config & pinActiveHighBit) ? QStringLiteral("Hi") : QStringLiteral("Lo"),
             (config & pinPullUpBit) ? QStringLiteral("E") : QStringLiteral("D"));
}

QVariant hexOrInvalid(int value)
{
    return value >= 0 ? QVariant(Memory::IntToHexString(value)) : QVariant();
}

} // namespace

CvnModel::CvnModel(QObject *parent)
    : QAbstractTableModel(parent)
    , m_currentHeader(new ProductDataHeader(this))
    , m_copyHeader(new ProductDataHeader(this))
{
    qRegisterMetaType<QList<bool>>("QList<bool>");
}

CvnModel::~CvnModel() = default;

QList<int> CvnModel::rowRange(int first, int last)
{
    QList<int> rows;
    for (int row = first; row <= last; ++row)
        rows.append(row);
    return rows;
}

bool CvnModel::sameValue(const QVariant &a, const QVariant &b)
{
    // Qt 6 compares variants without converting them; a port keeps Qt 5's rules here.
    static_assert(QT_VERSION < QT_VERSION_CHECK(6, 0, 0), "sameValue relies on Qt 5's variant equality");
    return a == b;
}

bool CvnModel::sameRowValue(const QVariant &a, const QVariant &b)
{
    const auto empty = [](const QVariant &value) {
        return !value.isValid()
               || (value.userType() == QMetaType::QString && value.toString().isEmpty())
               || (value.userType() == QMetaType::QByteArray && value.toByteArray().isEmpty());
    };
    if (empty(a) && empty(b))
        return true;
    return sameValue(a, b);
}

int CvnModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

bool CvnModel::validRow(const int &row) const
{
    return row >= 0 && row < m_currentValues.size();
}

QVariant CvnModel::editValue(const int &row, const int &column) const
{
    return data(index(row, column), Qt::EditRole);
}

int CvnModel::rowFieldType(const int &row) const
{
    return editValue(row, FieldTypeColumn).toInt();
}

int CvnModel::rowMemorySize(const int &row) const
{
    return editValue(row, MemorySizeColumn).toInt();
}

QVariant CvnModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this || index.row() < 0 || index.column() < 0)
        return QVariant();

    switch (role) {
    case ButtonsEnableRole:
        return buttonsEnableRole(index.row());
    case Qt::FontRole:
        return fontData(index);
    case Qt::DisplayRole:
    case Qt::EditRole:
        return columnData(index, role);
    case Qt::BackgroundRole:
        return backgroundData(index);
    default:
        return customRoleData(index, role);
    }
}

QVariant CvnModel::columnData(const QModelIndex &index, int role) const
{
    const int row = index.row();
    const bool edit = role == Qt::EditRole;
    switch (index.column()) {
    case CurrentValueColumn:
        if (edit)
            return valueEditRole(row, m_currentValues.value(row));
        return valueDisplayRole(row, editValue(row, CurrentValueColumn).toString());
    case PreviousValueColumn:
        return edit ? valueEditRole(row, m_previousValues.value(row))
                    : valueDisplayRole(row, m_previousValues.value(row));
    case OriginalValueColumn:
        return edit ? valueEditRole(row, m_originalValues.value(row))
                    : valueDisplayRole(row, m_originalValues.value(row));
    case DefaultValueColumn:
        if (edit)
            return defaultValue(row);
        return valueDisplayRole(row, editValue(row, DefaultValueColumn).toString());
    case NameColumn:
        return edit ? QVariant() : QVariant(nameDisplayRole(row).toString());
    case Name2Column:
        return edit ? QVariant() : QVariant(name2DisplayRole(row).toString());
    case EmbeddedValueColumn: {
        const QByteArray bytes = toEmbedded(row);
        return edit ? QVariant(bytes) : QVariant(hexText(bytes));
    }
    case EmbeddedRxValueColumn: {
        const QByteArray bytes = m_rxEmbeddedValues.value(row);
        return edit ? QVariant(bytes) : QVariant(hexText(bytes));
    }
    case MemoryFieldColumn:
        return memoryDotAddress(row);
    case BusNumberColumn:
    case BusAddressColumn:
    case FieldTypeColumn:
    case MemoryAddressColumn:
    case MemorySizeColumn:
    case MemoryConfigColumn:
        return deviceMemoryData(index, role);
    default:
        return QVariant();
    }
}

QVariant CvnModel::fontData(const QModelIndex &index) const
{
    QFont font;
    switch (index.column()) {
    case EmbeddedValueColumn:
    case EmbeddedRxValueColumn:
    case MemoryFieldColumn:
    case BusAddressColumn:
    case MemoryAddressColumn:
    case MemoryConfigColumn:
        font.setFamily(QStringLiteral("Monospace"));
        font.setStyleHint(QFont::TypeWriter, QFont::PreferDefault);
        font.setPointSize(monospacePointSize);
        break;
    case CurrentValueColumn:
        if (!flags(index).testFlag(Qt::ItemIsEditable))
            font.setItalic(true);
        break;
    default:
        break;
    }
    return font;
}

QVariant CvnModel::backgroundData(const QModelIndex &index) const
{
    const QColor lightGrey = QColor::fromHsv(0, 0, readOnlyGrey, 255);
    QColor colour(Qt::white);
    const int row = index.row();
    const int column = index.column();
    if (column == CurrentValueColumn) {
        if (!sameValue(editValue(row, OriginalValueColumn), editValue(row, CurrentValueColumn)))
            colour = QColor(QLatin1String(changedBackground));
        else if (!flags(index).testFlag(Qt::ItemIsEditable))
            colour = lightGrey;
    } else if (column >= EmbeddedValueColumn && column <= MemoryConfigColumn) {
        if (memoryDotAddress(row).isEmpty())
            colour = lightGrey;
    }
    return QBrush(colour, Qt::SolidPattern);
}

QVariant CvnModel::customRoleData(const QModelIndex &index, int role) const
{
    const int row = index.row();
    switch (role) {
    case LabelDisplayRole:
        return labelDisplayRole(row, editValue(row, CurrentValueColumn).toInt());
    case LookupValuesRole: {
        const LookUpTable *table = lookupTable(row);
        return table ? table->displayValues() : QStringList();
    }
    case MinimumValueRole:
    case MaximumValueRole: {
        const LookUpTable *table = lookupTable(row);
        if (!table || table->displayValues().isEmpty())
            return QVariant();
        return role == MinimumValueRole ? table->displayValues().first() : table->displayValues().last();
    }
    case MinimumValueDisplayRole:
    case MaximumValueDisplayRole: {
        // A table without entries has no first or last text to show.
        const LookUpTable *table = lookupTable(row);
        if (table && table->displayValues().isEmpty())
            return QVariant();
        const int valueRole = role == MinimumValueDisplayRole ? MinimumValueRole : MaximumValueRole;
        return valueDisplayRole(row, data(this->index(row, CurrentValueColumn), valueRole).toString());
    }
    case UndoNameDisplayRole:
        return undoNameDisplayRole(row);
    case RtNameRole:
    case RtModelRole:
    case RtRxLevelRole:
    case RtTxLevelRole:
        return radioData(row, role);
    default:
        return QVariant();
    }
}

QVariant CvnModel::radioData(const int &row, int role) const
{
    const RtsTableModel *radios = RtsTableModel::instance();
    const QModelIndex radio = radios->locateRtId(unsigned(editValue(row, CurrentValueColumn).toInt()));
    if (!radio.isValid())
        return QVariant();
    switch (role) {
    case RtNameRole:
        return radios->rtName(radio);
    case RtModelRole:
        return radios->rtModel(radio);
    case RtRxLevelRole:
        return radios->rxLevel(radio);
    default:
        return radios->txLevel(radio);
    }
}

bool CvnModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.model() != this || !validRow(index.row()))
        return false;
    const int row = index.row();

    if (role == Qt::EditRole) {
        switch (index.column()) {
        case CurrentValueColumn:
            return setCurrentData(index, value);
        case PreviousValueColumn:
            m_previousValues[row] = value;
            return false;
        case EmbeddedValueColumn: {
            const QByteArray bytes = value.toByteArray();
            setReceivedBytes(row, bytes);
            const QVariant converted = readShownValue(row, bytes);
            // The rules run for every receipt, also when the bytes leave the value as it was.
            if (!setData(this->index(row, CurrentValueColumn), converted, Qt::EditRole))
                onDataChanged(row, converted);
            return false;
        }
        default:
            return false;
        }
    }
    if (role == Qt::DisplayRole && index.column() == EmbeddedValueColumn)
        setReceivedBytes(row, value.toByteArray());
    return false;
}

bool CvnModel::setCurrentData(const QModelIndex &index, const QVariant &given)
{
    const int row = index.row();
    // A level written another way ("-u" gives text as typed) is kept as its table writes it.
    const QVariant value = given.userType() == QMetaType::QString ? QVariant(keptText(row, given.toString())) : given;
    const QVariant old = data(index, Qt::EditRole);
    if (old.isValid() && sameValue(value, old))
        return false;

    LOG_TRACE() << headerData(row, Qt::Vertical, Qt::DisplayRole).toString() << "(" << row << ") "
                << old << " --> " << value;
    m_previousValues[row] = m_currentValues.at(row);
    m_currentValues[row] = value;
    ++m_valuesGeneration;
    if (rowHasWidget(row)) {
        m_modified = true;
        emit statusChanged();
    }
    emit dataChanged(index, index, {});
    onDataChanged(row, value);
    return true;
}

void CvnModel::setReceivedBytes(const int &row, const QByteArray &bytes)
{
    m_rxEmbeddedValues[row] = bytes;
    const QModelIndex rxIndex = index(row, EmbeddedRxValueColumn);
    emit dataChanged(rxIndex, rxIndex, {});
}

QVariant CvnModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < ColumnCount)
        return QString::fromLatin1(columnTitles[section]);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags CvnModel::flags(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this || index.row() < 0 || index.column() < 0)
        return Qt::NoItemFlags;
    if (index.column() == CurrentValueColumn)
        return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

void CvnModel::afterCreated()
{
    initializeData();
    readModelData(true);
}

QString CvnModel::connectorText(const int &, const int &) const
{
    return QString();
}

QString CvnModel::interfaceText(const int &, const int &) const
{
    return QString();
}

LookUpTable *CvnModel::lookupTable(const int &row) const
{
    for (LookUpTable *table : m_lookupTables) {
        if (table->rows().contains(row))
            return table;
    }
    return nullptr;
}

QString CvnModel::memoryDotAddress(const int &) const
{
    return QString();
}

int CvnModel::modelVersion() const
{
    return 1;
}

QString CvnModel::productType() const
{
    return QStringLiteral("Product Type Not Specified");
}

QString CvnModel::productFamily() const
{
    return QStringLiteral("Product Family Not Specified");
}

QString CvnModel::renderingPixMapName() const
{
    return productModel();
}

QString CvnModel::productDataFileName(const QString &name) const
{
    return QStringLiteral("%1/products/%2").arg(VCore::programFolder(), name);
}

void CvnModel::readModelData(const bool &)
{
}

bool CvnModel::rowEffectsConnectors(const int &) const
{
    return false;
}

QVariant CvnModel::fromEmbedded(const int &row, const QByteArray &bytes) const
{
    const unsigned char first = bytes.isEmpty() ? 0 : static_cast<unsigned char>(bytes.at(0));

    if (const LookUpTable *table = lookupTable(row)) {
        // A table without entries has no text to give; entry 0 of it does not exist.
        if (table->displayValues().isEmpty())
            return QString();
        const int position = qMax(0, table->values().indexOf(char(first)));
        return table->displayValues().value(position);
    }

    switch (rowFieldType(row)) {
    case Corvane::FieldEeprom: {
        if (rowMemorySize(row) == 1)
            return QString::number(first);
        const int end = bytes.indexOf('\0');
        return QString::fromUtf8(end < 0 ? bytes : bytes.left(end));
    }
    case Corvane::FieldDcpLevel:
    case Corvane::FieldIoPin:
    case Corvane::FieldIoPort:
        return QString::number(first);
    default:
        return QString();
    }
}

QByteArray CvnModel::toEmbedded(const int &row) const
{
    const QString value = editValue(row, CurrentValueColumn).toString();
    const int size = rowMemorySize(row);
    QByteArray bytes;

    if (const LookUpTable *table = lookupTable(row)) {
        const int position = table->displayValueIndex(value.toDouble());
        if (position < 0) {
            // Nothing to write: the device keeps its bytes rather than taking a placeholder.
            if (!m_emptyTableRowsReported.contains(row)) {
                m_emptyTableRowsReported.insert(row);
                LOG_ERROR() << "Level table" << table->groupName() << "of"
                            << headerData(row, Qt::Vertical, Qt::DisplayRole).toString() << "(" << row
                            << ") has no entries; no bytes for" << value;
            }
            return QByteArray();
        }
        bytes = QByteArray(1, position < table->values().size() ? table->values().at(position) : '\0');
    } else {
        switch (rowFieldType(row)) {
        case Corvane::FieldEeprom:
            if (size == 1) {
                bytes = QByteArray(1, lowByte(value));
            } else {
                bytes = value.toLatin1();
                if (bytes.size() < size)
                    bytes.append(QByteArray(size - bytes.size(), '\0'));
            }
            break;
        case Corvane::FieldDcpLevel:
        case Corvane::FieldIoPin:
        case Corvane::FieldIoPort:
            bytes = QByteArray(1, lowByte(value));
            break;
        default:
            return QByteArray();
        }
    }
    // Bytes past the field would overwrite the neighbouring fields in the device.
    if (size >= 0 && bytes.size() > size)
        bytes.truncate(size);
    return bytes;
}

QVariant CvnModel::buttonsEnableRole(const int &) const
{
    return QVariant::fromValue(QList<bool>());
}

bool CvnModel::cmp(const CvnModel *other) const
{
    if (!other)
        return false;
    const int rows = rowCount();
    for (int row = 0; row < rows; ++row) {
        if (!sameRowValue(other->data(other->index(row, CurrentValueColumn), Qt::EditRole),
                          editValue(row, CurrentValueColumn)))
            return false;
    }
    return true;
}

QVariant CvnModel::defaultValue(const int &row) const
{
    if (const LookUpTable *table = lookupTable(row))
        return table->defaultValue();
    return QString::fromLatin1(noValueText);
}

QVariant CvnModel::deviceMemoryData(const QModelIndex &index, const int &role) const
{
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    const bool edit = role == Qt::EditRole;
    const QString address = memoryDotAddress(index.row());
    const int type = int(MemoryAddress::fieldType(address));

    switch (index.column()) {
    case BusNumberColumn: {
        const int bus = MemoryAddress::busNumber(address);
        return (edit || bus >= 0) ? QVariant(bus) : QVariant();
    }
    case BusAddressColumn: {
        const int device = MemoryAddress::deviceAddress(address);
        return edit ? QVariant(device) : hexOrInvalid(device);
    }
    case FieldTypeColumn:
        return edit ? QVariant(type) : QVariant(Corvane::fieldTypeToString(Corvane::FieldTypes(type)));
    case MemoryAddressColumn: {
        const int place = MemoryAddress::memoryAddress(address);
        return edit ? QVariant(place) : hexOrInvalid(place);
    }
    case MemorySizeColumn: {
        const int size = MemoryAddress::memorySize(address);
        if (edit)
            return size;
        switch (type) {
        case Corvane::FieldEeprom:
            return QStringLiteral("%1 Byte%2").arg(size).arg(size > 1 ? QStringLiteral("s") : QString());
        case Corvane::FieldDcpLevel:
        case Corvane::FieldIoPort:
            return QStringLiteral("1 Byte");
        case Corvane::FieldIoPin:
            return QStringLiteral("1 Bit");
        default:
            return QVariant();
        }
    }
    case MemoryConfigColumn:
        switch (type) {
        case Corvane::FieldIoPin:
            if (edit)
                return (MemoryAddress::pinActiveConfig(address) != 0 ? pinActiveHighBit : 0)
                       | (MemoryAddress::pullUpConfig(address) != 0 ? pinPullUpBit : 0);
            return pinConfigText(data(index, Qt::EditRole).toInt());
        case Corvane::FieldIoPort:
            if (edit)
                return MemoryAddress::pullUpConfig(address);
            return portConfigText(data(index, Qt::EditRole).toInt());
        default:
            return QVariant();
        }
    default:
        return QVariant();
    }
}

QVariant CvnModel::labelDisplayRole(const int &, const int &) const
{
    return QString::fromLatin1(undefinedLabelText);
}

QVariant CvnModel::name2DisplayRole(const int &) const
{
    return QVariant();
}

void CvnModel::onDataChanged(const int &, const QVariant &)
{
}

bool CvnModel::rowHasWidget(const int &) const
{
    return true;
}

bool CvnModel::showsRowWithoutFlags(const int &) const
{
    return false;
}

void CvnModel::setDefaultData()
{
    const int rows = qMin(rowCount(), m_currentValues.size());
    for (int row = 0; row < rows; ++row)
        m_currentValues[row] = editValue(row, DefaultValueColumn);
    ++m_valuesGeneration;
}

bool CvnModel::isModified() const
{
    return m_modified;
}

void CvnModel::setModified(bool modified)
{
    m_modified = modified;
    emit statusChanged();
}

bool CvnModel::isUntitled() const
{
    return m_untitled;
}

QString CvnModel::fileName() const
{
    return m_fileName;
}

QString CvnModel::fileVersion() const
{
    return m_fileVersion;
}

bool CvnModel::isReadOnly() const
{
    if (m_untitled || m_fileName.isEmpty())
        return false;
    return !QFileInfo(m_fileName).isWritable();
}

void CvnModel::setProductDataHeaders(ProductDataHeader *current, ProductDataHeader *copy)
{
    delete m_currentHeader;
    delete m_copyHeader;
    m_currentHeader = current;
    m_copyHeader = copy;
    current->setParent(this);
    copy->setParent(this);
}

ProductDataHeader *CvnModel::productDataHeader(const ProductDataHeader::DataHeaders &which) const
{
    return which == ProductDataHeader::CurrentHeader ? m_currentHeader : m_copyHeader;
}

QString CvnModel::nameString(const int &row) const
{
    return nameDisplayRole(row).toString().remove(QLatin1Char(':'));
}

QString CvnModel::undoText(const int &row, const QVariant &from, const QVariant &to) const
{
    return QStringLiteral("Set %1 from '%2' To '%3'.")
        .arg(data(index(row, CurrentValueColumn), UndoNameDisplayRole).toString())
        .arg(valueDisplayRole(row, from.toString()).toString())
        .arg(valueDisplayRole(row, to.toString()).toString());
}

void CvnModel::initializeData()
{
    ++m_valuesGeneration;
    // Emptied all four, so that a second run cannot leave the lists of unequal length.
    m_currentValues.clear();
    m_previousValues.clear();
    m_originalValues.clear();
    m_rxEmbeddedValues.clear();
    const int rows = rowCount();
    for (int row = 0; row < rows; ++row) {
        m_currentValues.append(QVariant());
        m_previousValues.append(QVariant());
        m_originalValues.append(QVariant());
        m_rxEmbeddedValues.append(QByteArray());
    }
}

void CvnModel::clearData()
{
    for (int row = 0; row < m_currentValues.size(); ++row) {
        m_currentValues[row] = QVariant();
        ++m_valuesGeneration;
        m_previousValues[row] = QVariant();
        m_originalValues[row] = QVariant();
        m_rxEmbeddedValues[row] = QByteArray();
    }
}

QVariant CvnModel::currentValue(const int &row) const
{
    return m_currentValues.value(row);
}

QList<QVariant> CvnModel::currentValues() const
{
    return m_currentValues;
}

void CvnModel::setCurrentValue(const int &row, const QVariant &value)
{
    if (!validRow(row))
        return;
    m_currentValues[row] = value;
    ++m_valuesGeneration;
}

QVariant CvnModel::previousValue(const int &row) const
{
    return m_previousValues.value(row);
}

QVariant CvnModel::originalValue(const int &row) const
{
    return m_originalValues.value(row);
}

QByteArray CvnModel::rxEmbeddedValue(const int &row) const
{
    return m_rxEmbeddedValues.value(row);
}

LookUpTable *CvnModel::lookupTableFactory(const QString &fileName, const QString &group)
{
    auto *table = new LookUpTable(fileName, group, this);
    table->readData();
    m_lookupTables.append(table);
    return table;
}

QList<LookUpTable *> CvnModel::lookupTables() const
{
    return m_lookupTables;
}

void CvnModel::readLevelTables(const bool &initial, const QString &path,
                               const QList<LevelTableRows> &tables)
{
    // What a read shows of a level row may change with its table.
    ++m_valuesGeneration;
    if (!initial) {
        for (LookUpTable *table : qAsConst(m_lookupTables))
            table->readData();
        return;
    }
    LOG_INFO() << "Reading" << path;
    setProductDataSettings(new QSettings(path, QSettings::IniFormat, this));
    for (const LevelTableRows &table : tables)
        lookupTableFactory(path, QString::fromLatin1(table.group))->rows().append(table.rows);
}

QString CvnModel::legendFromEmbedded(const QByteArray &bytes,
                                     const LegendsConvertTableModel *convert)
{
    const int end = bytes.indexOf('\0');
    const QString stored = QString::fromLatin1(end < 0 ? bytes : bytes.left(end));
    return convert ? convert->convertFromEmbedded(stored) : stored.trimmed();
}

QByteArray CvnModel::legendToEmbedded(const QString &legend, int size,
                                      const LegendsConvertTableModel *convert)
{
    const QString stored =
        convert ? convert->convertToEmbedded(legend) : legend.leftJustified(size, QLatin1Char(' '));
    return stored.toLatin1().leftJustified(size, ' ', true);
}

QString CvnModel::productDataFile() const
{
    return m_productDataFile;
}

void CvnModel::setProductDataFile(const QString &fileName)
{
    m_productDataFile = fileName;
}

QSettings *CvnModel::productDataSettings() const
{
    return m_productDataSettings;
}

void CvnModel::setProductDataSettings(QSettings *settings)
{
    if (settings == m_productDataSettings)
        return;
    delete m_productDataSettings;
    m_productDataSettings = settings;
    if (m_productDataSettings)
        m_productDataSettings->setParent(this);
}
