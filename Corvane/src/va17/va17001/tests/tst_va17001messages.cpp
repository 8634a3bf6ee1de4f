// The VA17-001's message operations against the simulated flashes over the pseudo-terminal the
// product link gives up for each run: what lands in the flashes, what comes back, the boxes and
// texts the user sees, and the link taken back without a second identification.
#ifndef Q_MOC_RUN
#include "cvncom.h"
#include "cvnoptions.h"
#include "cvnwav.h"
#include "flashlinkunit.h"
#include "logcapture.h"
#include "modalanswerer.h"
#include "productsim.h"
#include "serialport.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va17001.h"
#include "va17001flashprogrammer.h"
#include "va17001model.h"
#include "va17001selectmessagesdialog.h"
#include "va17messageheader.h"
#include "vcore.h"
#include "wavimage.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTextStream>
#include <QtEndian>

#include <memory>
#endif

namespace {
constexpr int va17MsgPort = 7;
constexpr qint64 va17MsgPageProgramUs = 300;
constexpr qint64 va17MsgChipEraseUs = 3000;
constexpr int va17MsgHeaderAddress = 0x7FC00;
// The simulated flashes of messages 1 to 3 (their slave-select lines).
constexpr quint8 va17MsgFlashes[] = {0x01, 0x02, 0x04};

QByteArray va17MsgAudio(int count, int seed)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes.append(char(seed + 3 * i + (i >> 8)));
    return bytes;
}

QByteArray va17MsgSwapped(const QByteArray &bytes)
{
    QByteArray swapped = bytes;
    for (int i = 0; i + 1 < swapped.size(); i += 2) {
        swapped[i] = bytes.at(i + 1);
        swapped[i + 1] = bytes.at(i);
    }
    return swapped;
}

// What the user saw of the modal windows, in order: a selection dialog as its title, note and
// box texts (a disabled box in brackets, an italic text between slashes), a message box as its
// title and text.
struct Va17MsgSeen
{
    QStringList windows;
};

// Answers the selection dialog by clicking the boxes marked '1' in pick and then OK; message
// boxes by OK.
std::function<void(QWidget *)> va17MsgAnswer(const QString &pick, Va17MsgSeen *seen)
{
    return [pick, seen](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            seen->windows << box->windowTitle() + QStringLiteral(": ") + box->text();
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            return;
        }
        auto *dialog = qobject_cast<Va17001SelectMessagesDialog *>(modal);
        QVERIFY(dialog);
        QStringList boxes;
        for (QCheckBox *check : dialog->checkBoxes()) {
            const QString text = check->font().italic() ? QStringLiteral("/%1/").arg(check->text()) : check->text();
            boxes << (check->isEnabled() ? text : QStringLiteral("[%1]").arg(text));
        }
        seen->windows << dialog->windowTitle() + QStringLiteral(" | ") + dialog->noteLabel()->text()
                             + QStringLiteral(" | ") + boxes.join(QStringLiteral(" | "));
        for (int i = 0; i < pick.size(); ++i) {
            if (pick.at(i) == QLatin1Char('1'))
                QTest::mouseClick(dialog->checkBoxes().at(i), Qt::LeftButton);
        }
        QPushButton *ok = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        if (ok->isEnabled())
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            dialog->reject();
    };
}
} // namespace

class tst_Va17001Messages : public QObject, private FlashLinkUnit
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void write_message1_audioPaddingHeaderInOrder();
    void read_givesTheWrittenImageBack_fileRowFirst();
    void erase_messages2And3_touchesTheirFlashesOnly();
    void busyFlash_failsFirstEraseSkipsTheRest();
    void refusals_nothingErasedOrRead_data();
    void refusals_nothingErasedOrRead();
    void pageSizes_unsupportedOnesReplaced_data();
    void pageSizes_unsupportedOnesReplaced();
    void writeDialog_textsOfFilesAndFlashes();
    void paced_writeAndHeaderReadAtTheInstalledSpeeds();
    void productRead_readsTheMessageHeaders();
    void write_faultedPageProgram_reportedWithMessageNumber_data();
    void write_faultedPageProgram_reportedWithMessageNumber();
    void read_audioNotMatchingHeaderCrc_reported();
    void failedReopen_shownThenLinkClosed();
    void runAfterFailedRun_drainsTheLineAndSucceeds();

