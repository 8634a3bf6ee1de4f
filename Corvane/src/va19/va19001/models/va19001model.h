#pragma once

#include "va19001_export.h"
#include "wirelessadaptermodel.h"

// The VA19-001 wireless headset adapter's configuration: the adapter set up for a headset of the
// headsets table. The phones rows take one of four level tables, by the headset's rated phones
// impedance.
class VA19001_EXPORT Va19001Model : public WirelessAdapterModel
{
    Q_OBJECT

public:
    // Keys of the phones level tables: no rows, the rated impedance classes in ohms.
    enum PhonesTableKeys {
        Phones150OhmKey = 150,
        Phones225OhmKey = 225,
        Phones300OhmKey = 300,
        Phones600OhmKey = 600
    };

    explicit Va19001Model(QObject *parent = nullptr);

    LookUpTable *lookupTable(const int &row) const override;
    QString productDescription() const override;
    QString productModel() const override;
    void readModelData(const bool &initial) override;

    // The phones table key of a rated impedance.
    static int phonesTableKey(const int &impedance);

protected:
    QVariant equipmentData(const int &id, const int &role) const override;
    QVariant equipmentText(const QVariant &id) const override;
};
