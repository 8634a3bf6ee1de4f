/*
 * Presents the adapter's settings as a table of rows, with their values, captions, flags,
 * addresses, defaults and connector texts. The fixed facts of a row come from va14001RowTable by
 * row number; data() answers a few roles itself and leaves the rest to CvnModel. The Bluetooth
 * profile steers much of the behaviour: it decides which rows are open, which system table feeds
 * the derived rows and what the first connector sheet says. onDataChanged() announces the rows
 * that depend on a changed one. readModelData() loads the level tables and the module's command
 * lists from the product data file.
 */
#include "va14001model.h"

#include "audiosystemsmodel.h"
#include "bluetoothdevices.h"
#include "logger.h"
#include "musicsystemsmodel.h"

#include <QSettings>

namespace {

enum Va14001DefaultKind {
    Va14DefaultBase,   // the model base's answer: the level table's default, or "No Value"
    Va14DefaultText,   // the text as given
    Va14DefaultNumber  // the text read as an integer
};

struct Va14001RowSpec
{
    const char *key;      // data-file key and vertical header
    const char *address;  // empty for a row not stored in the product
    Va14001DefaultKind defaultKind;
    // Read only for the text and number kinds; rows of the base kind leave it empty.
    const char *defaultText;
    const char *caption;  // null: no caption
};

// The position of an entry is its row number, so the order must follow the model's row constants.
// Surplus entries do not compile, but missing ones would leave null keys and addresses at the end.
const Va14001RowSpec va14001RowTable[Va14001Model::RowCount] = {
    /*  0 */ {"Comments", "", Va14DefaultText, "", nullptr},
    /*  1 */ {"A/C Audio System", "B:0.A0.40", Va14DefaultNumber, "1", "AIRCRAFT AUDIO SYSTEM:"},
    /*  2 */ {"A/C Music System", "B:0.A0.42", Va14DefaultNumber, "1", "AIRCRAFT MUSIC SYSTEM:"},
    /*  3 */ {"Bluetooth Source", "B:0.A0.41", Va14DefaultNumber, "0", "BLUETOOTH DEVICE SELECTION:"},
    /*  4 */ {"Serial Port Settings", "", Va14DefaultNumber, "2", "SERIAL PORT SETTINGS"},
    /*  5 */ {"Music Left+ Attenuate", "D:0.A2.00", Va14DefaultBase, "", "MUSIC LEFT LEVEL:"},
    /*  6 */ {"Music Right+ Attenuate", "D:0.A2.02", Va14DefaultBase, "", "MUSIC RIGHT LEVEL:"},
    /*  7 */ {"Mic Bias", "", Va14DefaultNumber, "0", "MIC BIAS:"},
    /*  8 */ {"Sidetone Audio", "", Va14DefaultNumber, "0", "SIDETONE AUDIO"},
    /*  9 */ {"BT Volume", "", Va14DefaultNumber, "9", "BLUETOOTH VOLUME:"},
    /* 10 */ {"BT Profile", "", Va14DefaultNumber, "0", "BLUETOOTH PROFILE:"},
    /* 11 */ {"BT Security", "B:0.A0.47", Va14DefaultNumber, "0", "BLUETOOTH SECURITY:"},
    /* 12 */ {"A/C Rx Input (Music Left)", "", Va14DefaultBase, "", "MUSIC RIGHT INPUT"},
    /* 13 */ {"A/C Rx Input (Music Right)", "", Va14DefaultBase, "", "MUSIC LEFT INPUT"},
    /* 14 */ {"A/C Mic Bias Required", "", Va14DefaultBase, "", "MIC BIAS REQUIRED:"},
    /* 15 */ {"A/C MIC Output", "", Va14DefaultBase, "", "MIC OUTPUT"},
    /* 16 */ {"Music Left- Attenuate", "D:0.A2.01", Va14DefaultBase, "", nullptr},
    /* 17 */ {"Music Right- Attenuate", "D:0.A2.03", Va14DefaultBase, "", nullptr},
    /* 18 */ {"BT Show Console", "", Va14DefaultNumber, "0", "SHOW BLUETOOTH CONSOLE"},
};

// The command-list groups of the product data file, in the order they are read.
struct Va14001CommandGroup
{
    const char *group;
    // A pointer to member lets one loop in readModelData() fill all the lists; a further list
    // needs only its own line in the table below.
    QStringList Va14001Model::*list;
};

const Va14001CommandGroup va14001CommandGroups[] = {
    {"WT32Init", &Va14001Model::wt32InitCommands},
    {"WT32ClearPairingInfo", &Va14001Model::wt32ClearPairingInfoCommands},
    {"WT32ProfileA2dpSource", &Va14001Model::wt32ProfileA2dpSourceCommands},
    {"WT32ProfileHfpHandsFree", &Va14001Model::wt32ProfileHfpHandsFreeCommands},
    {"WT32MicBiasOff", &Va14001Model::wt32MicBiasOffCommands},
    {"WT32MicBiasOn", &Va14001Model::wt32MicBiasOnCommands},
    {"WT32SideToneOff", &Va14001Model::wt32SideToneOffCommands},
    {"WT32SideToneOn", &Va14001Model::wt32SideToneOnCommands},
    {"WT32SecurityNormal", &Va14001Model::wt32SecurityNormalCommands},
    {"WT32SecuritySecure", &Va14001Model::wt32SecuritySecureCommands},
    {"WT32SetBaud", &Va14001Model::wt32SetBaudCommands},
};

const char *const va14001UndefinedLabel = "Undefined Label";

// Guards the lookups in va14001RowTable, which have no range check of their own.
bool va14001IsRow(const int &row)
{
    return row >= 0 && row < Va14001Model::RowCount;
}

} // namespace

