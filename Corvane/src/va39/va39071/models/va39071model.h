#pragma once

#include "va39071_export.h"
#include "va39090model.h"

// The VA39-071's configuration: the VA39-090's rows with no legends on buttons 8 and 11, the
// rear music selector fixed off and the ICS level tables from a file of its own.
class VA39071_EXPORT Va39071Model : public Va39090Model
{
    Q_OBJECT

public:
    static constexpr const char *Va39071LevelTableFile = "va39071/va39071.dat";

    explicit Va39071Model(QObject *parent = nullptr);

    QString connectorText(const int &connector, const int &pin) const override;
    QString interfaceText(const int &connector, const int &box) const override;
    QString productDescription() const override;
    int modelVersion() const override;
    QString productModel() const override;
    QVariant defaultValue(const int &row) const override;
    QVariant nameDisplayRole(const int &row) const override;

protected:
    QString icsLevelTableFile() const override;
    int rearMusicSelector() const override;
};
