// The VA38-N01 against the VA38-001 it repeats: every row and text of both board revisions, the
// products made for each revision, the front panel over its own picture, the eight sheets under
// its own drawing, and data files that the two products refuse of each other.
#ifndef Q_MOC_RUN
#include "connectormappanel.h"
#include "connectormapwidget.h"
#include "cvnoptions.h"
#include "frontpanel.h"
#include "lookuptable.h"
#include "modalanswerer.h"
#include "productinterface.h"
#include "rtsfile.h"
#include "sectionpanel.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va38001.h"
#include "va38001model.h"
#include "va38001modelv2.h"
#include "va38001v2.h"
#include "va38n01.h"
#include "va38n01model.h"
#include "va38n01modelv2.h"
#include "va38n01v2.h"
#include "vcore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPixmap>
#include <QSettings>

#include <memory>
#endif

namespace {

// Product must derive from Va38001, or the return would not convert. Returning the base type lets
// both revisions and the VA38-001 itself be held in the same kind of pointer.
template <typename Product>
std::unique_ptr<Va38001> va38n01Made()
{
    auto product = std::make_unique<Product>();
    product->afterCreated();
    return product;
}

// Cells are compared as text, so a missing value and an empty one look the same here.
QString va38n01Cell(const CvnModel &model, int row, int column, int role = Qt::EditRole)
{
    return model.data(model.index(row, column), role).toString();
}

// Makes the folder as well as the path, so that a file can be written there at once.
QString va38n01FilePath(const QString &name)
{
    const QString path = VCore::programPath(QStringLiteral("files/") + name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    return path;
}

// The data group of a file, key by key.
QMap<QString, QString> va38n01Data(const QString &path)
{
    // Inside the group, allKeys() gives names without the "Data/" prefix. The map sorts them, so
    // two files compare equal whatever the order of their lines.
    QSettings file(path, QSettings::IniFormat);
    file.beginGroup(QStringLiteral("Data"));
    QMap<QString, QString> values;
    for (const QString &key : file.allKeys())
        values.insert(key, file.value(key).toString());
    return values;
}

} // namespace

// Rows, texts and panel classes are checked against a VA38-001 made in the same test and not
// against fixed lists. A change to the shared VA38-001 code therefore passes as long as the
// VA38-N01 follows it.
class tst_Va38N01Product : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void model_isTheVa38001s_data();
    void model_isTheVa38001s();
    void create_productOfItsRevision_data();
    void create_productOfItsRevision();
    void frontPanel_ownPictureVa38001Name();
    void sheets_eightUnderTheVa38n01Drawing();
    void dataFiles_refuseEachOther();
};