Va14001Model::Va14001Model(QObject *parent)
    : CvnModel(parent)
{
    setObjectName(QStringLiteral("Va14001Model"));
    // The file has to be named before readModelData() runs, because the level tables and command
    // lists are read from it.
    setProductDataFile(productDataFileName(QStringLiteral("va14001/va14001.dat")));
}

Va14001Model::~Va14001Model() = default;

int Va14001Model::rowCount(const QModelIndex &parent) const
{
    // The table is flat, so a valid parent has no children.
    return parent.isValid() ? 0 : RowCount;
}

QStringList Va14001Model::serialPortSettings()
{
    // The position is the stored setting, so row 4's default of 2 means 115200.
    // Va14001BlueToothControl numbers the rates it reads from the module in the same order; the
    // two lists must be changed together.
    return {QStringLiteral("9600,N,8,1"), QStringLiteral("19200,N,8,1"), QStringLiteral("115200,N,8,1")};
}

QStringList Va14001Model::twoLabels(const int &row) const
{
    return {labelDisplayRole(row, 0).toString(), labelDisplayRole(row, 1).toString()};
}

QVariant Va14001Model::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    // An index of another model, or a row outside the table, says nothing about these rows and is
    // left to the base.
    if (index.model() != this || !va14001IsRow(index.row()))
        return CvnModel::data(index, role);
    const int row = index.row();
    // A case that breaks out instead of returning falls through to the base answer at the end.
    switch (role) {
    case Qt::ToolTipRole:
        if (row == ShowConsoleRow)
            return tr("Check to show the Bluetooth Console.");
        break;
    case LookupValuesRole:
        switch (row) {
        case SerialPortRow:
            return serialPortSettings();
        case MicBiasRow:
        case SideToneRow:
        case ProfileRow:
        case SecurityRow:
            return twoLabels(row);
        case VolumeRow: {
            // Both ends are included, so the list has MaxVolume + 1 entries and an entry's
            // position equals its volume.
            QStringList volumes;
            for (int volume = 0; volume <= MaxVolume; ++volume)
                volumes.append(QString::number(volume));
            return volumes;
        }
        default:
            break;
        }
        break;
    case MinimumValueDisplayRole:
        if (row == VolumeRow)
            return QStringLiteral("Min");
        break;
    case MaximumValueDisplayRole:
        if (row == VolumeRow)
            return QStringLiteral("Max");
        break;
    default:
        break;
    }
    return CvnModel::data(index, role);
}

QVariant Va14001Model::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical && role == Qt::DisplayRole && va14001IsRow(section))
        return QString::fromLatin1(va14001RowTable[section].key);
    return CvnModel::headerData(section, orientation, role);
}

