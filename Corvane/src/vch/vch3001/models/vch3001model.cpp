/*
 * Holds the control head's settings as a fixed table of rows and converts them between display
 * text, kept values and the bytes in the unit. vch3001RowTable supplies keys, addresses, defaults
 * and captions by row number. toEmbedded and fromEmbedded are the way out and in: the two flash
 * data rows, kept as hex text, pass through the image builders and parsers, and received knob and
 * switch bytes are decoded bit by bit. The labels in rows 5 to 21 feed back into captions and
 * displayed values. readModelData has to run before legends are converted, as it loads the
 * conversion table.
 */
#include "vch3001model.h"

#include "legendsconverttablemodel.h"
#include "vch3001configdataheader.h"
#include "vch3001dataheader.h"
#include "vcrc.h"
#include "vhex.h"

#include <QSettings>

namespace {

// Chooses where defaultValue gets its answer; defaultText counts just for the text and number
// kinds.
enum Vch3001DefaultKind {
    Vch3001DefaultBase,    // the model base's answer ("No Value")
    Vch3001DefaultCurrent, // the row's own current value: a reset leaves it as it is
    Vch3001DefaultText,    // the text as given
    Vch3001DefaultNumber   // the text read as an integer
};

// The place in the table is the row number, so a row inserted in the middle also shifts first,
// second, the legend groups and the fixed row numbers used further down.
struct Vch3001RowSpec
{
    const char *key;     // data-file key and vertical header
    const char *address; // empty for a row without memory place
    Vch3001DefaultKind defaultKind;
    const char *defaultText;
    const char *caption; // empty: none; "%1" and "%2" take the legends of rows first and second
    int first;
    int second;
};

// One line per row.
const Vch3001RowSpec vch3001RowTable[Vch3001Model::RowCount] = {
    /*  0 */ {"Commands Header", "", Vch3001DefaultBase, "", "", -1, -1},
    /*  1 */ {"Pots Header", "", Vch3001DefaultBase, "", "", -1, -1},
    /*  2 */ {"Commands Config Data", "", Vch3001DefaultCurrent, "", "", -1, -1},
    /*  3 */ {"Pots Config Data", "", Vch3001DefaultCurrent, "", "", -1, -1},
    /*  4 */ {"Comments", "", Vch3001DefaultText, "", "", -1, -1},
    /*  5 */ {"COM1 Label", "E:0.A0.A0.04", Vch3001DefaultText, "COM1", "", -1, -1},
    /*  6 */ {"COM2 Label", "E:0.A0.A4.04", Vch3001DefaultText, "COM2", "", -1, -1},
    /*  7 */ {"COM3 Label", "E:0.A0.A8.04", Vch3001DefaultText, "COM3", "", -1, -1},
    /*  8 */ {"COM4 Label", "E:0.A0.AC.04", Vch3001DefaultText, "COM4", "", -1, -1},
    /*  9 */ {"COM5 Label", "E:0.A0.B0.04", Vch3001DefaultText, "COM5", "", -1, -1},
    /* 10 */ {"COM6 Label", "E:0.A0.B4.04", Vch3001DefaultText, "COM6", "", -1, -1},
    /* 11 */ {"NAV1 Label", "E:0.A0.B8.04", Vch3001DefaultText, "NAV1", "", -1, -1},
    /* 12 */ {"NAV2 Label", "E:0.A0.BC.04", Vch3001DefaultText, "NAV2", "", -1, -1},
    /* 13 */ {"NAV3 Label", "E:0.A0.C0.04", Vch3001DefaultText, "NAV3", "", -1, -1},
    /* 14 */ {"NAV4&5 Label", "E:0.A0.C4.04", Vch3001DefaultText, "N4&5", "", -1, -1},
    /* 15 */ {"EMER Label", "E:0.A0.C8.04", Vch3001DefaultText, "EMER", "", -1, -1},
    /* 16 */ {"NORM Label", "E:0.A0.CC.04", Vch3001DefaultText, "NORM", "", -1, -1},
    /* 17 */ {"XMIT Label", "E:0.A0.D0.04", Vch3001DefaultText, "XMIT", "", -1, -1},
    /* 18 */ {"ICS Label", "E:0.A0.D4.04", Vch3001DefaultText, "ICS", "", -1, -1},
    /* 19 */ {"MUSIC Label", "E:0.A0.D8.04", Vch3001DefaultText, "\u266B/io", "", -1, -1},
    /* 20 */ {"CALL Label", "E:0.A0.DC.04", Vch3001DefaultText, "CALL", "", -1, -1},
    /* 21 */ {"TX Label", "E:0.A0.E0.04", Vch3001DefaultText, "TX", "", -1, -1},
    /* 22 */ {"RX Volume Knob", "", Vch3001DefaultNumber, "0", "RX Volume", -1, -1},
    /* 23 */ {"ICS Volume Knob", "", Vch3001DefaultNumber, "0", "ICS Volume", -1, -1},
    /* 24 */ {"VOX Volume Knob", "", Vch3001DefaultNumber, "0", "VOX Volume", -1, -1},
    /* 25 */ {"TX Rotary Knob", "", Vch3001DefaultNumber, "0", "TX Selector", -1, -1},
    /* 26 */ {"COM1 Toggle Switch", "", Vch3001DefaultNumber, "1", "%1 Switch", 5, -1},
    /* 27 */ {"COM2 Toggle Switch", "", Vch3001DefaultNumber, "1", "%1 Switch", 6, -1},
    /* 28 */ {"COM3 Toggle Switch", "", Vch3001DefaultNumber, "1", "%1 Switch", 7, -1},
    /* 29 */ {"COM4 Toggle Switch", "", Vch3001DefaultNumber, "1", "%1 Switch", 8, -1},
    /* 30 */ {"COM5 Toggle Switch", "", Vch3001DefaultNumber, "1", "%1 Switch", 9, -1},
    /* 31 */ {"COM6 Toggle Switch", "", Vch3001DefaultNumber, "1", "%1 Switch", 10, -1},
    /* 32 */ {"NAV1-2 Toggle Switch", "", Vch3001DefaultNumber, "1", "%1-%2 Switch", 11, 12},
    /* 33 */ {"NAV3-4 Toggle Switch", "", Vch3001DefaultNumber, "1", "%1-%2 Switch", 13, 14},
    /* 34 */ {"EMER Toggle Switch", "", Vch3001DefaultNumber, "1", "%1-%2 Switch", 15, 16},
    /* 35 */ {"XMIT Toggle Switch", "", Vch3001DefaultNumber, "2", "%1-%2 Switch", 17, 18},
    /* 36 */ {"Lock Button Legends", "", Vch3001DefaultNumber, "0", "Lock Button Legends", -1, -1},
    /* 37 */ {"Configuration File", "", Vch3001DefaultText, "", "Configuration File:", -1, -1},
};

// The legend-list group of the product data file of each legend row, from row 5 on.
const int vch3001LegendGroups[] = {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 7, 4, 8, 5, 6, 9};

// What a switch row shows for each value: the legend row, or 0 for "OFF"; values past the
// list show themselves.
struct Vch3001SwitchTexts
{
    int row;
    QList<int> legends;
};
// The place in the list is the switch value: row 33 with value 1 shows the label of row 14, with
// value 2 OFF. Row 34 has no OFF, so a 2 there shows as itself. 0 can stand for OFF because row 0
// is not a legend row.
const Vch3001SwitchTexts vch3001SwitchTable[] = {
    {32, {11, 12, 0}},
    {33, {13, 14, 0}},
    {34, {15, 16}},
    {35, {17, 18, 0}},
};

const char *const vch3001DataFile = "vch3001/vch3001.dat";
const char *const vch3001NoLegend = "----";
const int vch3001KnobStart = 48; // the Pots table of every row but the three knobs

// Guards the lookups in vch3001RowTable, which have no bounds check of their own.
bool vch3001IsRow(const int &row)
{
    return row >= 0 && row < Vch3001Model::RowCount;
}

// Past the end reads as erased flash.
uchar vch3001Byte(const QByteArray &bytes, int i)
{
    // The cast keeps bytes from 80h up positive where char is signed.
    return i >= 0 && i < bytes.size() ? uchar(bytes.at(i)) : 0xFF;
}

} // namespace

