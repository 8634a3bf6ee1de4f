// The product's link operations (read, full write, field update, each with its checks) against
// the simulated test product over its pseudo-terminal.
#ifndef Q_MOC_RUN
#include "advancedproductpropertiesdialog.h"
#include "cvncom.h"
#include "cvnmodel.h"
#include "cvnoptions.h"
#include "cvnproductwidgets.h"
#include "device.h"
#include "frameaim.h"
#include "logcapture.h"
#include "modalanswerer.h"
#include "productdataheader.h"
#include "productinterface.h"
#include "productptr.h"
#include "productsim.h"
#include "testmain.h"
#include "testmodel.h"
#include "testproduct.h"
#include "vcore.h"
#include "vcrc.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QThread>
#include <QTimer>
#include <QUndoCommand>
#include <QUndoStack>

#include <functional>
#include <memory>
#endif

using CorvaneTest::LogCapture;
using CorvaneTest::ModalAnswerer;

namespace {

constexpr int LinkPort = 5;
constexpr quint8 HeaderEeprom = TestProductBoard::HeaderAddress;
constexpr quint8 Potentiometer = TestProductBoard::PotentiometerAddress;
constexpr int EepromSize = 0x100;
constexpr int PotSize = 15;
constexpr int HeaderSize = ProductDataHeader::HeaderSize;
constexpr int LinkConnectIntervalMs = 100;
constexpr int LinkResponseTimeoutMs = 1000;
constexpr int FaultTimeoutMs = 300;
constexpr int SignalWaitMs = 10000;
constexpr int QuietMs = 500;
// A connect interval that never ends within a test.
constexpr int EndlessMs = 3600 * 1000;
// Longer than any run of these tests may take; a run still waiting then counts as a hang.
constexpr int HangLimitMs = 30000;
// Wiper codes that are entries of the "Levels" table, so that they map back to themselves.
const QByteArray LevelCodes = QByteArray::fromHex("7F604830");
const QString Model = QStringLiteral("TEST-001");

using LinkProductPtr = CorvaneTest::ProductPtr<>;

enum Phase { ReadPhase, WritePhase, VerifyPhase, FieldVerifyPhase };
// What a write that the product loses went out with.
enum WriteRun { FullWrite, FieldUpdate, PropertiesWrite };
// Header bytes: the serial number's page, the program version, the time and data CRC.
constexpr int SerialPage = 0x10;
constexpr int VersionBytes = 40;
constexpr int StampBytes = 48;
// Faults beside the simulator's own: the port closed or the product gone at a command.
enum Cut { NoCut, ClosePortAt, VanishAt };

quint32 crcAfterHeader(const QByteArray &image)
{
    return VCrc::crc32(image.mid(HeaderSize), image.size() - HeaderSize);
}

int volumeRow(int index)
{
    return TestModel::FirstLevelRow + index;
}

// Figures of the fault runs, printed at the end.
struct FaultFigures
{
    int injected = 0;
    int failedCleanly = 0;
    int succeeded = 0;
    int falseSuccesses = 0;
    int hangs = 0;
};
FaultFigures figures;

} // namespace

class tst_CvnProductLink : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void read_fillsModelAndPassesBothChecks();
    void read_wrongStoredDataCrc_reportsDataCheckErrorKeepsValues_data();
    void read_wrongStoredDataCrc_reportsDataCheckErrorKeepsValues();
    void read_timeout_asksToRetry_data();
    void read_timeout_asksToRetry();
    void write_changesExactlyTheWrittenBytesThenVerifies();
    void fieldUpdate_writesOnePageThenVerifies();
    void fieldUpdate_nothingDirtyOrNotConnected_sendsNothing();
    void verifiedWrite_leavesModifiedStateAsItWas_data();
    void verifiedWrite_leavesModifiedStateAsItWas();
    void headerUpdateCut_leavesNoValidCrcOverHalfHeader();
    void faults_neverFalseSuccessNorHang_data();
    void faults_neverFalseSuccessNorHang();
    void writeLost_verifyReportsDataCheckError_data();
    void writeLost_verifyReportsDataCheckError();
    void codePastTheChip_refusedBeforeAnythingIsSent_data();
    void codePastTheChip_refusedBeforeAnythingIsSent();
    void fullWrite_faultInUnchangedPage_fails_data();
    void fullWrite_faultInUnchangedPage_fails();
    void potentiometerBeyondOneFrame_nothingWrittenChipNamed_data();
    void potentiometerBeyondOneFrame_nothingWrittenChipNamed();
    void judgeReadBackGarbled_readsAgainBeforeGivingUp_data();
    void judgeReadBackGarbled_readsAgainBeforeGivingUp();
    void writeLostWithItsUnit_chipsJudgedWhenItAnswers_data();
    void writeLostWithItsUnit_chipsJudgedWhenItAnswers();
    void unitLostWhileJudged_judgedWhenItAnswers();
    void listDuringWrite_waitsForTheRunAndKeepsItsResult();
    void headerReadBesideWrite_eachHearsItsOwnEnd_data();
    void headerReadBesideWrite_eachHearsItsOwnEnd();

private:
    bool startProduct(bool consistent, bool fast);
    bool connectLink();
    QByteArray simImage() const;
    QByteArray simEeprom() const { return m_sim->readMemory(0, HeaderEeprom, 0, EepromSize); }
    void setVolumes(const QStringList &values);
    QString status() const { return m_status->currentMessage(); }
    // Runs an operation with a watchdog; false when it had to be ended from outside.
    bool runGuarded(const std::function<void()> &operation);
    int frames() const { return m_sim->counters().framesReceived; }

    ProductSim *m_sim = nullptr;
    CvnCom *m_com = nullptr;
    LinkProductPtr m_product;
    QStatusBar *m_status = nullptr;
    QProgressBar *m_progress = nullptr;
    CvnOptions *m_options = nullptr;
    int m_classId = 0;
};

void tst_CvnProductLink::initTestCase()
{
    QVERIFY(TestModel::installLevelTables());
    // A version other than the image's, so that a header update shows in the version bytes.
    QCoreApplication::setApplicationVersion(QStringLiteral("2.5.0"));
    m_options = new CvnOptions(QStringList(), this);
    g_cvnOptions = m_options;
    qRegisterMetaType<const CvnProduct *>();
    m_classId = TestProduct::registerClass();
    QVERIFY(m_classId != 0);
}

void tst_CvnProductLink::init()
{
    m_options->setShowMessages(false);
    m_sim = new ProductSim;
    m_com = new CvnCom;
    m_com->setConnectInterval(LinkConnectIntervalMs);
    m_com->setResponseTimeout(LinkResponseTimeoutMs);
    g_cvnCom = m_com;
    m_product.reset(CvnProduct::createProduct(m_classId));
    QVERIFY(m_product);
    m_status = new QStatusBar;
    m_progress = new QProgressBar;
    m_product->statusBar = m_status;
    m_product->progressBar = m_progress;
}

void tst_CvnProductLink::cleanup()
{
    // A test may have put a level table of its own in place.
    QVERIFY(TestModel::installLevelTables());
    m_product.reset();
    Device::setStoreWaitMs(Device::ChipStoreWait);
    g_cvnCom = nullptr;
    delete m_com;
    m_com = nullptr;
    delete m_sim;
    m_sim = nullptr;
    delete m_status;
    delete m_progress;
}

void tst_CvnProductLink::cleanupTestCase()
{
    g_cvnOptions = nullptr;
    qInfo("fault runs: %d faults injected, %d failed cleanly, %d succeeded correctly, %d false successes, %d hangs",
          figures.injected, figures.failedCleanly, figures.succeeded, figures.falseSuccesses, figures.hangs);
}

// The test product's image; consistent: no bytes after the header that the product does not
// map, level codes in the wipers and a stored data CRC that matches.
bool tst_CvnProductLink::startProduct(bool consistent, bool fast)
{
    m_sim->setFast(fast);
    if (!m_sim->loadImage(TestProduct::imageFile()))
        return false;
    // Unpaced, the chips store at once and a command without reply gets no pause after it; the
    // paced rows keep both, as on the cable.
    if (fast) {
        m_sim->setStoreTime(0);
        Device::setStoreWaitMs(0);
        m_com->setTxDelay(0);
    }
    if (consistent) {
        m_sim->writeMemory(0, HeaderEeprom, HeaderSize, QByteArray(EepromSize - HeaderSize, '\0'));
        m_sim->writeMemory(0, Potentiometer, 0, LevelCodes + QByteArray(PotSize - LevelCodes.size(), '\0'));
        ProductDataHeader header;
        header.setData(simEeprom().left(HeaderSize));
        header.setProductDataCrc(crcAfterHeader(simImage()));
        m_sim->writeMemory(0, HeaderEeprom, 0, header.data());
    }
    return m_sim->start(VCore::programFolder(), LinkPort) && connectLink();
}

