/*
 * Tests importing, converting and saving WAV audio with CvnWav, and the command lines and results
 * of SoxProcess. Inputs are WAV images built in memory from known samples and written to a
 * temporary place; importFile() then puts its result under the same name in the program folder's
 * tmp. Depending on the test, the conversion is done by a real SoX, by a RecordingTool that takes
 * its place to note arguments or to fail, or not at all with -nosox. An import test sets up the
 * ProgramFolder first and then an Options object, which must stay alive during the import because
 * it provides g_cvnOptions.
 */
#ifndef Q_MOC_RUN
#include "cvnoptions.h"
#include "cvnwav.h"
#include "logcapture.h"
#include "programfolder.h"
#include "recordingtool.h"
#include "soxprocess.h"
#include "testmain.h"
#include "wavimage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <functional>
#endif

using SoxRun = std::function<bool(SoxProcess &sox)>;
// Lets a QVariant hold a SoxRun, which the test data table needs in order to carry calls as a
// column.
Q_DECLARE_METATYPE(SoxRun)

namespace {

// A name that only arrives whole when it is passed as one argument.
const QString OddName = QStringLiteral("my \"odd\" voice.wav");
// Turns sample counts into the byte counts that dataSize() reports.
const int SampleBytes = 2;
// IEEE float samples: not the integer PCM the program reads.
constexpr quint16 FloatFormat = 3;

// seconds of a 440 Hz tone on every channel.
QByteArray tone(quint16 channels, quint32 rate, int seconds)
{
    QByteArray audio;
    // Counts frames, with one sample per channel in each: tone(2, 44100, 3) makes 132300 frames,
    // or 529200 bytes.
    for (quint32 i = 0; i < rate * quint32(seconds); ++i) {
        const qint16 sample = qint16(8000 * std::sin(2 * M_PI * 440 * i / rate));
        for (int c = 0; c < channels; ++c) {
            // Low byte first, as WAV stores its samples.
            audio.append(char(sample & 0xFF));
            audio.append(char((sample >> 8) & 0xFF));
        }
    }
    return audio;
}

// Packs each value as 16 bits, low byte first, and drops the higher bits. Signed and unsigned
// numbers can thus both be given: -100 becomes 9C FF and 0x3CCC becomes CC 3C.
QByteArray samples(const QList<int> &values)
{
    QByteArray bytes;
    for (int value : values) {
        bytes.append(char(value & 0xFF));
        bytes.append(char((value >> 8) & 0xFF));
    }
    return bytes;
}

// A short write counts as failure too, so a test never goes on with a truncated input.
bool writeFile(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened looks the same as an empty one, so compare the result with contents
// known not to be empty.
QByteArray readAll(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The options object for as long as it lives.
class Options
{
public:
    // The program's name goes first, as on a command line, so the tests pass just the switches.
    explicit Options(const QStringList &arguments) : m_options(QStringList{QStringLiteral("corvane")} + arguments)
    {
        // Set in the body, when m_options is fully constructed.
        g_cvnOptions = &m_options;
    }
    // Clears the pointer instead of restoring an earlier one, so two of these objects must not
    // overlap.
    ~Options() { g_cvnOptions = nullptr; }

private:
    CvnOptions m_options;
};

} // namespace

class tst_CvnWav : public QObject
{
    Q_OBJECT

private slots:
    void import_withSox_resamplesTrimsAndKeepsResultInTmp();
    void import_soxArguments();
    void import_withoutSox_data();
    void import_withoutSox();
    void import_failures_data();
    void import_failures();
    void convertTo14Bit_data();
    void convertTo14Bit();
    void convertTo14Bit_headerPromisesMoreThanFileHolds();
    void saveFile_givesOwnSuffix_data();
    void saveFile_givesOwnSuffix();
    void swapSamples_data();
    void swapSamples();
    void bufferToShort_data();
    void bufferToShort();

    void sox_arguments_data();
    void sox_arguments();
    void sox_metadataAndTrim();
};

// Needs SoX installed, as no recording tool takes its place here.
void tst_CvnWav::import_withSox_resamplesTrimsAndKeepsResultInTmp()
{
    CorvaneTest::ProgramFolder folder;
    folder.mkdir(QStringLiteral("tmp"));
    QTemporaryDir dir;
    const QString input = dir.filePath(OddName);
    // Differs from the wanted result in channels, rate and length, so each of the three
    // conversions shows.
    QVERIFY(writeFile(input, CorvaneTest::wavImage(tone(2, 44100, 3), {2, 44100})));

    Options options({});
    CvnWav wav;
    wav.importSeconds = 1;
    wav.importRate = 8000;
    QVERIFY(wav.importFile(input));
    const QString converted = folder.filePath(QStringLiteral("tmp/") + OddName);
    QCOMPARE(wav.fileName(), converted);
    QCOMPARE(wav.numChannels(), ushort(1));
    QCOMPARE(wav.sampleRate(), 8000u);
    QCOMPARE(wav.bitsPerSample(), ushort(16));
    // One second at 8000 samples per second in mono is 16000 bytes; the input's three seconds were
    // cut.
    QCOMPARE(wav.dataSize(), 8000u * SampleBytes);
    QCOMPARE(wav.rawData(), readAll(converted));
    QVERIFY(QFile::exists(input));

    // The name's .wav is replaced by the program's own suffix, not followed by it.
    const QString saved = dir.filePath(QStringLiteral("message.va17.wav"));
    QVERIFY(wav.saveFile(dir.filePath(QStringLiteral("message.wav"))));
    // Saving moves the object on to the new file, away from the one in tmp.
    QCOMPARE(wav.fileName(), saved);
    QCOMPARE(readAll(saved), readAll(converted));
}

void tst_CvnWav::import_soxArguments()
{
    CorvaneTest::ProgramFolder folder;
    folder.mkdir(QStringLiteral("tmp"));
    // Stands in for the conversion by copying the input, argument 1, to the output, argument 10.
    // The braces are needed because the shell reads $10 as $1 followed by a zero. If the argument
    // order changes, this number must follow.
    CorvaneTest::RecordingTool sox(folder, QStringLiteral("sox"), "cp \"$1\" \"${10}\"");
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("voice.mp3"));
    // WAV data despite the mp3 name: the tool merely copies, and the result has to be readable as
    // a WAV.
    QVERIFY(writeFile(input, CorvaneTest::wavImage(samples({1, 2, 3}))));

    Options options({});
    CorvaneTest::LogCapture log;
    CvnWav wav;
    QVERIFY(wav.importFile(input));
    const QString output = folder.filePath(QStringLiteral("tmp/voice.mp3"));
    // Neither the rate nor the length was set on wav, so 22050 and 11 are what it uses by itself.
    QCOMPARE(sox.arguments(),
             (QStringList{input, QStringLiteral("-c"), QStringLiteral("1"), QStringLiteral("-b"), QStringLiteral("16"),
                          QStringLiteral("-r"), QStringLiteral("22050"), QStringLiteral("-t"), QStringLiteral("wav"),
                          output, QStringLiteral("-D"), QStringLiteral("trim"), QStringLiteral("0"), QStringLiteral("11")}));
    QCOMPARE(wav.fileName(), output);
    QVERIFY(log.contains(Logger::Trace, QStringLiteral("Infile: \"%1\" Outfile: \"%2\"").arg(input, output)));
}

void tst_CvnWav::import_withoutSox_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("plain PCM") << CorvaneTest::wavImage(samples({100, -100, 7})) << true;
    QTest::newRow("float samples") << CorvaneTest::wavImage(samples({1, 2}), {1, 22050, FloatFormat}) << false;
    // Longer than the usual 44-byte header and containing both RIFF and WAVE, though not where a
    // WAV has them, so it is the layout that gets it refused and not the size.
    QTest::newRow("not a WAV") << QByteArray("ID3 an mp3 file, not a RIFF WAVE file at all .......") << false;
    // Begins correctly but ends before there is a header to read.
    QTest::newRow("shorter than a header") << QByteArray("RIFF") << false;
}

