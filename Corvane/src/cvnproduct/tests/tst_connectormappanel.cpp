#ifndef Q_MOC_RUN
#include "connectormappanel.h"
#include "connectormapwidget.h"
#include "cvnmodel.h"
#include "cvnproductwidgets.h"
#include "cvnoptions.h"
#include "logcapture.h"
#include "modalanswerer.h"
#include "processgroup.h"
#include "productdataheader.h"
#include "programfolder.h"
#include "recordingtool.h"
#include "testmain.h"
#include "testmodel.h"
#include "testproduct.h"
#include "vcore.h"
#include "vprocess.h"
#include "windowgapwatch.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QSplitter>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTextStream>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <memory>

#include <csignal>
#include <sys/types.h>
#endif

using CorvaneTest::ModalAnswerer;

namespace {

// A render runs the real form filler and page drawer, a Java program among them: on a loaded
// machine the first one takes far longer than a signal's usual five seconds.
constexpr int PanelRenderWaitMs = 120000;

const QString Drawing = QStringLiteral("test001");
const QString FormImage = QStringLiteral("testconnector");

// The test product's connector sheet: document title, product and the four pin texts.
class PinSheet : public ConnectorMapWidget
{
public:
    explicit PinSheet(QWidget *parent)
        : ConnectorMapWidget(parent)
    {
        imageName = FormImage;
        title = QStringLiteral("P1 Connector");
        family = QStringLiteral("test");
        drawing = Drawing;
        revision = QStringLiteral("REV A");
        sheetText = QStringLiteral("1 OF 2");
    }

    bool render() override
    {
        ++renders;
        replacements.clear();
        replacements << QStringLiteral("DOCNO") << connectorDocName() << QStringLiteral("PRODUCT")
                     << model->productModel();
        const QStringList pins{QStringLiteral("AUDIO HI"), QStringLiteral("AUDIO LO (SHIELD)"), QStringLiteral("+28V"),
                               QStringLiteral("GROUND \\ CHASSIS")};
        for (int pin = 0; pin < pins.size(); ++pin)
            replacements << QString::number(pin + 1) << pins.at(pin);
        return ConnectorMapWidget::render();
    }

    int renders = 0;
};

class MapsPanel : public ConnectorMapPanel
{
public:
    explicit MapsPanel(CvnProductWidgets *productWidgets)
        : ConnectorMapPanel(productWidgets)
    {
    }

    void init() override
    {
        first = new PinSheet(this);
        second = new PinSheet(this);
        second->imageName = QStringLiteral("testinterconnect");
        second->title = QStringLiteral("Interconnect");
        connectorMaps << first << second;
        for (int i = 0; i < moreSheets; ++i) {
            auto *sheet = new PinSheet(this);
            sheet->imageName = QStringLiteral("testsheet%1").arg(i + 3);
            sheet->title = QStringLiteral("Sheet %1").arg(i + 3);
            connectorMaps << sheet;
        }
        ConnectorMapPanel::init();
    }

    int renders() const
    {
        int sum = 0;
        for (const ConnectorMapWidget *sheet : connectorMaps)
            sum += static_cast<const PinSheet *>(sheet)->renders;
        return sum;
    }

    // Sheets after the two above, each with its own form.
    int moreSheets = 0;
    PinSheet *first = nullptr;
    PinSheet *second = nullptr;
};

class MapsProduct : public TestProduct
{
public:
    ConnectorMapPanel *connectorMapPanel() const override { return maps; }
    MapsPanel *maps = nullptr;
};

// The page opened by the user while the drawing stand-in waits at its gate: the first sheet is
// being drawn in the background.
struct GatedPage
{
    GatedPage(const CorvaneTest::ProgramFolder &folder, CvnProductWidgets *widgets)
        : tools(folder, QSize(1530, 1980), true)
        , panel(widgets)
        , rendered(&panel, &ConnectorMapPanel::sheetRendered)
    {
        panel.init();
        panel.resize(900, 700);
        panel.show();
    }

    const CorvaneTest::StandInSheetTools tools;
    MapsPanel panel;
    QSignalSpy rendered;
};

// A product of many sheets whose report is asked for; the stand-in drawer waits at its gate.
struct ReportRoad
{
    ReportRoad(const CorvaneTest::ProgramFolder &folder, int moreSheets)
        : tools(folder, QSize(1530, 1980), true)
    {
        product->afterCreated();
        product->maps = new MapsPanel(product->widgets);
        product->maps->moreSheets = moreSheets;
        product->maps->init();
        product->addPanel(product->maps);
    }
    ~ReportRoad() { delete product; }

    void ask(QWidget *window)
    {
        product->printWhenSheetsDrawn(window, [this](const QString &html) {
            report = html;
            ++reports;
        });
    }

