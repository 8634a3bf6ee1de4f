#include "va17300model.h"

#include "lookuptable.h"

#include <QSettings>
#include <QStringList>

#include <array>

namespace {

struct Va17300RowSpec
{
    const char *key;     // data-file key and vertical header
    const char *caption; // none where null
    const char *address; // empty for a row kept only in the model and the data file
};

constexpr int Va17300FirstRow = Va17300Model::FirstSensorTypeRow;

// Rows 38 to 84, one line per row.
const std::array<Va17300RowSpec, Va17300Model::RowCount - Va17300FirstRow> va17300RowTable{{
    /* 38 */ {"Message1 Sensor Type", "MESSAGE 1 SENSOR TYPE:", "B:0.A8.00"},
    /* 39 */ {"Message2 Sensor Type", "MESSAGE 2 SENSOR TYPE:", "B:0.A8.01"},
    /* 40 */ {"Message3 Sensor Type", "MESSAGE 3 SENSOR TYPE:", "B:0.A8.02"},
    /* 41 */ {"Message1 Analog Trigger", "Pin 2, 3 Analog Input:", "B:0.A8.03"},
    /* 42 */ {"Message2 Analog Trigger", "Pin 4, 5 Analog Input:", "B:0.A8.04"},
    /* 43 */ {"Message3 Analog Trigger", "Pin 6, 7 Analog Input:", "B:0.A8.05"},
    /* 44 */ {"Message1 Analog Trigger Value", nullptr, ""},
    /* 45 */ {"Message2 Analog Trigger Value", nullptr, ""},
    /* 46 */ {"Message3 Analog Trigger Value", nullptr, ""},
    /* 47 */ {"Message1 Trigger Priority", nullptr, ""},
    /* 48 */ {"Message2 Trigger Priority", nullptr, ""},
    /* 49 */ {"Message3 Trigger Priority", nullptr, ""},
    /* 50 */ {"Message1 Discrete Trigger A Value", nullptr, ""},
    /* 51 */ {"Message1 Discrete Trigger B Value", nullptr, ""},
    /* 52 */ {"Message2 Discrete Trigger A Value", nullptr, ""},
    /* 53 */ {"Message2 Discrete Trigger B Value", nullptr, ""},
    /* 54 */ {"Message3 Discrete Trigger A Value", nullptr, ""},
    /* 55 */ {"Message3 Discrete Trigger B Value", nullptr, ""},
    /* 56 */ {"DEV A0A I/O_0", nullptr, "I:0.A0.00"},
    /* 57 */ {"DEV A0A I/O_1", nullptr, "I:0.A0.01"},
    /* 58 */ {"DEV A0A I/O_3", nullptr, "I:0.A0.03"},
    /* 59 */ {"DEV A0A I/O_4", nullptr, "I:0.A0.04"},
    /* 60 */ {"DEV A0A I/O_7", nullptr, "I:0.A0.07"},
    /* 61 */ {"DEV A5A I/O_0", nullptr, "I:0.AA.00"},
    /* 62 */ {"DEV A5A I/O_1", nullptr, "I:0.AA.01"},
    /* 63 */ {"DEV A5A I/O_2", nullptr, "I:0.AA.02"},
    /* 64 */ {"DEV A5A I/O_3", nullptr, "I:0.AA.03"},
    /* 65 */ {"DEV A5A I/O_4", nullptr, "I:0.AA.04"},
    /* 66 */ {"DEV A5A I/O_5", nullptr, "I:0.AA.05"},
    /* 67 */ {"DEV A5A I/O_6", nullptr, "I:0.AA.06"},
    /* 68 */ {"DEV A5A I/O_7", nullptr, "I:0.AA.07"},
    /* 69 */ {"DEV A5A I/O_8", nullptr, "I:0.AA.08"},
    /* 70 */ {"DEV A6A I/O_0-7", nullptr, "P:0.AC.00"},
    /* 71 */ {"DEV A7A I/O_0-7", nullptr, "P:0.AE.00"},
    /* 72 */ {"DEV A7A I/O_8", nullptr, "I:0.AE.08"},
    /* 73 */ {"DEV A4B I/O_0-7", nullptr, "P:1.A8.00"},
    /* 74 */ {"DEV A5B I/O_0-7", nullptr, "P:1.AA.00"},
    /* 75 */ {"DEV A5B I/O_8", nullptr, "I:1.AA.08"},
    /* 76 */ {"DEV A6B I/O_0-7", nullptr, "P:1.AC.00"},
    /* 77 */ {"DEV A7B I/O_0-7", nullptr, "P:1.AE.00"},
    /* 78 */ {"DEV A7B I/O_8", nullptr, "I:1.AE.08"},
    /* 79 */ {"DEV 50A RDAC1", nullptr, "D:0.50.00"},
    /* 80 */ {"DEV 50A RDAC2", nullptr, "D:0.50.01"},
    /* 81 */ {"DEV 50A RDAC3", nullptr, "D:0.50.02"},
    /* 82 */ {"DEV 50A RDAC4", nullptr, "D:0.50.03"},
    /* 83 */ {"DEV 53A RDAC1", nullptr, "D:0.56.00"},
    /* 84 */ {"DEV 53A RDAC3", nullptr, "D:0.56.02"},
}};

// The sensor names of each message's sensor type row, in type order.
const std::array<std::array<const char *, 4>, 3> va17300SensorNames{{
    {"Discrete", "Tachometer", "0 to 5Vdc Transducer", "K-Type Thermocouple"},
    {"Discrete", "Tachometer", "0 to 100mVdc Transducer", "K-Type Thermocouple"},
    {"Discrete", "Tachometer", "0 to 5Vdc Transducer", "0 to 100mVdc Transducer"},
}};

const char *const va17300GreaterThan = "Greater Than";
const char *const va17300LessThan = "Less Than";
const char *const va17300NoValue = "No Value";
const char *const va17300OptionsGroup = "Options";

// The largest analog trigger value of each kind of input: a tachometer's frequency, a 0-5 V
// input's code and any other input's.
constexpr int Va17300TachometerMaximum = 31998;
constexpr int Va17300FiveVoltMaximum = 244;
constexpr int Va17300InputMaximum = 255;
// The thresholds of a discrete trigger input, in volts, by its active level.
constexpr int Va17300ActiveHighThreshold = 8;
constexpr int Va17300ActiveLowThreshold = 3;
// The trigger rows and the threshold rows they own lie this far apart.
constexpr int Va17300DiscreteValueOffset = Va17300Model::FirstDiscreteValueRow - Va17300Model::FirstTriggerRow;
// The trigger rows whose pins are now device rows.
constexpr int Va17300Message3Trigger1Row = 19;
constexpr int Va17300Message1Trigger2Row = 16;
constexpr int Va17300Message2Trigger2Row = 18;
constexpr int Va17300Message3Trigger2Row = 20;
// The first board's trigger pins: messages 1 and 2, trigger A, then each message's trigger B or
// comparator pin.
constexpr int Va17300Message1PinARow = 56;
constexpr int Va17300Message1PinBRow = 57;
constexpr int Va17300Message2PinARow = 58;
constexpr int Va17300Message2PinBRow = 59;
constexpr int Va17300Message3PinBRow = 60;
// One sensor type select pin per analog type and message.
constexpr int Va17300FirstTypeSelectRow = 61;
constexpr int Va17300LastTypeSelectRow = 69;
constexpr int Va17300AnalogTypes = 3;
// Each tachometer's preset low byte, high byte and count/period pin.
constexpr int Va17300TachometerRows = 3;
// A tachometer trigger value is the frequency less this many hertz.
constexpr int Va17300TachometerOffset = 2;
// The board's tachometer preset: two bytes.
constexpr int Va17300LargestPreset = 0xFFFF;
// The bytes of an unused potentiometer wiper and of an unused preset with its pin.
constexpr unsigned char Va17300UnusedWiper = 0xFF;
constexpr unsigned char Va17300UnusedPreset[Va17300TachometerRows] = {0xFF, 0xFF, 1};
// A 0-5 V trigger value is this fraction of the input's span above its least voltage.
constexpr double Va17300FiveVoltSpan = 4.78;
constexpr double Va17300FiveVoltLeast = 0.02;
constexpr double Va17300MillivoltSpan = 100.0;

// What a message's sensor type selects: message 2 has its 0-100 mV input where the others have
// 0-5 V, message 3 has a second 0-100 mV input in place of a thermocouple.
enum class Va17300Input { None, Tachometer, FiveVolt, Millivolt, Thermocouple };

Va17300Input va17300InputOf(int message, int type)
{
    switch (type) {
    case Va17300Model::TachometerSensor:
        return Va17300Input::Tachometer;
    case Va17300Model::SecondSensor:
        return message == 1 ? Va17300Input::Millivolt : Va17300Input::FiveVolt;
    case Va17300Model::ThirdSensor:
        return message == 2 ? Va17300Input::Millivolt : Va17300Input::Thermocouple;
    default:
        return Va17300Input::None;
    }
}

unsigned char va17300FirstByte(const QByteArray &bytes)
{
    return bytes.isEmpty() ? 0 : static_cast<unsigned char>(bytes.at(0));
}

const Va17300RowSpec *va17300Row(const int &row)
{
    if (row < Va17300FirstRow || row >= Va17300Model::RowCount)
        return nullptr;
    return &va17300RowTable[std::size_t(row - Va17300FirstRow)];
}

} // namespace

