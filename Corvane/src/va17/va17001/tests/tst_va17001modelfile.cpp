/*
 * Saves a Va17001Model to its settings file, reads it back, and compares rows by number and
 * message audio by raw bytes. It also checks which flash settings the model takes with and without
 * its level file. A fresh model is made before each test and dropped after it. A test reads either
 * a file the model wrote itself or a handwritten one put in place by writeFile. The message file
 * names in rows 32 to 34 matter throughout, because a message's audio is read only if its name is
 * there.
 */
#ifndef Q_MOC_RUN
#include "va17001model.h"

#include "cvnwav.h"
#include "modalanswerer.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "wavimage.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QSettings>

#include <memory>
#endif

namespace {

const char *const va17FileLevelTables = "products/va17001/va17001.dat";

// Values other than the defaults, one per kind of row.
const QList<QPair<int, QVariant>> va17FileEdits = {
    {0, QStringLiteral("Cabin 2, \"aft\" unit")},
    {2, QStringLiteral("-6")},
    {7, 12},
    {13, 1},
    {16, 1},
    {19, 1},
    {22, 1},
    {24, 1},
    {29, QStringLiteral("-4")},
    {31, 0},
    {32, QStringLiteral("first.va17.wav")},
    {34, QStringLiteral("third.va17.wav")},
};

} // namespace

class tst_Va17001ModelFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void roundTrip_rowsAndMessageAudio();
    void shortAudio_leavesTheWaveCleared_data();
    void shortAudio_leavesTheWaveCleared();
    void audioPastTheFlash_refused_data();
    void audioPastTheFlash_refused();
    void flashSettings_data();
    void flashSettings();

private:
    void makeModel();
    QString writeFile(const QByteArray &contents) const;

    std::unique_ptr<Va17001Model> m_model;
};

// The level file goes in before the model is made, because the model takes its flash settings from
// it. It is installed again for every test, since flashSettings removes it.
void tst_Va17001ModelFile::init()
{
    QVERIFY(StagedFiles::install(QString::fromLatin1(va17FileLevelTables)));
    QDir().mkpath(VCore::programPath(QStringLiteral("files")));
    makeModel();
}

void tst_Va17001ModelFile::cleanup()
{
    m_model.reset();
}

// Replaces the model with a new one at its defaults; the old one is destroyed once the new one is
// constructed. Tests call it again when they need a model without their earlier edits.
void tst_Va17001ModelFile::makeModel()
{
    m_model = std::make_unique<Va17001Model>();
    m_model->afterCreated();
    m_model->newFile();
}