private:
    std::unique_ptr<Va17001> connectedUnit(ProductSim::Delivery delivery);
    Va17001Model *rows(Va17001 &product) const;
    // A message with its file row and its wave of audio bytes.
    void assignMessage(Va17001 &product, int message, const QString &fileName, const QByteArray &audio);
    // Starts the run and waits for its end; the modal windows are answered meanwhile.
    void run(Va17001 &product, const std::function<void()> &start, const QString &pick, Va17MsgSeen *seen);
    // The link is back with the product as before the run, and a product read works.
    void verifyLinkTakenBack(Va17001 &product);
    QStringList flashLogSteps() const;
    // A product read, its box answered, and the header read after it.
    void readUnit(Va17001 &product);
};

void tst_Va17001Messages::initTestCase()
{
    QVERIFY(StagedFiles::installLevelTables());
    QVERIFY(StagedFiles::install(QStringLiteral("products/va17001/va17001.dat")));
    g_cvnOptions = new CvnOptions(QStringList(), this);
    // The flash log goes to the working directory: this test's own folder.
    QVERIFY(QDir::setCurrent(VCore::programFolder()));
}

void tst_Va17001Messages::init()
{
    setUpLink();
    QFile::remove(QStringLiteral("va17flashio.txt"));
}

void tst_Va17001Messages::cleanup()
{
    tearDownLink();
}

Va17001Model *tst_Va17001Messages::rows(Va17001 &product) const
{
    return qobject_cast<Va17001Model *>(product.model);
}

std::unique_ptr<Va17001> tst_Va17001Messages::connectedUnit(ProductSim::Delivery delivery)
{
    if (!loadUnit(QStringLiteral(VA17001_IMAGE_DIR "/va17-001.json")))
        return nullptr;
    m_sim->setFlashBusyTimes(va17MsgPageProgramUs, va17MsgChipEraseUs);
    if (!startUnit(delivery, va17MsgPort))
        return nullptr;
    auto product = newProduct<Va17001>();
    Va17001Model *model = rows(*product);
    model->flashReceiveTimeout = RxTimeoutMs;
    model->flashLogData = 1;
    product->setConnected(true);
    return product;
}

void tst_Va17001Messages::assignMessage(Va17001 &product, int message, const QString &fileName,
                                        const QByteArray &audio)
{
    Va17001Model *model = rows(product);
    model->messageWaves.at(message)->setRawData(CorvaneTest::wavImage(audio));
    model->setData(model->index(Va17001Model::FirstAudioFileRow + message, CvnModel::CurrentValueColumn), fileName,
                   Qt::EditRole);
}

void tst_Va17001Messages::run(Va17001 &product, const std::function<void()> &start, const QString &pick,
                              Va17MsgSeen *seen)
{
    QSignalSpy available(&product, &CvnProduct::availableStatusChanged);
    CorvaneTest::ModalAnswerer answer(va17MsgAnswer(pick, seen), 2);
    const int opensBefore = m_portOpens;
    const CvnCom::ComState stateBefore = m_com->comState();
    start();
    QTRY_VERIFY_WITH_TIMEOUT(!available.isEmpty() && available.last().at(0).toBool(), WaitMs);
    QVERIFY(!available.first().at(0).toBool());
    QCOMPARE(available.count(), 2);
    QCOMPARE(m_status->currentMessage(), QStringLiteral("Ready."));
    QVERIFY(m_progress->isHidden());
    // The link's state machine was never told; its transmit delay is the options' again.
    QCOMPARE(m_com->comState(), stateBefore);
    QCOMPARE(m_com->txDelay(), g_cvnOptions->txDelay());
    // The simulated bridge saw the link's reopen.
    QTRY_VERIFY(m_portOpens > opensBefore);
}