Vch3001Model::Vch3001Model(QObject *parent)
    : CvnModel(parent), m_legendsGroupName(QStringLiteral("Legends"))
{
    setObjectName(QStringLiteral("Vch3001Model"));
    setProductDataFile(productDataFileName(QString::fromLatin1(vch3001DataFile)));
    // Two separate header objects: toEmbedded builds images through the read header, fromEmbedded
    // stores received ones in the current header.
    setProductDataHeaders(new Vch3001DataHeader(this), new Vch3001DataHeader(this));
}

Vch3001Model::~Vch3001Model() = default;

// Maps position to code: the Gray code i ^ (i >> 1), inverted in four bits. Position 2 gives 2 ^ 1
// = 3 and then 15 - 3 = 12. Neighbouring positions differ in one bit.
const QList<int> &Vch3001Model::greyCodes()
{
    static const QList<int> codes = [] {
        QList<int> list;
        for (int i = 0; i < 16; ++i)
            list << 15 - (i ^ (i >> 1));
        return list;
    }();
    return codes;
}

int Vch3001Model::rowCount(const QModelIndex &) const
{
    return RowCount;
}

int Vch3001Model::columnCount(const QModelIndex &) const
{
    return ColumnCount;
}

QString Vch3001Model::rowText(const int &row) const
{
    return editValue(row, CurrentValueColumn).toString();
}

