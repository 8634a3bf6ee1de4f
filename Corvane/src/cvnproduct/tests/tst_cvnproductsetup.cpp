/*
 * Runs a test product through initializing, erasing, property editing, header reads and writes and
 * plugin commands against a simulated device, then checks the stored bytes, status messages, log
 * and signals. init() builds a fresh link, product and header spy for each test, and the test
 * calls connectProduct() before it acts. Operations that end by reconnecting are followed by
 * identifiedAgain(), which reopens the port and waits for HeaderSpy to record one more header.
 * Modal dialogs block the call that opens them, so a ModalAnswerer is always put in place
 * beforehand.
 */
#ifndef Q_MOC_RUN
#include "advancedproductpropertiesdialog.h"
#include "cvncom.h"
#include "cvnmodel.h"
#include "cvnoptions.h"
#include "formkeys.h"
#include "logcapture.h"
#include "modalanswerer.h"
#include "productdataheader.h"
#include "productinterface.h"
#include "productpropertiesdialog.h"
#include "productsim.h"
#include "testmain.h"
#include "testproduct.h"
#include "testproductlink.h"
#include "vcore.h"
#include "vhexview.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStatusBar>

#include <memory>
#endif

using CorvaneTest::LogCapture;
using CorvaneTest::ModalAnswerer;

namespace {

// Given to the link in init() and used again by identifiedAgain() to reopen the port, so both must
// agree.
constexpr int SetupPort = 5;
// Bus address through which the tests read and write the stored header directly in the simulator.
constexpr quint8 SetupHeaderEeprom = 0xA0;
constexpr int SetupHeaderSize = ProductDataHeader::HeaderSize;
constexpr int SetupConnectIntervalMs = 100;
// Also sets how long the failed-write test watches for an unwanted read: 4 * 400 = 1600 ms.
constexpr int SetupResponseTimeoutMs = 400;
// How long a test waits for what must come: only a hang runs into it. A loaded machine pauses
// the processes again and again, and the fixture's short connect interval and time-out then
// restart a header read many times over before it comes whole.
constexpr int SetupSignalWaitMs = 120000;
// Typed into the properties dialog, expected back from the options, and then searched for in the
// log, where it must not appear.
const QString FactoryPassword = QStringLiteral("tlz4916");

// Every header the link announces, parsed again from its image.
class HeaderSpy : public QObject
{
    Q_OBJECT

public:
    // The spy is the context object of the connection, so deleting it also disconnects the lambda.
    explicit HeaderSpy(CvnCom *com)
    {
        // The three lists grow together, so one index describes the same announcement in each of
        // them. The stored CRC is compared with one calculated from the header's contents.
        connect(com, &CvnCom::connectionOpened, this, [this](const ProductDataHeader &header) {
            models << header.model();
            serials << header.serialNumber();
            crcsMatch << (header.headerCrc() == header.calculatedHeaderCrc());
            // Emitted last, so that a waiting test finds all three lists complete.
            emit recorded();
        });
    }
    int count() const { return int(models.size()); }
    // The total counts from the creation of the spy, not from this call. If it has been reached
    // already, the function returns at once without waiting.
    bool waitFor(int total)
    {
        QSignalSpy spy(this, &HeaderSpy::recorded);
        while (count() < total) {
            // Each wait ends with one signal, so the loop repeats until the total is reached. The
            // time limit therefore applies to each header and not to the whole call.
            if (!spy.wait(SetupSignalWaitMs))
                return false;
        }
        return true;
    }

    QStringList models;
    QStringList serials;
    QList<bool> crcsMatch;

signals:
    void recorded();
};

// The dialog must contain a QDialogButtonBox, as the lookup result is used directly.
QPushButton *okButton(QWidget *dialog)
{
    return dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
}

QString tmpFile(const QString &name)
{
    return VCore::programPath(QStringLiteral("tmp/") + name);
}

} // namespace

