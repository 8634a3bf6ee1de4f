/*
 * Holds the settings of a three-message product as table rows and answers for them by row number,
 * leaving the rest to CvnModel. A static table gives each row its key, caption, address and
 * default, while ranges and offsets in the methods tie related rows together, so a row cannot move
 * without them. Output levels are worked out from gain and input level when asked for. The audio
 * is kept in messageWaves, which afterCreated fills, so that call has to come before a data file's
 * audio can be read. onDataChanged carries a change over to the rows that depend on it.
 */
#include "va17001model.h"

#include "cvnwav.h"
#include "logger.h"
#include "va17001dataheader.h"

#include <QSettings>

#include <cmath>

namespace {

enum Va17001CaptionKind {
    Va17001NoCaption,      // an invalid value
    Va17001FixedCaption,   // the text as given
    Va17001TriggerCaption, // "Pin %1: MESSAGE %2 TRIGGER %3"
    Va17001FileCaption     // "Message %1 (%2s max):"
};

enum Va17001DefaultKind {
    Va17001DefaultBase,   // the model base's answer: the level table's default, or "No Value"
    Va17001DefaultText,   // the text as given
    Va17001DefaultNumber  // the text read as an integer
};

// What a row is known by outside its number. A line's place in the table is the row number, so a
// line put in between shifts each later row away from the label ranges, the captions and the
// offsets worked out from it.
struct Va17001RowSpec
{
    const char *key;     // data-file key and vertical header
    Va17001CaptionKind captionKind;
    const char *caption;
    const char *address; // empty for a row kept only in the model and the data file
    Va17001DefaultKind defaultKind;
    const char *defaultText;
};

// One line per row.
const Va17001RowSpec va17001RowTable[Va17001Model::RowCount] = {
    /*  0 */ {"Comments", Va17001NoCaption, "", "", Va17001DefaultText, ""},
    /*  1 */ {"Rx1InputToPhones1Gain", Va17001FixedCaption, "Gain:", "D:0.A6.03", Va17001DefaultBase, ""},
    /*  2 */ {"Rx1InputToPhones2Gain", Va17001FixedCaption, "Gain:", "D:0.A6.01", Va17001DefaultBase, ""},
    /*  3 */ {"Rx2InputToPhones1Gain", Va17001FixedCaption, "Gain:", "D:0.A6.02", Va17001DefaultBase, ""},
    /*  4 */ {"Rx2InputToPhones2Gain", Va17001FixedCaption, "Gain:", "D:0.A6.00", Va17001DefaultBase, ""},
    /*  5 */ {"Rx1InputToPhones1InputLevel", Va17001FixedCaption, "Input Level:", "", Va17001DefaultBase, ""},
    /*  6 */ {"Rx1InputToPhones2InputLevel", Va17001FixedCaption, "Input Level:", "", Va17001DefaultBase, ""},
    /*  7 */ {"Rx2InputToPhones1InputLevel", Va17001FixedCaption, "Input Level:", "", Va17001DefaultBase, ""},
    /*  8 */ {"Rx2InputToPhones2InputLevel", Va17001FixedCaption, "Input Level:", "", Va17001DefaultBase, ""},
    /*  9 */ {"Rx1InputToPhones1OutputLevel", Va17001FixedCaption, "Output Level:", "", Va17001DefaultBase, ""},
    /* 10 */ {"Rx1InputToPhones2OutputLevel", Va17001FixedCaption, "Output Level:", "", Va17001DefaultBase, ""},
    /* 11 */ {"Rx2InputToPhones1OutputLevel", Va17001FixedCaption, "Output Level:", "", Va17001DefaultBase, ""},
    /* 12 */ {"Rx2InputToPhones2OutputLevel", Va17001FixedCaption, "Output Level:", "", Va17001DefaultBase, ""},
    /* 13 */ {"J1Pin10", Va17001FixedCaption, "Pin 10/22:", "I:0.A0.06", Va17001DefaultNumber, "0"},
    /* 14 */ {"J1Pin13", Va17001FixedCaption, "Pin 13/25:", "", Va17001DefaultNumber, "0"},
    /* 15 */ {"Message1Trigger1", Va17001TriggerCaption, "", "I:0.A0.00", Va17001DefaultNumber, "0"},
    /* 16 */ {"Message1Trigger2", Va17001TriggerCaption, "", "I:0.A0.01", Va17001DefaultNumber, "0"},
    /* 17 */ {"Message2Trigger1", Va17001TriggerCaption, "", "I:0.A0.03", Va17001DefaultNumber, "0"},
    /* 18 */ {"Message2Trigger2", Va17001TriggerCaption, "", "I:0.A0.04", Va17001DefaultNumber, "0"},
    /* 19 */ {"Message3Trigger1", Va17001TriggerCaption, "", "D:0.A2.03", Va17001DefaultNumber, "0"},
    /* 20 */ {"Message3Trigger2", Va17001TriggerCaption, "", "I:0.A0.07", Va17001DefaultNumber, "0"},
    /* 21 */ {"Message1PlayBack", Va17001FixedCaption, "Message 1:", "I:0.A0.02", Va17001DefaultNumber, "0"},
    /* 22 */ {"Message2PlayBack", Va17001FixedCaption, "Message 2:", "I:0.A0.05", Va17001DefaultNumber, "0"},
    /* 23 */ {"Message3PlayBack", Va17001FixedCaption, "Message 3:", "I:0.A0.08", Va17001DefaultNumber, "0"},
    /* 24 */ {"MessageTriggerPriority", Va17001FixedCaption, "Message Trigger Priority", "D:0.A4.03", Va17001DefaultNumber, "0"},
    /* 25 */ {"Phones1Message1Level", Va17001FixedCaption, "Message 1:", "D:0.A2.00", Va17001DefaultBase, ""},
    /* 26 */ {"Phones1Message2Level", Va17001FixedCaption, "Message 2:", "D:0.A2.01", Va17001DefaultBase, ""},
    /* 27 */ {"Phones1Message3Level", Va17001FixedCaption, "Message 3:", "D:0.A2.02", Va17001DefaultBase, ""},
    /* 28 */ {"Phones2Message1Level", Va17001FixedCaption, "Message 1:", "D:0.A4.00", Va17001DefaultBase, ""},
    /* 29 */ {"Phones2Message2Level", Va17001FixedCaption, "Message 2:", "D:0.A4.01", Va17001DefaultBase, ""},
    /* 30 */ {"Phones2Message3Level", Va17001FixedCaption, "Message 3:", "D:0.A4.02", Va17001DefaultBase, ""},
    /* 31 */ {"MessagesStoreInFile", Va17001FixedCaption, "Store messages in data file", "", Va17001DefaultNumber, "1"},
    /* 32 */ {"MessageFile1", Va17001FileCaption, "", "", Va17001DefaultText, ""},
    /* 33 */ {"MessageFile2", Va17001FileCaption, "", "", Va17001DefaultText, ""},
    /* 34 */ {"MessageFile3", Va17001FileCaption, "", "", Va17001DefaultText, ""},
    /* 35 */ {"MessageAudioData1", Va17001NoCaption, "", "", Va17001DefaultText, ""},
    /* 36 */ {"MessageAudioData2", Va17001NoCaption, "", "", Va17001DefaultText, ""},
    /* 37 */ {"MessageAudioData3", Va17001NoCaption, "", "", Va17001DefaultText, ""},
};

// The two-state texts of rows 13 to 23 (value 0, value 1).
struct Va17001Labels
{
    // Both ends belong to the range: 13 to 13 is one row.
    int first;
    int last;
    const char *off;
    const char *on;
};

// The ranges do not overlap, and labelDisplayRole takes the first that holds the row.
const Va17001Labels va17001LabelTable[] = {
    {13, 13, "HIGH ISOLATION 1 OUTPUT", "RX 1 INPUT"},
    {14, 14, "HIGH ISOLATION 2 OUTPUT", "RX 2 INPUT"},
    {15, 20, "ACTIVE LO", "ACTIVE HI"},
    {21, 23, "CONTINUAL", "ONE-SHOT"},
};

// The path of each RX row group of three (gain, input level, output level), by row - 1 mod 4.
const char *const va17001RxPaths[] = {"RX 1 to Phones 1 ", "RX 1 to Phones 2 ", "RX 2 to Phones 1 ",
                                      "RX 2 to Phones 2 "};

const char *const va17001OptionsGroup = "Options";
const char *const va17001DataGroup = "Data";
// An output level above this many hundredths of a volt may distort.
const int va17001MaxOutputHundredths = 850;

// Guards each access to the row table, which has exactly RowCount lines.
bool va17001IsRow(const int &row)
{
    return row >= 0 && row < Va17001Model::RowCount;
}

QString va17001Volts(double volts)
{
    return QString::asprintf("%03.2f Vrms", volts);
}

} // namespace