Va17300Model::Va17300Model(QObject *parent)
    : Va17001Model(parent)
{
    setObjectName(QStringLiteral("Va17300Model"));
}

int Va17300Model::rowCount(const QModelIndex &) const
{
    return RowCount;
}

QVariant Va17300Model::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const int row = index.row();
    if (role == LookupValuesRole) {
        if (rowInRange(row, FirstSensorTypeRow, LastSensorTypeRow)) {
            QStringList names;
            for (const char *name : va17300SensorNames[std::size_t(row - FirstSensorTypeRow)])
                names << QString::fromLatin1(name);
            return names;
        }
        if (rowInRange(row, FirstAnalogTriggerRow, LastAnalogTriggerRow))
            return QStringList{QString::fromLatin1(va17300GreaterThan), QString::fromLatin1(va17300LessThan)};
    }
    if (role == MinimumValueRole && rowInRange(row, FirstAnalogTriggerValueRow, LastAnalogTriggerValueRow)
        && triggerType(row) == TachometerSensor)
        return tachometerLeastValue();
    if (role == MaximumValueRole && rowInRange(row, FirstAnalogTriggerValueRow, LastAnalogTriggerValueRow)) {
        // A thermocouple's range is its table's.
        switch (va17300InputOf(messageNumberFromRow(row), triggerType(row))) {
        case Va17300Input::Tachometer:
            return Va17300TachometerMaximum;
        case Va17300Input::FiveVolt:
            return Va17300FiveVoltMaximum;
        case Va17300Input::Thermocouple:
            return Va17001Model::data(index, role);
        default:
            return Va17300InputMaximum;
        }
    }
    return Va17001Model::data(index, role);
}

