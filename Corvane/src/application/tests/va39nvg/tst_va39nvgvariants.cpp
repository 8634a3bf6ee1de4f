// The NVG variants of the VA39-002, VA39-043 and VA39-060, the seven classes made by class name as
// the catalogue makes them: identity, the model against its base's with the variant's changes,
// the panels, faceplate and sheets, and data files of the base refused and the reverse.
#ifndef Q_MOC_RUN
#include "alertspanel.h"
#include "connectormappanel.h"
#include "connectormapwidget.h"
#include "cvnoptions.h"
#include "cvnproduct.h"
#include "frontpanel.h"
#include "identityproxyfield.h"
#include "modalanswerer.h"
#include "productinterface.h"
#include "productptr.h"
#include "productstreemodel.h"
#include "rtsfile.h"
#include "sectionpanel.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va39nvgtest.h"
#include "vcore.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMessageBox>

#include <iterator>
#include <memory>
#endif

namespace {

using NvgVariantPtr = CorvaneTest::ProductPtr<>;

const QSize NvgVariantPictureSize(1536, 864);
const QSize NvgVariantSetupSize(2200, 1700);

// Used for variants and their bases alike, since both are made by class name. Callers check the
// pointer before using it.
NvgVariantPtr nvgVariant(const QString &className)
{
    return NvgVariantPtr(CvnProduct::createProduct(className.toLatin1().constData()));
}

// A row's changes against the base: its key, caption, address, default and current-value flags
// (null: the base's); the value stored in both models before the dump, so that rules reading it
// see the same data.
struct NvgVariantRow
{
    int row;
    const char *key;
    const char *caption;
    const char *address;
    // The default expected in the variant's dump. It is separate from the stored value because one
    // edits the expected text and the other goes into the base model.
    const char *fallback;
    // Either a real flags value, which replaces the base's, or one of the two negative marks
    // below.
    int flags;
    const char *stored;
};

// Qt::NoItemFlags is 0 and is a real expectation in the table, so "unchanged" needs a value
// outside the flags, hence the negative numbers.
constexpr int SameFlags = -1;
constexpr int Enabled = -2; // the base's flags with "enabled" added

// A null pointer leaves the base's text alone, while any string, even an empty one, replaces it.
// Both revisions of the VA39-N22 use this table; the one address that differs comes from
// secondLevelAddress.
const NvgVariantRow N22Rows[] = {
    {13, nullptr, nullptr, nullptr, "ISO", SameFlags, "ISO"},
    {17, nullptr, nullptr, nullptr, "ALL", SameFlags, "ALL"},
    {57, nullptr, nullptr, nullptr, "1", SameFlags, "1"},
    {61, nullptr, nullptr, nullptr, "1", SameFlags, "1"},
    {62, nullptr, nullptr, nullptr, "2", SameFlags, "2"},
    {63, nullptr, nullptr, nullptr, "1", SameFlags, "1"},
    {85, nullptr, "Call Alert (6s max):", nullptr, nullptr, SameFlags, nullptr},
    {86, "AlertAudioFile_1 (Not Used)", nullptr, nullptr, nullptr, SameFlags, nullptr},
    {88, nullptr, "Call Alert:", "D:1.A6.01", nullptr, Enabled, nullptr},
    {89, "AlertLevel_1 (Not Used)", nullptr, "", nullptr, int(Qt::NoItemFlags), nullptr},
    {102, "AlertAudioData_2 (Not Used)", nullptr, nullptr, nullptr, SameFlags, nullptr},
};
const NvgVariantRow N42Rows[] = {
    {13, nullptr, nullptr, nullptr, "PXRX", SameFlags, "PXRX"},
    {17, nullptr, nullptr, nullptr, "ISO", SameFlags, "ISO"},
    {18, nullptr, nullptr, nullptr, "----", SameFlags, "----"},
};

// One class with its expectations. What is not given here, such as row count, panel titles and
// widgets, is taken from a live product of baseClass.
struct NvgVariant
{
    const char *className;
    // Of the same revision as the variant, so that a second revision is compared with a second
    // revision.
    const char *baseClass;
    int revision;
    const char *code;
    const char *description;
    const char *faceplate;
    QSize faceplateSize;
    int panelCount;
    // The id of the connector map panel, which is the last one in each entry: 14 of 15, 13 of 14
    // and 8 of 9.
    int mapsId;
    const char *icon;
    const NvgVariantRow *rows;
    // The length has to travel with the pointer, which does not carry it. Entries without changes
    // pair a null pointer with 0, so the loops over the rows never touch it.
    int rowChanges;
    const char *secondLevelAddress; // the call alert's level on the second revision
};

// The single source of the test rows: adding an entry here runs it through all three tests.
// className.left(7) in the tests relies on a seven-character name before any v2.
const NvgVariant NvgVariants[] = {
    {"Va39N02", "Va39002", 1, "VA39-N02", "Audio Controller - Six Transceiver - NVG", ":/images/VA39-N02 Front Panel",
     QSize(980, 319), 15, 14, ":icons/va39001", nullptr, 0, nullptr},
    {"Va39N02v2", "Va39002v2", 2, "VA39-N02", "Audio Controller - Six Transceiver - NVG",
     ":/images/VA39-N02 Front Panel", QSize(980, 319), 15, 14, ":icons/va39001", nullptr, 0, nullptr},
    {"Va39N22", "Va39002", 1, "VA39-N22", "Audio Controller - Flight Crew - NVG", ":/images/VA39-N22 Front Panel",
     QSize(980, 555), 15, 14, ":icons/va39001", N22Rows, int(std::size(N22Rows)), nullptr},
    {"Va39N22v2", "Va39002v2", 2, "VA39-N22", "Audio Controller - Flight Crew - NVG",
     ":/images/VA39-N22 Front Panel", QSize(980, 555), 15, 14, ":icons/va39001", N22Rows, int(std::size(N22Rows)),
     "D:1.56.03"},
    {"Va39N42", "Va39002", 1, "VA39-N42", "Audio Controller - Passenger RX ISO - NVG", ":/images/VA39-N42 Front Panel",
     QSize(980, 555), 15, 14, ":icons/va39001", N42Rows, int(std::size(N42Rows)), nullptr},
    {"Va39N43", "Va39043", 1, "VA39-N43", "Audio Controller - AMS43 Compatible - NVG", ":/images/va39n43faceplate",
     QSize(980, 318), 14, 13, ":icons/va39001", nullptr, 0, nullptr},
    {"Va39N60", "Va39060", 1, "VA39-N60", "Audio Controller - 5 Transceiver - Expander - NVG",
     ":/images/va39n60faceplate", QSize(1068, 347), 9, 8, "PRODUCTICON not defined in .pro file.", nullptr, 0,
     nullptr},
};

// The tests pass on only the class name and find the other expectations here. Names come from this
// same table through variants_data(), so the search finds its entry.
const NvgVariant &nvgVariantOf(const QString &className)
{
    for (const NvgVariant &variant : NvgVariants) {
        if (className == QLatin1String(variant.className))
            return variant;
    }
    // Gives the reference something to refer to for a name outside the table.
    return NvgVariants[0];
}

// Reads the most derived class known to Qt's meta-object system. A null object gives an empty
// string, so comparing it with an expected name fails with a readable message instead of a crash.
QString nvgVariantClassName(const QObject *object)
{
    return object ? QString::fromLatin1(object->metaObject()->className()) : QString();
}

// Counts the fields that are identity proxies, so that a variant can be compared with its base by
// number and not just by presence.
int nvgVariantCopies(const CvnProduct &product)
{
    int copies = 0;
    for (Field *field : product.fields)
        copies += qobject_cast<IdentityProxyField *>(field) ? 1 : 0;
    return copies;
}

// Searches by type, not by id, since the products have 15, 14 or 9 panels. Null means that the
// product has no such panel, which the caller accepts if the base has none either.
const AlertsPanel *nvgVariantAlerts(const CvnProduct &product)
{
    for (const SectionPanel *panel : product.panels) {
        if (const auto *alerts = qobject_cast<const AlertsPanel *>(panel))
            return alerts;
    }
    return nullptr;
}

} // namespace

