/*
 * Follows a CvnProduct from creation to destruction, using TestProduct: fields, panels, links,
 * connection state, saving and undo. Most tests take a fresh product from newProduct(), which
 * needs the class id and the global options set up in initTestCase(); a few construct one directly
 * and call afterCreated() themselves. Calls that open a modal dialog do not return until it is
 * closed, so the object that answers it must be in place first. The options are shared between
 * tests and put back by init() before each.
 */
#ifndef Q_MOC_RUN
#include "cvndatatablepanel.h"
#include "cvnlineedit.h"
#include "cvnmodel.h"
#include "cvnoptions.h"
#include "cvnproductwidgets.h"
#include "device.h"
#include "field.h"
#include "iopinfield.h"
#include "logcapture.h"
#include "mainsectionpanel.h"
#include "modalanswerer.h"
#include "productinterface.h"
#include "productptr.h"
#include "scrollablegroupbox.h"
#include "sectionpanel.h"
#include "testmain.h"
#include "testmodel.h"
#include "testproduct.h"
#include "vclassfactory.h"
#include "vcore.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QUndoStack>

#include <memory>
#endif

using CorvaneTest::LogCapture;
using CorvaneTest::ModalAnswerer;

namespace {

// A product class nobody registered.
class UnregisteredProduct : public TestProduct
{
    Q_OBJECT
};

// A field placed by the test rather than by its row's memory address.
class ProductPlacedField : public Field
{
public:
    // Position and size are set after the base constructor has run, so they take the place of
    // those of the row. This lets two fields overlap on purpose.
    ProductPlacedField(QAbstractItemModel *model, int row, Device *device, int address, int size)
        : Field(model, row, device)
    {
        setMemoryAddress(address);
        setMemorySize(size);
    }
};

// Records the names the data-file operations hand to writeFile.
class RecordingProduct : public TestProduct
{
    Q_OBJECT

public:
    QStringList written;

    bool writeFile(const QString &fileName) override
    {
        // Noted before the file is written, so a name is recorded even if writing it fails.
        written << fileName;
        return TestProduct::writeFile(fileName);
    }
};

using TestProductPtr = CorvaneTest::ProductPtr<>;

// Answers a save dialog like a user: notes where it opened and the name it offered, then types
// a name and accepts, or cancels when there is none to type.
struct SaveDialogUser
{
    // The only input; an empty text means the user cancels. The other members are filled in while
    // the dialog is open and are read by the test afterwards.
    QString typed;
    QString openedIn;
    QString offeredName;
    QString caption;
    QStringList filters;
    bool sawDialog = false;

    void operator()(QWidget *modal)
    {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        // A failed check returns only from this function. sawDialog then stays false, which is why
        // the tests look at it themselves.
        QVERIFY(dialog);
        sawDialog = true;
        openedIn = dialog->directory().absolutePath();
        caption = dialog->windowTitle();
        filters = dialog->nameFilters();
        // The name of the line edit in the dialog that Qt draws itself; a dialog of the platform
        // has no such child.
        auto *nameEdit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(nameEdit);
        // Read before anything is typed, since setText() below would overwrite the offered name.
        offeredName = nameEdit->text();
        if (typed.isEmpty()) {
            dialog->reject();
            return;
        }
        nameEdit->setText(typed);
        // accept() is protected in QFileDialog but public in QDialog, hence the cast. As it is
        // virtual, the file dialog's own version still runs.
        static_cast<QDialog *>(dialog)->accept();
    }
};

} // namespace