    const CorvaneTest::StandInSheetTools tools;
    MapsProduct *product = new MapsProduct;
    QString report;
    int reports = 0;
};

// A form filler installed as a wrapper that starts its worker as a child, not by exec, and waits
// for it (pdftk's starts its Java machine so): the worker writes its process id beside the tool
// and runs for ten minutes.
const QByteArray WrapperKeepingWorker =
    "sh -c 'echo $$ > \"$1.part\" && mv \"$1.part\" \"$1\" && exec sleep 600' worker \"$0.worker\"";

// The worker of such a wrapper, once it runs; 0 before.
qint64 wrapperWorker(const CorvaneTest::RecordingTool &tool)
{
    QFile file(tool.path() + QStringLiteral(".worker"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
}

QDialog *activeBox()
{
    return qobject_cast<QDialog *>(QApplication::activeModalWidget());
}

QString pdfText(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class tst_ConnectorMapPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void construction_titlesToolBarAndEmptyList();
    void sheetList_noWiderThanItsNames();
    void names_followSerialAndRevision_data();
    void names_followSerialAndRevision();
    void show_rendersTheSheetLookedAt();
    void formMissing_failureBoxAndStaysOutOfDate();
    void background_windowAnswersAndLastChoiceShown();
    void background_actionMeanwhile_waitsForTheDrawing_data();
    void background_actionMeanwhile_waitsForTheDrawing();
    void zoomActions_renderFirstThenActOnCurrentSheet();
    void refresh_drawsOffTheWindowThread();
    void modelChanges_outsideConnectorRows_keepPanelUpToDate();
    void report_holdsSheetPicturesOnlyWhenUpToDate();
    void report_manySheets_windowAnswersAndSheetLookedAtStays();
    void report_cancel_stopsTheDrawingAndDropsTheReport();
    void report_sheetFails_reportComesWithoutSheets();
    void busyBar_sheetListStaysWhereTheUserAims();
    void hungTool_sheetFailsAtItsLimitAndThePanelCloses();
    void hungTool_cancelClicked_endsItWhole_data();
    void hungTool_cancelClicked_endsItWhole();
    void stoppedTool_sheetSaysWhatHappenedAndHowToDrawIt_data();
    void stoppedTool_sheetSaysWhatHappenedAndHowToDrawIt();
    void sameSheetTwice_oneDrawingWritesItsFilesAtATime();

private:
    void installForms(bool second, int moreSheets = 0);
    void setSerial(const QString &serial);

    std::unique_ptr<CorvaneTest::ProgramFolder> m_folder;
    TestProduct *m_product = nullptr;
};

void tst_ConnectorMapPanel::initTestCase()
{
    m_folder = std::make_unique<CorvaneTest::ProgramFolder>();
    TestProduct::registerClass();
    g_cvnOptions = new CvnOptions(QStringList(), this);
    g_cvnOptions->setShowMessages(false);
    // The sheet views write their pictures into the working directory.
    QVERIFY(QDir::setCurrent(VCore::programPath(QString())));
}

void tst_ConnectorMapPanel::cleanupTestCase()
{
    m_folder.reset();
}

void tst_ConnectorMapPanel::init()
{
    // A fresh program folder: its tmp and pdfs come with the first sheet drawn.
    for (const char *folder : {"pdfs", "products", "tmp"})
        QDir(VCore::programPath(QLatin1String(folder))).removeRecursively();
    m_product = static_cast<TestProduct *>(TestProduct().create());
}

void tst_ConnectorMapPanel::cleanup()
{
    delete m_product;
    m_product = nullptr;
}

void tst_ConnectorMapPanel::installForms(bool second, int moreSheets)
{
    const QString form = QFINDTESTDATA("data/testconnector.cvnt");
    QVERIFY(!form.isEmpty());
    QDir().mkpath(VCore::programPath(QStringLiteral("products/") + Drawing));
    QVERIFY(QFile::copy(form, VCore::programPath(QStringLiteral("products/%1/%2.cvnt").arg(Drawing, FormImage))));
    if (second)
        QVERIFY(QFile::copy(form, VCore::programPath(QStringLiteral("products/%1/testinterconnect.cvnt").arg(Drawing))));
    for (int i = 0; i < moreSheets; ++i)
        QVERIFY(QFile::copy(form, VCore::programPath(QStringLiteral("products/%1/testsheet%2.cvnt").arg(Drawing).arg(i + 3))));
}

void tst_ConnectorMapPanel::setSerial(const QString &serial)
{
    m_product->model->productDataHeader(ProductDataHeader::CurrentHeader)
        ->setProductInfo(QStringLiteral("TEST-001"), serial, 0, QStringLiteral("A"));
}

void tst_ConnectorMapPanel::construction_titlesToolBarAndEmptyList()
{
    ConnectorMapPanel panel(m_product->widgets);
    QCOMPARE(panel.objectName(), QStringLiteral("ConnectorMapPanel"));
    QCOMPARE(panel.title, QStringLiteral("Connector Maps"));
    QCOMPARE(panel.group, QStringLiteral("ConnectorMaps"));
    QCOMPARE(panel.iconName, QStringLiteral(":icons/connectormap"));
    QVERIFY(panel.dirty);
    QStringList tips;
    for (QAction *action : panel.toolBar->actions()) {
        QCOMPARE(action->text(), QString());
        tips << action->toolTip();
        // Without a text, a button whose picture is missing shows nothing at all.
        auto *button = qobject_cast<QToolButton *>(panel.toolBar->widgetForAction(action));
        QVERIFY(button);
        QVERIFY2(!button->icon().isNull() && !button->icon().pixmap(24).isNull(), qPrintable(action->toolTip()));
    }
    QCOMPARE(tips, (QStringList{"Refresh", "Zoom In", "Zoom Out", "Zoom Fit", "Print..."}));
    panel.init();
    QCOMPARE(panel.titleLabel->text(), QStringLiteral("TEST-001 Connector Maps"));

    // Without sheets: rendering has nothing to do and the panel is up to date; the actions
    // have no sheet to act on.
    panel.renderAll();
    QVERIFY(!panel.dirty);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    panel.toolBar->actions().at(1)->trigger();
    QCOMPARE(panel.currentConnectorMapIndex(), -1);
}

// The list side is as wide as the longest sheet name (or its tool bar) needs; the sheet takes
// the rest, and the splitter still moves.
void tst_ConnectorMapPanel::sheetList_noWiderThanItsNames()
{
    const CorvaneTest::StandInSheetTools standIns(*m_folder, QSize(1530, 1980));
    QVERIFY(standIns.ready());
    MapsPanel panel(m_product->widgets);
    panel.init();
    panel.resize(1100, 700);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QWidget *listSide = panel.splitter->widget(0);
    const int need = qMax(panel.toolBar->sizeHint().width(), panel.sheetList->minimumWidth());
    QCOMPARE(listSide->width(), need);
    QVERIFY(panel.sheetStack->width() > 3 * listSide->width());
    // A wider window gives the sheet the room.
    panel.resize(1400, 700);
    QTRY_COMPARE(listSide->width(), need);

    // The handle dragged to the right: the list stays at its need.
    QSplitterHandle *handle = panel.splitter->handle(1);
    const QPoint grip = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, grip);
    QMouseEvent drag(QEvent::MouseMove, grip + QPoint(300, 0), handle->mapToGlobal(grip + QPoint(300, 0)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(handle, &drag);
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, grip + QPoint(300, 0));
    QCOMPARE(listSide->width(), need);
}

void tst_ConnectorMapPanel::names_followSerialAndRevision_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("revision");
    QTest::addColumn<QString>("fileSerial");
    QTest::addColumn<QString>("connectorTitle");
    QTest::addColumn<QString>("interconnectTitle");
    QTest::newRow("serial and revision") << "1234" << "REV B" << "1234" << "TEST-001 CONNECTOR MAP (S/N:1234) REV B."
                                         << "TEST-001 INTERCONNECT (S/N:1234) REV B.";
    QTest::newRow("no serial") << "" << "REV B" << "XXXXXX" << "TEST-001 CONNECTOR MAP REV B."
                               << "TEST-001 INTERCONNECT REV B.";
    QTest::newRow("no revision") << "77" << "" << "77" << "TEST-001 CONNECTOR MAP (S/N:77) ."
                                 << "TEST-001 INTERCONNECT (S/N:77) .";
    // The serial number comes from product memory: it cannot lead out of the folder.
    QTest::newRow("serial with path characters") << "../a b" << "REV A" << "___a_b"
                                                 << "TEST-001 CONNECTOR MAP (S/N:../a b) REV A."
                                                 << "TEST-001 INTERCONNECT (S/N:../a b) REV A.";
}

void tst_ConnectorMapPanel::names_followSerialAndRevision()
{
    QFETCH(QString, serial);
    QFETCH(QString, revision);
    QFETCH(QString, fileSerial);
    QFETCH(QString, connectorTitle);
    QFETCH(QString, interconnectTitle);
    ConnectorMapWidget sheet(nullptr);
    sheet.model = m_product->model;
    sheet.imageName = QStringLiteral("p1connector");
    sheet.drawing = QStringLiteral("va39001");
    sheet.serialNumber = serial;
    sheet.revision = revision;
    const QString dir = VCore::programFolder();
    QCOMPARE(sheet.formName(), dir + QStringLiteral("/products/va39001/p1connector.cvnt"));
    QCOMPARE(sheet.fdfName(), dir + QStringLiteral("/tmp/p1connector.fdf"));
    QCOMPARE(sheet.pdfName(), dir + QStringLiteral("/pdfs/va39001/p1connector(%1).pdf").arg(fileSerial));
    QCOMPARE(sheet.pngName(), dir + QStringLiteral("/pdfs/va39001/p1connector(%1).png").arg(fileSerial));
    QCOMPARE(sheet.connectorDocName(), connectorTitle);
    QCOMPARE(sheet.interconnectDocName(), interconnectTitle);
}

void tst_ConnectorMapPanel::show_rendersTheSheetLookedAt()
{
    installForms(true);
    setSerial(QStringLiteral("4711"));
    MapsPanel panel(m_product->widgets);
    panel.init();
    QCOMPARE(panel.sheetList->count(), 2);
    QCOMPARE(panel.sheetList->item(0)->text(), QStringLiteral("P1 Connector"));
    QCOMPARE(panel.sheetStack->widget(1), panel.second);
    QCOMPARE(panel.first->model, m_product->model);
    QCOMPARE(panel.first->renders, 0);

    panel.resize(900, 700);
    QSignalSpy rendered(&panel, &ConnectorMapPanel::sheetRendered);
    // A sheet that cannot be drawn says so in a box.
    ModalAnswerer failure(QMessageBox::Ok);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QVERIFY(rendered.wait(PanelRenderWaitMs));
    QVERIFY2(failure.texts().isEmpty(), qPrintable(failure.texts().join(QLatin1Char('\n'))));
    QCOMPARE(rendered.takeFirst(), (QVariantList{0, false}));
    // Only the sheet shown is drawn: the other waits until it is chosen.
    QVERIFY(panel.dirty);
    QCOMPARE(panel.first->renders, 1);
    QCOMPARE(panel.second->renders, 0);
    QCOMPARE(panel.currentConnectorMapIndex(), 0);
    QCOMPARE(panel.sheetStack->currentIndex(), 0);

    const QString pdf = VCore::programPath(QStringLiteral("pdfs/test001/testconnector(4711).pdf"));
    QCOMPARE(panel.first->pdfName(), pdf);
    QVERIFY(QFile::exists(pdf));
    QVERIFY(QFile::exists(VCore::programPath(QStringLiteral("tmp/testconnector.fdf"))));
    QVERIFY(!QFile::exists(VCore::programPath(QStringLiteral("pdfs/test001/testinterconnect(4711).pdf"))));
    // The sheet text follows the sheet's own pairs, once.
    QCOMPARE(panel.first->replacements.mid(12), (QStringList{"SHEET", "1 OF 2"}));
    QCOMPARE(panel.first->replacements.count(QStringLiteral("SHEET")), 1);

    const QString text = pdfText(pdf);
    for (const QString &value : {QStringLiteral("TEST-001 CONNECTOR MAP (S/N:4711) REV A."), QStringLiteral("AUDIO HI"),
                                 QStringLiteral("AUDIO LO (SHIELD)"), QStringLiteral("+28V"),
                                 QStringLiteral("GROUND \\ CHASSIS"), QStringLiteral("1 OF 2")})
        QVERIFY2(text.contains(value), qPrintable(value + QStringLiteral(" not in:\n") + text));
    QVERIFY(text.contains(QLatin1String("TEST-001")));

    QCOMPARE(panel.first->image.size(), QSize(1530, 1980));
    QVERIFY(panel.first->fitMode);
    QVERIFY(panel.first->imageLabel->height() <= panel.first->height());
    // The pictures were made in the working directory and removed again.
    QVERIFY(!QFile::exists(QStringLiteral("testconnector(4711).png")));

    // Pictures for a person to look at, when asked for.
    const QString shots = qEnvironmentVariable("CORVANE_SHOTS_DIR");
    if (!shots.isEmpty()) {
        QDir().mkpath(shots);
        QVERIFY(panel.grab().save(shots + QStringLiteral("/connector-map.png")));
    }

    // Choosing the second sheet in the list draws and shows it; then all are up to date. Its form
    // and texts are the first one's, filled and drawn by the real tools above: stand-ins from here.
    const CorvaneTest::StandInSheetTools standIns(*m_folder, QSize(1530, 1980));
    QVERIFY(standIns.ready());
    const auto choose = [&panel](int row) {
        QTest::mouseClick(panel.sheetList->viewport(), Qt::LeftButton, Qt::NoModifier,
                          panel.sheetList->visualItemRect(panel.sheetList->item(row)).center());
    };
    choose(1);
    QCOMPARE(panel.sheetStack->currentWidget(), panel.second);
    QVERIFY(rendered.wait(PanelRenderWaitMs));
    QCOMPARE(panel.second->renders, 1);
    QCOMPARE(panel.second->image.size(), QSize(1530, 1980));
    QVERIFY(QFile::exists(VCore::programPath(QStringLiteral("pdfs/test001/testinterconnect(4711).pdf"))));
    QVERIFY(!panel.dirty);
    choose(0);
    QCOMPARE(panel.first->renders, 1);

    // Out of date again: each sheet is drawn anew when it is looked at, once.
    panel.setDirty(true);
    choose(1);
    QVERIFY(rendered.wait(PanelRenderWaitMs));
    QCOMPARE(panel.second->renders, 2);
    QCOMPARE(panel.first->renders, 1);
    QVERIFY(panel.dirty);
    choose(0);
    QVERIFY(rendered.wait(PanelRenderWaitMs));
    choose(1);
    QCOMPARE(panel.first->renders, 2);
    QCOMPARE(panel.second->renders, 2);
    QVERIFY(!panel.dirty);
}

void tst_ConnectorMapPanel::formMissing_failureBoxAndStaysOutOfDate()
{
    installForms(false);
    MapsPanel panel(m_product->widgets);
    panel.init();
    panel.sheetList->setCurrentRow(1);

    ModalAnswerer answer(QMessageBox::Ok);
    QSignalSpy rendered(&panel, &ConnectorMapPanel::sheetRendered);
    panel.show();
    QVERIFY(rendered.wait(PanelRenderWaitMs));
    QCOMPARE(rendered.takeFirst(), (QVariantList{1, true}));
    QVERIFY(answer.answered());
    QCOMPARE(answer.title(), QStringLiteral("Error Generating Pdf"));
    QCOMPARE(answer.icon(), QMessageBox::Critical);
    QVERIFY(!answer.text().isEmpty());
    QVERIFY(panel.dirty);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    // The sheet shown failed, once; the other was not looked at.
    QCOMPARE(panel.second->renders, 1);
    QVERIFY(panel.second->image.isNull());
    QCOMPARE(panel.first->renders, 0);
    QVERIFY(panel.first->image.isNull());
    QCOMPARE(panel.currentConnectorMapIndex(), 1);

    // The next show tries the sheet again.
    const CorvaneTest::StandInSheetTools standIns(*m_folder, QSize(1530, 1980));
    QVERIFY(standIns.ready());
    QVERIFY(QFile::copy(QFINDTESTDATA("data/testconnector.cvnt"),
                        VCore::programPath(QStringLiteral("products/test001/testinterconnect.cvnt"))));
    panel.hide();
    panel.show();
    QVERIFY(rendered.wait(PanelRenderWaitMs));
    QCOMPARE(rendered.takeFirst(), (QVariantList{1, false}));
    QCOMPARE(panel.second->renders, 2);
    QVERIFY(!panel.second->image.isNull());
    QCOMPARE(panel.first->renders, 0);
    QVERIFY(panel.dirty);
    QVERIFY(QFile::exists(VCore::programPath(QStringLiteral("pdfs/test001/testinterconnect(XXXXXX).pdf"))));
}

void tst_ConnectorMapPanel::background_windowAnswersAndLastChoiceShown()
{
    installForms(true);
    GatedPage page(*m_folder, m_product->widgets);
    QVERIFY(page.tools.ready());
    QVERIFY(QTest::qWaitForWindowExposed(&page.panel));
    QVERIFY(page.panel.busyIndicator->isVisible());

    // The first sheet is being drawn: timers fire and a click on the second sheet is taken.
    QTimer tick;
    QSignalSpy ticked(&tick, &QTimer::timeout);
    tick.start(0);
    QVERIFY(ticked.wait());
    QTest::mouseClick(page.panel.sheetList->viewport(), Qt::LeftButton, Qt::NoModifier,
                      page.panel.sheetList->visualItemRect(page.panel.sheetList->item(1)).center());
    QCOMPARE(page.panel.currentConnectorMapIndex(), 1);
    QVERIFY(page.panel.busyIndicator->isVisible());
    QVERIFY(page.rendered.isEmpty());
    // The first sheet's drawing stops at once (its drawer would wait at the gate for ten seconds)
    // and the page says that the second is drawn now.
    QTRY_COMPARE_WITH_TIMEOUT(
        page.panel.drawingLabel->text(),
        QStringLiteral(
            "Drawing the sheet \"Interconnect\": filling its form and drawing its page..."),
        8000);
    QVERIFY(page.rendered.isEmpty());

    // The first sheet's picture is dropped; the second, chosen last, is drawn and shown.
    page.tools.setGateOpen(true);
    QVERIFY(page.rendered.wait(PanelRenderWaitMs));
    QCOMPARE(page.rendered.takeFirst(), (QVariantList{1, false}));
    QCOMPARE(page.panel.first->renders, 1);
    QCOMPARE(page.panel.second->renders, 1);
    QVERIFY(page.panel.first->image.isNull());
    QCOMPARE(page.panel.second->image.size(), QSize(1530, 1980));
    QCOMPARE(page.panel.sheetStack->currentWidget(), page.panel.second);
    QVERIFY(page.panel.busyIndicator->isHidden());
    QVERIFY(page.rendered.isEmpty());
    QVERIFY(page.panel.dirty);

    // The configuration changes while the first sheet is drawn: it is drawn again from the new one.
    page.tools.setGateOpen(false);
    QTest::keyClick(page.panel.sheetList, Qt::Key_Home);
    QVERIFY(page.panel.busyIndicator->isVisible());
    QCOMPARE(page.panel.first->renders, 2);
    page.panel.setDirty(true);
    page.tools.setGateOpen(true);
    QVERIFY(page.rendered.wait(PanelRenderWaitMs));
    QCOMPARE(page.rendered.takeFirst(), (QVariantList{0, false}));
    QCOMPARE(page.panel.first->renders, 3);
    QVERIFY(!page.panel.first->image.isNull());
    QVERIFY(page.panel.busyIndicator->isHidden());
    QVERIFY(page.panel.dirty);
}

void tst_ConnectorMapPanel::background_actionMeanwhile_waitsForTheDrawing_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("renders");
    QTest::addColumn<bool>("zoomed");
    // Tool bar actions: refresh, zoom in, zoom out, zoom fit, print.
    QTest::newRow("zoom in") << 1 << 1 << true;
    QTest::newRow("zoom fit") << 3 << 1 << false;
    // The drawing under way is dropped and the sheet drawn once more.
    QTest::newRow("refresh") << 0 << 2 << false;
}

// The window never waits for a drawing: what the user chooses meanwhile acts once it ends.
void tst_ConnectorMapPanel::background_actionMeanwhile_waitsForTheDrawing()
{
    QFETCH(int, action);
    QFETCH(int, renders);
    QFETCH(bool, zoomed);
    installForms(true);
    GatedPage page(*m_folder, m_product->widgets);
    QVERIFY(page.tools.ready());
    QCOMPARE(page.panel.first->renders, 1);
    QVERIFY(QTest::qWaitForWindowExposed(&page.panel));
    QVERIFY(page.panel.busyIndicator->isVisible());

    // Chosen while the drawer waits at its gate: nothing is drawn on the spot.
    page.panel.toolBar->actions().at(action)->trigger();
    QCOMPARE(page.panel.first->renders, 1);
    QVERIFY(page.panel.busyIndicator->isVisible());
    QVERIFY(page.rendered.isEmpty());
    QVERIFY(page.panel.first->fitMode);

    page.tools.setGateOpen(true);
    QVERIFY(page.rendered.wait(PanelRenderWaitMs));
    QCOMPARE(page.rendered.takeFirst(), (QVariantList{0, false}));
    QCOMPARE(page.panel.first->renders, renders);
    QCOMPARE(page.panel.first->image.size(), QSize(1530, 1980));
    QCOMPARE(page.panel.first->fitMode, !zoomed);
    QVERIFY(page.panel.busyIndicator->isHidden());
    QVERIFY(page.rendered.isEmpty());
}

void tst_ConnectorMapPanel::zoomActions_renderFirstThenActOnCurrentSheet()
{
    installForms(true);
    const CorvaneTest::StandInSheetTools standIns(*m_folder, QSize(1530, 1980));
    QVERIFY(standIns.ready());
    MapsPanel panel(m_product->widgets);
    panel.init();
    panel.resize(800, 600);
    QSignalSpy rendered(&panel, &ConnectorMapPanel::sheetRendered);
    QCOMPARE(panel.first->renders, 0);
    QAction *zoomIn = panel.toolBar->actions().at(1);
    QAction *zoomFit = panel.toolBar->actions().at(3);
    // Zooming draws the sheet it acts on, the first when none was chosen, then zooms it.
    zoomIn->trigger();
    QCOMPARE(panel.currentConnectorMapIndex(), 0);
    QVERIFY(rendered.wait(PanelRenderWaitMs));
    QCOMPARE(rendered.takeFirst(), (QVariantList{0, false}));
    QCOMPARE(panel.first->renders, 1);
    QCOMPARE(panel.second->renders, 0);
    QVERIFY(!panel.first->fitMode);
    QVERIFY(panel.second->fitMode);
    // Up to date: the zoom acts at once, nothing drawn.
    const double zoomed = panel.first->scaleFactor;
    zoomIn->trigger();
    QCOMPARE(panel.first->scaleFactor, zoomed * 1.25);
    QCOMPARE(panel.first->renders, 1);
    zoomFit->trigger();
    QVERIFY(panel.first->fitMode);
    // Refresh draws the sheet looked at anew, even when up to date; the other when it is chosen.
    panel.toolBar->actions().at(0)->trigger();
    QVERIFY(rendered.wait(PanelRenderWaitMs));
    QCOMPARE(rendered.takeFirst(), (QVariantList{0, false}));
    QCOMPARE(panel.first->renders, 2);
    QCOMPARE(panel.second->renders, 0);
    QVERIFY(panel.dirty);
    QVERIFY(rendered.isEmpty());
}

// No drawing under way: Refresh hands the drawing to the background and the window goes on.
void tst_ConnectorMapPanel::refresh_drawsOffTheWindowThread()
{
    installForms(true);
    GatedPage page(*m_folder, m_product->widgets);
    QVERIFY(page.tools.ready());
    QVERIFY(QTest::qWaitForWindowExposed(&page.panel));
    page.tools.setGateOpen(true);
    QVERIFY(page.rendered.wait(PanelRenderWaitMs));
    QCOMPARE(page.rendered.takeFirst(), (QVariantList{0, false}));
    QVERIFY(page.panel.busyIndicator->isHidden());
    const QImage before = page.panel.first->image;
    QVERIFY(!before.isNull());

    page.tools.setGateOpen(false);
    page.panel.toolBar->actions().at(0)->trigger();
    // Returned with the drawer still at its gate: the sheet is being drawn in the background.
    QVERIFY(page.panel.busyIndicator->isVisible());
    QVERIFY(page.rendered.isEmpty());
    QCOMPARE(page.panel.second->renders, 0);
    QVERIFY(page.panel.dirty);
    QTimer tick;
    QSignalSpy ticked(&tick, &QTimer::timeout);
    tick.start(0);
    QVERIFY(ticked.wait());

    page.tools.setGateOpen(true);
    QVERIFY(page.rendered.wait(PanelRenderWaitMs));
    QCOMPARE(page.rendered.takeFirst(), (QVariantList{0, false}));
    QCOMPARE(page.panel.first->renders, 2);
    QCOMPARE(page.panel.first->image.size(), QSize(1530, 1980));
    QCOMPARE(page.panel.second->renders, 0);
    QVERIFY(page.panel.busyIndicator->isHidden());
}

void tst_ConnectorMapPanel::modelChanges_outsideConnectorRows_keepPanelUpToDate()
{
    MapsPanel panel(m_product->widgets);
    panel.init();
    panel.setDirty(false);
    // The test model has no row that affects the connectors.
    m_product->widgets->setModelData(TestModel::FirstTextRow, QStringLiteral("ABCD"));
    QVERIFY(!panel.dirty);
    panel.reset();
    QVERIFY(panel.dirty);
}

void tst_ConnectorMapPanel::report_holdsSheetPicturesOnlyWhenUpToDate()
{
    installForms(true);
    const CorvaneTest::StandInSheetTools standIns(*m_folder, QSize(1530, 1980));
    QVERIFY(standIns.ready());
    auto *product = new MapsProduct;
    product->afterCreated();
    product->maps = new MapsPanel(product->widgets);
    product->maps->init();
    product->addPanel(product->maps);
    auto deleteProduct = qScopeGuard([product] { delete product; });

    QString compared;
    QTextStream compareStream(&compared);
    product->maps->output(compareStream, product->maps);
    QCOMPARE(compared, QString()); // out of date: nothing
    QVERIFY(!product->print().contains(QLatin1String("connectormap")));
    QCOMPARE(product->maps->renders(), 0);

    // The report road draws the out-of-date sheets first.
    QString report;
    product->printWhenSheetsDrawn(nullptr, [&report](const QString &html) { report = html; });
    QTRY_VERIFY_WITH_TIMEOUT(!report.isEmpty(), PanelRenderWaitMs);
    QVERIFY(!product->maps->dirty);
    QVERIFY(report.contains(QLatin1String("<h2 class='connectormaps'>Connector Maps</h2>\n")));
    QVERIFY(report.contains(QLatin1String("<div class='connectormap'><h3>P1 Connector</h3>\n<img src='data:image/png;base64,")));
    QVERIFY(report.contains(QLatin1String("<div class='connectormap'><h3>Interconnect</h3>\n<img src='data:image/png;base64,")));
    QCOMPARE(report.count(QLatin1String("<div class='connectormap'>")), 2);
    // Each picture is the sheet's page as drawn.
    const QRegularExpression p1Picture(
        QStringLiteral("<h3>P1 Connector</h3>\n<img src='data:image/png;base64,([^']*)'"));
    const QImage p1 = QImage::fromData(
        QByteArray::fromBase64(p1Picture.match(report).captured(1).toLatin1()), "PNG");
    QVERIFY(!product->maps->first->image.isNull());
    QCOMPARE(p1.convertToFormat(QImage::Format_RGB32),
             product->maps->first->image.convertToFormat(QImage::Format_RGB32));
    // Up to date: the next report draws nothing and comes at once.
    report.clear();
    product->printWhenSheetsDrawn(nullptr, [&report](const QString &html) { report = html; });
    QCOMPARE(report.count(QLatin1String("<div class='connectormap'>")), 2);
    QCOMPARE(product->maps->renders(), 2);

    // A comparison with another product's panel holds no connector maps.
    MapsPanel other(product->widgets);
    other.init();
    QString diff;
    QTextStream diffStream(&diff);
    product->maps->output(diffStream, &other);
    QCOMPARE(diff, QString());
}

// The report of a product of many sheets waits for them drawn in the background: the window
// answers all along, the box tells how far the drawing is, and the sheet looked at stays.
void tst_ConnectorMapPanel::report_manySheets_windowAnswersAndSheetLookedAtStays()
{
    constexpr int MoreSheets = 8;
    installForms(true, MoreSheets);
    ReportRoad road(*m_folder, MoreSheets);
    QVERIFY(road.tools.ready());
    MapsPanel *panel = road.product->maps;
    QSignalSpy rendered(panel, &ConnectorMapPanel::sheetRendered);
    panel->resize(900, 700);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    // The user looks at the third sheet; only that one is drawn.
    QListWidget *list = panel->sheetList;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(2)).center());
    road.tools.setGateOpen(true);
    QVERIFY(rendered.wait(PanelRenderWaitMs));
    QCOMPARE(rendered.takeFirst(), (QVariantList{2, false}));
    QTRY_VERIFY(panel->busyIndicator->isHidden());
    QVERIFY(panel->dirty);

    road.tools.setGateOpen(false);
    QSignalSpy progress(panel, &ConnectorMapPanel::allSheetsProgress);
    QSignalSpy shown(panel, &ConnectorMapPanel::sheetRendered);
    // Each sheet shown closes the gate before the next one's drawer starts.
    connect(panel, &ConnectorMapPanel::sheetRendered, this, [&road] { road.tools.setGateOpen(false); });
    CorvaneTest::WindowGapWatch watch;
    road.ask(panel);
    QTRY_VERIFY(activeBox());
    QDialog *box = activeBox();
    QCOMPARE(box->windowTitle(), QStringLiteral("Configuration Data Report"));
    const auto boxText = [box] { return box->findChild<QLabel *>()->text(); };
    QCOMPARE(boxText(), QStringLiteral("Drawing the connector sheets for the report: 1 of 10 drawn."));
    // Every drawer waits at its gate, and the window goes on meanwhile: the drawing never holds
    // it, which a bound on its gaps could not tell from a loaded machine.
    for (int left = 1 + MoreSheets; left > 0; --left) {
        watch.restart();
        QTRY_VERIFY(watch.ticks() > 20);
        QCOMPARE(road.reports, 0);
        const int before = shown.count();
        road.tools.setGateOpen(true);
        QTRY_VERIFY_WITH_TIMEOUT(shown.count() > before, PanelRenderWaitMs);
    }
    QTRY_COMPARE_WITH_TIMEOUT(road.reports, 1, PanelRenderWaitMs);

    QCOMPARE(road.report.count(QLatin1String("<div class='connectormap'>")), 2 + MoreSheets);
    QVERIFY(road.report.contains(QLatin1String("<h3>Sheet 10</h3>")));
    // Told after every sheet but the last, which ends the wait.
    QList<int> drawn;
    for (const QVariantList &step : qAsConst(progress)) {
        QCOMPARE(step.at(1).toInt(), 2 + MoreSheets);
        drawn << step.at(0).toInt();
    }
    QCOMPARE(drawn, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    QVERIFY(!panel->dirty);
    QCOMPARE(panel->currentConnectorMapIndex(), 2);
    QCOMPARE(panel->sheetStack->currentIndex(), 2);
    QTRY_VERIFY(!activeBox());
    QVERIFY(panel->busyIndicator->isHidden());
    // Each sheet drawn once for the report; the first was dropped once when the user chose the third.
    QCOMPARE(panel->renders(), 2 + MoreSheets + 1);
}

