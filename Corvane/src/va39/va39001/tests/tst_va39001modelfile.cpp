/*
 * Drives Va39001Model through real data files in the program folder and checks what reading and
 * writing do to its rows, its alert audio, the alerts folder and the message boxes. Most tests
 * build INI text by hand, pass it to open(), which writes it and has the model read it, then
 * compare rows and placed files with what was stored. Files come in two layouts, the current one
 * with a Product key and the version 0 one with a Device key. A ModalAnswerer or LogCapture has to
 * exist before the read it observes, and the alerts folder starts out absent in each test.
 */
#ifndef Q_MOC_RUN
#include "va39001model.h"

#include "cvnwav.h"
#include "logcapture.h"
#include "modalanswerer.h"
#include "rtsfile.h"
#include "testmain.h"
#include "vcore.h"
#include "wavimage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>
#endif

namespace {

// A WAV image: the 44-byte PCM header and a few 16-bit mono samples.
QByteArray tinyWav(char sample)
{
    // Eight bytes at 16 bits a sample make four samples. The one byte value fills them all, so
    // images made from different arguments differ and a test can tell whose audio a file holds.
    return CorvaneTest::wavImage(QByteArray(8, sample), {1, 8000});
}

// Copies a data file from the source tree to the same relative place under the program folder,
// making the folders on the way. False means the copy failed, for example because the source is
// not there.
bool installFile(const QString &relative)
{
    const QString target = VCore::programPath(relative);
    QDir().mkpath(QFileInfo(target).absolutePath());
    // QFile::copy does not overwrite, so a target left by an earlier run would make it fail.
    QFile::remove(target);
    return QFile::copy(QStringLiteral(VA39001_DATA_DIR "/") + relative, target);
}

// A file that cannot be opened gives the same empty array as an empty file. Comparing the result
// with a real WAV image therefore also fails when the file is missing.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString alertsPath(const QString &name)
{
    return VCore::programPath(QStringLiteral("alerts/") + name);
}

// A data file of the current layout with the alerts stored and one alert's path and audio.
QByteArray storedAlertFile(const QString &storedPath, const QByteArray &base64)
{
    // Backslashes are doubled because the INI text uses them for escapes: the path
    // C:\sounds\alert1.wav must stand there as C:\\sounds\\alert1.wav, or \a would be read as a
    // control character.
    QString path = storedPath;
    path.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    return "[Corvane]\nProduct=VA39-001\nVersion=1.0.0\n\n[Data]\nAlertsStoreInFile=1\nAlertAudioFile_0=\""
           + path.toUtf8() + "\"\nAlertAudioData_0=@ByteArray(" + base64 + ")\n";
}

// The value of an alert's key as the INI text holds it: Qt's byte-array form, quoted when the
// base64 text ends in padding.
QByteArray storedAudio(const QByteArray &ini, int alert)
{
    // The leading newline ties the match to the start of a line and the closing "=" ends the
    // number, so alert 1 cannot match a key such as AlertAudioData_10.
    const QByteArray key = "\nAlertAudioData_" + QByteArray::number(alert) + "=";
    const int start = ini.indexOf(key);
    // An absent key gets a text of its own, because a key that is present with nothing after the
    // "=" is a valid result, which alertsNotStored_writeEmptyValues_pathsKept expects.
    if (start < 0)
        return "(missing)";
    const int from = start + key.size();
    QByteArray value = ini.mid(from, ini.indexOf('\n', from) - from);
    // Base64 padding puts "=" in the value, and then it is written in quotes. They are taken off
    // so that callers compare one form for padded and unpadded audio.
    if (value.startsWith('"') && value.endsWith('"'))
        value = value.mid(1, value.size() - 2);
    return value;
}

// The audio is encoded twice over: base64 text first, then Qt's wrapper for byte arrays around it.
// Empty audio gives "@ByteArray()", which is not the same as an empty value.
QByteArray byteArrayForm(const QByteArray &bytes)
{
    return "@ByteArray(" + bytes.toBase64() + ")";
}

} // namespace

// Qt Test runs the private slots: initTestCase once, then init and cleanup around each test
// function, and around each row where a slot of the same name ending in _data supplies rows. No
// test may rely on what another left behind.
class tst_Va39001ModelFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void roundTrip_storedAlerts_sameBytesBack();
    void alertsNotStored_writeEmptyValues_pathsKept();
    void otherProductFile_refused();
    void storedPath_placedInAlertsFolder_data();
    void storedPath_placedInAlertsFolder();
    void refusedName_writesNothing_data();
    void refusedName_writesNothing();
    void oversizeAudio_refused();
    void differentExistingFile_neverOverwritten();
    void emptyAudio_keepsExistingFile();
    void failedWrite_reported();
    void currentLayout_valuesChecked_data();
    void currentLayout_valuesChecked();
    void savedFile_readsBackWithoutRefusal();
    void versionZero_keys_data();
    void versionZero_keys();
    void versionZero_comment_data();
    void versionZero_comment();
    void versionZero_importIsNewData();
    void versionZero_alerts_filledAndSavedAgain();
    void versionZero_valuesChecked_data();
    void versionZero_valuesChecked();
    void readWhole_alertProblems_refuseTheFile_data();
    void readWhole_alertProblems_refuseTheFile();

private:
    // Writes the text as a data file and opens it in the model.
    bool open(const QByteArray &contents, const QString &name = QStringLiteral("file.cvn"));
    // The row's current value as a string. A row without a valid value gives an empty string too,
    // so a test that must tell the two apart asks the model itself.
    QString text(int row) const;

    // The model under test. Round-trip tests replace it between saving and reading, so that what
    // they find afterwards can come only from the file.
    std::unique_ptr<Va39001Model> m_model;
    // Path of the file open() wrote last, for tests that read it a second time or expect its name
    // in a row.
    QString m_lastFile;
};

