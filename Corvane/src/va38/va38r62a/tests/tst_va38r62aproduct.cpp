// The VA38-R62A product without a link: what creation builds (fields, the panel table, pictures)
// and the relay pins the rows give.
#ifndef Q_MOC_RUN
#include "connectormappanel.h"
#include "cvnoptions.h"
#include "device.h"
#include "identityproxyfield.h"
#include "nullfield.h"
#include "producttables.h"
#include "sectionpanel.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va38r62a.h"
#include "va38r62ainterface.h"
#include "va38r62amodels.h"
#include "va38r62awidgets.h"

#include <memory>
#endif

namespace {

// "bus.address wiper" of a field's place.
QString va38r62aPlace(const Field *field)
{
    // The bus address is written in lower-case hexadecimal and the other two numbers in decimal.
    // Bus 1, address 0xAA and memory address 24 give "1.aa 24".
    return QStringLiteral("%1.%2 %3")
        .arg(int(field->device()->busNumber()))
        .arg(int(field->device()->busAddress()), 0, 16)
        .arg(int(field->memoryAddress()));
}

} // namespace

// One product is built in initTestCase and shared by all the tests. Only the relay pin test
// changes its rows, and it sets every row it depends on for each data row, so the order of the
// data does not matter.
class tst_Va38R62AProduct : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void create_buildsTheProduct();
    void panels_followThePanelTable_data();
    void panels_followThePanelTable();
    void fields_mirrorsThenRelayCoilPins();
    void pictures_namesFormatsAndSizes_data();
    void pictures_namesFormatsAndSizes();
    void relayPins_followTheRows_data();
    void relayPins_followTheRows();

private:
    std::unique_ptr<Va38R62A> m_product;
};

void tst_Va38R62AProduct::initTestCase()
{
    QVERIFY(Va38R62ATest::installFiles());
    // The options are global and are set before the product is made, so messages are already
    // turned off while it is being created. The test object is the parent and deletes them.
    g_cvnOptions = new CvnOptions(QStringList(), this);
    g_cvnOptions->setShowMessages(false);
    m_product = std::make_unique<Va38R62A>();
    m_product->afterCreated();
}

void tst_Va38R62AProduct::create_buildsTheProduct()
{
    Va38R62A *made = m_product.get();
    QCOMPARE(made->objectName(), QStringLiteral("VA38-R62A"));
    QVERIFY(qobject_cast<Va38R62AModel *>(made->model));
    QVERIFY(qobject_cast<Va38R62AWidgets *>(made->widgets));
    QVERIFY(qobject_cast<Va38R62AInterface *>(made->productInterface));
    // The framework asks for one id more than there are panels; it makes none.
    QCOMPARE(made->panelCount(), 6);
    // Ids 0 to 4 have a panel. The sixth id that panelCount allows for adds nothing to the list.
    QCOMPARE(made->panels.size(), 5);
    QVERIFY(made->connectorMapPanel());
    // The connector map is not an extra panel but the last entry of the same list, so both ways of
    // reaching it must give the same object.
    QCOMPARE(static_cast<SectionPanel *>(made->connectorMapPanel()), made->panels.at(4));
    // No icon, console or TCP command of its own.
    QCOMPARE(made->iconName(), QStringLiteral("PRODUCTICON not defined in .pro file."));
    // An invalid QVariant is how an unhandled command shows here.
    QVERIFY(!made->runCommand({QStringLiteral("getbuttonlegends")}).isValid());
    QVERIFY(made->isProgrammable());

    // The caller owns what create returns, hence the unique_ptr. The new product already has its
    // five panels, although afterCreated is not called on it here.
    std::unique_ptr<CvnProduct> copy(made->create());
    QCOMPARE(QString::fromLatin1(copy->metaObject()->className()), QStringLiteral("Va38R62A"));
    QCOMPARE(copy->panels.size(), 5);
}

