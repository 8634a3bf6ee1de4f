#ifndef Q_MOC_RUN
#include "connectormapwidget.h"
#include "cvnmodel.h"
#include "cvnwidget.h"
#include "modalanswerer.h"
#include "pdfformfields.h"
#include "programfolder.h"
#include "recordingtool.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va39001connectormappanel.h"
#include "va39001connectormaps.h"
#include "va39001model.h"
#include "va39001widgets.h"
#include "vprocess.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QStackedWidget>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtMath>
#include <QStandardPaths>

#include <memory>
#endif

namespace
{

const QStringList SheetForms = {
    QStringLiteral("p1connector"),    QStringLiteral("p2connector"),
    QStringLiteral("p3connector"),    QStringLiteral("notesinterconnect"),
    QStringLiteral("j1interconnect"), QStringLiteral("j2interconnect"),
    QStringLiteral("j3interconnect"), QStringLiteral("optionsinterconnect")};

QStringList numberedMaps(const QString &pattern, int count)
{
    QStringList names;
    for (int n = 1; n <= count; ++n)
        names << pattern.arg(n);
    return names;
}

struct Word
{
    QString text;
    QRectF box; // points from the page's top-left corner
};

// The words of a PDF's first page where they sit, and the page's size in points.
QList<Word> pdfWords(const QString &pdfFile, QSizeF *page)
{
    VProcess process;
    if (!process.exec(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
                      {QStringLiteral("-bbox"), pdfFile, QStringLiteral("-")}))
        return {};
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression pageSize(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\""));
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    const QRegularExpressionMatch size = pageSize.match(html);
    *page = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    QList<Word> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        words << Word{m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                            QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))};
    }
    return words;
}

// Whether the sheet's picture shows it whole: the document number at the foot of its title
// block ("... REV B.") lies inside the picture and is drawn there. Empty when it does.
QString titleBlockMissing(const ConnectorMapWidget *sheet)
{
    QSizeF page;
    const QList<Word> words = pdfWords(sheet->pdfName(), &page);
    int rev = -1;
    for (int i = 0; i + 1 < words.size(); ++i) {
        if (words.at(i).text == QLatin1String("REV"))
            rev = i;
    }
    if (rev < 0)
        return QStringLiteral("no document number in the PDF");
    const QRectF points = words.at(rev).box | words.at(rev + 1).box;
    // The view draws the page's bottom-left corner at the picture's.
    const double scale = sheet->resolution / 72.0;
    const QImage &image = sheet->image;
    const double top = image.height() - (page.height() - points.top()) * scale;
    const QRect pixels(QPoint(qFloor(points.left() * scale), qFloor(top)),
                       QSize(qCeil(points.width() * scale), qCeil(points.height() * scale)));
    if (!image.rect().contains(pixels))
        return QStringLiteral("the document number at %1,%2 (%3 x %4 pt page) is outside the %5 x %6 picture")
            .arg(pixels.x()).arg(pixels.y()).arg(page.width()).arg(page.height()).arg(image.width()).arg(image.height());
    int dark = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    if (dark < pixels.width())
        return QStringLiteral("the document number's place in the picture is blank");
    return QString();
}

// A stand-in for pdftk beside the program, found before the one on the path: it writes no PDF and
// leaves none from before, so nothing is drawn: the field lists cost no outside program.
const QByteArray va39001NoFillScript = "rm -f \"$5\"";

// The serial numbers the outside programs fill the sheets with: a connector map and an
// interconnect sheet carry one, in brackets; the others have none.
const QStringList va39001DrawnSerials = {QString(), QStringLiteral("123456"), QString(), QString(),
                                         QString(), QStringLiteral("A7"),     QString(), QString()};

// What the outside programs made of a sheet: kept, so that each sheet is filled and drawn once.
struct Va39001DrawnSheet
{
    QString pdfName;
    bool pdfExists = false;
    QString docNo;
    QString errorString;
    bool drawn = false;
    QSize imageSize;
    QSize pageSize; // the page at the view's resolution, in pixels
    QString missingTitleBlock;
    QString text;
};

} // namespace

// Each sheet is filled by pdftk and drawn by Ghostscript once, in initTestCase; the other renders
// go through stand-ins, which give the field lists, the file names and the panel's choices.
class tst_Va39001ConnectorMaps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void panel_listsSheetsWithFormsAndRevisions();
    void sheets_filledAndDrawnOnce_data();
    void sheets_filledAndDrawnOnce();
    void docNames_withAndWithoutSerial_data();
    void docNames_withAndWithoutSerial();
    void renderAll_fillsEverySheetFromTheModel();
    void legendChange_marksSheetsForRendering();
    void show_drawsEachSheetWhenChosen();

