/*
 * Qt Test cases that drive three product dialogs through their real widgets, found by object name,
 * and compare what those widgets and the dialogs' getters report. The once-only setup fills the
 * shared products list with revision records, and the setup before each test clears the stored
 * password and makes a fresh product. The tests then feed values in by setter, key press or header
 * mapping, and check that text fields, combo boxes, hex views and the OK button agree. Keyboard
 * tests show the dialog and wait for focus first, since key handling depends on it. The guard
 * keeps moc from reading the includes.
 */
#ifndef Q_MOC_RUN
#include "advancedproductpropertiesdialog.h"
#include "cspinbox.h"
#include "cvnmodel.h"
#include "formkeys.h"
#include "modstatuswidget.h"
#include "productdataheader.h"
#include "productpropertiesdialog.h"
#include "productptr.h"
#include "productsmodel.h"
#include "propertiespassword.h"
#include "selectproductdialog.h"
#include "testmain.h"
#include "testproduct.h"
#include "vhex.h"
#include "vhexview.h"
#include "vsettings.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>
#endif

namespace {

// Expected to match while nothing is stored under the password settings key, the state init() sets
// up before each test.
const QString DialogsFactoryPassword = QStringLiteral("tlz4916");

// The dialog must own a button box with an OK button, because neither lookup is checked here.
QPushButton *okButtonDialogs(QDialog *dialog)
{
    return dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
}

// One products-list record: product number, revisions start..end, hardware configuration.
void addProductRecord(const QString &product, const QString &start, const QString &end, int hardware)
{
    // The model is a single shared instance, so records added here stay visible to the dialogs in
    // all later tests.
    ProductsModel *products = ProductsModel::instance();
    // The row count before the insert is also the index of the new row. The insert has to come
    // first, as index() gives no valid index for a row that does not exist yet.
    const int row = products->rowCount();
    QVERIFY(products->insertRows(row, 1));
    products->setData(products->index(row, ProductsModel::ProductNumberColumn), product);
    products->setData(products->index(row, ProductsModel::StartRevColumn), start);
    products->setData(products->index(row, ProductsModel::EndRevColumn), end);
    products->setData(products->index(row, ProductsModel::HardwareConfigColumn), QString::number(hardware));
}

// Keeps the display order, so comparing the result checks the sequence of entries as well as their
// presence.
QStringList comboItems(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// Both type and object name must match. "serialNumber", for example, is a CSpinBox in the
// properties dialog but a QLineEdit in the advanced one. On a mismatch the result is null, and
// since callers mostly dereference it directly, the warning tells which name was missing.
template<typename T>
T *child(QWidget *parent, const char *name)
{
    T *found = parent->findChild<T *>(QLatin1String(name));
    if (!found)
        qWarning("no child %s", name);
    return found;
}

} // namespace

// Qt Test finds the private slots through the meta-object. It runs initTestCase() once, init()
// before each test and each data row, and a slot ending in _data to supply rows for the slot of
// the same name.
class tst_ProductDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void selectProduct_okFollowsCurrentRow();
    void selectProduct_namesAppendAndRepeat();

    void properties_titleRangesAndStart();
    void properties_serialNumberText_data();
    void properties_serialNumberText();
    void properties_passwordIsExact_data();
    void properties_passwordIsExact();
    void properties_typedPasswordEnablesOkAndReturnAccepts();
    void properties_storedPasswordHashReplacesFactoryPassword();
    void properties_buildConfigurationsFromProductsList();
    void properties_focusPutsCursorAfterDigits();

    void advanced_titleRowsAndHexOffsets();
    void advanced_serialEditorAndHexStayInStep();
    void advanced_modStatusHighBitsStayInHexOnly();
    void advanced_modelLeavesReloadBuildConfigurations();
    void advanced_emptyHeaderShowsProductModel();
    void advanced_headerRoundTrip();
    void advanced_todaySetsCreationTime();

private:
    // Replaced by init() before each test. The dialogs receive the raw pointer, and as locals of a
    // test they are gone before the next replacement.
    CorvaneTest::ProductPtr<TestProduct> m_product;
};

void tst_ProductDialogs::initTestCase()
{
    TestProduct::registerClass();
    // The two TEST-001 ranges, A to B and C to D, have different hardware configurations, yet
    // together they must give the list A, B, C, D. The OTHER-002 record must add nothing to it.
    addProductRecord(QStringLiteral("TEST-001"), QStringLiteral("A"), QStringLiteral("B"), 1);
    addProductRecord(QStringLiteral("TEST-001"), QStringLiteral("C"), QStringLiteral("D"), 2);
    addProductRecord(QStringLiteral("OTHER-002"), QStringLiteral("A"), QStringLiteral("A"), 1);
}