void tst_Va38R62AProduct::panels_followThePanelTable_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("title");
    // An empty title or object name is the framework's own.
    QTest::newRow("0") << 0 << "Setup1SectionPanel" << "setup1panel" << "";
    QTest::newRow("1") << 1 << "Va38R62AMixersPanel" << "Va38R62AMixersPanel" << "Mixer Assignments";
    QTest::newRow("2") << 2 << "Va38R62AMixerInputLevelsPanel" << "RxvrsPanel" << "Input Levels";
    QTest::newRow("3") << 3 << "Va38R62AMixerOutputLevelsPanel" << "TxvrsPanel" << "Output Levels";
    QTest::newRow("4") << 4 << "Va38R62AConnectorMapPanel" << "" << "Connector Maps";
}

void tst_Va38R62AProduct::panels_followThePanelTable()
{
    QFETCH(int, id);
    QFETCH(QString, className);
    QFETCH(QString, objectName);
    QFETCH(QString, title);
    // QList::value gives a null pointer for an id outside the list instead of asserting, so a
    // missing panel reaches the helper. An empty text from the helper means that everything
    // matched.
    const QString mismatch = CorvaneTest::panelRowMismatch(m_product->panels.value(id), className, objectName, title);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// The ordinary fields first, then a copy of every wiper that has a field in U24 from register
// 24 on, then the six fields that name the relay coil pins.
void tst_Va38R62AProduct::fields_mirrorsThenRelayCoilPins()
{
    const QList<Field *> &fields = m_product->fields;
    // Stays at -1 when no mirror is found, and the loop ends at the first one. The check after the
    // loop therefore rejects both a list without mirrors and one that starts with a mirror.
    int firstMirror = -1;
    for (int n = 0; n < fields.size() && firstMirror < 0; ++n) {
        if (qobject_cast<IdentityProxyField *>(fields.at(n)))
            firstMirror = n;
    }
    QVERIFY(firstMirror > 0);
    // The exact size is settled before the loops below, which index up to firstMirror + 44 without
    // any range check of their own.
    QCOMPARE(fields.size(), firstMirror + 39 + 6);
    for (int n = 0; n < firstMirror; ++n) {
        QVERIFY(!qobject_cast<IdentityProxyField *>(fields.at(n)));
        QVERIFY(!qobject_cast<NullField *>(fields.at(n)));
    }

    QStringList sources;
    for (int n = 0; n < 39; ++n) {
        const auto *mirror = qobject_cast<IdentityProxyField *>(fields.at(firstMirror + n));
        QVERIFY(mirror);
        // The 39 mirrors take consecutive registers, from 24 for the first to 62 for the last.
        QCOMPARE(va38r62aPlace(mirror), QStringLiteral("1.aa %1").arg(24 + n));
        QCOMPARE(mirror->memorySize(), 1);
        QVERIFY(mirror->source());
        QCOMPARE(mirror->source()->memoryType(), Corvane::FieldDcpLevel);
        // The place of each source is collected in mirror order, so the comparison further down
        // checks which wiper lands in which register and not just that all are present.
        sources << va38r62aPlace(mirror->source());
    }
    // U21:5 wiper 0 has no row, so it takes no register: 5Eh's wipers 1 to 3 at 44 to 46.
    QStringList expected;
    // Ten chips with four wipers each make 40 places, and leaving out wiper 0 of 0.5e gives the 39
    // expected.
    for (const char *chip : {"0.52", "0.54", "0.56", "0.58", "0.5c", "0.5e", "1.50", "1.52", "1.54", "1.56"}) {
        for (int wiper = 0; wiper < 4; ++wiper) {
            if (QLatin1String(chip) != QLatin1String("0.5e") || wiper > 0)
                expected << QStringLiteral("%1 %2").arg(QLatin1String(chip)).arg(wiper);
        }
    }
    QCOMPARE(sources, expected);
    // The five chips before 0.5e fill registers 24 to 43 with their 20 wipers, so index 20 is
    // register 44. The fourth entry shows that 1.50 follows at register 47 without a gap.
    QCOMPARE(sources.mid(44 - 24, 4), (QStringList{"0.5e 1", "0.5e 2", "0.5e 3", "1.50 0"}));

    // Each pair holds a row and the address text of one coil pin. A latching relay has two coil
    // pins, so each of the three rows appears twice.
    const QList<std::pair<int, QString>> coilPins{{80, "I:0.A0.01"}, {80, "I:0.A0.02"}, {72, "I:0.A0.05"},
                                                  {72, "I:0.A0.06"}, {73, "I:0.A0.07"}, {73, "I:0.A0.08"}};
    for (int n = 0; n < coilPins.size(); ++n) {
        const auto *pin = qobject_cast<NullField *>(fields.at(firstMirror + 39 + n));
        QVERIFY(pin);
        QCOMPARE(pin->row(), coilPins.at(n).first);
        QCOMPARE(pin->addressText(), coilPins.at(n).second);
        QCOMPARE(pin->text(), QStringLiteral("Latching Relay set by state of the field."));
        // Compared as pointers: the pin must refer to the interface's own device at bus 0, address
        // 0xA0, not to another object with the same address.
        QCOMPARE(pin->device(), m_product->productInterface->device(0, 0xA0));
        // These fields only describe a pin, so they have no bytes of their own to offer from the
        // model.
        QVERIFY(pin->modelEmbeddedValue().isEmpty());
    }
}

void tst_Va38R62AProduct::pictures_namesFormatsAndSizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    // The resource names have no extension, so the expected format is listed beside each one.
    QTest::newRow("product") << QStringLiteral(":/images/VA38-R62A") << QByteArray("png") << QSize(1920, 1080);
    QTest::newRow("setup 1") << QStringLiteral(":/images/VA38-R62A Setup1") << QByteArray("jpeg") << QSize(2200, 1700);
}