void tst_Va17001Messages::verifyLinkTakenBack(Va17001 &product)
{
    QCOMPARE(m_com->comMode(), CvnCom::ProtocolMode);
    QVERIFY(m_com->serialPort()->isOpen());
    QCOMPARE(m_com->serialPort()->baudRate(), QStringLiteral("9600"));
    QCOMPARE(m_sim->bridgeBaudRate(), 9600);
    QCOMPARE(m_opened, 1);

    // Nothing went out since the link opened the port again: no handshake, no header read.
    QCOMPARE(m_sim->received().mid(m_receivedAtOpen), QByteArray());

    // The product is read as ever; the message headers follow it.
    readUnit(product);
    QCOMPARE(m_status->currentMessage(), QStringLiteral("Ready."));
    QCOMPARE(m_com->comState(), CvnCom::ProductConnected);
    QCOMPARE(m_com->comMode(), CvnCom::ProtocolMode);
    QCOMPARE(m_opened, 1);
}

void tst_Va17001Messages::readUnit(Va17001 &product)
{
    QSignalSpy available(&product, &CvnProduct::availableStatusChanged);
    // The files assigned to the messages are edits; a read would ask to keep them first.
    product.model->setModified(false);
    // A second box (a failed header read) is answered too, so that it fails the test with its
    // text instead of holding it in the box's event loop.
    CorvaneTest::ModalAnswerer box(QMessageBox::Ok, 2);
    product.readProduct();
    QTRY_VERIFY_WITH_TIMEOUT(!available.isEmpty() && available.last().at(0).toBool(), WaitMs);
    QCOMPARE(box.texts(), QStringList{QStringLiteral("Finished reading data from the VA17-001.")});
    QCOMPARE(available.count(), 2);
}

QStringList tst_Va17001Messages::flashLogSteps() const
{
    QFile file(QStringLiteral("va17flashio.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList steps;
    const QStringList lines = QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.contains(QLatin1String(" finished.")) || line.contains(QLatin1String(" finished. ")))
            steps << line.mid(line.indexOf(QLatin1String("> ")) + 2).section(QLatin1String(" finished"), 0, 0);
    }
    return steps;
}

void tst_Va17001Messages::write_message1_audioPaddingHeaderInOrder()
{
    auto product = connectedUnit(ProductSim::Pieces);
    QVERIFY(product);
    const QByteArray audio = va17MsgAudio(1000, 5);
    assignMessage(*product, 0, QStringLiteral("alert.wav"), audio);

    Va17MsgSeen seen;
    run(*product, [&] { product->writeMessagesTriggered(); }, QStringLiteral("100"), &seen);
    QCOMPARE(seen.windows.value(1), QStringLiteral("Finished: Finished writing messages to the VA17-001."));

    const quint8 flash = va17MsgFlashes[0];
    QCOMPARE(m_sim->readMemory(0, flash, 0, 1024), va17MsgSwapped(audio) + QByteArray(24, char(0xFF)));
    QCOMPARE(m_sim->readMemory(0, flash, 1024, 16), QByteArray(16, char(0xFF)));
    const QByteArray image = m_sim->readMemory(0, flash, va17MsgHeaderAddress, 512);
    QCOMPARE(image.mid(Va17MessageHeader::HeaderSize), QByteArray(512 - Va17MessageHeader::HeaderSize, char(0xFF)));
    Va17MessageHeader stored;
    QVERIFY(stored.setData(image));
    QCOMPARE(stored.readFileName(), QStringLiteral("alert.wav"));
    QCOMPARE(stored.readWavDataCrc(), rows(*product)->messageWaves.at(0)->calculateCrc());
    QCOMPARE(stored.readHeaderCrc(), stored.calculateReadHeaderCrc());
    QCOMPARE(qFromLittleEndian(stored.readWavHeader().subChunk2Size), 1000u);
    // Flashes 2 and 3 saw nothing.
    QCOMPARE(m_sim->readMemory(0, va17MsgFlashes[1], va17MsgHeaderAddress, 16), QByteArray(16, char(0xFF)));

    QCOMPARE(flashLogSteps(), (QStringList{"Erasing Device 0", "Writing Device 0 Audio", "Writing Device 0 Header",
                                           "Verifying Device 0 Audio", "Reading Device 0 Header"}));
    // The header read at the end shows the message as the flash holds it.
    Va17MessageHeader *header = product->messageHeader(0);
    QVERIFY(header->isValid());
    QCOMPARE(header->readFileName(), QStringLiteral("alert.wav"));
    QString report;
    QTextStream stream(&report);
    product->productDataHeader(ProductDataHeader::CurrentHeader)->output(stream);
    QVERIFY2(report.contains(QStringLiteral("alert.wav")), qPrintable(report));
    QVERIFY2(report.contains(QStringLiteral("0.02 secs.")), qPrintable(report));
    QVERIFY(!product->messageHeader(1)->isValid());

    verifyLinkTakenBack(*product);
}