class tst_CvnProduct : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void createById_setsUpProduct();
    void createByName_sameAsById();
    void createUnknown_logsAndGivesNull_data();
    void createUnknown_logsAndGivesNull();
    void destroyUnregistered_logsAndKeepsObject();
    void appendField_overlapRecord_data();
    void appendField_overlapRecord();
    void fieldByDevice_portAnswersForPin();
    void superUser_addsDataPanelLast();
    void sectionLookups();
    void link_emitsGotoPanelOnlyForTwoParts_data();
    void link_emitsGotoPanelOnlyForTwoParts();
    void setConnected_switchesMainPanel();
    void destroyed_whileUserEdits_leavesModelAlone();
    void saveFileAs_startPath_data();
    void saveFileAs_startPath();
    void saveFileAs_suffixRules_data();
    void saveFileAs_suffixRules();
    void askToSave_paths_data();
    void askToSave_paths();
    void dataFolder_rememberedPerModelCode();
    void simulatedImage_holdsHeaderOfTestProduct();
    void newData_clearsUndoHistory_data();
    void newData_clearsUndoHistory();

private:
    TestProductPtr newProduct();
    CvnOptions *m_options = nullptr;
    int m_classId = 0;
};

void tst_CvnProduct::initTestCase()
{
    QVERIFY(TestModel::installLevelTables());
    m_options = new CvnOptions(QStringList(), this);
    g_cvnOptions = m_options;
    // Lets QSignalSpy store the product pointer that connectStatusChanged carries and the test
    // read it back.
    qRegisterMetaType<const CvnProduct *>();
    m_classId = TestProduct::registerClass();
    QVERIFY(m_classId != 0);
}

void tst_CvnProduct::init()
{
    // Tests change both options, so each one starts from the same values: no super user, messages
    // shown.
    m_options->setSuperUser(false);
    m_options->setShowMessages(true);
}

void tst_CvnProduct::cleanupTestCase()
{
    // The options are a child of the test object, and the global must not outlast them.
    g_cvnOptions = nullptr;
}

TestProductPtr tst_CvnProduct::newProduct()
{
    // Only works after initTestCase() has registered the class, and the product takes its shape
    // from the options as they are at this moment.
    return TestProductPtr(CvnProduct::createProduct(m_classId));
}

void tst_CvnProduct::createById_setsUpProduct()
{
    // Set up before the product, because the records looked for below are written while it is
    // being created.
    LogCapture log;
    TestProductPtr product = newProduct();
    QVERIFY(product);
    QVERIFY(qobject_cast<TestProduct *>(product.get()));
    QCOMPARE(product->objectName(), QStringLiteral("TEST-001"));
    QVERIFY(log.contains(Logger::Trace, QStringLiteral("id=%1").arg(m_classId)));
    QVERIFY(product->model && product->widgets && product->productInterface);
    QVERIFY(product->mainPanel);
    QCOMPARE(product->mainPanel->objectName(), QStringLiteral("mainpanel"));
    // The main panel is kept outside the list of panels, so sections() and lookups by number do
    // not count it.
    QVERIFY(!product->panels.contains(product->mainPanel));
    QCOMPARE(product->sections(), (QStringList{"Pin Configuration", "Levels"}));
    // The data panel is made for a super user only, and init() has switched that off.
    QVERIFY(!product->dataPanel);

    // Fields: the four levels on the potentiometer and the nine pins "I:0.A0" on device 0;
    // rows whose bus and address name no device get none.
    QCOMPARE(product->fields.size(), 13);
    Device *pot = product->productInterface->device(TestProductBoard::PotentiometerBus,
                                                    TestProductBoard::PotentiometerAddress);
    QVERIFY(pot);
    // Here a field is looked up by its model row. A row that has no field, such as the first text
    // row, gives null.
    QCOMPARE(product->field(TestModel::FirstLevelRow)->device(), pot);
    QVERIFY(qobject_cast<IoPinField *>(product->field(TestModel::FirstPinRow)));
    QVERIFY(!product->field(TestModel::FirstTextRow));
    QCOMPARE(log.count(Logger::Warning, QStringLiteral("Field memory overlap!")), 0);

    // Default data, shown as untitled.
    QVERIFY(!product->isModified());
    QCOMPARE(product->mainPanel->filenameLineEdit->text(), QStringLiteral("untitled.cvn"));
    QVERIFY(product->undoStack());

    // release() hands over the bare pointer, so that the smart pointer does not destroy the
    // product a second time.
    QVERIFY(CvnProduct::destroyProduct(product.release()));
}