Va17001Model::Va17001Model(QObject *parent)
    : CvnModel(parent)
{
    setObjectName(QStringLiteral("Va17001Model"));
    // Two separate headers, both children of the model, so neither has to be deleted by hand.
    setProductDataHeaders(new Va17001DataHeader(this), new Va17001DataHeader(this));
}

Va17001Model::~Va17001Model() = default;

int Va17001Model::rowCount(const QModelIndex &) const
{
    return RowCount;
}

int Va17001Model::columnCount(const QModelIndex &) const
{
    return ColumnCount;
}

// A value that does not convert to a number reads as 0.
int Va17001Model::rowInteger(const int &row) const
{
    return editValue(row, CurrentValueColumn).toInt();
}

QVariant Va17001Model::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const int row = index.row();
    // The position in the list is the value it stands for: row 21 gives CONTINUAL for 0 and
    // ONE-SHOT for 1.
    if (role == LookupValuesRole && CvnModel::rowInRange(row, J1Pin10Row, 23))
        return QStringList{labelDisplayRole(row, 0).toString(), labelDisplayRole(row, 1).toString()};
    // Both limits stand for the same voltage in valueDisplayRole: 33 * 0.25 + 0.25 = 8.50 V for an
    // input level, and 825 * 0.01 + 0.25 = 8.50 V for an output level.
    if (role == MaximumValueRole) {
        if (CvnModel::rowInRange(row, 5, 8))
            return 33;
        if (CvnModel::rowInRange(row, 9, 12))
            return 825;
    }
    // Audio rows have no memory address, so their embedded column answers with a fixed text
    // instead of asking the base.
    if (role == Qt::EditRole && index.column() == EmbeddedValueColumn
        && audioDataRows().contains(row))
        return QStringLiteral("No Value");
    return CvnModel::data(index, role);
}

