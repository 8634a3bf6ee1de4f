/*
 * Puts the second board's differences over the base model. The overrides for addresses and tables
 * hand over to statics that take the model as an argument, so a model outside this class can use
 * the same code. An address comes from the moved rows first and otherwise from the base; level
 * tables are filled in two passes, base values before this board's.
 */
#include "va16100modelv2.h"

#include "lookuptable.h"
#include "vch16100dataheaderv2.h"

#include <QSettings>

namespace {

const char *const va16100v2LevelFile = "va16100/va16100-v2.dat";

} // namespace

Va16100Modelv2::Va16100Modelv2(QObject *parent)
    : Va16100Model(parent)
{
    setObjectName(QStringLiteral("Va16100Modelv2"));
    setProductDataHeaders(new Vch16100DataHeaderv2(this), new Vch16100DataHeaderv2(this));
}

Va16100Modelv2::~Va16100Modelv2() = default;

QString Va16100Modelv2::memoryDotAddress(const int &row) const
{
    return _memoryDotAddress(this, row);
}

int Va16100Modelv2::modelVersion() const
{
    return 2;
}

void Va16100Modelv2::readModelData(const bool &initial)
{
    _readModelData(this, initial);
}

QString Va16100Modelv2::_memoryDotAddress(const Va16100Model *model, const int &row)
{
    const QString moved = secondHardwareAddress(row);
    if (!moved.isEmpty())
        return moved;
    // The qualified name switches off virtual dispatch. A plain call would land in an override
    // that leads back here, and recurse without end.
    return model->Va16100Model::memoryDotAddress(row);
}

void Va16100Modelv2::_readModelData(Va16100Model *model, const bool &initial)
{
    model->Va16100Model::readModelData(initial);
    const QString path = model->productDataFileName(QLatin1String(va16100v2LevelFile));
    model->setProductDataFile(path);
    // Later calls stop at the path, so settings objects do not pile up under the model.
    if (!initial)
        return;
    auto *settings = new QSettings(path, QSettings::IniFormat, model);
    model->setProductDataSettings(settings);
    const QList<LookUpTable *> tables = model->lookupTables();
    for (const QString &group : settings->childGroups()) {
        for (LookUpTable *table : tables) {
            if (table->groupName() == group) {
                table->setFileName(path);
                table->readData();
                break;
            }
        }
    }
}
