/*
 * Supplies the VA19-001 side of the shared adapter model: its row table, its level tables and the
 * facts of a headset, looked up in the global g_headSetsModel. For a phones row, lookupTable()
 * asks data() for the assigned headset's impedance, which leads to equipmentData(), and turns the
 * answer into the key of one of the tables that readModelData() registers. Assigning another
 * headset can therefore change the table of both phones rows without reading the file again.
 */
#include "va19001model.h"

#include "headsetsmodel.h"

#include <climits>

namespace {

// The base model indexes this table by row number, so the order must follow the Rows enum. The
// addresses do not run in that order: row 3 is at 02 and row 4 at 01.
const WirelessAdapterModel::RowSpec va19001RowTable[WirelessAdapterModel::RowCount] = {
    /* 0 */ {"Comments", nullptr, "", nullptr},
    /* 1 */ {"Headset", "Selected Headset:", "B:0.A0.38", "Assigned Headset"},
    /* 2 */ {"MicLevel", nullptr, "D:0.A2.00", "Microphone Input Level"},
    /* 3 */ {"PhonesLevel", nullptr, "D:0.A2.02", "Phones Level"},
    /* 4 */ {"Mic2Level", nullptr, "D:0.A2.01", nullptr},
    /* 5 */ {"Phones2Level", nullptr, "D:0.A2.03", nullptr},
};

// Rated phones impedance classes: up to the limit (ohms), the table of the key.
struct Va19001ImpedanceClass
{
    int upTo;
    int key;
};

// The limits must rise, because the first class that fits is taken. INT_MAX at the end catches
// whatever is above 300.
const Va19001ImpedanceClass va19001ImpedanceClasses[] = {
    {150, Va19001Model::Phones150OhmKey},
    {225, Va19001Model::Phones225OhmKey},
    {300, Va19001Model::Phones300OhmKey},
    {INT_MAX, Va19001Model::Phones600OhmKey},
};

} // namespace

Va19001Model::Va19001Model(QObject *parent)
    : WirelessAdapterModel(va19001RowTable, parent)
{
    setObjectName(QStringLiteral("Va19001Model"));
    setProductDataFile(productDataFileName(QStringLiteral("va19001/va19001.dat")));
}

// Limits are inclusive: 150 gives the 150 key, 151 fails the first test and gives 225, 301 and
// 1000 both give 600. Zero falls in the first class.
int Va19001Model::phonesTableKey(const int &impedance)
{
    for (const Va19001ImpedanceClass &impedanceClass : va19001ImpedanceClasses) {
        if (impedance <= impedanceClass.upTo)
            return impedanceClass.key;
    }
    return Phones600OhmKey;
}

LookUpTable *Va19001Model::lookupTable(const int &row) const
{
    if (row == PhonesLevelRow || row == Phones2LevelRow) {
        // A headset the table does not hold reads as 0 ohms.
        const int impedance = data(index(EquipmentRow, CurrentValueColumn), EquipmentImpedanceRole).toInt();
        // The key goes in where a row number is expected. This works because the keys start at
        // 150, clear of rows 0 to 5.
        return CvnModel::lookupTable(phonesTableKey(impedance));
    }
    return CvnModel::lookupTable(row);
}

QString Va19001Model::productDescription() const
{
    return QStringLiteral("Wireless Aircraft Headset Adapter - N America");
}

QString Va19001Model::productModel() const
{
    return QStringLiteral("VA19-001");
}

void Va19001Model::readModelData(const bool &initial)
{
    // The microphone group is filed under its two row numbers, the phones groups under impedance
    // keys. These must be the keys phonesTableKey() returns, or the phones rows find no table.
    readLevelTables(initial, productDataFile(),
                    {{"MicLevels", {MicLevelRow, Mic2LevelRow}},
                     {"PhonesLevels-150", {Phones150OhmKey}},
                     {"PhonesLevels-225", {Phones225OhmKey}},
                     {"PhonesLevels-300", {Phones300OhmKey}},
                     {"PhonesLevels-600", {Phones600OhmKey}}});
}

QVariant Va19001Model::equipmentData(const int &id, const int &role) const
{
    // Without a headsets table each id counts as unknown. The invalid answer below makes data()
    // fall back to CvnModel.
    const QModelIndex headset = g_headSetsModel ? g_headSetsModel->locate(uint(id)) : QModelIndex();
    if (!headset.isValid())
        return QVariant();
    switch (role) {
    case EquipmentNameRole:
        return g_headSetsModel->name(headset);
    case EquipmentModelRole:
        return g_headSetsModel->model(headset);
    case EquipmentMicLevelRole:
        return g_headSetsModel->micLevel(headset);
    case EquipmentPhonesLevelRole:
        return g_headSetsModel->phonesLevel(headset);
    case EquipmentImpedanceRole:
        return g_headSetsModel->phonesImpedance(headset);
    default:
        return QVariant();
    }
}

QVariant Va19001Model::equipmentText(const QVariant &id) const
{
    // An unknown headset shows as its two empty texts.
    const QModelIndex headset = g_headSetsModel ? g_headSetsModel->locate(id.toUInt()) : QModelIndex();
    const QString name = headset.isValid() ? g_headSetsModel->name(headset) : QString();
    const QString model = headset.isValid() ? g_headSetsModel->model(headset) : QString();
    // Both texts go into one arg() call, so a percent sign in a name is not taken for a place
    // marker. An unknown id gives a single space.
    return QStringLiteral("%1 %2").arg(name, model);
}