// In the current value column, true means that the value differed from the one held before.
bool Va17001Model::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    if (index.column() != CurrentValueColumn)
        return CvnModel::setData(index, value, role);
    const int row = index.row();
    // This test also ends the exchange between the two J1 pin rows. onDataChanged writes each
    // one's value to the other, and the write that comes back finds its value already there and
    // stops.
    if (sameValue(value, data(index, Qt::EditRole)))
        return false;
    // The audio lives in the message waves: the row only stands for it.
    if (audioDataRows().contains(row))
        return true;
    CvnModel::setData(index, value, role);
    return true;
}

QVariant Va17001Model::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The key shown here is also the name under which readData and writeData keep the row, so
    // changing a key in the table cuts the row off from the values in existing data files.
    if (orientation == Qt::Vertical && role == Qt::DisplayRole && va17001IsRow(section))
        return QString::fromLatin1(va17001RowTable[section].key);
    return CvnModel::headerData(section, orientation, role);
}

// Takes away the enabled flag alone and leaves the base's other flags as they are. Columns other
// than the current value are not touched.
Qt::ItemFlags Va17001Model::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = CvnModel::flags(index);
    if (!index.isValid() || index.column() != CurrentValueColumn)
        return result;
    const int row = index.row();
    // The RX rows are not in use while pins 10/22 are an output; output levels are computed.
    if ((CvnModel::rowInRange(row, 1, 8) && rowInteger(J1Pin10Row) == 0) || CvnModel::rowInRange(row, 9, 12)
        || audioDataRows().contains(row))
        result &= ~Qt::ItemIsEnabled;
    return result;
}

// Makes one wave per message, in message order, so that index 0 is message 1 for readData and
// valueEditRole. A second call would add further waves behind the first ones.
void Va17001Model::afterCreated()
{
    CvnModel::afterCreated();
    for (int message = 0; message < messageCount(); ++message) {
        auto *wave = new CvnWav(this);
        wave->convertTo14Bit = true;
        messageWaves.append(wave);
    }
}