QVariant Vch3001Model::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const int row = index.row();
    if (rowInRange(row, FirstLegendRow, LastLegendRow)) {
        // Row 11 is place 6 in the list, which is group 2.
        const int group = vch3001LegendGroups[row - FirstLegendRow];
        if (role == LegendGroupRole)
            return group;
        if (role == LookupValuesRole) {
            // With the group name set in the constructor, row 11 looks up Legends/2. Without
            // settings or without the key, the list has the single entry "----".
            const QString key = m_legendsGroupName + QLatin1Char('/') + QString::number(group);
            const QVariant fallback = QString::fromLatin1(vch3001NoLegend);
            const QSettings *settings = productDataSettings();
            return (settings ? settings->value(key, fallback) : fallback).toStringList();
        }
    }
    if (role == Qt::ToolTipRole && row == LockButtonLegendsRow)
        return tr("Check to prevent the Button Labels on the Faceplate from being changed.");
    return CvnModel::data(index, role);
}

bool Vch3001Model::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    const int row = index.row();
    if (index.column() != CurrentValueColumn || !vch3001IsRow(row))
        return CvnModel::setData(index, value, Qt::EditRole);
    if (row == ConfigurationFileRow) {
        // Choosing the same file again reloads it.
        CvnModel::setData(index, value, role);
        // The base's result is dropped: readConfigFile's answer counts, also when the name did not
        // change.
        return readConfigFile();
    }
    // An unchanged value ends here, before the duplicate check, so setting the same label again
    // brings no second note.
    if (sameValue(editValue(row, CurrentValueColumn), value))
        return false;
    const QString text = value.toString();
    // The "no legend" text may stand on several buttons without a note.
    if (rowInRange(row, FirstLegendRow, LastLegendRow) && text != QLatin1String(vch3001NoLegend)) {
        for (int other = FirstLegendRow; other <= LastLegendRow; ++other) {
            if (other != row && rowText(other) == text) {
                // A note only: the same legend on two buttons is allowed.
                warnUser(tr("Duplicate Labels"), tr("Note: The label %1 has already been assigned.").arg(text));
                break;
            }
        }
    }
    return CvnModel::setData(index, value, role);
}

QVariant Vch3001Model::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical && role == Qt::DisplayRole && vch3001IsRow(section))
        return QString::fromUtf8(vch3001RowTable[section].key);
    return CvnModel::headerData(section, orientation, role);
}

Qt::ItemFlags Vch3001Model::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = CvnModel::flags(index);
    const int row = index.row();
    // setData does not test this flag, so code can still fill these rows while views offer no
    // editor for them.
    if (index.isValid() && index.column() == CurrentValueColumn
        && (rowInRange(row, CommandsHeaderRow, PotsDataRow) || row == ConfigurationFileRow))
        result &= ~Qt::ItemIsEditable;
    return result;
}

QString Vch3001Model::connectorText(const int &, const int &) const
{
    return QString();
}

QString Vch3001Model::interfaceText(const int &, const int &) const
{
    return QString();
}