QVariant Va17300Model::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical && role == Qt::DisplayRole) {
        if (const Va17300RowSpec *spec = va17300Row(section))
            return QString::fromLatin1(spec->key);
    }
    return Va17001Model::headerData(section, orientation, role);
}

LookUpTable *Va17300Model::lookupTable(const int &row) const
{
    if ((row == FirstAnalogTriggerValueRow || row == FirstAnalogTriggerValueRow + 1) && triggerType(row) == ThirdSensor)
        return CvnModel::lookupTable(ThermocoupleLevelsKey);
    return CvnModel::lookupTable(row);
}

bool Va17300Model::acceptsValue(const int &row, const QString &text) const
{
    // The device rows' stored values have no effect (what goes out is derived from the setting
    // rows): a file may give them anything.
    if (rowInRange(row, FirstDeviceRow, LastDeviceRow))
        return true;
    return Va17001Model::acceptsValue(row, text);
}

bool Va17300Model::readCanShow(const int &row, const QString &text) const
{
    constexpr int byteMaximum = 0xFF;
    if (rowInRange(row, FirstTriggerRow, LastTriggerRow) && row != Va17300Message3Trigger1Row)
        return isPlainNumber(text, byteMaximum);
    return Va17001Model::readCanShow(row, text);
}

QString Va17300Model::memoryDotAddress(const int &row) const
{
    // The trigger pins of the first board are device rows here, but for message 3's first
    // trigger, a wiper.
    if (rowInRange(row, FirstTriggerRow, LastTriggerRow) && row != Va17300Message3Trigger1Row)
        return QString();
    if (const Va17300RowSpec *spec = va17300Row(row))
        return QString::fromLatin1(spec->address);
    return Va17001Model::memoryDotAddress(row);
}

