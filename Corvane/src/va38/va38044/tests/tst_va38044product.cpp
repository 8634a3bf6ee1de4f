// The VA38-044 product classes without a link: what creation builds for each board revision, the
// nine sheets and what they fill, and a legend picked on the front panel as a user does.
#ifndef Q_MOC_RUN
#include "connectormappanel.h"
#include "connectormapwidget.h"
#include "cvnbuttonlegend.h"
#include "cvnoptions.h"
#include "cvnproductwidgets.h"
#include "frontpanel.h"
#include "graphicsscene.h"
#include "graphicsview.h"
#include "legendclicks.h"
#include "modalanswerer.h"
#include "pdfformfields.h"
#include "rtsfile.h"
#include "sectionpanel.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "productinterface.h"
#include "va38001modelv2.h"
#include "va38001v2.h"
#include "va38044.h"
#include "va38044connectormappanel.h"
#include "va38044model.h"
#include "va38044modelv2.h"
#include "va38044v2.h"
#include "vcore.h"

#include <QGraphicsProxyWidget>
#include <QPixmap>

#include <memory>
#endif

namespace {

// Gives the second-revision class for 2 and the first-revision class for anything else. Both are
// held through Va38001, the base they share, so the tests use one type whatever the revision.
std::unique_ptr<Va38001> va38044Revision(int revision)
{
    std::unique_ptr<Va38001> product;
    if (revision == 2)
        product = std::make_unique<Va38044v2>();
    else
        product = std::make_unique<Va38044>();
    // The constructor alone does not make a usable product: the model and panels the tests look at
    // are expected only after this call, so it must come before the product is handed out.
    product->afterCreated();
    return product;
}

// Reads the titles from the list the user sees, in row order, and not from the sheets' own title
// fields. The two are stored apart, so a test can notice when only one of them was changed.
QStringList va38044SheetTitles(const ConnectorMapPanel *panel)
{
    QStringList titles;
    for (int i = 0; i < panel->sheetList->count(); ++i)
        titles << panel->sheetList->item(i)->text();
    return titles;
}

// The order counts: a position here is also the row in the list and the index in connectorMaps.
// Entry 1 is the P2 sheet, and entry 7, the last, is the one the first revision renames.
const QStringList va38044Va38001Sheets{"P1 Connector",    "P2 Connector",    "P3/P4 Connector",
                                       "Interconnect Notes", "J1 Interconnect", "J2 Interconnect",
                                       "J3 Interconnect", "Interconnect Options"};

} // namespace

// Qt Test runs initTestCase once before the other tests, and a slot ending in _data supplies the
// rows for the slot of the same name. The tests make their own products, so what they share is the
// staged files, the global options and the opened RtsFile.
class tst_Va38044Product : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void create_buildsProductOfItsRevision_data();
    void create_buildsProductOfItsRevision();
    void pictures_ofTheProduct();
    void sheets_nineWithTheirDrawing_data();
    void sheets_nineWithTheirDrawing();
    void sheets_fillFromTheVa38044Folder();
    void frontPanel_userPicksLegend();
    void dataFile_editedLegendsOpenInFreshProduct();
};

