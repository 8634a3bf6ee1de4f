#include "va39090model.h"

#include "logger.h"
#include "lookuptable.h"

namespace {

enum Va39090DefaultKind {
    BaseDefault,   // the VA39-001's
    TextDefault,   // the text as given
    TableDefault,  // the model base's: the default entry of the row's level table
    FixedDefault   // the product's fixed rear music selector state
};

enum Va39090Shown {
    BaseShown,    // the VA39-001's
    NotUsedShown, // "N/A"
    VrmsShown     // the level as "%04.2f Vrms"
};

enum Va39090Flags {
    BaseFlags,  // the VA39-001's
    NoFlags,    // none at all: the control is shown disabled
    NotEnabled  // the VA39-001's without Qt::ItemIsEnabled
};

// The rows the VA39-090 changes or adds. A null key, place or caption is the VA39-001's (second
// revision); an empty place is none.
struct Va39090RowSpec
{
    int row;
    const char *key;
    const char *address;
    Va39090DefaultKind defaultKind;
    const char *defaultText;
    const char *caption;
    Va39090Shown shown;
    Va39090Flags flags;
};

// One line per row.
const Va39090RowSpec Va39090Rows[] = {
    {8, nullptr, nullptr, TextDefault, "OFF", nullptr, NotUsedShown, BaseFlags},
    {11, nullptr, nullptr, TextDefault, "MUS", nullptr, NotUsedShown, BaseFlags},
    {27, "Rt 7 (Not Used)", nullptr, BaseDefault, "", nullptr, NotUsedShown, NoFlags},
    {30, "Rt 10 (Not Used)", nullptr, BaseDefault, "", nullptr, NotUsedShown, NoFlags},
    {40, "RxInputLevel_7 (Not Used)", "", BaseDefault, "", nullptr, NotUsedShown, NoFlags},
    {43, "RxInputLevel_10 (Not Used)", "", BaseDefault, "", nullptr, NotUsedShown, NoFlags},
    {75, nullptr, nullptr, FixedDefault, "", nullptr, BaseShown, NotEnabled},
    {78, "IcsType (Not Used)", "", BaseDefault, "", nullptr, NotUsedShown, NoFlags},
    {79, "IcsType1Loads (Not Used)", "", BaseDefault, "", nullptr, NotUsedShown, NoFlags},
    {80, "IcsType2Loads (Not Used)", "", BaseDefault, "", nullptr, NotUsedShown, NoFlags},
    {98, "IcsOutPutLevel", "D:1.50.03", TableDefault, "", "ICS Output Level Adjust:", VrmsShown, BaseFlags},
    {99, "IcsInput1Level", "D:0.56.03", TableDefault, "", "ICS INPUT 1 Level:", VrmsShown, BaseFlags},
    {100, "IcsInput2Level", "D:0.56.02", TableDefault, "", "ICS INPUT 2 Level:", VrmsShown, BaseFlags},
    {101, "IcsType1LoadsLevel", "D:1.50.01", TableDefault, "", "IcsType1Loads (R&D Mode):", VrmsShown, BaseFlags},
    {102, "AlertAudioData_0", "", TextDefault, "", nullptr, BaseShown, BaseFlags},
    {103, "AlertAudioData_1", "", TextDefault, "", nullptr, BaseShown, BaseFlags},
    {104, "AlertAudioData_2", "", TextDefault, "", nullptr, BaseShown, BaseFlags},
};

const Va39090RowSpec *va39090Row(const int &row)
{
    for (const Va39090RowSpec &spec : Va39090Rows) {
        if (spec.row == row)
            return &spec;
    }
    return nullptr;
}

// The ICS level tables of the product's own file and the rows they serve, in the order made.
const struct
{
    const char *group;
    int row;
} Va39090IcsTables[] = {
    {"IcsOutputLevels", Va39090Model::IcsOutputLevelRow},
    {"IcsInputLevels1", Va39090Model::IcsInput1LevelRow},
    {"IcsInputLevels2", Va39090Model::IcsInput2LevelRow},
    {"IcsType1LoadsLevels", Va39090Model::IcsType1LoadsLevelRow},
};

const char *const Va39090NotUsedText = "N/A";
// The receivers on RT 7 and RT 10 are retired.
const int Va39090RetiredRtRows[] = {27, 30};
const int Va39090LastControlRow = 90;

} // namespace

Va39090Model::Va39090Model(QObject *parent)
    : Va39001Modelv2(parent)
{
    setObjectName(QStringLiteral("Va39090Model"));
}

int Va39090Model::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Va39090RowCount;
}