private:
    std::unique_ptr<CorvaneTest::ProgramFolder> m_folder;
    std::unique_ptr<Va39001Model> m_model;
    std::unique_ptr<Va39001Widgets> m_widgets;
    std::unique_ptr<Va39001ConnectorMapPanel> m_panel;
    QList<QPointer<CvnWidget>> m_controls;
    QList<Va39001DrawnSheet> m_drawn;
};

void tst_Va39001ConnectorMaps::initTestCase()
{
    // A program folder of our own: its "bin" takes the stand-ins.
    m_folder = std::make_unique<CorvaneTest::ProgramFolder>();
    QVERIFY(StagedFiles::installLevelTables());
    for (const QString &form : SheetForms)
        QVERIFY(StagedFiles::install(QStringLiteral("products/va39001/%1.cvnt").arg(form)));
    RtsFile::instance()->openFiles();
    // The program folder has its tmp folder for the form data.
    QVERIFY(QDir(VCore::programFolder()).mkpath(QStringLiteral("tmp")));
    // The sheet views convert their pictures in the working directory: keep that ours.
    QVERIFY(QDir::setCurrent(VCore::programFolder()));

    // Every sheet filled and drawn by the outside programs, once. P2 pin 13 follows J2 pin 13's
    // setting (PAX 2 ICS PTT).
    init();
    QVERIFY(m_model->setData(m_model->index(Va39001Model::J2Pin13Row, 0), 2, Qt::EditRole));
    CorvaneTest::ModalAnswerer failure(QMessageBox::Ok);
    for (int i = 0; i < m_panel->connectorMaps.size(); ++i) {
        ConnectorMapWidget *sheet = m_panel->connectorMaps.at(i);
        sheet->serialNumber = va39001DrawnSerials.at(i);
        QVERIFY(!sheet->render());
        Va39001DrawnSheet drawn;
        drawn.pdfName = sheet->pdfName();
        drawn.pdfExists = QFileInfo::exists(sheet->pdfName());
        drawn.docNo = sheetFieldValue(sheet->replacements, QStringLiteral("DOCNO"));
        drawn.errorString = sheet->errorString;
        drawn.drawn = !sheet->image.isNull();
        drawn.imageSize = sheet->image.size();
        drawn.pageSize = QSize(qRound(sheet->pageWidth * sheet->resolution), qRound(sheet->pageHeight * sheet->resolution));
        if (drawn.drawn && drawn.pdfExists) {
            drawn.missingTitleBlock = titleBlockMissing(sheet);
            drawn.text = pdfText(sheet->pdfName());
        }
        m_drawn << drawn;
    }
    QVERIFY2(!failure.answered(), qPrintable(failure.informativeText() + failure.text()));
    cleanup();
    // The stand-ins' renders find no PDF of these to draw.
    QVERIFY(QDir(VCore::programPath(QStringLiteral("pdfs"))).removeRecursively());
    const CorvaneTest::RecordingTool standIn(*m_folder, QStringLiteral("pdftk"), va39001NoFillScript);
}

void tst_Va39001ConnectorMaps::cleanupTestCase()
{
    m_folder.reset();
}

void tst_Va39001ConnectorMaps::init()
{
    m_model = std::make_unique<Va39001Model>();
    m_model->afterCreated();
    m_widgets = std::make_unique<Va39001Widgets>(m_model.get());
    m_model->newFile();
    for (CvnWidget *control : qAsConst(m_widgets->widgetList))
        m_controls << control;
    m_panel = std::make_unique<Va39001ConnectorMapPanel>(m_widgets.get());
    m_panel->init();
}

void tst_Va39001ConnectorMaps::cleanup()
{
    m_panel.reset();
    for (const QPointer<CvnWidget> &control : qAsConst(m_controls))
        delete control.data();
    m_controls.clear();
    m_widgets.reset();
    m_model.reset();
}