// The files are staged before openFiles() runs and before a product is made. If a QVERIFY fails
// here, Qt Test runs none of the tests.
void tst_Va38044Product::initTestCase()
{
    QVERIFY(StagedFiles::install(QStringLiteral("products/va38001/va38001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("products/va38001/va38001-v2.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    QVERIFY(StagedFiles::installFolder(QStringLiteral("products/va38044")));
    g_cvnOptions = new CvnOptions(QStringList(), this);
    g_cvnOptions->setShowMessages(false);
    RtsFile::instance()->openFiles();
}

void tst_Va38044Product::create_buildsProductOfItsRevision_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("modelClass");
    QTest::addColumn<QString>("frontPanel");
    QTest::addColumn<QString>("mapPanel");
    QTest::newRow("rev1") << 1 << "Va38044" << "Va38044Model" << "Va38044FrontPanel" << "Va38044ConnectorMapPanel";
    // Unlike the first revision, the second is expected to carry the VA38-001's own front panel
    // and connector map panel, so its picture and sheets are the VA38-001's too.
    QTest::newRow("rev2") << 2 << "Va38044v2" << "Va38044Modelv2" << "Va38001FrontPanel" << "Va38001ConnectorMapPanel";
}

void tst_Va38044Product::create_buildsProductOfItsRevision()
{
    QFETCH(int, revision);
    QFETCH(QString, className);
    QFETCH(QString, modelClass);
    QFETCH(QString, frontPanel);
    QFETCH(QString, mapPanel);
    const auto product = va38044Revision(revision);
    // The meta-object names the nearest class that has Q_OBJECT, so a class that left the macro
    // out would show up here under its base's name.
    QCOMPARE(QString::fromLatin1(product->metaObject()->className()), className);
    QCOMPARE(product->objectName(), QStringLiteral("VA38-044"));
    QCOMPARE(QString::fromLatin1(product->model->metaObject()->className()), modelClass);
    QCOMPARE(product->model->modelVersion(), revision);
    // The count is one more than the panels made: ids 0 to 16 give a panel each, and the 18th id,
    // 17, gives none.
    QCOMPARE(product->panelCount(), 18);
    QCOMPARE(product->panels.size(), 17);
    QCOMPARE(product->iconName(), QStringLiteral("PRODUCTICON not defined in .pro file."));
    QVERIFY(product->isProgrammable());
    QVERIFY(!product->runCommand({QStringLiteral("getbuttonlegends")}).isValid());
    QCOMPARE(QString::fromLatin1(product->panels.at(2)->metaObject()->className()), frontPanel);
    QCOMPARE(QString::fromLatin1(product->panels.at(16)->metaObject()->className()), mapPanel);
    // QCOMPARE wants both sides to have one type, so the map panel is cast up to the type the
    // panel list holds.
    QCOMPARE(static_cast<SectionPanel *>(product->connectorMapPanel()), product->panels.at(16));
    // Every other panel is the VA38-001's.
    const auto base = std::make_unique<Va38001>();
    base->afterCreated();
    // The bound leaves out 16, the map panel, and the test inside leaves out 2, the front panel;
    // both were checked above. QCOMPARE on two C strings compares their text and not their
    // addresses.
    for (int id = 0; id < 16; ++id) {
        if (id != 2)
            QCOMPARE(product->panels.at(id)->metaObject()->className(), base->panels.at(id)->metaObject()->className());
    }
    const auto *front = qobject_cast<FrontPanel *>(product->panels.at(2));
    QVERIFY(front);
    QCOMPARE(front->objectName(), frontPanel);
    QCOMPARE(front->backgroundPixmapName(), revision == 1 ? QStringLiteral(":/images/VA38-044 Front Panel")
                                                          : QStringLiteral(":/images/VA38-001 Front Panel"));
    // The second revision's bus interface and level copies are the VA38-001's.
    if (revision == 2) {
        const auto va38001 = std::make_unique<Va38001v2>();
        va38001->afterCreated();
        // Only the number of fields is compared, not their contents.
        QCOMPARE(product->fields.size(), va38001->fields.size());
        QCOMPARE(product->productInterface->metaObject()->className(),
                 va38001->productInterface->metaObject()->className());
    }
    // The framework asks for one id past the last: nothing.
    const int panels = product->panels.size();
    product->createPanel(17);
    QCOMPARE(product->panels.size(), panels);
    // A second copy, as for a comparison, is of the same class.
    std::unique_ptr<CvnProduct> copy(product->create());
    // create() is virtual: a product class that did not override it would return a copy of its
    // base's class, and this comparison would fail.
    QCOMPARE(QString::fromLatin1(copy->metaObject()->className()), className);
}

void tst_Va38044Product::pictures_ofTheProduct()
{
    const auto product = va38044Revision(1);
    // A QPixmap made from a missing resource is null and raises no error, so a picture left out of
    // the resources is found only by asking.
    for (const char *name : {":/images/VA38-044", ":/images/VA38-044 Front Panel", ":/images/VA38-044 Setup1",
                             ":/images/VA38-044 Setup2"})
        QVERIFY2(!QPixmap(QString::fromLatin1(name)).isNull(), name);
    // The VA38-044's panel replaces the picture and keeps the inherited legends where they are, so
    // a picture of another size would no longer line up with them.
    QCOMPARE(QPixmap(QStringLiteral(":/images/VA38-044 Front Panel")).size(),
             QPixmap(QStringLiteral(":/images/VA38-001 Front Panel")).size());
}

void tst_Va38044Product::sheets_nineWithTheirDrawing_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("drawing");
    QStringList nine = va38044Va38001Sheets;
    // Calling last() on the copy detaches it from the shared constant first, so the eight titles
    // used for the second revision below stay as they were.
    nine.last() = QStringLiteral("Interconnect Options 1");
    nine << QStringLiteral("Interconnect Options 2");
    QTest::newRow("rev1") << 1 << nine << "va38044";
    QTest::newRow("rev2") << 2 << va38044Va38001Sheets << "va38001";
}

void tst_Va38044Product::sheets_nineWithTheirDrawing()
{
    QFETCH(int, revision);
    QFETCH(QStringList, titles);
    QFETCH(QString, drawing);
    const auto product = va38044Revision(revision);
    ConnectorMapPanel *panel = product->connectorMapPanel();
    QVERIFY(panel);
    QCOMPARE(va38044SheetTitles(panel), titles);
    // The list and connectorMaps are filled separately. Equal sizes let one index serve both in
    // the loop below.
    QCOMPARE(panel->connectorMaps.size(), titles.size());
    for (int i = 0; i < titles.size(); ++i) {
        ConnectorMapWidget *sheet = panel->connectorMaps.at(i);
        // The list was compared above; this catches a sheet renamed in the list but not in its own
        // title.
        QCOMPARE(sheet->title, titles.at(i));
        QCOMPARE(sheet->drawing, drawing);
        QCOMPARE(sheet->revision, QStringLiteral("REV A"));
        QCOMPARE(sheet->family, QStringLiteral("va38"));
        QCOMPARE(sheet->parentWidget() != nullptr, true);
        QCOMPARE(sheet->model, product->model);
    }
    if (revision == 1) {
        // Index 8 exists only in the first revision. The second has eight sheets, so the lookup
        // has to stay inside this branch.
        ConnectorMapWidget *options2 = panel->connectorMaps.at(8);
        QCOMPARE(options2->imageName, QStringLiteral("options2interconnect"));
        // The form's path is made of the drawing as folder and the image name as file: "va38044"
        // and "options2interconnect" give products/va38044/options2interconnect.cvnt.
        QCOMPARE(options2->formName(), VCore::programPath(QStringLiteral("products/va38044/options2interconnect.cvnt")));
    }
}

// Every sheet of the first revision fills its form from the product's own folder; the ninth has
// nothing but its document name.
void tst_Va38044Product::sheets_fillFromTheVa38044Folder()
{
    QVERIFY(QDir(VCore::programFolder()).mkpath(QStringLiteral("tmp")));
    const auto product = va38044Revision(1);
    ConnectorMapPanel *panel = product->connectorMapPanel();
    QStringList forms;
    // Stands ready to press OK, so that an unexpected message box fails the last check of this
    // test instead of holding up the run.
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    for (ConnectorMapWidget *sheet : qAsConst(panel->connectorMaps)) {
        QVERIFY2(QFile::exists(sheet->formName()), qPrintable(sheet->formName()));
        forms << QFileInfo(sheet->formName()).dir().dirName();
    }
    QCOMPARE(forms.size(), 9);
    // Nine matches out of nine mean that no sheet still takes its form from another product's
    // folder.
    QCOMPARE(forms.filter(QStringLiteral("va38044")).size(), 9);

    ConnectorMapWidget *options2 = panel->connectorMaps.at(8);
    // Emptied first, so the pair found in the job must have been set while the job was prepared
    // and cannot be left from earlier.
    options2->replacements.clear();
    const ConnectorMapWidget::Job job = options2->prepareJob();
    // The values are a flat list in which a field name is followed by its text. One pair means
    // that nothing but the document name is filled.
    QCOMPARE(job.values, (QStringList{QStringLiteral("DOCNO"), QStringLiteral("VA38-044 INTERCONNECT REV A.")}));
    QCOMPARE(job.form, VCore::programPath(QStringLiteral("products/va38044/options2interconnect.cvnt")));
    // The file name goes on after the parenthesis, so only the folder and the start of the name
    // are checked.
    QVERIFY(job.pdf.contains(QLatin1String("/pdfs/va38044/options2interconnect(")));
    // The pin sheets take the VA38-044's texts.
    ConnectorMapWidget *p2 = panel->connectorMaps.at(1);
    const ConnectorMapWidget::Job p2Job = p2->prepareJob();
    // Pin 3 of P2 with the default legend; the tests below see the same pin turn to "SAT PTT" once
    // the legend is SAT.
    QCOMPARE(sheetFieldValue(p2Job.values, QStringLiteral("3")), QStringLiteral("AUX PTT"));
    QVERIFY2(!answer.answered(), qPrintable(answer.text()));
}

// The user clicks the shared AUX legend and picks another: the radio's key and its pins follow.
void tst_Va38044Product::frontPanel_userPicksLegend()
{
    const auto product = va38044Revision(1);
    auto *front = qobject_cast<FrontPanel *>(product->panels.at(2));
    QVERIFY(front);
    front->resize(1100, 600);
    front->show();
    // Mouse clicks need a window that is really on the screen, so the test waits for it before it
    // looks for the button.
    QVERIFY(QTest::qWaitForWindowExposed(front));

    // The number 5 names the legend's button, its proxy on the front panel and its row in the
    // model, so the three must keep the same numbering.
    auto *button = qobject_cast<CvnButtonLegend *>(product->widgets->widget(5));
    QVERIFY(button);
    QGraphicsProxyWidget *proxy = front->proxies.value(5);
    QVERIFY(proxy);
    // The button lives in a graphics scene, so the clicks go through the view and the button's
    // proxy. The list has to be open before an entry can be clicked.
    QVERIFY(CorvaneTest::openLegendList(front->view, button, proxy));
    QVERIFY(CorvaneTest::clickLegendEntry(front->view, button, proxy, QStringLiteral("SAT")));
    QAbstractItemModel *values = product->model;
    // The pick may reach the model only after more events have run, so this retries for a few
    // seconds. The checks after it rely on the value being there.
    QTRY_COMPARE(values->data(values->index(5, 0), Qt::EditRole).toString(), QStringLiteral("SAT"));
    // One pick changes several texts: row 28 is captioned with the legend itself, row 5 with the
    // legend and "Label", and pin 3 of P2 with the legend and "PTT".
    QCOMPARE(values->headerData(28, Qt::Vertical).toString(), QStringLiteral("SAT"));
    QCOMPARE(values->headerData(5, Qt::Vertical).toString(), QStringLiteral("SAT Label"));
    QCOMPARE(product->model->connectorText(1, 3), QStringLiteral("SAT PTT"));
    front->hide();
}

// A file saved with the FM1 and AUX legends edited opens whole in a product made afresh.
void tst_Va38044Product::dataFile_editedLegendsOpenInFreshProduct()
{
    const auto product = va38044Revision(1);
    QAbstractItemModel *values = product->model;
    QVERIFY(values->setData(values->index(3, 0), QStringLiteral("HF1"), Qt::EditRole));
    QVERIFY(values->setData(values->index(5, 0), QStringLiteral("SAT"), Qt::EditRole));
    // Row 28 is the one captioned by the AUX legend, so the file carries a changed value as well
    // as two changed legends.
    QVERIFY(values->setData(values->index(28, 0), 10, Qt::EditRole));
    const QString path = VCore::programPath(QStringLiteral("files/edited.cvn"));
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QVERIFY(product->model->writeFile(path, false));

    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    const auto fresh = va38044Revision(1);
    QVERIFY(fresh->model->readFile(path));
    // The fresh product is compared with the edited one and not with the defaults, so both the
    // three edits and the untouched rows must survive the file. The message gives the row that
    // differs.
    for (int row = 0; row < 123; ++row) {
        QVERIFY2(fresh->model->data(fresh->model->index(row, 0), Qt::EditRole)
                     == product->model->data(product->model->index(row, 0), Qt::EditRole),
                 qPrintable(QString::number(row)));
    }
    // A pin text is worked out from the legend, so this shows that the legend read from the file
    // is in use and not merely stored.
    QCOMPARE(fresh->model->connectorText(1, 3), QStringLiteral("SAT PTT"));
    QVERIFY2(!answer.answered(), qPrintable(answer.text()));
}

CORVANE_TEST_MAIN(tst_Va38044Product)
#include "tst_va38044product.moc"