QVariant Va39090Model::headerData(int section, Qt::Orientation orientation, int role) const
{
    const Va39090RowSpec *spec = va39090Row(section);
    if (orientation == Qt::Vertical && role == Qt::DisplayRole && spec && spec->key)
        return QString::fromLatin1(spec->key);
    return Va39001Modelv2::headerData(section, orientation, role);
}

Qt::ItemFlags Va39090Model::flags(const QModelIndex &index) const
{
    const Qt::ItemFlags result = Va39001Modelv2::flags(index);
    const Va39090RowSpec *spec = index.isValid() ? va39090Row(index.row()) : nullptr;
    if (!spec || index.column() != CurrentValueColumn)
        return result;
    switch (spec->flags) {
    case NoFlags:
        return Qt::NoItemFlags;
    case NotEnabled:
        return result & ~Qt::ItemIsEnabled;
    case BaseFlags:
        break;
    }
    return result;
}

QString Va39090Model::memoryDotAddress(const int &row) const
{
    const Va39090RowSpec *spec = va39090Row(row);
    if (spec && spec->address)
        return QString::fromLatin1(spec->address);
    return Va39001Modelv2::memoryDotAddress(row);
}

QString Va39090Model::productDescription() const
{
    return QStringLiteral("Audio Controller - Dual ICS Input");
}

QString Va39090Model::productModel() const
{
    return QStringLiteral("VA39-090");
}

void Va39090Model::readModelData(const bool &initial)
{
    Va39001Modelv2::readModelData(initial);
    const QString path = productDataFileName(icsLevelTableFile());
    setProductDataFile(path);
    // Later readings re-read every table, these too, from its own file in the base.
    if (!initial)
        return;
    LOG_INFO() << "Reading" << path;
    for (const auto &binding : Va39090IcsTables)
        lookupTableFactory(path, QString::fromLatin1(binding.group))->rows().append(binding.row);
}

QVariant Va39090Model::defaultValue(const int &row) const
{
    const Va39090RowSpec *spec = va39090Row(row);
    if (!spec)
        return Va39001Modelv2::defaultValue(row);
    switch (spec->defaultKind) {
    case TextDefault:
        return QString::fromLatin1(spec->defaultText);
    case FixedDefault:
        return rearMusicSelector();
    case TableDefault:
        return CvnModel::defaultValue(row);
    case BaseDefault:
        break;
    }
    return Va39001Modelv2::defaultValue(row);
}

QVariant Va39090Model::labelDisplayRole(const int &row, const int &value) const
{
    if (row == J1Pin16Row && value == 0)
        return QStringLiteral("ICS OUTPUT HI/LO");
    return Va39001Modelv2::labelDisplayRole(row, value);
}

QVariant Va39090Model::nameDisplayRole(const int &row) const
{
    const Va39090RowSpec *spec = va39090Row(row);
    if (spec && spec->caption)
        return QString::fromLatin1(spec->caption);
    return Va39001Modelv2::nameDisplayRole(row);
}

bool Va39090Model::rowHasWidget(const int &row) const
{
    // The ICS sliders edit rows past the VA39-001's controls: their edits must mark the
    // configuration modified like any other.
    if (row >= IcsOutputLevelRow && row <= IcsType1LoadsLevelRow)
        return true;
    if (row > Va39090LastControlRow)
        return false;
    return Va39001Modelv2::rowHasWidget(row);
}

QVariant Va39090Model::valueDisplayRole(const int &row, const QVariant &value) const
{
    const Va39090RowSpec *spec = va39090Row(row);
    if (spec && spec->shown == NotUsedShown)
        return QString::fromLatin1(Va39090NotUsedText);
    if (spec && spec->shown == VrmsShown)
        return QString::asprintf("%04.2f Vrms", value.toDouble());
    return Va39001Modelv2::valueDisplayRole(row, value);
}

QVariant Va39090Model::valueEditRole(const int &row, const QVariant &value) const
{
    // The rear music selector function is fixed: whatever the row holds, this is written.
    if (row == MusicRearSelectorRow)
        return rearMusicSelector();
    return Va39001Modelv2::valueEditRole(row, value);
}

QList<int> Va39090Model::receiverRows() const
{
    QList<int> rows = Va39001Modelv2::receiverRows();
    for (int retired : Va39090RetiredRtRows)
        rows.removeAll(retired);
    return rows;
}

int Va39090Model::firstAlertAudioDataRow() const
{
    return FirstAlertDataRow;
}

int Va39090Model::lastAlertAudioDataRow() const
{
    return LastAlertDataRow;
}

QString Va39090Model::icsLevelTableFile() const
{
    return QString::fromLatin1(IcsLevelTableFile);
}

int Va39090Model::rearMusicSelector() const
{
    return 1;
}
