// The VA17-001 product object: its six panels at the positions of their ids, its message actions
// and their menu order, the console command
// that picks the messages to write, its data files and the data header of its report.
#ifndef Q_MOC_RUN
#include "connectormappanel.h"
#include "cvnoptions.h"
#include "cvnwav.h"
#include "setupsectionpanel.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va17001.h"
#include "va17001connectormappanel.h"
#include "va17001connectorpanel.h"
#include "va17001dataheader.h"
#include "va17001messagespanel.h"
#include "va17001model.h"
#include "va17001rxaudiopanel.h"
#include "va17messageheader.h"
#include "wavimage.h"

#include <QAction>
#include <QDir>

#include <memory>
#endif

namespace {

// Returns a product made by create(), called on a short-lived object that is gone on return. The
// caller owns the result. Unlike a plainly constructed Va17001, it already has its panels and
// actions. The cast brings the pointer back to the class that create() makes.
std::unique_ptr<Va17001> va17ProductMade()
{
    Va17001 maker;
    return std::unique_ptr<Va17001>(static_cast<Va17001 *>(maker.create()));
}

// What the menu shows of an action list: "-" for a separator, else the text.
QStringList va17ProductMenu(const QList<QAction *> &actions)
{
    QStringList texts;
    for (const QAction *action : actions)
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

} // namespace

class tst_Va17001Product : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void panels_listPositionIsId();
    void panels_noneBeyondTheLast();
    void connectorMapPanel_nullBeforePanels();
    void actions_orderTextsAndTips_data();
    void actions_orderTextsAndTips();
    void writeMessagesCommand_listOfMessagesWithFiles_data();
    void writeMessagesCommand_listOfMessagesWithFiles();
    void commands_answerNothing_data();
    void commands_answerNothing();
    void dataFile_savedAndReopened();
    void report_dataHeaderWithMessageColumns();
};

void tst_Va17001Product::initTestCase()
{
    QVERIFY(StagedFiles::install(QStringLiteral("products/va17001/va17001.dat")));
    QDir().mkpath(VCore::programPath(QStringLiteral("files")));
    // The options are global and shared by all tests, and must be there before init or any product
    // uses them. The test object is their parent and deletes them.
    g_cvnOptions = new CvnOptions(QStringList(), this);
    g_cvnOptions->setShowMessages(false);
}

// Undoes the super user setting that a row of the actions test leaves in the shared options.
void tst_Va17001Product::init()
{
    g_cvnOptions->setSuperUser(false);
}

void tst_Va17001Product::panels_listPositionIsId()
{
    // The position in this list is the expected id, from 0 for the first setup panel to 5 for the
    // connector map.
    const QList<const QMetaObject *> expected{
        &Setup1SectionPanel::staticMetaObject,    &Setup2SectionPanel::staticMetaObject,
        &Va17001ConnectorPanel::staticMetaObject, &Va17001MessagesPanel::staticMetaObject,
        &Va17001RxAudioPanel::staticMetaObject,   &Va17001ConnectorMapPanel::staticMetaObject,
    };
    auto product = va17ProductMade();
    QCOMPARE(product->panels.size(), expected.size());
    for (int id = 0; id < expected.size(); ++id)
        QCOMPARE(product->panels.at(id)->metaObject()->className(), expected.at(id)->className());
    QCOMPARE(product->connectorMapPanel(), product->panels.at(5));
}

// The framework asks for one id more than there are panels.
void tst_Va17001Product::panels_noneBeyondTheLast()
{
    auto product = va17ProductMade();
    QCOMPARE(product->panelCount(), 7);
    // Ids 0 to 5 were used when the product was made. The extra id 6 and a negative one must both
    // add nothing to the list.
    product->createPanel(6);
    product->createPanel(-1);
    QCOMPARE(product->panels.size(), 6);
}

// The getter can be called on a product whose panels have not been created, and then gives null
// instead of reaching into an empty list.
void tst_Va17001Product::connectorMapPanel_nullBeforePanels()
{
    Va17001 bare;
    QCOMPARE(bare.connectorMapPanel(), nullptr);
}

void tst_Va17001Product::actions_orderTextsAndTips_data()
{
    QTest::addColumn<bool>("superUser");
    QTest::addColumn<QStringList>("menu");
    const QStringList user{"-", "Write VA17-001 Messages...", "Read VA17-001 Messages...", "Erase VA17-001 Messages...",
                           "-"};
    QTest::newRow("user") << false << user;
    QStringList service = user;
    // Index 4 is the closing separator of the user's menu, so the new entry lands between the
    // erase action and that separator.
    service.insert(4, QStringLiteral("Read VA17-001 Message Headers..."));
    QTest::newRow("-rd") << true << service;
}

