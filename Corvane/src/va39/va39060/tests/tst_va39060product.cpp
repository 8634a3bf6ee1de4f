// The VA39-060 product class without a link: what creation builds, its panels, the copies of
// the potentiometer levels and the product commands.
#ifndef Q_MOC_RUN
#include "connectormappanel.h"
#include "cvnoptions.h"
#include "cvnproductwidgets.h"
#include "device.h"
#include "field.h"
#include "frontpanel.h"
#include "identityproxyfield.h"
#include "lightingpanel.h"
#include "productinterface.h"
#include "rtsfile.h"
#include "sectionpanel.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va39001v2.h"
#include "va39060.h"
#include "va39060model.h"

#include <QImage>
#include <QLabel>
#include <QTextDocument>
#include <QImageReader>

#include <memory>
#endif

namespace {

// Makes the product and runs afterCreated, which the constructor call alone does not cover. The
// caller owns the result, and each call gives a fresh product, so no test sees another's changes.
std::unique_ptr<Va39060> va39060Product()
{
    auto product = std::make_unique<Va39060>();
    product->afterCreated();
    return product;
}

// One expected copy: the register in the target device, then the place it is copied from and the
// model row of that place. For example, {1, 0, 0x52, 1, 17} says that register 1 repeats row 17,
// whose own field is at bus 0, address 0x52, register 1. The rows do not rise with the registers:
// the first four are 14, 17, 16 and 15.
struct Va39060Proxy
{
    int proxyRegister;
    int sourceBus;
    int sourceAddress;
    int sourceRegister;
    int row;
};

// The twelve level rows' potentiometers in the interface's device order.
const Va39060Proxy Va39060Proxies[] = {
    {0, 0, 0x52, 0, 14}, {1, 0, 0x52, 1, 17}, {2, 0, 0x52, 2, 16}, {3, 0, 0x52, 3, 15},
    {4, 0, 0x54, 0, 18}, {5, 0, 0x58, 0, 25}, {6, 1, 0x52, 0, 19}, {7, 1, 0x52, 1, 22},
    {8, 1, 0x52, 2, 21}, {9, 1, 0x52, 3, 20}, {10, 1, 0x54, 0, 23}, {11, 1, 0x54, 1, 26},
};

// Keeps the order of the product's field list, because the tests compare the copies by index.
// Other fields fail the cast and are left out.
QList<IdentityProxyField *> proxiesOf(const CvnProduct &product)
{
    QList<IdentityProxyField *> proxies;
    for (Field *field : product.fields) {
        if (auto *proxy = qobject_cast<IdentityProxyField *>(field))
            proxies << proxy;
    }
    return proxies;
}

} // namespace

class tst_Va39060Product : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void create_buildsTheProductWithItsPanels();
    void createPanel_outsideIds_addsNothing_data();
    void createPanel_outsideIds_addsNothing();
    void createFields_copiesTheTwelveLevelsFromRegisterZero();
    void createFields_va39001SecondRevisionKeepsItsCopiesAt20h();
    void runCommand_givesNoResult_data();
    void runCommand_givesNoResult();
    void pictures_ofTheirSizeAndFormat_data();
    void pictures_ofTheirSizeAndFormat();
    void panels_showEveryCaptionWhole();
};

void tst_Va39060Product::initTestCase()
{
    QVERIFY(StagedFiles::install(QStringLiteral("products/va39060/va39060.dat")));
    QVERIFY(StagedFiles::installLevelTables());
    QVERIFY(StagedFiles::install(QStringLiteral("products/va39001/va39001-v2.dat")));
    // The global options are set here because initTestCase runs before any test creates a product.
    g_cvnOptions = new CvnOptions(QStringList(), this);
    g_cvnOptions->setShowMessages(false);
    RtsFile::instance()->openFiles();
}

