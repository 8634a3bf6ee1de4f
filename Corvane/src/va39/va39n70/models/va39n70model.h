#pragma once

#include "va39n11model.h"
#include "va39n70_export.h"

// The VA39-N70's configuration: the VA39-N11's, with level tables of its own read over the
// VA39-001 ones, and the direct receive input (row 44) on a level table of its own.
class VA39N70_EXPORT Va39N70Model : public Va39N11Model
{
    Q_OBJECT

public:
    static constexpr const char *VariantLevelTableFile = "va39n70/va39n70.dat";
    static constexpr const char *DirectLevelsGroup = "RxInputLevels-Direct";

    explicit Va39N70Model(QObject *parent = nullptr);

    QString productDescription() const override;
    QString productModel() const override;
    void readModelData(const bool &initial) override;

    // Once the base tables are read: the groups of the variant's file over the tables of the
    // same name, and on the initial read the direct input moved onto its own table.
    static void _readVariantLevelTables(Va39001Model *model, const QString &file, const bool &initial);

protected:
    // The first revision's level-table file of the variant.
    virtual QString variantLevelTableFile() const;
};