// An empty address marks a row that has no place in the device memory. Of the two J1 pin rows only
// J1Pin10 has one, as J1Pin13 takes the same value.
QString Va17001Model::memoryDotAddress(const int &row) const
{
    if (!va17001IsRow(row))
        return CvnModel::memoryDotAddress(row);
    return QString::fromLatin1(va17001RowTable[row].address);
}

QString Va17001Model::productDescription() const
{
    return QStringLiteral("Aural Message Generator - 3 Channel");
}

int Va17001Model::modelVersion() const
{
    return CvnModel::modelVersion();
}

QString Va17001Model::productType() const
{
    return CvnModel::productType();
}

QString Va17001Model::productFamily() const
{
    return CvnModel::productFamily();
}

QString Va17001Model::productModel() const
{
    return QStringLiteral("VA17-001");
}

QString Va17001Model::renderingPixMapName() const
{
    return productModel();
}

void Va17001Model::readModelData(const bool &initial)
{
    // The file has to be set first, because the level tables below are read from
    // productDataFile().
    setProductDataFile(productDataFileName(QString::fromLatin1(LevelTableFile)));
    // One table can serve several rows. The rows listed are those whose address in the row table
    // begins with D, so a new row of that kind needs an entry here too.
    readLevelTables(initial, productDataFile(), {
        {"PhonesLevels", phones1MessageLevelRows() + phones2MessageLevelRows()},
        {"RxLevels", rowRange(1, 4)},
        {"Message3TriggerLevels", {19}},
        {"TriggerPriorityLevels", {TriggerPriorityRow}},
    });
    QSettings *settings = productDataSettings();
    // Without settings the flash options keep the values they had before.
    if (!settings)
        return;
    settings->beginGroup(QString::fromLatin1(va17001OptionsGroup));
    // The second argument of each value() call is used when the key is missing; an entry that is
    // there but is no number becomes 0 through toInt().
    flashLogData = settings->value(QStringLiteral("flashlogdata"), 0).toInt();
    flashReadBaudRate = settings->value(QStringLiteral("flashreadbaudrate"), 9600).toInt();
    flashWriteBaudRate = settings->value(QStringLiteral("flashwritebaudrate"), 9600).toInt();
    flashReadPageSize = settings->value(QStringLiteral("flashreadpagesz"), 8).toInt();
    flashWritePageSize = settings->value(QStringLiteral("flashwritepagesz"), 256).toInt();
    flashWriteTimeout = settings->value(QStringLiteral("flashwritetimeout"), 5000).toInt();
    flashReceiveCheckTime = settings->value(QStringLiteral("flashreceivechecktime"), 10).toInt();
    flashReceiveTimeout = settings->value(QStringLiteral("flashreceivetimeout"), 100).toInt();
    // The settings object lives on after this call, so the group has to be left, or later keys
    // would be looked up inside it.
    settings->endGroup();
}

bool Va17001Model::rowEffectsConnectors(const int &row) const
{
    return row == J1Pin10Row || row == J1Pin13Row;
}

QVariant Va17001Model::defaultValue(const int &row) const
{
    if (!va17001IsRow(row))
        return CvnModel::defaultValue(row);
    const Va17001RowSpec &spec = va17001RowTable[row];
    switch (spec.defaultKind) {
    case Va17001DefaultText:
        return QString::fromLatin1(spec.defaultText);
    // Converted here so that the default has the type of a number: row 31 starts as the integer 1,
    // not as the text "1".
    case Va17001DefaultNumber:
        return QString::fromLatin1(spec.defaultText).toInt();
    case Va17001DefaultBase:
        break;
    }
    return CvnModel::defaultValue(row);
}

// Gives "Undefined Label" for a value other than 0 and 1 and for a row outside the label table.
// Row 16 with value 1 falls in the range 15 to 20 and gives ACTIVE HI.
QVariant Va17001Model::labelDisplayRole(const int &row, const int &value) const
{
    if (value == 0 || value == 1) {
        for (const Va17001Labels &labels : va17001LabelTable) {
            if (CvnModel::rowInRange(row, labels.first, labels.last))
                return QString::fromLatin1(value == 0 ? labels.off : labels.on);
        }
    }
    return QStringLiteral("Undefined Label");
}