void tst_Va39060Product::create_buildsTheProductWithItsPanels()
{
    const auto product = va39060Product();
    // Compares the exact class name; a qobject_cast would also accept a derived class.
    QCOMPARE(QString::fromLatin1(product->metaObject()->className()), QStringLiteral("Va39060"));
    QCOMPARE(product->objectName(), QStringLiteral("VA39-060"));
    QVERIFY(qobject_cast<Va39060Model *>(product->model));
    QCOMPARE(product->model->parent(), product.get());
    QVERIFY(product->widgets);
    QCOMPARE(QString::fromLatin1(product->widgets->metaObject()->className()), QStringLiteral("Va39060Widgets"));
    QCOMPARE(QString::fromLatin1(product->productInterface->metaObject()->className()),
             QStringLiteral("Va39001Interfacev2"));
    // No icon of its own: the base's placeholder.
    QCOMPARE(product->iconName(), QStringLiteral("PRODUCTICON not defined in .pro file."));
    QVERIFY(product->isProgrammable());

    QCOMPARE(product->panelCount(), 9);
    const QStringList classes{"Setup1SectionPanel", "Va39060FrontPanel", "Va39060RtsPanel",
                              "Va39060RxvrsPanel", "Va39060TxvrsPanel", "Va39060SideTonesPanel",
                              "Va39060AudioMutePanel", "LightingPanel", "Va39060ConnectorMapPanel"};
    // The size is checked first, so that at(id) below stays in range. The loop then requires each
    // panel to stand at the index equal to its id, 0 to 8.
    QCOMPARE(product->panels.size(), classes.size());
    for (int id = 0; id < classes.size(); ++id)
        QCOMPARE(QString::fromLatin1(product->panels.at(id)->metaObject()->className()), classes.at(id));
    // The cast brings both sides to the same pointer type, which QCOMPARE needs.
    QCOMPARE(static_cast<SectionPanel *>(product->frontPanel()), product->panels.at(1));
    QCOMPARE(static_cast<SectionPanel *>(product->connectorMapPanel()), product->panels.at(8));
    // Row 26 is the lighting voltage row. The cast is not checked for null because the loop above
    // has already confirmed the class at index 7.
    QCOMPARE(qobject_cast<LightingPanel *>(product->panels.at(7))->row, 26);
    // Whatever their titles say.
    product->panels.at(1)->setTitle(QStringLiteral("Another"));
    QCOMPARE(static_cast<SectionPanel *>(product->frontPanel()), product->panels.at(1));
}

void tst_Va39060Product::createPanel_outsideIds_addsNothing_data()
{
    // The valid ids are 0 to 8, so 9 and -1 are the nearest values on either side.
    QTest::addColumn<int>("id");
    QTest::newRow("9") << 9;
    QTest::newRow("-1") << -1;
}

void tst_Va39060Product::createPanel_outsideIds_addsNothing()
{
    QFETCH(int, id);
    const auto product = va39060Product();
    // Creation has already made the nine panels, so an id that is wrongly accepted would show up
    // as a tenth.
    product->createPanel(id);
    QCOMPARE(product->panels.size(), 9);
}

void tst_Va39060Product::createFields_copiesTheTwelveLevelsFromRegisterZero()
{
    const auto product = va39060Product();
    // The copies all belong to one device, on bus 1 at address 0xAA; below, each is compared with
    // it by pointer, not by address.
    Device *target = product->productInterface->device(1, 0xAA);
    QVERIFY(target);
    const QList<IdentityProxyField *> proxies = proxiesOf(*product);
    // Stops the test on a wrong count, which also keeps the index into the expected table within
    // its twelve entries.
    QCOMPARE(proxies.size(), int(sizeof(Va39060Proxies) / sizeof(Va39060Proxies[0])));
    for (int i = 0; i < proxies.size(); ++i) {
        const Va39060Proxy &expected = Va39060Proxies[i];
        IdentityProxyField *proxy = proxies.at(i);
        // Names the failing register in the messages. The array is a local variable so that
        // constData stays valid through all the checks of this pass.
        const QByteArray where = QByteArray::number(expected.proxyRegister);
        QVERIFY2(proxy->device() == target, where.constData());
        QVERIFY2(proxy->memoryAddress() == expected.proxyRegister, where.constData());
        const Field *source = proxy->source();
        QVERIFY2(source->row() == expected.row, where.constData());
        QVERIFY2(source->device()->busNumber() == expected.sourceBus, where.constData());
        QVERIFY2(source->device()->busAddress() == expected.sourceAddress, where.constData());
        QVERIFY2(source->memoryAddress() == expected.sourceRegister, where.constData());
    }
    // Every model row with a memory place has its field; the rows without one have none.
    int places = 0;
    for (int row = 0; row < product->model->rowCount(); ++row)
        places += product->model->memoryDotAddress(row).isEmpty() ? 0 : 1;
    // The product may hold one field for each row with a memory address plus the twelve copies,
    // and nothing else. A copy therefore comes in addition to its source's field and does not
    // replace it.
    QCOMPARE(product->fields.size(), places + proxies.size());
}