void tst_CvnProduct::createByName_sameAsById()
{
    LogCapture log;
    TestProductPtr product(CvnProduct::createProduct("TestProduct"));
    QVERIFY(product);
    QCOMPARE(product->metaObject()->className(), "TestProduct");
    // Both records are expected, the name and then the id it was resolved to.
    QVERIFY(log.contains(Logger::Trace, QStringLiteral("TestProduct")));
    QVERIFY(log.contains(Logger::Trace, QStringLiteral("id=%1").arg(m_classId)));
}

void tst_CvnProduct::createUnknown_logsAndGivesNull_data()
{
    QTest::addColumn<QByteArray>("className");
    // The empty class name tells the test to use the overload that takes an id.
    QTest::newRow("id 0") << QByteArray();
    QTest::newRow("unknown name") << QByteArray("NoSuchProduct");
}

void tst_CvnProduct::createUnknown_logsAndGivesNull()
{
    QFETCH(QByteArray, className);
    LogCapture log;
    CvnProduct *product = className.isEmpty() ? CvnProduct::createProduct(0)
                                              : CvnProduct::createProduct(className.constData());
    QVERIFY(!product);
    // An unknown name ends up as id 0, so both rows expect the same single warning.
    QCOMPARE(log.count(Logger::Warning, QStringLiteral("id not found: 0")), 1);
}

void tst_CvnProduct::destroyUnregistered_logsAndKeepsObject()
{
    // Made with new, not by the factory, so the set-up step has to be called by hand.
    auto *product = new UnregisteredProduct;
    product->afterCreated();
    // A QPointer becomes null when its object is deleted, so it shows whether the refused call
    // left the product alone.
    QPointer<CvnProduct> alive(product);
    LogCapture log;
    QVERIFY(!CvnProduct::destroyProduct(product));
    QVERIFY(log.contains(Logger::Warning, QStringLiteral("className not found: UnregisteredProduct")));
    QVERIFY(alive);
    // The refused product is still the caller's, so the test deletes it.
    delete product;
}

void tst_CvnProduct::appendField_overlapRecord_data()
{
    // Both ends of a range belong to it: address 0x0E with size 4 covers 0x0E to 0x11, and the
    // last of these lies within 0x10 to 0x13.
    QTest::addColumn<int>("newAddress");
    QTest::addColumn<int>("newSize");
    QTest::addColumn<QString>("record");

    // Existing field: 0x10-0x13 on row 24.
    QTest::newRow("last end inside") << 0x0E << 4
                                     << "Field memory overlap! Device Index=0 Field Type=EEPROM "
                                        "Memory Addr[From-To]= 0xE-0x11 Model Row=25and24";
    // The other way round: the new field covers 0x12 to 0x15, and its first address lies inside
    // the existing one.
    QTest::newRow("first end inside") << 0x12 << 4
                                      << "Field memory overlap! Device Index=0 Field Type=EEPROM "
                                         "Memory Addr[From-To]= 0x12-0x15 Model Row=25and24";
    // A range around the existing one has neither end inside it: not reported.
    QTest::newRow("enclosing") << 0x0F << 8 << QString();
    // The existing field ends at 0x13 and this one starts at 0x14, so they share no byte.
    QTest::newRow("next to it") << 0x14 << 4 << QString();
}