void tst_Va39001ModelFile::initTestCase()
{
    QVERIFY(installFile(QStringLiteral("products/va39001/va39001.dat")));
    QVERIFY(installFile(QStringLiteral("corvanedat/legendsconvert.dat")));
    // Both data files have to be in place by now, which is why they are installed first.
    RtsFile::instance()->openFiles();
}

void tst_Va39001ModelFile::init()
{
    // The alerts folder is removed and not made again: the model has to create it when it places a
    // sound, and a test can take its absence as proof that nothing was placed.
    QDir(VCore::programPath(QStringLiteral("alerts"))).removeRecursively();
    QDir(VCore::programPath(QStringLiteral("files"))).removeRecursively();
    // QFile does not create missing folders, so without this the first write of a data file would
    // fail.
    QDir().mkpath(VCore::programPath(QStringLiteral("files")));
    m_model = std::make_unique<Va39001Model>();
    m_model->afterCreated();
    m_model->newFile();
}

void tst_Va39001ModelFile::cleanup()
{
    // Runs after failed tests as well, so the model of the last test does not live on until the
    // test object itself is destroyed.
    m_model.reset();
}

// False can mean that the file could not be written or that the model refused it. A test that
// expects a refusal therefore also checks the message box.
bool tst_Va39001ModelFile::open(const QByteArray &contents, const QString &name)
{
    m_lastFile = VCore::programPath(QStringLiteral("files/") + name);
    QFile file(m_lastFile);
    // A short write counts as a failure, so the model is never given part of the contents.
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        return false;
    // Closing flushes the buffered bytes. Read before that, the file could still be empty or cut
    // short.
    file.close();
    return m_model->readFile(m_lastFile);
}

QString tst_Va39001ModelFile::text(int row) const
{
    return m_model->currentValue(row).toString();
}

// Saves a model whose first alert has audio, reads the file into a new model and saves again. The
// bytes must be the same in the INI text, in the placed WAV file and in the second save.
void tst_Va39001ModelFile::roundTrip_storedAlerts_sameBytesBack()
{
    const QByteArray wav = tinyWav('\x11');
    m_model->setData(m_model->index(Va39001Model::AlertsStoreInFileRow, 0), 1);
    m_model->setData(m_model->index(Va39001Model::FirstAlertAudioFileRow, 0), QStringLiteral("C:/sounds/alert1.wav"));
    // The audio is handed over directly, so the path above need not name a file that exists.
    m_model->alertAudio().at(0)->setRawData(wav);
    const QString saved = VCore::programPath(QStringLiteral("files/saved.cvn"));
    QVERIFY(m_model->writeFile(saved, false));

    const QByteArray ini = readAll(saved);
    QCOMPARE(storedAudio(ini, 0), byteArrayForm(wav));
    // Alert 2 has no file: its audio is empty.
    QCOMPARE(storedAudio(ini, 1), QByteArray("@ByteArray()"));
    QVERIFY(ini.contains("AlertsStoreInFile=1\n"));

    // A new model without newFile(): neither the path nor the audio can be left over from the one
    // that saved.
    m_model = std::make_unique<Va39001Model>();
    m_model->afterCreated();
    QVERIFY(m_model->readFile(saved));
    // Reading replaces the folder of the stored path and keeps its file name: C:/sounds/alert1.wav
    // becomes alert1.wav in the alerts folder.
    QCOMPARE(text(Va39001Model::FirstAlertAudioFileRow), alertsPath(QStringLiteral("alert1.wav")));
    QCOMPARE(readAll(alertsPath(QStringLiteral("alert1.wav"))), wav);
    QCOMPARE(m_model->alertAudio().at(0)->rawData(), wav);
    QCOMPARE(text(Va39001Model::FirstAlertAudioFileRow + 1), QString());
    // Exactly one file: the alerts with empty audio leave nothing behind, not even an empty WAV.
    QCOMPARE(QDir(VCore::programPath(QStringLiteral("alerts"))).entryList(QDir::Files), QStringList{"alert1.wav"});
    // Placing the sound changed the path in the row, yet the file just opened must not count as
    // edited.
    QVERIFY(!m_model->isModified());
    QCOMPARE(m_model->fileName(), saved);

    // Saved again, the audio is the same.
    const QString again = VCore::programPath(QStringLiteral("files/again.cvn"));
    QVERIFY(m_model->writeFile(again, false));
    QCOMPARE(storedAudio(readAll(again), 0), byteArrayForm(wav));
}

// With storing switched off, the audio held by the model stays out of the file and the path is
// written and read back as it is, without being moved to the alerts folder.
void tst_Va39001ModelFile::alertsNotStored_writeEmptyValues_pathsKept()
{
    m_model->setData(m_model->index(Va39001Model::AlertsStoreInFileRow, 0), 0);
    m_model->setData(m_model->index(Va39001Model::FirstAlertAudioFileRow, 0), QStringLiteral("/home/user/a1.wav"));
    m_model->alertAudio().at(0)->setRawData(tinyWav('\x22'));
    const QString saved = VCore::programPath(QStringLiteral("files/saved.cvn"));
    QVERIFY(m_model->writeFile(saved, false));
    const QByteArray ini = readAll(saved);
    // The keys must be there with nothing after the "=". A key left out would come back as
    // "(missing)" and the wrapper of stored empty audio as "@ByteArray()", and both would fail
    // here.
    for (int alert = 0; alert < 3; ++alert)
        QCOMPARE(storedAudio(ini, alert), QByteArray());

    m_model = std::make_unique<Va39001Model>();
    m_model->afterCreated();
    QVERIFY(m_model->readFile(saved));
    QCOMPARE(text(Va39001Model::FirstAlertAudioFileRow), QStringLiteral("/home/user/a1.wav"));
    // init() removed the folder, so it would exist only if the read had placed something.
    QVERIFY(!QFileInfo::exists(VCore::programPath(QStringLiteral("alerts"))));
}