// Qt Test calls init() before and cleanup() after each test slot, so tests share only the class
// registration and the options object.
class tst_CvnProductSetup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void initializeBlankProduct_headerIdentifiesOnReconnect();
    void initializeFails_reportsErrorAndReconnects();
    void initializeWithDefaultData_asksToSaveFirst();
    void erase_clearsHeaderAndReconnects();
    void erase_stopsWhenSaveQuestionCancelled();
    void editPropertiesByKeys_thenWritePropertiesVerifies();
    void writeProperties_linkFailureShowsWriteError();
    void advancedDialog_writeWithReadAfterWritingShowsProductHeader();
    void advancedDialog_failedWriteStartsNoRead();
    void advancedDialog_failedReadKeepsFields();
    void pluginCommands_restoreTransmitDelay();

private:
    bool connectProduct(bool blank);
    bool identifiedAgain();
    QByteArray productHeader() const;

    // Holds both the simulator and the product under test, so resetting it ends the life of
    // m_product too.
    std::unique_ptr<TestProductLink> m_link;
    TestProduct *m_product = nullptr; // m_link's
    // Created in init() and deleted in cleanup(), before the link is taken down.
    HeaderSpy *m_headers = nullptr;
    QStatusBar *m_statusBar = nullptr;
    QProgressBar *m_progressBar = nullptr;
};

void tst_CvnProductSetup::initTestCase()
{
    TestProduct::registerClass();
    g_cvnOptions = new CvnOptions(QStringList(), this);
}

void tst_CvnProductSetup::init()
{
    // The options object outlives the single test. Setting every option the tests change here
    // keeps a test that stopped halfway from affecting the next one.
    g_cvnOptions->setShowMessages(false);
    g_cvnOptions->setSuperUser(false);
    g_cvnOptions->setInitializeWithDefaultData(false);
    g_cvnOptions->setPassword(QString());

    m_link = std::make_unique<TestProductLink>(SetupPort, SetupConnectIntervalMs, SetupResponseTimeoutMs);
    QVERIFY2(m_link->loaded(), qPrintable(m_link->sim.errorString()));
    // Created before a test opens the port, so that the first header is not missed.
    m_headers = new HeaderSpy(g_cvnCom);

    m_product = m_link->product.get();
    // Neither bar has a parent, and the product only gets raw pointers to them, so cleanup() has
    // to delete both.
    m_statusBar = new QStatusBar;
    m_progressBar = new QProgressBar;
    m_product->statusBar = m_statusBar;
    m_product->progressBar = m_progressBar;
}

void tst_CvnProductSetup::cleanup()
{
    // The order matters: the product still points to the two bars, so the link and its product go
    // first and the bars last.
    m_product = nullptr;
    delete m_headers;
    m_headers = nullptr;
    m_link.reset();
    delete m_statusBar;
    delete m_progressBar;
}

// Returns once the first header has been announced, so the tests may use index 0 of the spy's
// lists.
bool tst_CvnProductSetup::connectProduct(bool blank)
{
    // The header is blanked before the port opens, because connecting reads it. If the simulator
    // refuses the write, the port stays closed and the test fails at this step.
    if (blank && !m_link->sim.writeMemory(0, SetupHeaderEeprom, 0, QByteArray(SetupHeaderSize, char(0xFF))))
        return false;
    return m_link->open() && m_headers->waitFor(1);
}

// The run asked the link to identify the product again (it waits for the bridge's greeting);
// the bridge greets when the port opens, so the next connect shows the product's header now.
bool tst_CvnProductSetup::identifiedAgain()
{
    // Reopening makes sense only after the operation has released the link, so this also checks
    // that initializing or erasing left it idle, even after an error.
    if (g_cvnCom->comState() != CvnCom::Idle)
        return false;
    // Taken before the port is reopened, so that earlier headers do not satisfy the wait: with one
    // header seen, it waits for the second.
    const int seen = m_headers->count();
    g_cvnCom->comClose();
    g_cvnCom->comOpen(SetupPort);
    return m_headers->waitFor(seen + 1);
}

