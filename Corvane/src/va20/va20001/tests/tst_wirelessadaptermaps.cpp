// The two wireless adapters' map pages: two pages each, showing the installed forms as they are
// whatever the unit, never out of date; drawn through stand-in sheet tools, one page once for real.
#ifndef Q_MOC_RUN
#include "productptr.h"
#include "va19001.h"
#include "va20001.h"

#include "connectormappanel.h"
#include "cvnoptions.h"
#include "modalanswerer.h"
#include "programfolder.h"
#include "recordingtool.h"
#include "stagedfiles.h"
#include "tableeditsectionpanels.h"
#include "testmain.h"
#include "va19001connectormaps.h"
#include "va20001connectormaps.h"
#include "vcore.h"
#include "wirelessadapterfixtures.h"
#include "wirelessadapters.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>

#include <memory>
#endif

namespace {

using WirelessMapsPtr = CorvaneTest::ProductPtr<>;

// Gives a product with fresh default data. The temporary object is there only to call create() on
// and is gone at the end of the statement; the returned product goes into the pointer.
WirelessMapsPtr wirelessMapsProduct(const QString &code)
{
    WirelessMapsPtr product(code == WirelessAdapters::Va19 ? Va19001().create() : Va20001().create());
    product->model->newFile();
    return product;
}

QString wirelessMapsFolder(const QString &code)
{
    return code == WirelessAdapters::Va19 ? QStringLiteral("va19001") : QStringLiteral("va20001");
}

} // namespace

class tst_WirelessAdapterMaps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void pages_twoInOrder_data();
    void pages_twoInOrder();
    void pages_showTheFormWhateverTheSerial_data();
    void pages_showTheFormWhateverTheSerial();
    void panel_drawnOnceAndNeverOutOfDate_data();
    void panel_drawnOnceAndNeverOutOfDate();
    void connectorMap_drawnByTheRealTools();

private:
    std::unique_ptr<CorvaneTest::ProgramFolder> m_folder;
};

void tst_WirelessAdapterMaps::initTestCase()
{
    m_folder = std::make_unique<CorvaneTest::ProgramFolder>();
    for (const char *folder : {"va19001", "va20001"}) {
        for (const char *file : {"%1.dat", "connectormap.cvnt", "interconnect.cvnt"}) {
            // Only the first pattern holds a place for the folder and becomes va19001.dat; arg()
            // leaves the two .cvnt names as they are.
            const QString name = QString::fromLatin1(file).arg(QLatin1String(folder));
            QVERIFY2(StagedFiles::install(QStringLiteral("products/%1/%2").arg(QLatin1String(folder), name)),
                     qPrintable(name));
        }
    }
    QVERIFY(WirelessAdapterFixtures::install(this));
    if (!g_cvnOptions)
        g_cvnOptions = new CvnOptions(QStringList(), this);
}

void tst_WirelessAdapterMaps::cleanupTestCase()
{
    // No product owns the audio systems page, so deleting the products leaves it. It goes while
    // the fixtures and the program folder are still there, the reverse of the setup.
    AudioSystemsSectionPanel::destroyInstance();
    WirelessAdapterFixtures::uninstall();
    m_folder.reset();
}

void tst_WirelessAdapterMaps::pages_twoInOrder_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("VA19-001") << WirelessAdapters::Va19;
    QTest::newRow("VA20-001") << WirelessAdapters::Va20;
}

void tst_WirelessAdapterMaps::pages_twoInOrder()
{
    QFETCH(QString, code);
    WirelessMapsPtr product = wirelessMapsProduct(code);
    ConnectorMapPanel *panel = product->connectorMapPanel();
    QVERIFY(panel);
    // The list shown to the user and the pages behind it must keep the same order, as an entry and
    // its page share an index.
    const QStringList titles{"Connector Map", "Interconnect"};
    const QStringList names{"connectormap", "interconnect"};
    QCOMPARE(panel->connectorMaps.size(), 2);
    QCOMPARE(panel->sheetList->count(), 2);
    const bool va19 = code == WirelessAdapters::Va19;
    // Each cast is turned into a bool because the two branches give pointers to different classes,
    // which the conditional operator could not combine.
    QVERIFY(va19 ? bool(qobject_cast<Va19001P1ConnectorMap *>(panel->connectorMaps.at(0)))
                 : bool(qobject_cast<Va20001P1ConnectorMap *>(panel->connectorMaps.at(0))));
    QVERIFY(va19 ? bool(qobject_cast<Va19001P1InterConnectMap *>(panel->connectorMaps.at(1)))
                 : bool(qobject_cast<Va20001P1InterConnectMap *>(panel->connectorMaps.at(1))));
    for (int i = 0; i < 2; ++i) {
        ConnectorMapWidget *page = panel->connectorMaps.at(i);
        QCOMPARE(page->title, titles.at(i));
        QCOMPARE(panel->sheetList->item(i)->text(), titles.at(i));
        QCOMPARE(page->imageName, names.at(i));
        QCOMPARE(page->drawing, wirelessMapsFolder(code));
        QCOMPARE(page->revision, QStringLiteral("REV A"));
        QCOMPARE(page->model, product->model);
    }
    ConnectorMapWidget *page = panel->connectorMaps.first();
    QCOMPARE(page->connectorDocName(), code + QStringLiteral(" CONNECTOR MAP REV A."));
    QCOMPARE(page->interconnectDocName(), code + QStringLiteral(" INTERCONNECT REV A."));
    // The serial number enters the name only once it is set: the VA20-001 has VA20-001 CONNECTOR
    // MAP REV A. without one, and (S/N:190042) before the revision with it.
    page->serialNumber = QStringLiteral("190042");
    QCOMPARE(page->connectorDocName(), code + QStringLiteral(" CONNECTOR MAP (S/N:190042) REV A."));
}