// The three tests share the table of variants and the catalogue made in initTestCase(). Each run
// creates a fresh variant and a fresh base and takes most expectations from the base, so a change
// made to a base product carries over without editing this test.
class tst_Va39NvgVariants : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void create_identityPanelsAndSheets_data() { variants_data(); }
    void create_identityPanelsAndSheets();
    void model_baseRowsWithTheVariantsChanges_data() { variants_data(); }
    void model_baseRowsWithTheVariantsChanges();
    void dataFiles_baseAndVariantRefuseEachOther_data() { variants_data(); }
    void dataFiles_baseAndVariantRefuseEachOther();

private:
    // Called by the three _data slots above, which exist because Qt Test looks for rows under each
    // test's own name.
    void variants_data();
};

void tst_Va39NvgVariants::initTestCase()
{
    QVERIFY(Va39NvgTest::setUpCatalogue(
        this, {QStringLiteral("products/va39001/va39001-v2.dat"), QStringLiteral("products/va39060/va39060.dat")}));
}

// Only the class name is a column; nvgVariantOf() finds the rest. The name is also the row's
// label, so one variant can be run alone from the command line.
void tst_Va39NvgVariants::variants_data()
{
    QTest::addColumn<QString>("className");
    for (const NvgVariant &variant : NvgVariants)
        QTest::newRow(variant.className) << QString::fromLatin1(variant.className);
}