bool tst_CvnProductLink::connectLink()
{
    int opened = 0;
    auto connection = connect(m_com, &CvnCom::connectionOpened, this, [&opened] { ++opened; });
    m_com->comOpen(LinkPort);
    const bool ok = QTest::qWaitFor([&] { return opened > 0; }, SignalWaitMs);
    disconnect(connection);
    m_product->setConnected(ok);
    return ok && m_com->comState() == CvnCom::HeaderRead;
}

QByteArray tst_CvnProductLink::simImage() const
{
    return simEeprom() + m_sim->readMemory(0, Potentiometer, 0, PotSize);
}

void tst_CvnProductLink::setVolumes(const QStringList &values)
{
    for (int i = 0; i < values.size(); ++i)
        m_product->model->setData(m_product->model->index(volumeRow(i), 0), values.at(i), Qt::EditRole);
}

bool tst_CvnProductLink::runGuarded(const std::function<void()> &operation)
{
    bool hung = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, this, [&] {
        hung = true;
        // A closed port ends the list that hangs.
        m_com->comClose();
    });
    watchdog.start(HangLimitMs);
    operation();
    return !hung;
}

void tst_CvnProductLink::read_fillsModelAndPassesBothChecks()
{
    // Paced at the real 9600 baud.
    QVERIFY(startProduct(true, false));
    const QByteArray image = simImage();
    const quint32 stored = crcAfterHeader(image);
    m_product->model->setModified(true);
    // History from before the read: undoing it afterwards would write old data into the new.
    m_product->undoStack()->push(new QUndoCommand(QStringLiteral("earlier edit")));
    QSignalSpy progress(m_com, &CvnCom::executingCommand);
    QSignalSpy barValues(m_progress, &QProgressBar::valueChanged);
    LogCapture log;

    QVERIFY(runGuarded([&] { m_product->readProduct(); }));
    QCOMPARE(m_product->undoStack()->count(), 0);

    QCOMPARE(status(), QStringLiteral("Finished reading data from the TEST-001."));
    QVERIFY(log.contains(Logger::Info, QStringLiteral("Reading data from the TEST-001 ...")));
    QVERIFY(log.contains(Logger::Info, QStringLiteral("Finished reading data from the TEST-001.")));
    QVERIFY(!m_product->busy);
    QVERIFY(m_progress->isHidden());
    // The read list, then its second look at every page.
    const DeviceCommandList looks = m_product->productInterface->secondLookCommands();
    const int sent = m_product->productInterface->readCommands().size() + looks.size();
    const bool looked = !looks.isEmpty();
    qDeleteAll(looks);
    QVERIFY(looked);
    QCOMPARE(m_progress->maximum(), sent);
    QCOMPARE(progress.count(), sent);
    // The bar went through every command in turn.
    QCOMPARE(barValues.count(), progress.count());
    for (int i = 0; i < barValues.count(); ++i)
        QCOMPARE(barValues.at(i).at(0).toInt(), i + 1);

    // The receive buffers hold the product's memory; the model holds its values.
    QCOMPARE(m_product->productInterface->rxData(), image);
    QCOMPARE(m_product->model->data(m_product->model->index(volumeRow(0), 0), Qt::EditRole).toString(),
             QStringLiteral("0"));
    QCOMPARE(m_product->model->data(m_product->model->index(volumeRow(3), 0), Qt::EditRole).toString(),
             QStringLiteral("-9"));
    QCOMPARE(m_product->model->rxEmbeddedValue(volumeRow(1)), QByteArray("\x60", 1));
    QVERIFY(!m_product->model->isModified());

    // Both checks: the header's own CRC and the data CRC over the joined buffers after it.
    const ProductDataHeader *read = m_product->productDataHeader(ProductDataHeader::CurrentHeader);
    const ProductDataHeader *kept = m_product->productDataHeader(ProductDataHeader::ReadHeader);
    QCOMPARE(read->headerCrc(), read->calculatedHeaderCrc());
    QCOMPARE(read->productDataCrc(), stored);
    QCOMPARE(read->fileDataCrc(), stored);
    QCOMPARE(m_product->readDataCrc(), stored);
    QCOMPARE(m_product->writeDataCrc(), stored);
    QVERIFY(*kept == *read);
    QCOMPARE(kept->fileDataCrc(), read->fileDataCrc());
    QCOMPARE(m_product->serialNumber, QStringLiteral("1234"));
    QVERIFY(QFileInfo::exists(VCore::programPath(QStringLiteral("tmp/embedded-read.txt"))));
}

void tst_CvnProductLink::read_wrongStoredDataCrc_reportsDataCheckErrorKeepsValues_data()
{
    QTest::addColumn<bool>("showMessages");
    QTest::newRow("quiet") << false;
    QTest::newRow("messages") << true;
}

void tst_CvnProductLink::read_wrongStoredDataCrc_reportsDataCheckErrorKeepsValues()
{
    QFETCH(bool, showMessages);
    QVERIFY(startProduct(true, true));
    ProductDataHeader header;
    header.setData(simEeprom().left(HeaderSize));
    header.setProductDataCrc(header.productDataCrc() ^ 0x1);
    QVERIFY(m_sim->writeMemory(0, HeaderEeprom, 0, header.data()));
    m_options->setShowMessages(showMessages);
    LogCapture log;
    ModalAnswerer answer(QMessageBox::Ok);
    // Connecting on a loaded machine may have opened the port again already.
    const int opensBefore = m_sim->openCount();

    QVERIFY(runGuarded([&] { m_product->readProduct(); }));

    const QString text = QStringLiteral("*** Data check error after reading data from the TEST-001.");
    QCOMPARE(status(), text);
    QVERIFY(log.contains(Logger::Error, text));
    QCOMPARE(answer.answered(), showMessages);
    if (showMessages) {
        QCOMPARE(answer.title(), QStringLiteral("Read Product Error"));
        QCOMPARE(answer.text(), text);
        QCOMPARE(answer.icon(), QMessageBox::Warning);
    }
    // The values read stay, and count as unmodified.
    QCOMPARE(m_product->model->data(m_product->model->index(volumeRow(2), 0), Qt::EditRole).toString(),
             QStringLiteral("-6"));
    QVERIFY(!m_product->model->isModified());
    // A completed run with a bad check does not start the link over.
    QCOMPARE(m_sim->openCount(), opensBefore);
    QCOMPARE(m_com->comState(), CvnCom::ProductConnected);
}

void tst_CvnProductLink::read_timeout_asksToRetry_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("reconnects");
    // The replies before the product goes silent, and what the failure says then.
    QTest::addColumn<int>("replies");
    QTest::addColumn<QString>("failure");
    // A page read on from the EEPROM's address counter writes nothing, whatever became of it.
    QTest::newRow("yes") << int(QMessageBox::Yes) << 1 << 5 << QString();
    QTest::newRow("no") << int(QMessageBox::No) << 0 << 5 << QString();
    // The potentiometer's read sets its pointer with a write: what a count garbled on the line
    // made it write cannot be read back from a silent unit.
    QTest::newRow("no, at a pointer write") << int(QMessageBox::No) << 0 << 35
                                            << QStringLiteral(": U3 (bus 0, 58h) may hold bytes of a read that went "
                                                              "astray: the unit did not answer after the read");
}