QString Va17300Model::productDescription() const
{
    return QStringLiteral("Aural Message Generator - 3 Channel - Analog Inputs");
}

QString Va17300Model::productModel() const
{
    return QStringLiteral("VA17-300");
}

void Va17300Model::readModelData(const bool &initial)
{
    Va17001Model::readModelData(initial);
    const QString path = productDataFileName(QString::fromLatin1(LevelTableFile));
    setProductDataFile(path);
    // Made from this file alone: the model's settings object stays on the VA17-001 file, whose
    // options a later read takes again. That read has read these tables again already.
    if (initial) {
        lookupTableFactory(path, QStringLiteral("DiscreteTriggerLevels"))
            ->rows()
            .append(rowRange(FirstDiscreteValueRow, LastDiscreteValueRow));
        lookupTableFactory(path, QStringLiteral("ThermocoupleLevels"))->rows().append(ThermocoupleLevelsKey);
    }
    QSettings options(path, QSettings::IniFormat);
    options.beginGroup(QString::fromLatin1(va17300OptionsGroup));
    tachometerCountPeriodThreshold = options.value(QStringLiteral("TachometerCountPeriodThreshold"), 594).toInt();
    tachometerCountPeriodDividend = options.value(QStringLiteral("TachometerCountPeriodDividend"), 357142).toInt();
    options.endGroup();
}

bool Va17300Model::rowEffectsConnectors(const int &row) const
{
    return rowInRange(row, FirstSensorTypeRow, LastSensorTypeRow) || Va17001Model::rowEffectsConnectors(row);
}

QString Va17300Model::connectorText(const int &sheet, const int &pin) const
{
    // The J1 pin sheet and the J1 interconnect: pins 2 and 3 are message 1's, 4 and 5 message
    // 2's, 6 and 7 message 3's; the first of a pair is the trigger's A (or +) side.
    constexpr int firstPin = 2;
    constexpr int lastPin = 7;
    if ((sheet != 0 && sheet != 2) || pin < firstPin || pin > lastPin)
        return QString();
    const int message = (pin - firstPin) / 2;
    const bool first = (pin - firstPin) % 2 == 0;
    const bool discrete = triggerType(FirstSensorTypeRow + message) == DiscreteSensor;
    QString side;
    if (discrete)
        side = first ? QStringLiteral("DISCRETE TRIGGER A") : QStringLiteral("DISCRETE TRIGGER B");
    else
        side = first ? QStringLiteral("ANALOG TRIGGER +") : QStringLiteral("ANALOG TRIGGER -");
    return QStringLiteral("MESSAGE %1 %2").arg(message + 1).arg(side);
}

QString Va17300Model::interfaceText(const int &, const int &) const
{
    return QString();
}

QVariant Va17300Model::defaultValue(const int &row) const
{
    QVariant value = Va17001Model::defaultValue(row);
    if (rowInRange(row, FirstSensorTypeRow, LastAnalogTriggerValueRow))
        value = 0;
    else if (rowInRange(row, FirstDiscreteValueRow, LastDiscreteValueRow))
        value = rowInteger(discreteTriggerRowFromValueRow(row)) != 0 ? Va17300ActiveHighThreshold
                                                                     : Va17300ActiveLowThreshold;
    // A level's default is one its sensor takes: the least tachometer level, the thermocouple
    // table's default.
    if (rowInRange(row, FirstAnalogTriggerValueRow, LastAnalogTriggerValueRow)) {
        const Va17300Input input = va17300InputOf(messageNumberFromRow(row), triggerType(row));
        if (input == Va17300Input::Tachometer) {
            value = tachometerLeastValue();
        } else if (input == Va17300Input::Thermocouple) {
            const LookUpTable *table = lookupTable(row);
            if (table && !table->displayValues().isEmpty())
                value = thermocoupleLevel(table->defaultValue());
        }
    }
    // A row without a default of its own takes what its value gives: the device rows their
    // derived value.
    if (value.toString() == QLatin1String(va17300NoValue))
        value = valueEditRole(row, QString::fromLatin1(va17300NoValue));
    return value;
}