void tst_CvnWav::import_withoutSox()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, accepted);

    CorvaneTest::ProgramFolder folder;
    folder.mkdir(QStringLiteral("tmp"));
    // SoX must not run: this one would fail.
    CorvaneTest::RecordingTool sox(folder, QStringLiteral("sox"), "exit 1");
    QTemporaryDir dir;
    const QString input = dir.filePath(OddName);
    QVERIFY(writeFile(input, contents));

    Options options({QStringLiteral("-nosox")});
    CvnWav wav;
    QCOMPARE(wav.importFile(input), accepted);
    QVERIFY(!sox.ran());
    if (accepted) {
        // Without SoX the file is taken over byte for byte, and still ends up in tmp.
        QCOMPARE(wav.rawData(), contents);
        QCOMPARE(wav.fileName(), folder.filePath(QStringLiteral("tmp/") + OddName));
    } else {
        // A refused file leaves neither data nor a name behind.
        QVERIFY(wav.rawData().isEmpty());
        QVERIFY(wav.fileName().isEmpty());
    }
}

void tst_CvnWav::import_failures_data()
{
    QTest::addColumn<QString>("failure");
    // False where the import must give up before SoX is started.
    QTest::addColumn<bool>("soxRuns");

    QTest::newRow("old converted file cannot be removed") << QStringLiteral("locked") << false;
    QTest::newRow("importing the converted file itself") << QStringLiteral("self") << false;
    QTest::newRow("sox fails") << QStringLiteral("sox") << true;
    QTest::newRow("sox leaves no file") << QStringLiteral("no output") << true;
}