void tst_CvnProductLink::read_timeout_asksToRetry()
{
    QFETCH(int, button);
    QFETCH(int, reconnects);
    QFETCH(int, replies);
    QFETCH(QString, failure);
    QVERIFY(startProduct(true, true));
    m_com->setResponseTimeout(FaultTimeoutMs);
    // A reconnect then waits in Idle without pulsing, so each one shows as one step back.
    m_com->setConnectInterval(EndlessMs);
    m_sim->injectFault(ProductSim::Silence, replies);
    QSignalSpy backToIdle(m_com, &CvnCom::connected);
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
    ModalAnswerer answer([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        title = box->windowTitle();
        text = box->text();
        buttons = box->standardButtons();
        QVERIFY(!box->defaultButton());
        // Nothing starts over before the user has answered.
        QCOMPARE(backToIdle.count(), 0);
        box->button(QMessageBox::StandardButton(button))->click();
    });
    LogCapture log;

    QVERIFY(runGuarded([&] { m_product->readProduct(); }));

    QCOMPARE(answer.answeredCount(), 1);
    QCOMPARE(title, QStringLiteral("Read Product Error"));
    QCOMPARE(text, QStringLiteral("There was an error reading from the TEST-001\nDo you want to try again?"));
    QCOMPARE(buttons, QMessageBox::Yes | QMessageBox::No);
    const QString failed = QStringLiteral("*** Error reading data from the TEST-001%1.").arg(failure);
    QCOMPARE(status(), failed);
    QVERIFY(log.contains(Logger::Error, failed));
    QVERIFY(m_progress->isHidden());
    QVERIFY(!m_product->busy);
    // Yes: the link goes back to its handshake once; No: it stays as the failed run left it.
    QVERIFY(!QTest::qWaitFor([&] { return backToIdle.count() > reconnects; }, QuietMs));
    QCOMPARE(backToIdle.count(), reconnects);
    for (const QList<QVariant> &emission : qAsConst(backToIdle))
        QCOMPARE(emission.at(0).toBool(), false);
    QCOMPARE(m_com->comState(), reconnects ? CvnCom::Idle : CvnCom::ProductConnected);
}

void tst_CvnProductLink::write_changesExactlyTheWrittenBytesThenVerifies()
{
    // Paced; the EEPROM's bytes after the header are not the product's bytes to write.
    QVERIFY(startProduct(false, false));
    QVERIFY(runGuarded([&] { m_product->readProduct(); }));
    setVolumes({QStringLiteral("-3"), QStringLiteral("-12"), QStringLiteral("-60"), QStringLiteral("0")});
    const QByteArray before = simEeprom();
    const int framesBefore = frames();
    LogCapture log;

    QVERIFY(runGuarded([&] { m_product->writeProduct(); }));

    QCOMPARE(status(), QStringLiteral("Finished writing data to the TEST-001!"));
    QVERIFY(log.contains(Logger::Info, QStringLiteral("Writing to the TEST-001 ...")));
    QVERIFY(log.contains(Logger::Info, QStringLiteral("Verifying write to the TEST-001 ...")));

    // Header bytes 40 to 55 (version, time, data CRC) from header 1; nothing else of the header.
    QByteArray written = m_product->productDataHeader(ProductDataHeader::ReadHeader)->data();
    QByteArray expected = before;
    expected.replace(40, 16, written.mid(40, 16));
    // Every page after the header from the transmit buffer (the test product maps nothing there).
    expected.replace(HeaderSize, EepromSize - HeaderSize, QByteArray(EepromSize - HeaderSize, '\0'));
    QCOMPARE(simEeprom(), expected);
    QCOMPARE(m_sim->readMemory(0, Potentiometer, 0, 4), QByteArray::fromHex("6018007F"));
    QCOMPARE(m_sim->readMemory(0, Potentiometer, 4, PotSize - 4), QByteArray(PotSize - 4, '\0'));
    QCOMPARE(crcAfterHeader(simImage()), m_product->productDataHeader(ProductDataHeader::ReadHeader)->productDataCrc());

    // Ping, two header writes, pages 7 to 31 of the EEPROM, the 15 potentiometer bytes; then
    // the read-back: ping, the whole EEPROM, the changed potentiometer page and its access
    // control register.
    QCOMPARE(frames() - framesBefore, 1 + 2 + 25 + PotSize + 1 + 32 + 1 + 1);
    QVERIFY(QFileInfo::exists(VCore::programPath(QStringLiteral("tmp/embedded-write.txt"))));
    QVERIFY(QFileInfo::exists(VCore::programPath(QStringLiteral("tmp/embedded-verify.txt"))));
    const ProductDataHeader *read = m_product->productDataHeader(ProductDataHeader::CurrentHeader);
    QVERIFY(*read == *m_product->productDataHeader(ProductDataHeader::ReadHeader));
    QCOMPARE(read->programVersion(), QStringLiteral("2.5.0"));
}

void tst_CvnProductLink::fieldUpdate_writesOnePageThenVerifies()
{
    QVERIFY(startProduct(true, true));
    QVERIFY(runGuarded([&] { m_product->readProduct(); }));
    const QByteArray before = simEeprom();
    const QByteArray potBefore = m_sim->readMemory(0, Potentiometer, 0, PotSize);
    const int framesBefore = frames();
    QSignalSpy changed(m_product.get(), &CvnProduct::modelDataChanged);

    setVolumes({QStringLiteral("0"), QStringLiteral("-12")});
    QVERIFY(runGuarded([&] { emit m_product->widgets->widgetValueChangeFinished(volumeRow(1)); }));

    QCOMPARE(status(), QStringLiteral("Data updated in the TEST-001."));
    QCOMPARE(changed.count(), 1);
    // Two header writes and the one changed byte; the read-back: ping, the EEPROM, that page and
    // the potentiometer's access control register.
    QCOMPARE(frames() - framesBefore, 1 + 2 + 1 + 1 + 32 + 1 + 1);
    QByteArray expected = potBefore;
    expected[1] = char(0x18);
    QCOMPARE(m_sim->readMemory(0, Potentiometer, 0, PotSize), expected);
    QCOMPARE(simEeprom().left(40), before.left(40));
    QCOMPARE(simEeprom().mid(HeaderSize), before.mid(HeaderSize));
    QCOMPARE(crcAfterHeader(simImage()), m_product->productDataHeader(ProductDataHeader::CurrentHeader)->productDataCrc());
    QVERIFY(QFileInfo::exists(VCore::programPath(QStringLiteral("tmp/embedded-fieldupdate.txt"))));
    QVERIFY(QFileInfo::exists(VCore::programPath(QStringLiteral("tmp/embedded-fieldverify.txt"))));
}

void tst_CvnProductLink::fieldUpdate_nothingDirtyOrNotConnected_sendsNothing()
{
    QVERIFY(startProduct(true, true));
    QVERIFY(runGuarded([&] { m_product->readProduct(); }));
    setVolumes({QStringLiteral("-3")});
    QVERIFY(runGuarded([&] { emit m_product->widgets->widgetValueChangeFinished(volumeRow(0)); }));
    QCOMPARE(status(), QStringLiteral("Data updated in the TEST-001."));
    QSignalSpy changed(m_product.get(), &CvnProduct::modelDataChanged);
    LogCapture log;
    const int framesBefore = frames();

    // Nothing differs from what the product holds now.
    emit m_product->widgets->widgetValueChangeFinished(volumeRow(0));
    // Not connected: only the model changes.
    m_product->setConnected(false);
    setVolumes({QStringLiteral("-60")});
    emit m_product->widgets->widgetValueChangeFinished(volumeRow(0));

    QVERIFY(!QTest::qWaitFor([&] { return frames() != framesBefore; }, QuietMs));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(log.count(Logger::Info), 0);
    QCOMPARE(status(), QStringLiteral("Data updated in the TEST-001."));
}

void tst_CvnProductLink::verifiedWrite_leavesModifiedStateAsItWas_data()
{
    QTest::addColumn<bool>("fieldUpdate");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("expected");
    QTest::newRow("write-saved") << false << false << false;
    // Without messages, the full write's save question before the read-back discards the edits.
    QTest::newRow("write-unsaved") << false << true << false;
    QTest::newRow("update-saved") << true << false << false;
    QTest::newRow("update-unsaved") << true << true << true;
}