void tst_Va39001ModelFile::otherProductFile_refused()
{
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    QVERIFY(!open("[Corvane]\nProduct=VA39-002\nVersion=1.0.0\n\n[Data]\nComments=other\n"));
    QVERIFY(answer.answered());
    QCOMPARE(answer.text(), QStringLiteral("Wrong product.  The file was saved for a VA39-002."));
    // The refusal has to come before the rows are filled, so the comment of the other product's
    // file must not show up.
    QVERIFY(text(Va39001Model::CommentsRow) != QLatin1String("other"));
}

// Each row pairs a stored path with the file name that has to remain of it. Both separators count
// on either platform: on Linux a backslash is an ordinary character in a name, so the platform's
// own path functions would take C:\sounds\alert1.wav as one long name.
void tst_Va39001ModelFile::storedPath_placedInAlertsFolder_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("name");
    QTest::newRow("windows") << "C:\\sounds\\alert1.wav" << "alert1.wav";
    QTest::newRow("windows forward") << "C:/sounds/alert1.wav" << "alert1.wav";
    // The extension is accepted in upper case and keeps its spelling.
    QTest::newRow("linux") << "/home/user/beep.WAV" << "beep.WAV";
    QTest::newRow("plain") << "beep.wav" << "beep.wav";
    // Only the file-name part counts: no stored path leaves the alerts folder.
    QTest::newRow("back up") << "..\\..\\x.wav" << "x.wav";
    QTest::newRow("forward up") << "a/../../b.wav" << "b.wav";
    QTest::newRow("mixed") << "..\\a/..\\../c.wav" << "c.wav";
}

void tst_Va39001ModelFile::storedPath_placedInAlertsFolder()
{
    QFETCH(QString, stored);
    QFETCH(QString, name);
    const QByteArray wav = tinyWav('\x33');
    QVERIFY(open(storedAlertFile(stored, wav.toBase64())));
    QCOMPARE(text(Va39001Model::FirstAlertAudioFileRow), alertsPath(name));
    QCOMPARE(readAll(alertsPath(name)), wav);
    QCOMPARE(QDir(VCore::programPath(QStringLiteral("alerts"))).entryList(QDir::Files), QStringList{name});
    // Nothing beside the alerts folder or above the program folder.
    const QStringList top = QDir(VCore::programFolder()).entryList(QStringList{"*.wav", "*.WAV"}, QDir::Files);
    QVERIFY2(top.isEmpty(), qPrintable(top.join(' ')));
    // Joined to the alerts folder as it stands, "..\..\x.wav" would end up one level above the
    // program folder, and "a/../../b.wav" in the program folder itself, which the check on top
    // covers.
    QVERIFY(!QFileInfo::exists(VCore::programPath(QStringLiteral("../") + name)));
    QVERIFY(!QFileInfo::exists(VCore::programPath(QStringLiteral("../../") + name)));
}

// Paths whose last part cannot name a WAV file: it is "..", "." or nothing at all, or it has
// another extension. "C:\sounds\" is the empty case, as nothing follows its last separator.
void tst_Va39001ModelFile::refusedName_writesNothing_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("dot dot") << "..";
    QTest::newRow("dot") << "sounds\\.";
    QTest::newRow("folder only") << "C:\\sounds\\";
    QTest::newRow("other type") << "C:\\sounds\\alert.mp3";
    QTest::newRow("up to dot dot") << "a/b/..";
}

void tst_Va39001ModelFile::refusedName_writesNothing()
{
    QFETCH(QString, stored);
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    // The file itself is still read, so open() gives true. Only the alert is refused, and
    // readWholeFile() is the stricter way in.
    QVERIFY(open(storedAlertFile(stored, tinyWav('\x44').toBase64())));
    QVERIFY(answer.answered());
    QVERIFY2(answer.text().contains(QStringLiteral("Alert 1:")), qPrintable(answer.text()));
    // The row shows the stored text untouched rather than a path into the alerts folder, where no
    // such file was placed.
    QCOMPARE(text(Va39001Model::FirstAlertAudioFileRow), stored);
    const QDir alerts(VCore::programPath(QStringLiteral("alerts")));
    QVERIFY(alerts.entryList(QDir::Files).isEmpty());
    QVERIFY(VCore::programFolder().isEmpty() == false);
    QVERIFY(QDir(VCore::programFolder()).entryList(QStringList{"*.wav", "*.mp3"}, QDir::Files).isEmpty());
}

void tst_Va39001ModelFile::oversizeAudio_refused()
{
    // Well past any recorded alert.
    const QByteArray huge(5 * 1024 * 1024, '\x55');
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    // Five MiB are 5,242,880 bytes, or 6,990,508 characters of base64 in the INI text. The file is
    // still accepted without that alert's audio.
    QVERIFY(open(storedAlertFile(QStringLiteral("C:\\big.wav"), huge.toBase64())));
    QVERIFY(answer.answered());
    QVERIFY(!QFileInfo::exists(alertsPath(QStringLiteral("big.wav"))));
    // The model drops the refused audio too. This differs from a failed write, after which it
    // keeps the audio for a later save.
    QVERIFY(m_model->alertAudio().at(0)->rawData().isEmpty());
}