void tst_CvnProduct::appendField_overlapRecord()
{
    QFETCH(int, newAddress);
    QFETCH(int, newSize);
    QFETCH(QString, record);

    TestProductPtr product = newProduct();
    Device *device0 = product->productInterface->devices().constFirst();
    // The product already has fields of its own, so only the increase is checked.
    const int before = product->fields.size();
    // Starts after the product is created and before both appends, so the first of them must not
    // warn either.
    LogCapture log;
    product->appendField(new ProductPlacedField(product->model, TestModel::FirstTextRow, device0, 0x10, 4));
    product->appendField(new ProductPlacedField(product->model, TestModel::FirstTextRow + 1, device0, newAddress, newSize));

    const QStringList warnings = log.messages(Logger::Warning);
    if (record.isEmpty()) {
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    } else {
        QCOMPARE(warnings.size(), 1);
        QCOMPARE(warnings.constFirst().trimmed(), record);
    }
    // An overlap is only reported. Both fields are in the list afterwards.
    QCOMPARE(product->fields.size(), before + 2);
    // Null is ignored and leaves the list as it was.
    product->appendField(nullptr);
    QCOMPARE(product->fields.size(), before + 2);
}

void tst_CvnProduct::fieldByDevice_portAnswersForPin()
{
    TestProductPtr product = newProduct();
    Device *device0 = product->productInterface->devices().constFirst();
    // The pins 0-8 are fields of device 0 already; a port field put in front answers for pin 5.
    auto *port = new Field(product->model, TestModel::FirstPortRow, device0);
    // Makes sure the row really gives a port field; with another type the lookups below would
    // prove nothing.
    QCOMPARE(port->memoryType(), Corvane::FieldIoPort);
    QCOMPARE(product->field(device0, Corvane::FieldIoPin, 5)->row(), TestModel::FirstPinRow + 5);
    // The first field that answers wins. Pin 5 gave its own field a line earlier, and gives the
    // port once that stands in front.
    product->fields.prepend(port);
    QCOMPARE(product->field(device0, Corvane::FieldIoPin, 5), port);
    // Past pin 7 the port does not answer: pin 8 is found by its own field.
    QCOMPARE(product->field(device0, Corvane::FieldIoPin, 8)->row(), TestModel::FirstPinRow + 8);
    // The type has to match as well as the number: device 0 has a pin 5 but no EEPROM field at 5.
    QVERIFY(!product->field(device0, Corvane::FieldEeprom, 5));
}

void tst_CvnProduct::superUser_addsDataPanelLast()
{
    // Must come before the product is created, which is when its panels are made.
    m_options->setSuperUser(true);
    TestProductPtr product = newProduct();
    QVERIFY(product->dataPanel);
    QCOMPARE(product->panels.constLast(), product->dataPanel);
    // The object name is the model code plus DataPanel, and the lookup at the end uses the same
    // name.
    QCOMPARE(product->dataPanel->objectName(), QStringLiteral("TEST-001DataPanel"));
    QCOMPARE(product->sections(), (QStringList{"Pin Configuration", "Levels", "Data Table"}));
    QVERIFY(!product->dataPanel->isPrintable());
    // Only the start and the end are compared, which leaves the version number between them free
    // to change.
    QVERIFY(product->dataPanel->caption().startsWith(QStringLiteral("Product: TEST-001  Corvane Version: ")));
    QVERIFY(product->dataPanel->caption().endsWith(QStringLiteral("  H/W Configuration: A")));
    QCOMPARE(product->sectionWidget(QStringLiteral("TEST-001DataPanel")), product->dataPanel);
}

void tst_CvnProduct::sectionLookups()
{
    TestProductPtr product = newProduct();
    // The main panel answers to the class name of the product, not to its own object name,
    // "mainpanel".
    QCOMPARE(product->sectionWidget(QStringLiteral("TestProduct")), product->mainPanel);
    QVERIFY(!product->sectionWidget(QStringLiteral("mainpanel")));
    QCOMPARE(product->sectionWidget(QStringLiteral("LevelsPanel")), product->panels.at(1));
    QCOMPARE(product->sectionWidget(1), product->panels.at(1));
    // There are two panels, so 2 is just past the end. A number outside the range gives null, and
    // the icon lookup gives a null icon.
    QVERIFY(!product->sectionWidget(2));
    QVERIFY(!product->sectionWidget(-1));
    QVERIFY(product->sectionIcon(2).isNull());
    // The header is the model code followed by the name of the section, and the label shows the
    // same text.
    QCOMPARE(product->panels.at(0)->headerTitle, QStringLiteral("TEST-001 Pin Configuration"));
    QCOMPARE(product->panels.at(0)->titleLabel->text(), QStringLiteral("TEST-001 Pin Configuration"));
}