// Taking a read-back in passes rows through other values, as a product's rules between rows
// make them: a write that verifies leaves the data as saved (or not) as it was before the
// read-back.
void tst_CvnProductLink::verifiedWrite_leavesModifiedStateAsItWas()
{
    QFETCH(bool, fieldUpdate);
    QFETCH(bool, modified);
    QFETCH(bool, expected);
    QVERIFY(startProduct(true, true));
    QVERIFY(runGuarded([&] { m_product->readProduct(); }));
    setVolumes({QStringLiteral("-3"), QStringLiteral("-12")});
    CvnModel *model = m_product->model;
    model->setModified(modified);

    // The rule: when a level row's bytes come in, the row holds another level until they are
    // taken in.
    int transients = 0;
    bool inRule = false;
    QObject rule;
    connect(model, &QAbstractItemModel::dataChanged, &rule, [&](const QModelIndex &index) {
        if (inRule || index.column() != CvnModel::EmbeddedRxValueColumn || index.row() != volumeRow(0)
            || model->rxEmbeddedValue(index.row()).isEmpty())
            return;
        inRule = true;
        if (model->setData(model->index(volumeRow(0), 0), QStringLiteral("-60"), Qt::EditRole))
            ++transients;
        inRule = false;
    });

    if (fieldUpdate) {
        QVERIFY(runGuarded([&] { emit m_product->widgets->widgetValueChangeFinished(volumeRow(1)); }));
        QCOMPARE(status(), QStringLiteral("Data updated in the TEST-001."));
    } else {
        QVERIFY(runGuarded([&] { m_product->writeProduct(); }));
        QCOMPARE(status(), QStringLiteral("Finished writing data to the TEST-001!"));
    }
    QVERIFY(transients > 0);
    QCOMPARE(model->data(model->index(volumeRow(0), 0), Qt::EditRole).toString(), QStringLiteral("-3"));
    QCOMPARE(model->data(model->index(volumeRow(1), 0), Qt::EditRole).toString(), QStringLiteral("-12"));
    QCOMPARE(model->isModified(), expected);
}

// The product vanishes right after the first of the two header writes has reached it.
void tst_CvnProductLink::headerUpdateCut_leavesNoValidCrcOverHalfHeader()
{
    QVERIFY(startProduct(true, true));
    m_com->setResponseTimeout(FaultTimeoutMs);
    QVERIFY(runGuarded([&] { m_product->readProduct(); }));
    setVolumes({QStringLiteral("-3"), QStringLiteral("-12")});
    const QByteArray before = simEeprom();
    const int framesBefore = frames();
    auto cut = connect(m_com, &CvnCom::executingCommand, this, [&](int position) {
        if (position != 2)
            return;
        // Ping and the first header write have arrived before the product goes.
        QElapsedTimer clock;
        clock.start();
        while (frames() < framesBefore + 2 && clock.elapsed() < SignalWaitMs)
            QThread::msleep(1);
        m_sim->stop();
    });

    QVERIFY(runGuarded([&] { m_product->writeProduct(); }));
    disconnect(cut);

    // The link may notice the lost product during the write or only at the read-back.
    QVERIFY2(status().startsWith(QLatin1String("*** Error")), qPrintable(status()));
    const QByteArray after = simEeprom();
    QVERIFY(after != before);
    QCOMPARE(after.left(40), before.left(40));
    ProductDataHeader header;
    header.setData(after.left(HeaderSize));
    QVERIFY(header.productDataCrc() != crcAfterHeader(simImage()));
}

void tst_CvnProductLink::faults_neverFalseSuccessNorHang_data()
{
    QTest::addColumn<int>("phase");
    QTest::addColumn<int>("fault");
    // Replies (or, for cuts, commands) to let pass before the fault hits.
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("cut");

    const struct
    {
        const char *name;
        Phase phase;
        SimFaults::Fault fault;
        int after;
        Cut cut;
    } rows[] = {
        {"read drop ping", ReadPhase, SimFaults::Drop, 0, NoCut},
        {"read drop page", ReadPhase, SimFaults::Drop, 12, NoCut},
        {"read corrupt header", ReadPhase, SimFaults::Corrupt, 3, NoCut},
        {"read corrupt data", ReadPhase, SimFaults::Corrupt, 20, NoCut},
        {"read corrupt wipers", ReadPhase, SimFaults::Corrupt, 35, NoCut},
        {"read delay", ReadPhase, SimFaults::Delay, 8, NoCut},
        {"read silence", ReadPhase, SimFaults::Silence, 10, NoCut},
        {"read vanish", ReadPhase, SimFaults::Vanish, 15, NoCut},
        {"read port closed", ReadPhase, SimFaults::Drop, 9, ClosePortAt},
        {"write drop ping", WritePhase, SimFaults::Drop, 0, NoCut},
        {"write silence", WritePhase, SimFaults::Silence, 0, NoCut},
        {"write vanish", WritePhase, SimFaults::Vanish, 0, NoCut},
        {"write port closed", WritePhase, SimFaults::Drop, 20, ClosePortAt},
        {"write product gone", WritePhase, SimFaults::Drop, 10, VanishAt},
        {"write product gone late", WritePhase, SimFaults::Drop, 35, VanishAt},
        {"verify drop", VerifyPhase, SimFaults::Drop, 5, NoCut},
        {"verify corrupt header", VerifyPhase, SimFaults::Corrupt, 2, NoCut},
        {"verify corrupt stamp", VerifyPhase, SimFaults::Corrupt, 8, NoCut},
        {"verify corrupt wipers", VerifyPhase, SimFaults::Corrupt, 34, NoCut},
        {"verify delay", VerifyPhase, SimFaults::Delay, 20, NoCut},
        {"verify silence", VerifyPhase, SimFaults::Silence, 1, NoCut},
        {"verify vanish", VerifyPhase, SimFaults::Vanish, 30, NoCut},
        {"field verify drop", FieldVerifyPhase, SimFaults::Drop, 3, NoCut},
        {"field verify corrupt wipers", FieldVerifyPhase, SimFaults::Corrupt, 34, NoCut},
        {"field verify vanish", FieldVerifyPhase, SimFaults::Vanish, 10, NoCut},
    };
    for (const auto &row : rows)
        QTest::newRow(row.name) << int(row.phase) << int(row.fault) << row.after << int(row.cut);
}

void tst_CvnProductLink::faults_neverFalseSuccessNorHang()
{
    QFETCH(int, phase);
    QFETCH(int, fault);
    QFETCH(int, after);
    QFETCH(int, cut);
    QVERIFY(startProduct(true, true));
    ModalAnswerer noRetry(QMessageBox::No, 10);

    // The clean read keeps the link's usual reply wait: a loaded machine may answer later than
    // the short wait that keeps the fault runs quick.
    if (phase != ReadPhase) {
        QVERIFY(runGuarded([&] { m_product->readProduct(); }));
        QCOMPARE(status(), QStringLiteral("Finished reading data from the TEST-001."));
        setVolumes({QStringLiteral("-3"), QStringLiteral("-12"), QStringLiteral("-60")});
    }
    m_com->setResponseTimeout(FaultTimeoutMs);
    m_sim->setFaultDelay(FaultTimeoutMs * 3);
    const QByteArray before = simImage();
    // What the write means to leave in the product, as it starts.
    QByteArray intended;
    QByteArray intendedHeader;
    auto started = connect(m_com, &CvnCom::executingCommand, this, [&] {
        if (phase == ReadPhase || !intended.isEmpty())
            return;
        intended = m_product->productInterface->txData();
        intendedHeader = m_product->productDataHeader(ProductDataHeader::ReadHeader)->data();
    });

    QMetaObject::Connection cutConnection;
    if (cut != NoCut) {
        cutConnection = connect(m_com, &CvnCom::executingCommand, this, [&](int position) {
            if (position != after)
                return;
            if (cut == ClosePortAt)
                QTimer::singleShot(0, m_com, &CvnCom::comClose);
            else
                QTimer::singleShot(0, m_sim, &ProductSim::stop);
        });
    } else {
        // The write's ping is the one reply before a read-back.
        m_sim->injectFault(SimFaults::Fault(fault), after);
    }
    ++figures.injected;

    QString success;
    const bool ended = runGuarded([&] {
        switch (phase) {
        case ReadPhase:
            success = QStringLiteral("Finished reading data from the TEST-001.");
            m_product->readProduct();
            break;
        case WritePhase:
        case VerifyPhase:
            success = QStringLiteral("Finished writing data to the TEST-001!");
            m_product->writeProduct();
            break;
        default:
            success = QStringLiteral("Data updated in the TEST-001.");
            emit m_product->widgets->widgetValueChangeFinished(volumeRow(2));
            break;
        }
    });
    disconnect(cutConnection);
    disconnect(started);

    const bool reportedSuccess = status() == success;
    const QByteArray image = simImage();
    ProductDataHeader header;
    header.setData(image.left(HeaderSize));
    const bool dataCrcValid = header.productDataCrc() == crcAfterHeader(image);
    bool falseSuccess = false;
    if (reportedSuccess) {
        // A read: the values taken in are the product's. A write: the product holds what the
        // program meant it to hold.
        if (phase == ReadPhase)
            falseSuccess = m_product->productInterface->txData().mid(HeaderSize) != before.mid(HeaderSize);
        else
            falseSuccess = image.mid(HeaderSize) != intended.mid(HeaderSize) || !dataCrcValid
                           || image.left(HeaderSize) != intendedHeader;
        ++figures.succeeded;
    } else {
        ++figures.failedCleanly;
    }
    if (falseSuccess)
        ++figures.falseSuccesses;
    if (!ended)
        ++figures.hangs;

    QVERIFY2(ended, "the operation had to be ended from outside");
    QVERIFY2(!falseSuccess, qPrintable(status()));
    QVERIFY(!m_product->busy);
    QVERIFY(status().startsWith(QLatin1String("*** ")) || reportedSuccess);
    // The identity part of the header and its CRC are never touched.
    QCOMPARE(image.left(40), before.left(40));
    QCOMPARE(header.headerCrc(), header.calculatedHeaderCrc());
    // A data CRC that matches never sits over half-written data or a half-updated header.
    if (dataCrcValid && phase != ReadPhase) {
        const bool oldData = image.mid(40) == before.mid(40);
        const bool newData = image.mid(HeaderSize) == intended.mid(HeaderSize)
                             && image.left(HeaderSize) == intendedHeader;
        QVERIFY2(oldData || newData, "valid data CRC over a half-written image");
    }
}