void tst_Va17001Messages::read_givesTheWrittenImageBack_fileRowFirst()
{
    auto product = connectedUnit(ProductSim::Fast);
    QVERIFY(product);
    const QByteArray audio = va17MsgAudio(1000, 9);
    assignMessage(*product, 1, QStringLiteral("gear.wav"), audio);
    const QByteArray written = rows(*product)->messageWaves.at(1)->rawData();
    Va17MsgSeen seen;
    run(*product, [&] { product->writeMessagesTriggered(); }, QStringLiteral("010"), &seen);

    // Another file is assigned meanwhile; the read brings the flash's back.
    assignMessage(*product, 1, QStringLiteral("other.wav"), va17MsgAudio(10, 1));
    QString fileRowAtAudioRead;
    connect(m_status.get(), &QStatusBar::messageChanged, this, [&](const QString &text) {
        if (text == QLatin1String("Reading Message 2 Audio."))
            fileRowAtAudioRead = product->messageFileName(1);
    });
    seen.windows.clear();
    run(*product, [&] { product->readMessagesTriggered(); }, QStringLiteral("010"), &seen);
    QCOMPARE(seen.windows.value(0),
             QStringLiteral("Select Messages to Read | Note: reading messages is a lengthy process, expect "
                            "approximately 75 seconds to read each 2 seconds of message. | [/Message Not "
                            "Programmed/] | gear.wav [0.02 secs] | [/Message Not Programmed/]"));
    QCOMPARE(seen.windows.value(1), QStringLiteral("Finished: Finished reading messages from the VA17-001."));
    QCOMPARE(fileRowAtAudioRead, QStringLiteral("gear.wav"));
    QCOMPARE(product->messageFileName(1), QStringLiteral("gear.wav"));
    QCOMPARE(rows(*product)->messageWaves.at(1)->rawData(), written);
    verifyLinkTakenBack(*product);
}

void tst_Va17001Messages::erase_messages2And3_touchesTheirFlashesOnly()
{
    auto product = connectedUnit(ProductSim::Fast);
    QVERIFY(product);
    for (const quint8 flash : va17MsgFlashes)
        QVERIFY(m_sim->writeMemory(0, flash, 0, QByteArray("kept")));
    // Each step's bar starts afresh (busy until its first page), not where the step before ended.
    QStringList barAtStep;
    connect(m_status.get(), &QStatusBar::messageChanged, this, [&](const QString &text) {
        if (text.startsWith(QLatin1String("Erasing")) || text.startsWith(QLatin1String("Reading")))
            barAtStep << QStringLiteral("%1 %2/%3").arg(text).arg(m_progress->value()).arg(m_progress->maximum());
    });
    Va17MsgSeen seen;
    run(*product, [&] { product->eraseMessagesTriggered(); }, QStringLiteral("011"), &seen);
    QCOMPARE(barAtStep, (QStringList{"Erasing Message 2. 0/0", "Reading Message 2 Header. 0/0",
                                     "Erasing Message 3. 0/0", "Reading Message 3 Header. 0/0"}));
    QCOMPARE(seen.windows,
             (QStringList{"Select Messages to Erase |  | Message Not Programmed | Message Not Programmed | Message Not "
                          "Programmed",
                          "Finished: Finished erasing messages in the VA17-001."}));
    QCOMPARE(m_sim->readMemory(0, va17MsgFlashes[0], 0, 4), QByteArray("kept"));
    QCOMPARE(m_sim->readMemory(0, va17MsgFlashes[1], 0, 4), QByteArray(4, char(0xFF)));
    QCOMPARE(m_sim->readMemory(0, va17MsgFlashes[2], 0, 4), QByteArray(4, char(0xFF)));
    QCOMPARE(flashLogSteps(), (QStringList{"Erasing Device 1", "Reading Device 1 Header", "Erasing Device 2",
                                           "Reading Device 2 Header"}));
    verifyLinkTakenBack(*product);
}