// Checks the variant against its table entry where it has its own identity, and against a live
// base everywhere else.
void tst_Va39NvgVariants::create_identityPanelsAndSheets()
{
    QFETCH(QString, className);
    const NvgVariant &variant = nvgVariantOf(className);
    const QString code = QString::fromLatin1(variant.code);
    const NvgVariantPtr product = nvgVariant(className);
    const NvgVariantPtr base = nvgVariant(QString::fromLatin1(variant.baseClass));
    QVERIFY(product && base);
    QCOMPARE(nvgVariantClassName(product.get()), className);
    // A second revision derives from the variant's first, which derives from the base's first.
    QVERIFY(product->inherits(QString::fromLatin1(variant.baseClass).remove(QStringLiteral("v2")).toLatin1().constData()));
    QCOMPARE(product->objectName(), code);
    QCOMPARE(product->iconName(), QString::fromLatin1(variant.icon));
    // Together with the line above, this pins the icon's name and shows that it is inherited
    // unchanged from the base.
    QCOMPARE(product->iconName(), base->iconName());
    QVERIFY(product->isProgrammable());

    // The model: its class name as object name, the identity of the variant, the base's rows.
    CvnModel *model = product->model;
    // The revision mark moves behind the word Model: Va39N22v2 gives Va39N22Modelv2.
    const QString modelClass = className.left(7) + QStringLiteral("Model") + (variant.revision == 2 ? QStringLiteral("v2") : QString());
    QCOMPARE(model->objectName(), modelClass);
    QCOMPARE(nvgVariantClassName(model), modelClass);
    QCOMPARE(model->productModel(), code);
    QCOMPARE(model->productDescription(), QString::fromLatin1(variant.description));
    QCOMPARE(model->modelVersion(), variant.revision);
    QCOMPARE(model->renderingPixMapName(), code);
    QCOMPARE(model->productType(), QStringLiteral("Product Type Not Specified"));
    QCOMPARE(model->productFamily(), QStringLiteral("Product Family Not Specified"));
    QCOMPARE(model->columnCount(), 15);
    QCOMPARE(model->rowCount(), base->model->rowCount());
    QCOMPARE(QImage(QStringLiteral(":/images/") + code).size(), NvgVariantPictureSize);
    QCOMPARE(QImage(QStringLiteral(":/images/%1 Setup1").arg(code)).size(), NvgVariantSetupSize);

    // The base's widgets, bus interface and fields (a copy of every potentiometer level on the
    // second revision).
    QCOMPARE(nvgVariantClassName(product->widgets), nvgVariantClassName(base->widgets));
    QCOMPARE(nvgVariantClassName(product->productInterface), nvgVariantClassName(base->productInterface));
    // The VA39-N22's unused second alert level has no place: no field, nor a copy of its level.
    const bool unusedLevel = className.startsWith(QLatin1String("Va39N22"));
    // The copy exists only where levels are copied at all, so the first revision of the VA39-N22
    // drops none and the second drops one.
    const int droppedCopies = unusedLevel && variant.revision == 2 ? 1 : 0;
    QCOMPARE(nvgVariantCopies(*product), nvgVariantCopies(*base) - droppedCopies);
    // For the VA39-N22 the base's count falls by 1 on the first revision and by 2 on the second,
    // the field and its copy. For the others it is equal.
    QCOMPARE(product->fields.size(), base->fields.size() - (unusedLevel ? 1 : 0) - droppedCopies);
    // The comparison above would also pass with no copies on either side, so a second revision
    // must have at least one.
    if (variant.revision == 2)
        QVERIFY(nvgVariantCopies(*product) > 0);

    // The front panel and the sheets are the variant's own, the other panels the base's.
    QCOMPARE(product->panelCount(), variant.panelCount);
    QCOMPARE(product->panels.size(), variant.panelCount);
    const QString prefix = className.left(7);
    for (int id = 0; id < variant.panelCount; ++id) {
        // Id 1 and mapsId must carry the variant's prefix; any other id must have exactly the
        // base's class. For the VA39-N60, id 8 gives Va39N60ConnectorMapPanel and id 7 the base's
        // name.
        const QString own = id == 1 ? prefix + QStringLiteral("FrontPanel")
                            : id == variant.mapsId ? prefix + QStringLiteral("ConnectorMapPanel")
                                                   : nvgVariantClassName(base->panels.at(id));
        QCOMPARE(nvgVariantClassName(product->panels.at(id)), own);
        // Titles are the base's for every id, the variant's own two panels included.
        QCOMPARE(product->panels.at(id)->title, base->panels.at(id)->title);
    }
    if (className == QLatin1String("Va39N43"))
        QCOMPARE(product->panels.at(9)->title, QStringLiteral("Tape Levels"));
    // Valid ids end at panelCount - 1, so this asks for one past the last. The size must stay as
    // it was.
    product->createPanel(variant.panelCount);
    QCOMPARE(product->panels.size(), variant.panelCount);
    auto *front = qobject_cast<FrontPanel *>(product->panels.at(1));
    QVERIFY(front);
    QCOMPARE(front->backgroundPixmapName(), QString::fromLatin1(variant.faceplate));
    QCOMPARE(QImage(QString::fromLatin1(variant.faceplate)).size(), variant.faceplateSize);
    auto *maps = qobject_cast<ConnectorMapPanel *>(product->panels.at(variant.mapsId));
    QVERIFY(maps);
    QCOMPARE(product->connectorMapPanel(), maps);
    // The counts must agree before the loop, which uses one index for the sheets of both products.
    QCOMPARE(maps->connectorMaps.size(), base->connectorMapPanel()->connectorMaps.size());
    for (int i = 0; i < maps->connectorMaps.size(); ++i) {
        ConnectorMapWidget *sheet = maps->connectorMaps.at(i);
        // The drawing name is the code in small letters without its hyphen: VA39-N02 gives
        // va39n02.
        QCOMPARE(sheet->drawing, code.toLower().remove(QLatin1Char('-')));
        QCOMPARE(sheet->revision, QStringLiteral("REV A"));
        QCOMPARE(nvgVariantClassName(sheet), nvgVariantClassName(base->connectorMapPanel()->connectorMaps.at(i)));
        // The build installs the variant's form of every sheet.
        QVERIFY(QFile::exists(StagedFiles::path(QStringLiteral("products/%1/%2.cvnt").arg(sheet->drawing, sheet->imageName))));
    }

    // Alert recording as on the base, named after the variant (the VA39-N22's after its call alert).
    const AlertsPanel *alerts = nvgVariantAlerts(*product);
    // Both must have an alerts panel or both must lack one; the check of the text below applies
    // only when it is there.
    QCOMPARE(bool(alerts), bool(nvgVariantAlerts(*base)));
    if (alerts && !className.startsWith(QLatin1String("Va39N22")))
        QCOMPARE(alerts->recordAction()->text(), QStringLiteral("Record %1 Alerts...").arg(code));

    const NvgVariantPtr copy(product->create());
    QCOMPARE(nvgVariantClassName(copy.get()), className);
}