// Reads the simulator's memory without going through the product or the link, so the tests see
// what was really stored and not what the product believes it wrote.
QByteArray tst_CvnProductSetup::productHeader() const
{
    return m_link->sim.readMemory(0, SetupHeaderEeprom, 0, SetupHeaderSize);
}

void tst_CvnProductSetup::initializeBlankProduct_headerIdentifiesOnReconnect()
{
    QVERIFY(connectProduct(true));
    // A header filled with 0xFF is still announced, but its CRC does not match. This is the
    // starting point that the last checks are compared with.
    QVERIFY(!m_headers->crcsMatch.at(0));
    // Removes a file left by an earlier run, so that finding it later proves this run wrote it.
    QFile::remove(tmpFile(QStringLiteral("embedded-initialize.txt")));

    LogCapture log;
    // initialize() takes the identity for the new header from these members, and they are looked
    // for again in the stored bytes below.
    m_product->serialNumber = QStringLiteral("4711");
    m_product->modStatus = 0x5;
    m_product->buildConfiguration = QStringLiteral("B");
    m_product->initialize();

    const QString done = QStringLiteral("Finished initializing product, reconnecting...");
    // Checked directly after the call, without waiting: initialize() returns only when the work is
    // finished.
    QCOMPARE(m_statusBar->currentMessage(), done);
    QVERIFY(log.contains(Logger::Info, done));
    QVERIFY(log.contains(Logger::Info, QStringLiteral("Initializing TEST-001...")));
    QVERIFY(!m_product->busy);
    QVERIFY(m_progressBar->isHidden());
    QVERIFY(QFile::exists(tmpFile(QStringLiteral("embedded-initialize.txt"))));

    // The link identifies the product again, now by the header just written.
    QVERIFY(identifiedAgain());
    QCOMPARE(m_headers->models.last(), QStringLiteral("TEST-001"));
    QCOMPARE(m_headers->serials.last(), QStringLiteral("4711"));
    QVERIFY(m_headers->crcsMatch.last());
    ProductDataHeader written;
    QVERIFY(written.setData(productHeader()));
    QCOMPARE(written.modStatus(), 0x5u);
    // The build configuration takes four bytes from offset 36, padded with zeros. The explicit
    // length 4 is needed because the expected bytes contain zeros, at which a plain string would
    // end.
    QCOMPARE(productHeader().mid(36, 4), QByteArray("B\0\0\0", 4));
    QVERIFY(written.createdTime() != 0);
}

void tst_CvnProductSetup::initializeFails_reportsErrorAndReconnects()
{
    QVERIFY(connectProduct(false));
    // Injected after connecting, so that only initialize() meets the silent device.
    m_link->sim.injectFault(ProductSim::Silence);
    LogCapture log;
    m_product->initialize();
    const QString error = QStringLiteral("*** Error initializing product, reconnecting...");
    QCOMPARE(m_statusBar->currentMessage(), error);
    QVERIFY(log.contains(Logger::Info, error));
    QVERIFY(!m_product->busy);

    // Reconnecting: once the product answers again the link identifies it.
    m_link->sim.clearFaults();
    // A failed run must also leave the link idle, or identifiedAgain() returns false without
    // reopening the port.
    QVERIFY(identifiedAgain());
    QCOMPARE(m_headers->models.last(), QStringLiteral("TEST-001"));
}