void tst_ConnectorMapPanel::report_cancel_stopsTheDrawingAndDropsTheReport()
{
    constexpr int MoreSheets = 2;
    installForms(true, MoreSheets);
    ReportRoad road(*m_folder, MoreSheets);
    QVERIFY(road.tools.ready());
    MapsPanel *panel = road.product->maps;
    road.ask(nullptr);
    QTRY_VERIFY(activeBox());
    QCOMPARE(panel->first->renders, 1);
    QVERIFY(panel->busyIndicator->isVisibleTo(panel));
    auto *buttons = activeBox()->findChild<QDialogButtonBox *>();
    QVERIFY(buttons);
    QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    QTRY_VERIFY(!activeBox());

    // The sheet under way ends; no other is drawn and no report comes.
    road.tools.setGateOpen(true);
    QTRY_VERIFY_WITH_TIMEOUT(panel->busyIndicator->isHidden(), PanelRenderWaitMs);
    QCOMPARE(panel->renders(), 1);
    QVERIFY(panel->first->image.isNull());
    QVERIFY(panel->dirty);
    QCOMPARE(road.reports, 0);
    QCOMPARE(panel->currentConnectorMapIndex(), -1);

    // Asked again, the report comes whole.
    road.ask(nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(road.reports, 1, PanelRenderWaitMs);
    QCOMPARE(road.report.count(QLatin1String("<div class='connectormap'>")), 2 + MoreSheets);
    QCOMPARE(panel->renders(), 1 + 2 + MoreSheets);
}

// A sheet that cannot be generated says so and ends the wait: the report comes without sheets.
void tst_ConnectorMapPanel::report_sheetFails_reportComesWithoutSheets()
{
    installForms(false);
    ReportRoad road(*m_folder, 0);
    QVERIFY(road.tools.ready());
    road.tools.setGateOpen(true);
    ModalAnswerer failure(QMessageBox::Ok);
    road.ask(nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(road.reports, 1, PanelRenderWaitMs);
    QVERIFY(failure.answered());
    QCOMPARE(failure.title(), QStringLiteral("Error Generating Pdf"));
    QVERIFY(road.report.contains(QLatin1String("</html>")));
    QVERIFY(!road.report.contains(QLatin1String("connectormap")));
    QVERIFY(road.product->maps->dirty);
    QCOMPARE(road.product->maps->first->renders, 1);
    QCOMPARE(road.product->maps->second->renders, 1);
    QTRY_VERIFY(!activeBox());
}

// The bar that shows while a sheet is drawn takes no room from the list: a click aimed at a
// sheet right after Refresh lands on that sheet.
void tst_ConnectorMapPanel::busyBar_sheetListStaysWhereTheUserAims()
{
    installForms(true);
    GatedPage page(*m_folder, m_product->widgets);
    QVERIFY(page.tools.ready());
    QVERIFY(QTest::qWaitForWindowExposed(&page.panel));
    page.tools.setGateOpen(true);
    QVERIFY(page.rendered.wait(PanelRenderWaitMs));
    QCOMPARE(page.rendered.takeFirst(), (QVariantList{0, false}));
    QTRY_VERIFY(page.panel.busyIndicator->isHidden());
    // The page at rest, as the user sees it.
    QCoreApplication::processEvents();
    QListWidget *list = page.panel.sheetList;
    const QPoint listAt = list->mapToGlobal(QPoint());
    const QPoint aim = list->viewport()->mapToGlobal(list->visualItemRect(list->item(1)).center());

    page.tools.setGateOpen(false);
    QWidget *refresh = page.panel.toolBar->widgetForAction(page.panel.toolBar->actions().at(0));
    QTest::mouseClick(refresh, Qt::LeftButton);
    QVERIFY(page.panel.busyIndicator->isVisible());
    // What the window does before the user's next click reaches it.
    QCoreApplication::processEvents();
    QCOMPARE(list->mapToGlobal(QPoint()), listAt);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->viewport()->mapFromGlobal(aim));
    QCOMPARE(page.panel.currentConnectorMapIndex(), 1);
    page.tools.setGateOpen(true);
    QVERIFY(page.rendered.wait(PanelRenderWaitMs));
    QCOMPARE(page.rendered.takeFirst(), (QVariantList{1, false}));
}

// A form filler that never ends: the sheet fails at the tools' time limit saying why, and a panel
// that goes while such a drawing is under way (its window closing) ends the drawing at once.
void tst_ConnectorMapPanel::hungTool_sheetFailsAtItsLimitAndThePanelCloses()
{
    installForms(false);
    const CorvaneTest::RecordingTool hung(*m_folder, QStringLiteral("pdftk"), WrapperKeepingWorker);
    const int limit = VProcess::timeLimit();
    qint64 worker = 0;
    const auto restore = qScopeGuard([limit, &hung, &worker] {
        VProcess::setTimeLimit(limit);
        if (worker > 0 && CorvaneTest::processRuns(worker))
            ::kill(pid_t(worker), SIGKILL);
        QFile::remove(hung.path());
        QFile::remove(hung.path() + QStringLiteral(".worker"));
    });
    // No limit until the worker runs: a loaded machine may take its time to start it.
    VProcess::setTimeLimit(0);
    {
        MapsPanel panel(m_product->widgets);
        panel.init();
        ModalAnswerer failure(QMessageBox::Ok);
        QSignalSpy rendered(&panel, &ConnectorMapPanel::sheetRendered);
        panel.show();
        QTRY_VERIFY_WITH_TIMEOUT((worker = wrapperWorker(hung)) > 0, PanelRenderWaitMs);
        QVERIFY(CorvaneTest::processRuns(worker));
        VProcess::setTimeLimit(500);
        QVERIFY(rendered.wait(PanelRenderWaitMs));
        QCOMPARE(rendered.takeFirst(), (QVariantList{0, true}));
        QTRY_VERIFY(failure.answered());
        QCOMPARE(failure.title(), QStringLiteral("Error Generating Pdf"));
        // The tool and the sheet by name, not the command line.
        QCOMPARE(failure.text(), QStringLiteral("The sheet \"P1 Connector\" could not be filled: pdftk did not end "
                                                "within 0.5 s and was stopped."));
        QVERIFY(panel.dirty);
        QVERIFY(panel.first->image.isNull());
        // Nothing of the tool runs on, its worker included.
        QTRY_VERIFY_WITH_TIMEOUT(!CorvaneTest::processRuns(worker), 10000);
    }

    // Without a limit, only the panel's going ends the tool: were it waited for, the test would
    // hang here until its guard stops it.
    VProcess::setTimeLimit(0);
    hung.reset();
    auto panel = std::make_unique<MapsPanel>(m_product->widgets);
    panel->init();
    panel->show();
    QTRY_VERIFY_WITH_TIMEOUT(hung.ran(), PanelRenderWaitMs);
    QVERIFY(panel->busyIndicator->isVisible());
    panel.reset();
}

// The page says which sheet is drawn, with a Cancel: a click, or Return or Enter on the focused
// button, ends the tool whole, its worker included, without a box; the sheet stays undrawn, and a
// Refresh draws it.
void tst_ConnectorMapPanel::hungTool_cancelClicked_endsItWhole_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("click") << 0;
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

void tst_ConnectorMapPanel::hungTool_cancelClicked_endsItWhole()
{
    QFETCH(int, key);
    installForms(false);
    const int limit = VProcess::timeLimit();
    VProcess::setTimeLimit(0);
    qint64 worker = 0;
    auto hung = std::make_unique<CorvaneTest::RecordingTool>(*m_folder, QStringLiteral("pdftk"), WrapperKeepingWorker);
    const QString workerFile = hung->path() + QStringLiteral(".worker");
    const auto restore = qScopeGuard([limit, &worker, workerFile] {
        VProcess::setTimeLimit(limit);
        if (worker > 0 && CorvaneTest::processRuns(worker))
            ::kill(pid_t(worker), SIGKILL);
        QFile::remove(workerFile);
    });
    MapsPanel panel(m_product->widgets);
    panel.init();
    QSignalSpy rendered(&panel, &ConnectorMapPanel::sheetRendered);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QTRY_VERIFY_WITH_TIMEOUT((worker = wrapperWorker(*hung)) > 0, PanelRenderWaitMs);
    QVERIFY(CorvaneTest::processRuns(worker));
    QVERIFY(panel.drawingBox->isVisible());
    QCOMPARE(panel.drawingLabel->text(),
             QStringLiteral("Drawing the sheet \"P1 Connector\": filling its form and drawing its page..."));
    QVERIFY(panel.busyIndicator->isVisible());
    QVERIFY(panel.cancelButton->isVisible());

    if (key == 0) {
        QTest::mouseClick(panel.cancelButton, Qt::LeftButton);
    } else {
        panel.activateWindow();
        panel.cancelButton->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(panel.cancelButton->hasFocus());
        QTest::keyClick(panel.cancelButton, Qt::Key(key));
    }
    QTRY_VERIFY_WITH_TIMEOUT(!CorvaneTest::processRuns(worker), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!panel.isDrawing(), PanelRenderWaitMs);
    QVERIFY(!activeBox());
    QVERIFY(rendered.isEmpty());
    QVERIFY(panel.first->image.isNull());
    QCOMPARE(
        panel.drawingLabel->text(),
        QStringLiteral("The sheet \"P1 Connector\" was not drawn: cancelled. Refresh (the first "
                       "button above the list of sheets) draws it."));
    QVERIFY(panel.drawingBox->isVisible());
    QVERIFY(panel.busyIndicator->isHidden());
    QVERIFY(panel.cancelButton->isHidden());

    // With working tools, Refresh draws the sheet and the box goes.
    hung.reset();
    const CorvaneTest::StandInSheetTools tools(*m_folder, QSize(1530, 1980));
    QVERIFY(tools.ready());
    QTest::mouseClick(panel.toolBar->widgetForAction(panel.toolBar->actions().at(0)), Qt::LeftButton);
    QVERIFY(rendered.wait(PanelRenderWaitMs));
    QCOMPARE(rendered.takeFirst(), (QVariantList{0, false}));
    QVERIFY(!panel.first->image.isNull());
    QTRY_VERIFY(panel.drawingBox->isHidden());
}

// A sheet whose tool was stopped, at the time limit or by Cancel, says in its own place that it was
// not drawn, why, and that Refresh draws it: a box, when there is one, goes; the place stays. With
// working tools, Refresh draws it.
void tst_ConnectorMapPanel::stoppedTool_sheetSaysWhatHappenedAndHowToDrawIt_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("said");
    QTest::newRow("form filler at its limit")
        << QStringLiteral("pdftk") << false
        << QStringLiteral("The sheet \"P1 Connector\" was not drawn: pdftk did not end within "
                          "0.5 s and was stopped. "
                          "Refresh (the first button above the list of sheets) draws it.");
    QTest::newRow("page drawer at its limit")
        << QStringLiteral("gs") << false
        << QStringLiteral("The sheet \"P1 Connector\" was not drawn: gs did not end within 0.5 s "
                          "and was stopped. "
                          "Refresh (the first button above the list of sheets) draws it.");
    QTest::newRow("cancelled")
        << QStringLiteral("pdftk") << true
        << QStringLiteral("The sheet \"P1 Connector\" was not drawn: cancelled. Refresh (the first "
                          "button above the list of sheets) draws it.");
}