// Edits the base's dump into what the variant should show, then compares all rows at once, so an
// unlisted difference fails as well.
void tst_Va39NvgVariants::model_baseRowsWithTheVariantsChanges()
{
    QFETCH(QString, className);
    const NvgVariant &variant = nvgVariantOf(className);
    const NvgVariantPtr product = nvgVariant(className);
    const NvgVariantPtr base = nvgVariant(QString::fromLatin1(variant.baseClass));
    QVERIFY(product && base);
    CvnModel *model = product->model;
    model->newFile();
    base->model->newFile();
    // Only the base is written to. The variant must already hold the value after newFile(), which
    // the comparison proves: for the VA39-N42, row 13 of the base is set to PXRX and the variant
    // must show PXRX unaided.
    for (int i = 0; i < variant.rowChanges; ++i) {
        const NvgVariantRow &change = variant.rows[i];
        if (change.stored) {
            const QModelIndex at = base->model->index(change.row, CvnModel::CurrentValueColumn);
            const QVariant value = QString::fromLatin1(change.stored);
            base->model->setData(at, value, Qt::EditRole);
            QCOMPARE(model->currentValue(change.row).toString(), value.toString());
        }
    }

    // Taken after the values are stored, because other rows' fields may depend on them. Dumped
    // earlier, the base would still reflect its own defaults.
    QStringList expected = Va39NvgTest::rowDump(*base->model);
    for (int i = 0; i < variant.rowChanges; ++i) {
        const NvgVariantRow &change = variant.rows[i];
        if (change.key)
            Va39NvgTest::setDumpField(&expected, change.row, 1, QString::fromLatin1(change.key));
        if (change.caption)
            Va39NvgTest::setDumpField(&expected, change.row, 2, QString::fromLatin1(change.caption));
        if (change.address) {
            // The second revision's address takes the place of a given one, so row 88 expects
            // D:1.A6.01 on the first VA39-N22 and D:1.56.03 on the second. The test of the first
            // character keeps an empty address from being replaced.
            const char *address = variant.secondLevelAddress && *change.address ? variant.secondLevelAddress
                                                                                : change.address;
            Va39NvgTest::setDumpField(&expected, change.row, 3, QString::fromLatin1(address));
        }
        if (change.fallback)
            Va39NvgTest::setDumpField(&expected, change.row, 4, QString::fromLatin1(change.fallback));
        // Read before this row's flags are edited, so it is still the base's value. Enabled adds a
        // single bit to it: flags of 0 would become 32, and bits already set remain.
        const int baseFlags = Va39NvgTest::dumpField(expected, change.row, 5).toInt();
        if (change.flags == Enabled)
            Va39NvgTest::setDumpField(&expected, change.row, 5, QString::number(baseFlags | int(Qt::ItemIsEnabled)));
        else if (change.flags != SameFlags)
            Va39NvgTest::setDumpField(&expected, change.row, 5, QString::number(change.flags));
    }
    QCOMPARE(Va39NvgTest::rowDump(*model), expected);
}

