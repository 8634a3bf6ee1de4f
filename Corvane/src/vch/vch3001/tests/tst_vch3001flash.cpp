// The VCH3-001's flash runs against the simulated head over the pseudo-terminal the product link
// gives up for each run: what lands in the Commands and Pots memories and the header EEPROM,
// what comes back into the model, the boxes the user sees, and the link taken back without a
// second identification.
#ifndef Q_MOC_RUN
#include "cvncom.h"
#include "cvnfilechooser.h"
#include "cvnoptions.h"
#include "cvnproductwidgets.h"
#include "cvnwidget.h"
#include "flashlinkunit.h"
#include "logcapture.h"
#include "modalanswerer.h"
#include "productsim.h"
#include "simfaults.h"
#include "serialport.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "vch3001.h"
#include "vch3001flashprogrammer.h"
#include "vch3001model.h"
#include "vch3001selectconfigfiledialog.h"
#include "vcore.h"

#include <QDate>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStatusBar>

#include <memory>
#endif

namespace {
constexpr int vch3FlashPort = 9;
constexpr int vch3FlashOtherPort = 10;
constexpr quint8 vch3FlashEeprom = 0xA0;
constexpr quint8 vch3FlashCommandsMemory = 0x01;
constexpr quint8 vch3FlashPotsMemory = 0x02;
const QByteArray vch3FlashHeaderRead = QByteArray::fromHex("53 A0 01 40 53 A1 08 50");

// A configuration text file of 36 Commands and 4 Pots records, each byte from the seed on.
QByteArray vch3FlashConfigFile(int seed, int commandRecords = 36)
{
    QByteArray text = "// test configuration\n\n";
    for (int record = 0; record < commandRecords; ++record) {
        QStringList items;
        for (int i = 0; i < 6; ++i)
            items << QStringLiteral("%1").arg((seed + record * 6 + i) & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
        text += "1," + QByteArray::number(record * 16, 16).rightJustified(4, '0') + "," + items.join(',').toLatin1() + ";\n";
    }
    for (int record = 0; record < 4; ++record) {
        QStringList items;
        for (int i = 0; i < 16; ++i)
            items << QStringLiteral("%1").arg((seed + 3 * (record * 16 + i)) & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
        text += "2," + QByteArray::number(record * 32, 16).rightJustified(4, '0') + "," + items.join(',').toLatin1() + ";\n";
    }
    return text;
}

// Answers the file dialog as a user does: the file typed in, OK pressed with Return; message
// boxes by clicking OK. What was seen goes to the list as "title: text".
std::function<void(QWidget *)> vch3FlashAnswer(const QString &fileName, QStringList *seen)
{
    return [fileName, seen](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            *seen << box->windowTitle() + QStringLiteral(": ") + box->text();
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            return;
        }
        auto *dialog = qobject_cast<Vch3001SelectConfigFileDialog *>(modal);
        QVERIFY(dialog);
        *seen << dialog->windowTitle();
        dialog->fileChooser->setFileName(fileName);
        QPushButton *ok = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        ok->setFocus();
        QTRY_VERIFY(ok->hasFocus() || !QApplication::focusWidget());
        QTest::keyClick(ok, Qt::Key_Return);
    };
}
} // namespace

class tst_Vch3001Flash : public QObject, private FlashLinkUnit
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void read_allFourItemsIntoTheModel();
    void demoUnit_holdsTheInstalledExampleConfiguration();
    void read_erasedFlash_saysItHoldsNoConfiguration_data();
    void read_erasedFlash_saysItHoldsNoConfiguration();
    void productRead_pacedRunAfterItWithoutBox();
    void write_fileLandsVerifiedAndProductWriteKeepsHeaders();
    void write_badFile_nothingWritten_data();
    void write_badFile_nothingWritten();
    void write_fileGoneAfterChoice_saysSo();
    void write_slowMemory_failsOnReadBack();
    void read_lateOrMissingPage_data();
    void read_lateOrMissingPage();
    void runAfterFailedRun_drainsTheLineAndSucceeds();
    void read_logWhenAsked();
    void productRead_runFailsWithoutBoxes_failureLogged();
    void read_linkNotBack_errorShownNoFinishedBox();
    void run_usesTheLinksCurrentPort();
    void save_fileSavedOrNot_data();
    void save_fileSavedOrNot();

private:
    std::unique_ptr<Vch3001> connectedUnit(ProductSim::Delivery delivery, int port = vch3FlashPort);
    Vch3001Model *rows(Vch3001 &product) const;
    // Starts the run, answers the windows meanwhile and waits for the run's end.
    void run(Vch3001 &product, const std::function<void()> &start, const QString &fileName, QStringList *seen,
             int windows);
    // The link is back with the product as before the run, and a product read works.
    void verifyLinkTakenBack(Vch3001 &product);
    void readUnit(Vch3001 &product);
};