void tst_Va17001Product::actions_orderTextsAndTips()
{
    QFETCH(bool, superUser);
    QFETCH(QStringList, menu);
    // Set before the product is made, so that its action list is built with this setting in force.
    g_cvnOptions->setSuperUser(superUser);
    auto product = va17ProductMade();
    QCOMPARE(va17ProductMenu(product->actions), menu);
    // Every action of a new product starts hidden, separators included.
    for (const QAction *action : qAsConst(product->actions))
        QVERIFY2(!action->isVisible(), qPrintable(action->text()));

    // All four actions must exist for either kind of user, so the header action is there even when
    // the menu leaves it out.
    const struct
    {
        const QAction *action;
        const char *tip;
    } tips[] = {
        {product->writeMessagesAction, "Write assigned messages to the connected VA17-001."},
        {product->readMessagesAction, "Read previously programmed messages from the connected VA17-001."},
        {product->eraseMessagesAction, "Erase the messages in the connected VA17-001."},
        {product->readMessageHeadersAction, "Reads previously programmed message header data from the connected VA17-001."},
    };
    for (const auto &tip : tips) {
        QVERIFY(tip.action);
        QCOMPARE(tip.action->statusTip(), QString::fromLatin1(tip.tip));
    }
    // Write repeats its status tip as its tool tip, Read does not.
    QCOMPARE(product->writeMessagesAction->toolTip(), product->writeMessagesAction->statusTip());
    QVERIFY(product->readMessagesAction->toolTip() != product->readMessagesAction->statusTip());
}

// The first word is the command, in any case, and the second a comma-separated list of message
// numbers counted from 0. Numbers that pass keep their order.
void tst_Va17001Product::writeMessagesCommand_listOfMessagesWithFiles_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QList<int>>("messages");
    const QStringList all{"one.wav", "two.wav", "three.wav"};
    QTest::newRow("given order, mixed case") << QStringList{"WriteMessages", "2,0"} << all << QList<int>{2, 0};
    // Message 0 has no file name, so of "2,0" only 2 is left.
    QTest::newRow("message without a file") << QStringList{"writemessages", "2,0"}
                                            << QStringList{"", "two.wav", "three.wav"} << QList<int>{2};
    // With three messages the valid numbers are 0 to 2, so 5 is dropped like the x. The outcome is
    // an empty list, not the previous one.
    QTest::newRow("beyond the last, not a number") << QStringList{"writemessages", "5,x"} << all << QList<int>();
    // The -1 is out of range, and the two empty parts, between the commas and after the last one,
    // are skipped; 1 remains.
    QTest::newRow("negative, empty parts") << QStringList{"WRITEMESSAGES", "-1,,1,"} << all << QList<int>{1};
    QTest::newRow("hex is not decimal") << QStringList{"writemessages", "0x1,1"} << all << QList<int>{1};
    // Duplicates are kept as given.
    QTest::newRow("repeated") << QStringList{"writemessages", "1,1"} << all << QList<int>{1, 1};
}

void tst_Va17001Product::writeMessagesCommand_listOfMessagesWithFiles()
{
    QFETCH(QStringList, words);
    QFETCH(QStringList, files);
    QFETCH(QList<int>, messages);
    auto product = va17ProductMade();
    QAbstractItemModel *values = product->model;
    for (int message = 0; message < files.size(); ++message)
        values->setData(values->index(Va17001Model::FirstAudioFileRow + message, 0), files.at(message), Qt::EditRole);
    // 7 is no valid message number, so a row that expects an empty list also proves that the
    // command replaced the old one.
    product->flashMessages = {7};
    // The command answers with an invalid QVariant even when it has done its work; the result is
    // in flashMessages.
    QCOMPARE(product->runCommand(words), QVariant());
    QCOMPARE(product->flashMessages, messages);
}

void tst_Va17001Product::commands_answerNothing_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::newRow("without a list") << QStringList{"writemessages"};
    QTest::newRow("unknown") << QStringList{"writebtmodule", "0"};
    // With an empty list there is not even a first word to compare, so the command has to check
    // the size before it looks at one.
    QTest::newRow("no words") << QStringList();
}