// Rows 5 to 21 have an address; the other rows of the table give an empty text.
QString Vch3001Model::memoryDotAddress(const int &row) const
{
    if (!vch3001IsRow(row))
        return CvnModel::memoryDotAddress(row);
    return QString::fromLatin1(vch3001RowTable[row].address);
}

QString Vch3001Model::productDescription() const
{
    return QStringLiteral("Reduced Depth Control Panel");
}

int Vch3001Model::modelVersion() const
{
    return 1;
}

QString Vch3001Model::productType() const
{
    return QStringLiteral("Product Type Not Specified");
}

QString Vch3001Model::productFamily() const
{
    return QStringLiteral("Product Family Not Specified");
}

QString Vch3001Model::productModel() const
{
    return QStringLiteral("VCH3-001");
}

QString Vch3001Model::renderingPixMapName() const
{
    return productModel();
}

void Vch3001Model::readModelData(const bool &initial)
{
    const QString path = productDataFileName(QString::fromLatin1(vch3001DataFile));
    setProductDataFile(path);
    // No level tables: the settings object serves the legend lists.
    readLevelTables(initial, path, {});
    // The converter is a child of the model and serves both legend directions; a later call that
    // is not initial keeps the object and reads its data again.
    if (initial || !m_legendsConvert)
        m_legendsConvert = new LegendsConvertTableModel(this);
    m_legendsConvert->readData();

    // Opened on the same file to reach the Options group. A missing key leaves the default given
    // here, such as 5000 for flashwritetimeout.
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Options"));
    m_flashLogData = settings.value(QStringLiteral("flashlogdata"), 0).toInt();
    m_flashWriteTimeout = settings.value(QStringLiteral("flashwritetimeout"), 5000).toInt();
    m_flashReceiveCheckTime = settings.value(QStringLiteral("flashreceivechecktime"), 10).toInt();
    m_flashReceiveTimeout = settings.value(QStringLiteral("flashreceivetimeout"), 100).toInt();
    settings.endGroup();
}

bool Vch3001Model::rowEffectsConnectors(const int &) const
{
    return false;
}

QVariant Vch3001Model::defaultValue(const int &row) const
{
    if (!vch3001IsRow(row))
        return CvnModel::defaultValue(row);
    const Vch3001RowSpec &spec = vch3001RowTable[row];
    switch (spec.defaultKind) {
    case Vch3001DefaultCurrent:
        return currentValue(row);
    case Vch3001DefaultNumber:
        return QString::fromLatin1(spec.defaultText).toInt();
    case Vch3001DefaultText:
        // Row 5 gives COM1 and row 11 gives NAV1. Row 14 breaks the pattern with N4&5 and takes
        // its text from the table.
        if (rowInRange(row, 5, 10))
            return tr("COM%1").arg(row - 4);
        if (rowInRange(row, 11, 13))
            return tr("NAV%1").arg(row - 10);
        // UTF-8 is needed for row 19, whose default has a character outside Latin-1.
        return QString::fromUtf8(spec.defaultText);
    case Vch3001DefaultBase:
        break;
    }
    return CvnModel::defaultValue(row);
}

QVariant Vch3001Model::labelDisplayRole(const int &, const int &) const
{
    return QStringLiteral("Undefined Label");
}

QVariant Vch3001Model::nameDisplayRole(const int &row) const
{
    if (!vch3001IsRow(row))
        return QVariant();
    const Vch3001RowSpec &spec = vch3001RowTable[row];
    if (!*spec.caption)
        return QVariant();
    // With the default labels row 32 becomes "NAV1-NAV2 Switch": the first arg replaces %1, the
    // second the lowest mark left, %2. The labels are read when the caption is asked for, so it
    // follows a renamed button.
    QString caption = QString::fromLatin1(spec.caption);
    if (spec.first >= 0)
        caption = caption.arg(rowText(spec.first));
    if (spec.second >= 0)
        caption = caption.arg(rowText(spec.second));
    return caption;
}

void Vch3001Model::onDataChanged(const int &, const QVariant &)
{
}

bool Vch3001Model::rowHasWidget(const int &row) const
{
    return row > PotsDataRow;
}

QVariant Vch3001Model::undoNameDisplayRole(const int &row) const
{
    return nameString(row);
}