void tst_CvnProductSetup::initializeWithDefaultData_asksToSaveFirst()
{
    QVERIFY(connectProduct(false));
    g_cvnOptions->setShowMessages(true);
    g_cvnOptions->setInitializeWithDefaultData(true);
    // An unmodified model would give no reason to ask about saving.
    m_product->model->setModified(true);
    bool editsStillThere = false;
    QString status;
    // The lambda runs while initialize() is still waiting for the message box, so it records the
    // state at the moment of the question. A failing check inside it leaves only the lambda, which
    // is why the values are kept and checked afterwards.
    ModalAnswerer answer([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        editsStillThere = m_product->model->isModified();
        status = m_statusBar->currentMessage();
        // Discard gives up the edits and lets initializing go on. The Cancel case is covered by
        // the erase test.
        box->button(QMessageBox::Discard)->click();
    });
    m_product->initialize();
    QVERIFY(answer.answered());
    QCOMPARE(answer.text(), QStringLiteral("The current TEST-001 file has been modified."));
    QVERIFY(editsStillThere);
    // The question comes after the start message but before the edits are replaced.
    QCOMPARE(status, QStringLiteral("Initializing TEST-001..."));
    QCOMPARE(m_statusBar->currentMessage(), QStringLiteral("Finished initializing product, reconnecting..."));
}

void tst_CvnProductSetup::erase_clearsHeaderAndReconnects()
{
    QVERIFY(connectProduct(false));
    // Shows that the header was valid before, so that the change seen after erasing comes from the
    // erase.
    QVERIFY(m_headers->crcsMatch.at(0));
    LogCapture log;
    m_product->eraseProduct();
    const QString done = QStringLiteral("Finished erasing product, reconnecting...");
    QCOMPARE(m_statusBar->currentMessage(), done);
    QVERIFY(log.contains(Logger::Info, done));
    QVERIFY(log.contains(Logger::Info, QStringLiteral("Erasing the TEST-001 ...")));
    QVERIFY(QFile::exists(tmpFile(QStringLiteral("embedded-erase.txt"))));

    const Device *device0 = m_product->productInterface->devices().constFirst();
    // The stored bytes are compared with what the first device was to send and then with zeros, so
    // a wrong buffer and a faulty transfer can be told apart.
    QCOMPARE(productHeader(), device0->txBuffer().left(SetupHeaderSize));
    QCOMPARE(productHeader(), QByteArray(SetupHeaderSize, '\0'));
    QVERIFY(identifiedAgain());
    // Whether zeros pass as a matching CRC is left open. If they do, the model has to be empty, so
    // the erased product is not identified in either case.
    QVERIFY(!m_headers->crcsMatch.last() || m_headers->models.last().isEmpty());
    QVERIFY(m_headers->models.last() != QStringLiteral("TEST-001"));
}

void tst_CvnProductSetup::erase_stopsWhenSaveQuestionCancelled()
{
    QVERIFY(connectProduct(false));
    g_cvnOptions->setShowMessages(true);
    m_product->model->setModified(true);
    const QByteArray before = productHeader();
    // Drops the traffic from connecting, so that anything received later must come from
    // eraseProduct().
    m_link->sim.clearReceived();
    ModalAnswerer answer(QMessageBox::Cancel);
    m_product->eraseProduct();
    QVERIFY(answer.answered());
    QVERIFY(m_link->sim.received().isEmpty());
    QCOMPARE(productHeader(), before);
    // The status bar is new for each test. Still being empty, it shows that the cancelled erase
    // stopped before its first message.
    QVERIFY(m_statusBar->currentMessage().isEmpty());
}

