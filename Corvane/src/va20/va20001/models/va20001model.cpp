/*
 * Describes the adapter to the shared wireless adapter model: a row table with names and memory
 * addresses, the level tables of its data file and the answers about an audio system. An equipment
 * id is looked up in the one AudioSystemsModel, and the record found gives the names and voltages.
 */
#include "va20001model.h"

#include "audiosystemsmodel.h"

namespace {

// Rows stand in the order of the base's row constants. In an address such as D:0.A2.02 the parts
// after the letter are bus 0, device A2 and register 02.
const WirelessAdapterModel::RowSpec va20001RowTable[WirelessAdapterModel::RowCount] = {
    /* 0 */ {"Comments", nullptr, "", nullptr},
    /* 1 */ {"Intercom", "Selected Intercom:", "B:0.A0.38", "Assigned Intercom"},
    /* 2 */ {"MicLevel", nullptr, "D:0.A2.02", "Microphone Level"},
    /* 3 */ {"PhonesLevel", nullptr, "D:0.A2.00", "Phones Level"},
    /* 4 */ {"Mic2Level", nullptr, "D:0.A2.03", nullptr},
    /* 5 */ {"Phones2Level", nullptr, "D:0.A2.01", nullptr},
};

} // namespace

Va20001Model::Va20001Model(QObject *parent)
    : WirelessAdapterModel(va20001RowTable, parent)
{
    setObjectName(QStringLiteral("Va20001Model"));
    setProductDataFile(productDataFileName(QStringLiteral("va20001/va20001.dat")));
}

QString Va20001Model::productDescription() const
{
    return QStringLiteral("Wireless Aircraft Intercom Adapter - N America");
}

QString Va20001Model::productModel() const
{
    return QStringLiteral("VA20-001");
}

void Va20001Model::readModelData(const bool &initial)
{
    // Both legs of a path take their values from one table, so rows 2 and 4 share MicLevels and
    // rows 3 and 5 share PhonesLevels.
    readLevelTables(initial, productDataFile(),
                    {{"MicLevels", {MicLevelRow, Mic2LevelRow}}, {"PhonesLevels", {PhonesLevelRow, Phones2LevelRow}}});
}

QVariant Va20001Model::equipmentData(const int &id, const int &role) const
{
    AudioSystemsModel *systems = AudioSystemsModel::instance();
    const QModelIndex record = systems->locate(uint(id));
    if (!record.isValid())
        return QVariant();
    switch (role) {
    case EquipmentNameRole:
        return systems->company(record);
    case EquipmentModelRole:
        return systems->model(record);
    // The adapter's microphone feeds the system's phones input, and its phones take the
    // system's microphone output.
    case EquipmentMicLevelRole:
        return systems->index(record.row(), BaseAudioSystemsModel::PhonesInputColumn).data(Qt::EditRole).toDouble();
    case EquipmentPhonesLevelRole:
        return systems->index(record.row(), BaseAudioSystemsModel::MicOutputColumn).data(Qt::EditRole).toDouble();
    default:
        // No rated impedance for an audio system.
        return QVariant();
    }
}

QVariant Va20001Model::equipmentText(const QVariant &id) const
{
    AudioSystemsModel *systems = AudioSystemsModel::instance();
    const QModelIndex record = systems->locate(id.toUInt());
    // An unknown id is shown as itself: 99 without a record comes out as 99.
    if (!record.isValid())
        return id;
    return QStringLiteral("%1 %2").arg(systems->company(record), systems->model(record));
}