QVariant Vch3001Model::valueDisplayRole(const int &row, const QVariant &value) const
{
    if (row == CommandsHeaderRow || row == PotsHeaderRow)
        return QString();
    if (row == CommandsDataRow || row == PotsDataRow)
        return dataSectionText(row, value.toString());
    if (rowInRange(row, RxVolumeKnobRow, VoxVolumeKnobRow))
        return VHex::ByteToString(uchar(value.toInt() & 0xFF));
    // Text that is no number counts as 0, which is a real position for the rows below.
    const int number = value.toInt();
    // Positions 0 to 5 are the labels of rows 5 to 10. The -1 that fromEmbedded gives for a
    // pattern with several bits ends as "Unknown".
    if (row == TxRotaryKnobRow)
        return rowInRange(number, 0, 5) ? rowText(FirstLegendRow + number) : QStringLiteral("Unknown");
    if (rowInRange(row, FirstComToggleRow, LastComToggleRow)) {
        // 0 shows the button's label: row 26 minus 21 is row 5, the COM1 label.
        if (number == 0)
            return rowText(row - 21);
        if (number == 1)
            return QStringLiteral("OFF");
        return value;
    }
    for (const Vch3001SwitchTexts &entry : vch3001SwitchTable) {
        if (entry.row != row)
            continue;
        if (!rowInRange(number, 0, entry.legends.size() - 1))
            return value;
        const int legend = entry.legends.at(number);
        return legend ? rowText(legend) : QStringLiteral("OFF");
    }
    if (row == LockButtonLegendsRow)
        return number == 1 ? QStringLiteral("Enabled") : QStringLiteral("Disabled");
    return value;
}

QVariant Vch3001Model::valueEditRole(const int &, const QVariant &value) const
{
    return value;
}

void Vch3001Model::fromJsonObject(const QJsonObject &)
{
}

QJsonObject Vch3001Model::toJsonObject() const
{
    return QJsonObject();
}

// Block 0 is Commands and block 1 is Pots, the same numbers as the two header rows, so callers
// pass the row itself. The result is null for a header of another class or a block outside the
// list.
Vch3001ConfigDataHeader *Vch3001Model::configDataHeader(ProductDataHeader::DataHeaders which, int block) const
{
    const auto *header = qobject_cast<const Vch3001DataHeader *>(productDataHeader(which));
    return header ? header->configDataHeaders.value(block) : nullptr;
}

// Inverse of greyCodes: code 12 gives position 2, and a code outside 0 to 15 gives -1.
int Vch3001Model::potIndexFromGreyCode(const int &code) const
{
    return greyCodes().indexOf(code);
}

// Takes a byte from the row's own record in the Pots data. For the ICS knob, row 23, and code 12
// the index is 1 * 16 + 2 = 18. An unknown code, or an index outside the data, gives 0.
uchar Vch3001Model::potDataValue(const int &row, const int &greyCode) const
{
    const QByteArray pots = VHex::StringToBuffer(rowText(PotsDataRow));
    const int position = potIndexFromGreyCode(greyCode);
    const int i = (row - RxVolumeKnobRow) * PotRecordBytes + position;
    return position >= 0 && i >= 0 && i < pots.size() ? vch3001Byte(pots, i) : 0;
}

// Searches the row's Pots record for the value and turns the place found, taken as a Gray code,
// into a position in steps of 16: a match at place 12 gives 2 * 16 = 32, at place 15 it gives 0.
// The first match wins when a value occurs twice; -1 means no match.
int Vch3001Model::potPosition(const int &row, const int &value) const
{
    // These two pass through without a search, so 0xFF stays 0xFF and does not become a multiple
    // of 16.
    if (value == 0xFF || value == 0)
        return value;
    const QByteArray pots = VHex::StringToBuffer(rowText(PotsDataRow));
    const int start =
        rowInRange(row, RxVolumeKnobRow, VoxVolumeKnobRow) ? (row - RxVolumeKnobRow) * PotRecordBytes : vch3001KnobStart;
    for (int k = 0; k < PotRecordBytes; ++k) {
        if (start + k < pots.size() && vch3001Byte(pots, start + k) == value)
            return potIndexFromGreyCode(k) * 16;
    }
    return -1;
}