// A command that does not ask for messages leaves the list of the last one alone.
void tst_Va17001Product::commands_answerNothing()
{
    QFETCH(QStringList, words);
    auto product = va17ProductMade();
    // Message 0 gets a file, so that "writebtmodule 0" taken for a write command would show up as
    // a changed list.
    QVERIFY(product->model->setData(product->model->index(Va17001Model::FirstAudioFileRow, 0), QStringLiteral("one.wav"),
                                    Qt::EditRole));
    product->flashMessages = {1, 2};
    QCOMPARE(product->runCommand(words), QVariant());
    QCOMPARE(product->flashMessages, (QList<int>{1, 2}));
}

// The product's own file operations: the rows and a message's audio come back in a new object.
void tst_Va17001Product::dataFile_savedAndReopened()
{
    auto product = va17ProductMade();
    QAbstractItemModel *values = product->model;
    QVERIFY(values->setData(values->index(Va17001Model::J1Pin10Row, 0), 1, Qt::EditRole));
    QVERIFY(values->setData(values->index(Va17001Model::TriggerPriorityRow, 0), 1, Qt::EditRole));
    QVERIFY(values->setData(values->index(Va17001Model::FirstAudioFileRow + 1, 0), QStringLiteral("two.wav"), Qt::EditRole));
    const QByteArray image = CorvaneTest::wavImage(QByteArray::fromHex("00112233"));
    auto *messageModel = static_cast<Va17001Model *>(product->model);
    // Wave 1 goes with the file name set in FirstAudioFileRow + 1 above. Without that name its
    // audio would not be read back.
    messageModel->messageWaves.at(1)->setRawData(image);
    QVERIFY(product->isModified());
    const QString path = VCore::programPath(QStringLiteral("files/product.cvn"));
    QVERIFY(product->writeFile(path));
    // Writing the file clears the modified state that the edits had set.
    QVERIFY(!product->isModified());

    auto reopened = va17ProductMade();
    QVERIFY(reopened->readFile(path));
    // Stops before the audio data rows; the audio is compared below through the wave's raw bytes.
    for (int row = 0; row < Va17001Model::FirstAudioDataRow; ++row) {
        QVERIFY2(reopened->model->data(reopened->model->index(row, 0), Qt::EditRole)
                     == product->model->data(product->model->index(row, 0), Qt::EditRole),
                 qPrintable(QStringLiteral("row %1").arg(row)));
    }
    // The loop would also pass if both products held the same default, so the edited value is
    // checked by itself.
    QCOMPARE(reopened->model->data(reopened->model->index(Va17001Model::J1Pin10Row, 0), Qt::EditRole).toInt(), 1);
    QCOMPARE(static_cast<Va17001Model *>(reopened->model)->messageWaves.at(1)->rawData(), image);
    QVERIFY(!reopened->isModified());
}

// A programmed message shows its file (escaped: the name comes from the flash); an erased flash
// says so in italics, once per column.
void tst_Va17001Product::report_dataHeaderWithMessageColumns()
{
    auto product = va17ProductMade();
    auto *header = qobject_cast<Va17001DataHeader *>(product->productDataHeader(ProductDataHeader::CurrentHeader));
    // The cast gives null for any other kind of header, and the lines below use the pointer.
    QVERIFY(header);
    QCOMPARE(header->messageHeaders.size(), 3);
    Va17MessageHeader *second = header->messageHeaders.at(1);
    // Only the middle message is programmed; the first and third stay erased. In the report
    // wavHeader(44100) must come out as 1.00 secs. and the first argument as the Wav Crc in hex.
    QVERIFY(second->setData(second->data(0x1234ABCD, CorvaneTest::wavHeader(44100), QStringLiteral("left<engine>.wav"))));

    // The sheets are not the subject here: the report leaves them out.
    product->connectorMapPanel()->dirty = false;
    const QString report = product->print();
    QVERIFY2(report.contains(QLatin1String("<td><b>File:</b></td><td><i>Message Not Programmed.</i></td>"
                                           "<td>left&lt;engine&gt;.wav</td>"
                                           "<td><i>Message Not Programmed.</i></td></tr>")),
             qPrintable(report));
    QVERIFY(report.contains(QLatin1String("<td><b>Duration:</b></td><td></td><td>1.00 secs.</td><td></td></tr>")));
    QVERIFY(report.contains(QLatin1String("<td><b>Wav Crc:</b></td><td></td><td>0x1234ABCD</td><td></td></tr>")));
    // One note for each of the two erased messages: it stands in the file row, while their
    // duration and CRC cells stay empty.
    QCOMPARE(report.count(QLatin1String("Message Not Programmed.")), 2);
}

CORVANE_TEST_MAIN(tst_Va17001Product)
#include "tst_va17001product.moc"
