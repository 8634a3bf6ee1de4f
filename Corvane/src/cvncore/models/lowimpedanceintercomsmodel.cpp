#include "lowimpedanceintercomsmodel.h"

#include "csvtexts.h"

namespace {

LowImpedanceIntercomsModel *s_instance = nullptr;

const char *const FileName = "corvanedat/lowimpedance-intercoms.csv";

} // namespace

LowImpedanceIntercomsModel::LowImpedanceIntercomsModel(QObject *parent) : BaseAudioSystemsModel(parent)
{
    setObjectName(QStringLiteral("LowImpedanceIntercomsModel"));
}

LowImpedanceIntercomsModel *LowImpedanceIntercomsModel::instance()
{
    if (!s_instance) {
        s_instance = new LowImpedanceIntercomsModel;
        s_instance->readTable(QLatin1String(FileName));
    }
    return s_instance;
}

void LowImpedanceIntercomsModel::destroyInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

QVariant LowImpedanceIntercomsModel::data(const QModelIndex &index, int role) const
{
    // The intercoms give their phones input in millivolts.
    if (index.isValid() && role == Qt::DisplayRole && index.column() == PhonesInputColumn)
        return CsvTexts::millivolts(editText(index, PhonesInputColumn));
    return BaseAudioSystemsModel::data(index, role);
}