void tst_CvnWav::import_failures()
{
    QFETCH(QString, failure);
    QFETCH(bool, soxRuns);

    CorvaneTest::ProgramFolder folder;
    folder.mkdir(QStringLiteral("tmp"));
    // Only the sox row needs a failing script. With an empty body no output file is written, which
    // is what the last row depends on.
    CorvaneTest::RecordingTool sox(folder, QStringLiteral("sox"), failure == QLatin1String("sox") ? "echo 'sox FAIL' >&2; exit 2" : "");
    QTemporaryDir dir;
    QString input = dir.filePath(QStringLiteral("voice.wav"));
    const QByteArray contents = CorvaneTest::wavImage(samples({1, 2}));
    folder.writeFile(QStringLiteral("source.wav"), contents);
    QVERIFY(QFile::copy(folder.filePath(QStringLiteral("source.wav")), input));
    // Puts a folder with a file in it where the converted file belongs; removing a file by that
    // name cannot succeed.
    if (failure == QLatin1String("locked"))
        folder.writeFile(QStringLiteral("tmp/voice.wav/held"), "a folder in the way");
    if (failure == QLatin1String("self")) {
        // Input and output are now the same path, so clearing away the old output would destroy
        // the recording being imported.
        input = folder.filePath(QStringLiteral("tmp/voice.wav"));
        QVERIFY(QFile::copy(folder.filePath(QStringLiteral("source.wav")), input));
    }

    Options options({});
    CvnWav wav;
    // Loaded beforehand so that the empty data after the failure proves that the import cleared
    // it.
    wav.setRawData(contents);
    QVERIFY(!wav.importFile(input));
    QVERIFY(wav.rawData().isEmpty());
    QCOMPARE(sox.ran(), soxRuns);
    // Whatever went wrong, the user's own file must be unchanged.
    QCOMPARE(readAll(input), contents);
}

void tst_CvnWav::convertTo14Bit_data()
{
    QTest::addColumn<int>("sample");
    QTest::addColumn<int>("converted");

    // Results are unsigned, with silence at 0x2000 and full scale kept inside 0 to 0x3FFF. The
    // rows fit scaling by 0.9, dividing by 4 and clearing the two lowest bits: 256 gives 230, then
    // 57, then 56, hence 0x2038.
    QTest::newRow("largest") << 0x7FFF << 0x3CCC;
    QTest::newRow("smallest") << -32768 << 0x0330;
    QTest::newRow("silence") << 0 << 0x2000;
    QTest::newRow("minus one") << -1 << 0x2000;
    QTest::newRow("256") << 256 << 0x2038;
    // Negative values round downwards: -230 becomes -58 and then -60, so the result lies 60 below
    // 0x2000 where 256 lies 56 above it.
    QTest::newRow("-256") << -256 << 0x1FC4;
}

void tst_CvnWav::convertTo14Bit()
{
    QFETCH(int, sample);
    QFETCH(int, converted);

    CorvaneTest::ProgramFolder folder;
    folder.mkdir(QStringLiteral("tmp"));
    // The second sample is silence, which shows that the conversion goes on past the first one.
    const QByteArray contents = CorvaneTest::wavImage(samples({sample, 0}));
    const QString input = folder.writeFile(QStringLiteral("in.wav"), contents);

    Options options({QStringLiteral("-nosox")});
    CvnWav wav;
    wav.convertTo14Bit = true;
    QVERIFY(wav.importFile(input));
    // The header stays as it was; only the samples are rewritten.
    QCOMPARE(wav.rawData(), contents.left(Wav::HeaderSize) + samples({converted, 0x2000}));
    QCOMPARE(wav.dataSize(), 4u);
}

