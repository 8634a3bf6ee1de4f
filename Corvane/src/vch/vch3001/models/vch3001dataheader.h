#pragma once

#include "productdataheader.h"
#include "vch3001_export.h"

#ifndef Q_MOC_RUN
#include <QList>
#endif

class Vch3001ConfigDataHeader;

// The control head's product data header: the 56-byte header followed, in the same header
// EEPROM, by the Commands and Pots configuration data headers, which its report adds. Its
// block of 160 bytes keeps the configuration headers out of the data CRC. Exported for the
// plug-in's tests; only the plug-in creates it.
class VCH3001_EXPORT Vch3001DataHeader : public ProductDataHeader
{
    Q_OBJECT

public:
    enum ConfigHeaders { CommandsHeader = 0, PotsHeader = 1 };
    static constexpr int BlockSize = 160;

    explicit Vch3001DataHeader(QObject *parent = nullptr);

    QTextStream &output(QTextStream &stream) const override;
    int blockSize() const override;

    Vch3001ConfigDataHeader *configDataHeader(ConfigHeaders which) const;
    // Commands first, then Pots; owned by this header.
    QList<Vch3001ConfigDataHeader *> configDataHeaders;
};
