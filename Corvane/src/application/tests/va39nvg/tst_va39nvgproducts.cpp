// The four NVG-pattern variants of the VA39-001, both revisions each, made by class name as the
// catalogue makes them: identity, the model against the VA39-001's with the variant's changes,
// the panels, faceplate and sheets, and data files of the base refused and the reverse.
#ifndef Q_MOC_RUN
#include "alertspanel.h"
#include "connectormappanel.h"
#include "connectormapwidget.h"
#include "cvnoptions.h"
#include "cvnproduct.h"
#include "frontpanel.h"
#include "identityproxyfield.h"
#include "lookuptable.h"
#include "modalanswerer.h"
#include "productinterface.h"
#include "productptr.h"
#include "productstreemodel.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va39001interfacev2.h"
#include "va39001model.h"
#include "va39001modelv2.h"
#include "va39001widgets.h"
#include "va39n11widgets.h"
#include "va39nvgtest.h"
#include "vcore.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QPixmap>

#include <memory>
#endif

namespace {

using NvgProductPtr = CorvaneTest::ProductPtr<>;

// Panel ids run from 0 to 14, so this count is also the end of the loop over the ids.
const int NvgPanelCount = 15;
const int NvgSheetCount = 8;
const int NvgFaceplateWidth = 980;
const QSize NvgPictureSize(1536, 864);
const QSize NvgSetupSize(2200, 1700);
// Named by their model rows, so the expected changes follow the rows if their numbers move.
const int NvgMusicRightRow = Va39001Model::MusicRightInputLevelRow;
const int NvgUnusedPinRow = Va39001Model::J1Pin15Row;

// The temporary byte array lives until the call returns, so the pointer handed to createProduct()
// is valid throughout. The class name alone selects the product, and callers check the result
// before using it.
NvgProductPtr nvgProduct(const QString &className)
{
    return NvgProductPtr(CvnProduct::createProduct(className.toLatin1().constData()));
}

} // namespace

// Each test runs once for each row of products_data() and builds its own product, so no product or
// model passes from one run to the next. What the tests share is the catalogue set up in
// initTestCase() and the folder for data files.
class tst_Va39NvgProducts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void create_identityPanelsAndSheets();
    // Qt Test finds a test's rows by its name with _data added, so each test has a slot of that
    // name, and all three lead to the same table.
    void create_identityPanelsAndSheets_data() { products_data(); }
    void model_va39001RowsWithTheVariantsChanges();
    void model_va39001RowsWithTheVariantsChanges_data() { products_data(); }
    void dataFiles_baseAndVariantRefuseEachOther();
    void dataFiles_baseAndVariantRefuseEachOther_data() { products_data(); }

private:
    void products_data();
};

// Runs once before the tests. If this check fails, Qt Test skips the others, so none runs on a
// half-made catalogue.
void tst_Va39NvgProducts::initTestCase()
{
    QVERIFY(Va39NvgTest::setUpCatalogue(
        this, {QStringLiteral("products/va39001/va39001-v2.dat"), QStringLiteral("products/va39n70/va39n70.dat"),
               QStringLiteral("products/va39n70/va39n70-v2.dat"), QStringLiteral("products/va39070/va39070.dat"),
               QStringLiteral("products/va39070/va39070-v2.dat")}));
}

// Four variants by two revisions give eight rows. The revisions of a variant differ in class name
// and number only; the remaining columns are the same for both.
void tst_Va39NvgProducts::products_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("revision");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("drawing");
    QTest::addColumn<QString>("faceplate");
    QTest::addColumn<int>("faceplateHeight");
    QTest::addColumn<bool>("rxMute");
    QTest::addColumn<bool>("ownLevels");
    const struct
    {
        const char *prefix;
        const char *code;
        const char *description;
        const char *drawing;
        const char *faceplate;
        int height;
        // rxMute selects the widgets class and the changed model rows. ownLevels says that the
        // receive input defaults differ from the base's. The VA39-N11 has the first without the
        // second, so one flag would not do.
        bool rxMute;
        bool ownLevels;
    } variants[] = {
        {"Va39N01", "VA39-N01", "Audio Controller - NVG", "va39n01", ":/images/VA39-N01 Front Panel", 318, false, false},
        {"Va39N11", "VA39-N11", "Audio Controller - RX Mute - NVG", "va39n11", ":/images/va39n11faceplate", 555, true, false},
        {"Va39N70", "VA39-N70", "Audio Controller with RX Volumes - NVG", "va39n70", ":/images/va39n70faceplate", 447, true, true},
        {"Va39070", "VA39-070", "Audio Controller with RX Volume Controls", "va39070", ":/images/va39070faceplate", 445, true, true},
    };
    for (const auto &variant : variants) {
        for (const int revision : {1, 2}) {
            // The first revision has the bare prefix and the second adds v2: Va39N70 gives Va39N70
            // and Va39N70v2.
            const QString className = QLatin1String(variant.prefix) + (revision == 2 ? QStringLiteral("v2") : QString());
            QTest::newRow(qPrintable(className))
                << className << revision << QString::fromLatin1(variant.code) << QString::fromLatin1(variant.description)
                << QString::fromLatin1(variant.drawing) << QString::fromLatin1(variant.faceplate) << variant.height
                << variant.rxMute << variant.ownLevels;
        }
    }
}