void tst_ProductDialogs::init()
{
    // Storing an invalid QVariant brings the factory password back into force, so a password saved
    // by one test cannot affect the next.
    VSettings().setValue(PropertiesPassword::settingsKey(), QVariant());
    // create() is called on a temporary TestProduct, and the cast back to that type has no runtime
    // check. reset() drops the product of the previous test.
    m_product.reset(static_cast<TestProduct *>(TestProduct().create()));
}

void tst_ProductDialogs::selectProduct_okFollowsCurrentRow()
{
    SelectProductDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Initialize Device"));
    QCOMPARE(dialog.objectName(), QStringLiteral("SelectProductDialog"));
    // Without a name, findChild() returns the first label it meets, so the instruction text has to
    // be in that one.
    QVERIFY(dialog.findChild<QLabel *>()->text().contains(
        QStringLiteral("<b>If the connected product appears in the list below, select it and then press OK to have it "
                       "initialized.</b>")));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(!okButtonDialogs(&dialog)->isEnabled());

    // Filling the list selects nothing that counts as a choice, so OK must stay disabled until the
    // user picks a row.
    dialog.setProductNames({QStringLiteral("VA39-001"), QStringLiteral("VA38-001")});
    QVERIFY(!okButtonDialogs(&dialog)->isEnabled());
    QListWidget *list = dialog.listWidget();
    // visualItemRect() is in viewport coordinates, which is why the double click goes to the
    // viewport and not to the list itself. The dialog must already be shown for the layout to be
    // settled.
    const QRect second = list->visualItemRect(list->item(1));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
    QVERIFY(okButtonDialogs(&dialog)->isEnabled());
    // A double click selects the row but does not accept the dialog.
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.selectedProductName(), QStringLiteral("VA38-001"));
}

void tst_ProductDialogs::selectProduct_namesAppendAndRepeat()
{
    SelectProductDialog dialog;
    dialog.setProductNames({QStringLiteral("B"), QStringLiteral("A")});
    // A second call appends and keeps duplicates: two names plus one give three rows, and row 2 is
    // the repeated "B".
    dialog.setProductNames({QStringLiteral("B")});
    QCOMPARE(dialog.listWidget()->count(), 3);
    dialog.listWidget()->setCurrentRow(2);
    QCOMPARE(dialog.selectedProductName(), QStringLiteral("B"));
    QVERIFY(dialog.isValid());
}

void tst_ProductDialogs::properties_titleRangesAndStart()
{
    // The constructor flag decides whether the product model can be edited: false makes the field
    // read-only, true opens it.
    ProductPropertiesDialog dialog(false);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Product Properties"));
    QCOMPARE(dialog.objectName(), QStringLiteral("ProductPropertiesDialog"));
    auto *model = child<QLineEdit>(&dialog, "productModel");
    QVERIFY(model->isReadOnly());
    QCOMPARE(model->maxLength(), 16);
    auto *serial = child<CSpinBox>(&dialog, "serialNumber");
    QCOMPARE(serial->minimum(), 0);
    QCOMPARE(serial->maximum(), 99999999);
    QCOMPARE(serial->buttonSymbols(), QAbstractSpinBox::NoButtons);
    // Before a model is set the list is A, B. This differs from an unknown model, which leaves
    // just A.
    QCOMPARE(comboItems(child<QComboBox>(&dialog, "buildConfiguration")), (QStringList{"A", "B"}));
    QVERIFY(!dialog.useDefaultData());
    QCOMPARE(child<QLineEdit>(&dialog, "password")->echoMode(), QLineEdit::Password);
    QVERIFY(!okButtonDialogs(&dialog)->isEnabled());

    ProductPropertiesDialog editable(true);
    QVERIFY(!child<QLineEdit>(&editable, "productModel")->isReadOnly());

    // Nine digits cannot be typed.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTRY_VERIFY(serial->hasFocus());
    // Select the existing text so that the typed digits replace it. The first eight are taken and
    // the ninth is refused, which leaves 12345678.
    QTest::keyClick(serial, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(serial, QStringLiteral("123456789"));
    QCOMPARE(dialog.serialNumber(), QStringLiteral("12345678"));
}

// The text passes through a number, so leading zeros are lost. Text that is not wholly numeric
// becomes 0, meaning "12A" does not turn into 12.
void tst_ProductDialogs::properties_serialNumberText_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("returned");
    QTest::newRow("leading zeros") << QStringLiteral("00001234") << QStringLiteral("1234");
    QTest::newRow("not a number") << QStringLiteral("12A") << QStringLiteral("0");
    QTest::newRow("empty") << QString() << QStringLiteral("0");
    QTest::newRow("largest") << QStringLiteral("99999999") << QStringLiteral("99999999");
}