QVariant Va17300Model::nameDisplayRole(const int &row) const
{
    const Va17300RowSpec *spec = va17300Row(row);
    if (spec && spec->caption)
        return QString::fromLatin1(spec->caption);
    return Va17001Model::nameDisplayRole(row);
}

QVariant Va17300Model::name2DisplayRole(const int &row) const
{
    if (rowInRange(row, FirstTriggerRow, LastTriggerRow))
        return QString::fromLatin1(rowInteger(row) != 0 ? va17300GreaterThan : va17300LessThan);
    return Va17001Model::name2DisplayRole(row);
}

bool Va17300Model::rowHasWidget(const int &row) const
{
    // Not the audio rows, which stand for the messages' audio, nor the device rows.
    return rowInRange(row, 0, FirstAudioDataRow - 1) || rowInRange(row, FirstSensorTypeRow, LastDiscreteValueRow);
}

int Va17300Model::messageNumberFromRow(const int &row) const
{
    if (rowInRange(row, FirstTriggerRow, LastTriggerRow))
        return (row - FirstTriggerRow) / 2;
    if (rowInRange(row, FirstSensorTypeRow, LastTriggerPriorityRow))
        return (row - FirstSensorTypeRow) % 3;
    if (rowInRange(row, FirstDiscreteValueRow, LastDiscreteValueRow))
        return (row - FirstDiscreteValueRow) / 2;
    return 0;
}

int Va17300Model::triggerType(const int &row) const
{
    return rowInteger(FirstSensorTypeRow + messageNumberFromRow(row));
}

int Va17300Model::discreteValueRowFromTriggerRow(const int &row) const
{
    return rowInRange(row, FirstTriggerRow, LastTriggerRow) ? row + Va17300DiscreteValueOffset : 0;
}

int Va17300Model::discreteTriggerRowFromValueRow(const int &row) const
{
    return rowInRange(row, FirstDiscreteValueRow, LastDiscreteValueRow) ? row - Va17300DiscreteValueOffset : 0;
}

QByteArray Va17300Model::tachometerEncoding(const int &value) const
{
    const int frequency = qBound(tachometerLeastValue(), value, Va17300TachometerMaximum) + Va17300TachometerOffset;
    // Below the threshold the board measures the period, above it counts pulses.
    const bool count = frequency >= tachometerCountPeriodThreshold;
    const int preset = count ? frequency : tachometerCountPeriodDividend / frequency;
    QByteArray bytes;
    bytes.append(char(preset & 0xFF));
    bytes.append(char((preset >> 8) & 0xFF));
    bytes.append(char(count ? 1 : 0));
    return bytes;
}

int Va17300Model::tachometerLeastValue() const
{
    // Counted pulses always fit; a period count fits from the frequency whose quotient does.
    int least = tachometerCountPeriodDividend / (Va17300LargestPreset + 1) + 1;
    least = qMin(least, tachometerCountPeriodThreshold);
    return qBound(0, least - Va17300TachometerOffset, Va17300TachometerMaximum);
}

QString Va17300Model::thermocoupleLevel(const QString &text) const
{
    const LookUpTable *table = CvnModel::lookupTable(ThermocoupleLevelsKey);
    if (!table || table->displayValues().isEmpty())
        return QString();
    const QStringList levels = table->displayValues();
    if (levels.contains(text))
        return text;
    return levels.at(table->displayValueIndex(text.toDouble()));
}

