/*
 * Checks an in-memory WAV image: a raw byte buffer, the header fields parsed from it, a stored CRC
 * and a file name. Tests build a header with a helper, append audio, and compare the getters, the
 * duration and the description text with known values. File tests write into one temporary folder
 * shared by the test object and read the bytes back. Short, missing and unwritable files pin down
 * what the object and the disk hold after incomplete input or a failure.
 */
#ifndef Q_MOC_RUN
#include "filecontents.h"
#include "testmain.h"
#include "unwritablefolder.h"
#include "vcrc.h"
#include "wav.h"
#include "wavimage.h"

#include <QFile>
#include <QTemporaryDir>

#endif

namespace {

// A mono 16-bit header; the byte rate is set apart, since some cases give one that no sample
// rate makes.
Wav::wavheader_t pcmHeader(quint32 audioBytes, quint32 byteRate)
{
    // Mono 16-bit audio takes two bytes per sample, so the sample rate is half the byte rate. An
    // odd rate loses its remainder: 3 gives sample rate 1, which alone would mean 2 bytes per
    // second, hence the overwrite below.
    Wav::wavheader_t header = CorvaneTest::wavHeader(audioBytes, {1, byteRate / 2});
    // Header fields are kept in the little-endian order of the file, so the value is converted
    // before it is stored.
    header.byteRate = qToLittleEndian(byteRate);
    return header;
}

QByteArray audioBytes(int count)
{
    QByteArray audio;
    // Gives 3, 10, 17 and so on, wrapping at 256. The step is odd, so all 256 byte values occur
    // before the pattern repeats, and lost or shifted bytes show up.
    for (int i = 0; i < count; ++i)
        audio.append(char(i * 7 + 3));
    return audio;
}

} // namespace

class tst_Wav : public QObject
{
    Q_OBJECT

private slots:
    void headerAndAudio_roundTripThroughFile();
    void setAudioData_appendsAndUpdatesCrc();
    void shortImages_data();
    void shortImages();
    void setWavHeaderBytes_onlyFullHeaderIsParsed();
    void duration_data();
    void duration();
    void formatString_showsEveryField();
    void readMissingFile_leavesObjectEmpty();
    void saveIntoUnwritableFolder_keepsOldFile();

private:
    // Shared by all tests of the class, so each uses its own file or folder name; the folder is
    // removed with the test object.
    QTemporaryDir m_dir;
};

void tst_Wav::headerAndAudio_roundTripThroughFile()
{
    const int n = 1000;
    const QByteArray audio = audioBytes(n);
    Wav source;
    // A byte rate of 500 for 1000 audio bytes gives the 2.0 seconds and the sample rate of 250
    // expected below.
    source.setWavHeader(pcmHeader(n, n / 2));
    source.setAudioData(audio);
    QCOMPARE(source.rawData().size(), Wav::HeaderSize + n);
    // The stored CRC covers the whole image, header and audio together.
    QCOMPARE(source.crc(), VCrc::crc32(source.rawData(), source.rawData().size()));
    QVERIFY(source.crc() != 0);

    const QString fileName = m_dir.filePath(QStringLiteral("roundtrip.wav"));
    QVERIFY(source.saveFile(fileName));
    QCOMPARE(source.fileName(), fileName);
    QCOMPARE(fileContents(fileName), source.rawData());

    Wav loaded;
    QVERIFY(loaded.readFile(fileName));
    QCOMPARE(loaded.fileName(), fileName);
    QCOMPARE(loaded.rawData(), source.rawData());
    QCOMPARE(loaded.chunkId(), QStringLiteral("RIFF"));
    // The RIFF size leaves out the first 8 bytes of the 44-byte header, so it is 36 + 1000 = 1036.
    QCOMPARE(loaded.chunkSize(), uint(36 + n));
    QCOMPARE(loaded.format(), QStringLiteral("WAVE"));
    QCOMPARE(loaded.formatId(), QStringLiteral("fmt "));
    QCOMPARE(loaded.formatSize(), 16u);
    QCOMPARE(loaded.audioFormat(), ushort(1));
    QCOMPARE(loaded.numChannels(), ushort(1));
    QCOMPARE(loaded.sampleRate(), uint(n / 4));
    QCOMPARE(loaded.byteRate(), uint(n / 2));
    QCOMPARE(loaded.blockAlign(), ushort(2));
    QCOMPARE(loaded.bitsPerSample(), ushort(16));
    QCOMPARE(loaded.dataId(), QStringLiteral("data"));
    QCOMPARE(loaded.dataSize(), uint(n));
    QCOMPARE(loaded.duration(), 2.0);
    QCOMPARE(loaded.audioData(), audio);
    // Reading stores no CRC; the calculated one matches what was stored when it was built.
    QCOMPARE(loaded.crc(), 0u);
    QCOMPARE(loaded.calculateCrc(), source.crc());
}