void tst_Vch3001Flash::initTestCase()
{
    QVERIFY(StagedFiles::install(QStringLiteral("products/vch3001/vch3001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    g_cvnOptions = new CvnOptions(QStringList(), this);
    // A flash log would go to the working directory: this test's own folder.
    QVERIFY(QDir::setCurrent(VCore::programFolder()));
}

void tst_Vch3001Flash::init()
{
    setUpLink();
    m_progress->hide();
    QFile::remove(QStringLiteral("vch3flashio.txt"));
}

void tst_Vch3001Flash::cleanup()
{
    // A test may have switched the flash log on.
    QVERIFY(StagedFiles::install(QStringLiteral("products/vch3001/vch3001.dat")));
    tearDownLink();
}

Vch3001Model *tst_Vch3001Flash::rows(Vch3001 &product) const
{
    return qobject_cast<Vch3001Model *>(product.model);
}

std::unique_ptr<Vch3001> tst_Vch3001Flash::connectedUnit(ProductSim::Delivery delivery, int port)
{
    const QString image = QFINDTESTDATA("../../../../../tools/productsim/images/vch3-001.json");
    if (!loadUnit(image) || !startUnit(delivery, port))
        return nullptr;
    auto product = newProduct<Vch3001>();
    product->setConnected(true);
    product->flashProgrammer->rxTimeout = RxTimeoutMs;
    return product;
}

void tst_Vch3001Flash::run(Vch3001 &product, const std::function<void()> &start, const QString &fileName,
                           QStringList *seen, int windows)
{
    QSignalSpy available(&product, &CvnProduct::availableStatusChanged);
    QSignalSpy pages(product.flashProgrammer, &AbstractMemoryProgrammer::pageNumberChanged);
    CorvaneTest::ModalAnswerer answer(vch3FlashAnswer(fileName, seen), windows);
    const int opensBefore = m_portOpens;
    const CvnCom::ComState stateBefore = m_com->comState();
    QHash<CvnWidget *, bool> enabledBefore;
    for (CvnWidget *control : qAsConst(product.widgets->widgetList))
        enabledBefore.insert(control, control->isEnabled());
    // Whether the product link was held as each page went.
    QList<bool> held;
    QObject watch;
    connect(product.flashProgrammer, &AbstractMemoryProgrammer::pageNumberChanged, &watch,
            [this, &held] { held << m_com->operationUnderWay(); });
    start();
    QTRY_VERIFY_WITH_TIMEOUT(!available.isEmpty() && available.last().at(0).toBool(), WaitMs);
    QVERIFY(!held.isEmpty());
    QVERIFY(!held.contains(false));
    QVERIFY(!m_com->operationUnderWay());
    QTRY_COMPARE(answer.answeredCount(), windows);
    QVERIFY(!available.first().at(0).toBool());
    QCOMPARE(available.count(), 2);
    QVERIFY(!pages.isEmpty());
    QCOMPARE(pages.first(), (QList<QVariant>{1, pages.first().at(1)}));
    QCOMPARE(m_status->currentMessage(), QStringLiteral("Ready."));
    QVERIFY(m_progress->isHidden());
    for (CvnWidget *control : qAsConst(product.widgets->widgetList))
        QCOMPARE(control->isEnabled(), enabledBefore.value(control));
    // The link's state machine was never told.
    QCOMPARE(m_com->comState(), stateBefore);
    QCOMPARE(m_com->txDelay(), 20);
    QTRY_VERIFY(m_portOpens > opensBefore);
    // No flash log unless asked for.
    QCOMPARE(QFile::exists(QStringLiteral("vch3flashio.txt")), rows(product)->flashLogData() != 0);
}

void tst_Vch3001Flash::verifyLinkTakenBack(Vch3001 &product)
{
    QCOMPARE(m_com->comMode(), CvnCom::ProtocolMode);
    QVERIFY(m_com->serialPort()->isOpen());
    QCOMPARE(m_com->serialPort()->baudRate(), QStringLiteral("9600"));
    QCOMPARE(m_opened, 1);
    // Nothing went out since the link opened the port again: no handshake, no header read.
    QCOMPARE(m_sim->received().mid(m_receivedAtOpen), QByteArray());
    readUnit(product);
    QCOMPARE(m_com->comMode(), CvnCom::ProtocolMode);
    QCOMPARE(m_opened, 1);
}

void tst_Vch3001Flash::readUnit(Vch3001 &product)
{
    QSignalSpy available(&product, &CvnProduct::availableStatusChanged);
    product.model->setModified(false);
    CorvaneTest::ModalAnswerer box(QMessageBox::Ok);
    product.readProduct();
    // The run after the read makes the product unavailable and available again.
    QTRY_VERIFY_WITH_TIMEOUT(available.count() == 2 && available.last().at(0).toBool(), WaitMs);
    QVERIFY(box.answered());
    QCOMPARE(box.answeredCount(), 1);
    QCOMPARE(m_status->currentMessage(), QStringLiteral("Ready."));
}

void tst_Vch3001Flash::read_allFourItemsIntoTheModel()
{
    auto product = connectedUnit(ProductSim::Fast);
    QVERIFY(product);
    Vch3001Model *model = rows(*product);
    const QByteArray pots = m_sim->readMemory(0, vch3FlashPotsMemory, 0, Vch3001Model::PotImageBytes);
    const QByteArray commands = m_sim->readMemory(0, vch3FlashCommandsMemory, 0, Vch3001Model::CommandImageBytes);
    // Other data than the model's default, so that the read shows.
    // A Pots record is 6 bytes before its 16 data bytes and 10 after them.
    QByteArray newPots = pots;
    newPots[6] = char(quint8(pots.at(6)) ^ 0x0F);
    QVERIFY(m_sim->writeMemory(0, vch3FlashPotsMemory, 0, newPots));
    // A Commands block (from the third on) is FEh and the record's line signal.
    QByteArray newCommands = commands;
    newCommands[32] = char(0xFE);
    newCommands[33] = char(quint8(commands.at(33)) ^ 0x0F);
    QVERIFY(m_sim->writeMemory(0, vch3FlashCommandsMemory, 0, newCommands));
    QSignalSpy progress(product->flashProgrammer, &AbstractMemoryProgrammer::messageGenerated);

    QStringList seen;
    run(*product, [&] { product->readEepromTriggered(); }, QString(), &seen, 1);
    QCOMPARE(product->flashCommands, (QList<Vch3001::FlashCommands>{Vch3001::ReadCommandsHeader, Vch3001::ReadPotsHeader,
                                                                    Vch3001::ReadCommandsData, Vch3001::ReadPotsData}));
    QCOMPARE(seen, QStringList{"Finished: Finished reading data from the VCH3-001."});
    const auto text = [model](int row) { return model->data(model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole).toString(); };
    QCOMPARE(text(Vch3001Model::PotsDataRow), Vch3001Model::potsFromImage(newPots));
    QCOMPARE(text(Vch3001Model::CommandsDataRow), Vch3001Model::commandsFromImage(newCommands));
    bool reported = false;
    for (const QList<QVariant> &message : progress)
        reported |= message.at(0).toString() == QLatin1String("Reading Pages 8 - 12 (40 bytes) in 8 byte pages at 9600 baud...");
    QVERIFY(reported);
    QVERIFY(m_sim->received().contains(vch3FlashHeaderRead));
    verifyLinkTakenBack(*product);
}

// The demo unit holds the example configuration that the build installs: its memories as the
// program makes them of the file, and a read of them gives the file's records back.
void tst_Vch3001Flash::demoUnit_holdsTheInstalledExampleConfiguration()
{
    const QString example = QStringLiteral("data/vch3-example-configuration.txt");
    QVERIFY(StagedFiles::install(example));
    Vch3001Model file;
    file.afterCreated();
    QVERIFY(file.setData(file.index(Vch3001Model::ConfigurationFileRow, CvnModel::CurrentValueColumn),
                         VCore::programPath(example), Qt::EditRole));
    auto product = connectedUnit(ProductSim::Fast);
    QVERIFY(product);
    QCOMPARE(m_sim->readMemory(0, vch3FlashCommandsMemory, 0, Vch3001Model::CommandImageBytes),
             file.toEmbedded(Vch3001Model::CommandsDataRow));
    QCOMPARE(m_sim->readMemory(0, vch3FlashPotsMemory, 0, Vch3001Model::PotImageBytes),
             file.toEmbedded(Vch3001Model::PotsDataRow));

    QStringList seen;
    run(*product, [&] { product->readEepromTriggered(); }, QString(), &seen, 1);
    QCOMPARE(seen, QStringList{"Finished: Finished reading data from the VCH3-001."});
    Vch3001Model *model = rows(*product);
    const auto text = [](CvnModel *rows, int row) {
        return rows->data(rows->index(row, CvnModel::CurrentValueColumn), Qt::EditRole).toString();
    };
    QCOMPARE(text(model, Vch3001Model::PotsDataRow), text(&file, Vch3001Model::PotsDataRow));
    // Records 0 and 1 are not kept in flash.
    QCOMPARE(text(model, Vch3001Model::CommandsDataRow).mid(24), text(&file, Vch3001Model::CommandsDataRow).mid(24));
    // Each memory's configuration header, as read from the head, is valid.
    for (int block = 0; block < 2; ++block)
        QVERIFY(model->configDataHeader(ProductDataHeader::CurrentHeader, block)->isValid());
}

void tst_Vch3001Flash::read_erasedFlash_saysItHoldsNoConfiguration_data()
{
    QTest::addColumn<bool>("commandsErased");
    QTest::addColumn<bool>("potsErased");
    QTest::addColumn<QString>("note");
    QTest::newRow("both") << true << true
                          << "The VCH3-001 flash holds no configuration: its Commands and Pots memories are erased.";
    QTest::newRow("pots") << false << true << "The VCH3-001 flash holds no Pots configuration: its Pots memory is erased.";
    QTest::newRow("none") << false << false << QString();
}

// Erased memory is no configuration: the box and the log say so, and the data rows stay empty
// instead of showing records of FFh.
void tst_Vch3001Flash::read_erasedFlash_saysItHoldsNoConfiguration()
{
    QFETCH(bool, commandsErased);
    QFETCH(bool, potsErased);
    QFETCH(QString, note);
    auto product = connectedUnit(ProductSim::Fast);
    QVERIFY(product);
    Vch3001Model *model = rows(*product);
    // A programmed memory holds a block that is not FFh throughout.
    const auto fill = [this](quint8 memory, int bytes, bool erased) {
        QByteArray image(bytes, char(0xFF));
        if (!erased)
            image[40] = char(0x5A);
        return m_sim->writeMemory(0, memory, 0, image);
    };
    QVERIFY(fill(vch3FlashCommandsMemory, Vch3001Model::CommandImageBytes, commandsErased));
    QVERIFY(fill(vch3FlashPotsMemory, Vch3001Model::PotImageBytes, potsErased));
    CorvaneTest::LogCapture log;

    QStringList seen;
    run(*product, [&] { product->readEepromTriggered(); }, QString(), &seen, 1);
    const QString finished = QStringLiteral("Finished: Finished reading data from the VCH3-001.");
    QCOMPARE(seen, QStringList{note.isEmpty() ? finished : finished + QStringLiteral("\n\n") + note});
    QCOMPARE(log.contains(Logger::Warning, QStringLiteral("holds no")), !note.isEmpty());
    const auto text = [model](int row) { return model->data(model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole).toString(); };
    QCOMPARE(text(Vch3001Model::CommandsDataRow).isEmpty(), commandsErased);
    QCOMPARE(text(Vch3001Model::PotsDataRow).isEmpty(), potsErased);
}

void tst_Vch3001Flash::productRead_pacedRunAfterItWithoutBox()
{
    auto product = connectedUnit(ProductSim::Paced);
    QVERIFY(product);
    readUnit(*product);
    QCOMPARE(product->flashCommands, (QList<Vch3001::FlashCommands>{Vch3001::ReadCommandsHeader, Vch3001::ReadPotsHeader,
                                                                    Vch3001::ReadPotsData}));
    QVERIFY(product->finishedMessage.isEmpty());
    QCOMPARE(m_com->comMode(), CvnCom::ProtocolMode);
    QCOMPARE(m_com->txDelay(), 20);
    QCOMPARE(m_opened, 1);
    QCOMPARE(m_sim->received().mid(m_receivedAtOpen), QByteArray());
    // The Commands data was not read: no read of the Commands memory went out.
    QVERIFY(!m_sim->received().contains(QByteArray::fromHex("53 58 0C 01 03")));
    QVERIFY(m_sim->received().contains(QByteArray::fromHex("53 58 0C 02 03")));
}

void tst_Vch3001Flash::write_fileLandsVerifiedAndProductWriteKeepsHeaders()
{
    auto product = connectedUnit(ProductSim::Fast);
    QVERIFY(product);
    // As after a connect: the product read saw the headers the run then replaces.
    readUnit(*product);
    const QString file = VCore::programPath(QStringLiteral("head-write.txt"));
    {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(vch3FlashConfigFile(0x31));
    }
    const QByteArray headersBefore = m_sim->readMemory(0, vch3FlashEeprom, 64, 88);
    QStringList seen;
    run(*product, [&] { product->writeEepromTriggered(); }, file, &seen, 2);
    QCOMPARE(seen, (QStringList{"Select Configuration File to write to the VCH3.",
                                "Finished: Finished writing data to the VCH3."}));
    QCOMPARE(product->flashCommands,
             (QList<Vch3001::FlashCommands>{Vch3001::WriteCommandsData, Vch3001::WriteCommandsHeader,
                                            Vch3001::WritePotsData, Vch3001::WritePotsHeader,
                                            Vch3001::ReadCommandsHeader, Vch3001::ReadPotsHeader}));
    Vch3001Model *model = rows(*product);
    const QByteArray commands = model->toEmbedded(Vch3001Model::CommandsDataRow);
    const QByteArray pots = model->toEmbedded(Vch3001Model::PotsDataRow);
    QCOMPARE(m_sim->readMemory(0, vch3FlashCommandsMemory, 0, commands.size()), commands);
    QCOMPARE(m_sim->readMemory(0, vch3FlashPotsMemory, 0, pots.size()), pots);
    // The verify read both memories after the header reads.
    const QByteArray sent = m_sim->received();
    QVERIFY(sent.lastIndexOf(QByteArray::fromHex("53 58 0C 01 03")) > sent.lastIndexOf(vch3FlashHeaderRead));
    // New headers for the new data (the run compared them with what it wrote).
    const QByteArray headers = m_sim->readMemory(0, vch3FlashEeprom, 64, 88);
    QVERIFY(headers.left(36) != headersBefore.left(36));
    QVERIFY(headers.mid(48, 36) != headersBefore.mid(48, 36));
    QCOMPARE(m_opened, 1);
    QCOMPARE(m_sim->received().mid(m_receivedAtOpen), QByteArray());

    // A product write, with no read between, leaves the configuration headers as the run wrote
    // them and finds them there on its check.
    product->model->setModified(false);
    CorvaneTest::ModalAnswerer boxes(QMessageBox::Ok);
    product->writeProduct();
    QTRY_VERIFY_WITH_TIMEOUT(boxes.answered() && !product->busy, WaitMs);
    QVERIFY2(boxes.text().startsWith(QLatin1String("Finished writing data to the VCH3-001")), qPrintable(boxes.text()));
    QCOMPARE(m_sim->readMemory(0, vch3FlashEeprom, 64, 88), headers);
    QCOMPARE(m_com->comMode(), CvnCom::ProtocolMode);
    QCOMPARE(m_opened, 1);
}

void tst_Vch3001Flash::write_badFile_nothingWritten_data()
{
    QTest::addColumn<QByteArray>("contents");
    const QByteArray good = vch3FlashConfigFile(0x10);
    QTest::newRow("35 Commands records") << vch3FlashConfigFile(0x10, 35);
    QTest::newRow("not hex in a record") << QByteArray(good).replace(",1C,1D,", ",1C,ZZ,");
    QTest::newRow("__ past the second record") << QByteArray(good).replace("1,0020,1C,", "1,0020,__,");
    QTest::newRow("no Pots records") << good.left(good.indexOf("\n2,") + 1);
}

void tst_Vch3001Flash::write_badFile_nothingWritten()
{
    QFETCH(QByteArray, contents);
    auto product = connectedUnit(ProductSim::Fast);
    QVERIFY(product);
    const QString file = VCore::programPath(QStringLiteral("head-bad.txt"));
    {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(contents);
    }
    const int opens = m_portOpens;
    const int sentBefore = m_sim->received().size();
    QStringList seen;
    CorvaneTest::ModalAnswerer answer(vch3FlashAnswer(file, &seen), 2);
    product->writeEepromTriggered();
    QTRY_COMPARE(answer.answeredCount(), 2);
    QCOMPARE(seen.size(), 2);
    QVERIFY2(seen.at(1).startsWith("Error: " + file + " does not hold 36 Commands and 4 Pots records"), qPrintable(seen.at(1)));
    QVERIFY(!product->isFlashRunning());
    QCOMPARE(m_portOpens, opens);
    QCOMPARE(m_sim->received().size(), sentBefore);
    QVERIFY(m_com->serialPort()->isOpen());
}

// The file goes as OK is pressed: the product says it could not read it, and nothing goes to the
// head.
void tst_Vch3001Flash::write_fileGoneAfterChoice_saysSo()
{
    auto product = connectedUnit(ProductSim::Fast);
    QVERIFY(product);
    const QString file = VCore::programPath(QStringLiteral("head-gone.txt"));
    {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(vch3FlashConfigFile(0x20));
    }
    const int sentBefore = m_sim->received().size();
    QStringList seen;
    const std::function<void(QWidget *)> answerBoxes = vch3FlashAnswer(file, &seen);
    CorvaneTest::ModalAnswerer answer(
        [&](QWidget *modal) {
            if (auto *dialog = qobject_cast<Vch3001SelectConfigFileDialog *>(modal)) {
                dialog->fileChooser->setFileName(file);
                QPushButton *ok = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
                QVERIFY(ok->isEnabled());
                // Gone just as OK took it.
                connect(dialog, &QDialog::accepted, this, [file] { QFile::remove(file); });
                QTest::mouseClick(ok, Qt::LeftButton);
                return;
            }
            answerBoxes(modal);
        },
        2);
    CorvaneTest::LogCapture log;
    product->writeEepromTriggered();
    QTRY_COMPARE(answer.answeredCount(), 2);
    const QString said = file + QStringLiteral(" could not be read (");
    QVERIFY2(seen.value(0).startsWith(QStringLiteral("Error: ") + said), qPrintable(seen.join(QLatin1Char('\n'))));
    QVERIFY(log.contains(Logger::Warning, said));
    QVERIFY(!product->isFlashRunning());
    QCOMPARE(m_sim->received().size(), sentBefore);
}

void tst_Vch3001Flash::write_slowMemory_failsOnReadBack()
{
    auto product = connectedUnit(ProductSim::Fast);
    QVERIFY(product);
    // Longer than the programmer's page wait: every other page is lost.
    m_sim->setSpiMemoryWriteTime(60 * 1000);
    const QString file = VCore::programPath(QStringLiteral("head-slow.txt"));
    {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(vch3FlashConfigFile(0x52));
    }
    QStringList seen;
    run(*product, [&] { product->writeEepromTriggered(); }, file, &seen, 2);
    QCOMPARE(seen.value(1), QStringLiteral("Error: Reading Commands Config Data: the data does not read back as written."));
    verifyLinkTakenBack(*product);
}

void tst_Vch3001Flash::read_lateOrMissingPage_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("box");
    QTest::newRow("late once") << int(ProductSim::Delay) << "Finished: Finished reading data from the VCH3-001.";
    QTest::newRow("never") << int(ProductSim::Silence) << "Error: Timeout reading memory device.";
}

// A page reply that comes late is asked for again and the read goes on; a page that never comes
// ends the run with the error, the rest of it skipped and the model as it was.
void tst_Vch3001Flash::read_lateOrMissingPage()
{
    QFETCH(int, fault);
    QFETCH(QString, box);
    constexpr int ShortRxTimeoutMs = 400;
    // Past the receive time-out, within the wait that lets a late reply land.
    constexpr int LateMs = 3 * ShortRxTimeoutMs / 2;
    auto product = connectedUnit(ProductSim::Fast);
    QVERIFY(product);
    Vch3001Model *model = rows(*product);
    const QByteArray pots = m_sim->readMemory(0, vch3FlashPotsMemory, 0, Vch3001Model::PotImageBytes);
    QByteArray newPots = pots;
    newPots[6] = char(quint8(pots.at(6)) ^ 0x0F);
    QVERIFY(m_sim->writeMemory(0, vch3FlashPotsMemory, 0, newPots));
    const QByteArray before = model->toEmbedded(Vch3001Model::PotsDataRow);
    // The programmer's opening greeting counts, and each page gives two replies (its bytes, then
    // its tag); the second page of the Commands header is hit.
    product->flashProgrammer->rxTimeout = ShortRxTimeoutMs;
    m_sim->injectFault({SimFaults::Fault(fault), 3, -1, fault == ProductSim::Delay ? LateMs : -1});
    const int sentBefore = m_sim->received().size();
    QStringList seen;
    run(*product, [&] { product->readEepromTriggered(); }, QString(), &seen, 1);
    QCOMPARE(seen, QStringList{box});
    const QByteArray sent = m_sim->received().mid(sentBefore);
    if (fault == ProductSim::Delay) {
        // The second page asked twice, all the rest once.
        QCOMPARE(sent.count(QByteArray::fromHex("53 A0 01 48")), 2);
        QCOMPARE(sent.count(QByteArray::fromHex("53 A0 01 40")), 1);
        QCOMPARE(model->data(model->index(Vch3001Model::PotsDataRow, CvnModel::CurrentValueColumn), Qt::EditRole).toString(),
                 Vch3001Model::potsFromImage(newPots));
    } else {
        // Nothing asked after the header's pages.
        QVERIFY(!sent.contains(QByteArray::fromHex("53 58")));
        QCOMPARE(model->toEmbedded(Vch3001Model::PotsDataRow), before);
    }
    m_sim->clearFaults();
    product->flashProgrammer->rxTimeout = RxTimeoutMs;
    verifyLinkTakenBack(*product);
}

// A run after one that failed on its receive time-out starts on a clean line and succeeds.
void tst_Vch3001Flash::runAfterFailedRun_drainsTheLineAndSucceeds()
{
    auto product = connectedUnit(ProductSim::Pieces);
    QVERIFY(product);
    runAfterFailedRun(
        product->flashProgrammer,
        [&] {
            QStringList failed;
            run(*product, [&] { product->readEepromTriggered(); }, QString(), &failed, 1);
            QCOMPARE(failed, QStringList{"Error: Timeout reading memory device."});
        },
        [&] {
            QStringList seen;
            run(*product, [&] { product->readEepromTriggered(); }, QString(), &seen, 1);
            QCOMPARE(seen.size(), 1);
            QVERIFY2(seen.first().startsWith(QLatin1String("Finished: Finished reading data from the VCH3-001.")),
                     qPrintable(seen.first()));
        },
        Vch3001FlashProgrammer::PageReadAttempts);
}

void tst_Vch3001Flash::read_logWhenAsked()
{
    {
        // The log switched on in the program folder's copy of the data file (cleanup restores it).
        QFile data(VCore::programPath(QStringLiteral("products/vch3001/vch3001.dat")));
        QVERIFY(data.open(QIODevice::ReadWrite));
        const QByteArray key = "flashlogdata=";
        const int at = data.readAll().indexOf(key + '0');
        QVERIFY(at >= 0);
        QVERIFY(data.seek(at + key.size()));
        QCOMPARE(data.write("1"), qint64(1));
    }
    auto product = connectedUnit(ProductSim::Fast);
    QVERIFY(product);
    QCOMPARE(rows(*product)->flashLogData(), 1);
    QStringList seen;
    run(*product, [&] { product->readEepromTriggered(); }, QString(), &seen, 1);
    QCOMPARE(seen, QStringList{"Finished: Finished reading data from the VCH3-001."});

    QFile log(QStringLiteral("vch3flashio.txt"));
    QVERIFY(log.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromLatin1(log.readAll()).split(QLatin1Char('\n'));
    QCOMPARE(lines.value(0), QLocale::c().toString(QDate::currentDate(), QStringLiteral("MMM dd, yyyy")));
    QCOMPARE(lines.value(1), QString());
    static const QRegularExpression stamp(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d{3}> "));
    QVERIFY2(stamp.match(lines.value(2)).hasMatch(), qPrintable(lines.value(2)));
    // The run's steps and, with the flag, every byte on the line.
    const QString text = lines.join(QLatin1Char('\n'));
    for (const QString &expected : {QStringLiteral("> Reading Commands Header {"), QStringLiteral("> Tx ["),
                                    QStringLiteral("> Rx ["), QStringLiteral("> } Finished. Time=")})
        QVERIFY2(text.contains(expected), qPrintable(expected));
}

// With boxes off the log is all the user has of a run that failed: the run after a product read
// is one the user did not start.
void tst_Vch3001Flash::productRead_runFailsWithoutBoxes_failureLogged()
{
    g_cvnOptions->setShowMessages(false);
    auto product = connectedUnit(ProductSim::Fast);
    QVERIFY(product);
    product->flashProgrammer->rxTimeout = 300;
    // The run's first header read goes short on every attempt (each page gives its bytes, then
    // its tag).
    productReadRunFails(product.get(), QStringLiteral("Timeout reading memory device."),
                        Vch3001FlashProgrammer::PageReadAttempts, 2);
    product->flashProgrammer->rxTimeout = RxTimeoutMs;
}

// The run itself went well, but the link's port did not come back: the user is told that, and
// no success box follows it.
void tst_Vch3001Flash::read_linkNotBack_errorShownNoFinishedBox()
{
    auto product = connectedUnit(ProductSim::Fast);
    QVERIFY(product);
    const auto dropLink = linkGoneOnFirstPage(product->flashProgrammer, vch3FlashPort);
    QSignalSpy available(product.get(), &CvnProduct::availableStatusChanged);
    QStringList seen;
    CorvaneTest::ModalAnswerer answer(vch3FlashAnswer(QString(), &seen), 2);
    product->readEepromTriggered();
    QTRY_VERIFY_WITH_TIMEOUT(available.count() == 2 && available.last().at(0).toBool(), WaitMs);
    QCOMPARE(seen, QStringList{QStringLiteral("Error: Unable to reopen COM%1 for the VCH3-001.").arg(vch3FlashPort)});
    QCOMPARE(m_com->comState(), CvnCom::Closed);
    QVERIFY(!m_com->serialPort()->isOpen());
}

void tst_Vch3001Flash::run_usesTheLinksCurrentPort()
{
    auto product = connectedUnit(ProductSim::Fast);
    QVERIFY(product);
    // The head moves to another port; the link finds it there.
    m_com->comClose();
    m_sim->stop();
    QVERIFY2(m_sim->start(VCore::programFolder(), vch3FlashOtherPort), qPrintable(m_sim->errorString()));
    m_com->comOpen(vch3FlashOtherPort);
    QTRY_COMPARE_WITH_TIMEOUT(m_opened, 2, WaitMs);
    m_opened = 1;
    QStringList seen;
    run(*product, [&] { product->readEepromTriggered(); }, QString(), &seen, 1);
    QCOMPARE(seen, QStringList{"Finished: Finished reading data from the VCH3-001."});
    QCOMPARE(product->flashProgrammer->portName, QStringLiteral("COM%1").arg(vch3FlashOtherPort));
}

void tst_Vch3001Flash::save_fileSavedOrNot_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("box");
    QTest::newRow("saved") << VCore::programPath(QStringLiteral("head-saved.txt")) << "Finished: File saved.";
    QTest::newRow("no folder") << VCore::programPath(QStringLiteral("missing/folder/head.txt"))
                               << "Error: Unable to save file.";
}

void tst_Vch3001Flash::save_fileSavedOrNot()
{
    QFETCH(QString, fileName);
    QFETCH(QString, box);
    Vch3001 product;
    product.afterCreated();
    QStringList seen;
    CorvaneTest::ModalAnswerer answer(vch3FlashAnswer(fileName, &seen), 2);
    product.saveEepromDataTriggered();
    QTRY_COMPARE(answer.answeredCount(), 2);
    QCOMPARE(seen, (QStringList{"Select file to save Configuration data read from the VCH3.", box}));
    QCOMPARE(QFile::exists(fileName), box.startsWith("Finished"));
}

CORVANE_TEST_MAIN(tst_Vch3001Flash)
#include "tst_vch3001flash.moc"
