// The VA39-001 product classes without a link: what creation builds, the second revision's
// potentiometer copies, the pin choices worked back from read pins, and the product commands.
#ifndef Q_MOC_RUN
#include "alertspanel.h"
#include "alertsrecordwidget.h"
#include "connectormappanel.h"
#include "cvnwidget.h"
#include "frontpanel.h"
#include "cvnoptions.h"
#include "device.h"
#include "identityproxyfield.h"
#include "iopinfield.h"
#include "logcapture.h"
#include "modalanswerer.h"
#include "productinterface.h"
#include "receivedpin.h"
#include "rtsfile.h"
#include "scrollablegroupbox.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va39001.h"
#include "va39001alertspanel.h"
#include "va39001model.h"
#include "va39001modelv2.h"
#include "va39001v2.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QTimer>
#include <QSignalSpy>
#include <QTextDocument>
#include <QtMath>

#include <memory>
#endif

namespace {

using Rows = Va39001Model;

// The width a label's text takes on the screen.
int textWidth(const QLabel *label)
{
    // Measures the way QLabel draws: text in AutoText format counts as rich when Qt finds markup
    // in it, and the tags must then not add to the width.
    if (label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()))) {
        QTextDocument document;
        // A QTextDocument has a margin of its own by default, which would make each rich caption
        // seem wider than it is.
        document.setDocumentMargin(0);
        document.setDefaultFont(label->font());
        document.setHtml(label->text());
        return qCeil(document.idealWidth());
    }
    return label->fontMetrics().horizontalAdvance(label->text());
}

// Runs afterCreated() once the constructor of T has finished, then hands the product out as its
// base class so that tests can treat both revisions alike. The caller owns it.
template<typename T>
std::unique_ptr<Va39001> make()
{
    auto product = std::make_unique<T>();
    product->afterCreated();
    return product;
}

// Any number other than 2 gives the first revision.
std::unique_ptr<Va39001> makeRevision(int revision)
{
    return revision == 2 ? make<Va39001v2>() : make<Va39001>();
}

// Reads the current value through the model, as an editor would. A value that is not a number
// comes back as 0, so a 0 alone does not prove that something was set.
int value(const Va39001 &product, int row)
{
    return product.model->data(product.model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole).toInt();
}

// The legends of a new product, in row order; the music legend goes out as text.
const QStringList DefaultLegends{"COM1", "COM2", "AUX", "FM1", "FM2", "NAV1", "ADF1", "MKR", "NAV2", "ADF2",
                                 "DME", "EMER", "XMIT", "MUIO", "CALL", "NORM", "ICS", "TX", "PA"};

// The order is that of the "pins" lists in the pin choice test, which are matched to these rows by
// index: the fourth number of a list is the state of Alert2EnableRow.
const int PinRows[] = {Rows::ThirdCrewTxRow, Rows::FourthCrewRow, Rows::ThirdCrewIcsRow, Rows::Alert2EnableRow,
                       Rows::Mfsw2EnableRow, Rows::CallEnableRow, Rows::PaPttEnableRow};
// Matched by index to the "choices" lists in the same way, so a row added or moved here needs the
// same change in each data row.
const int ChoiceRows[] = {Rows::MultiFunctionSwitchRow, Rows::J2Pin6Row, Rows::J2Pin11Row, Rows::J2Pin12Row,
                          Rows::J2Pin13Row};

} // namespace

// Each test builds its own product, so an edit made in one cannot reach the next. What they share
// is set up once in initTestCase(): the staged files, g_cvnOptions and the opened radio file.
class tst_Va39001Product : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void create_buildsProductOfItsRevision_data();
    void create_buildsProductOfItsRevision();
    void createPanel_outsideIds_createsNothing_data();
    void createPanel_outsideIds_createsNothing();
    void alertsPanel_recordActionOfferedAndShownOnlyWhenConnected();
    void alertsPanel_listsAlertRowsAndStoreInFileLast();
    void createFields_secondRevisionCopiesEveryPotLevel();
    void mapFromEmbeddedData_derivesPinChoices_data();
    void mapFromEmbeddedData_derivesPinChoices();
    void runCommand_buttonLegends_data();
    void runCommand_buttonLegends();
    void runCommand_musicIoLegendSentAsText();
    void runCommand_frontPanelPixmap_isPngOfTheFace();
    void runCommand_otherWords_giveNoResult_data();
    void runCommand_otherWords_giveNoResult();
    void runCommand_logsControlCharactersEscaped();
    void panels_showEveryCaptionWhole();
};

