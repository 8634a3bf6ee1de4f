#include "cvnwav.h"

#include "cvnoptions.h"
#include "logger.h"
#include "soxprocess.h"
#include "vcore.h"

#include <QFile>
#include <QFileInfo>

namespace {

const unsigned int ImportChannels = 1;
const quint16 PcmFormat = 1;
const quint32 PcmFormatSize = 16;

// 14-bit samples: scaled to 90 %, offset to unsigned, the two lowest bits clear.
const int ScalePercent = 90;
const int UnsignedOffset = 32768;
const int FourteenBitShift = 2;
const int FourteenBitMask = 0x3FFC;
const int FourteenBitSilence = 0x2000;

bool soxEnabled()
{
    const int flags = g_cvnOptions ? g_cvnOptions->flags() : CvnOptions::DefaultFlags;
    return flags & CvnOptions::SoxLibraryEnabled;
}

} // namespace

CvnWav::CvnWav(QObject *parent) : Wav(parent)
{
}

bool CvnWav::importFile(const QString &fileName)
{
    clear();
    const QString tmpFile = VCore::programPath(QStringLiteral("tmp/") + QFileInfo(fileName).fileName());
    // Removing the old converted file would otherwise delete the file being imported.
    if (QFileInfo(fileName).canonicalFilePath() == QFileInfo(tmpFile).canonicalFilePath()
        && QFileInfo::exists(tmpFile)) {
        LOG_WARNING() << "Cannot import a file from the conversion folder:" << fileName;
        return false;
    }
    if (QFileInfo::exists(tmpFile) && !QFile::remove(tmpFile))
        return false;

    LOG_TRACE() << "Infile:" << fileName << "Outfile:" << tmpFile;
    const bool converted = soxEnabled();
    if (converted) {
        SoxProcess sox;
        if (!sox.resample(fileName, tmpFile, ImportChannels, unsigned(importRate), unsigned(importBits),
                          unsigned(importSeconds)))
            return false;
    } else {
        QFile::copy(fileName, tmpFile);
    }

    if (!readFile(tmpFile))
        return false;
    // Without SoX the file is taken as it is, so it must be the plain PCM file the samples
    // are read from.
    if (!converted && !hasPlainPcmHeader()) {
        LOG_WARNING() << "Not a plain PCM WAV file:" << fileName;
        clear();
        return false;
    }
    if (convertTo14Bit)
        rewriteAs14Bit();
    return true;
}

bool CvnWav::saveFile(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).completeSuffix();
    const QString name = suffix.isEmpty() ? fileName + QLatin1Char('.') + fileSuffix
                                          : fileName.left(fileName.size() - suffix.size()) + fileSuffix;
    return Wav::saveFile(name);
}

QByteArray CvnWav::swapSamples(const QByteArray &bytes)
{
    QByteArray swapped = bytes;
    // A final odd byte has no partner and stays where it is.
    for (int i = 0; i + 1 < swapped.size(); i += 2) {
        swapped[i] = bytes.at(i + 1);
        swapped[i + 1] = bytes.at(i);
    }
    return swapped;
}

short CvnWav::ucharToShort(const unsigned char *p)
{
    return short(p[1] * 256 + p[0]);
}

short CvnWav::BufferToShort(const QByteArray &bytes)
{
    if (bytes.size() < 2)
        return 0;
    return ucharToShort(reinterpret_cast<const unsigned char *>(bytes.constData()));
}

bool CvnWav::hasPlainPcmHeader() const
{
    return m_rawData.size() >= HeaderSize && chunkId() == QLatin1String("RIFF") && format() == QLatin1String("WAVE")
           && formatId() == QLatin1String("fmt ") && formatSize() == PcmFormatSize && audioFormat() == PcmFormat
           && dataId() == QLatin1String("data");
}

void CvnWav::rewriteAs14Bit()
{
    const qint64 dataEnd = qint64(HeaderSize) + dataSize();
    // The header's data size may promise more than the file holds.
    for (qint64 p = HeaderSize; p < dataEnd && p < m_rawData.size(); p += 2) {
        int value = FourteenBitSilence;
        if (p + 1 < m_rawData.size()) {
            const int sample = ucharToShort(reinterpret_cast<const unsigned char *>(m_rawData.constData() + p));
            const int scaled = sample * ScalePercent / 100;
            value = ((scaled + UnsignedOffset) >> FourteenBitShift) & FourteenBitMask;
        } else {
            m_rawData.resize(int(p) + 2);
        }
        m_rawData[int(p)] = char(value & 0xFF);
        m_rawData[int(p) + 1] = char(value >> 8);
    }
}
