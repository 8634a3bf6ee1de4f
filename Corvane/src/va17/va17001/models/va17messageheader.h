#pragma once

#include "abstractproductdataheader.h"
#include "va17001_export.h"
#include "wav.h"

#ifndef Q_MOC_RUN
#include <QDateTime>
#include <QString>
#endif

// The header stored with a recorded message in its message flash: identifier, program
// version, the wave's CRC, when it was written, the WAV header, the file name and a CRC of all
// that. All numbers little-endian, texts NUL-padded Latin-1.
class VA17001_EXPORT Va17MessageHeader : public AbstractProductDataHeader
{
    Q_OBJECT

public:
    static constexpr int HeaderSize = 336;
    static constexpr int IdentifierWidth = 16;
    static constexpr int VersionOffset = 16;
    static constexpr int VersionWidth = 8;
    static constexpr int WavCrcOffset = 24;
    static constexpr int ProgrammedOffset = 28;
    static constexpr int WavHeaderOffset = 32;
    static constexpr int FileNameOffset = 76;
    static constexpr int FileNameWidth = 256;
    static constexpr int HeaderCrcOffset = 332;

    explicit Va17MessageHeader(QObject *parent = nullptr);

    static QString identifier();

    void clear() override;
    // The image of an empty message; only its length is of use (size()).
    QByteArray data() override;
    bool isValid() const override;
    // Keeps the first size() bytes; true when they carry the identifier.
    bool setData(const QByteArray &image) override;
    int size() const override;
    bool isEqual(const AbstractProductDataHeader &other) const override;
    void copy(const AbstractProductDataHeader &other) override;
    // A message header has no report of its own (see Va17001DataHeader).
    QTextStream &output(QTextStream &stream) const override;

    // A new image for a message, stamped now with this program's version; the object is left
    // as it is. Texts longer than their field are cut to it.
    QByteArray data(uint wavCrc, const Wav::wavheader_t &wavHeader, const QString &fileName);

    QString readIdentifier() const;
    QString readCorvaneVer() const;
    uint readWavDataCrc() const;
    QDateTime readProgrammedDateTime() const;
    Wav::wavheader_t readWavHeader() const;
    QString readFileName() const;
    uint readHeaderCrc() const;
    uint calculateReadHeaderCrc() const;
    double wavDuration() const;
};