// Turns the command records into 16-byte flash blocks that hold the bit stream of the serial line:
// FEh, eight stream bytes, seven FFh. Data of another length gives an image filled with FFh, so a
// partly filled image cannot result.
QByteArray Vch3001Model::commandsImage(const QByteArray &data)
{
    if (data.size() != CommandDataBytes)
        return QByteArray(CommandImageBytes, char(0xFF));
    QByteArray image(32, char(0xFF)); // records 0 and 1 stay off the flash
    for (int record = 2; record < CommandRecords; ++record) {
        // Each byte as the line sends it: start bit 0, eight bits low first, stop bit 1.
        quint64 stream = 0;
        for (int k = 0; k < CommandRecordBytes; ++k) {
            const uchar byte = vch3001Byte(data, record * CommandRecordBytes + k);
            // Data bit 0 goes highest. 53h as the first byte sets stream bits 63, 62, 59 and 57,
            // and its stop bit is 55, so the first stream byte is CAh. Bit 54 stays 0 as the start
            // bit of the next byte.
            for (int bit = 0; bit < 8; ++bit) {
                if (byte & (1u << bit))
                    stream |= quint64(1) << (63 - (10 * k + bit));
            }
            stream |= quint64(1) << (63 - (10 * k + 8));
        }
        // The lowest bit, 0, is the start bit of the record's first byte; the ones before it are
        // idle line.
        image += char(0xFE);
        for (int i = 0; i < 8; ++i) {
            uchar out = uchar(stream >> (56 - 8 * i));
            // At k = 5 the stop bit falls on stream bit 5, which leaves bits 4 to 0 to be filled
            // in the last byte.
            if (i == 7)
                out |= 0x1F; // idle line to the end of the block
            image += char(out);
        }
        image += QByteArray(7, char(0xFF));
    }
    return image;
}

// Reverses commandsImage into hex text. Records 0 and 1 are not in the flash, so underscores hold
// their places, two for a byte, and record 2 keeps its offset in the text. Start and stop bits are
// passed over without a check.
QString Vch3001Model::commandsFromImage(const QByteArray &image)
{
    QString text(2 * 2 * CommandRecordBytes, QLatin1Char('_'));
    for (int block = 2; block < CommandRecords; ++block) {
        quint64 stream = 0;
        // The 1 skips the FEh that carries the first start bit.
        for (int i = 0; i < 8; ++i)
            stream = (stream << 8) | vch3001Byte(image, block * 16 + 1 + i);
        for (int k = 0; k < CommandRecordBytes; ++k) {
            uchar byte = 0;
            for (int bit = 0; bit < 8; ++bit) {
                if (stream & (quint64(1) << (63 - (10 * k + bit))))
                    byte |= uchar(1u << bit);
            }
            text += VHex::ByteToString(byte);
        }
    }
    return text;
}

// Puts a record into 32 bytes: six FFh, the 16 values, ten FFh. The values are stored with their
// bits reversed, 01h as 80h. As with the commands, data of another length gives an image filled
// with FFh.
QByteArray Vch3001Model::potsImage(const QByteArray &data)
{
    if (data.size() != PotDataBytes)
        return QByteArray(PotImageBytes, char(0xFF));
    QByteArray image;
    for (int record = 0; record < PotRecords; ++record) {
        image += QByteArray(6, char(0xFF));
        for (int i = 0; i < PotRecordBytes; ++i)
            image += char(VHex::ReverseByte(vch3001Byte(data, record * PotRecordBytes + i)));
        image += QByteArray(10, char(0xFF));
    }
    return image;
}

// Has to mirror potsImage: the same stride of 32, the same start at 6, and a second bit reversal
// that restores the byte.
QString Vch3001Model::potsFromImage(const QByteArray &image)
{
    QString text;
    for (int block = 0; block < PotRecords; ++block) {
        for (int i = 6; i < 6 + PotRecordBytes; ++i)
            text += VHex::ByteToString(VHex::ReverseByte(vch3001Byte(image, block * 32 + i)));
    }
    return text;
}