QVariant Va17300Model::valueEditRole(const int &row, const QVariant &value) const
{
    if (!rowInRange(row, FirstDeviceRow, LastDeviceRow))
        return Va17001Model::valueEditRole(row, value);
    const int type1 = rowInteger(FirstSensorTypeRow);
    const int type2 = rowInteger(FirstSensorTypeRow + 1);
    const int type3 = rowInteger(FirstSensorTypeRow + 2);
    const auto pin = [](bool on) { return on ? 1 : 0; };
    // The comparator pin of a message whose sense is inverted for its 0-5 V input.
    const auto comparator = [&](int type, int senseRow) {
        if (type == SecondSensor)
            return pin(rowInteger(senseRow) == 0);
        if (type == TachometerSensor || type == ThirdSensor)
            return pin(rowInteger(senseRow) == 1);
        return 0;
    };
    switch (row) {
    case Va17300Message1PinARow:
        return pin(type1 == DiscreteSensor && rowInteger(FirstTriggerRow) == 1);
    case Va17300Message1PinBRow:
        return type1 == DiscreteSensor ? pin(rowInteger(Va17300Message1Trigger2Row) == 1)
                                       : comparator(type1, FirstAnalogTriggerRow);
    case Va17300Message2PinARow:
        return pin(type2 == DiscreteSensor && rowInteger(FirstTriggerRow + 2) == 1);
    case Va17300Message2PinBRow:
        // Message 2 has no 0-5 V input: its pin always follows its sense.
        return type2 == DiscreteSensor ? pin(rowInteger(Va17300Message2Trigger2Row) == 1)
                                       : pin(rowInteger(FirstAnalogTriggerRow + 1) == 1);
    case Va17300Message3PinBRow:
        return type3 == DiscreteSensor ? pin(rowInteger(Va17300Message3Trigger2Row) == 1)
                                       : comparator(type3, LastAnalogTriggerRow);
    case Message2ThermocoupleWiperRow:
        return type2 == ThirdSensor ? editValue(FirstAnalogTriggerValueRow + 1, CurrentValueColumn)
                                    : QVariant(int(Va17300UnusedWiper));
    case Message1ThermocoupleWiperRow:
        return type1 == ThirdSensor ? editValue(FirstAnalogTriggerValueRow, CurrentValueColumn)
                                    : QVariant(int(Va17300UnusedWiper));
    case Message2MillivoltWiperRow:
        return type2 == SecondSensor ? editValue(FirstAnalogTriggerValueRow + 1, CurrentValueColumn)
                                     : QVariant(int(Va17300UnusedWiper));
    case Message1FiveVoltWiperRow:
        return type1 == SecondSensor ? editValue(FirstAnalogTriggerValueRow, CurrentValueColumn) : QVariant(0);
    case Message3MillivoltWiperRow:
        return type3 == ThirdSensor ? editValue(LastAnalogTriggerValueRow, CurrentValueColumn)
                                    : QVariant(int(Va17300UnusedWiper));
    case Message3FiveVoltWiperRow:
        return type3 == SecondSensor ? editValue(LastAnalogTriggerValueRow, CurrentValueColumn) : QVariant(0);
    default:
        break;
    }
    if (rowInRange(row, Va17300FirstTypeSelectRow, Va17300LastTypeSelectRow)) {
        const int message = (row - Va17300FirstTypeSelectRow) / Va17300AnalogTypes;
        const int type = (row - Va17300FirstTypeSelectRow) % Va17300AnalogTypes + 1;
        return pin(rowInteger(FirstSensorTypeRow + message) == type);
    }
    // The tachometer rows.
    const int message = (row - FirstTachometerRow) / Va17300TachometerRows;
    const int part = (row - FirstTachometerRow) % Va17300TachometerRows;
    if (rowInteger(FirstSensorTypeRow + message) != TachometerSensor)
        return int(Va17300UnusedPreset[part]);
    return int(static_cast<unsigned char>(
        tachometerEncoding(rowInteger(FirstAnalogTriggerValueRow + message)).at(part)));
}