// The files are staged before any product exists. When a check fails here, Qt Test runs none of
// the tests.
void tst_Va39001Product::initTestCase()
{
    QVERIFY(StagedFiles::installLevelTables());
    QVERIFY(StagedFiles::install(QStringLiteral("products/va39001/va39001-v2.dat")));
    g_cvnOptions = new CvnOptions(QStringList(), this);
    // This does not silence the duplicate label warning, which the music legend test still has to
    // answer.
    g_cvnOptions->setShowMessages(false);
    // Captions name the radios, as in the program.
    RtsFile::instance()->openFiles();
}

void tst_Va39001Product::create_buildsProductOfItsRevision_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<QString>("className");
    QTest::newRow("rev1") << 1 << "Va39001";
    QTest::newRow("rev2") << 2 << "Va39001v2";
}

void tst_Va39001Product::create_buildsProductOfItsRevision()
{
    QFETCH(int, revision);
    QFETCH(QString, className);
    const auto product = makeRevision(revision);
    // The meta object names the class the object really has, although the pointer is to the base
    // class in both cases.
    QCOMPARE(QString::fromLatin1(product->metaObject()->className()), className);
    QCOMPARE(product->objectName(), QStringLiteral("VA39-001"));
    QCOMPARE(product->iconName(), QStringLiteral(":icons/va39001"));
    // Compared with the revision rather than just verified, so that a first revision carrying the
    // second one's model fails as well.
    QCOMPARE(bool(qobject_cast<Va39001Modelv2 *>(product->model)), revision == 2);
    QCOMPARE(product->model->modelVersion(), revision);

    QCOMPARE(product->panelCount(), 15);
    QCOMPARE(product->panels.size(), 15);
    QVERIFY(product->frontPanel());
    // The cast gives both sides the same pointer type, which QCOMPARE needs. The position matters
    // as much as the panel: the accessors must return the very objects at places 1, 7 and 14 of
    // the list.
    QCOMPARE(static_cast<SectionPanel *>(product->frontPanel()), product->panels.at(1));
    QVERIFY(qobject_cast<Va39001AlertsPanel *>(product->alertsPanel()));
    QCOMPARE(static_cast<SectionPanel *>(product->alertsPanel()), product->panels.at(7));
    QVERIFY(product->connectorMapPanel());
    QCOMPARE(static_cast<SectionPanel *>(product->connectorMapPanel()), product->panels.at(14));

    // A second copy, as for a comparison, is of the same class and revision.
    std::unique_ptr<CvnProduct> copy(product->create());
    // Nobody calls afterCreated() on the copy here, so it must come out of create() with its 15
    // panels already built.
    QCOMPARE(QString::fromLatin1(copy->metaObject()->className()), className);
    QCOMPARE(bool(qobject_cast<Va39001Modelv2 *>(copy->model)), revision == 2);
    QCOMPARE(copy->panels.size(), 15);
}

void tst_Va39001Product::createPanel_outsideIds_createsNothing_data()
{
    QTest::addColumn<int>("id");
    // The ids run from 0 to 14; these two rows are the nearest values outside either end.
    QTest::newRow("-1") << -1;
    QTest::newRow("15") << 15;
}

void tst_Va39001Product::createPanel_outsideIds_createsNothing()
{
    QFETCH(int, id);
    const auto product = make<Va39001>();
    const QList<SectionPanel *> before = product->panels;
    product->createPanel(id);
    // The lists hold pointers, so a panel replaced by a new one fails here just as an added one
    // does.
    QCOMPARE(product->panels, before);
}