// Gives a row's bytes for the unit. A header row is computed from the data row two below it, so
// the data text has to be in place before the header is asked for.
QByteArray Vch3001Model::toEmbedded(const int &row) const
{
    if (row == CommandsHeaderRow || row == PotsHeaderRow) {
        // The CRC of the hex digits the data text holds, whatever its length.
        const QByteArray data = QByteArray::fromHex(rowText(row + 2).toLatin1());
        // fromHex skips characters that are not hex digits, so underscores for records 0 and 1 add
        // nothing to the CRC. The header object lends its clock; the bytes it last received are
        // not used.
        const Vch3001ConfigDataHeader *header = configDataHeader(ProductDataHeader::ReadHeader, row);
        return header ? header->data(VCrc::crc32(data, data.size())) : QByteArray();
    }
    if (row == CommandsDataRow)
        return commandsImage(VHex::StringToBuffer(rowText(row)));
    if (row == PotsDataRow)
        return potsImage(VHex::StringToBuffer(rowText(row)));
    if (rowInRange(row, FirstLegendRow, LastLegendRow))
        return legendToEmbedded(rowText(row), LegendBytes, m_legendsConvert);
    return CvnModel::toEmbedded(row);
}

// Turns bytes from the unit into a row value. For the two header rows it also changes state
// although it is const: the current header takes the bytes, and the row value tells whether they
// were valid.
QVariant Vch3001Model::fromEmbedded(const int &row, const QByteArray &bytes) const
{
    const QVariant base = CvnModel::fromEmbedded(row, bytes);
    if (row == CommandsHeaderRow || row == PotsHeaderRow) {
        Vch3001ConfigDataHeader *header = configDataHeader(ProductDataHeader::CurrentHeader, row);
        return header && header->setData(bytes);
    }
    // Too few bytes leave the base's value as it is; otherwise the decoded hex text follows the
    // base's text.
    if (row == CommandsDataRow)
        return bytes.size() >= CommandImageBytes ? QVariant(base.toString() + commandsFromImage(bytes)) : base;
    if (row == PotsDataRow)
        return bytes.size() >= PotImageBytes ? QVariant(base.toString() + potsFromImage(bytes)) : base;
    if (rowInRange(row, FirstLegendRow, LastLegendRow))
        return legendFromEmbedded(bytes, m_legendsConvert);
    if (!rowInRange(row, RxVolumeKnobRow, XmitToggleRow))
        return base;

    // An empty reply counts as 0 here, not as the FFh that vch3001Byte would give.
    const uchar b = bytes.isEmpty() ? 0 : vch3001Byte(bytes, 0);
    int value = 0;
    if (rowInRange(row, RxVolumeKnobRow, VoxVolumeKnobRow)) {
        // A byte that is not in the row's Pots record is kept as it came.
        const int position = potPosition(row, b);
        value = position == -1 ? b : (position & 0xFF);
    } else if (row == TxRotaryKnobRow) {
        // One bit of five stands for positions 0 to 4, and no bit for position 5: 04h gives 2.
        // With two or more bits set indexOf gives -1.
        const int bits = b & 0x1F;
        value = bits == 0 ? 5 : QList<int>{1, 2, 4, 8, 0x10}.indexOf(bits);
    } else if (rowInRange(row, FirstComToggleRow, LastComToggleRow)) {
        // The six switches share one byte, one bit for each row: row 28 reads bit 2, and a set bit
        // means OFF.
        value = (b >> (row - FirstComToggleRow)) & 1;
    } else if (row == Nav12ToggleRow) {
        // Both bits set is OFF; otherwise bit 0 decides, so 01h gives 1, the label of row 12, and
        // 02h gives 0, the label of row 11.
        value = (b & 0x03) == 0x03 ? 2 : (b & 0x01);
    } else if (row == Nav34ToggleRow) {
        // The same scheme two bits higher: 0Ch gives 2, 04h gives 1 and 08h gives 0.
        value = (b & 0x0C) == 0x0C ? 2 : ((b >> 2) & 1);
    } else if (row == EmerToggleRow) {
        // Bit 7 set shows the EMER label, clear the NORM label.
        value = (b & 0x80) ? 0 : 1;
    } else {
        // The XMIT row takes the byte as a ready value, not as switch bits; read as signed, FFh
        // gives -1.
        value = qint8(b);
    }
    // The value is text here, while defaultValue gives integers for these rows; valueDisplayRole
    // reads it with toInt, which takes both.
    return QString::number(value);
}