// Base and variant are of the same revision here, and each must refuse the other's file with a
// message naming the product that saved it.
void tst_Va39NvgVariants::dataFiles_baseAndVariantRefuseEachOther()
{
    QFETCH(QString, className);
    const NvgVariant &variant = nvgVariantOf(className);
    const NvgVariantPtr product = nvgVariant(className);
    const NvgVariantPtr base = nvgVariant(QString::fromLatin1(variant.baseClass));
    QVERIFY(product && base);
    // Asked of the base's model, since the base differs from variant to variant.
    const QString baseCode = base->model->productModel();
    const QDir folder(VCore::programPath(QStringLiteral("files")));
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    const QString baseFile = folder.filePath(QStringLiteral("base.cvn"));
    const QString variantFile = folder.filePath(QStringLiteral("variant.cvn"));
    // Fills the model with a new file's data before it is saved; the variant's model gets the same
    // treatment below.
    base->model->newFile();
    QVERIFY(base->model->writeFile(baseFile, false));
    product->model->newFile();
    QVERIFY(product->model->writeFile(variantFile, false));

    {
        // Must be in place before the read, which waits on the message box. answered() then proves
        // that the box was shown and the refusal was not silent.
        CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
        QVERIFY(!product->model->readFile(baseFile));
        QVERIFY(answer.answered());
        QCOMPARE(answer.text(), QStringLiteral("Wrong product.  The file was saved for a %1.").arg(baseCode));
    }
    {
        CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
        QVERIFY(!base->model->readFile(variantFile));
        QVERIFY(answer.answered());
        QCOMPARE(answer.text(), QStringLiteral("Wrong product.  The file was saved for a %1.").arg(QLatin1String(variant.code)));
    }
    // Proves the file itself readable, so the base's refusal above came from the product it names.
    QVERIFY(product->model->readFile(variantFile));
}

CORVANE_TEST_MAIN(tst_Va39NvgVariants)
#include "tst_va39nvgvariants.moc"