// Checks that the other product's copies start at 0x20, not at zero: its 32 copies run without
// gaps from 0x20 to 0x3F.
void tst_Va39060Product::createFields_va39001SecondRevisionKeepsItsCopiesAt20h()
{
    Va39001v2 product;
    product.afterCreated();
    const QList<IdentityProxyField *> proxies = proxiesOf(product);
    QCOMPARE(proxies.size(), 32);
    for (int i = 0; i < proxies.size(); ++i)
        QCOMPARE(proxies.at(i)->memoryAddress(), 0x20 + i);
}

void tst_Va39060Product::runCommand_givesNoResult_data()
{
    QTest::addColumn<QStringList>("words");
    // An empty word list must be taken as well, so a command handler cannot read the first word
    // unchecked.
    QTest::newRow("none") << QStringList();
    QTest::newRow("front panel picture") << QStringList{"getfrontpanelpixmap"};
    QTest::newRow("legends") << QStringList{"getbuttonlegends"};
    QTest::newRow("other") << QStringList{"read", "1"};
}

void tst_Va39060Product::runCommand_givesNoResult()
{
    QFETCH(QStringList, words);
    const auto product = va39060Product();
    // Starts from a new file, so that the modified state checked after the command can only come
    // from the command.
    product->model->newFile();
    QVERIFY(!product->runCommand(words).isValid());
    QVERIFY(!product->isModified());
}

void tst_Va39060Product::pictures_ofTheirSizeAndFormat_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QByteArray>("format");
    // A plain string literal is stored as a QString by the data row, which matches the declared
    // column type.
    QTest::newRow("main") << ":/images/VA39-060" << QSize(1536, 864) << QByteArray("png");
    QTest::newRow("setup") << ":/images/VA39-060 Setup1" << QSize(2200, 1700) << QByteArray("jpeg");
    QTest::newRow("faceplate") << ":/images/VA39-060 Faceplate" << QSize(1066, 347) << QByteArray("png");
}

void tst_Va39060Product::pictures_ofTheirSizeAndFormat()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(QByteArray, format);
    QImageReader reader(name);
    // The format is asked before read, while the reader still stands at the start of the picture.
    QCOMPARE(reader.format(), format);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);
    // The main panel names its picture by the model code.
    const auto product = va39060Product();
    QCOMPARE(product->model->renderingPixMapName(), QStringLiteral("VA39-060"));
}

void tst_Va39060Product::panels_showEveryCaptionWhole()
{
    const auto product = va39060Product();
    // A new file gives the captions that depend on model values their text before they are
    // measured.
    product->model->newFile();
    for (SectionPanel *panel : qAsConst(product->panels)) {
        // The sheets are pictures drawn by outside programs; their page has no captions.
        if (qobject_cast<ConnectorMapPanel *>(panel))
            continue;
        // Each panel is shown at a fixed size, so that its layout has given the labels their real
        // widths before these are compared.
        panel->resize(1000, 800);
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel));
        for (const QLabel *label : panel->findChildren<QLabel *>()) {
            // Wrapped labels may use several lines, and for rich text the raw string includes
            // markup, so a one-line width would be wrong for both. mightBeRichText catches labels
            // left on automatic format.
            if (!label->isVisibleTo(panel) || label->wordWrap() || label->text().isEmpty()
                || label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text()))
                continue;
            // An indent of -1 means that none is set, so it is counted as 0. With 100 pixels of
            // contents, a margin of 2 and no indent, the room is 100 - 4 - 0 = 96, and a caption
            // 97 wide fails.
            const int room = label->contentsRect().width() - 2 * label->margin() - qMax(label->indent(), 0);
            const int width = label->fontMetrics().horizontalAdvance(label->text());
            QVERIFY2(width <= room, qPrintable(QStringLiteral("%1: \"%2\" is %3 wide in %4")
                                                   .arg(panel->objectName(), label->text())
                                                   .arg(width)
                                                   .arg(room)));
        }
        panel->hide();
    }
}

CORVANE_TEST_MAIN(tst_Va39060Product)
#include "tst_va39060product.moc"