void tst_CvnProductLink::writeLost_verifyReportsDataCheckError_data()
{
    QTest::addColumn<int>("run");
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("wordAddress");
    QTest::addColumn<bool>("paced");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("logLine");

    const QString written = QStringLiteral("*** Data check error after writing data to the product.");
    const QString updated = QStringLiteral("*** Data check error after updating data in the product.");
    const QString information = QStringLiteral("*** Data check error after updating the product information.");
    const QString headerError = QStringLiteral("Header Error! Rx:");
    const QString crcError = QStringLiteral("Data Crc Error! Stored:");
    const int eeprom = HeaderEeprom;
    const int pot = Potentiometer;
    // The data lands, the header's version does not: only the header comparison sees it.
    // The chip holds the write's other pages: the failure names it and the page it kept.
    QTest::newRow("write: version kept, paced")
        << int(FullWrite) << int(SimWriteFaults::KeepBytes) << eeprom << VersionBytes << true
        << written.chopped(1)
               + QStringLiteral(": U2 (bus 0, A0h) is neither as before nor as meant after the write: 28h-2Fh holds what it "
                                "held before.")
        << QStringLiteral("Write Product Error") << headerError;
    // The header lands, the first wiper does not: only the data CRC sees it. The potentiometer took
    // its other registers: the failure names it and the wiper it kept.
    QTest::newRow("write: pot keeps wipers")
        << int(FullWrite) << int(SimWriteFaults::KeepWiper) << pot << -1 << false
        << written.chopped(1)
               + QStringLiteral(": U3 (bus 0, 58h) is neither as before nor as meant after the write: 00h holds what it "
                                "held before.")
        << QStringLiteral("Write Product Error") << crcError;
    // The stamp's page one byte off: the judge writes it again, proves it, and says so.
    QTest::newRow("write: stamp one byte off")
        << int(FullWrite) << int(SimWriteFaults::OneByteOff) << eeprom << StampBytes << false
        << written.chopped(1) + QStringLiteral(": U2 (bus 0, A0h): 30h-37h repaired and proven.")
        << QStringLiteral("Write Product Error") << headerError;
    // The update sends every wiper that differs from the unit; the first one's frame is lost, or
    // lands on the next wiper, which its own frame then writes: the chip took the others.
    const QString firstWiperKept =
        QStringLiteral(": U3 (bus 0, 58h) is neither as before nor as meant after the write: 00h holds what it held "
                       "before.");
    QTest::newRow("update: pot keeps wiper")
        << int(FieldUpdate) << int(SimWriteFaults::KeepWiper) << pot << -1 << false
        << updated.chopped(1) + firstWiperKept << QStringLiteral("Update Error") << crcError;
    QTest::newRow("update: wiper one byte off")
        << int(FieldUpdate) << int(SimWriteFaults::OneByteOff) << pot << -1 << false
        << updated.chopped(1) + firstWiperKept << QStringLiteral("Update Error") << crcError;
    QTest::newRow("properties: serial number kept")
        << int(PropertiesWrite) << int(SimWriteFaults::KeepBytes) << eeprom << SerialPage << false << information
        << QStringLiteral("Product Information Update Error") << headerError;
}

// The product acknowledges every byte and loses some: only the read-back can tell.
void tst_CvnProductLink::writeLost_verifyReportsDataCheckError()
{
    QFETCH(int, run);
    QFETCH(int, fault);
    QFETCH(int, address);
    QFETCH(int, wordAddress);
    QFETCH(bool, paced);
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(QString, logLine);
    // The EEPROM after the header holds bytes the product does not map, which a full write clears.
    QVERIFY(startProduct(run != FullWrite, !paced));
    QVERIFY(runGuarded([&] { m_product->readProduct(); }));
    if (run != PropertiesWrite)
        setVolumes({QStringLiteral("-3"), QStringLiteral("-12"), QStringLiteral("-60")});
    m_product->serialNumber = QStringLiteral("5678");
    m_options->setShowMessages(true);
    QStringList titles;
    QString boxText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Edits are not kept in a file; the report is read.
    ModalAnswerer boxes(
        [&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            QAbstractButton *button = box->button(QMessageBox::Discard);
            if (!button) {
                titles << box->windowTitle();
                boxText = box->text();
                icon = box->icon();
                button = box->button(QMessageBox::Ok);
            }
            QVERIFY(button);
            button->click();
        },
        5);
    m_sim->injectWriteFault({SimWriteFaults::Fault(fault), 0, 0, address, wordAddress});
    LogCapture log;
    const int opensBefore = m_sim->openCount();

    QVERIFY(runGuarded([&] {
        if (run == FullWrite)
            m_product->writeProduct();
        else if (run == FieldUpdate)
            emit m_product->widgets->widgetValueChangeFinished(volumeRow(1));
        else
            m_product->writeProperties();
    }));

    QCOMPARE(m_sim->writeFaultLog().size(), 1);
    QCOMPARE(status(), text);
    QVERIFY(log.contains(Logger::Error, logLine));
    QVERIFY(log.contains(run == PropertiesWrite ? Logger::Trace : Logger::Error, text));
    QCOMPARE(titles, QStringList{title});
    QCOMPARE(boxText, text);
    QCOMPARE(icon, QMessageBox::Warning);
    // A completed read-back that does not match does not start the link over.
    QCOMPARE(m_sim->openCount(), opensBefore);
    QVERIFY(!m_product->busy);
}

void tst_CvnProductLink::codePastTheChip_refusedBeforeAnythingIsSent_data()
{
    QTest::addColumn<QString>("run");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("refused");
    // The ISL22343 has 128 taps: 7Fh is its last, 80h is past it.
    QTest::newRow("full write, last tap") << "write" << "7F" << false;
    QTest::newRow("full write, past the taps") << "write" << "80" << true;
    QTest::newRow("field update, past the taps") << "update" << "80" << true;
    QTest::newRow("field update, far past the taps") << "update" << "FF" << true;
    QTest::newRow("initialize, past the taps") << "initialize" << "80" << true;
}