void tst_Va17001Messages::busyFlash_failsFirstEraseSkipsTheRest()
{
    auto product = connectedUnit(ProductSim::Fast);
    QVERIFY(product);
    rows(*product)->flashWriteTimeout = 300;
    for (const quint8 flash : va17MsgFlashes)
        QVERIFY(m_sim->writeMemory(0, flash, 0, QByteArray("kept")));
    QVERIFY(m_sim->holdFlashBusy(0, va17MsgFlashes[0], true));
    Va17MsgSeen seen;
    run(*product, [&] { product->eraseMessagesTriggered(); }, QStringLiteral("111"), &seen);
    QCOMPARE(seen.windows.value(1), QStringLiteral("Error: Timeout waiting for WIP clear."));
    QCOMPARE(seen.windows.size(), 2);
    QVERIFY(flashLogSteps().isEmpty());
    QCOMPARE(m_sim->readMemory(0, va17MsgFlashes[1], 0, 4), QByteArray("kept"));
    QCOMPARE(m_sim->readMemory(0, va17MsgFlashes[2], 0, 4), QByteArray("kept"));
    QVERIFY(m_sim->holdFlashBusy(0, va17MsgFlashes[0], false));
    verifyLinkTakenBack(*product);
}

// What the operations refuse before a flash is touched, or for one flash before its audio is read.
void tst_Va17001Messages::refusals_nothingErasedOrRead_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("box");
    QTest::newRow("audio longer than the flash below the header")
        << "write" << "Error: Message 1 is too long for the VA17-001: 523520 bytes of audio, the flash holds 523264.";
    QTest::newRow("header giving more audio than the flash holds")
        << "read" << "Error: The header of message 1 gives 523265 bytes of audio, more than the flash holds.";
}

void tst_Va17001Messages::refusals_nothingErasedOrRead()
{
    QFETCH(QString, what);
    QFETCH(QString, box);
    auto product = connectedUnit(ProductSim::Fast);
    QVERIFY(product);
    QVERIFY(m_sim->writeMemory(0, va17MsgFlashes[0], 0, QByteArray("kept")));
    Va17MsgSeen seen;
    if (what == QLatin1String("write")) {
        // One byte past the header address after padding to whole pages.
        assignMessage(*product, 0, QStringLiteral("long.wav"), QByteArray(va17MsgHeaderAddress + 1, char(0x11)));
        CorvaneTest::ModalAnswerer answer(va17MsgAnswer(QStringLiteral("100"), &seen), 2);
        m_sim->clearReceived();
        product->writeMessagesTriggered();
        QTRY_COMPARE(answer.answeredCount(), 2);
        QCOMPARE(m_sim->received(), QByteArray());
        QCOMPARE(m_com->comMode(), CvnCom::ProtocolMode);
    } else {
        Va17MessageHeader header;
        const QByteArray image = header.data(0x1234, CorvaneTest::wavHeader(va17MsgHeaderAddress + 1), QStringLiteral("huge.wav"));
        QVERIFY(m_sim->writeMemory(0, va17MsgFlashes[0], va17MsgHeaderAddress, image));
        run(*product, [&] { product->readMessageHeadersTriggered(); }, QString(), &seen);
        QVERIFY(product->messageHeader(0)->isValid());
        seen.windows.clear();
        assignMessage(*product, 0, QStringLiteral("mine.wav"), va17MsgAudio(4, 0));
        run(*product, [&] { product->readMessagesTriggered(); }, QStringLiteral("100"), &seen);
        // Nothing of the message was taken over.
        QCOMPARE(product->messageFileName(0), QStringLiteral("mine.wav"));
        QCOMPARE(rows(*product)->messageWaves.at(0)->audioData(), va17MsgAudio(4, 0));
        QVERIFY(!flashLogSteps().contains(QStringLiteral("Reading Device 0 Data")));
    }
    QCOMPARE(seen.windows.value(1), box);
    QCOMPARE(m_sim->readMemory(0, va17MsgFlashes[0], 0, 4), QByteArray("kept"));
    verifyLinkTakenBack(*product);
}