void tst_Va39001Product::alertsPanel_recordActionOfferedAndShownOnlyWhenConnected()
{
    const auto product = make<Va39001>();
    AlertsPanel *panel = product->alertsPanel();
    QAction *record = panel->recordAction();
    QCOMPARE(record->text(), QStringLiteral("Record VA39-001 Alerts..."));
    QCOMPARE(record->statusTip(), QStringLiteral("Record alert files into the connected VA39-001."));
    // The whole list is compared: the record action must be there once and with no other action
    // beside it.
    QCOMPARE(product->actions, QList<QAction *>{record});

    // A child widget counts as visible only while its parents are shown, so without this the group
    // would seem hidden even when connected.
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    product->setConnected(false);
    QVERIFY(!panel->recordGroup->isVisible());
    product->setConnected(true);
    QVERIFY(panel->recordGroup->isVisible());
    // Disconnecting again proves that the group is hidden after having been shown, not just hidden
    // from the start.
    product->setConnected(false);
    QVERIFY(!panel->recordGroup->isVisible());
}

void tst_Va39001Product::alertsPanel_listsAlertRowsAndStoreInFileLast()
{
    const auto product = make<Va39001>();
    auto *panel = qobject_cast<Va39001AlertsPanel *>(product->alertsPanel());
    QVERIFY(panel);
    // The rows are written as numbers on purpose of the comparison: taken from the model's own
    // names, they would follow a renumbering unnoticed. The extra parentheses keep the macro from
    // splitting the list at its commas.
    QCOMPARE(panel->audioFileRows(), (QList<int>{85, 86, 87}));
    QCOMPARE(panel->phones1MessageLevelRows(), (QList<int>{88, 89, 90}));
    QCOMPARE(panel->waveObjects().size(), 3);
    QCOMPARE(panel->pinConfigPanelName(), QStringLiteral("PinConfigurationPanel"));
    QVERIFY(panel->noteLabel->text().contains(QStringLiteral("gotoPanel?PinConfigurationPanel")));
    QVERIFY(panel->noteLabel->text().contains(QStringLiteral("Connector Pin Configuration")));
    QCOMPARE(panel->alertDurationTimer->interval(), 6000);

    // The store-in-file box is the last control of the files group, under the three choosers.
    CvnWidget *storeInFile = panel->widget(Rows::AlertsStoreInFileRow);
    QVERIFY(storeInFile);
    QVERIFY(panel->audioFilesGroup->isAncestorOf(storeInFile));
    QLayout *files = storeInFile->parentWidget()->layout();
    // indexOf() gives -1 for a widget that is not directly in the layout. With the box at the last
    // index, a chooser found at 0 or more in the same layout must come before it.
    QCOMPARE(files->indexOf(storeInFile), files->count() - 1);
    for (const int row : panel->audioFileRows()) {
        QVERIFY(panel->widget(row));
        QVERIFY(files->indexOf(panel->widget(row)) >= 0);
    }
}

void tst_Va39001Product::createFields_secondRevisionCopiesEveryPotLevel()
{
    // The first revision is the counterpart: none of its fields may be a copy, so the 32 found
    // below belong to the second revision alone.
    const auto first = make<Va39001>();
    for (Field *field : first->fields)
        QVERIFY(!qobject_cast<IdentityProxyField *>(field));

    const auto product = make<Va39001v2>();
    Device *target = product->productInterface->device(1, 0xAA);
    QVERIFY(target);
    QList<IdentityProxyField *> proxies;
    for (Field *field : product->fields) {
        if (auto *proxy = qobject_cast<IdentityProxyField *>(field))
            proxies << proxy;
    }
    // Eight potentiometers with four registers each make 32. The count is checked first because
    // the loop below divides the index by 4 to find a place in the list of eight.
    QCOMPARE(proxies.size(), 32);
    // Bus 0 pots 52h-58h, then bus 1 pots 50h-56h, each with registers 0 to 3.
    const QList<QPair<int, int>> pots{{0, 0x52}, {0, 0x54}, {0, 0x56}, {0, 0x58},
                                      {1, 0x50}, {1, 0x52}, {1, 0x54}, {1, 0x56}};
    // The position of a copy fixes both its address and its source. For i = 13 the copy is at 0x20
    // + 13 = 0x2D, the source is pot 13 / 4 = 3, which is 58h on bus 0, and the register is 13 % 4
    // = 1.
    for (int i = 0; i < proxies.size(); ++i) {
        IdentityProxyField *proxy = proxies.at(i);
        QCOMPARE(proxy->device(), target);
        QCOMPARE(proxy->memoryAddress(), 0x20 + i);
        Field *source = proxy->source();
        QCOMPARE(source->device()->busNumber(), pots.at(i / 4).first);
        QCOMPARE(source->device()->busAddress(), pots.at(i / 4).second);
        QCOMPARE(source->memoryAddress(), i % 4);
        QCOMPARE(int(source->memoryType()), int(Corvane::FieldDcpLevel));
        // Each copy comes after its source, so that a read restores the level from the copy.
        QVERIFY(product->fields.indexOf(source) < product->fields.indexOf(proxy));
    }
}

