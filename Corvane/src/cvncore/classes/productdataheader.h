#pragma once

#include "abstractproductdataheader.h"
#include "cvncore_export.h"

#ifndef Q_MOC_RUN
#include <QDateTime>
#include <QString>
#endif

// The 56-byte product data header at the start of a product's header EEPROM: identity
// (model, serial number, mod status) protected by a CRC-32, time stamps, the program version
// that wrote it, the build configuration and the CRC-32 of the product's configuration data.
class CVNCORE_EXPORT ProductDataHeader : public AbstractProductDataHeader
{
    Q_OBJECT

public:
    // The two headers a product model keeps.
    enum DataHeaders { CurrentHeader = 0, ReadHeader = 1 };
    Q_ENUM(DataHeaders)

    static constexpr int HeaderSize = 56;

    explicit ProductDataHeader(QObject *parent = nullptr);

    using AbstractProductDataHeader::operator=;
    void operator=(const ProductDataHeader &other);

    void clear() override;
    QByteArray data() override;
    bool setData(const QByteArray &image) override;
    int size() const override;
    bool isEqual(const AbstractProductDataHeader &other) const override;
    void copy(const AbstractProductDataHeader &other) override;
    // A copy that keeps the original's check too (its valid flag and raw image): a unit's header
    // kept to tell the unit again must still show whether it passed its check.
    void copyWhole(const ProductDataHeader &other);
    QTextStream &output(QTextStream &stream) const override;
    virtual int blockSize() const;

    void setProductInfo(const QString &model, const QString &serialNumber, const uint &modStatus,
                        const QString &buildConfiguration);
    void punchProgramTime();
    void clearCreatedTime();
    // For editors that set the initialization time by hand.
    void setCreatedTime(uint seconds);
    void clearProgramTime();

    uint productDataCrc() const;
    void setProductDataCrc(uint crc);
    uint fileDataCrc() const;
    void setFileDataCrc(uint crc);
    uint headerCrc() const;
    uint calculatedHeaderCrc() const;
    uint createdTime() const;
    uint lastProgrammedTime() const;
    uint modStatus() const;
    QString buildConfiguration() const;
    QString model() const;
    QString serialNumber() const;
    QString programVersion() const;

    QDateTime createdDateTime() const;
    QDateTime lastProgrammedDateTime() const;

protected:
    // Kept open to product headers of another layout, which parse into and print them.
    uint m_productDataCrc = 0;
    uint m_fileDataCrc = 0;
    uint m_headerCrc = 0;
    uint m_calculatedHeaderCrc = 0;
    uint m_createdTime = 0;
    uint m_lastProgrammedTime = 0;
    uint m_modStatus = 0;
    QString m_buildConfiguration;
    QString m_model;
    QString m_serialNumber;
    QString m_programVersion;
};