QVariant Va17001Model::nameDisplayRole(const int &row) const
{
    if (!va17001IsRow(row))
        return QVariant();
    const Va17001RowSpec &spec = va17001RowTable[row];
    switch (spec.captionKind) {
    case Va17001FixedCaption:
        return QString::fromLatin1(spec.caption);
    case Va17001TriggerCaption:
        // Pin, message and letter all follow from the row number. Row 18 is pin 18 - 13 = 5,
        // message (18 - 15) / 2 + 1 = 2 and, being even, trigger B. The triggers therefore have to
        // stay in pairs, the first of each on an odd row.
        return QStringLiteral("Pin %1: MESSAGE %2 TRIGGER %3")
            .arg(row - 13)
            .arg((row - FirstTriggerRow) / 2 + 1)
            .arg(row % 2 == 1 ? QLatin1Char('A') : QLatin1Char('B'));
    case Va17001FileCaption: {
        // Before the waves are made, a new wave's limit.
        const int seconds = messageWaves.isEmpty() ? CvnWav().importSeconds : messageWaves.first()->importSeconds;
        // Row 32 is message 1, hence the 31.
        return QStringLiteral("Message %1 (%2s max):").arg(row - 31).arg(seconds);
    }
    case Va17001NoCaption:
        break;
    }
    return QVariant();
}

QVariant Va17001Model::name2DisplayRole(const int &row) const
{
    if (!CvnModel::rowInRange(row, FirstTriggerRow, LastTriggerRow))
        return QVariant();
    // With priority on, both triggers of a message show the same number: rows 17 and 18 give (2 /
    // 2) + 1 and (3 / 2) + 1, which are both 2 in whole numbers.
    if (editValue(TriggerPriorityRow, CurrentValueColumn).toInt() == 1)
        return QStringLiteral("PRIORITY %1").arg((row - FirstTriggerRow) / 2 + 1);
    return QStringLiteral("EQUAL PRIORITY");
}

void Va17001Model::onDataChanged(const int &row, const QVariant &value)
{
    LOG_DEBUG() << "Va17001Model::onDataChanged" << row << value;
    switch (row) {
    case J1Pin10Row:
        // Goes through setData so that an equal value is dropped there; without that check the two
        // pin rows would keep setting each other.
        setData(index(J1Pin13Row, CurrentValueColumn), value, Qt::EditRole);
        // The RX rows follow their new enabled state.
        emit dataChanged(index(1, CurrentValueColumn), index(12, CurrentValueColumn), {});
        break;
    case J1Pin13Row:
        // Only passes the value on; the refresh of the RX rows belongs to the J1Pin10Row case.
        setData(index(J1Pin10Row, CurrentValueColumn), value, Qt::EditRole);
        break;
    case TriggerPriorityRow:
        // No trigger value changes here, but name2DisplayRole builds its text from the priority
        // row, so views have to ask for that column again. An empty role list means that any role
        // may have changed.
        emit dataChanged(index(FirstTriggerRow, Name2Column), index(LastTriggerRow, Name2Column), {});
        break;
    default:
        break;
    }
}

bool Va17001Model::rowHasWidget(const int &row) const
{
    return CvnModel::rowHasWidget(row);
}

// Captions such as "Gain:" or "Message 1:" stand on several rows and are clear only beside their
// group on the form. Here the group is added, so that the name can stand alone.
QVariant Va17001Model::undoNameDisplayRole(const int &row) const
{
    // The paths repeat every four rows: row 7 gives (7 - 1) % 4 = 2, "RX 2 to Phones 1 ", in front
    // of its own name.
    if (CvnModel::rowInRange(row, 1, 12))
        return QString::fromLatin1(va17001RxPaths[(row - 1) % 4]) + nameString(row);
    if (row == TriggerPriorityRow)
        return QStringLiteral("Message Trigger Priority");
    if (phones1MessageLevelRows().contains(row))
        return nameString(row) + QStringLiteral(" Phones 1 Level");
    if (phones2MessageLevelRows().contains(row))
        return nameString(row) + QStringLiteral(" Phones 2 Level");
    // Leaves out the time limit that the row's caption carries: row 33 gives "Message 2 Audio
    // File".
    if (audioFileRows().contains(row))
        return QStringLiteral("Message %1 Audio File").arg(row - 31);
    return nameString(row);
}