void tst_Va39001Product::mapFromEmbeddedData_derivesPinChoices_data()
{
    // Logical pin values of rows 91-97 as read; expected rows 57, 61, 62, 63, 64 (-1: left as
    // it was, which is the preset 9).
    QTest::addColumn<QList<int>>("pins");
    // The -1 for row 63 goes with a 0 for pin row 92, as in the first three cases; in the last
    // three that pin is 1 and row 63 gets a value.
    QTest::addColumn<QList<int>>("choices");
    //                                   91 92 93 94 95 96 97        57 61 62  63  64
    // Rows 62 and 64 also follow the model's own rules for rows 57 and 63.
    QTest::newRow("mfsw2 on") << QList<int>{0, 0, 1, 0, 1, 0, 0} << QList<int>{1, 1, 2, -1, 0};
    QTest::newRow("third crew tx") << QList<int>{1, 0, 1, 0, 1, 0, 1} << QList<int>{0, 0, 0, -1, 1};
    QTest::newRow("ics pin 11") << QList<int>{1, 0, 0, 0, 0, 0, 0} << QList<int>{0, 0, 1, -1, 0};
    // Pin rows 94 and 96 are both 1 here and row 63 becomes 0. The next case has 96 without 94 and
    // gives 1; the last has neither and gives 2.
    QTest::newRow("alert2 wins") << QList<int>{0, 1, 0, 1, 0, 1, 1} << QList<int>{0, 0, 1, 0, 1};
    QTest::newRow("call") << QList<int>{0, 1, 0, 0, 0, 1, 0} << QList<int>{0, 0, 1, 1, 0};
    QTest::newRow("fourth crew, 64 not from pins") << QList<int>{0, 1, 0, 0, 0, 0, 1} << QList<int>{0, 0, 1, 2, 2};
}

// Builds a received image that differs from the product's own data in the seven pins at most, lets
// the product work the choices back from it, and compares them with the data row.
void tst_Va39001Product::mapFromEmbeddedData_derivesPinChoices()
{
    QFETCH(QList<int>, pins);
    QFETCH(QList<int>, choices);
    const auto product = make<Va39001>();
    // A value none of the steps sets, to see which rows they leave alone.
    constexpr int Untouched = 9;
    for (const int row : ChoiceRows)
        product->model->setData(product->model->index(row, 0), Untouched, Qt::EditRole);
    // Read back after all five rows are set, because the model's own rules may change one row when
    // another is edited. A -1 is checked against what the model really held.
    QList<int> preset;
    for (const int row : ChoiceRows)
        preset << value(*product, row);
    // The rest of the received image is the product's own data, as after a write.
    product->mapToEmbeddedData();
    // The transmit image has to be filled before it is copied, and the pins set after it, or the
    // copy would overwrite them.
    for (Device *device : product->productInterface->devices())
        device->setRxData(device->txBuffer());
    for (int i = 0; i < pins.size(); ++i)
        CorvaneTest::receivePin(*product, PinRows[i], pins.at(i) == 1);
    // A failed check inside receivePin() ends that helper but not this test, so the failure has to
    // be asked for here.
    if (QTest::currentTestFailed())
        return;

    product->mapFromEmbeddedData();

    // Proves that the pins arrived as meant before the choices are judged: a pin given as 1 must
    // show as "01" in the received column.
    for (int i = 0; i < pins.size(); ++i)
        QCOMPARE(product->model->data(product->model->index(PinRows[i], CvnModel::EmbeddedRxValueColumn)).toString(),
                 QStringLiteral("0%1").arg(pins.at(i)));
    for (int i = 0; i < choices.size(); ++i) {
        const int expected = choices.at(i) < 0 ? preset.at(i) : choices.at(i);
        // QVERIFY2 is used instead of QCOMPARE so that the message can name the row.
        QVERIFY2(value(*product, ChoiceRows[i]) == expected,
                 qPrintable(QStringLiteral("row %1: %2, expected %3")
                                .arg(ChoiceRows[i])
                                .arg(value(*product, ChoiceRows[i]))
                                .arg(expected)));
    }
}