void tst_ConnectorMapPanel::stoppedTool_sheetSaysWhatHappenedAndHowToDrawIt()
{
    QFETCH(QString, tool);
    QFETCH(bool, cancel);
    QFETCH(QString, said);
    installForms(false);
    auto tools = std::make_unique<CorvaneTest::StandInSheetTools>(*m_folder, QSize(1530, 1980));
    QVERIFY(tools->ready());
    // The one tool that hangs, in the stand-in's place.
    auto hung = std::make_unique<CorvaneTest::RecordingTool>(*m_folder, tool, WrapperKeepingWorker);
    const QString workerFile = hung->path() + QStringLiteral(".worker");
    const int limit = VProcess::timeLimit();
    qint64 worker = 0;
    const auto restore = qScopeGuard([limit, &worker, workerFile] {
        VProcess::setTimeLimit(limit);
        if (worker > 0 && CorvaneTest::processRuns(worker))
            ::kill(pid_t(worker), SIGKILL);
        QFile::remove(workerFile);
    });
    // No limit until the worker runs: a loaded machine may take its time to start it.
    VProcess::setTimeLimit(0);
    MapsPanel panel(m_product->widgets);
    panel.init();
    ModalAnswerer failure(QMessageBox::Ok);
    QSignalSpy rendered(&panel, &ConnectorMapPanel::sheetRendered);
    panel.resize(900, 700);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QTRY_VERIFY_WITH_TIMEOUT((worker = wrapperWorker(*hung)) > 0, PanelRenderWaitMs);
    if (cancel)
        QTest::mouseClick(panel.cancelButton, Qt::LeftButton);
    else
        VProcess::setTimeLimit(500);
    QTRY_VERIFY_WITH_TIMEOUT(!panel.isDrawing(), PanelRenderWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!CorvaneTest::processRuns(worker), 10000);
    // A form that could not be filled is told in a box as well.
    QCOMPARE(failure.answered(), tool == QLatin1String("pdftk") && !cancel);
    QVERIFY(!activeBox());

    QLabel *place = panel.first->imageLabel;
    QCOMPARE(place->text(), said);
    QVERIFY(place->isVisible());
    QCOMPARE(place->size(), panel.first->viewport()->size());
    QVERIFY(place->wordWrap());
    QVERIFY(panel.first->image.isNull());
    // Pictures for a person to look at, when asked for.
    const QString shots = qEnvironmentVariable("CORVANE_SHOTS_DIR");
    if (!shots.isEmpty()) {
        QDir().mkpath(shots);
        const QString tag = QString::fromLatin1(QTest::currentDataTag())
                                .replace(QLatin1Char(' '), QLatin1Char('-'));
        QVERIFY(
            panel.grab().save(shots + QStringLiteral("/connector-map-not-drawn-%1.png").arg(tag)));
    }
    // It keeps its place when the page changes size.
    panel.resize(700, 500);
    QTRY_COMPARE(place->size(), panel.first->viewport()->size());

    // With working tools, Refresh draws the sheet in that place.
    VProcess::setTimeLimit(0);
    hung.reset();
    tools.reset();
    tools = std::make_unique<CorvaneTest::StandInSheetTools>(*m_folder, QSize(1530, 1980));
    QVERIFY(tools->ready());
    rendered.clear();
    QTest::mouseClick(panel.toolBar->widgetForAction(panel.toolBar->actions().at(0)),
                      Qt::LeftButton);
    QVERIFY(rendered.wait(PanelRenderWaitMs));
    QCOMPARE(rendered.takeFirst(), (QVariantList{0, false}));
    QCOMPARE(panel.first->image.size(), QSize(1530, 1980));
    QVERIFY(place->text().isEmpty());
}