Qt::ItemFlags Va14001Model::flags(const QModelIndex &index) const
{
    const Qt::ItemFlags base = CvnModel::flags(index);
    // The special rules apply to the current value column only; the other columns keep the base
    // flags.
    if (!index.isValid() || index.column() != CurrentValueColumn || !va14001IsRow(index.row()))
        return base;
    switch (index.row()) {
    case AudioSystemRow:
    case BluetoothSourceRow:
    case MusicLeftAttenuateRow:
    case MusicRightAttenuateRow:
    case MicBiasRow:
    case SideToneRow:
    case VolumeRow:
        // Profile 0 is the music transmitter, which uses the music system row instead of these. No
        // flags at all means the row is disabled, not just read-only.
        return profile() == 0 ? Qt::NoItemFlags : base;
    case MusicSystemRow:
        // The counterpart of the case above: with profile 1 the audio system row is the one in
        // use.
        return profile() == 1 ? Qt::NoItemFlags : base;
    case RxInputLeftRow:
    case RxInputRightRow:
        // These values are looked up in the selected system's table, so they can be seen but not
        // edited.
        return base & ~Qt::ItemIsEditable;
    case MicBiasRequiredRow:
    case MicOutputRow:
        return profile() == 0 ? Qt::NoItemFlags : base & ~Qt::ItemIsEditable;
    case MusicLeftMinusRow:
    case MusicRightMinusRow:
        // The second wipers take their level from the first ones in valueEditRole(), so there is
        // nothing to set here.
        return Qt::NoItemFlags;
    default:
        return base;
    }
}

QString Va14001Model::connectorText(const int &row, const int &column) const
{
    // row is the connector sheet, column the J1 pin.
    const QString undefined = QStringLiteral("Undefined");
    // Sheet 1 is always music and sheets 2 to 4 are always microphone, while sheet 0 follows the
    // profile: music at 0, microphone at any other value. A sheet beyond 4 is neither and reads as
    // undefined.
    const bool music = row == 1 || (row == 0 && profile() == 0);
    const bool mic = (row >= 2 && row <= 4) || (row == 0 && profile() != 0);
    if (!music && !mic)
        return undefined;
    // The two music sheets swap pins 11 and 12. On sheet 0 with profile 0, pin 11 is the input low
    // and pin 12 the right input; on sheet 1 it is the other way round.
    switch (column) {
    case 5:
        return music ? QStringLiteral("MUSIC LEFT INPUT HI") : QStringLiteral("MIC INPUT HI");
    case 11:
        if (row == 1)
            return QStringLiteral("MUSIC RIGHT INPUT HI");
        return music ? QStringLiteral("MUSIC INPUT LO") : QStringLiteral("SPARE");
    case 12:
        if (row == 1)
            return QStringLiteral("MUSIC INPUT LO");
        return music ? QStringLiteral("MUSIC RIGHT INPUT HI") : QStringLiteral("MIC INPUT LO");
    default:
        return undefined;
    }
}

QString Va14001Model::memoryDotAddress(const int &row) const
{
    if (!va14001IsRow(row))
        return CvnModel::memoryDotAddress(row);
    return QString::fromLatin1(va14001RowTable[row].address);
}

QString Va14001Model::productDescription() const
{
    return QStringLiteral("Universal Radio Adapter - Bluetooth Transceiver and Music Receiver");
}

QString Va14001Model::productModel() const
{
    return QStringLiteral("VA14-001");
}

void Va14001Model::readModelData(const bool &initial)
{
    // All four attenuator rows share the one level table "MusicAttenuate".
    readLevelTables(initial, productDataFile(), {{"MusicAttenuate", {MusicLeftAttenuateRow, MusicRightAttenuateRow,
                                                                     MusicLeftMinusRow, MusicRightMinusRow}}});
    // A later read takes the file as it is now.
    if (!initial && productDataSettings())
        productDataSettings()->sync();
    // Each list is replaced, not added to, so reading again leaves no old commands behind. A group
    // without keys gives an empty list.
    for (const Va14001CommandGroup &group : va14001CommandGroups)
        this->*group.list = readModelDataStrings(QString::fromLatin1(group.group));
}

QStringList Va14001Model::readModelDataStrings(const QString &group) const
{
    QSettings *settings = productDataSettings();
    if (!settings)
        return {};
    QStringList texts;
    settings->beginGroup(group);
    // The commands take the order in which allKeys() returns the keys. This matters most for
    // WT32SetBaud, where setBaudCommands() uses the serial port setting as a position in the list.
    const QStringList keys = settings->allKeys();
    for (const QString &key : keys) {
        // The reader splits an unquoted text at its commas ("set control baud 9600,8n1"); a
        // command goes out whole.
        const QVariant value = settings->value(key);
        texts.append(value.type() == QVariant::StringList ? value.toStringList().join(QLatin1Char(','))
                                                          : value.toString());
    }
    // Closes the group opened above; otherwise the next group would be looked for inside this one.
    settings->endGroup();
    return texts;
}

bool Va14001Model::rowEffectsConnectors(const int &row) const
{
    // Of the rows, connectorText() reads only the profile, so no other row makes the connector
    // sheets change.
    return row == ProfileRow;
}