// A level table whose "0" does not fit the chip: the run stops before its first byte, with the
// product, the row, the chip and the code in the log.
void tst_CvnProductLink::codePastTheChip_refusedBeforeAnythingIsSent()
{
    QFETCH(QString, run);
    QFETCH(QString, code);
    QFETCH(bool, refused);
    QVERIFY(startProduct(true, true));
    QVERIFY(runGuarded([&] { m_product->readProduct(); }));
    QCOMPARE(status(), QStringLiteral("Finished reading data from the TEST-001."));
    const QString levels = VCore::programPath(QStringLiteral("products/%1").arg(QLatin1String(TestModel::LevelTableFile)));
    QFile file(levels);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    file.close();
    QVERIFY(text.contains("0=0, 7F"));
    text.replace("0=0, 7F", "0=0, " + code.toLatin1());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(text), text.size());
    file.close();
    m_product->model->readModelData(false);
    setVolumes({QStringLiteral("-3"), QStringLiteral("0")});
    const QByteArray eeprom = simEeprom();
    const QByteArray pot = m_sim->readMemory(0, Potentiometer, 0, PotSize);
    const int framesBefore = frames();
    LogCapture log;

    QVERIFY(runGuarded([&] {
        if (run == QLatin1String("write"))
            m_product->writeProduct();
        else if (run == QLatin1String("update"))
            emit m_product->widgets->widgetValueChangeFinished(volumeRow(1));
        else
            m_product->initialize();
    }));

    const QString line = QStringLiteral("*** TEST-001 row %1 (Volume_1): code %2h does not fit wiper 1 of the "
                                        "ISL22343 U3, which holds 00h-7Fh; nothing is written.")
                             .arg(volumeRow(1))
                             .arg(code);
    if (!refused) {
        QCOMPARE(status(), QStringLiteral("Finished writing data to the TEST-001!"));
        QCOMPARE(m_sim->readMemory(0, Potentiometer, 1, 1), QByteArray::fromHex("7F"));
        QCOMPARE(log.count(Logger::Error), 0);
        return;
    }
    QCOMPARE(status(), QStringLiteral("*** Error writing to the TEST-001: a level does not fit its potentiometer, "
                                      "nothing was written."));
    QVERIFY2(log.contains(Logger::Error, line), qPrintable(line));
    QVERIFY(!QTest::qWaitFor([&] { return frames() != framesBefore; }, QuietMs));
    QCOMPARE(simEeprom(), eeprom);
    QCOMPARE(m_sim->readMemory(0, Potentiometer, 0, PotSize), pot);
    QVERIFY(!m_product->busy);
}

void tst_CvnProductLink::fullWrite_faultInUnchangedPage_fails_data()
{
    QTest::addColumn<bool>("commandFault");
    QTest::addColumn<int>("fault");
    // The frame's byte a command fault hits.
    QTest::addColumn<int>("atByte");
    QTest::addColumn<bool>("paced");
    // The write the fault hits: 0 the kept page, 1 the header's version, 2 the potentiometer,
    // which the edit leaves alone (a chip whose pages a field update reads back only when sent).
    QTest::addColumn<int>("target");
    // What the judge wrote again and proved, which the failure says.
    QTest::addColumn<QString>("repaired");
    // A data byte of the page inverted: it lands as it arrives.
    QTest::newRow("command byte corrupt, paced")
        << true << int(SimFaults::CommandCorrupt) << 6 << true << 0 << "U2 (bus 0, A0h): 82h";
    QTest::newRow("bytes one off") << false << int(SimWriteFaults::OneByteOff) << -1 << false << 0
                                   << "U2 (bus 0, A0h): 81h-87h";
    // A padding byte after the version text: the header's fields read back the same.
    QTest::newRow("version padding corrupt")
        << true << int(SimFaults::CommandCorrupt) << 4 + 7 << false << 1 << "U2 (bus 0, A0h): 2Fh";
    // The data byte of the potentiometer's first general-purpose byte (04h), which the edit leaves.
    QTest::newRow("unchanged potentiometer byte corrupt")
        << true << int(SimFaults::CommandCorrupt) << 4 << false << 2 << "U3 (bus 0, 58h): 04h";
}

// A full write sends every page, the user's edit or not; a page that arrives wrong, though the
// program never changed it, fails the write.
void tst_CvnProductLink::fullWrite_faultInUnchangedPage_fails()
{
    QFETCH(bool, commandFault);
    QFETCH(int, fault);
    QFETCH(int, atByte);
    QFETCH(bool, paced);
    QFETCH(int, target);
    QFETCH(QString, repaired);
    // Bytes the product holds and the program keeps as they are, in a page the edit leaves alone.
    constexpr quint8 KeptPage = 0x80;
    const QByteArray kept("NAV2ADF2");
    QVERIFY(startProduct(true, !paced));
    m_sim->writeMemory(0, HeaderEeprom, KeptPage, kept);
    QVERIFY(runGuarded([&] { m_product->readProduct(); }));
    QCOMPARE(status(), QStringLiteral("Finished reading data from the TEST-001."));
    Device *eeprom = m_product->productInterface->device(0, HeaderEeprom);
    QVERIFY(eeprom);
    eeprom->setRxData(KeptPage, kept);
    eeprom->setTxData(KeptPage, kept);
    QByteArray meant(EepromSize, '\0');
    meant.replace(KeptPage, kept.size(), kept);
    if (target != 2)
        setVolumes({QStringLiteral("-3"), QStringLiteral("-12")});
    // No fault here silences the unit, so the link keeps its usual wait for a reply: a short one
    // turned a late paced reply on a loaded machine into a verify error, not the byte compare
    // this test is about.
    const QByteArray before = simEeprom();
    if (commandFault) {
        // Frames: the ping, the two header writes (time and CRC, then the version), then the
        // pages from 38h on.
        // The potentiometer's bytes follow the EEPROM's 25 pages, one frame each.
        constexpr int PotentiometerByte = 4;
        const int frame = target == 1 ? 2 : target == 2 ? 1 + 2 + 25 + PotentiometerByte : 1 + 2 + (KeptPage - 0x38) / 8;
        m_sim->injectFault({SimFaults::Fault(fault), frame, atByte, -1});
    } else {
        m_sim->injectWriteFault({SimWriteFaults::Fault(fault), 0, 0, HeaderEeprom, KeptPage});
    }
    LogCapture log;

    QVERIFY(runGuarded([&] { m_product->writeProduct(); }));

    // The fault left wrong bytes, and the write says it failed. The page or register, which one
    // stray frame explains, was written again and proven.
    meant.replace(0, VersionBytes, before.left(VersionBytes));
    meant.replace(VersionBytes, HeaderSize - VersionBytes,
                  m_product->productDataHeader(ProductDataHeader::ReadHeader)->data().mid(VersionBytes));
    if (target == 2)
        QCOMPARE(m_sim->readMemory(0, Potentiometer, 0, PotSize), LevelCodes + QByteArray(PotSize - LevelCodes.size(), '\0'));
    else
        QCOMPARE(simEeprom(), meant);
    QCOMPARE(status(), QStringLiteral("*** Data check error after writing data to the product: %1 repaired and proven.")
                           .arg(repaired));
    const QString failedRead = QStringLiteral("Read-back Error! Read Device: 0.%1.")
                                   .arg(QString::number(target == 2 ? Potentiometer : HeaderEeprom, 16).toUpper());
    QVERIFY2(log.contains(Logger::Error, failedRead), qPrintable(failedRead));
    QVERIFY(!m_product->busy);
}

void tst_CvnProductLink::potentiometerBeyondOneFrame_nothingWrittenChipNamed_data()
{
    // Registers of the potentiometer's general-purpose EEPROM and what the unit holds there
    // besides what the program read: bytes no frame of an update of wiper 1 explains.
    QTest::addColumn<QByteArray>("places");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("named");
    QTest::newRow("one byte") << QByteArray::fromHex("05") << QByteArray::fromHex("AA")
                              << QStringLiteral("05h holds AA where 00 is meant");
    QTest::newRow("two bytes") << QByteArray::fromHex("050B") << QByteArray::fromHex("AA55")
                               << QStringLiteral("05h holds AA where 00 is meant, 0Bh holds 55 where 00 is meant");
}