void tst_CvnProductSetup::editPropertiesByKeys_thenWritePropertiesVerifies()
{
    QVERIFY(connectProduct(false));
    // As in the program, the connected product has been read. The test image's stored data CRC
    // is made to match its data first, so that the verify's data check can pass.
    m_product->readProduct();
    QVERIFY(!m_product->busy);
    ProductDataHeader stored;
    QVERIFY(stored.setData(productHeader()));
    // The CRC is calculated from the data just read, so the first read has to come before this
    // line. The header goes straight into the simulator, and the second read brings the changed
    // header into the product.
    stored.setProductDataCrc(m_product->writeDataCrc());
    QVERIFY(m_link->sim.writeMemory(0, SetupHeaderEeprom, 0, stored.data()));
    m_product->readProduct();
    QCOMPARE(m_statusBar->currentMessage(), QStringLiteral("Finished reading data from the TEST-001."));
    // Starts before the password is typed, so that the search at the end covers everything logged
    // from then on.
    LogCapture log;
    g_cvnOptions->setInitializeWithDefaultData(false);
    // Both flags start with the opposite of the expected value, so the test fails if the lambda
    // does not get far enough to set them.
    bool okAtStart = true;
    bool stayedOpen = true;
    ModalAnswerer typed([&](QWidget *modal) {
        auto *dialog = qobject_cast<ProductPropertiesDialog *>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Product Properties"));
        okAtStart = okButton(dialog)->isEnabled();
        auto *serial = dialog->findChild<QWidget *>(QStringLiteral("serialNumber"));
        // A compound widget hands its focus to an inner editor, so the keys must go to the focus
        // proxy where there is one. SelectAll makes the typed number replace the old one.
        CorvaneTest::answerByKeys(dialog, serial->focusProxy() ? serial->focusProxy() : serial,
                                  {QStringLiteral("{SelectAll}"), QStringLiteral("90210"),
                                   QStringLiteral("{Click password}"), FactoryPassword,
                                   QStringLiteral("{Return}")},
                                  &stayedOpen);
    });
    // Blocks until the dialog closes, and returns true here because Return accepted it.
    QVERIFY(m_product->editProperties());
    QVERIFY(typed.answered());
    QVERIFY(!okAtStart);
    QVERIFY(!stayedOpen);
    QCOMPARE(m_product->serialNumber, QStringLiteral("90210"));
    QCOMPARE(m_product->propertiesModelCode, QStringLiteral("TEST-001"));
    QCOMPARE(g_cvnOptions->password(), FactoryPassword);

    // The password of this run fills the next dialog: OK is enabled at once.
    bool okWithRemembered = false;
    // No key is typed this time, so OK can only be enabled by the password remembered in the
    // options.
    ModalAnswerer remembered([&](QWidget *modal) {
        okWithRemembered = okButton(modal)->isEnabled();
        okButton(modal)->click();
    });
    QVERIFY(m_product->editProperties());
    QVERIFY(okWithRemembered);

    QSignalSpy finished(m_product, &CvnProduct::writeDataHeaderFinished);
    m_product->writeProperties();
    QCOMPARE(m_statusBar->currentMessage(), QStringLiteral("Information updated in the TEST-001."));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    // A successful write keeps the connection. The link failure test below expects the opposite.
    QVERIFY(!m_product->reconnectRequested);
    ProductDataHeader written;
    QVERIFY(written.setData(productHeader()));
    QCOMPARE(written.serialNumber(), QStringLiteral("90210"));
    QCOMPARE(written.headerCrc(), written.calculatedHeaderCrc());

    // Checks each captured record, whatever its level, and prints the offending message on
    // failure.
    for (const CorvaneTest::LogRecord &record : log.records())
        QVERIFY2(!record.message.contains(FactoryPassword), qPrintable(record.message));
}

void tst_CvnProductSetup::writeProperties_linkFailureShowsWriteError()
{
    QVERIFY(connectProduct(false));
    // With messages off, as init() leaves them, this test would have no message box to answer.
    g_cvnOptions->setShowMessages(true);
    m_link->sim.injectFault(ProductSim::Silence);
    LogCapture log;
    ModalAnswerer answer(QMessageBox::Ok);
    m_product->writeProperties();
    QVERIFY(answer.answered());
    const QString error = QStringLiteral("*** Error writing to the TEST-001.");
    QCOMPARE(answer.title(), QStringLiteral("Write Error"));
    QCOMPARE(answer.text(), error);
    QCOMPARE(m_statusBar->currentMessage(), error);
    QVERIFY(log.contains(Logger::Error, error));
    QVERIFY(m_product->reconnectRequested);
}