void tst_Wav::setAudioData_appendsAndUpdatesCrc()
{
    Wav wav;
    wav.setWavHeader(pcmHeader(8, 16));
    wav.setAudioData(QByteArrayLiteral("abcd"));
    // Taken with only four of the eight bytes in place, so the second append has to change it.
    const uint firstCrc = wav.crc();
    wav.setAudioData(QByteArrayLiteral("efgh"));
    QCOMPARE(wav.audioData(), QByteArrayLiteral("abcdefgh"));
    QVERIFY(wav.crc() != firstCrc);
    QCOMPARE(wav.crc(), wav.calculateCrc());
    // The header is not rebuilt from the audio.
    QCOMPARE(wav.dataSize(), 8u);

    // Clearing resets the parsed header fields too, not just the bytes and the CRC.
    wav.clear();
    QVERIFY(wav.rawData().isEmpty());
    QCOMPARE(wav.crc(), 0u);
    QCOMPARE(wav.dataSize(), 0u);
}

void tst_Wav::shortImages_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("chunkId");
    QTest::addColumn<uint>("chunkSize");
    QTest::addColumn<uint>("dataSize");

    QTest::newRow("empty") << QByteArray() << QString(4, QChar(0)) << 0u << 0u;
    // Only the two low bytes of the size are there: 0x10 then 0x02 reads as 0x0210, with the
    // missing high bytes taken as zero.
    QTest::newRow("six bytes") << QByteArrayLiteral("RIFF\x10\x02") << QStringLiteral("RIFF") << 0x0210u << 0u;
    // The last header byte is missing and reads as zero.
    QTest::newRow("43 bytes") << QByteArray(43, '\xff') << QString(4, QChar(0xff)) << 0xffffffffu << 0x00ffffffu;
    QTest::newRow("44 bytes") << QByteArray(44, '\x01') << QString(4, QChar(1)) << 0x01010101u << 0x01010101u;
}

void tst_Wav::shortImages()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, chunkId);
    QFETCH(uint, chunkSize);
    QFETCH(uint, dataSize);

    const QString fileName = m_dir.filePath(QStringLiteral("short.wav"));
    {
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    Wav wav;
    // A file shorter than a header, even an empty one, still counts as read.
    QVERIFY(wav.readFile(fileName));
    QCOMPARE(wav.rawData(), bytes);
    QCOMPARE(wav.chunkId(), chunkId);
    QCOMPARE(wav.chunkSize(), chunkSize);
    QCOMPARE(wav.dataSize(), dataSize);
    QVERIFY(wav.audioData().isEmpty());
}

void tst_Wav::setWavHeaderBytes_onlyFullHeaderIsParsed()
{
    const Wav::wavheader_t header = pcmHeader(10, 20);
    const QByteArray full(reinterpret_cast<const char *>(&header), sizeof(header));

    Wav wav;
    // One byte short: the raw bytes are kept but no field is parsed. This differs from readFile(),
    // which fills the fields from a partial header.
    wav.setWavHeader(full.left(43));
    QCOMPARE(wav.rawData(), full.left(43));
    QCOMPARE(wav.chunkId(), QString(4, QChar(0)));
    QCOMPARE(wav.byteRate(), 0u);
    QCOMPARE(wav.dataSize(), 0u);

    // The second call replaces the 43 bytes instead of adding to them. Setting a header stores no
    // CRC; that happens in setAudioData().
    wav.setWavHeader(full);
    QCOMPARE(wav.rawData(), full);
    QCOMPARE(wav.chunkId(), QStringLiteral("RIFF"));
    QCOMPARE(wav.dataSize(), 10u);
    QCOMPARE(wav.crc(), 0u);
}

void tst_Wav::duration_data()
{
    QTest::addColumn<uint>("dataSize");
    QTest::addColumn<uint>("byteRate");
    QTest::addColumn<double>("seconds");

    QTest::newRow("two seconds") << 88200u << 44100u << 2.0;
    // A zero byte rate must give zero seconds instead of a division by zero.
    QTest::newRow("no byte rate") << 88200u << 0u << 0.0;
    // Both sizes are unsigned: the top bit is not a sign.
    QTest::newRow("largest size") << 0xffffffffu << 1u << 4294967295.0;
}