QVariant Va14001Model::defaultValue(const int &row) const
{
    if (!va14001IsRow(row))
        return CvnModel::defaultValue(row);
    const Va14001RowSpec &spec = va14001RowTable[row];
    // Row 9 turns the text "9" into the integer 9 and row 0 gives an empty string. Rows of the
    // base kind, such as the attenuators, leave the switch and get the base answer.
    switch (spec.defaultKind) {
    case Va14DefaultText:
        return QString::fromLatin1(spec.defaultText);
    case Va14DefaultNumber:
        return QString::fromLatin1(spec.defaultText).toInt();
    case Va14DefaultBase:
        break;
    }
    return CvnModel::defaultValue(row);
}

QVariant Va14001Model::labelDisplayRole(const int &row, const int &value) const
{
    // A value other than 0 or 1 gets a visible "Undefined Label" and not an empty text.
    // twoLabels() builds the choice lists from the same labels, so a choice reads the same as the
    // displayed value.
    const auto pick = [&value](const char *off, const char *on) {
        if (value == 0)
            return QString::fromLatin1(off);
        if (value == 1)
            return QString::fromLatin1(on);
        return QString::fromLatin1(va14001UndefinedLabel);
    };
    switch (row) {
    case MicBiasRow:
    case SideToneRow:
        return pick("Off", "On");
    case ProfileRow:
        return pick("Music Transmitter\n(A2DP Source)", "Hands-Free+Music Receiver\n(HFP + A2DP Sink)");
    case SecurityRow:
        return pick("Normal (Connect Anytime)", "Secure (User must connect within\n60 seconds of Bluetooth reset)");
    default:
        return QString::fromLatin1(va14001UndefinedLabel);
    }
}

QVariant Va14001Model::nameDisplayRole(const int &row) const
{
    // Rows without a caption (0, 16 and 17) return an invalid QVariant, not an empty string.
    if (!va14001IsRow(row) || !va14001RowTable[row].caption)
        return QVariant();
    return QString::fromLatin1(va14001RowTable[row].caption);
}

void Va14001Model::onDataChanged(const int &row, const QVariant &value)
{
    Q_UNUSED(value)
    if (row == AudioSystemRow || row == MusicSystemRow) {
        // Rows 12 to 15 are looked up from the chosen system, so their values change without being
        // written and the views must be told.
        emit dataChanged(index(RxInputLeftRow, CurrentValueColumn), index(MicOutputRow, CurrentValueColumn));
        // The chosen system decides whether the microphone needs its bias.
        const int required = rowInteger(MicBiasRequiredRow);
        // This replaces a mic bias the user set by hand. The requirement is looked up through the
        // current profile, so with profile 0 the music system decides, even when the audio system
        // row was the one that changed.
        setData(index(MicBiasRow, CurrentValueColumn), required != 0 ? 1 : 0, Qt::EditRole);
        emit dataChanged(index(MicBiasRow, CurrentValueColumn), index(MicBiasRow, CurrentValueColumn));
    } else if (row == ProfileRow) {
        // Captions, flags and derived rows follow the profile.
        emit dataChanged(index(AudioSystemRow, CurrentValueColumn), index(rowCount() - 1, CurrentValueColumn));
    }
}

bool Va14001Model::rowHasWidget(const int &row) const
{
    // True for rows 0 to 15; the second wipers and the console row have no widget.
    return row >= 0 && row < MusicLeftMinusRow;
}

QVariant Va14001Model::undoNameDisplayRole(const int &row) const
{
    switch (row) {
    case AudioSystemRow:
        return QStringLiteral("Assigned Aircraft Audio System");
    case MusicSystemRow:
        return QStringLiteral("Assigned Aircraft Music System");
    case BluetoothSourceRow:
        return QStringLiteral("Assigned Bluetooth Source");
    default:
        return nameString(row);
    }
}