QByteArray Va17300Model::toEmbedded(const int &row) const
{
    const QString text = editValue(row, CurrentValueColumn).toString();
    if (rowInRange(row, FirstSensorTypeRow, LastAnalogTriggerRow)) {
        int byte = text.toInt();
        // A 0-5 V input's comparator is the other way round: the byte equals the pin.
        if ((row == FirstAnalogTriggerRow || row == LastAnalogTriggerRow) && triggerType(row) == SecondSensor)
            byte = byte == 0 ? 1 : 0;
        return QByteArray(1, char(byte & 0xFF));
    }
    if (row == Message2ThermocoupleWiperRow || row == Message1ThermocoupleWiperRow) {
        const LookUpTable *table = CvnModel::lookupTable(ThermocoupleLevelsKey);
        if (!table)
            return Va17001Model::toEmbedded(row);
        // The wiper of a message with another sensor is unused; a level the table lacks (from a
        // data file) goes out as its nearest entry, as it shows.
        const int message = row == Message1ThermocoupleWiperRow ? 0 : 1;
        const bool used = rowInteger(FirstSensorTypeRow + message) == ThirdSensor;
        const int position = used ? table->displayValues().indexOf(thermocoupleLevel(text)) : -1;
        if (position < 0)
            return QByteArray(1, char(Va17300UnusedWiper));
        return QByteArray(1, position < table->values().size() ? table->values().at(position) : '\0');
    }
    if (row == Message1FiveVoltWiperRow || row == Message3FiveVoltWiperRow)
        return QByteArray(1, char(~text.toInt() & 0xFF));
    return Va17001Model::toEmbedded(row);
}

QVariant Va17300Model::fromEmbedded(const int &row, const QByteArray &bytes) const
{
    const unsigned char byte = va17300FirstByte(bytes);
    if (rowInRange(row, FirstSensorTypeRow, LastAnalogTriggerRow)) {
        if ((row == FirstAnalogTriggerRow || row == LastAnalogTriggerRow) && triggerType(row) == SecondSensor)
            return QString::number(byte == 0 ? 1 : 0);
        return QString::number(byte);
    }
    if (row == Message2ThermocoupleWiperRow || row == Message1ThermocoupleWiperRow) {
        const LookUpTable *table = CvnModel::lookupTable(ThermocoupleLevelsKey);
        // An empty table has no entry to give.
        if (!table || table->displayValues().isEmpty())
            return Va17001Model::fromEmbedded(row, bytes);
        const QByteArray codes = table->values();
        // A code the table lacks reads as the table's first entry, as every level table reads.
        const int position = codes.indexOf(char(byte));
        return table->displayValues().value(qMax(0, position), table->displayValues().first());
    }
    if (row == Message1FiveVoltWiperRow || row == Message3FiveVoltWiperRow)
        return QString::number(byte ^ 0xFF);
    return Va17001Model::fromEmbedded(row, bytes);
}

QVariant Va17300Model::valueDisplayRole(const int &row, const QVariant &value) const
{
    if (rowInRange(row, FirstSensorTypeRow, LastAnalogTriggerRow)) {
        const QStringList names = data(index(row, CurrentValueColumn), LookupValuesRole).toStringList();
        bool number = false;
        const int position = value.toString().toInt(&number);
        if (number && position >= 0 && position < names.size())
            return names.at(position);
    } else if (rowInRange(row, FirstAnalogTriggerValueRow, LastAnalogTriggerValueRow)) {
        const double level = value.toDouble();
        switch (va17300InputOf(messageNumberFromRow(row), triggerType(row))) {
        case Va17300Input::Tachometer:
            // As it goes out: held to the levels the board takes.
            return QStringLiteral("%1 Hz").arg(qBound(tachometerLeastValue(), value.toInt(), Va17300TachometerMaximum)
                                               + Va17300TachometerOffset);
        case Va17300Input::FiveVolt:
            return QString::asprintf("%4.2f VDC", level / Va17300FiveVoltMaximum * Va17300FiveVoltSpan
                                                      + Va17300FiveVoltLeast);
        case Va17300Input::Millivolt:
            return QString::asprintf("%4.1f mVDC", level * Va17300MillivoltSpan / Va17300InputMaximum);
        case Va17300Input::Thermocouple: {
            // As it goes out: a level the table lacks as its nearest entry.
            const QString entry = thermocoupleLevel(value.toString());
            return QString::asprintf("%5.1f Deg C", entry.isEmpty() ? level : entry.toDouble());
        }
        case Va17300Input::None:
            break;
        }
    } else if (rowInRange(row, FirstTriggerPriorityRow, LastTriggerPriorityRow)) {
        if (rowInteger(TriggerPriorityRow) == 1)
            return QStringLiteral("<b>PRIORITY %1</b>").arg(row - FirstTriggerPriorityRow + 1);
        return QStringLiteral("<b>EQUAL PRIORITY</b>");
    } else if (rowInRange(row, FirstDiscreteValueRow, LastDiscreteValueRow)) {
        return QStringLiteral("%1 VDC").arg(value.toInt());
    }
    return Va17001Model::valueDisplayRole(row, value);
}