void tst_Wav::duration()
{
    QFETCH(uint, dataSize);
    QFETCH(uint, byteRate);
    QFETCH(double, seconds);

    Wav wav;
    // No audio is appended, so the duration has to come from the header fields alone: 88200 /
    // 44100 = 2.0.
    wav.setWavHeader(pcmHeader(dataSize, byteRate));
    QCOMPARE(wav.duration(), seconds);
}

void tst_Wav::formatString_showsEveryField()
{
    Wav wav;
    // The sizes follow from the two arguments: 36 + 11025 = 11061, sample rate 44100 / 2 = 22050,
    // duration 11025 / 44100 = 0.25.
    wav.setWavHeader(pcmHeader(11025, 44100));
    QCOMPARE(wav.formatString(),
             QStringLiteral("ChunkId:<b>RIFF</b><br>ChunkSize:<b>11061 Bytes</b><br>Format:<b>WAVE</b><br>"
                            "SubChunk1Id:<b>fmt </b><br>SubChunk1Size:<b>16</b><br>audioFormat:<b>1</b><br>"
                            "numChannels:<b>1</b><br>sampleRate:<b>22050</b><br>byteRate:<b>44100</b><br>"
                            "blockAlign:<b>2</b><br>bitsPerSample:<b>16</b><br>SubChunk2Id:<b>data</b><br>"
                            "subChunk2Size:<b>11025</b><br>duration:<b>0.25 secs</b>"));

    // 10000 / 3 does not end, so this fixes how the text is rounded.
    wav.setWavHeader(pcmHeader(10000, 3));
    QVERIFY(wav.formatString().endsWith(QStringLiteral("duration:<b>3333.33 secs</b>")));

    // A cleared header has four NUL characters in each id, and the text keeps them instead of
    // ending at the first.
    const QString nuls(4, QChar(0));
    wav.clear();
    const QString empty = wav.formatString();
    QVERIFY(empty.startsWith(QStringLiteral("ChunkId:<b>") + nuls + QStringLiteral("</b><br>ChunkSize:<b>0 Bytes</b>")));
    QVERIFY(empty.contains(QStringLiteral("SubChunk2Id:<b>") + nuls + QStringLiteral("</b>")));
    QVERIFY(empty.endsWith(QStringLiteral("subChunk2Size:<b>0</b><br>duration:<b>0 secs</b>")));
}

void tst_Wav::readMissingFile_leavesObjectEmpty()
{
    Wav wav;
    wav.setWavHeader(pcmHeader(4, 8));
    wav.setAudioData(QByteArrayLiteral("abcd"));
    wav.setFileName(QStringLiteral("earlier.wav"));

    // A failed read also drops the earlier name, audio and CRC, so old content cannot pass for the
    // requested file.
    QVERIFY(!wav.readFile(m_dir.filePath(QStringLiteral("missing.wav"))));
    QVERIFY(wav.fileName().isEmpty());
    QVERIFY(wav.rawData().isEmpty());
    QCOMPARE(wav.crc(), 0u);
    QCOMPARE(wav.chunkId(), QString(4, QChar(0)));
}

void tst_Wav::saveIntoUnwritableFolder_keepsOldFile()
{
    const QString folder = m_dir.filePath(QStringLiteral("locked"));
    QVERIFY(QDir().mkpath(folder));
    const QString fileName = QDir(folder).filePath(QStringLiteral("alert.wav"));
    Wav old;
    old.setWavHeader(pcmHeader(4, 8));
    old.setAudioData(QByteArrayLiteral("old!"));
    QVERIFY(old.saveFile(fileName));

    Wav replacement;
    replacement.setWavHeader(pcmHeader(3, 8));
    replacement.setAudioData(QByteArrayLiteral("new"));
    {
        UnwritableFolder guard(folder);
        // Checked first, so a folder that could not be locked is reported here and not as a wrong
        // result of saveFile().
        QVERIFY(guard.isUnwritable());
        QVERIFY(!replacement.saveFile(fileName));
    }
    // Only a successful save sets the file name.
    QVERIFY(replacement.fileName().isEmpty());
    QCOMPARE(fileContents(fileName), old.rawData());
    // Hidden files are listed as well, so a leftover temporary file with a leading dot would be
    // noticed.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("alert.wav")});
}

CORVANE_TEST_MAIN(tst_Wav)

#include "tst_wav.moc"