void tst_Va39001ConnectorMaps::panel_listsSheetsWithFormsAndRevisions()
{
    const QStringList titles = {
        QStringLiteral("P1 Connector"),    QStringLiteral("P2 Connector"),
        QStringLiteral("P3 Connector"),    QStringLiteral("Interconnect Notes"),
        QStringLiteral("J1 Interconnect"), QStringLiteral("J2 Interconnect"),
        QStringLiteral("J3 Interconnect"), QStringLiteral("Interconnect Options")};
    QCOMPARE(m_panel->connectorMaps.size(), titles.size());
    QCOMPARE(m_panel->sheetList->count(), titles.size());
    for (int i = 0; i < titles.size(); ++i) {
        ConnectorMapWidget *sheet = m_panel->connectorMaps.at(i);
        QCOMPARE(sheet->title, titles.at(i));
        QCOMPARE(m_panel->sheetList->item(i)->text(), titles.at(i));
        QCOMPARE(sheet->imageName, SheetForms.at(i));
        QCOMPARE(sheet->drawing, QStringLiteral("va39001"));
        QCOMPARE(sheet->revision, i < 4 ? QStringLiteral("REV B") : QStringLiteral("REV C"));
        QVERIFY(m_panel->isAncestorOf(sheet));
        QCOMPARE(sheet->model, m_model.get());
        QVERIFY(sheet->sheetText.isEmpty());
        QCOMPARE(
            sheet->formName(),
            VCore::programPath(QStringLiteral("products/va39001/%1.cvnt").arg(SheetForms.at(i))));
    }
    QVERIFY(qobject_cast<Va39001NotesConnectorMap *>(m_panel->connectorMaps.at(3)));
    QVERIFY(qobject_cast<Va39001OptionsConnectorMap *>(m_panel->connectorMaps.at(7)));
}

void tst_Va39001ConnectorMaps::sheets_filledAndDrawnOnce_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<QString>("docNo");
    const QString connector = QStringLiteral("VA39-001 CONNECTOR MAP REV B.");
    QTest::newRow("P1") << 0 << connector;
    QTest::newRow("P2 serial") << 1 << QStringLiteral("VA39-001 CONNECTOR MAP (S/N:123456) REV B.");
    QTest::newRow("P3") << 2 << connector;
    QTest::newRow("notes") << 3 << QStringLiteral("VA39-001 INTERCONNECT REV B.");
    const QString interconnect = QStringLiteral("VA39-001 INTERCONNECT REV C.");
    QTest::newRow("J1") << 4 << interconnect;
    QTest::newRow("J2 serial") << 5 << QStringLiteral("VA39-001 INTERCONNECT (S/N:A7) REV C.");
    QTest::newRow("J3") << 6 << interconnect;
    QTest::newRow("options") << 7 << interconnect;
}

// Each form fills and draws: a flattened PDF named after the serial number, carrying its document
// number, brackets included; its picture is the page at the view's resolution, title block inside.
void tst_Va39001ConnectorMaps::sheets_filledAndDrawnOnce()
{
    QFETCH(int, sheet);
    QFETCH(QString, docNo);
    QCOMPARE(m_drawn.size(), SheetForms.size());
    const Va39001DrawnSheet &drawn = m_drawn.at(sheet);
    const QString serial = va39001DrawnSerials.at(sheet);
    QCOMPARE(QFileInfo(drawn.pdfName).fileName(),
             QStringLiteral("%1(%2).pdf").arg(SheetForms.at(sheet), serial.isEmpty() ? QStringLiteral("XXXXXX") : serial));
    QVERIFY2(drawn.pdfExists, qPrintable(drawn.pdfName));
    QVERIFY2(drawn.errorString.isEmpty(), qPrintable(drawn.errorString));
    QVERIFY(drawn.drawn);
    QCOMPARE(drawn.imageSize, drawn.pageSize);
    QVERIFY2(drawn.missingTitleBlock.isEmpty(), qPrintable(drawn.missingTitleBlock));
    QCOMPARE(drawn.docNo, docNo);
    QVERIFY2(drawn.text.contains(docNo), qPrintable(drawn.text));
}

void tst_Va39001ConnectorMaps::docNames_withAndWithoutSerial_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("docNo");
    QTest::newRow("P1") << 0 << QString() << QStringLiteral("VA39-001 CONNECTOR MAP REV B.");
    QTest::newRow("P1 serial") << 0 << QStringLiteral("123456")
                               << QStringLiteral("VA39-001 CONNECTOR MAP (S/N:123456) REV B.");
    QTest::newRow("notes") << 3 << QString() << QStringLiteral("VA39-001 INTERCONNECT REV B.");
    QTest::newRow("J1") << 4 << QString() << QStringLiteral("VA39-001 INTERCONNECT REV C.");
    QTest::newRow("J1 serial") << 4 << QStringLiteral("A7")
                               << QStringLiteral("VA39-001 INTERCONNECT (S/N:A7) REV C.");
}

