#pragma once

#include "vch3001remotemonitor.h"
#include "vch3070_export.h"

// The VCH3-001's monitor of a head that also writes its receive volume knobs to the wipers of
// A8h, AAh and ACh.
class VCH3070_EXPORT Vch3070RemoteMonitor : public Vch3001RemoteMonitor
{
    Q_OBJECT

public:
    using Vch3001RemoteMonitor::Vch3001RemoteMonitor;

    void processReceivedPacket(const QByteArray &frame) override;
};