// Pages that would miss the header address are replaced by the sizes that meet it.
void tst_Va17001Messages::pageSizes_unsupportedOnesReplaced_data()
{
    QTest::addColumn<int>("readPageSize");
    QTest::addColumn<int>("writePageSize");
    QTest::newRow("read pages of 7 bytes") << 7 << 256;
    QTest::newRow("read pages beyond the bridge's buffer") << 256 << 256;
    QTest::newRow("write pages of 512 bytes") << 8 << 512;
    QTest::newRow("write pages of 128 bytes") << 8 << 128;
}

void tst_Va17001Messages::pageSizes_unsupportedOnesReplaced()
{
    QFETCH(int, readPageSize);
    QFETCH(int, writePageSize);
    auto product = connectedUnit(ProductSim::Fast);
    QVERIFY(product);
    rows(*product)->flashReadPageSize = readPageSize;
    rows(*product)->flashWritePageSize = writePageSize;
    assignMessage(*product, 2, QStringLiteral("short.wav"), va17MsgAudio(300, 2));
    Va17MsgSeen seen;
    run(*product, [&] { product->writeMessagesTriggered(); }, QStringLiteral("001"), &seen);
    QCOMPARE(seen.windows.value(1), QStringLiteral("Finished: Finished writing messages to the VA17-001."));
    QCOMPARE(m_sim->readMemory(0, va17MsgFlashes[2], 0, 512),
             va17MsgSwapped(va17MsgAudio(300, 2)) + QByteArray(212, char(0xFF)));
    Va17MessageHeader stored;
    QVERIFY(stored.setData(m_sim->readMemory(0, va17MsgFlashes[2], va17MsgHeaderAddress, 512)));
    // The header read after the write found it.
    QVERIFY(product->messageHeader(2)->isValid());
    QCOMPARE(product->messageHeader(2)->readFileName(), QStringLiteral("short.wav"));
}

void tst_Va17001Messages::writeDialog_textsOfFilesAndFlashes()
{
    auto product = connectedUnit(ProductSim::Fast);
    QVERIFY(product);
    Va17MsgSeen seen;
    // Nothing assigned: nothing can be picked.
    CorvaneTest::ModalAnswerer nothing(va17MsgAnswer(QStringLiteral("111"), &seen), 1);
    product->writeMessagesTriggered();
    QTRY_VERIFY(nothing.answered());
    QCOMPARE(seen.windows.value(0),
             QStringLiteral("Select Messages to Write | <b><center>Nothing to do, no Audio Files have been selected on "
                            "the Messages panel!</center></b> | [Audio file not selected.] | [Audio file not "
                            "selected.] | [Audio file not selected.]"));
    QCOMPARE(m_com->comMode(), CvnCom::ProtocolMode);

    // Message 1 written; then another file assigned to it and one to message 3 (88200 bytes: 2 s).
    assignMessage(*product, 0, QStringLiteral("first.wav"), va17MsgAudio(1000, 3));
    run(*product, [&] { product->writeMessagesTriggered(); }, QStringLiteral("100"), &seen);
    assignMessage(*product, 0, QStringLiteral("second.wav"), va17MsgAudio(2205, 4));
    rows(*product)->messageWaves.at(2)->setRawData(CorvaneTest::wavImage(QByteArray(88200, char(0))));
    rows(*product)->setData(rows(*product)->index(Va17001Model::FirstAudioFileRow + 2, CvnModel::CurrentValueColumn),
                            QStringLiteral("third.wav"), Qt::EditRole);
    seen.windows.clear();
    CorvaneTest::ModalAnswerer cancel(va17MsgAnswer(QString(), &seen), 1);
    product->writeMessagesTriggered();
    QTRY_VERIFY(cancel.answered());
    QCOMPARE(seen.windows.value(0), QStringLiteral("Select Messages to Write |  | second.wav [0.05 secs] --> first.wav "
                                                   "[0.02 secs] | [Audio file not selected.] | third.wav [2.00 secs]"));
    QCOMPARE(m_com->comMode(), CvnCom::ProtocolMode);
}