void tst_CvnProduct::link_emitsGotoPanelOnlyForTwoParts_data()
{
    // The panel column has two kinds of empty: a null QString means no signal is expected, while
    // "" means a signal that carries an empty name.
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("panel");
    QTest::newRow("goto") << "gotoPanel?PinConfigurationPanel" << "PinConfigurationPanel";
    QTest::newRow("empty panel name") << "gotoPanel?" << "";
    QTest::newRow("alone") << "gotoPanel" << QString();
    // Two question marks make three parts, and only exactly two are accepted.
    QTest::newRow("two question marks") << "gotoPanel?LevelsPanel?x" << QString();
    // The first part is compared with case. The web link below also has two parts, but its first
    // is not gotoPanel.
    QTest::newRow("other first part") << "gotopanel?LevelsPanel" << QString();
    QTest::newRow("web link") << "https://example.com/?a" << QString();
}

void tst_CvnProduct::link_emitsGotoPanelOnlyForTwoParts()
{
    QFETCH(QString, link);
    QFETCH(QString, panel);
    TestProductPtr product = newProduct();
    QSignalSpy spy(product.get(), &CvnProduct::gotoPanel);
    // A label with a link in a panel forwards it; the main panel's links arrive the same way.
    emit product->panels.at(1)->linkActivated(link);
    emit product->mainPanel->linkActivated(link);
    // Tests for null and not for empty, because the row with the empty panel name does expect the
    // signal.
    if (panel.isNull()) {
        QCOMPARE(spy.count(), 0);
        return;
    }
    // One signal for each of the two panels that sent the link.
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0), (QVariantList{QStringLiteral("TEST-001"), panel}));
}

void tst_CvnProduct::setConnected_switchesMainPanel()
{
    TestProductPtr product = newProduct();
    MainSectionPanel *panel = product->mainPanel;
    // isVisible() is false for a child of a hidden widget, so without this the checks for a
    // visible box would fail whatever the product did.
    panel->show();
    QSignalSpy spy(product.get(), &CvnProduct::connectStatusChanged);
    QVERIFY(panel->demomodeinfoGroupBox->isVisible());
    QVERIFY(!panel->productinfoGroupBox->isVisible());

    product->setConnected(true);
    QVERIFY(product->connected);
    // While connected, the title carries an icon in front of the plain header title, which comes
    // back on disconnecting.
    QCOMPARE(panel->titleLabel->text(), QStringLiteral("<img src=':images/connected'> %1").arg(panel->headerTitle));
    QVERIFY(!panel->demomodeinfoGroupBox->isVisible());
    QVERIFY(panel->productinfoGroupBox->isVisible());

    product->setConnected(false);
    // The second call changes nothing but still sends the signal, which makes three for the three
    // calls.
    product->setConnected(false);
    QCOMPARE(panel->titleLabel->text(), panel->headerTitle);
    QVERIFY(panel->demomodeinfoGroupBox->isVisible());
    QVERIFY(!panel->productinfoGroupBox->isVisible());
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(0).at(0).value<const CvnProduct *>(), product.get());
}

