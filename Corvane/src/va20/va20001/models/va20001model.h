#pragma once

#include "va20001_export.h"
#include "wirelessadaptermodel.h"

// The VA20-001 wireless intercom adapter's configuration: the adapter set up for an aircraft
// audio system of the audio systems table, acting as intercom.
class VA20001_EXPORT Va20001Model : public WirelessAdapterModel
{
    Q_OBJECT

public:
    explicit Va20001Model(QObject *parent = nullptr);

    QString productDescription() const override;
    QString productModel() const override;
    void readModelData(const bool &initial) override;

protected:
    QVariant equipmentData(const int &id, const int &role) const override;
    QVariant equipmentText(const QVariant &id) const override;
};