// The one paced run: the installed speeds, both sides back at 9600 baud at the end.
void tst_Va17001Messages::paced_writeAndHeaderReadAtTheInstalledSpeeds()
{
    auto product = connectedUnit(ProductSim::Paced);
    QVERIFY(product);
    QCOMPARE(rows(*product)->flashWriteBaudRate, 115200);
    QCOMPARE(rows(*product)->flashReadBaudRate, 115200);
    assignMessage(*product, 0, QStringLiteral("paced.wav"), va17MsgAudio(500, 7));
    Va17MsgSeen seen;
    run(*product, [&] { product->writeMessagesTriggered(); }, QStringLiteral("100"), &seen);
    QCOMPARE(seen.windows.value(1), QStringLiteral("Finished: Finished writing messages to the VA17-001."));
    QCOMPARE(m_sim->readMemory(0, va17MsgFlashes[0], 0, 512), va17MsgSwapped(va17MsgAudio(500, 7)) + QByteArray(12, char(0xFF)));
    QVERIFY(product->messageHeader(0)->isValid());
    // The bridge was switched to 115200 baud for the run and back.
    QVERIFY(m_sim->received().contains(QByteArray::fromHex("570030010050")));
    verifyLinkTakenBack(*product);
}

void tst_Va17001Messages::productRead_readsTheMessageHeaders()
{
    auto product = connectedUnit(ProductSim::Fast);
    QVERIFY(product);
    Va17MessageHeader header;
    const QByteArray image = header.data(0x55AA, CorvaneTest::wavHeader(44100), QStringLiteral("stored.wav"));
    QVERIFY(m_sim->writeMemory(0, va17MsgFlashes[1], va17MsgHeaderAddress, image));
    readUnit(*product);
    QVERIFY(!product->messageHeader(0)->isValid());
    QVERIFY(product->messageHeader(1)->isValid());
    QCOMPARE(product->messageHeader(1)->readFileName(), QStringLiteral("stored.wav"));
    QVERIFY(!product->messageHeader(2)->isValid());
    // No box after a header read.
    QCOMPARE(m_status->currentMessage(), QStringLiteral("Ready."));
    QCOMPARE(m_opened, 1);
}

void tst_Va17001Messages::write_faultedPageProgram_reportedWithMessageNumber_data()
{
    QTest::addColumn<QString>("during");
    // The last frame of the step before, a command without reply.
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("steps");
    // The erase ends by leaving program mode; the audio by setting the bridge back to 9600 baud.
    QTest::newRow("audio") << QStringLiteral("Writing Message 2 Audio.") << QByteArray::fromHex("4F0F50")
                           << QStringLiteral("Error: Message 2 does not read back as written: 1 bytes differ.")
                           << QStringList{"Erasing Device 1", "Writing Device 1 Audio", "Writing Device 1 Header",
                                          "Verifying Device 1 Audio"};
    QTest::newRow("header") << QStringLiteral("Writing Message 2 Header.") << QByteArray::fromHex("5700F0010250")
                            << QStringLiteral("Error: The header of message 2 does not read back as written.")
                            << QStringList{"Erasing Device 1", "Writing Device 1 Audio", "Writing Device 1 Header",
                                           "Verifying Device 1 Audio", "Reading Device 1 Header"};
}

// A byte of a page program corrupted on its way into the bridge: the flash takes it and says
// nothing; the read-back after the write does.
void tst_Va17001Messages::write_faultedPageProgram_reportedWithMessageNumber()
{
    QFETCH(QString, during);
    QFETCH(QByteArray, before);
    QFETCH(QString, text);
    QFETCH(QStringList, steps);
    auto product = connectedUnit(ProductSim::Fast);
    QVERIFY(product);
    const QByteArray audio = va17MsgAudio(600, 3);
    assignMessage(*product, 1, QStringLiteral("gear.wav"), audio);
    // Frames from the start of the write on: the two speed settings, program mode, then the
    // first page's write enable, chip select and first chunk; byte 5 is the second chunk's second.
    // The step before has ended, but on a loaded machine the pseudo-terminal can hand its last
    // frame to the simulator later, which would count it among these: the fault waits for it.
    auto arm = connect(m_status.get(), &QStatusBar::messageChanged, this, [this, during, before](const QString &shown) {
        if (shown != during)
            return;
        QVERIFY(QTest::qWaitFor([this, before] { return m_sim->received().endsWith(before); }, WaitMs));
        m_sim->injectFault({SimFaults::CommandCorrupt, 6, 5, -1});
    });
    Va17MsgSeen seen;
    run(*product, [&] { product->writeMessagesTriggered(); }, QStringLiteral("010"), &seen);
    disconnect(arm);

    QCOMPARE(m_sim->faultLog().size(), 1);
    QCOMPARE(seen.windows.value(1), text);
    QCOMPARE(flashLogSteps(), steps);
    verifyLinkTakenBack(*product);
}

