// The VA39-090, VA39-091, VA39-092 and VA39-071 product classes without a link: what creation
// builds, the boards and their labels, the panels the user sees.
#ifndef Q_MOC_RUN
#include "alertspanel.h"
#include "connectormappanel.h"
#include "cvnoptions.h"
#include "frontpanel.h"
#include "productinterface.h"
#include "rtsfile.h"
#include "icsproductmaker.h"
#include "stagedfiles.h"
#include "subassembly.h"
#include "testmain.h"
#include "va39001frontpanel.h"
#include "va39071.h"
#include "va39071connectormappanel.h"
#include "va39071frontpanel.h"
#include "va39071icspanel.h"
#include "va39071model.h"
#include "va39090.h"
#include "va39090connectormappanels.h"
#include "va39090icspanel.h"
#include "va39090widgets.h"
#include "va39090model.h"
#include "va39091.h"
#include "va39091model.h"
#include "va39092.h"
#include "va39092frontpanel.h"
#include "va39092model.h"
#include "va39_51subassembly.h"

#include <QAction>

#include <functional>
#include <memory>
#endif

namespace {

// The maker yields a bare object; afterCreated() then builds the model, widgets, boards and panels
// that the tests look at. The caller owns the result.
std::unique_ptr<Va39090> icsProduct(const IcsProductMaker &make)
{
    std::unique_ptr<Va39090> product(make());
    product->afterCreated();
    return product;
}

// Keeps the interface's order, so comparing the lists checks the position of each board as well as
// its name.
QStringList icsBoardNames(const ProductInterface *interface)
{
    QStringList names;
    for (const Subassembly *board : interface->subassemblies())
        names << board->name();
    return names;
}

} // namespace

class tst_IcsProducts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void create_productModelAndParts_data();
    void create_productModelAndParts();
    void create_onAVa39091_givesAVa39091();
    void schematicLabels_icsInputs_data();
    void schematicLabels_icsInputs();
};

// Stages the level-table files and sets up the options and the RTS file once, before the first
// product is made, because the models made in the tests rely on them.
void tst_IcsProducts::initTestCase()
{
    QVERIFY(StagedFiles::installLevelTables());
    for (const char *file : {"products/va39001/va39001-v2.dat", "products/va39090/va39090.dat",
                             "products/va39071/va39071.dat"})
        QVERIFY(StagedFiles::install(QString::fromLatin1(file)));
    g_cvnOptions = new CvnOptions(QStringList(), this);
    g_cvnOptions->setShowMessages(false);
    RtsFile::instance()->openFiles();
}

// One row per product, with the exact class names and labels expected. The maker column lets a
// single test body create all four through their common base, Va39090.
void tst_IcsProducts::create_productModelAndParts_data()
{
    QTest::addColumn<IcsProductMaker>("make");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("modelClass");
    QTest::addColumn<QStringList>("boards");
    QTest::addColumn<QString>("frontClass");
    QTest::addColumn<QString>("faceplate");
    QTest::addColumn<QString>("icsClass");
    QTest::addColumn<QString>("mapClass");
    const QString receive79 = QStringLiteral("VA39-79 RECEIVE SUBASSEMBLY VA39-X90 Rev A");
    // The VA39-52 names itself with a trailing blank.
    const QString transmit52 = QStringLiteral("VA39-52 TRANSMIT SUBASSEMBLY Rev A ");
    const QString faceplate = QStringLiteral(":/images/VA39-090-Faceplate");
    QTest::newRow("VA39-090") << icsProductMaker<Va39090>() << "Va39090" << "Va39090Model"
                              << QStringList{receive79, transmit52} << "Va39001FrontPanel" << faceplate
                              << "Va39090IcsPanel" << "VA39090ConnectorMapPanel";
    // Differs from the VA39-090 row in its model and connector map classes; boards, faceplate and
    // the other panels are the same.
    QTest::newRow("VA39-091") << icsProductMaker<Va39091>() << "Va39091" << "Va39091Model"
                              << QStringList{receive79, transmit52} << "Va39001FrontPanel" << faceplate
                              << "Va39090IcsPanel" << "VA39091ConnectorMapPanel";
    // Has its own receive board and front panel class, yet keeps the VA39-090 faceplate image.
    QTest::newRow("VA39-092") << icsProductMaker<Va39092>() << "Va39092" << "Va39092Model"
                              << QStringList{QStringLiteral("VA39-84 RECEIVE SUBASSEMBLY VA39-X92 Rev A"), transmit52}
                              << "Va39092FrontPanel" << faceplate << "Va39090IcsPanel" << "VA39092ConnectorMapPanel";
    // Here both boards, the faceplate and the ICS panel differ from the VA39-090's as well.
    QTest::newRow("VA39-071") << icsProductMaker<Va39071>() << "Va39071" << "Va39071Model"
                              << QStringList{QStringLiteral("VA39-80 RECEIVE SUBASSEMBLY Rev A"),
                                             QStringLiteral("VA39-71 TRANSMIT SUBASSEMBLY Rev A")}
                              << "Va39071FrontPanel" << ":/images/VA39-071-Faceplate" << "Va39071IcsPanel"
                              << "VA39071ConnectorMapPanel";
}

