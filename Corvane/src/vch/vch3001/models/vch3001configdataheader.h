#pragma once

#include "abstractproductdataheader.h"
#include "vch3001_export.h"

#ifndef Q_MOC_RUN
#include <QDateTime>
#include <QString>
#endif

#include <functional>

// The 36-byte header that the control head keeps for each of its two flash data blocks (the
// Commands and the Pots data): who wrote the block, with which program version, when, and the
// CRC-32 of the block. Numbers little-endian, texts NUL-padded Latin-1.
class VCH3001_EXPORT Vch3001ConfigDataHeader : public AbstractProductDataHeader
{
    Q_OBJECT

public:
    static constexpr int HeaderSize = 36;
    static constexpr int IdentifierWidth = 16;
    static constexpr int VersionOffset = 16;
    static constexpr int VersionWidth = 8;
    static constexpr int DataCrcOffset = 24;
    static constexpr int ProgrammedOffset = 28;

    // Seconds since 1970 (UTC) that a new image is stamped with.
    using TimeSource = std::function<qint64()>;

    explicit Vch3001ConfigDataHeader(QObject *parent = nullptr);

    static QString identifier();

    QString name() const;
    void setName(const QString &name);
    // The clock new images are stamped with; the system clock unless a test fixes it.
    void setTimeSource(TimeSource source);

    void clear() override;
    // The image for a data CRC of 0.
    QByteArray data() override;
    // True when the identifier is exact; the header CRC is only shown, never checked here.
    bool isValid() const override;
    // Keeps the first size() bytes, valid or not; true only for a valid header.
    bool setData(const QByteArray &image) override;
    int size() const override;
    bool isEqual(const AbstractProductDataHeader &other) const override;
    void copy(const AbstractProductDataHeader &other) override;
    // Reported by the product data header that owns it.
    QTextStream &output(QTextStream &stream) const override;

    // A new image, built now, for the data block with this CRC; the object is left as it is.
    // A program version longer than its 8 bytes is cut, so that the image keeps its size.
    QByteArray data(uint dataCrc) const;

    // The bytes last given to setData, cut to size; empty after clear.
    QByteArray rawData() const { return m_rawData; }
    QString readIdentifier() const;
    QString readCorvaneVer() const;
    uint readConfigDataCrc() const;
    QDateTime readProgrammedDateTime() const;
    uint readHeaderCrc() const;
    uint calculateReadHeaderCrc() const;

private:
    QString m_name;
    TimeSource m_now;
};