// The VA38-001's data files are staged too, because the VA38-N01's models load through the
// VA38-001's code. The VA38-N01's own folder holds the forms of its sheets.
void tst_Va38N01Product::initTestCase()
{
    QVERIFY(StagedFiles::install(QStringLiteral("products/va38001/va38001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("products/va38001/va38001-v2.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    QVERIFY(StagedFiles::installFolder(QStringLiteral("products/va38n01")));
    g_cvnOptions = new CvnOptions(QStringList(), this);
    g_cvnOptions->setShowMessages(false);
    RtsFile::instance()->openFiles();
}

void tst_Va38N01Product::model_isTheVa38001s_data()
{
    QTest::addColumn<int>("revision");
    QTest::newRow("rev1") << 1;
    QTest::newRow("rev2") << 2;
}

// Keys, defaults, captions, second captions, addresses, level tables, pin and box texts: all the
// VA38-001's of the same revision.
void tst_Va38N01Product::model_isTheVa38001s()
{
    QFETCH(int, revision);
    std::unique_ptr<Va38001Model> ours;
    std::unique_ptr<Va38001Model> theirs;
    if (revision == 2) {
        ours = std::make_unique<Va38N01Modelv2>();
        theirs = std::make_unique<Va38001Modelv2>();
    } else {
        ours = std::make_unique<Va38N01Model>();
        theirs = std::make_unique<Va38001Model>();
    }
    // Both models go through the same two calls in the same order, so a difference found below
    // comes from the classes and not from how they were set up.
    for (Va38001Model *model : {ours.get(), theirs.get()}) {
        model->afterCreated();
        model->newFile();
    }
    QCOMPARE(ours->productModel(), QStringLiteral("VA38-N01"));
    QCOMPARE(ours->productDescription(), QStringLiteral("Dual Audio Controller - NVG"));
    // The VA38-N01's model overrides only its description and model code, so type and family still
    // give the inherited texts.
    QCOMPARE(ours->productType(), QStringLiteral("Product Type Not Specified"));
    QCOMPARE(ours->productFamily(), QStringLiteral("Product Family Not Specified"));
    QCOMPARE(ours->renderingPixMapName(), QStringLiteral("VA38-N01"));
    QCOMPARE(ours->objectName(), revision == 2 ? QStringLiteral("Va38N01Modelv2") : QStringLiteral("Va38N01Model"));
    QCOMPARE(ours->modelVersion(), revision);
    QVERIFY(ours->toJsonObject().isEmpty());
    QCOMPARE(ours->rowCount(), 123);
    QCOMPARE(ours->columnCount(), 15);
    for (int row = 0; row < 123; ++row) {
        // Kept in a variable, because constData() points into it and must stay valid for the
        // checks of this row. With it a failure names the row, which a bare comparison would not.
        const QByteArray where = "row " + QByteArray::number(row);
        QVERIFY2(ours->headerData(row, Qt::Vertical) == theirs->headerData(row, Qt::Vertical), where.constData());
        for (const int column : {int(CvnModel::CurrentValueColumn), int(CvnModel::DefaultValueColumn)})
            QVERIFY2(va38n01Cell(*ours, row, column) == va38n01Cell(*theirs, row, column), where.constData());
        // The shown text is compared besides the stored one, since a model may format a value for
        // display.
        QVERIFY2(va38n01Cell(*ours, row, 0, Qt::DisplayRole) == va38n01Cell(*theirs, row, 0, Qt::DisplayRole), where.constData());
        QVERIFY2(ours->nameDisplayRole(row) == theirs->nameDisplayRole(row), where.constData());
        QVERIFY2(ours->name2DisplayRole(row) == theirs->name2DisplayRole(row), where.constData());
        QVERIFY2(ours->memoryDotAddress(row) == theirs->memoryDotAddress(row), where.constData());
        // An index belongs to the model that made it, so each model is asked with one of its own.
        QVERIFY2(ours->flags(ours->index(row, 0)) == theirs->flags(theirs->index(row, 0)), where.constData());
        const LookUpTable *ourTable = ours->lookupTable(row);
        const LookUpTable *theirTable = theirs->lookupTable(row);
        // Settles first that both rows have a table or neither has. After that a table on our side
        // means there is one on the other side, and both can be read.
        QVERIFY2(bool(ourTable) == bool(theirTable), where.constData());
        if (ourTable)
            QVERIFY2(ourTable->displayValues() == theirTable->displayValues(), where.constData());
    }
    // Connectors count from 0, pins and boxes from 1: 6 times 50 gives 300 pin texts, and 6 times
    // 20 gives 120 box texts. Both models must also answer alike for a number that a connector
    // does not use.
    for (int connector = 0; connector <= 5; ++connector) {
        for (int pin = 1; pin <= 50; ++pin)
            QCOMPARE(ours->connectorText(connector, pin), theirs->connectorText(connector, pin));
        for (int box = 1; box <= 20; ++box)
            QCOMPARE(ours->interfaceText(connector, box), theirs->interfaceText(connector, box));
    }
    if (revision == 2) {
        // The loop above went through the virtual method. This calls the statics directly, as a
        // variant's second-revision model would, and so checks that the VA38-N01's one passes the
        // model and row on unchanged.
        for (int row = 0; row < 123; ++row)
            QCOMPARE(Va38N01Modelv2::_memoryDotAddress(ours.get(), row), Va38001Modelv2::_memoryDotAddress(theirs.get(), row));
    }
}

void tst_Va38N01Product::create_productOfItsRevision_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("modelClass");
    QTest::newRow("rev1") << 1 << "Va38N01" << "Va38N01Model";
    QTest::newRow("rev2") << 2 << "Va38N01v2" << "Va38N01Modelv2";
}

void tst_Va38N01Product::create_productOfItsRevision()
{
    QFETCH(int, revision);
    QFETCH(QString, className);
    QFETCH(QString, modelClass);
    // Both branches of the conditional must have one type, which they do because the helper
    // returns the base pointer for either class.
    const auto product = revision == 2 ? va38n01Made<Va38N01v2>() : va38n01Made<Va38N01>();
    QCOMPARE(QString::fromLatin1(product->metaObject()->className()), className);
    QCOMPARE(product->objectName(), QStringLiteral("VA38-N01"));
    QCOMPARE(QString::fromLatin1(product->model->metaObject()->className()), modelClass);
    QCOMPARE(product->panelCount(), 18);
    // Ids 0 to 16 give the 17 panels; the count above is one higher because it takes in id 17,
    // which adds none.
    QCOMPARE(product->panels.size(), 17);
    QCOMPARE(product->iconName(), QStringLiteral("PRODUCTICON not defined in .pro file."));
    QVERIFY(product->isProgrammable());
    QVERIFY(!product->runCommand({QStringLiteral("getbuttonlegends")}).isValid());
    // The VA38-001 is taken in the same revision, because the bus interface and the fields
    // compared below depend on it.
    const auto base = revision == 2 ? va38n01Made<Va38001v2>() : va38n01Made<Va38001>();
    for (int id = 0; id < 17; ++id) {
        // Ids 2 and 16 are the product's own front panel and connector map panel; they are checked
        // by name after the loop.
        if (id != 2 && id != 16)
            QCOMPARE(product->panels.at(id)->metaObject()->className(), base->panels.at(id)->metaObject()->className());
    }
    // The same two panel classes are expected for both revisions, since Va38N01v2 inherits
    // createPanel() from Va38N01 and does not override it.
    QCOMPARE(QString::fromLatin1(product->panels.at(2)->metaObject()->className()), QStringLiteral("Va38N01FrontPanel"));
    QCOMPARE(QString::fromLatin1(product->panels.at(16)->metaObject()->className()), QStringLiteral("Va38N01ConnectorMapPanel"));
    QCOMPARE(static_cast<SectionPanel *>(product->connectorMapPanel()), product->panels.at(16));
    // Bus interface and fields: the VA38-001's of the same revision.
    QCOMPARE(product->fields.size(), base->fields.size());
    QCOMPARE(product->productInterface->metaObject()->className(), base->productInterface->metaObject()->className());
    // Id 17 matches neither case in Va38N01's createPanel(), so it goes on to the VA38-001's,
    // which must add nothing.
    product->createPanel(17);
    QCOMPARE(product->panels.size(), 17);
    std::unique_ptr<CvnProduct> copy(product->create());
    // Each revision overrides create(). Without its own, Va38N01v2 would hand out a first-revision
    // copy.
    QCOMPARE(QString::fromLatin1(copy->metaObject()->className()), className);
}

void tst_Va38N01Product::frontPanel_ownPictureVa38001Name()
{
    const auto product = va38n01Made<Va38N01>();
    auto *front = qobject_cast<FrontPanel *>(product->panels.at(2));
    QVERIFY(front);
    // The panel keeps the VA38-001's object name although its class and picture are its own, so a
    // lookup by name has to use the VA38-001's.
    QCOMPARE(front->objectName(), QStringLiteral("Va38001FrontPanel"));
    QCOMPARE(front->backgroundPixmapName(), QStringLiteral(":/images/VA38-N01 Front Panel"));
    for (const char *name : {":/images/VA38-N01", ":/images/VA38-N01 Front Panel", ":/images/VA38-N01 Setup1",
                             ":/images/VA38-N01 Setup2"})
        QVERIFY2(!QPixmap(QString::fromLatin1(name)).isNull(), name);
    // The legends sit where the VA38-001's picture has its windows.
    QCOMPARE(QPixmap(QStringLiteral(":/images/VA38-N01 Front Panel")).size(),
             QPixmap(QStringLiteral(":/images/VA38-001 Front Panel")).size());
    const auto base = va38n01Made<Va38001>();
    auto *theirs = qobject_cast<FrontPanel *>(base->panels.at(2));
    // The same number of legend proxies as on the VA38-001: a new picture must neither add nor
    // drop a legend.
    QCOMPARE(front->proxies.size(), theirs->proxies.size());
}

void tst_Va38N01Product::sheets_eightUnderTheVa38n01Drawing()
{
    QVERIFY(QDir(VCore::programFolder()).mkpath(QStringLiteral("tmp")));
    // A second-revision product is set against a first-revision VA38-001 on purpose of the check:
    // titles and image names must agree even across board revisions.
    const auto product = va38n01Made<Va38N01v2>();
    const auto base = va38n01Made<Va38001>();
    ConnectorMapPanel *panel = product->connectorMapPanel();
    ConnectorMapPanel *theirs = base->connectorMapPanel();
    QVERIFY(panel && theirs);
    // Exactly eight, in the sheets and in the list alike, so the loop below covers them all.
    QCOMPARE(panel->connectorMaps.size(), 8);
    QCOMPARE(panel->sheetList->count(), 8);
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    for (int i = 0; i < 8; ++i) {
        ConnectorMapWidget *sheet = panel->connectorMaps.at(i);
        QCOMPARE(sheet->title, theirs->connectorMaps.at(i)->title);
        QCOMPARE(sheet->imageName, theirs->connectorMaps.at(i)->imageName);
        QCOMPARE(sheet->drawing, QStringLiteral("va38n01"));
        QCOMPARE(sheet->revision, QStringLiteral("REV A"));
        QCOMPARE(sheet->family, QStringLiteral("va38"));
        // The drawing decides the folder and the image name the file, so a sheet that kept another
        // drawing would look for its form under another product.
        QCOMPARE(sheet->formName(), VCore::programPath(QStringLiteral("products/va38n01/%1.cvnt").arg(sheet->imageName)));
        QVERIFY2(QFile::exists(sheet->formName()), qPrintable(sheet->formName()));
        // The finished document's folder follows the drawing as well, which keeps the two
        // products' sheets apart.
        const ConnectorMapWidget::Job job = sheet->prepareJob();
        QVERIFY2(job.pdf.contains(QLatin1String("/pdfs/va38n01/")), qPrintable(job.pdf));
    }
    QVERIFY2(!answer.answered(), qPrintable(answer.text()));
}

// A VA38-N01 file differs from a VA38-001's in its "Product" only, and each product refuses the
// other's, telling the user why.
void tst_Va38N01Product::dataFiles_refuseEachOther()
{
    const auto ours = va38n01Made<Va38N01>();
    const auto theirs = va38n01Made<Va38001>();
    const QString oursPath = va38n01FilePath(QStringLiteral("n01.cvn"));
    const QString theirsPath = va38n01FilePath(QStringLiteral("va38001.cvn"));
    QVERIFY(ours->model->writeFile(oursPath, false));
    QVERIFY(theirs->model->writeFile(theirsPath, false));
    // The key is read as group "Corvane", name "Product". This is the entry that tells the two
    // files apart.
    QCOMPARE(QSettings(oursPath, QSettings::IniFormat).value(QStringLiteral("Corvane/Product")).toString(), QStringLiteral("VA38-N01"));
    QCOMPARE(QSettings(theirsPath, QSettings::IniFormat).value(QStringLiteral("Corvane/Product")).toString(), QStringLiteral("VA38-001"));
    // Equal maps mean the same keys with the same values. The size check after it rules out two
    // empty groups and matches the 123 rows of the model.
    QCOMPARE(va38n01Data(oursPath), va38n01Data(theirsPath));
    QCOMPARE(va38n01Data(oursPath).size(), 123);

    // A legend edited in each, so that a read that went through would show.
    QAbstractItemModel *oursValues = ours->model;
    // The edit comes after both files were written: row 12 is now HF1 in memory while the
    // VA38-N01's file still holds TX. The last check of this test depends on that order.
    QVERIFY(oursValues->setData(oursValues->index(12, 0), QStringLiteral("HF1"), Qt::EditRole));
    // Each entry pairs a product with the other one's file, and the last field is the product
    // named in the message. The VA38-N01 reading va38001.cvn must say that the file was saved for
    // a VA38-001.
    const struct
    {
        CvnProduct *reader;
        QString path;
        QString product;
    } refusals[] = {{ours.get(), theirsPath, QStringLiteral("VA38-001")}, {theirs.get(), oursPath, QStringLiteral("VA38-N01")}};
    for (const auto &refusal : refusals) {
        // Made anew for each refusal, so that an answer given to the first message cannot count
        // for the second.
        CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
        // For the VA38-N01 this is the edited HF1. A read that went through would put the file's
        // value in its place.
        const QString before = va38n01Cell(*refusal.reader->model, 12, 0);
        QVERIFY(!refusal.reader->model->readFile(refusal.path));
        // The message may appear only after readFile() has returned, so the check waits for it
        // before reading its text.
        QTRY_VERIFY(answer.answered());
        QCOMPARE(answer.text(), QStringLiteral("Wrong product.  The file was saved for a %1.").arg(refusal.product));
        QCOMPARE(va38n01Cell(*refusal.reader->model, 12, 0), before);
    }
    // Its own file reads.
    CorvaneTest::ModalAnswerer none(QMessageBox::Ok);
    QVERIFY(ours->model->readFile(oursPath));
    // TX from the file has replaced the edited HF1, which shows that the file was really read and
    // not just accepted.
    QCOMPARE(va38n01Cell(*ours->model, 12, 0), QStringLiteral("TX"));
    QVERIFY2(!none.answered(), qPrintable(none.text()));
}

// The include below brings in the meta-object code for the test class. It is needed because that
// class is declared in a .cpp file, and it must come after the declaration.
CORVANE_TEST_MAIN(tst_Va38N01Product)
#include "tst_va38n01product.moc"
