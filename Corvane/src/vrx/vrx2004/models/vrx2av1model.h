#pragma once

#include "vrx2004modelv2.h"
#include "vrx2004_export.h"

// The VRX2-AV1: a second-version VRX2-004 whose connectors carry the ground crew's phones and
// keys and the users' COM select keys on some contacts.
class VRX2004_EXPORT Vrx2AV1Model : public Vrx2004Modelv2
{
    Q_OBJECT

public:
    explicit Vrx2AV1Model(QObject *parent = nullptr);

    QString connectorText(const int &row, const int &column) const override;
    QString interfaceText(const int &row, const int &column) const override;
    QString productDescription() const override;
    QString productModel() const override;
    // The product picture is the VRX2-004's.
    QString renderingPixMapName() const override;
};