// The product goes while the user is still typing in one of its fields: the field loses its focus
// as its panel goes, which finishes the edit; nothing of it may reach the going product's model.
void tst_CvnProduct::destroyed_whileUserEdits_leavesModelAlone()
{
    TestProductPtr product = newProduct();
    SectionPanel *panel = product->sectionWidget(QStringLiteral("LevelsPanel"));
    QVERIFY(panel);
    // The smart pointer holds the base class, and groupBox() belongs to TestProduct.
    auto *box = static_cast<TestProduct *>(product.get())->groupBox(QStringLiteral("LevelsPanel"));
    QVERIFY(box);
    const int owner = TestModel::rowOf(QStringLiteral("Owner"));
    auto *line = qobject_cast<CvnLineEdit *>(
        product->widgets->createWidget(CvnProductWidgets::LineEditWidget, owner, QStringLiteral("Owner"), box));
    QVERIFY(line);
    // Puts the line into the scrolled part of the panel, so it is shown, can take the focus and
    // goes away together with the panel.
    box->findChild<QWidget *>(QStringLiteral("scrollableWidget"))->layout()->addWidget(line);
    panel->show();
    // Keyboard focus needs an active window; without it the line would not be in the middle of an
    // edit.
    QVERIFY(QTest::qWaitForWindowActive(panel));
    int changes = 0;
    // Serves as context for the connection. If the test is left early it is destroyed before the
    // count and the product, so the lambda cannot run with a dead variable.
    QObject counter;
    connect(product->model, &CvnModel::dataChanged, &counter, [&changes] { ++changes; });
    QTest::mouseClick(line->lineEdit, Qt::LeftButton);
    QTRY_VERIFY(line->lineEdit->hasFocus());
    // No Enter and no change of focus follows, so the edit is still open when the product goes.
    QTest::keyClicks(line->lineEdit, QStringLiteral("Smith"));
    product.reset();
    // An edit that was finished during destruction and reached the model would have been counted.
    QCOMPARE(changes, 0);
}

void tst_CvnProduct::saveFileAs_startPath_data()
{
    QTest::addColumn<QString>("serialNumber");
    QTest::addColumn<QString>("offeredName");
    // The offered name is the model code, the serial number in brackets and the suffix: 1234 gives
    // "TEST-001(SN1234).cvn". Without a serial number the name field stays empty.
    QTest::newRow("serial number") << "1234" << "TEST-001(SN1234).cvn";
    QTest::newRow("no serial number") << "" << "";
}

void tst_CvnProduct::saveFileAs_startPath()
{
    QFETCH(QString, serialNumber);
    QFETCH(QString, offeredName);
    const QString dataFolder = VCore::programPath(QStringLiteral("data"));
    // The folder has to exist for the dialog to open in it.
    QDir().mkpath(dataFolder);

    TestProductPtr product = newProduct();
    QCOMPARE(product->dataFolder, dataFolder);
    product->serialNumber = serialNumber;
    SaveDialogUser user;
    // Passed by reference, because a copy would keep the notes to itself and leave this user
    // unchanged.
    ModalAnswerer answer(std::ref(user));
    QVERIFY(!product->saveFileAs());
    QVERIFY(user.sawDialog);
    QCOMPARE(user.caption, QStringLiteral("Save TEST-001 File"));
    QCOMPARE(user.filters, QStringList{QStringLiteral("Corvane Data Files (*.cvn)")});
    // Compared as directories, so two spellings of the same path count as equal.
    QCOMPARE(QDir(user.openedIn), QDir(dataFolder));
    QCOMPARE(user.offeredName, offeredName);
    // Cancelled: nothing changes.
    QCOMPARE(product->dataFolder, dataFolder);
}

void tst_CvnProduct::saveFileAs_suffixRules_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("no suffix") << "plain" << "plain.cvn";
    // Only the exact lower-case ".cvn" counts as present. Anything else, even ".CVN", is kept and
    // the suffix added behind it.
    QTest::newRow("upper case suffix") << "x.CVN" << "x.CVN.cvn";
    QTest::newRow("other suffix") << "x.ini" << "x.ini.cvn";
    QTest::newRow("cvn") << "ready.cvn" << "ready.cvn";
}