// An update of one wiper whose read-back finds the potentiometer holding bytes that neither the
// write nor one stray frame of it can have left: the image is not what the chip holds, so nothing
// is written over them, and the failure names the chip and the bytes.
void tst_CvnProductLink::potentiometerBeyondOneFrame_nothingWrittenChipNamed()
{
    QFETCH(QByteArray, places);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, named);
    QVERIFY(startProduct(true, true));
    QVERIFY(runGuarded([&] { m_product->readProduct(); }));
    QCOMPARE(status(), QStringLiteral("Finished reading data from the TEST-001."));
    // Only wiper 1 differs from the unit: the update sends it alone.
    m_product->model->setData(m_product->model->index(volumeRow(1), 0), QStringLiteral("-12"), Qt::EditRole);
    for (int i = 0; i < places.size(); ++i)
        m_sim->writeMemory(0, Potentiometer, quint8(places.at(i)), bytes.mid(i, 1));
    QByteArray held = m_sim->readMemory(0, Potentiometer, 0, PotSize);
    m_sim->clearI2cWrites();
    LogCapture log;

    QVERIFY(runGuarded([&] { emit m_product->widgets->widgetValueChangeFinished(volumeRow(1)); }));

    // The level the update sent, and the bytes besides it the chip holds still.
    const QByteArray wiper = m_product->productInterface->device(0, Potentiometer)->txData(1, 1);
    QVERIFY(wiper != held.mid(1, 1));
    held.replace(1, 1, wiper);

    QCOMPARE(status(), QStringLiteral("*** Data check error after updating data in the product: U3 (bus 0, 58h) is "
                                      "neither as before nor as meant after the write: %1.")
                           .arg(named));
    QVERIFY(log.contains(Logger::Error, QStringLiteral("beyond what one stray frame writes: nothing written")));
    // The update's one frame, and nothing after it.
    QStringList writes;
    for (const ProductSim::I2cWrite &write : m_sim->i2cWrites()) {
        if (write.address == Potentiometer && !write.bytes.isEmpty())
            writes << QStringLiteral("%1: %2").arg(write.reg, 2, 16, QLatin1Char('0')).arg(QString::fromLatin1(write.bytes.toHex()));
    }
    QCOMPARE(writes, QStringList{QStringLiteral("01: %1").arg(QString::fromLatin1(wiper.toHex()))});
    QCOMPARE(m_sim->readMemory(0, Potentiometer, 0, PotSize), held);
    QVERIFY(!m_product->busy);
}

void tst_CvnProductLink::judgeReadBackGarbled_readsAgainBeforeGivingUp_data()
{
    // The fault in the judge's own read of the intact header page 08h-0Fh: its register byte
    // arriving with one bit flipped (another page comes back), or the first byte of its reply
    // inverted.
    QTest::addColumn<int>("fault");
    QTest::newRow("register byte flipped") << int(SimFaults::CommandFlip);
    QTest::newRow("reply byte inverted") << int(SimFaults::Corrupt);
}

// A full write whose time-and-CRC stamp lands one byte off hands the header chip to the judge,
// and one of the judge's own reads of it comes back garbled: no stray frame explains that
// reading, so it is taken a second time before the chip is given up. The stamp is written again
// and proven; nothing else is said of the chip, and its intact page is left alone.
void tst_CvnProductLink::judgeReadBackGarbled_readsAgainBeforeGivingUp()
{
    QFETCH(int, fault);
    QVERIFY(startProduct(false, true));
    QVERIFY(runGuarded([&] { m_product->readProduct(); }));
    setVolumes({QStringLiteral("-3"), QStringLiteral("-12"), QStringLiteral("-60")});
    constexpr int IntactPage = 0x08;
    constexpr int PageSize = 8;
    const QByteArray intact = simEeprom().mid(IntactPage, PageSize);
    m_sim->injectWriteFault({SimWriteFaults::OneByteOff, 0, 0, HeaderEeprom, StampBytes});
    LogCapture log;
    const QString judging = QStringLiteral("Reading back the memory of U2");
    std::unique_ptr<CorvaneTest::FrameAim> aim;
    if (fault == SimFaults::CommandFlip) {
        // 'S', A0h, 01h, then the register byte 08h, arriving as 0Ah.
        aim = std::make_unique<CorvaneTest::FrameAim>(*m_sim, log, QByteArray::fromHex("53A00108"), 3,
                                                      SimFaults::CommandFlip, 1);
        aim->arm(judging);
    } else {
        // The judge reads page 00h, then page 08h.
        log.setHook([&](const CorvaneTest::LogRecord &record) {
            if (record.message.contains(judging))
                m_sim->injectFault({SimFaults::Corrupt, 1, 0, -1});
        });
    }

    QVERIFY(runGuarded([&] { m_product->writeProduct(); }));
    log.setHook(nullptr);

    QCOMPARE(m_sim->writeFaultLog().size(), 1);
    QCOMPARE(m_sim->faultLog().size(), 1);
    QCOMPARE(status(), QStringLiteral("*** Data check error after writing data to the product: U2 (bus 0, A0h): "
                                      "30h-37h repaired and proven."));
    QVERIFY(log.contains(Logger::Warning, QStringLiteral("read again")));
    QCOMPARE(simEeprom().mid(IntactPage, PageSize), intact);
    QVERIFY(!m_product->busy);
}

void tst_CvnProductLink::writeLostWithItsUnit_chipsJudgedWhenItAnswers_data()
{
    // Whether the unit that answers again is the one the write was lost with, or another (its
    // serial number another) in its place.
    QTest::addColumn<bool>("sameUnit");
    QTest::newRow("the same unit") << true;
    QTest::newRow("another unit") << false;
}

// A full write whose unit goes away once the potentiometer took its first wiper: the failure says
// the unit is lost and names the chips the write reached as not known. When the same unit answers
// again, nothing else goes to it before they are read back: the header chip holds the write, the
// potentiometer is named with the wipers that kept what they held. The model keeps the changes,
// and the next write sends them. Another unit in its place holds none of that write: nothing of
// it is judged there.
void tst_CvnProductLink::writeLostWithItsUnit_chipsJudgedWhenItAnswers()
{
    QFETCH(bool, sameUnit);
    QVERIFY(startProduct(true, true));
    QVERIFY(runGuarded([&] { m_product->readProduct(); }));
    setVolumes({QStringLiteral("-3"), QStringLiteral("-12"), QStringLiteral("-60")});
    const QByteArray potBefore = m_sim->readMemory(0, Potentiometer, 0, PotSize);
    // The write's commands: the two header updates, the header chip's pages 7-31, then the
    // potentiometer's registers from 00h.
    constexpr int FirstWiperCommand = 2 + 25 + 1;
    const int framesBefore = frames();
    auto cut = connect(m_com, &CvnCom::executingCommand, this, [&](int position) {
        if (position != FirstWiperCommand + 1)
            return;
        // The ping and every command up to the first wiper's have reached the unit.
        QElapsedTimer clock;
        clock.start();
        while (frames() < framesBefore + 1 + FirstWiperCommand && clock.elapsed() < SignalWaitMs)
            QThread::msleep(1);
        m_sim->stop();
    });

    QVERIFY(runGuarded([&] { m_product->writeProduct(); }));
    disconnect(cut);

    const QString lost = status();
    QVERIFY2(lost.startsWith(QStringLiteral("*** Error writing to the TEST-001: ")), qPrintable(lost));
    QVERIFY2(lost.endsWith(QStringLiteral("; what U2 (bus 0, A0h) and U3 (bus 0, 58h) hold is not known: they are read "
                                          "back when the unit answers again.")),
             qPrintable(lost));
    QVERIFY(m_product->hasUnwrittenChanges());
    const QByteArray meant = m_product->productInterface->device(0, Potentiometer)->txBuffer();
    QByteArray partly = potBefore;
    partly[0] = meant.at(0);
    QCOMPARE(m_sim->readMemory(0, Potentiometer, 0, PotSize).toHex(' '), partly.toHex(' '));
    QVERIFY(partly.mid(1, 2) != meant.mid(1, 2));

    if (!sameUnit) {
        ProductDataHeader header;
        QVERIFY(header.setData(simEeprom().left(HeaderSize)));
        header.setProductInfo(header.model(), QStringLiteral("5678"), header.modStatus(),
                              header.buildConfiguration());
        QVERIFY(m_sim->writeMemory(0, HeaderEeprom, 0, header.data()));
        LogCapture log;
        QSignalSpy found(m_com, &CvnCom::productFound);
        QVERIFY(m_sim->start(VCore::programFolder(), LinkPort));
        QVERIFY(found.wait(SignalWaitMs));
        const QString notTheUnit = QStringLiteral("is not the TEST-001 (serial number 1234) a write was lost with");
        QTRY_VERIFY_WITH_TIMEOUT(log.contains(Logger::Warning, notTheUnit) || status() != lost, SignalWaitMs);
        QCOMPARE(status(), lost);
        QVERIFY(log.contains(Logger::Warning, notTheUnit));
        QCOMPARE(m_sim->readMemory(0, Potentiometer, 0, PotSize).toHex(' '), partly.toHex(' '));
        QVERIFY(!m_com->operationUnderWay());
        QVERIFY(!m_product->busy);
        return;
    }
    // Whoever hears the unit found after the product finds the link held for its judge.
    bool heldWhenFound = false;
    connect(m_com, &CvnCom::productFound, this, [&] { heldWhenFound = m_com->operationUnderWay(); });
    QVERIFY(m_sim->start(VCore::programFolder(), LinkPort));
    QTRY_VERIFY_WITH_TIMEOUT(status().contains(QStringLiteral("TEST-001 answers again")), SignalWaitMs);
    QVERIFY(heldWhenFound);
    QCOMPARE(status(), QStringLiteral("*** The TEST-001 answers again; the write lost with it left: U3 (bus 0, 58h) "
                                      "is neither as before nor as meant after the write: 01h-02h holds what it held "
                                      "before."));
    QCOMPARE(m_product->productInterface->device(0, Potentiometer)->rxBuffer().toHex(' '), partly.toHex(' '));
    QVERIFY(!m_product->busy);
    QVERIFY(!m_com->operationUnderWay());

    QVERIFY(runGuarded([&] { m_product->writeProduct(); }));
    QCOMPARE(status(), QStringLiteral("Finished writing data to the TEST-001!"));
    QCOMPARE(m_sim->readMemory(0, Potentiometer, 0, PotSize).toHex(' '), meant.toHex(' '));
}