void tst_Va39001Product::runCommand_buttonLegends_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("lower") << "getbuttonlegends";
    QTest::newRow("mixed") << "GetButtonLegends";
    QTest::newRow("upper") << "GETBUTTONLEGENDS";
}

void tst_Va39001Product::runCommand_buttonLegends()
{
    QFETCH(QString, command);
    const auto product = make<Va39001>();
    // The capture has to exist before the command runs, since the log line is looked for at the
    // end of the test.
    CorvaneTest::LogCapture log;
    const QVariant result = product->runCommand({command, QStringLiteral("ignored words")});
    // The type is checked before the conversion, because toStringList() would also turn a single
    // string into a list.
    QCOMPARE(int(result.type()), int(QVariant::StringList));
    const QStringList legends = result.toStringList();
    QCOMPARE(legends.size(), 19);
    QCOMPARE(legends, DefaultLegends);
    // The command is logged as the caller spelled it, even though its case does not matter when it
    // is matched.
    QVERIFY(log.contains(Logger::Debug, QStringLiteral("Va39001::runCommand args=(\"%1\", \"ignored words\")").arg(command)));
}

void tst_Va39001Product::runCommand_musicIoLegendSentAsText()
{
    const auto product = make<Va39001>();
    const QString music = QString(QChar(0x266B)) + QStringLiteral("/io");
    // Row 14 has the music legend already: the model warns of the duplicate.
    CorvaneTest::ModalAnswerer duplicate(QMessageBox::Ok);
    // The warning opens inside setData() and blocks until it is closed, so the answerer must
    // already be waiting.
    product->model->setData(product->model->index(3, 0), music, Qt::EditRole);
    QVERIFY(duplicate.answered());
    QCOMPARE(duplicate.title(), QStringLiteral("Duplicate Labels"));
    product->model->setData(product->model->index(4, 0), QStringLiteral("/io"), Qt::EditRole);
    // The model keeps the note sign; the text form is made for the command's answer alone.
    QCOMPARE(product->model->data(product->model->index(3, 0)).toString(), music);
    QCOMPARE(product->model->data(product->model->index(4, 0)).toString(), QStringLiteral("/io"));
    const QStringList legends = product->runCommand({QStringLiteral("getbuttonlegends")}).toStringList();
    QCOMPARE(legends.size(), 19);
    // Button rows start at 1 and the list at 0, so row 3 is at index 2 and row 4 at index 3. The
    // plain "/io" stays as it is, which shows that the sign, not the ending, makes a music legend.
    QCOMPARE(legends.at(2), QStringLiteral("MUIO"));
    QCOMPARE(legends.at(3), QStringLiteral("/io"));
}