void tst_Va38R62AProduct::pictures_namesFormatsAndSizes()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);
    const QString mismatch = CorvaneTest::pictureMismatch(name, format, size);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void tst_Va38R62AProduct::relayPins_followTheRows_data()
{
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<int>("routing");
    QTest::addColumn<QByteArray>("driven");
    // Rows 55, 74, 72, 73; row 80 as stored. Pins 2 and 3 are always set, pin 1 never: the
    // routing's edit value is 0 whatever is stored.
    QTest::newRow("on coils") << QList<int>{0, 1, 1, 1} << 0 << QByteArray::fromHex("BD00");
    // Pin n is bit n, counting from the low bit of the first byte. 4C sets pins 2, 3 and 6, and 01
    // sets pin 8: with rows 72 and 73 at 0, their second coil pins are driven. In the row above,
    // BD sets pins 5 and 7 instead, the first coil pins, along with pins 0 and 4.
    QTest::newRow("off coils") << QList<int>{1, 0, 0, 0} << 0 << QByteArray::fromHex("4C01");
    QTest::newRow("routing stored 1") << QList<int>{1, 0, 0, 0} << 1 << QByteArray::fromHex("4C01");
    QTest::newRow("2 drives off") << QList<int>{2, 0, 2, 2} << 0 << QByteArray::fromHex("4C01");
    // Row 72 at 1 drives pin 5 and row 73 at 2 drives pin 8, as 0 would. With pins 2 and 3 that
    // makes 2C and 01, which shows that the two relays are set independently.
    QTest::newRow("left on, right 2") << QList<int>{1, 0, 1, 2} << 0 << QByteArray::fromHex("2C01");
}

void tst_Va38R62AProduct::relayPins_followTheRows()
{
    QFETCH(QList<int>, values);
    QFETCH(int, routing);
    QFETCH(QByteArray, driven);
    // The order must match the values column: 55, 74, 72, 73.
    const QList<int> rows{Va38R62AModel::MuteRxRow, Va38R62AModel::J1Pin14Row, Va38R62AModel::J1Pin1Row,
                          Va38R62AModel::J1Pin13Row};
    for (int n = 0; n < rows.size(); ++n)
        m_product->setData(rows.at(n), values.at(n));
    m_product->setData(Va38R62AModel::DirectAudioRoutingRow, routing);
    // Reading the rows back first separates a value the model did not keep from a wrong pin
    // pattern. It also shows that a 2 stays 2 in the model, even though it drives the pins as 0
    // does.
    for (int n = 0; n < rows.size(); ++n) {
        QCOMPARE(m_product->model->data(m_product->model->index(rows.at(n), 0), Qt::EditRole).toInt(),
                 values.at(n));
    }
    // Compared as hexadecimal text so that a failure prints readable digits.
    QCOMPARE(m_product->latchingRelayPins().toHex(), driven.toHex());
}

CORVANE_TEST_MAIN(tst_Va38R62AProduct)
#include "tst_va38r62aproduct.moc"