Qt::ItemFlags Va17300Model::flags(const QModelIndex &index) const
{
    const Qt::ItemFlags base = Va17001Model::flags(index);
    if (!index.isValid() || index.column() != CurrentValueColumn)
        return base;
    const int row = index.row();
    const bool discrete = triggerType(row) == DiscreteSensor;
    if (rowInRange(row, FirstTriggerRow, LastTriggerRow))
        return discrete ? base : Qt::NoItemFlags;
    if (rowInRange(row, FirstAnalogTriggerRow, LastAnalogTriggerValueRow))
        return discrete ? Qt::NoItemFlags : base;
    // Shown for a discrete message, never edited: the trigger's level sets it.
    if (rowInRange(row, FirstDiscreteValueRow, LastDiscreteValueRow))
        return discrete ? base & ~Qt::ItemIsEnabled : Qt::NoItemFlags;
    return base;
}

QVariant Va17300Model::buttonsEnableRole(const int &row) const
{
    if (!rowInRange(row, FirstTriggerRow, LastTriggerRow))
        return Va17001Model::buttonsEnableRole(row);
    const bool enabled = flags(index(row, CurrentValueColumn)).testFlag(Qt::ItemIsEnabled);
    return QVariant::fromValue(QList<bool>{enabled, enabled});
}

void Va17300Model::refreshRows(int first, int last, int column)
{
    emit dataChanged(index(first, column), index(last, column), {});
}

void Va17300Model::onDataChanged(const int &row, const QVariant &value)
{
    if (rowInRange(row, FirstTriggerRow, LastTriggerRow)) {
        refreshRows(row, row, Name2Column);
        const int valueRow = discreteValueRowFromTriggerRow(row);
        setData(index(valueRow, CurrentValueColumn), editValue(valueRow, DefaultValueColumn), Qt::EditRole);
        refreshRows(valueRow, valueRow);
    } else if (row == TriggerPriorityRow) {
        refreshRows(FirstTriggerPriorityRow, LastTriggerPriorityRow);
    } else if (rowInRange(row, FirstSensorTypeRow, LastSensorTypeRow)) {
        const int message = row - FirstSensorTypeRow;
        const int trigger = FirstTriggerRow + 2 * message;
        const int threshold = FirstDiscreteValueRow + 2 * message;
        refreshRows(trigger, trigger + 1);
        refreshRows(FirstAnalogTriggerRow + message, FirstAnalogTriggerRow + message);
        refreshRows(FirstAnalogTriggerValueRow + message, FirstAnalogTriggerValueRow + message);
        refreshRows(threshold, threshold + 1);
        // A level of one sensor means nothing to another: the new sensor's default.
        const int valueRow = FirstAnalogTriggerValueRow + message;
        setData(index(valueRow, CurrentValueColumn), defaultValue(valueRow), Qt::EditRole);
    } else if (rowInRange(row, FirstAnalogTriggerRow, LastAnalogTriggerRow)) {
        // Trigger B's row carries the sense, so that the two never disagree.
        const int message = row - FirstAnalogTriggerRow;
        setData(index(FirstTriggerRow + 2 * message + 1, CurrentValueColumn), value, Qt::EditRole);
        if (message == 0) {
            refreshRows(Va17300Message1PinARow, Va17300Message1PinBRow);
        } else if (message == 1) {
            refreshRows(Va17300Message2PinARow, Va17300Message2PinBRow);
        } else {
            refreshRows(Va17300Message3PinBRow, Va17300Message3PinBRow);
            refreshRows(Message3MillivoltWiperRow, Message3FiveVoltWiperRow);
        }
    } else if (rowInRange(row, FirstAnalogTriggerValueRow, LastAnalogTriggerValueRow)) {
        const int message = row - FirstAnalogTriggerValueRow;
        if (triggerType(row) == TachometerSensor)
            refreshRows(FirstTachometerRow + Va17300TachometerRows * message,
                        FirstTachometerRow + Va17300TachometerRows * message + Va17300TachometerRows - 1);
    }
}