void tst_Va39001Product::runCommand_frontPanelPixmap_isPngOfTheFace()
{
    const auto product = make<Va39001>();
    const QVariant result = product->runCommand({QStringLiteral("GetFrontPanelPixmap")});
    QCOMPARE(int(result.type()), int(QVariant::ByteArray));
    const QByteArray png = result.toByteArray();
    // These eight bytes are the signature that opens each PNG file.
    QVERIFY(png.startsWith(QByteArray::fromHex("89504E470D0A1A0A")));
    QImage image;
    QVERIFY(image.loadFromData(png, "PNG"));
    // This is the size of the faceplate picture, so the face is sent unscaled. The comparison that
    // follows brings both images to one format first, because QImage treats images of different
    // formats as unequal.
    QCOMPARE(image.size(), QSize(980, 555));
    // The same picture the panel shows.
    QCOMPARE(image.convertToFormat(QImage::Format_ARGB32),
             product->frontPanel()->viewToPixmap().toImage().convertToFormat(QImage::Format_ARGB32));
}

void tst_Va39001Product::runCommand_otherWords_giveNoResult_data()
{
    QTest::addColumn<QStringList>("words");
    // A valid command in second place must not be picked up when the first word is empty.
    QTest::newRow("empty first word") << QStringList{QString(), QStringLiteral("getbuttonlegends")};
    QTest::newRow("other command") << QStringList{QStringLiteral("getlegends")};
    QTest::newRow("command as second word") << QStringList{QStringLiteral("x"), QStringLiteral("getbuttonlegends")};
    // With an empty list there is no first word to look at, so the product has to check for that
    // before reading it.
    QTest::newRow("no words") << QStringList();
}

void tst_Va39001Product::runCommand_otherWords_giveNoResult()
{
    QFETCH(QStringList, words);
    const auto product = make<Va39001>();
    // A null QVariant is how runCommand() tells that it did not know the command.
    QVERIFY(product->runCommand(words).isNull());
}

void tst_Va39001Product::runCommand_logsControlCharactersEscaped()
{
    const auto product = make<Va39001>();
    CorvaneTest::LogCapture log;
    // A client's words must not end the log line and forge one of their own.
    QVERIFY(product->runCommand({QStringLiteral("x\x1b[2K\rINFO forged"), QStringLiteral("a\nb")}).isNull());
    // Escape, carriage return and line feed each come out as a backslash, an x and two capital hex
    // digits, so "a\nb" is logged as a\x0Ab. The backslashes are doubled here because the log
    // holds them as real characters.
    QVERIFY(log.contains(Logger::Debug, QStringLiteral("args=(\"x\\x1B[2K\\x0DINFO forged\", \"a\\x0Ab\")")));
}

void tst_Va39001Product::panels_showEveryCaptionWhole()
{
    const auto product = make<Va39001>();
    QVERIFY(!product->panels.isEmpty());
    for (SectionPanel *panel : qAsConst(product->panels)) {
        // The sheets are pictures drawn by outside programs; their page has no captions.
        if (qobject_cast<ConnectorMapPanel *>(panel))
            continue;
        // The size decides how much room the layout gives each label, so it is fixed to keep the
        // result the same from run to run.
        panel->resize(1000, 800);
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel));
        const QList<QLabel *> labels = panel->findChildren<QLabel *>();
        for (const QLabel *label : labels) {
            // A wrapped caption may be wider than its label and still be shown whole, so the width
            // says nothing about it.
            if (!label->isVisibleTo(panel) || label->wordWrap() || label->text().isEmpty())
                continue;
            // The margin is taken off on both sides and the indent once. An indent of -1 means
            // that Qt chooses it, and counts as 0 here: a contents width of 120 with margin 2 and
            // indent -1 leaves 120 - 4 - 0 = 116.
            const int room = label->contentsRect().width() - 2 * label->margin() - qMax(label->indent(), 0);
            QVERIFY2(textWidth(label) <= room,
                     qPrintable(QStringLiteral("%1: \"%2\" is %3 wide in %4")
                                    .arg(panel->objectName(), label->text())
                                    .arg(textWidth(label))
                                    .arg(room)));
        }
        panel->hide();
    }
}

CORVANE_TEST_MAIN(tst_Va39001Product)
#include "tst_va39001product.moc"