QVariant Va17001Model::valueDisplayRole(const int &row, const QVariant &value) const
{
    if (CvnModel::rowInRange(row, 1, 4) || CvnModel::rowInRange(row, 25, 30))
        return QStringLiteral("%1 dB").arg(value.toString());
    // Steps of a quarter volt that begin at 0.25 V: value 0 shows 0.25 Vrms and value 3 shows 1.00
    // Vrms.
    if (CvnModel::rowInRange(row, 5, 8))
        return va17001Volts(value.toDouble() * 0.25 + 0.25);
    if (CvnModel::rowInRange(row, 9, 12)) {
        // Steps of a hundredth of a volt above 0.25 V, the reverse of what valueEditRole works
        // out.
        const double volts = value.toDouble() * 0.01 + 0.25;
        QString text = va17001Volts(volts);
        // Compared in whole hundredths, so that a binary fraction cannot push 8.50 V over the
        // limit: value 825 gives 850 and no warning, 826 gives 851 and the warning.
        if (std::lround(volts * 100.0) > va17001MaxOutputHundredths)
            text += QStringLiteral(" Output May Distort!");
        return text;
    }
    if (CvnModel::rowInRange(row, J1Pin10Row, 23))
        return labelDisplayRole(row, value.toInt());
    if (row == TriggerPriorityRow)
        return value.toInt() == 1 ? QStringLiteral("Enabled") : QStringLiteral("Disabled");
    // The row's value is binary audio, so a fixed text is shown in its place.
    if (audioDataRows().contains(row))
        return QStringLiteral("Audio Data");
    return value;
}

// Replaces the stored value for two kinds of row: output levels are computed afresh, and audio
// rows take their bytes from the message's wave. Other rows get back the value passed in.
QVariant Va17001Model::valueEditRole(const int &row, const QVariant &value) const
{
    if (CvnModel::rowInRange(row, 9, 12)) {
        // The gain of an output row lies eight rows above it and the input level four rows above:
        // row 9 uses rows 1 and 5, row 12 uses rows 4 and 8.
        const double gain = editValue(row - 8, CurrentValueColumn).toDouble();
        const double input = editValue(row - 4, CurrentValueColumn).toInt() * 0.25 + 0.25;
        // Hundredths of a volt, whole, so that the step below the voltage is not lost to a
        // binary fraction.
        const long hundredths = std::lround(std::pow(10.0, gain / 20.0) * input * 100.0);
        // Takes off the 0.25 V that step 0 stands for. A gain of 6 dB on input value 3, which is
        // 1.00 V, gives 200 hundredths and so 175, shown as 2.00 Vrms. Below 0.25 V the step is
        // negative: 13 hundredths give -12, shown as 0.13 Vrms.
        return int(hundredths - 25);
    }
    const int message = row - FirstAudioDataRow;
    // The file name, three rows above, decides whether a message has audio to give. The size test
    // covers the time before afterCreated has made the waves.
    if (audioDataRows().contains(row) && message < messageWaves.size()
        && !editValue(row - 3, CurrentValueColumn).toString().isEmpty())
        return messageWaves.at(message)->rawData();
    return value;
}