void tst_CvnProduct::saveFileAs_suffixRules()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    // Each row has a folder of its own, named after its tag with hyphens for the blanks, so the
    // rows do not meet each other's files.
    const QString folder = VCore::programPath(QStringLiteral("suffix-%1").arg(QTest::currentDataTag()).replace(' ', '-'));
    QDir().mkpath(folder);

    RecordingProduct product;
    product.afterCreated();
    SaveDialogUser user;
    user.typed = folder + QLatin1Char('/') + typed;
    ModalAnswerer answer(std::ref(user));
    product.saveFileAs();
    QVERIFY(user.sawDialog);
    // One entry shows that the file is written once, and under the completed name.
    QCOMPARE(product.written, QStringList{folder + QLatin1Char('/') + written});
    // The folder of the saved file becomes the data folder.
    QCOMPARE(product.dataFolder, folder);
}

void tst_CvnProduct::askToSave_paths_data()
{
    QTest::addColumn<bool>("showMessages");
    QTest::addColumn<bool>("allowCancel");
    QTest::addColumn<QString>("answerText");   // message box button; "" when no box is expected
    QTest::addColumn<QString>("saveAs");       // name typed into the save dialog; "" cancels it
    // True means the caller may go on, false that it has to stop.
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("modifiedAfter");

    // With messages off there is no question: the changes count as dropped and the caller goes on.
    QTest::newRow("not asked without messages") << false << true << "" << "" << true << false;
    QTest::newRow("cancel") << true << true << "Cancel" << "" << false << true;
    QTest::newRow("discard") << true << true << "Discard" << "" << true << false;
    // Cancelling the file dialog after choosing Save counts as cancelling the whole question, so
    // the changes are kept and the caller stops.
    QTest::newRow("save, dialog cancelled") << true << true << "Save" << "" << false << true;
    QTest::newRow("no cancel offered") << true << false << "Discard" << "" << true << false;
}

void tst_CvnProduct::askToSave_paths()
{
    QFETCH(bool, showMessages);
    QFETCH(bool, allowCancel);
    QFETCH(QString, answerText);
    QFETCH(QString, saveAs);
    QFETCH(bool, result);
    QFETCH(bool, modifiedAfter);

    m_options->setShowMessages(showMessages);
    TestProductPtr product = newProduct();
    product->model->setModified(true);

    QStringList boxTexts;
    QStringList buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    SaveDialogUser user;
    if (!saveAs.isEmpty())
        user.typed = VCore::programPath(saveAs);
    // Serves both dialogs that can follow each other: the message box is answered here, and the
    // file dialog after Save goes to the user.
    ModalAnswerer answer(
        [&](QWidget *modal) {
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                boxTexts << box->text() << box->informativeText();
                // The marks for keyboard shortcuts are removed so the texts can be compared.
                // text() returns a copy, so the button keeps its own.
                for (QAbstractButton *b : box->buttons())
                    buttons << b->text().remove(QLatin1Char('&'));
                // Noted before a button is clicked, while the box is still open.
                defaultButton = box->standardButton(box->defaultButton());
                for (QAbstractButton *b : box->buttons()) {
                    if (b->text().remove(QLatin1Char('&')) == answerText)
                        b->click();
                }
                return;
            }
            user(modal);
        },
        2);

    QCOMPARE(product->askToSave(allowCancel), result);
    QCOMPARE(product->isModified(), modifiedAfter);
    if (answerText.isEmpty()) {
        // Where no answer is given, no dialog may have appeared at all.
        QVERIFY(!answer.answered());
        return;
    }
    // Two texts in total also means that the box was shown only once.
    QCOMPARE(boxTexts, (QStringList{"The current TEST-001 file has been modified.", "Do you want to save your changes?"}));
    QCOMPARE(buttons.contains(QStringLiteral("Cancel")), allowCancel);
    QVERIFY(buttons.contains(QStringLiteral("Save")) && buttons.contains(QStringLiteral("Discard")));
    QCOMPARE(defaultButton, QMessageBox::Save);
    // The file dialog must follow Save and nothing else.
    QCOMPARE(user.sawDialog, answerText == QLatin1String("Save"));
    if (!saveAs.isEmpty())
        QCOMPARE(product->fileName(), VCore::programPath(saveAs));
}