// Two drawings of one sheet (a product switched while its sheet draws) write the same form data,
// sheet and picture files: the second waits for the first to end. The drawer holds each drawing
// until the form of another has been filled or a while has passed; the order of the tools' runs
// shows whether the second filled the form while the first was still drawing.
void tst_ConnectorMapPanel::sameSheetTwice_oneDrawingWritesItsFilesAtATime()
{
    installForms(false);
    const QString order = VCore::programPath(QStringLiteral("bin/order.log"));
    QFile::remove(order);
    const CorvaneTest::StandInSheetTools tools(*m_folder, QSize(1530, 1980));
    QVERIFY(tools.ready());
    const CorvaneTest::RecordingTool filler(*m_folder, QStringLiteral("pdftk"),
                                            "echo fill >> \"$(dirname \"$0\")/order.log\"; cp \"$1\" \"$5\"");
    const CorvaneTest::RecordingTool drawer(
        *m_folder, QStringLiteral("gs"),
        "log=\"$(dirname \"$0\")/order.log\"; n=0\n"
        "while [ \"$(grep -c fill \"$log\")\" -lt 2 ] && [ $n -lt 75 ]; do sleep 0.02; n=$((n+1)); done\n"
        "echo draw >> \"$log\"\n"
        "for a in \"$@\"; do case \"$a\" in -sOutputFile=*) cp \"$0.png\" \"${a#-sOutputFile=}\";; esac; done");
    const auto removeLog = qScopeGuard([order] { QFile::remove(order); });

    std::unique_ptr<TestProduct> other(static_cast<TestProduct *>(TestProduct().create()));
    MapsPanel first(m_product->widgets);
    MapsPanel second(other->widgets);
    QSignalSpy firstDrawn(&first, &ConnectorMapPanel::sheetRendered);
    QSignalSpy secondDrawn(&second, &ConnectorMapPanel::sheetRendered);
    ModalAnswerer failure(QMessageBox::Ok);
    for (MapsPanel *panel : {&first, &second}) {
        panel->init();
        panel->show();
    }
    QTRY_COMPARE_WITH_TIMEOUT(firstDrawn.size() + secondDrawn.size(), 2, PanelRenderWaitMs);
    QVERIFY2(failure.texts().isEmpty(), qPrintable(failure.texts().join(QLatin1Char('\n'))));
    QCOMPARE(firstDrawn.takeFirst(), (QVariantList{0, false}));
    QCOMPARE(secondDrawn.takeFirst(), (QVariantList{0, false}));
    QFile log(order);
    QVERIFY(log.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromLatin1(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
             (QStringList{"fill", "draw", "fill", "draw"}));
    QCOMPARE(first.first->image.size(), QSize(1530, 1980));
    QCOMPARE(second.first->image.size(), QSize(1530, 1980));
}

CORVANE_TEST_MAIN(tst_ConnectorMapPanel)
#include "tst_connectormappanel.moc"