void tst_CvnWav::convertTo14Bit_headerPromisesMoreThanFileHolds()
{
    CorvaneTest::ProgramFolder folder;
    folder.mkdir(QStringLiteral("tmp"));
    // Three audio bytes where the header claims a hundred: the odd last byte becomes a
    // silent sample, and nothing is made up past it.
    const QByteArray contents = CorvaneTest::wavImage(samples({0x7FFF}) + QByteArray(1, '\x55'), {}, 100);
    const QString input = folder.writeFile(QStringLiteral("in.wav"), contents);

    Options options({QStringLiteral("-nosox")});
    CvnWav wav;
    wav.convertTo14Bit = true;
    QVERIFY(wav.importFile(input));
    QCOMPARE(wav.rawData(), contents.left(Wav::HeaderSize) + samples({0x3CCC, 0x2000}));
    // dataSize() still repeats the header's claim, so it is no measure of how much rawData()
    // holds, here four bytes of audio.
    QCOMPARE(wav.dataSize(), 100u);
}

void tst_CvnWav::saveFile_givesOwnSuffix_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("saved");

    // An empty suffix column means that CvnWav keeps its default.
    QTest::newRow("no suffix") << QString() << QStringLiteral("msg") << QStringLiteral("msg.va17.wav");
    QTest::newRow("wav") << QString() << QStringLiteral("msg.wav") << QStringLiteral("msg.va17.wav");
    QTest::newRow("own suffix") << QString() << QStringLiteral("msg.va17.wav") << QStringLiteral("msg.va17.wav");
    // The dot in the folder's name must not be taken for the start of a suffix.
    QTest::newRow("dotted folder") << QString() << QStringLiteral("v1.2/msg") << QStringLiteral("v1.2/msg.va17.wav");
    // Everything from the file name's first dot is replaced, so .b.c goes as a whole. That is also
    // why msg.va17.wav above does not get its suffix twice.
    QTest::newRow("other suffix") << QStringLiteral("alert.wav") << QStringLiteral("my \"odd\" a.b.c") << QStringLiteral("my \"odd\" a.alert.wav");
}

void tst_CvnWav::saveFile_givesOwnSuffix()
{
    QFETCH(QString, suffix);
    QFETCH(QString, name);
    QFETCH(QString, saved);

    QTemporaryDir dir;
    // Creates the folder that the dotted row saves into.
    QDir(dir.path()).mkpath(QStringLiteral("v1.2"));
    CvnWav wav;
    if (!suffix.isEmpty())
        wav.fileSuffix = suffix;
    const QByteArray contents = CorvaneTest::wavImage(samples({1, 2}));
    wav.setRawData(contents);
    QVERIFY(wav.saveFile(dir.filePath(name)));
    QCOMPARE(wav.fileName(), dir.filePath(saved));
    QCOMPARE(readAll(dir.filePath(saved)), contents);
}

void tst_CvnWav::swapSamples_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("swapped");

    QTest::newRow("pairs") << QByteArray::fromHex("01020304") << QByteArray::fromHex("02010403");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    // 01 and 02 change places; 03 has no partner and is kept, so the length stays the same.
    QTest::newRow("odd last byte stays") << QByteArray::fromHex("010203") << QByteArray::fromHex("020103");
}

void tst_CvnWav::swapSamples()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, swapped);
    QCOMPARE(CvnWav::swapSamples(bytes), swapped);
}

void tst_CvnWav::bufferToShort_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("value");

    // Too short for a sample, so the result is 0 and not the 5 it holds.
    QTest::newRow("one byte") << QByteArray::fromHex("05") << 0;
    QTest::newRow("little-endian") << QByteArray::fromHex("3412") << 0x1234;
    // The bytes make 0xFF00, which must be read as signed.
    QTest::newRow("negative") << QByteArray::fromHex("00ff") << -256;
    QTest::newRow("first two of more") << QByteArray::fromHex("0100ffff") << 1;
}

void tst_CvnWav::bufferToShort()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, value);
    QCOMPARE(int(CvnWav::BufferToShort(bytes)), value);
    // ucharToShort() gets a bare pointer and no length, so it is called only when two bytes are
    // there.
    if (bytes.size() >= 2)
        QCOMPARE(int(CvnWav::ucharToShort(reinterpret_cast<const unsigned char *>(bytes.constData()))), value);
}