// Compares one created product with its table row. The checks go from the product to its model,
// fields, widgets and panels, and the first failure ends the row, so later lines may rely on
// earlier ones.
void tst_Va39NvgProducts::create_identityPanelsAndSheets()
{
    QFETCH(QString, className);
    QFETCH(int, revision);
    QFETCH(QString, code);
    QFETCH(QString, description);
    QFETCH(QString, drawing);
    QFETCH(QString, faceplate);
    QFETCH(int, faceplateHeight);
    QFETCH(bool, rxMute);
    const NvgProductPtr product = nvgProduct(className);
    QVERIFY(product);
    QCOMPARE(QString::fromLatin1(product->metaObject()->className()), className);
    QVERIFY(product->inherits("Va39001"));
    QCOMPARE(product->objectName(), code);
    QCOMPARE(product->iconName(), QStringLiteral(":icons/va39001"));
    QVERIFY(product->isProgrammable());

    // The model: its class name as object name, the identity of the variant.
    CvnModel *model = product->model;
    // Every prefix in the table has seven characters and the revision mark stands last, so
    // Va39N70v2 becomes Va39N70Modelv2, not Va39N70v2Model.
    const QString modelClass = className.left(7) + QStringLiteral("Model") + (revision == 2 ? QStringLiteral("v2") : QString());
    QCOMPARE(model->objectName(), modelClass);
    QCOMPARE(QString::fromLatin1(model->metaObject()->className()), modelClass);
    QCOMPARE(model->productModel(), code);
    QCOMPARE(model->productDescription(), description);
    QCOMPARE(model->modelVersion(), revision);
    QCOMPARE(model->renderingPixMapName(), code);
    QCOMPARE(model->productType(), QStringLiteral("Product Type Not Specified"));
    QCOMPARE(model->productFamily(), QStringLiteral("Product Family Not Specified"));
    QCOMPARE(model->columnCount(), 15);
    QCOMPARE(model->rowCount(), int(Va39001Model::RowCount));
    // An image that cannot be loaded has size 0 by 0, so comparing the size also proves that the
    // resource is there.
    QCOMPARE(QImage(QStringLiteral(":/images/") + code).size(), NvgPictureSize);
    const QImage setup(QStringLiteral(":/images/%1 Setup1").arg(code));
    QCOMPARE(setup.size(), NvgSetupSize);

    // The second revision's bus interface and a copy of every potentiometer level.
    QCOMPARE(bool(qobject_cast<Va39001Interfacev2 *>(product->productInterface)), revision == 2);
    // Only the presence of copies is compared with the revision: the first must have none, the
    // second at least one.
    int copies = 0;
    for (Field *field : qAsConst(product->fields))
        copies += qobject_cast<IdentityProxyField *>(field) ? 1 : 0;
    QCOMPARE(copies > 0, revision == 2);
    QCOMPARE(bool(qobject_cast<Va39N11Widgets *>(product->widgets)), rxMute);
    // Holds with and without receive mute, so the VA39-N11 form of the widgets must itself derive
    // from the VA39-001's.
    QVERIFY(qobject_cast<Va39001Widgets *>(product->widgets));

    // Fifteen panels; the front panel and the sheets are the variant's own, the rest the VA39-001's.
    QCOMPARE(product->panelCount(), NvgPanelCount);
    // panelCount() is what the product declares and panels holds what was made. Both are checked
    // before the at() calls below, which need these indexes to exist.
    QCOMPARE(product->panels.size(), NvgPanelCount);
    const QString prefix = className.left(7);
    QCOMPARE(QString::fromLatin1(product->panels.at(1)->metaObject()->className()), prefix + QStringLiteral("FrontPanel"));
    QCOMPARE(QString::fromLatin1(product->panels.at(14)->metaObject()->className()),
             prefix + QStringLiteral("ConnectorMapPanel"));
    // Looks for the variant's prefix at the start of the class name. A panel class of the
    // variant's own at an id other than 1 or 14 fails, and the message gives that id.
    for (int id = 0; id < NvgPanelCount; ++id) {
        if (id != 1 && id != 14)
            QVERIFY2(!QString::fromLatin1(product->panels.at(id)->metaObject()->className()).startsWith(prefix),
                     qPrintable(QString::number(id)));
    }
    auto *front = qobject_cast<FrontPanel *>(product->panels.at(1));
    QVERIFY(front);
    QCOMPARE(front->backgroundPixmapName(), faceplate);
    QCOMPARE(QImage(faceplate).size(), QSize(NvgFaceplateWidth, faceplateHeight));
    auto *maps = qobject_cast<ConnectorMapPanel *>(product->panels.at(14));
    QVERIFY(maps);
    // The accessor must return the very panel held at id 14, not another of the same class.
    QCOMPARE(product->connectorMapPanel(), maps);
    QCOMPARE(maps->connectorMaps.size(), NvgSheetCount);
    for (ConnectorMapWidget *sheet : qAsConst(maps->connectorMaps)) {
        QCOMPARE(sheet->drawing, drawing);
        QCOMPARE(sheet->revision, QStringLiteral("REV A"));
    }

    // Alert recording as on the VA39-001, named after the variant.
    AlertsPanel *alerts = qobject_cast<AlertsPanel *>(product->panels.at(7));
    QVERIFY(alerts);
    QCOMPARE(alerts->recordAction()->text(), QStringLiteral("Record %1 Alerts...").arg(code));
    QVERIFY(product->actions.contains(alerts->recordAction()));

    // create() called on an existing product must give its exact class, revision included; the new
    // object gets an owner of its own.
    const NvgProductPtr copy(product->create());
    QCOMPARE(QString::fromLatin1(copy->metaObject()->className()), className);
}

