/*
 * Provides one shared table of intercoms, filled from a CSV file. Cells are read through
 * BaseAudioSystemsModel, with the phones input given its own display text.
 */
#include "lowimpedanceintercomsmodel.h"

#include "csvtexts.h"

namespace {

LowImpedanceIntercomsModel *s_intercomsInstance = nullptr;

const char *const IntercomsFileName = "corvanedat/lowimpedance-intercoms.csv";

} // namespace

LowImpedanceIntercomsModel::LowImpedanceIntercomsModel(QObject *parent) : BaseAudioSystemsModel(parent)
{
    setObjectName(QStringLiteral("LowImpedanceIntercomsModel"));
}

LowImpedanceIntercomsModel *LowImpedanceIntercomsModel::instance()
{
    if (!s_intercomsInstance) {
        s_intercomsInstance = new LowImpedanceIntercomsModel;
        s_intercomsInstance->readTable(QLatin1String(IntercomsFileName));
    }
    return s_intercomsInstance;
}

void LowImpedanceIntercomsModel::destroyInstance()
{
    delete s_intercomsInstance;
    // With the pointer null again, a later instance call builds and reads a new table instead of
    // returning the deleted one.
    s_intercomsInstance = nullptr;
}

QVariant LowImpedanceIntercomsModel::data(const QModelIndex &index, int role) const
{
    // The intercoms give their phones input in millivolts.
    if (index.isValid() && role == Qt::DisplayRole && index.column() == PhonesInputColumn)
        return CsvTexts::millivolts(editText(index, PhonesInputColumn));
    // Other roles, the edit role included, go to the base class, so the millivolt text is for
    // display only.
    return BaseAudioSystemsModel::data(index, role);
}