void tst_CvnProduct::dataFolder_rememberedPerModelCode()
{
    const QString folder = VCore::programPath(QStringLiteral("remembered"));
    {
        TestProductPtr product = newProduct();
        product->dataFolder = folder;
    }
    TestProductPtr again = newProduct();
    QCOMPARE(again->dataFolder, folder);
    // The folder is remembered beyond this test, and the test of the start path expects the usual
    // one.
    again->dataFolder = VCore::programPath(QStringLiteral("data"));
}

void tst_CvnProduct::simulatedImage_holdsHeaderOfTestProduct()
{
    QFile file(TestProduct::imageFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonArray devices = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("devices")).toArray();
    // A file that is not valid JSON turns into an empty array in the chain above, so this check
    // also catches that.
    QCOMPARE(devices.size(), 2);
    const QJsonObject eeprom = devices.at(0).toObject();
    QCOMPARE(eeprom.value(QStringLiteral("type")).toString(), QStringLiteral("CAT24AA02"));
    QCOMPARE(eeprom.value(QStringLiteral("address")).toString(), QStringLiteral("A0"));
    QCOMPARE(devices.at(1).toObject().value(QStringLiteral("type")).toString(), QStringLiteral("ISL22343"));
    QByteArray memory;
    // The memory is kept as lines of hexadecimal text, which are decoded and joined into one block
    // of 256 bytes.
    for (const QJsonValue line : eeprom.value(QStringLiteral("memory")).toArray())
        memory += QByteArray::fromHex(line.toString().toLatin1());
    QCOMPARE(memory.size(), 256);
    ProductDataHeader header;
    // The header takes only the front of the memory, so it is cut to its exact size first.
    QVERIFY(header.setData(memory.left(ProductDataHeader::HeaderSize)));
    QCOMPARE(header.model(), QLatin1String(TestModel::ProductModel));
    QCOMPARE(header.serialNumber(), QStringLiteral("1234"));
    // The checksum stored in the image has to agree with the one worked out from the header just
    // read.
    QCOMPARE(header.headerCrc(), header.calculatedHeaderCrc());
}


void tst_CvnProduct::newData_clearsUndoHistory_data()
{
    QTest::addColumn<bool>("fromFile");
    QTest::newRow("new file") << false;
    QTest::newRow("file opened") << true;
}

// Undo after new data would write a value of the old data into the new one.
void tst_CvnProduct::newData_clearsUndoHistory()
{
    QFETCH(bool, fromFile);
    // The product has unsaved changes when new data comes in; with messages off no question can
    // hold up the test.
    m_options->setShowMessages(false);
    TestProductPtr product = newProduct();
    QVERIFY(product);
    const int row = TestModel::rowOf(QStringLiteral("Count"));
    // The flag is written as 0 or 1, so each row has its own file.
    const QString file = VCore::programPath(QStringLiteral("undo-%1.cvn").arg(fromFile));
    product->widgets->setModelData(row, 7);
    QVERIFY(product->writeFile(file));
    // The file now holds 7 and the model 9. Saving in between does not clear the history, so two
    // steps are expected.
    product->widgets->setModelData(row, 9);
    QCOMPARE(product->undoStack()->count(), 2);

    QVERIFY(fromFile ? product->readFile(file) : product->newFile());
    // Read after the new data is in place, as the value that undo must not change.
    const QVariant loaded = product->model->data(product->model->index(row, 0), Qt::EditRole);
    QCOMPARE(product->undoStack()->count(), 0);
    QVERIFY(!product->undoStack()->canUndo());
    // On an empty stack this does nothing. A step left over would write the old value into the new
    // data.
    product->undoStack()->undo();
    QCOMPARE(product->model->data(product->model->index(row, 0), Qt::EditRole), loaded);
    QVERIFY(!product->isModified());
}

CORVANE_TEST_MAIN(tst_CvnProduct)
#include "tst_cvnproduct.moc"
