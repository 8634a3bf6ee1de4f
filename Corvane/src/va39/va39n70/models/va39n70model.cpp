/*
 * Reads the variant's level tables on top of those of the VA39-N11 model, and on the initial read
 * moves one row to a table of its own. The static reader takes the model and the file as
 * arguments, so a model with another file can share it.
 */
#include "va39n70model.h"

#include "boardrevision.h"
#include "lookuptable.h"

Va39N70Model::Va39N70Model(QObject *parent)
    : Va39N11Model(parent)
{
    setObjectName(QStringLiteral("Va39N70Model"));
}

QString Va39N70Model::productDescription() const
{
    return QStringLiteral("Audio Controller with RX Volumes - NVG");
}

QString Va39N70Model::productModel() const
{
    return QStringLiteral("VA39-N70");
}

void Va39N70Model::readModelData(const bool &initial)
{
    Va39N11Model::readModelData(initial);
    _readVariantLevelTables(this, variantLevelTableFile(), initial);
}

QString Va39N70Model::variantLevelTableFile() const
{
    return QString::fromLatin1(VariantLevelTableFile);
}

void Va39N70Model::_readVariantLevelTables(Va39001Model *model, const QString &file, const bool &initial)
{
    BoardRevision::readLevelTableFile(model, file, initial);
    // A later read re-reads every table from its own file: the direct table is made once.
    if (!initial)
        return;
    // The row leaves the shared table before it joins the direct one, so that it is not listed in
    // both.
    if (LookUpTable *shared = model->lookupTable(LastRxInputLevelRow))
        shared->rows().removeOne(LastRxInputLevelRow);
    model->lookupTableFactory(model->productDataFile(), QString::fromLatin1(DirectLevelsGroup))
        ->rows()
        .append(LastRxInputLevelRow);
}