void tst_CvnWav::sox_arguments_data()
{
    // Each row carries the call itself. The lambdas copy what they capture, because in and out no
    // longer exist when the test function runs them.
    QTest::addColumn<SoxRun>("run");
    QTest::addColumn<QStringList>("expected");

    const QString in = OddName;
    // Starts with a dash, which SoX would take for an option; the expected ./ in front makes it a
    // file name.
    const QString out = QStringLiteral("-out.wav");
    // The rate is the fourth argument, the bits the fifth; the command names bits first.
    QTest::newRow("resample") << SoxRun([=](SoxProcess &sox) { return sox.resample(in, out, 2, 8000, 8); })
                              << QStringList{in, QStringLiteral("-c"), QStringLiteral("2"), QStringLiteral("-b"),
                                             QStringLiteral("8"), QStringLiteral("-r"), QStringLiteral("8000"),
                                             QStringLiteral("-t"), QStringLiteral("wav"), QStringLiteral("-D"),
                                             QStringLiteral("./-out.wav")};
    // With a length given, -D comes after the output file, next to the trim effect, and not before
    // it as in the row above.
    QTest::newRow("resample and trim") << SoxRun([=](SoxProcess &sox) { return sox.resample(in, out, 1, 16000, 16, 5); })
                                       << QStringList{in, QStringLiteral("-c"), QStringLiteral("1"), QStringLiteral("-b"),
                                                      QStringLiteral("16"), QStringLiteral("-r"), QStringLiteral("16000"),
                                                      QStringLiteral("-t"), QStringLiteral("wav"), QStringLiteral("./-out.wav"),
                                                      QStringLiteral("-D"), QStringLiteral("trim"), QStringLiteral("0"),
                                                      QStringLiteral("5")};
    // SoX treats a name starting with a pipe sign as a command to run, so this one must get the ./
    // as well.
    QTest::newRow("trim") << SoxRun([=](SoxProcess &sox) { return sox.trim(in, QStringLiteral("|rm x"), 3); })
                          << QStringList{QStringLiteral("-t"), QStringLiteral("wav"), in, QStringLiteral("-t"),
                                         QStringLiteral("wav"), QStringLiteral("./|rm x"), QStringLiteral("-D"),
                                         QStringLiteral("trim"), QStringLiteral("0"), QStringLiteral("3")};
    // metadata() returns the report, not success, so the exit code supplies the result the row
    // needs.
    QTest::newRow("metadata") << SoxRun([=](SoxProcess &sox) {
        sox.metadata(in);
        return sox.exitCode() == 0;
    })
                              << QStringList{QStringLiteral("--i"), in};
}

void tst_CvnWav::sox_arguments()
{
    QFETCH(SoxRun, run);
    QFETCH(QStringList, expected);

    CorvaneTest::ProgramFolder folder;
    // Put in place before the SoxProcess is made; the exe() check confirms that this tool will run
    // and not an installed SoX.
    CorvaneTest::RecordingTool tool(folder, QStringLiteral("sox"));
    SoxProcess sox;
    QCOMPARE(sox.exe(), tool.path());
    QVERIFY(run(sox));
    QCOMPARE(tool.arguments(), expected);
}

void tst_CvnWav::sox_metadataAndTrim()
{
    QTemporaryDir dir;
    const QString input = dir.filePath(OddName);
    // Two seconds of mono sound, so that trimming to one has something to cut. The real SoX reads
    // it.
    QVERIFY(writeFile(input, CorvaneTest::wavImage(tone(1, 8000, 2), {1, 8000})));

    CorvaneTest::LogCapture log;
    SoxProcess sox;
    const QString report = sox.metadata(input);
    // The spacing is that of SoX's own report, so it has to match exactly.
    QVERIFY2(report.contains(QStringLiteral("Sample Rate    : 8000")), qPrintable(report));
    QCOMPARE(sox.output(), report);
    QVERIFY(log.contains(Logger::Trace, QStringLiteral("StdOutput: ") + report.left(20)));

    const QString trimmed = dir.filePath(QStringLiteral("trimmed ") + OddName);
    QVERIFY(sox.trim(input, trimmed, 1));
    Wav wav;
    QVERIFY(wav.readFile(trimmed));
    // One second remains of the two: 8000 samples, or 16000 bytes.
    QCOMPARE(wav.dataSize(), 8000u * SampleBytes);

    // A new process, so its error text cannot come from the calls above.
    SoxProcess failing;
    // A failure shows as an empty report, with the reason in errorText().
    QVERIFY(failing.metadata(dir.filePath(QStringLiteral("missing.wav"))).isEmpty());
    QVERIFY(!failing.errorText().isEmpty());
}

CORVANE_TEST_MAIN(tst_CvnWav)
#include "tst_cvnwav.moc"