void tst_CvnProductSetup::advancedDialog_writeWithReadAfterWritingShowsProductHeader()
{
    QVERIFY(connectProduct(false));
    // For the super user, editProperties() opens the advanced dialog in place of the plain one.
    g_cvnOptions->setSuperUser(true);
    QSignalSpy written(m_product, &CvnProduct::writeDataHeaderFinished);
    QString readModel;
    QString shownAfterWrite;
    ModalAnswerer answer([&](QWidget *modal) {
        auto *dialog = qobject_cast<AdvancedProductPropertiesDialog *>(modal);
        // A failed step leaves the dialog open; closing it ends editProperties.
        const auto closeLeftOpen = qScopeGuard([modal] {
            // The check macros return from the lambda on failure, which triggers this guard.
            // Queuing reject lets the lambda finish before the dialog closes. After the OK click
            // the dialog is hidden and nothing is queued.
            if (modal->isVisible())
                QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
        });
        QVERIFY(dialog);
        auto *productName = dialog->findChild<QLineEdit *>(QStringLiteral("productName"));
        auto *serial = dialog->findChild<QLineEdit *>(QStringLiteral("serialNumber"));
        auto *programmed = dialog->findChild<QDateTimeEdit *>(QStringLiteral("programmed"));
        dialog->findChild<QCheckBox *>(QStringLiteral("readAfterWrite"))->setChecked(true);

        // Read the product's header into the dialog.
        CorvaneTest::pressKeys(dialog, {QStringLiteral("{Click readDevice0Button}")});
        // The QTRY macros keep processing events while they wait, so the transfer can go on behind
        // the open dialog.
        QTRY_COMPARE_WITH_TIMEOUT(serial->text(), QStringLiteral("1234"), SetupSignalWaitMs);
        readModel = productName->text();

        // A new serial number written; the read after it shows the stamped header.
        serial->setFocus();
        // Tab moves the focus away and so completes the edit before the write button is clicked.
        CorvaneTest::pressKeys(dialog, {QStringLiteral("{SelectAll}"), QStringLiteral("777"), QStringLiteral("{Tab}"),
                                        QStringLiteral("{Click writeDevice0Button}")});
        QTRY_COMPARE_WITH_TIMEOUT(written.count(), 1, SetupSignalWaitMs);
        // The serial field already shows 777 as typed, so it cannot tell whether the second read
        // has arrived. The programmed time can, because the dialog gets the new stamp from the
        // product.
        QTRY_VERIFY_WITH_TIMEOUT(programmed->dateTime().toSecsSinceEpoch() > 0x6955B900, SetupSignalWaitMs);
        shownAfterWrite = serial->text();
        okButton(dialog)->click();
    });
    QVERIFY(m_product->editProperties());
    QVERIFY(answer.answered());
    QCOMPARE(readModel, QStringLiteral("TEST-001"));
    QCOMPARE(shownAfterWrite, QStringLiteral("777"));
    QCOMPARE(m_product->serialNumber, QStringLiteral("777"));
    QCOMPARE(written.at(0).at(0).toBool(), true);
    // This way needs no password, so the empty one set by init() is still there.
    QVERIFY(g_cvnOptions->password().isEmpty());

    ProductDataHeader header;
    QVERIFY(header.setData(productHeader()));
    QCOMPARE(header.serialNumber(), QStringLiteral("777"));
    QCOMPARE(header.headerCrc(), header.calculatedHeaderCrc());
    QCOMPARE(header.programVersion(), QCoreApplication::applicationVersion());
}