// Through the stand-in; the filled PDFs carry their document numbers in sheets_filledAndDrawnOnce.
void tst_Va39001ConnectorMaps::docNames_withAndWithoutSerial()
{
    QFETCH(int, sheet);
    QFETCH(QString, serial);
    QFETCH(QString, docNo);
    ConnectorMapWidget *map = m_panel->connectorMaps.at(sheet);
    map->serialNumber = serial;
    // A failure would show its box: answered, so the case fails instead of waiting.
    CorvaneTest::ModalAnswerer failure(QMessageBox::Ok);
    QVERIFY(!map->render());
    QVERIFY2(!failure.answered(), qPrintable(failure.informativeText() + failure.text()));
    QCOMPARE(sheetFieldValue(map->replacements, QStringLiteral("DOCNO")), docNo);
    QCOMPARE(QFileInfo(map->pdfName()).fileName(),
             QStringLiteral("%1(%2).pdf")
                 .arg(SheetForms.at(sheet), serial.isEmpty() ? QStringLiteral("XXXXXX") : serial));
}

void tst_Va39001ConnectorMaps::renderAll_fillsEverySheetFromTheModel()
{
    // P2 pin 13 follows J2 pin 13's setting (PAX 2 ICS PTT). The panel takes the serial number
    // from the product's data header, empty here.
    QVERIFY(m_model->setData(m_model->index(Va39001Model::J2Pin13Row, 0), 2, Qt::EditRole));
    for (ConnectorMapWidget *sheet : qAsConst(m_panel->connectorMaps))
        sheet->serialNumber = QStringLiteral("stale");
    CorvaneTest::ModalAnswerer failure(QMessageBox::Ok);
    m_panel->renderAll();
    QVERIFY2(!failure.answered(), qPrintable(failure.text()));
    QVERIFY(!m_panel->dirty);

    // Every sheet: its fields in order and its PDF's name; each one's filled PDF and picture are
    // checked in sheets_filledAndDrawnOnce.
    const QStringList docNo{QStringLiteral("DOCNO")};
    const QStringList productDoc{QStringLiteral("PRODUCT"), QStringLiteral("DOCNO")};
    const QList<QStringList> fields = {
        docNo + numberedMaps(QStringLiteral("%1"), 37),
        docNo + numberedMaps(QStringLiteral("%1"), 50),
        docNo,
        docNo,
        productDoc + numberedMaps(QStringLiteral("IF%1"), 19) + numberedMaps(QStringLiteral("%1"), 37),
        productDoc + numberedMaps(QStringLiteral("%1"), 50) + numberedMaps(QStringLiteral("IF%1"), 24),
        docNo,
        docNo};
    for (int i = 0; i < m_panel->connectorMaps.size(); ++i) {
        ConnectorMapWidget *sheet = m_panel->connectorMaps.at(i);
        QCOMPARE(sheetFieldNames(sheet->replacements), fields.at(i));
        QCOMPARE(QFileInfo(sheet->pdfName()).fileName(),
                 QStringLiteral("%1(XXXXXX).pdf").arg(SheetForms.at(i)));
    }

    // The texts are the model's.
    const QStringList &p1 = m_panel->connectorMaps.at(0)->replacements;
    QCOMPARE(sheetFieldValue(p1, QStringLiteral("2")), QStringLiteral("COM1 RX HI"));
    QCOMPARE(sheetFieldValue(p1, QStringLiteral("12")), QStringLiteral("MKR RX HI"));
    for (int pin = 1; pin <= 37; ++pin)
        QCOMPARE(p1.at(2 + 2 * pin - 1), m_model->connectorText(0, pin));
    const QStringList &p2 = m_panel->connectorMaps.at(1)->replacements;
    QCOMPARE(sheetFieldValue(p2, QStringLiteral("13")), QStringLiteral("PAX 2 ICS PTT"));
    const QStringList &j2 = m_panel->connectorMaps.at(5)->replacements;
    QCOMPARE(j2.at(1), QStringLiteral("VA39-001"));
    QCOMPARE(sheetFieldValue(j2, QStringLiteral("IF24")), m_model->interfaceText(4, 24));

    // The flattened P1 and P2 sheets, filled from the same settings, carry the texts.
    QCOMPARE(m_drawn.size(), SheetForms.size());
    const QString text = m_drawn.at(0).text;
    QVERIFY2(text.contains(QStringLiteral("VA39-001 CONNECTOR MAP REV B.")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("COM1 RX HI")));
    QVERIFY(text.contains(QStringLiteral("MKR RX HI")));
    QVERIFY(m_drawn.at(1).text.contains(QStringLiteral("PAX 2 ICS PTT")));
}

