#pragma once

#include "vrx2004modelv2.h"
#include "vrx2002_export.h"

// The VRX2-002: the second-version VRX2-004's rows, with the speaker connector P8 (connector 7),
// whose pin-out is fixed.
class VRX2002_EXPORT Vrx2002Model : public Vrx2004Modelv2
{
    Q_OBJECT

public:
    explicit Vrx2002Model(QObject *parent = nullptr);

    QString connectorText(const int &row, const int &column) const override;
    QString productDescription() const override;
    QString productModel() const override;
    QString renderingPixMapName() const override;

    static constexpr int SpeakerConnector = 7;
};