void tst_IcsProducts::create_productModelAndParts()
{
    QFETCH(IcsProductMaker, make);
    QFETCH(QString, className);
    QFETCH(QString, modelClass);
    QFETCH(QStringList, boards);
    QFETCH(QString, frontClass);
    QFETCH(QString, faceplate);
    QFETCH(QString, icsClass);
    QFETCH(QString, mapClass);
    const std::unique_ptr<Va39090> product = icsProduct(make);

    // The meta-object gives the most derived class, so a product or model of a base class fails
    // here, where a qobject_cast to the base would let it pass.
    QCOMPARE(QString::fromLatin1(product->metaObject()->className()), className);
    QCOMPARE(QString::fromLatin1(product->model->metaObject()->className()), modelClass);
    // As a child of the product, the model is deleted along with it.
    QCOMPARE(product->model->parent(), product.get());
    // A cast is enough for the widgets: it also accepts a class derived from Va39090Widgets.
    QVERIFY(qobject_cast<Va39090Widgets *>(product->widgets));
    QCOMPARE(product->iconName(), QStringLiteral(":icons/va39001"));
    QCOMPARE(icsBoardNames(product->productInterface), boards);
    // Covers the boards put in by replaceSubassembly() too: each must belong to the interface,
    // which then deletes it.
    for (const Subassembly *board : product->productInterface->subassemblies())
        QCOMPARE(board->parent(), product->productInterface);

    // Fifteen panels, each at the position of its id.
    QCOMPARE(product->panels.size(), 15);
    // Positions count from 0, so the fifteen panels run from 0 to 14: the front panel is at 1, the
    // ICS panel at 11 and the connector map last.
    QCOMPARE(QString::fromLatin1(product->panels.at(1)->metaObject()->className()), frontClass);
    QCOMPARE(product->frontPanel(), product->panels.at(1));
    QCOMPARE(qobject_cast<FrontPanel *>(product->panels.at(1))->backgroundPixmapName(), faceplate);
    QCOMPARE(QString::fromLatin1(product->panels.at(11)->metaObject()->className()), icsClass);
    QCOMPARE(QString::fromLatin1(product->panels.at(14)->metaObject()->className()), mapClass);
    // The accessor casts to a particular class, so this also shows that the cast fits the panel
    // made for this product.
    QCOMPARE(product->connectorMapPanel(), product->panels.at(14));
    QVERIFY(product->alertsPanel());
    // The object name and the action text both follow the model's code; for the VA39-071 the
    // action reads "Record VA39-071 Alerts...".
    const QString code = product->model->productModel();
    QCOMPARE(product->objectName(), code);
    bool recordAction = false;
    for (const QAction *action : qAsConst(product->actions))
        recordAction = recordAction || action->text() == QStringLiteral("Record %1 Alerts...").arg(code);
    QVERIFY(recordAction);
}

// Calls create() on an existing product, through the virtual function, and expects a second,
// complete product of the same class.
void tst_IcsProducts::create_onAVa39091_givesAVa39091()
{
    const std::unique_ptr<Va39090> va39091 = icsProduct(icsProductMaker<Va39091>());
    std::unique_ptr<CvnProduct> made(va39091->create());
    QCOMPARE(QString::fromLatin1(made->metaObject()->className()), QStringLiteral("Va39091"));
    // The model's class is checked along with the product's, since it is made in a separate
    // virtual step, createModel().
    QVERIFY(qobject_cast<Va39091Model *>(made->model));
    QVERIFY(!qobject_cast<Va39092Model *>(made->model));
    // The VA39-092's own map panel class is what it answers; another panel at 14 gives none.
    const std::unique_ptr<Va39090> va39092 = icsProduct(icsProductMaker<Va39092>());
    QVERIFY(qobject_cast<VA39092ConnectorMapPanel *>(va39092->connectorMapPanel()));
    SectionPanel *own = va39092->panels.at(14);
    // Puts a VA39-091 map panel in the VA39-092's place, so the cast in connectorMapPanel() has a
    // real panel of the wrong class to refuse, not merely a null.
    va39092->panels[14] = va39091->panels.at(14);
    QVERIFY(!va39092->connectorMapPanel());
    // Put back before the two products are destroyed, so that each again lists its own panel.
    va39092->panels[14] = own;
}

// The rows are named after the receive boards, as those are under test; the products serve to
// build them.
void tst_IcsProducts::schematicLabels_icsInputs_data()
{
    QTest::addColumn<IcsProductMaker>("make");
    QTest::newRow("VA39-79") << icsProductMaker<Va39090>();
    QTest::newRow("VA39-84") << icsProductMaker<Va39092>();
    QTest::newRow("VA39-80") << icsProductMaker<Va39071>();
}

// Checks that the two ICS inputs have labels of their own on the receive board, and that the other
// places tried keep the label of Va39_51Subassembly.
void tst_IcsProducts::schematicLabels_icsInputs()
{
    QFETCH(IcsProductMaker, make);
    const std::unique_ptr<Va39090> product = icsProduct(make);
    // Position 0 holds the receive board, as the board lists in the test above show.
    const Subassembly *board = product->productInterface->subassemblies().at(0);
    // Stands alone, without a product, and supplies the expected labels for the comparison below.
    Va39_51Subassembly base;
    // The ICS labels must come out the same for both field types.
    for (const Corvane::FieldTypes type : {Corvane::FieldTypes(0), Corvane::FieldTypes(4)}) {
        QCOMPARE(board->schematicLabel(0, 0x56, 3, type), QStringLiteral("ICS INPUT 1"));
        QCOMPARE(board->schematicLabel(1, 0x56, 2, type), QStringLiteral("ICS INPUT 2"));
    }
    // The first two pairs use 0x56 again with other last numbers, so a board that gave the ICS
    // label for 0x56 as a whole would fail.
    for (const QPair<int, int> &other : QList<QPair<int, int>>{{0x56, 0}, {0x56, 1}, {0x52, 3}, {0x54, 2}, {0xA0, 5}})
        QCOMPARE(board->schematicLabel(0, other.first, other.second, Corvane::FieldTypes(0)),
                 base.schematicLabel(0, other.first, other.second, Corvane::FieldTypes(0)));
}

CORVANE_TEST_MAIN(tst_IcsProducts)
#include "tst_icsproducts.moc"