// A name already taken by other audio gets a number before its extension. Here alert1.wav holds
// different bytes, so the stored sound goes to alert1-2.wav and the user's own file stays as it
// was.
void tst_Va39001ModelFile::differentExistingFile_neverOverwritten()
{
    QDir().mkpath(VCore::programPath(QStringLiteral("alerts")));
    const QByteArray mine = tinyWav('\x01');
    QFile existing(alertsPath(QStringLiteral("alert1.wav")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write(mine);
    // Closed before the read, so the model compares the stored audio with the complete file and
    // not with bytes still in a buffer.
    existing.close();

    const QByteArray stored = tinyWav('\x66');
    QVERIFY(open(storedAlertFile(QStringLiteral("C:\\sounds\\alert1.wav"), stored.toBase64())));
    QCOMPARE(readAll(alertsPath(QStringLiteral("alert1.wav"))), mine);
    QCOMPARE(text(Va39001Model::FirstAlertAudioFileRow), alertsPath(QStringLiteral("alert1-2.wav")));
    QCOMPARE(readAll(alertsPath(QStringLiteral("alert1-2.wav"))), stored);

    // Opened again, the file that already holds this audio is taken, no third copy made.
    QVERIFY(m_model->readFile(m_lastFile));
    QCOMPARE(text(Va39001Model::FirstAlertAudioFileRow), alertsPath(QStringLiteral("alert1-2.wav")));
    // Still two files: alert1.wav differs again, but alert1-2.wav now matches byte for byte and is
    // used as it is.
    QCOMPARE(QDir(VCore::programPath(QStringLiteral("alerts"))).entryList(QDir::Files).size(), 2);

    // A file with the same audio as the existing one takes it as it is.
    m_model->newFile();
    QVERIFY(open(storedAlertFile(QStringLiteral("alert1.wav"), mine.toBase64()), QStringLiteral("mine.cvn")));
    QCOMPARE(text(Va39001Model::FirstAlertAudioFileRow), alertsPath(QStringLiteral("alert1.wav")));
}

// Without stored audio there is nothing to compare or write. A file of that name in the alerts
// folder is then taken as the alert's sound, not treated as different audio that would lead to
// alert1-2.wav.
void tst_Va39001ModelFile::emptyAudio_keepsExistingFile()
{
    QDir().mkpath(VCore::programPath(QStringLiteral("alerts")));
    const QByteArray mine = tinyWav('\x02');
    QFile existing(alertsPath(QStringLiteral("alert1.wav")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write(mine);
    existing.close();

    QVERIFY(open(storedAlertFile(QStringLiteral("C:\\sounds\\alert1.wav"), QByteArray())));
    QCOMPARE(readAll(alertsPath(QStringLiteral("alert1.wav"))), mine);
    QCOMPARE(text(Va39001Model::FirstAlertAudioFileRow), alertsPath(QStringLiteral("alert1.wav")));
}

void tst_Va39001ModelFile::failedWrite_reported()
{
    // A name longer than any file system takes.
    const QString name = QString(300, QLatin1Char('a')) + QStringLiteral(".wav");
    const QByteArray wav = tinyWav('\x77');
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    // The name has 304 characters with its extension, where common file systems stop at 255. The
    // name itself is a proper WAV name, so it passes the name check and the failure comes from
    // writing. The data file is still read.
    QVERIFY(open(storedAlertFile(QStringLiteral("C:\\") + name, wav.toBase64())));
    QVERIFY(answer.answered());
    // One failed alert must give one box, not a second one from a later step of the same read.
    QCOMPARE(answer.answeredCount(), 1);
    QCOMPARE(answer.title(), QStringLiteral("Error Saving File"));
    QVERIFY2(answer.text().contains(name), qPrintable(answer.text()));
    // The audio stays with the model, so a later save keeps it.
    QCOMPARE(m_model->alertAudio().at(0)->rawData(), wav);
}

// One key of the [Data] group at a time, with the row it belongs to. A value is accepted only as
// one the row can hold, and then the row shows exactly the text given.
void tst_Va39001ModelFile::currentLayout_valuesChecked_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("radio") << "Rt_0" << int(Va39001Model::FirstRtRow) << "12" << true;
    // 300 does not fit in a byte: cut to eight bits it would be 300 - 256 = 44, a different radio.
    // It has to be refused before any such conversion.
    QTest::newRow("radio wraps") << "Rt_0" << int(Va39001Model::FirstRtRow) << "300" << false;
    QTest::newRow("level") << "RxInputLevel_0" << int(Va39001Model::FirstRxInputLevelRow) << "2.50" << true;
    // Qt parses "nan" as a number, and comparisons with it are false, so a check that only looks
    // for values below or above the limits would let it through.
    QTest::newRow("level nan") << "RxInputLevel_0" << int(Va39001Model::FirstRxInputLevelRow) << "nan" << false;
    QTest::newRow("level huge") << "TxLevel_0" << int(Va39001Model::FirstTxLevelRow) << "1e308" << false;
    QTest::newRow("level text") << "TxLevel_0" << int(Va39001Model::FirstTxLevelRow) << "abc" << false;
    QTest::newRow("pin") << "TxSettingTimeout" << int(Va39001Model::TxTimeoutRow) << "1" << true;
    QTest::newRow("pin two") << "TxSettingTimeout" << int(Va39001Model::TxTimeoutRow) << "2" << false;
    // Choices count from 0, so 2 is the last of three and 3 the first one past the end.
    QTest::newRow("three choices") << "J2Pin11" << int(Va39001Model::J2Pin11Row) << "2" << true;
    QTest::newRow("past the choices") << "J2Pin11" << int(Va39001Model::J2Pin11Row) << "3" << false;
    QTest::newRow("switch") << "MultiFunctionSwitch" << int(Va39001Model::MultiFunctionSwitchRow) << "-1" << false;
    QTest::newRow("check box") << "MuteAudioMusic" << int(Va39001Model::MuteAudioMusicRow) << "2" << false;
    QTest::newRow("ics type") << "IcsType" << int(Va39001Model::IcsTypeRow) << "5" << false;
    QTest::newRow("legend") << "Button_0" << int(Va39001Model::FirstButtonRow) << "COM2" << true;
    QTest::newRow("no legend") << "Button_0" << int(Va39001Model::FirstButtonRow) << "----" << true;
    // Cut to "ZZZZ" on its way to the product, were it taken.
    QTest::newRow("legend too long") << "Button_0" << int(Va39001Model::FirstButtonRow) << "ZZZZZZZZ" << false;
    // What "New..." makes of a typed text on any button, and what a read shows of it.
    QTest::newRow("legend of another button") << "Button_0" << int(Va39001Model::FirstButtonRow) << "NAV1" << true;
    // A legend shorter than four characters is accepted in two forms, filled up with spaces to
    // four or with no padding at all. "AB  " and "AB" pass, and "AB " further down, with one
    // space, is neither.
    QTest::newRow("new legend, padded") << "Button_0" << int(Va39001Model::FirstButtonRow) << "AB  " << true;
    QTest::newRow("new legend, read back") << "Button_0" << int(Va39001Model::FirstButtonRow) << "AB" << true;
    QTest::newRow("legend number") << "Button_0" << int(Va39001Model::FirstButtonRow) << "1e308" << false;
    // Lower case is accepted and kept, not turned into capitals.
    QTest::newRow("legend case") << "Button_18" << int(Va39001Model::FirstButtonRow) + 18 << "com1" << true;
    QTest::newRow("short legend, neither") << "Button_18" << int(Va39001Model::FirstButtonRow) + 18 << "AB " << false;
    QTest::newRow("pin-decided row") << "ThirdCrewTx" << int(Va39001Model::ThirdCrewTxRow) << "No Value" << true;
}

void tst_Va39001ModelFile::currentLayout_valuesChecked()
{
    QFETCH(QString, key);
    QFETCH(int, row);
    QFETCH(QString, value);
    QFETCH(bool, accepted);
    // Taken before the read, because a refused value has to leave the row at exactly this.
    const QString before = text(row);
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    // The Product key makes this the current layout even though the version is 0.77.1. The quotes
    // around the value preserve trailing spaces, without which "AB  " would arrive as "AB".
    QVERIFY(open("[Corvane]\nProduct=VA39-001\nVersion=0.77.1\n\n[Data]\n" + key.toLatin1() + "=\"" + value.toUtf8()
                 + "\"\n"));
    // Lets a box that waits in the event queue come up and be answered before the check. Otherwise
    // a pending one could go unnoticed for an accepted value.
    QCoreApplication::processEvents();
    QCOMPARE(m_model->currentValue(row).toString(), accepted ? value : before);
    QCOMPARE(answer.answered(), !accepted);
    // The message ends with the refused key, for example ": Rt_0.", so a user can find the entry
    // in the file.
    if (!accepted)
        QVERIFY2(answer.text().endsWith(QStringLiteral(": %1.").arg(key)), qPrintable(answer.text()));
}

void tst_Va39001ModelFile::savedFile_readsBackWithoutRefusal()
{
    // Every value the program itself writes is a value of its row.
    m_model->setData(m_model->index(Va39001Model::FirstRtRow, 0), 12);
    m_model->setData(m_model->index(Va39001Model::J2Pin11Row, 0), 1);
    m_model->setData(m_model->index(Va39001Model::TxTimeoutRow, 0), 1);
    m_model->setData(m_model->index(Va39001Model::MusicOutputLevelRow, 0), QStringLiteral("-3"));
    const QString saved = VCore::programPath(QStringLiteral("files/saved.cvn"));
    QVERIFY(m_model->writeFile(saved, false));
    // A second model beside the first, so the rows of both can be compared after the read.
    Va39001Model other;
    other.afterCreated();
    other.newFile();
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    QVERIFY(other.readFile(saved));
    QCoreApplication::processEvents();
    QVERIFY(!answer.answered());
    // All rows are compared, not just the four set above, so a value that comes from a default or
    // from another row's rule must survive saving too.
    for (int row = 0; row < Va39001Model::RowCount; ++row)
        QCOMPARE(other.currentValue(row).toString(), m_model->currentValue(row).toString());
}

// Maps each version 0 key, written as group/key, to its row and to the text the row shows
// afterwards. The rows are plain numbers, so a row inserted into the model shifts them and makes
// these tests fail until the mapping is looked at again.
void tst_Va39001ModelFile::versionZero_keys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("expected");
    QTest::newRow("legend 0") << "Frontpanel/ButtonLegend0" << "COM2" << 1 << "COM2";
    // Legends count from 0 and their rows from 1, so legend 18 is in row 19.
    QTest::newRow("legend 18") << "Frontpanel/ButtonLegend18" << "----" << 19 << "----";
    QTest::newRow("radio 3") << "Rts/Rt0" << "3" << 20 << "3";
    // Radio numbers up to 3 stay as they are, and from 4 on they move up by six: 4 becomes 10 and
    // 12 becomes 18.
    QTest::newRow("radio 4") << "Rts/Rt1" << "4" << 21 << "10";
    QTest::newRow("radio 12") << "Rts/Rt12" << "12" << 32 << "18";
    // Receiver levels are brought to two decimals, the form of the row's own entries: 1.5 becomes
    // 1.50. Transmitter levels further down get three, so 0.12 becomes 0.120.
    QTest::newRow("rx level") << "Receivers/Bus0Dev1Ivr0" << "1.5" << 33 << "1.50";
    QTest::newRow("rx dev2 1") << "Receivers/Bus0Dev2Ivr1" << "0.75" << 38 << "0.75";
    // The receiver keys do not follow the row order: Ivr2 of Dev2 goes to row 41 while Ivr3 goes
    // to row 39, with row 40 filled from Dev3. The mapping cannot be worked out from the numbers
    // in the key.
    QTest::newRow("rx dev2 2") << "Receivers/Bus0Dev2Ivr2" << "0.5" << 41 << "0.50";
    QTest::newRow("rx dev2 3") << "Receivers/Bus0Dev2Ivr3" << "2" << 39 << "2.00";
    QTest::newRow("rx dev3 1") << "Receivers/Bus0Dev3Ivr1" << "1" << 43 << "1.00";
    QTest::newRow("rx dev3 2") << "Receivers/Bus0Dev3Ivr2" << "1.25" << 40 << "1.25";
    QTest::newRow("rx dev3 3") << "Receivers/Bus0Dev3Ivr3" << "1.5" << 44 << "1.50";
    QTest::newRow("composite") << "Receivers/Bus0Dev4Ivr2" << "0.5" << 46 << "0.50";
    QTest::newRow("detector") << "Receivers/Bus0Dev4Ivr1" << "-3" << 45 << "-3";
    QTest::newRow("tx level") << "Transmitters/Bus1Dev1Ivr0" << "0.12" << 47 << "0.120";
    QTest::newRow("tx dev2 1") << "Transmitters/Bus1Dev2Ivr1" << "1" << 52 << "1.000";
    QTest::newRow("timeout") << "Transmitters/Bus1Dev4Io0" << "1" << 53 << "1";
    QTest::newRow("duplex") << "Transmitters/Bus1Dev4Io5" << "1" << 54 << "1";
    QTest::newRow("pa sidetone") << "Sidetones/Bus1Dev2Ivr2" << "-3" << 56 << "-3";
    QTest::newRow("mfs") << "Connector/multifunctionswitch" << "1" << 57 << "1";
    QTest::newRow("j1 pin 14") << "Connector/Bus0Dev0Io4" << "1" << 58 << "1";
    QTest::newRow("j2 pin 13") << "Connector/j2Pin13" << "2" << 64 << "2";
    QTest::newRow("store alerts") << "Alerts/StoreAlerts" << "1" << 84 << "1";
    QTest::newRow("alert file 3") << "Alerts/AudioFile3" << "C:\\a3.wav" << 87 << "C:\\a3.wav";
    QTest::newRow("alert level 3") << "Alerts/Bus1Dev3Ivr3" << "-3" << 90 << "-3";
    QTest::newRow("mute rx") << "AudioMuting/Bus0Dev0Io0" << "0" << 65 << "0";
    QTest::newRow("mute alert") << "AudioMuting/Bus1Dev4Io3" << "1" << 67 << "1";
    QTest::newRow("mute music") << "AudioMuting/mutemusic" << "0" << 68 << "0";
    QTest::newRow("cvr") << "CVR/Bus0Dev4Ivr3" << "0.3" << 70 << "0.300";
    QTest::newRow("music") << "Music/Bus1Dev3Ivr2" << "-3" << 73 << "-3";
    QTest::newRow("rear music") << "Music/Bus0Dev0Io5" << "1" << 75 << "1";
    // The ICS type is stored the other way round in version 0: 1 becomes 0 and 0 becomes 1.
    QTest::newRow("ics type 1") << "ICS/Bus1Dev5Io8" << "1" << 78 << "0";
    QTest::newRow("ics type 0") << "ICS/Bus1Dev5Io8" << "0" << 78 << "1";
    // No ICS key in the file at all: the row gets 0, the same as for a stored 1.
    QTest::newRow("ics type absent") << "Rts/Rt0" << "1" << 78 << "0";
    QTest::newRow("ics loads") << "ICS/Bus1Dev0Ivr1" << "3" << 80 << "3";
    QTest::newRow("lighting") << "Lighting/Bus1Dev2Ivr3" << "1" << 81 << "1";
    QTest::newRow("vox") << "VOX/Bus1Dev0Ivr0" << "2" << 82 << "2.00";
    QTest::newRow("pax") << "VOX/Bus1Dev5Io7" << "1" << 83 << "1";
}

void tst_Va39001ModelFile::versionZero_keys()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(int, row);
    QFETCH(QString, expected);
    // The product stands under Device, not Product, and there is no Version key, which is the
    // version 0 form.
    QByteArray file = "[Corvane]\nDevice=VA39-001\n";
    if (!key.isEmpty()) {
        const int slash = key.indexOf(QLatin1Char('/'));
        QString escaped = value;
        escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
        // The part before the slash becomes the group and the rest the key: "Rts/Rt0" with 3 gives
        // the group [Rts] holding Rt0="3". Values are quoted, with backslashes doubled for the
        // alert path.
        file += "\n[" + key.left(slash).toUtf8() + "]\n" + key.mid(slash + 1).toUtf8() + "=\"" + escaped.toUtf8()
                + "\"\n";
    }
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    QVERIFY(open(file));
    QCoreApplication::processEvents();
    QVERIFY2(!answer.answered(), qPrintable(answer.text()));
    QCOMPARE(text(row), expected);
    // Only a value other than the row's default shows that the key was read; the ICS type's
    // rows show both sides of its inversion instead.
    if (!key.isEmpty() && row != Va39001Model::IcsTypeRow)
        QVERIFY(expected != m_model->data(m_model->index(row, Va39001Model::DefaultValueColumn), Qt::EditRole).toString());
}

// The comment can stand in either of two groups. With both present, the one in [Audio Controller]
// wins and the older group is ignored.
void tst_Va39001ModelFile::versionZero_comment_data()
{
    QTest::addColumn<QByteArray>("groups");
    QTest::addColumn<QString>("comment");
    QTest::newRow("audio controller") << QByteArray("[Audio Controller]\ncommentsTextEdit=new one\n"
                                                    "[Single Transmit Channel Audio Controller]\ncommentsTextEdit=old\n")
                                      << "new one";
    QTest::newRow("older") << QByteArray("[Single Transmit Channel Audio Controller]\ncommentsTextEdit=old one\n")
                           << "old one";
}

void tst_Va39001ModelFile::versionZero_comment()
{
    QFETCH(QByteArray, groups);
    QFETCH(QString, comment);
    // The angle brackets are there on purpose: the comment is HTML, and a file name put in
    // unescaped would be taken for a tag and vanish from the note.
    QVERIFY(open("[Corvane]\nDevice=VA39-001\n\n" + groups, QStringLiteral("old<file>.cvn")));
    QCOMPARE(text(Va39001Model::CommentsRow),
             comment + QStringLiteral("<br>Note: the data in this file was imported from the Corvane v0.6.x file '")
                 + m_lastFile.toHtmlEscaped() + QLatin1Char('\''));
}

void tst_Va39001ModelFile::versionZero_importIsNewData()
{
    QVERIFY(open("[Corvane]\nDevice=VA39-001\n\n[CVR]\nBus0Dev4Ivr3=0.3\n"));
    // An import has no file name, so a plain save cannot write the new layout over the old file.
    QCOMPARE(m_model->fileName(), QString());
    QVERIFY(m_model->isUntitled());
    QVERIFY(!m_model->isModified());
    // The CVR level's rule ran: its two other lists follow.
    QCOMPARE(text(Va39001Model::CvrOutputLevelDoubleRow), QStringLiteral("0.600"));
    // From the imported 0.3, doubling gives 0.600 and halving 0.150, both in the three decimals of
    // the CVR lists.
    QCOMPARE(text(Va39001Model::CvrOutputLevelHalfRow), QStringLiteral("0.150"));
    // Rows the old file could not have hold their defaults.
    for (int row = Va39001Model::ThirdCrewTxRow; row <= Va39001Model::PaPttEnableRow; ++row) {
        // Checked apart from the text, because an invalid value turns into an empty string and
        // could pass for an empty default.
        QVERIFY2(m_model->currentValue(row).isValid(), qPrintable(QString::number(row)));
        QCOMPARE(m_model->currentValue(row).toString(),
                 m_model->data(m_model->index(row, Va39001Model::DefaultValueColumn), Qt::EditRole).toString());
    }

    // A file of the current layout is its own file again.
    const QString saved = VCore::programPath(QStringLiteral("files/new.cvn"));
    QVERIFY(m_model->writeFile(saved, false));
    QVERIFY(m_model->readFile(saved));
    QCOMPARE(m_model->fileName(), saved);
    QVERIFY(!m_model->isUntitled());
}

// Stored sounds of a version 0 file go through the same placing as those of the current layout,
// path cleaning included, and are written under the current keys at the next save.
void tst_Va39001ModelFile::versionZero_alerts_filledAndSavedAgain()
{
    const QByteArray wav = tinyWav('\x12');
    // Paths and audio are in separate groups here and are matched by number, counting from 1:
    // AudioFile1 belongs with Alert1, and both end up as alert 0 of the model.
    QVERIFY(open("[Corvane]\nDevice=VA39-001\n\n[Alerts]\nStoreAlerts=1\nAudioFile1=\"C:\\\\old\\\\beep.wav\"\n"
                 "AudioFile2=\"..\\\\..\\\\up.wav\"\n\n[AlertData]\nAlert1=@ByteArray("
                 + wav.toBase64() + ")\nAlert2=@ByteArray(" + tinyWav('\x13').toBase64() + ")\n"));
    QCOMPARE(text(Va39001Model::FirstAlertAudioFileRow), alertsPath(QStringLiteral("beep.wav")));
    QCOMPARE(readAll(alertsPath(QStringLiteral("beep.wav"))), wav);
    QCOMPARE(text(Va39001Model::FirstAlertAudioFileRow + 1), alertsPath(QStringLiteral("up.wav")));
    QVERIFY(!QFileInfo::exists(VCore::programPath(QStringLiteral("../up.wav"))));
    QCOMPARE(m_model->alertAudio().at(0)->rawData(), wav);

    const QString saved = VCore::programPath(QStringLiteral("files/new.cvn"));
    QVERIFY(m_model->writeFile(saved, false));
    QCOMPARE(storedAudio(readAll(saved), 0), byteArrayForm(wav));
}

void tst_Va39001ModelFile::versionZero_valuesChecked_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("row");
    // The row's value before the read; empty expected: the value is refused and the row keeps it.
    QTest::addColumn<QString>("kept");
    // The expected text is the converted one, so an accepted value can differ from the stored
    // text, such as radio 4 giving 10.
    QTest::addColumn<QString>("expected");
    QTest::newRow("legend") << "Frontpanel/ButtonLegend0" << "COM2" << 1 << "----" << "COM2";
    // Legends "New..." makes on any button, and shorter ones as a read shows them.
    QTest::newRow("legend of another button") << "Frontpanel/ButtonLegend0" << "EMER" << 1 << "COM2" << "EMER";
    QTest::newRow("legend too long") << "Frontpanel/ButtonLegend0" << "ZZZZZZZZ" << 1 << "COM2" << "";
    QTest::newRow("legend case") << "Frontpanel/ButtonLegend18" << "dme" << 19 << "----" << "dme";
    QTest::newRow("radio") << "Rts/Rt1" << "4" << 21 << "12" << "10";
    QTest::newRow("radio wraps") << "Rts/Rt0" << "300" << 20 << "12" << "";
    // Read as a number, a text would become radio 0.
    QTest::newRow("radio text") << "Rts/Rt0" << "abc" << 20 << "12" << "";
    QTest::newRow("rx level") << "Receivers/Bus0Dev1Ivr0" << "1.5" << 33 << "2.50" << "1.50";
    QTest::newRow("rx level nan") << "Receivers/Bus0Dev1Ivr0" << "nan" << 33 << "2.50" << "";
    QTest::newRow("rx level text") << "Receivers/Bus0Dev1Ivr0" << "abc" << 33 << "2.50" << "";
    // Sent as the nearer entry, were it taken.
    QTest::newRow("rx level between entries") << "Receivers/Bus0Dev1Ivr0" << "2.6" << 33 << "2.50" << "";
    QTest::newRow("tx level huge") << "Transmitters/Bus1Dev1Ivr0" << "1e308" << 47 << "0.123" << "";
    QTest::newRow("cvr text") << "CVR/Bus0Dev4Ivr3" << "loud" << 70 << "0.300" << "";
    QTest::newRow("vox text") << "VOX/Bus1Dev0Ivr0" << "x" << 82 << "2.00" << "";
    QTest::newRow("pin two") << "Transmitters/Bus1Dev4Io0" << "2" << 53 << "1" << "";
    QTest::newRow("switch") << "Connector/multifunctionswitch" << "-1" << 57 << "1" << "";
    QTest::newRow("check box") << "AudioMuting/mutemusic" << "2" << 68 << "1" << "";
}

