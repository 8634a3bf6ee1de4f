#include "va39043model.h"

namespace {

// The rows the VA39-043 changes. A null default, caption or place is the VA39-001's; a number
// default is read as an integer.
struct Va39043RowSpec
{
    int row;
    const char *defaultText;
    bool numberDefault;
    const char *caption;
    const char *firstAddress;
};

// One line per row; texts are UTF-8.
const Va39043RowSpec Va39043Rows[] = {
    {8, "DME", false, nullptr, nullptr},
    {11, "MKR", false, nullptr, nullptr},
    {13, "TAPE", false, nullptr, nullptr},
    {17, "OFF", false, nullptr, nullptr},
    {20, "5", true, nullptr, nullptr},
    {21, "5", true, nullptr, nullptr},
    {22, "5", true, nullptr, nullptr},
    {23, "5", true, nullptr, nullptr},
    {24, "5", true, nullptr, nullptr},
    {25, "6", true, nullptr, nullptr},
    {26, "6", true, nullptr, nullptr},
    {27, "6", true, nullptr, nullptr},
    {28, "6", true, nullptr, nullptr},
    {29, "6", true, nullptr, nullptr},
    {30, "6", true, nullptr, nullptr},
    {31, "6", true, "DIRECT1:", nullptr},
    {44, nullptr, false, "DIRECT1", nullptr},
    {47, nullptr, false, nullptr, "D:1.A2.01"},
    {48, nullptr, false, nullptr, "D:1.A2.00"},
    {62, "1", true, nullptr, nullptr},
    {69, nullptr, false, "DIRECT2:", nullptr},
};

const Va39043RowSpec *va39043Row(const int &row)
{
    for (const Va39043RowSpec &spec : Va39043Rows) {
        if (spec.row == row)
            return &spec;
    }
    return nullptr;
}

// J2 pin 11 is wired as the alert 1 key: its choice is fixed at that value.
const int FixedJ2Pin11Setting = 1;
const char *const RearHandPtt = "REAR HAND PTT";

// P1 pins 2 and 3 carry the receivers of legends 2 and 1: J1 boxes 1 and 2 follow them.
const int J1FirstBox = 1;
const int J1SecondBox = 2;
const int J1FirstBoxRtRow = 21;
const int J1SecondBoxRtRow = 20;

} // namespace

Va39043Model::Va39043Model(QObject *parent)
    : Va39001Model(parent)
{
    setObjectName(QStringLiteral("Va39043Model"));
    setLegendsGroupName(QString::fromLatin1(LegendsGroup));
    j1InterfaceMap()[J1FirstBox] = J1FirstBoxRtRow;
    j1InterfaceMap()[J1SecondBox] = J1SecondBoxRtRow;
}

QVariant Va39043Model::data(const QModelIndex &index, int role) const
{
    if (index.isValid() && role == LookupValuesRole && index.row() == J2Pin12Row)
        return QStringList{labelDisplayRole(J2Pin12Row, 0).toString(), labelDisplayRole(J2Pin12Row, 1).toString()};
    return Va39001Model::data(index, role);
}

Qt::ItemFlags Va39043Model::flags(const QModelIndex &index) const
{
    // The CVR output levels have no output here: their values can be neither picked nor edited.
    if (index.isValid() && index.column() == CurrentValueColumn && index.row() >= CvrOutputLevelRow
        && index.row() <= CvrOutputLevelHalfRow)
        return Qt::NoItemFlags;
    return Va39001Model::flags(index);
}

QString Va39043Model::memoryDotAddress(const int &row) const
{
    const Va39043RowSpec *spec = va39043Row(row);
    if (spec && spec->firstAddress)
        return QString::fromLatin1(spec->firstAddress);
    return Va39001Model::memoryDotAddress(row);
}

QString Va39043Model::productDescription() const
{
    return QStringLiteral("Audio Controller - AMS43 Compatible");
}

QString Va39043Model::productModel() const
{
    return QStringLiteral("VA39-043");
}

QVariant Va39043Model::buttonsEnableRole(const int &row) const
{
    switch (row) {
    case J2Pin11Row:
        return QVariant::fromValue(QList<bool>{false, true, false});
    case J2Pin12Row:
        return QVariant::fromValue(QList<bool>{true, false});
    case J2Pin13Row:
        return QVariant::fromValue(QList<bool>{true, false, false});
    default:
        return Va39001Model::buttonsEnableRole(row);
    }
}

QVariant Va39043Model::defaultValue(const int &row) const
{
    const Va39043RowSpec *spec = va39043Row(row);
    if (!spec || !spec->defaultText)
        return Va39001Model::defaultValue(row);
    if (spec->numberDefault)
        return QString::fromLatin1(spec->defaultText).toInt();
    return QString::fromUtf8(spec->defaultText);
}

QVariant Va39043Model::labelDisplayRole(const int &row, const int &value) const
{
    if (row == J2Pin6Row && value == 0)
        return QString::fromLatin1(RearHandPtt);
    return Va39001Model::labelDisplayRole(row, value);
}

QVariant Va39043Model::nameDisplayRole(const int &row) const
{
    const Va39043RowSpec *spec = va39043Row(row);
    if (spec && spec->caption)
        return QString::fromUtf8(spec->caption);
    return Va39001Model::nameDisplayRole(row);
}

QVariant Va39043Model::valueEditRole(const int &row, const QVariant &value) const
{
    // Whatever the row holds, the product and the sheets get the fixed choice.
    if (row == J2Pin11Row)
        return FixedJ2Pin11Setting;
    return Va39001Model::valueEditRole(row, value);
}

QList<int> Va39043Model::cvrRows() const
{
    return {};
}