void tst_WirelessAdapterMaps::pages_showTheFormWhateverTheSerial_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("serial");
    for (const QString &code : {WirelessAdapters::Va19, WirelessAdapters::Va20}) {
        QTest::addRow("%s none", qPrintable(code)) << code << QString();
        QTest::addRow("%s 190042", qPrintable(code)) << code << QStringLiteral("190042");
    }
}

void tst_WirelessAdapterMaps::pages_showTheFormWhateverTheSerial()
{
    QFETCH(QString, code);
    QFETCH(QString, serial);
    WirelessMapsPtr product = wirelessMapsProduct(code);
    for (ConnectorMapWidget *page : qAsConst(product->connectorMapPanel()->connectorMaps)) {
        page->serialNumber = serial;
        // The expected path is put together here from the folder and the page's image name, for
        // example products/va20001/interconnect.cvnt, so that a wrong path given by the page
        // shows.
        const QString form = VCore::programPath(
            QStringLiteral("products/%1/%2.cvnt").arg(wirelessMapsFolder(code), page->imageName));
        // Both names are the installed form itself: even with a serial number set, the page does
        // not point to a filled copy.
        QCOMPARE(page->pdfName(), form);
        QCOMPARE(page->formName(), form);
        QVERIFY2(QFileInfo::exists(form), qPrintable(form));
    }
}

void tst_WirelessAdapterMaps::panel_drawnOnceAndNeverOutOfDate_data()
{
    pages_twoInOrder_data();
}

void tst_WirelessAdapterMaps::panel_drawnOnceAndNeverOutOfDate()
{
    QFETCH(QString, code);
    WirelessMapsPtr product = wirelessMapsProduct(code);
    ConnectorMapPanel *panel = product->connectorMapPanel();
    // Answers a message box that would otherwise hold up the run; the check after the block makes
    // one a failure and prints its text.
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    {
        const CorvaneTest::StandInSheetTools tools(*m_folder, QSize(612, 792));
        panel->renderAll();
        // Nothing filled: the drawer was given the installed form.
        QVERIFY(!tools.filler().ran());
        QVERIFY(tools.drawer().ran());
        // The form of the last page must be among the drawer's arguments, which shows that
        // renderAll() got through to the end of the list.
        QVERIFY2(tools.drawer().arguments().contains(panel->connectorMaps.last()->formName()),
                 qPrintable(tools.drawer().arguments().join(QLatin1Char(' '))));
    }
    QVERIFY2(!answer.answered(), qPrintable(answer.text()));
    QVERIFY(!panel->dirty);
    for (ConnectorMapWidget *page : qAsConst(panel->connectorMaps))
        QVERIFY(page->replacements.isEmpty());
    // The product has no folder under pdfs, so no filled copy was written there.
    QVERIFY(!QDir(VCore::programPath(QStringLiteral("pdfs/%1").arg(wirelessMapsFolder(code)))).exists());

    // Every setting changed: the pages stay as drawn.
    QAbstractItemModel *values = product->model;
    QVERIFY(values->setData(values->index(WirelessAdapterModel::CommentsRow, 0), QStringLiteral("changed")));
    // The equipment goes before the levels, because choosing it puts the level rows back to that
    // equipment's defaults. Id 2 differs from the default 1, so the call is a change and returns
    // true.
    QVERIFY(values->setData(values->index(WirelessAdapterModel::EquipmentRow, 0), 2));
    // Only the plus legs are set; the minus legs follow them.
    for (int level : {int(WirelessAdapterModel::MicLevelRow), int(WirelessAdapterModel::PhonesLevelRow)}) {
        const QModelIndex index = values->index(level, 0);
        // Another entry of the row's table than the one it holds.
        const QVariant lowest = index.data(CvnModel::MinimumValueRole);
        // A row at its lowest entry takes the highest and a row elsewhere takes the lowest, so
        // that the value set differs from the one held.
        const QVariant other = index.data(Qt::EditRole).toString() == lowest.toString()
                                   ? index.data(CvnModel::MaximumValueRole)
                                   : lowest;
        QVERIFY(values->setData(index, other));
    }
    // The product has taken the changes, so the panel's unchanged state in the next check is not
    // due to refused edits.
    QVERIFY(product->isModified());
    QVERIFY(!panel->dirty);
}

void tst_WirelessAdapterMaps::connectorMap_drawnByTheRealTools()
{
    WirelessMapsPtr product = wirelessMapsProduct(WirelessAdapters::Va19);
    ConnectorMapWidget *page = product->connectorMapPanel()->connectorMaps.first();
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    // render() gives false for a page that was drawn, so success is a false return, no error text
    // and an image that is not null.
    QVERIFY(!page->render());
    QVERIFY2(!answer.answered(), qPrintable(answer.text()));
    QVERIFY2(page->errorString.isEmpty(), qPrintable(page->errorString));
    QVERIFY(!page->image.isNull());
}

CORVANE_TEST_MAIN(tst_WirelessAdapterMaps)
#include "tst_wirelessadaptermaps.moc"