// An imported value is checked as the row's value, as in a file of the current layout: a refused
// one keeps the row's value and the user is told its key.
void tst_Va39001ModelFile::versionZero_valuesChecked()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(int, row);
    QFETCH(QString, kept);
    QFETCH(QString, expected);
    // The read must leave this value alone when it refuses the new one. For the switch in row 57
    // the value 1 is not the default, as versionZero_keys checks, so a row put back to its default
    // would be noticed.
    m_model->setCurrentValue(row, kept);
    const int slash = key.indexOf(QLatin1Char('/'));
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    QVERIFY(open("[Corvane]\nDevice=VA39-001\n\n[" + key.left(slash).toUtf8() + "]\n" + key.mid(slash + 1).toUtf8()
                 + "=\"" + value.toUtf8() + "\"\n"));
    QCoreApplication::processEvents();
    QCOMPARE(text(row), expected.isEmpty() ? kept : expected);
    QCOMPARE(answer.answered(), expected.isEmpty());
    // The message names the key as the old file has it, group included, for example ": Rts/Rt0.",
    // and not the current key of the row.
    if (expected.isEmpty())
        QVERIFY2(answer.text().endsWith(QStringLiteral(": %1.").arg(key)), qPrintable(answer.text()));
}

void tst_Va39001ModelFile::readWhole_alertProblems_refuseTheFile_data()
{
    const QByteArray wav = tinyWav('\x21').toBase64();
    const QByteArray huge = QByteArray(5 * 1024 * 1024, '\x55').toBase64();
    // Ends inside the quoted path of the first alert. Each row adds its file name, the closing
    // quote and the audio group.
    const QByteArray v0 = "[Corvane]\nDevice=VA39-001\n\n[Alerts]\nStoreAlerts=1\nAudioFile1=\"C:\\\\old\\\\";
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QStringList>("refused");
    QTest::addColumn<QString>("logged");
    QTest::newRow("sound") << storedAlertFile(QStringLiteral("C:\\beep.wav"), wav) << QStringList() << QString();
    QTest::newRow("no wav name") << storedAlertFile(QStringLiteral("C:\\notes.txt"), wav)
                                 << QStringList{"AlertAudioFile_0"} << "is not a WAV file name";
    QTest::newRow("oversize audio") << storedAlertFile(QStringLiteral("C:\\beep.wav"), huge)
                                    << QStringList{"AlertAudioData_0"} << "stored audio is larger";
    // A sound alert of a file refused for a row is not placed either.
    QTest::newRow("refused row") << storedAlertFile(QStringLiteral("C:\\beep.wav"), wav) + "Rt_0=300\n"
                                 << QStringList{"Rt_0"} << "Rt_0";
    QTest::newRow("version 0 sound") << v0 + "beep.wav\"\n\n[AlertData]\nAlert1=@ByteArray(" + wav + ")\n"
                                     << QStringList() << QString();
    // As with refused values, the reported key is the one of the version 0 layout. A bad name is
    // reported under the path's key and oversize audio under the audio's key.
    QTest::newRow("version 0 no wav name") << v0 + "beep.mp3\"\n\n[AlertData]\nAlert1=@ByteArray(" + wav + ")\n"
                                           << QStringList{"Alerts/AudioFile1"} << "is not a WAV file name";
    QTest::newRow("version 0 oversize audio") << v0 + "beep.wav\"\n\n[AlertData]\nAlert1=@ByteArray(" + huge + ")\n"
                                              << QStringList{"AlertData/Alert1"} << "stored audio is larger";
}