QVariant Va14001Model::valueDisplayRole(const int &row, const QVariant &value) const
{
    switch (row) {
    case AudioSystemRow:
    case MusicSystemRow:
    case BluetoothSourceRow: {
        CvnCsvModel *table = nullptr;
        if (row == AudioSystemRow)
            table = AudioSystemsModel::instance();
        else if (row == MusicSystemRow)
            table = MusicSystemsModel::instance();
        else
            table = g_bluetoothDevices;
        // The stored number is an identifier to be located in the table, not a row position. If
        // the table is missing or has no such entry, the plain number is shown.
        const QModelIndex entry = table ? table->locate(value.toUInt()) : QModelIndex();
        if (entry.isValid())
            return QStringLiteral("%1 %2").arg(table->company(entry), table->model(entry));
        return value;
    }
    case SerialPortRow: {
        const QStringList settings = data(index(row, CurrentValueColumn), LookupValuesRole).toStringList();
        bool ok = false;
        // Going through text with a success flag keeps an empty value from being read as 0, which
        // would show as 9600. The value 2 shows "115200,N,8,1", and anything outside the list is
        // returned unchanged.
        const int setting = value.toString().toInt(&ok);
        if (ok && setting >= 0 && setting < settings.size())
            return settings.at(setting);
        return value;
    }
    case MusicLeftAttenuateRow:
    case MusicRightAttenuateRow:
    case MusicLeftMinusRow:
    case MusicRightMinusRow:
        // Two decimals are always shown, so 0.5 becomes "0.50 Vrms".
        return QString::asprintf("%04.2f Vrms", value.toDouble());
    case MicBiasRow:
    case SideToneRow:
    case ProfileRow:
    case SecurityRow:
        return labelDisplayRole(row, value.toInt());
    case VolumeRow: {
        const int volume = value.toInt();
        if (volume == 0)
            return QStringLiteral("Vol=Min");
        if (volume == MaxVolume)
            return QStringLiteral("Vol=Max");
        return QStringLiteral("Vol=%1").arg(volume);
    }
    case RxInputLeftRow:
    case RxInputRightRow:
    case MicBiasRequiredRow:
    case MicOutputRow: {
        // The text comes from the selected system's table; the row's own value is used only when
        // no entry is found.
        const QModelIndex cell = selectedSystemIndex(row);
        return cell.isValid() ? cell.data(Qt::DisplayRole) : value;
    }
    case ShowConsoleRow:
        return value.toInt() == 1 ? QStringLiteral("Enabled") : QStringLiteral("Disabled");
    default:
        return value;
    }
}

QVariant Va14001Model::valueEditRole(const int &row, const QVariant &value) const
{
    switch (row) {
    case AudioSystemRow:
    case MusicSystemRow:
    case BluetoothSourceRow:
    case SerialPortRow:
        // Text that is not a number becomes 0 here.
        return value.toInt();
    case RxInputLeftRow:
    case RxInputRightRow:
    case MicBiasRequiredRow:
    case MicOutputRow: {
        const QModelIndex cell = selectedSystemIndex(row);
        // The same cell as in valueDisplayRole(), but with its edit value, which onDataChanged()
        // needs as a number for mic bias.
        return cell.isValid() ? cell.data(Qt::EditRole) : value;
    }
    // The second wiper of each attenuator always takes the first one's level.
    case MusicLeftMinusRow:
        // The value passed in is ignored, so a level stored in the second wiper's row has no
        // effect on what is read.
        return rowData(MusicLeftAttenuateRow);
    case MusicRightMinusRow:
        return rowData(MusicRightAttenuateRow);
    default:
        return value;
    }
}

QVariant Va14001Model::rowData(const int &row) const
{
    // Reads through data() like any view. selectedSystemIndex() gets the profile and the system
    // number this way, so those rows must never be derived from it in turn, or the calls would not
    // end.
    return data(index(row, CurrentValueColumn), Qt::EditRole);
}

int Va14001Model::rowInteger(const int &row) const
{
    return rowData(row).toInt();
}

int Va14001Model::profile() const
{
    return rowInteger(ProfileRow);
}

BaseAudioSystemsModel *Va14001Model::selectedSystems(int *idRow) const
{
    // The table and the row holding its identifier are chosen together, because a number from one
    // table means nothing in the other. Profile 0 takes the music systems and any other value the
    // audio systems. idRow must not be null, as both branches write to it.
    if (profile() == 0) {
        *idRow = MusicSystemRow;
        return MusicSystemsModel::instance();
    }
    *idRow = AudioSystemRow;
    return AudioSystemsModel::instance();
}

QModelIndex Va14001Model::selectedSystemIndex(const int &row) const
{
    // Both receiver input rows keep this default, so left and right show the same level column.
    int column = BaseAudioSystemsModel::Level3Column;
    if (row == MicBiasRequiredRow)
        column = BaseAudioSystemsModel::YesNoColumn;
    else if (row == MicOutputRow)
        column = BaseAudioSystemsModel::Level4Column;
    int idRow = AudioSystemRow;
    BaseAudioSystemsModel *systems = selectedSystems(&idRow);
    // With profile 0 the number in row 2 is located among the music systems, and for the mic bias
    // requirement the yes/no column of that entry is returned.
    const QModelIndex entry = systems ? systems->locate(uint(rowInteger(idRow))) : QModelIndex();
    // A missing table or an unknown number gives an invalid index, which the callers test before
    // reading the cell.
    return entry.isValid() ? systems->index(entry.row(), column) : QModelIndex();
}