void tst_Va39001ConnectorMaps::legendChange_marksSheetsForRendering()
{
    m_panel->setDirty(false);
    QVERIFY(m_model->setData(m_model->index(33, 0), 3, Qt::EditRole));
    QVERIFY(!m_panel->dirty);
    QVERIFY(m_model->setData(m_model->index(1, 0), QStringLiteral("HF1"), Qt::EditRole));
    QVERIFY(m_panel->dirty);
    CorvaneTest::ModalAnswerer failure(QMessageBox::Ok);
    for (int i = 0; i < 2; ++i)
        QVERIFY(!m_panel->connectorMaps.at(i)->render());
    QVERIFY2(!failure.answered(), qPrintable(failure.text()));
    const QStringList &p1 = m_panel->connectorMaps.at(0)->replacements;
    const QStringList &p2 = m_panel->connectorMaps.at(1)->replacements;
    for (const QString &pin : {QStringLiteral("2"), QStringLiteral("21")})
        QVERIFY2(sheetFieldValue(p1, pin).contains(QStringLiteral("HF1")),
                 qPrintable(sheetFieldValue(p1, pin)));
    for (const QString &pin : {QStringLiteral("1"), QStringLiteral("18"), QStringLiteral("35")})
        QVERIFY2(sheetFieldValue(p2, pin).contains(QStringLiteral("HF1")),
                 qPrintable(sheetFieldValue(p2, pin)));
}

// The sheet is filled and drawn by the real outside tools (pdftk is a Java program): on a loaded
// machine that takes far longer than a signal's usual five seconds.
static constexpr int Va39001SheetRenderWaitMs = 120000;

void tst_Va39001ConnectorMaps::show_drawsEachSheetWhenChosen()
{
    // Stand-ins that leave a PDF and draw it: which sheets get a picture is what counts here.
    // Afterwards the stand-in that draws nothing again.
    auto noFill = qScopeGuard([this] {
        const CorvaneTest::RecordingTool standIn(*m_folder, QStringLiteral("pdftk"), va39001NoFillScript);
    });
    const CorvaneTest::StandInSheetTools standIns(*m_folder, QSize(8, 8));
    QVERIFY(standIns.ready());

    CorvaneTest::ModalAnswerer failure(QMessageBox::Ok);
    m_panel->resize(900, 700);
    QSignalSpy rendered(m_panel.get(), &ConnectorMapPanel::sheetRendered);
    m_panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
    QVERIFY(rendered.wait(Va39001SheetRenderWaitMs));
    const QList<ConnectorMapWidget *> &sheets = m_panel->connectorMaps;
    QVERIFY(!sheets.at(0)->image.isNull());
    for (int i = 1; i < sheets.size(); ++i)
        QVERIFY2(sheets.at(i)->image.isNull(), qPrintable(sheets.at(i)->title));

    // A legend change makes the drawn sheet out of date, though others were never drawn.
    QVERIFY(m_model->setData(m_model->index(1, 0), QStringLiteral("HF1"), Qt::EditRole));
    QListWidget *list = m_panel->sheetList;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(4)).center());
    QCOMPARE(m_panel->sheetStack->currentWidget(), sheets.at(4));
    QVERIFY(rendered.wait(Va39001SheetRenderWaitMs));
    QVERIFY(!sheets.at(4)->image.isNull());
    QVERIFY(sheets.at(1)->image.isNull());
    QVERIFY(!sheetFieldValue(sheets.at(0)->replacements, QStringLiteral("2")).contains(QStringLiteral("HF1")));
    QTest::keyClick(m_panel->sheetList, Qt::Key_Home);
    QVERIFY2(sheetFieldValue(sheets.at(0)->replacements, QStringLiteral("2")).contains(QStringLiteral("HF1")),
             qPrintable(sheetFieldValue(sheets.at(0)->replacements, QStringLiteral("2"))));
    QVERIFY(rendered.wait(Va39001SheetRenderWaitMs));
    QVERIFY(m_panel->dirty);
    QVERIFY2(!failure.answered(), qPrintable(failure.text()));
}

CORVANE_TEST_MAIN(tst_Va39001ConnectorMaps)
#include "tst_va39001connectormaps.moc"