// All or nothing (the TCP "-f"): an alert the file cannot restore refuses the file like a refused
// value, with no box, the problem in the log and nothing placed in the alerts folder.
void tst_Va39001ModelFile::readWhole_alertProblems_refuseTheFile()
{
    QFETCH(QByteArray, contents);
    QFETCH(QStringList, refused);
    QFETCH(QString, logged);
    const QString name = VCore::programPath(QStringLiteral("files/whole.cvn"));
    // Written here and not with open(), because open() ends in readFile(), which accepts a file
    // with a refused alert.
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(contents), qint64(contents.size()));
    file.close();
    // Both observers are created before the read, so they see what it logs and whether it brings
    // up a box.
    CorvaneTest::LogCapture log;
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    QStringList keys;
    // True exactly when no key is refused, and the list names the refused keys for the caller, who
    // gets no message box.
    QCOMPARE(m_model->readWholeFile(name, &keys), refused.isEmpty());
    QCoreApplication::processEvents();
    QVERIFY2(!answer.answered(), qPrintable(answer.text()));
    QCOMPARE(keys, refused);
    const QStringList placed = QDir(VCore::programPath(QStringLiteral("alerts"))).entryList(QDir::Files);
    // An accepted file has its sound placed as with readFile(). The return keeps the checks for a
    // refused file from running on it.
    if (refused.isEmpty()) {
        QCOMPARE(placed, QStringList{"beep.wav"});
        QCOMPARE(text(Va39001Model::FirstAlertAudioFileRow), alertsPath(QStringLiteral("beep.wav")));
        return;
    }
    QVERIFY2(placed.isEmpty(), qPrintable(placed.join(QLatin1Char(' '))));
    // The row stays as newFile() left it in init(). readFile() would have kept the stored path
    // here.
    QCOMPARE(text(Va39001Model::FirstAlertAudioFileRow), QString());
    QVERIFY(m_model->alertAudio().at(0)->rawData().isEmpty());
    // A refused file must not lend its name to the model, or a later save could overwrite it with
    // other data.
    QVERIFY(m_model->isUntitled());
    QVERIFY(log.contains(Logger::Warning, logged));
}

// The class with Q_OBJECT is defined in a source file, so its moc output has to be included after
// it. Without that the meta-object is undefined and the program does not link.
CORVANE_TEST_MAIN(tst_Va39001ModelFile)
#include "tst_va39001modelfile.moc"