// A verify whose reply is cut short fails on its time-out with the unit still there; the unit then
// goes while the judge reads the header chip back. The judge waits for no lost unit: the failure
// says it is lost and names the chips as not known, and they are judged when it answers again.
void tst_CvnProductLink::unitLostWhileJudged_judgedWhenItAnswers()
{
    QVERIFY(startProduct(true, true));
    QVERIFY(runGuarded([&] { m_product->readProduct(); }));
    setVolumes({QStringLiteral("-3"), QStringLiteral("-12"), QStringLiteral("-60")});
    m_com->setResponseTimeout(FaultTimeoutMs);
    // The ping and the write go through; a reply of the verify's read-back loses a byte.
    bool writeEnded = false;
    auto written = connect(m_com, &CvnCom::listFinished, this, [&] {
        if (!writeEnded)
            m_sim->injectFault(SimFaults::Drop, 5);
        writeEnded = true;
    });
    LogCapture log;
    log.setHook([&](const CorvaneTest::LogRecord &record) {
        if (record.message.contains(QStringLiteral("Reading back the memory of U2")))
            QTimer::singleShot(0, m_sim, &ProductSim::stop);
    });

    QVERIFY(runGuarded([&] { m_product->writeProduct(); }));
    log.setHook(nullptr);
    disconnect(written);

    QCOMPARE(m_sim->faultLog().size(), 1);
    QVERIFY(log.contains(Logger::Warning, QStringLiteral("Reading back the memory of U2")));
    QCOMPARE(status(), QStringLiteral("*** Error verifying data write to the TEST-001: COM5 went away; what U2 (bus 0, "
                                      "A0h) and U3 (bus 0, 58h) hold is not known: they are read back when the unit "
                                      "answers again."));
    QVERIFY(m_product->hasUnwrittenChanges());
    QVERIFY(!m_product->busy);
    QVERIFY(m_sim->start(VCore::programFolder(), LinkPort));
    QTRY_VERIFY_WITH_TIMEOUT(status().contains(QStringLiteral("TEST-001 answers again")), SignalWaitMs);
    QVERIFY2(status().startsWith(QStringLiteral("The TEST-001 answers again")), qPrintable(status()));
    QVERIFY(!m_product->busy);
}

// A list of the product started by a timer while a write runs (an alert's record switch): the
// write and its verify end first, each with its own result, and the list still reaches the unit.
void tst_CvnProductLink::listDuringWrite_waitsForTheRunAndKeepsItsResult()
{
    QVERIFY(startProduct(true, true));
    QVERIFY(runGuarded([&] { m_product->readProduct(); }));
    setVolumes({QStringLiteral("-3"), QStringLiteral("-12")});
    m_sim->clearGpioWrites();
    bool ran = false;
    bool result = false;
    bool writeEndedFirst = false;
    QTimer::singleShot(0, this, [&] {
        const DeviceCommandList commands = m_product->productInterface->writeGpioCommands(0x06);
        result = m_product->runCommandList(commands, true);
        writeEndedFirst = status() == QStringLiteral("Finished writing data to the TEST-001!");
        qDeleteAll(commands);
        ran = true;
    });

    QVERIFY(runGuarded([&] { m_product->writeProduct(); }));

    QTRY_VERIFY_WITH_TIMEOUT(ran, SignalWaitMs);
    QVERIFY(result);
    QVERIFY(writeEndedFirst);
    QCOMPARE(status(), QStringLiteral("Finished writing data to the TEST-001!"));
    QCOMPARE(m_sim->gpioWrites(), QByteArray::fromHex("06"));
    QCOMPARE(m_sim->readMemory(0, Potentiometer, 0, 2), QByteArray::fromHex("6018"));
    QVERIFY(!m_product->busy);
}

void tst_CvnProductLink::headerReadBesideWrite_eachHearsItsOwnEnd_data()
{
    QTest::addColumn<bool>("readFirst");
    QTest::newRow("read clicked while the write runs") << false;
    QTest::newRow("write asked while the read runs") << true;
}

// The properties dialog's header read and a write (a client's, over the command server) share
// the link: neither takes the other's end. The write ends after its own verify, and the dialog
// shows the header as the unit held it when its own read ran.
void tst_CvnProductLink::headerReadBesideWrite_eachHearsItsOwnEnd()
{
    QFETCH(bool, readFirst);
    QVERIFY(startProduct(true, true));
    QVERIFY(runGuarded([&] { m_product->readProduct(); }));
    setVolumes({QStringLiteral("-3"), QStringLiteral("-12")});
    AdvancedProductPropertiesDialog dialog;
    dialog.setProduct(m_product.get());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *readButton = dialog.findChild<QPushButton *>(QStringLiteral("readDevice0Button"));
    auto *serial = dialog.findChild<QLineEdit *>(QStringLiteral("serialNumber"));
    QVERIFY(readButton && serial);
    serial->clear();
    const QByteArray headerBefore = simEeprom().left(HeaderSize);
    QSignalSpy headerRead(m_product.get(), &CvnProduct::readDataHeaderFinished);
    QSignalSpy ends(m_com, &CvnCom::listFinished);
    if (readFirst) {
        QTest::mouseClick(readButton, Qt::LeftButton);
        QCOMPARE(m_com->listsInFlight(), 1);
    } else {
        // Clicked as the write's first command goes out.
        auto clicked = std::make_shared<QMetaObject::Connection>();
        *clicked = connect(m_com, &CvnCom::executingCommand, this, [clicked, readButton] {
            disconnect(*clicked);
            QTimer::singleShot(0, readButton, [readButton] { QTest::mouseClick(readButton, Qt::LeftButton); });
        });
    }

    QVERIFY(runGuarded([&] { m_product->writeProduct(); }));
    const int listsLeft = m_com->listsInFlight();

    QCOMPARE(status(), QStringLiteral("Finished writing data to the TEST-001!"));
    QCOMPARE(m_sim->readMemory(0, Potentiometer, 0, 2), QByteArray::fromHex("6018"));
    // The header read, the write and its verify, each ended once and well; none is left over.
    QCOMPARE(listsLeft, 0);
    QTRY_COMPARE_WITH_TIMEOUT(headerRead.count(), 1, SignalWaitMs);
    QVERIFY(!headerRead.wait(QuietMs));
    QCOMPARE(ends.count(), 3);
    for (const QList<QVariant> &end : qAsConst(ends))
        QVERIFY(end.at(1).toBool());
    QCOMPARE(headerRead.at(0).at(0).toBool(), true);
    // Read before the write, the header is the old one; behind it, the one the write stamped.
    const QByteArray headerAfter = simEeprom().left(HeaderSize);
    QVERIFY(headerAfter != headerBefore);
    QCOMPARE(headerRead.at(0).at(1).toByteArray().left(HeaderSize), readFirst ? headerBefore : headerAfter);
    ProductDataHeader shown;
    QVERIFY(shown.setData(headerAfter));
    QCOMPARE(serial->text(), shown.serialNumber());
    QVERIFY(!m_product->busy);
    dialog.reject();
}

CORVANE_TEST_MAIN(tst_CvnProductLink)
#include "tst_cvnproductlink.moc"