void tst_ProductDialogs::properties_serialNumberText()
{
    QFETCH(QString, given);
    QFETCH(QString, returned);
    ProductPropertiesDialog dialog(false);
    dialog.setSerialNumber(given);
    QCOMPARE(dialog.serialNumber(), returned);
}

// Each wrong row departs from the right password in one way: letter case, a trailing blank, a
// missing last character or no text at all.
void tst_ProductDialogs::properties_passwordIsExact_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("valid");
    QTest::newRow("right") << DialogsFactoryPassword << true;
    QTest::newRow("upper case") << QStringLiteral("TLZ4916") << false;
    QTest::newRow("blank added") << QStringLiteral("tlz4916 ") << false;
    QTest::newRow("short") << QStringLiteral("tlz491") << false;
    QTest::newRow("empty") << QString() << false;
}

void tst_ProductDialogs::properties_passwordIsExact()
{
    QFETCH(QString, password);
    QFETCH(bool, valid);
    ProductPropertiesDialog dialog(false);
    dialog.setPassword(password);
    QCOMPARE(dialog.isValid(), valid);
    // The OK button must follow isValid() even when the password is set by code and not typed.
    QCOMPARE(okButtonDialogs(&dialog)->isEnabled(), valid);
}

void tst_ProductDialogs::properties_typedPasswordEnablesOkAndReturnAccepts()
{
    ProductPropertiesDialog dialog(false);
    dialog.setProductModel(QStringLiteral("TEST-001"));
    dialog.setSerialNumber(QStringLiteral("12"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *serial = child<CSpinBox>(&dialog, "serialNumber");
    // Focus arrives through the event loop, so the check is retried until it holds or times out.
    QTRY_VERIFY(serial->hasFocus());

    // Typing continues the number; Tab goes on to the password through the other fields.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("34"));
    QCOMPARE(dialog.serialNumber(), QStringLiteral("1234"));
    auto *password = child<QLineEdit>(&dialog, "password");
    password->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(password->hasFocus());
    QTest::keyClicks(password, QStringLiteral("tlz491"));
    QVERIFY(!okButtonDialogs(&dialog)->isEnabled());
    // Return with an incomplete password must leave the dialog open.
    QTest::keyClick(password, Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    QTest::keyClicks(password, QStringLiteral("6"));
    QVERIFY(okButtonDialogs(&dialog)->isEnabled());
    // Validity is checked again on each edit, so removing the last character disables OK once
    // more.
    QTest::keyClick(password, Qt::Key_Backspace);
    QVERIFY(!okButtonDialogs(&dialog)->isEnabled());
    QTest::keyClicks(password, QStringLiteral("6"));
    // The keypad Enter key has a different key code from Return, and it must accept the dialog
    // too.
    QTest::keyClick(password, Qt::Key_Enter, Qt::KeypadModifier);
    QTRY_VERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.password(), DialogsFactoryPassword);
}

void tst_ProductDialogs::properties_storedPasswordHashReplacesFactoryPassword()
{
    PropertiesPassword::setPassword(QStringLiteral("other"));
    // The saved text must not contain the password as typed, and must contain a colon.
    const QString stored = VSettings().value(PropertiesPassword::settingsKey()).toString();
    QVERIFY(!stored.contains(QStringLiteral("other")));
    QVERIFY(stored.contains(QLatin1Char(':')));
    QVERIFY(PropertiesPassword::matches(QStringLiteral("other")));
    QVERIFY(!PropertiesPassword::matches(DialogsFactoryPassword));
    // Clearing the setting makes the factory password match again, which is also what init()
    // relies on.
    VSettings().setValue(PropertiesPassword::settingsKey(), QVariant());
    QVERIFY(PropertiesPassword::matches(DialogsFactoryPassword));
}

void tst_ProductDialogs::properties_buildConfigurationsFromProductsList()
{
    ProductPropertiesDialog dialog(false);
    auto *combo = child<QComboBox>(&dialog, "buildConfiguration");
    dialog.setProductModel(QStringLiteral("TEST-001"));
    QCOMPARE(comboItems(combo), (QStringList{"A", "B", "C", "D"}));
    // Setting the model selects the last entry of the new list, here D.
    QCOMPARE(dialog.buildConfiguration(), QStringLiteral("D"));
    dialog.setBuildConfiguration(QStringLiteral("B"));
    QCOMPARE(dialog.buildConfiguration(), QStringLiteral("B"));
    // The lookup is case-sensitive. "b" is not found, so the selection falls back to the first
    // entry, A, and does not stay on B.
    dialog.setBuildConfiguration(QStringLiteral("b"));
    QCOMPARE(dialog.buildConfiguration(), QStringLiteral("A"));

    dialog.setProductModel(QStringLiteral("UNKNOWN-9"));
    QCOMPARE(comboItems(combo), QStringList{"A"});
    // Just the low ten bits survive: 0xFFFF comes back as 0x3FF.
    dialog.setModStatus(0xFFFFu);
    QCOMPARE(dialog.modStatus(), 0x3FFu);
}

void tst_ProductDialogs::properties_focusPutsCursorAfterDigits()
{
    ProductPropertiesDialog dialog(false);
    dialog.setSerialNumber(QStringLiteral("4711"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *serial = child<CSpinBox>(&dialog, "serialNumber");
    // Cursor and selection belong to the line edit inside the spin box, so the test looks at that
    // child.
    auto *edit = serial->findChild<QLineEdit *>();
    QTRY_VERIFY(serial->hasFocus());
    // Leave and come back with Tab, where a spin box would select its text.
    CorvaneTest::pressKeys(&dialog, {QStringLiteral("{Backtab}")});
    QTRY_VERIFY(!serial->hasFocus());
    CorvaneTest::pressKeys(&dialog, {QStringLiteral("{Tab}")});
    QTRY_VERIFY(serial->hasFocus());
    QVERIFY(!edit->hasSelectedText());
    // The number 4711 has four digits, so position 4 is directly behind the last one.
    QCOMPARE(edit->cursorPosition(), 4);
}

void tst_ProductDialogs::advanced_titleRowsAndHexOffsets()
{
    AdvancedProductPropertiesDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Product Properties - Advanced"));
    QCOMPARE(dialog.objectName(), QStringLiteral("AdvancedProductPropertiesDialog"));
    dialog.setProduct(m_product.get());

    // One expected hex view: object name, offset of its field in the product header, bytes per
    // line and whether it can be edited.
    struct Row
    {
        const char *name;
        int offset;
        int perLine;
        bool enabled;
    };
    // Each perLine is one more than the field size. The name takes 16 bytes from 0x00 to 0x0F and
    // has 17, the serial number takes 8 from 0x10 and has 9, and the four-byte fields have 5. Both
    // CRCs, the version and the programming time are disabled. The rows are not in address order.
    const Row rows[] = {{"productNameHex", 0x00, 17, true},    {"serialNumberHex", 0x10, 9, true},
                        {"modStatusHex", 0x18, 5, true},       {"productCrcHex", 0x1C, 5, false},
                        {"buildConfigurationHex", 0x24, 5, true}, {"createdHex", 0x20, 5, true},
                        {"corvaneVersionHex", 0x28, 9, false}, {"programmedHex", 0x30, 5, false},
                        {"dataCrcHex", 0x34, 5, false}};
    for (const Row &row : rows) {
        auto *view = child<VHexView>(&dialog, row.name);
        QVERIFY2(view, row.name);
        QCOMPARE(view->addressOffset(), qint64(row.offset));
        QCOMPARE(view->bytesPerLine(), row.perLine);
        QCOMPARE(view->addressWidth(), 2);
        QCOMPARE(view->isEnabled(), row.enabled);
        // A line starts with its address as two upper-case hex digits, so offset 0 gives "00" and
        // 0x1C gives "1C".
        QCOMPARE(view->lineText(0).left(2), QStringLiteral("%1").arg(row.offset, 2, 16, QLatin1Char('0')).toUpper());
    }
    QCOMPARE(child<QDateTimeEdit>(&dialog, "created")->displayFormat(), QStringLiteral("MMMM dd, yyyy hh:mm:ss"));
    QVERIFY(child<QDateTimeEdit>(&dialog, "programmed")->isReadOnly());
    QCOMPARE(child<QCheckBox>(&dialog, "useDefaultData")->toolTip(),
             QStringLiteral("When Initializing a Product, check this box if you want default data programmed into the "
                            "unit.  Otherwise, the current data will be used."));
    QCOMPARE(child<QCheckBox>(&dialog, "readAfterWrite")->text(), QStringLiteral("Read After Writing."));

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Unlike the plain properties dialog, this one has OK enabled on opening, with no password
    // entered.
    QVERIFY(okButtonDialogs(&dialog)->isEnabled());
    QTRY_VERIFY(child<QLineEdit>(&dialog, "serialNumber")->hasFocus());
}

void tst_ProductDialogs::advanced_serialEditorAndHexStayInStep()
{
    AdvancedProductPropertiesDialog dialog;
    dialog.setProduct(m_product.get());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *serial = child<QLineEdit>(&dialog, "serialNumber");
    auto *hex = child<VHexView>(&dialog, "serialNumberHex");
    QTRY_VERIFY(serial->hasFocus());
    // Created after setProduct(), so the spy counts just the changes made by the steps below.
    QSignalSpy hexChanged(hex, &VHexView::dataChanged);

    // Typed, then left with Tab.
    QTest::keyClicks(serial, QStringLiteral("4711"));
    QTest::keyClick(serial, Qt::Key_Tab);
    // The length is passed explicitly because the expected bytes contain zeros, at which a plain
    // string literal would end. Four digits are padded to the eight bytes of the field.
    QCOMPARE(hex->data(), QByteArray("4711\0\0\0\0", 8));
    QCOMPARE(hex->addressOffset(), qint64(0x10));
    // An update coming from the editor must not emit dataChanged. The signal stands for edits made
    // in the hex view itself.
    QCOMPARE(hexChanged.count(), 0);

    // One byte of the hex view edited: '1' (31) becomes '9' (39).
    hex->setFocus();
    // The cursor counts hex digits, two per byte. Position 7 is the low digit of the fourth byte,
    // so 34 37 31 31 becomes 34 37 31 39 and the text reads 4719.
    hex->setCursorPosition(7);
    QTest::keyClicks(hex, QStringLiteral("9"));
    QCOMPARE(serial->text(), QStringLiteral("4719"));
    QCOMPARE(hex->data(), QByteArray("4719\0\0\0\0", 8));
    QCOMPARE(hexChanged.count(), 1);
    QCOMPARE(dialog.serialNumber(), QStringLiteral("4719"));
}

void tst_ProductDialogs::advanced_modStatusHighBitsStayInHexOnly()
{
    AdvancedProductPropertiesDialog dialog;
    dialog.setProduct(m_product.get());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *hex = child<VHexView>(&dialog, "modStatusHex");
    hex->setFocus();
    hex->setCursorPosition(0);
    // 0x00000C03 little-endian: bits 0, 1, 10 and 11.
    QTest::keyClicks(hex, QStringLiteral("030C"));
    QCOMPARE(hex->data(), QByteArray::fromHex("030c0000"));
    QCOMPARE(dialog.modStatus(), 0x003u);

    ProductDataHeader header;
    // The header receives the reduced value as well, not the raw bytes of the hex view.
    dialog.mapHeaderDataFromWidgets(header);
    QCOMPARE(header.modStatus(), 0x003u);

    // Fewer than four bytes read as 0.
    QTest::keyClick(hex, Qt::Key_End);
    QTest::keyClick(hex, Qt::Key_Backspace);
    QCOMPARE(dialog.modStatus(), 0u);
}

void tst_ProductDialogs::advanced_modelLeavesReloadBuildConfigurations()
{
    AdvancedProductPropertiesDialog dialog;
    dialog.setProduct(m_product.get());
    auto *combo = child<QComboBox>(&dialog, "buildConfiguration");
    dialog.setBuildConfiguration(QStringLiteral("B"));
    QCOMPARE(dialog.buildConfiguration(), QStringLiteral("B"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *model = child<QLineEdit>(&dialog, "productName");
    model->setFocus();
    QTRY_VERIFY(model->hasFocus());
    // Leaving the model field reloads the list even though its text was not changed. The reload
    // also replaces the chosen B by the last entry, D.
    QTest::keyClick(model, Qt::Key_Tab);
    QCOMPARE(comboItems(combo), (QStringList{"A", "B", "C", "D"}));
    QCOMPARE(dialog.buildConfiguration(), QStringLiteral("D"));

    // A value outside the list selects the first entry; the hex view keeps the value.
    dialog.setBuildConfiguration(QStringLiteral("Z"));
    QCOMPARE(dialog.buildConfiguration(), QStringLiteral("A"));
    QCOMPARE(child<VHexView>(&dialog, "buildConfigurationHex")->data(), QByteArray("Z\0\0\0", 4));

    // Setting the name by code reloads the list at once, without any focus change.
    dialog.setProductName(QStringLiteral("UNKNOWN-9"));
    QCOMPARE(comboItems(combo), QStringList{"A"});
}

void tst_ProductDialogs::advanced_emptyHeaderShowsProductModel()
{
    AdvancedProductPropertiesDialog dialog;
    // With nothing in the header, the dialog takes the model from the product. Its eight
    // characters are padded with zeros to the 16 bytes of the name field, and the build
    // configurations are loaded for it.
    dialog.setProduct(m_product.get());
    QCOMPARE(dialog.productModel(), QStringLiteral("TEST-001"));
    QCOMPARE(child<VHexView>(&dialog, "productNameHex")->data(), QByteArray("TEST-001\0\0\0\0\0\0\0\0", 16));
    QCOMPARE(comboItems(child<QComboBox>(&dialog, "buildConfiguration")), (QStringList{"A", "B", "C", "D"}));
}

void tst_ProductDialogs::advanced_headerRoundTrip()
{
    ProductDataHeader source;
    // 0x205 sets bits 0, 2 and 9. All lie within the ten bits the dialog keeps, so the value can
    // survive the round trip.
    source.setProductInfo(QStringLiteral("TEST-001"), QStringLiteral("4500"), 0x205, QStringLiteral("C"));
    source.setCreatedTime(0x6955B900);
    source.setProductDataCrc(0xDEADBEEF);
    // Reference bytes for the checks below. The positions 24, 28, 32 and 52 are the hex view
    // offsets 0x18, 0x1C, 0x20 and 0x34.
    const QByteArray image = source.data();

    AdvancedProductPropertiesDialog dialog;
    dialog.mapHeaderDataToWidgets(source);
    QCOMPARE(child<QLineEdit>(&dialog, "productCrc")->text(), VHex::IntToString(source.headerCrc()));
    QCOMPARE(child<QLineEdit>(&dialog, "dataCrc")->text(), QStringLiteral("0xDEADBEEF"));
    QCOMPARE(child<VHexView>(&dialog, "createdHex")->data(), image.mid(32, 4));
    QCOMPARE(child<VHexView>(&dialog, "dataCrcHex")->data(), image.mid(52, 4));
    QCOMPARE(child<VHexView>(&dialog, "productCrcHex")->data(), image.mid(28, 4));
    QCOMPARE(child<VHexView>(&dialog, "modStatusHex")->data(), image.mid(24, 4));

    ProductDataHeader back;
    dialog.mapHeaderDataFromWidgets(back);
    QCOMPARE(back.model(), source.model());
    QCOMPARE(back.serialNumber(), source.serialNumber());
    QCOMPARE(back.modStatus(), source.modStatus());
    QCOMPARE(back.buildConfiguration(), source.buildConfiguration());
    QCOMPARE(back.createdTime(), source.createdTime());
    // The first 40 bytes, 0x00 to 0x27, hold name, serial number, modification status, header CRC,
    // creation time and build configuration. The fields from 0x28 on, including the data CRC, are
    // left out of this comparison.
    QCOMPARE(back.data().left(40), image.left(40));
}

void tst_ProductDialogs::advanced_todaySetsCreationTime()
{
    AdvancedProductPropertiesDialog dialog;
    dialog.setProduct(m_product.get());
    auto *today = child<QPushButton>(&dialog, "today");
    auto *created = child<QDateTimeEdit>(&dialog, "created");
    // The button sits inside the calendar popup of the creation time editor, not beside it.
    QVERIFY(created->calendarWidget()->isAncestorOf(today));
    // The clock is read before and after the click, so the test still holds when a second passes
    // in between.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    today->click();
    const qint64 shown = created->dateTime().toSecsSinceEpoch();
    QVERIFY(shown >= before && shown <= QDateTime::currentSecsSinceEpoch());
    // The hex view must hold the same time in seconds since the epoch. The value is widened
    // because QCOMPARE needs both sides to have the same type.
    QCOMPARE(qint64(VHex::BufferToUint(child<VHexView>(&dialog, "createdHex")->data())), shown);
}

// The moc output is included below because the Q_OBJECT class is declared in a source file, so its
// meta-object code has to be compiled together with it.
CORVANE_TEST_MAIN(tst_ProductDialogs)
#include "tst_productdialogs.moc"