// Overwrites the same file each time and returns its full path, or an empty string if opening or
// writing fails, which callers check before reading. The QFile closes on return, so the contents
// are on disk by then.
QString tst_Va17001ModelFile::writeFile(const QByteArray &contents) const
{
    const QString path = VCore::programPath(QStringLiteral("files/opened.cvn"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(contents) != contents.size())
        return QString();
    return path;
}

// Every row comes back as text; a message with a file name brings its exact image back, a
// message without one is written empty and not read.
void tst_Va17001ModelFile::roundTrip_rowsAndMessageAudio()
{
    // The edits name files in rows 32 and 34 but not in 33, so messages 0 and 2 have a file and
    // message 1 has none, although all three get audio below.
    for (const auto &edit : va17FileEdits)
        QVERIFY(m_model->setData(m_model->index(edit.first, 0), edit.second));
    // With the usual 44-byte header the first image has 52 bytes, one more than a multiple of
    // three, so its base64 ends in "==" and the quoting check below has something to find.
    const QList<QByteArray> images = {CorvaneTest::wavImage(QByteArray::fromHex("0102030405060708")),
                                      CorvaneTest::wavImage(QByteArray::fromHex("AABB")),
                                      CorvaneTest::wavImage(QByteArray(300, '\x5A'))};
    for (int message = 0; message < 3; ++message)
        m_model->messageWaves.at(message)->setRawData(images.at(message));
    QStringList before;
    for (int row = 0; row <= 34; ++row)
        before << m_model->currentValue(row).toString();

    const QString saved = VCore::programPath(QStringLiteral("files/saved.cvn"));
    QVERIFY(m_model->writeFile(saved, false));
    {
        QSettings ini(saved, QSettings::IniFormat);
        QCOMPARE(ini.value(QStringLiteral("Corvane/Product")).toString(), QStringLiteral("VA17-001"));
        ini.beginGroup(QStringLiteral("Data"));
        // 38 keys fit the 35 rows compared here, 0 to 34, plus one audio key for each of the three
        // messages.
        QCOMPARE(ini.allKeys().size(), 38);
        QCOMPARE(ini.value(QStringLiteral("MessageAudioData1")).toByteArray(), images.at(0).toBase64());
        QCOMPARE(ini.value(QStringLiteral("MessageAudioData2")).toByteArray(), QByteArray());
        QCOMPARE(ini.value(QStringLiteral("MessageAudioData3")).toByteArray(), images.at(2).toBase64());
    }
    // Read as plain text, because QSettings would undo the quoting and the @ByteArray form that
    // are checked here.
    QFile raw(saved);
    QVERIFY(raw.open(QIODevice::ReadOnly));
    const QByteArray text = raw.readAll();
    // The settings file quotes a value holding "=", as base64 padding does.
    QVERIFY(text.contains("MessageAudioData1=\"@ByteArray(" + images.at(0).toBase64() + ")\""));
    QVERIFY(text.contains("MessageAudioData2=@ByteArray()"));

    // A new model starts from its defaults, so the edited values can match only if readFile brings
    // them.
    makeModel();
    // The second wave holds something the file must not replace.
    const QByteArray kept = CorvaneTest::wavImage("kept");
    m_model->messageWaves.at(1)->setRawData(kept);
    QVERIFY(m_model->readFile(saved));
    QStringList after;
    for (int row = 0; row <= 34; ++row)
        after << m_model->currentValue(row).toString();
    QCOMPARE(after, before);
    QCOMPARE(m_model->messageWaves.at(0)->rawData(), images.at(0));
    QCOMPARE(m_model->messageWaves.at(0)->dataSize(), 8u);
    QCOMPARE(m_model->messageWaves.at(1)->rawData(), kept);
    QCOMPARE(m_model->messageWaves.at(2)->rawData(), images.at(2));
    QVERIFY(!m_model->isModified());
}

void tst_Va17001ModelFile::shortAudio_leavesTheWaveCleared_data()
{
    QTest::addColumn<QByteArray>("audioKey");
    QTest::newRow("empty") << QByteArray("@ByteArray()");
    // An empty audioKey makes the test leave the key out of the file altogether, unlike the row
    // above, where the key is there with an empty value.
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("43 bytes") << QByteArray("@ByteArray(" + CorvaneTest::wavImage(QByteArray()).left(43).toBase64() + ")");
}

// Audio shorter than a WAV header for a message with a file name leaves no audio behind.
void tst_Va17001ModelFile::shortAudio_leavesTheWaveCleared()
{
    QFETCH(QByteArray, audioKey);
    // Audio is put in first, so that a wave merely left alone would fail the test. File keys count
    // from 1 and messageWaves from 0: MessageAudioData1 belongs to wave 0, whose file name is row
    // 32.
    m_model->messageWaves.at(0)->setRawData(CorvaneTest::wavImage("old audio"));
    QByteArray contents = "[Corvane]\nProduct=VA17-001\nVersion=1.70.0\n\n[Data]\nMessageFile1=first.wav\n";
    if (!audioKey.isEmpty())
        contents += "MessageAudioData1=" + audioKey + "\n";
    const QString path = writeFile(contents);
    QVERIFY(!path.isEmpty());
    QVERIFY(m_model->readFile(path));
    QCOMPARE(m_model->currentValue(32).toString(), QStringLiteral("first.wav"));
    QCOMPARE(m_model->messageWaves.at(0)->rawData(), QByteArray());
    // Missing keys take their defaults.
    QCOMPARE(m_model->currentValue(31).toString(), QStringLiteral("1"));
    QCOMPARE(m_model->currentValue(25).toString(), QStringLiteral("-10"));
}

void tst_Va17001ModelFile::audioPastTheFlash_refused_data()
{
    QTest::addColumn<int>("audioBytes");
    QTest::addColumn<bool>("read");
    // The limit counts audio bytes without the WAV header: an image with exactly
    // MessageAudioCapacity bytes of audio is still taken, though its header comes on top.
    QTest::newRow("fills the flash") << int(Va17001Model::MessageAudioCapacity) << true;
    QTest::newRow("one byte past") << int(Va17001Model::MessageAudioCapacity) + 1 << false;
}

// Audio larger than a message holds is refused on reading, before the write would: the message
// keeps its audio and its file, the other rows are read, and the user is told the key.
void tst_Va17001ModelFile::audioPastTheFlash_refused()
{
    QFETCH(int, audioBytes);
    QFETCH(bool, read);
    const QByteArray old = CorvaneTest::wavImage("old audio");
    m_model->messageWaves.at(1)->setRawData(old);
    QVERIFY(m_model->setData(m_model->index(33, 0), QStringLiteral("old.wav")));
    const QByteArray image = CorvaneTest::wavImage(QByteArray(audioBytes, '\x11'));
    const QString path = writeFile("[Corvane]\nProduct=VA17-001\nVersion=1.70.0\n\n[Data]\nComments=new\n"
                                   "MessageFile2=new.wav\nMessageAudioData2=\"@ByteArray("
                                   + image.toBase64() + ")\"\n");
    QVERIFY(!path.isEmpty());
    // Must exist before readFile, as a modal message box shown during the read would otherwise
    // wait for a user.
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    // True in both cases: refused audio costs only that message, not the whole file.
    QVERIFY(m_model->readFile(path));
    QCoreApplication::processEvents();
    QCOMPARE(m_model->currentValue(0).toString(), QStringLiteral("new"));
    QCOMPARE(m_model->currentValue(33).toString(), read ? QStringLiteral("new.wav") : QStringLiteral("old.wav"));
    QCOMPARE(m_model->messageWaves.at(1)->rawData(), read ? image : old);
    QCOMPARE(answer.answered(), !read);
    if (!read)
        QVERIFY2(answer.text().endsWith(QStringLiteral(": MessageAudioData2.")), qPrintable(answer.text()));
}

void tst_Va17001ModelFile::flashSettings_data()
{
    QTest::addColumn<bool>("levelFile");
    QTest::addColumn<QList<int>>("expected");
    // The values stand in the order of the flash lambda in the test. Without the level file only
    // the two baud rates and the write timeout differ.
    QTest::newRow("installed") << true << (QList<int>{0, 115200, 115200, 8, 256, 11000, 10, 100});
    QTest::newRow("no level file") << false << (QList<int>{0, 9600, 9600, 8, 256, 5000, 10, 100});
}

void tst_Va17001ModelFile::flashSettings()
{
    QFETCH(bool, levelFile);
    QFETCH(QList<int>, expected);
    if (!levelFile) {
        // init has already made a model with the level file in place, so the file is removed and
        // the model made again.
        QVERIFY(QFile::remove(VCore::programPath(QString::fromLatin1(va17FileLevelTables))));
        makeModel();
    }
    const auto flash = [this] {
        return QList<int>{m_model->flashLogData,       m_model->flashReadBaudRate,     m_model->flashWriteBaudRate,
                          m_model->flashReadPageSize,  m_model->flashWritePageSize,    m_model->flashWriteTimeout,
                          m_model->flashReceiveCheckTime, m_model->flashReceiveTimeout};
    };
    QCOMPARE(flash(), expected);
    QCOMPARE(m_model->productDataFile(), VCore::programPath(QString::fromLatin1(va17FileLevelTables)));
    // A later read takes the file's settings again.
    m_model->flashReadBaudRate = 1;
    // The changed baud rate must go back to 115200 or, without the level file, to 9600.
    m_model->readModelData(false);
    QCOMPARE(flash(), expected);
}

CORVANE_TEST_MAIN(tst_Va17001ModelFile)
#include "tst_va17001modelfile.moc"