// Takes a dump of the base model, edits in the differences the variant is meant to have, and
// compares it whole with the variant's dump. A change in a row not named here therefore fails too.
void tst_Va39NvgProducts::model_va39001RowsWithTheVariantsChanges()
{
    QFETCH(QString, className);
    QFETCH(int, revision);
    QFETCH(bool, rxMute);
    QFETCH(bool, ownLevels);
    const NvgProductPtr product = nvgProduct(className);
    QVERIFY(product);
    // The base model is made without a product, so afterCreated() is called here before newFile().
    // Its revision matches the variant's, so that differences between revisions do not show up as
    // differences of the variant.
    std::unique_ptr<Va39001Model> base(revision == 2 ? new Va39001Modelv2 : new Va39001Model);
    base->afterCreated();
    base->newFile();
    product->model->newFile();

    // The receive input defaults follow the variant's own tables: checked below, not here.
    QList<int> ownDefaults;
    // The same list goes to both dumps, so these rows are treated alike on both sides. It stays
    // empty for the VA39-N01 and VA39-N11, whose defaults are then compared in full.
    if (ownLevels)
        ownDefaults = CvnModel::rowRange(Va39001Model::FirstRxInputLevelRow, Va39001Model::LastRxInputLevelRow);
    QStringList expected = Va39NvgTest::rowDump(*base, ownDefaults);
    if (rxMute) {
        // Dump fields used here: 1 is the key, 2 the caption, 4 the default and 5 the flags.
        Va39NvgTest::setDumpField(&expected, NvgUnusedPinRow, 1, QStringLiteral("J1Pin15 (Not Used)"));
        Va39NvgTest::setDumpField(&expected, NvgUnusedPinRow, 4, QStringLiteral("0"));
        Va39NvgTest::setDumpField(&expected, NvgUnusedPinRow, 5, QString::number(int(Qt::NoItemFlags)));
        Va39NvgTest::setDumpField(&expected, NvgMusicRightRow, 2, QStringLiteral("Music Right (Front Panel):"));
    }
    QCOMPARE(Va39NvgTest::rowDump(*product->model, ownDefaults), expected);
    // Asks only that each default is one of the values its own table displays; it does not fix
    // which. With an empty list the loop does nothing.
    for (const int row : ownDefaults) {
        const LookUpTable *table = product->model->lookupTable(row);
        QVERIFY(table);
        QVERIFY2(table->displayValues().contains(product->model->defaultValue(row).toString()),
                 qPrintable(QString::number(row)));
    }
}

// Writes one file from each side, then lets each side read the other's. The base here is the first
// revision for every row, including those of a second revision.
void tst_Va39NvgProducts::dataFiles_baseAndVariantRefuseEachOther()
{
    QFETCH(QString, className);
    QFETCH(QString, code);
    const NvgProductPtr product = nvgProduct(className);
    QVERIFY(product);
    Va39001Model base;
    base.afterCreated();
    base.newFile();
    const QDir folder(VCore::programPath(QStringLiteral("files")));
    // Creates the folder itself and also succeeds when it exists, as it does from the second row
    // on.
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    const QString baseFile = folder.filePath(QStringLiteral("base.cvn"));
    const QString variantFile = folder.filePath(QStringLiteral("variant.cvn"));
    QVERIFY(base.writeFile(baseFile, false));
    product->model->newFile();
    QVERIFY(product->model->writeFile(variantFile, false));

    {
        // The answerer must exist before readFile(), which does not return while its message box
        // is open. The block ends its life before the next one is made.
        CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
        QVERIFY(!product->model->readFile(baseFile));
        QVERIFY(answer.answered());
        QCOMPARE(answer.text(), QStringLiteral("Wrong product.  The file was saved for a VA39-001."));
    }
    {
        CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
        QVERIFY(!base.readFile(variantFile));
        QVERIFY(answer.answered());
        // The message names the product that saved the file, not the one reading it, and gives the
        // code without a revision.
        QCOMPARE(answer.text(), QStringLiteral("Wrong product.  The file was saved for a %1.").arg(code));
    }
    // The variant's own file must still load, which shows that the base refused it for its product
    // and not because it was badly written.
    QVERIFY(product->model->readFile(variantFile));
}

CORVANE_TEST_MAIN(tst_Va39NvgProducts)
#include "tst_va39nvgproducts.moc"