void tst_Va17001Messages::read_audioNotMatchingHeaderCrc_reported()
{
    auto product = connectedUnit(ProductSim::Fast);
    QVERIFY(product);
    const QByteArray audio = va17MsgAudio(200, 4);
    Wav wave;
    wave.setRawData(CorvaneTest::wavImage(audio));
    Va17MessageHeader header;
    // The header names the audio as written; one byte of it changed in the flash since.
    const QByteArray image = header.data(wave.calculateCrc(), CorvaneTest::wavHeader(quint32(audio.size())),
                                         QStringLiteral("stored.wav"));
    QByteArray held = va17MsgSwapped(audio);
    held[17] = char(held.at(17) ^ 0x10);
    QVERIFY(m_sim->writeMemory(0, va17MsgFlashes[2], 0, held));
    QVERIFY(m_sim->writeMemory(0, va17MsgFlashes[2], va17MsgHeaderAddress, image));
    readUnit(*product);

    Va17MsgSeen seen;
    run(*product, [&] { product->readMessagesTriggered(); }, QStringLiteral("001"), &seen);
    QCOMPARE(seen.windows.value(1), QStringLiteral("Error: The audio of message 3 does not match the CRC in its header."));
}

// The product vanished while the link had given its port up: the reopen fails, the user is told,
// and only then is the link closed, so that the product shows as lost and a reconnect can find it.
void tst_Va17001Messages::failedReopen_shownThenLinkClosed()
{
    std::unique_ptr<Va17001> product = connectedUnit(ProductSim::Fast);
    QVERIFY(product);
    const QString portName = m_com->serialPort()->portName();
    QSignalSpy closed(m_com.get(), &CvnCom::connectionClosed);
    product->runCommand({QStringLiteral("comclose")});
    QVERIFY(!m_com->serialPort()->isOpen());
    QCOMPARE(closed.count(), 0);
    m_sim->stop();

    QString seen;
    CvnCom::ComState stateWhenShown = CvnCom::Closed;
    CorvaneTest::ModalAnswerer answer([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        seen = box->windowTitle() + QStringLiteral(": ") + box->text();
        stateWhenShown = m_com->comState();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    product->runCommand({QStringLiteral("comopen")});
    const QString text = QStringLiteral("Unable to reopen %1 for the VA17-001.").arg(portName);
    QCOMPARE(seen, QStringLiteral("Error: ") + text);
    QVERIFY(stateWhenShown != CvnCom::Closed);
    QCOMPARE(m_com->comState(), CvnCom::Closed);
    QCOMPARE(closed.count(), 1);
    QVERIFY(!m_com->serialPort()->isOpen());
    QCOMPARE(m_status->currentMessage(), text);
}

// A run after one that failed on its receive time-out starts on a clean line and succeeds.
void tst_Va17001Messages::runAfterFailedRun_drainsTheLineAndSucceeds()
{
    auto product = connectedUnit(ProductSim::Pieces);
    QVERIFY(product);
    runAfterFailedRun(
        product->flashProgrammer,
        [&] {
            Va17MsgSeen failed;
            run(*product, [&] { product->readMessageHeadersTriggered(); }, QString(), &failed);
            QCOMPARE(failed.windows, QStringList{QStringLiteral("Error: Timeout reading from VA17.")});
        },
        [&] {
            Va17MsgSeen seen;
            run(*product, [&] { product->readMessageHeadersTriggered(); }, QString(), &seen);
            QCOMPARE(seen.windows, QStringList());
            QCOMPARE(flashLogSteps(),
                     (QStringList{"Reading Device 0 Header", "Reading Device 1 Header", "Reading Device 2 Header"}));
        });
}

CORVANE_TEST_MAIN(tst_Va17001Messages)
#include "tst_va17001messages.moc"