void tst_CvnProductSetup::advancedDialog_failedWriteStartsNoRead()
{
    QVERIFY(connectProduct(false));
    // The dialog is shown without blocking, so the test can click and wait for signals itself
    // without a ModalAnswerer.
    AdvancedProductPropertiesDialog dialog;
    dialog.setProduct(m_product);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.findChild<QCheckBox *>(QStringLiteral("readAfterWrite"))->setChecked(true);
    QSignalSpy written(m_product, &CvnProduct::writeDataHeaderFinished);
    // Has to exist before the click, or a read started by the failed write could end unnoticed.
    QSignalSpy read(m_product, &CvnProduct::readDataHeaderFinished);
    m_link->sim.injectFault(ProductSim::Silence);
    LogCapture log;
    dialog.findChild<QPushButton *>(QStringLiteral("writeDevice0Button"))->click();
    QVERIFY(written.wait(SetupSignalWaitMs));
    QCOMPARE(written.at(0).at(0).toBool(), false);
    QCOMPARE(m_statusBar->currentMessage(), QStringLiteral("*** Error writing to Device0."));
    QVERIFY(log.contains(Logger::Error, QStringLiteral("*** Error writing to Device0.")));
    // No read follows a failed write (it would end, failed, within a few time-outs).
    QVERIFY(!read.wait(4 * SetupResponseTimeoutMs));
    dialog.reject();
}

void tst_CvnProductSetup::advancedDialog_failedReadKeepsFields()
{
    QVERIFY(connectProduct(false));
    AdvancedProductPropertiesDialog dialog;
    dialog.setProduct(m_product);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Takes a snapshot of all line edits as name=text, so that one list comparison catches a
    // change in any of them.
    const auto shown = [&dialog] {
        QStringList texts;
        for (const QLineEdit *edit : dialog.findChildren<QLineEdit *>())
            texts << edit->objectName() + QLatin1Char('=') + edit->text();
        return texts;
    };
    const QStringList before = shown();
    // Makes sure the snapshot holds real content, since two empty lists would also compare equal.
    QVERIFY(before.contains(QStringLiteral("productName=TEST-001")));
    // The ping is answered, the header's reply is not.
    m_link->sim.injectFault(ProductSim::Silence, 1);
    QSignalSpy read(m_product, &CvnProduct::readDataHeaderFinished);
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("readDevice0Button")), Qt::LeftButton);
    QVERIFY(read.wait(SetupSignalWaitMs));
    QCOMPARE(read.at(0).at(0).toBool(), false);
    QCOMPARE(m_statusBar->currentMessage(), QStringLiteral("*** Error reading Device0."));
    QCOMPARE(shown(), before);
    dialog.reject();
}

void tst_CvnProductSetup::pluginCommands_restoreTransmitDelay()
{
    QVERIFY(connectProduct(false));
    // Differs from the 0 used during the transfer. The last check expects the delay from the
    // options and not this 77, so the setting is restored from there and not from the previous
    // value.
    g_cvnCom->setTxDelay(77);
    const QList<DeviceCommand *> commands = m_product->productInterface->readHeaderCommands();
    QSignalSpy finished(g_cvnCom, &CvnCom::listFinished);
    // Only starts the commands. The product is busy and the delay is 0 when the call returns, and
    // the end comes later with listFinished.
    m_product->executePluginCommands(commands, 3);
    QVERIFY(m_product->busy);
    QCOMPARE(g_cvnCom->txDelay(), 0);
    QVERIFY(finished.wait(SetupSignalWaitMs));
    // The second argument of the signal tells whether the list succeeded.
    QCOMPARE(finished.at(0).at(1).toBool(), true);
    QVERIFY(!m_product->busy);
    QCOMPARE(m_product->pluginCommandArgument, 3);
    QCOMPARE(g_cvnCom->txDelay(), g_cvnOptions->txDelay());
    // The test deletes the commands itself, and only after the list has finished, because they are
    // in use until then.
    qDeleteAll(commands);
}

CORVANE_TEST_MAIN(tst_CvnProductSetup)
#include "tst_cvnproductsetup.moc"
