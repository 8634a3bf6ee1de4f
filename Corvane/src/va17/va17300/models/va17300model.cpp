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
    if (role == MaximumValueRole && rowInRange(row, FirstAnalogTriggerValueRow, LastAnalogTriggerValueRow)) {
        // Message 2's second sensor and message 3's third are 0-100 mV inputs; messages 1 and 2
        // have a thermocouple, whose range is its table's.
        const bool message2 = messageNumberFromRow(row) == 1;
        const bool message3 = messageNumberFromRow(row) == 2;
        switch (triggerType(row)) {
        case TachometerSensor:
            return Va17300TachometerMaximum;
        case SecondSensor:
            return message2 ? Va17300InputMaximum : Va17300FiveVoltMaximum;
        case ThirdSensor:
            if (!message3)
                return Va17001Model::data(index, role);
            return Va17300InputMaximum;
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

QVariant Va17300Model::defaultValue(const int &row) const
{
    QVariant value = Va17001Model::defaultValue(row);
    if (rowInRange(row, FirstSensorTypeRow, LastAnalogTriggerValueRow))
        value = 0;
    else if (rowInRange(row, FirstDiscreteValueRow, LastDiscreteValueRow))
        value = rowInteger(discreteTriggerRowFromValueRow(row)) != 0 ? Va17300ActiveHighThreshold
                                                                     : Va17300ActiveLowThreshold;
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