// Reads in three stages: the plain rows, then the audio images into local lists, then the images
// into the waves. The rows come first because a message's file name decides whether its audio is
// read, and the waves come last so that a refusal can still leave them alone.
void Va17001Model::readData(QSettings &settings)
{
    const QList<int> audioRows = audioDataRows();
    settings.beginGroup(QString::fromLatin1(va17001DataGroup));
    // The audio rows are left out here, as their audio belongs in the waves and is read below.
    for (int row = 0; row < rowCount(); ++row) {
        if (!audioRows.contains(row))
            setCurrentValue(row, readCheckedValue(settings, headerData(row, Qt::Vertical).toString(), row));
    }
    const QList<int> fileRows = audioFileRows();
    // A WAV header and the most audio a message holds, in base64.
    const int largestImage = ((Wav::HeaderSize + MessageAudioCapacity + 2) / 3) * 4;
    // Each message's image; none for a message that keeps its audio.
    QList<QByteArray> images;
    // Says whether the image of the same index was read. An empty image cannot say so itself,
    // because a missing key also gives one, and that has to clear the wave.
    QList<bool> read;
    // Both lists grow by one on each pass, before any continue, so an index in them is also the
    // index of the message and its wave.
    for (int message = 0; message < messageCount() && message < messageWaves.size(); ++message) {
        images.append(QByteArray());
        read.append(false);
        // No file name means no audio to read: the wave is left as it is, and valueEditRole does
        // not hand out its content.
        if (editValue(fileRows.value(message), CurrentValueColumn).toString().isEmpty())
            continue;
        const QString key = headerData(audioRows.value(message), Qt::Vertical).toString();
        const QByteArray base64 = settings.value(key, QByteArray()).toByteArray();
        // Measured on the base64 text, before any decoding. Base64 takes four characters for every
        // three bytes begun, so a 44-byte header alone would come to ((44 + 2) / 3) * 4 = 60.
        if (base64.size() > largestImage) {
            LOG_WARNING() << "Message" << message + 1 << "audio in the data file is larger than the"
                          << MessageAudioCapacity << "bytes a message holds: refused.";
            // The refusal is recorded against the file name row. The message's read flag stays
            // false, so its wave also keeps its audio when the rest of the read goes ahead.
            refuseValue(fileRows.value(message), key);
            continue;
        }
        images.last() = QByteArray::fromBase64(base64);
        read.last() = true;
    }
    // An all-or-nothing read that refused a value leaves the messages' audio as it is.
    if (readsWholeOnly() && hasRefusedValues()) {
        // The early way out has to leave the group as well, since the caller goes on owning the
        // settings.
        settings.endGroup();
        return;
    }
    for (int message = 0; message < images.size(); ++message) {
        if (!read.at(message))
            continue;
        const QByteArray &image = images.at(message);
        CvnWav *wave = messageWaves.at(message);
        // A wave takes its header from the first 44 bytes: less is no audio at all.
        if (image.size() < Wav::HeaderSize) {
            LOG_WARNING() << "Message" << message + 1 << "audio in the data file is" << image.size()
                          << "bytes, shorter than a WAV header: the message has no audio.";
            wave->clear();
            continue;
        }
        // The image goes in whole, WAV header included, just as rawData() gave it to writeData.
        wave->setRawData(image);
    }
    settings.endGroup();
}

// Writes the rows under the keys that readData looks for, in the same group.
void Va17001Model::writeData(QSettings &settings)
{
    const QList<int> audioRows = audioDataRows();
    settings.beginGroup(QString::fromLatin1(va17001DataGroup));
    for (int row = 0; row < rowCount(); ++row) {
        if (!audioRows.contains(row))
            settings.setValue(headerData(row, Qt::Vertical).toString(), currentValue(row));
    }
    // For these rows valueEditRole supplies the wave's bytes when the message has a file name.
    // Base64 turns them into plain text for the settings, and readData decodes them again.
    for (int message = 0; message < messageCount(); ++message) {
        const int row = audioRows.value(message);
        settings.setValue(headerData(row, Qt::Vertical).toString(),
                          editValue(row, CurrentValueColumn).toByteArray().toBase64());
    }
    settings.endGroup();
}

void Va17001Model::fromJsonObject(const QJsonObject &)
{
}

QJsonObject Va17001Model::toJsonObject() const
{
    return QJsonObject();
}

// Sets the number of waves and the length of the two audio row ranges. The row table has three
// lines of each kind, so a different count needs a different table.
int Va17001Model::messageCount() const
{
    return Va17001DataHeader::MessageCount;
}

// Both ends are included: rows 32 to 34 for three messages.
QList<int> Va17001Model::audioFileRows() const
{
    return rowRange(FirstAudioFileRow, FirstAudioFileRow + messageCount() - 1);
}

// Starts right after the file rows, so each audio row lies three rows below its file name row;
// valueEditRole counts on that distance.
QList<int> Va17001Model::audioDataRows() const
{
    return rowRange(FirstAudioDataRow, FirstAudioDataRow + messageCount() - 1);
}

// In message order, like the Phones 2 rows that follow; both groups take their levels from the
// same table in readModelData.
QList<int> Va17001Model::phones1MessageLevelRows() const
{
    return rowRange(25, 27);
}

QList<int> Va17001Model::phones2MessageLevelRows() const
{
    return rowRange(28, 30);
}
