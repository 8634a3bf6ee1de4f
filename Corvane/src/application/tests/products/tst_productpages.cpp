#ifndef Q_MOC_RUN
#include "bluetoothdevices.h"
#include "bridgereplies.h"
#include "cutcaptions.h"
#include "devicecommand.h"
#include "headsetsmodel.h"
#include "nonaircraftradios.h"
#include "productcatalogue.h"
#include "productimage.h"
#include "productinterface.h"
#include "serialdatadevices.h"
#include "simbridge.h"
#include "cvnmodel.h"
#include "frontpanel.h"
#include "graphicsectionpanel.h"
#include "cvnoptions.h"
#include "cvnproduct.h"
#include "mainsectionpanel.h"
#include "mainwindow.h"
#include "modalanswerer.h"
#include "builtproductclasses.h"
#include "testparts.h"
#include "productcatalogue.h"
#include "productstreemodel.h"
#include "programfolder.h"
#include "recordingtool.h"
#include "rtsfile.h"
#include "sectionpanel.h"
#include "signalpaths.h"
#include "stagedfiles.h"
#include "standinproduct.h"
#include "referencetables.h"
#include "testmain.h"
#include "vclassfactory.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSlider>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#endif

namespace {

// The window the program opens at first where the screen allows it.
const QSize DefaultWindowSize = MainWindow::FirstWindowSize;
// The sheets are drawn blank, at the size of a letter page at 180 dpi: their captions are
// pictures, the page around them is what counts here.
const QSize SheetPage(1530, 1980);
// More boxes than any page shows: each one is a finding.
const int BoxesAnswered = 100;
// The plug-ins' folders, where the descriptions of their pictures are.
const char *const SourceTree = "../../../../../Corvane/src";

// The size the main page shows a product's picture at when the window leaves it the room.
const QSize MainPictureSize(800, 533);
// A picture shown larger than this many times its own pixels shows its smaller texts blurred
// past reading.
const double MostBlownUp = 1.5;

// The main page shows its picture whole, never scrolled, as large as the room it has allows up
// to its usual size.
QString mainPictureFinding(MainSectionPanel *main)
{
    const QPixmap picture = main->picture();
    if (picture.isNull())
        return QString();
    const QSize shown = main->productimageLabel->pixmap(Qt::ReturnByValue).size();
    const QSize room = main->productimageScrollArea->viewport()->size();
    if (shown.width() > room.width() || shown.height() > room.height())
        return QStringLiteral("the main page's picture is cut: %1x%2 in %3x%4")
            .arg(shown.width()).arg(shown.height()).arg(room.width()).arg(room.height());
    // As large as its usual size and the room allow.
    const QSize usual = picture.size().scaled(MainPictureSize.boundedTo(room), Qt::KeepAspectRatio);
    if (shown != usual)
        return QStringLiteral("the main page shows its picture at %1x%2, not %3x%4: the page leaves it %5x%6")
            .arg(shown.width()).arg(shown.height()).arg(usual.width()).arg(usual.height())
            .arg(room.width()).arg(room.height());
    if (shown.width() > picture.width() * MostBlownUp)
        return QStringLiteral("the main page blows its picture of %1x%2 up to %3x%4: its texts blur")
            .arg(picture.width()).arg(picture.height()).arg(shown.width()).arg(shown.height());
    return QString();
}

// The captions of the panel's page as the window shows it, every tab of its tab boxes in turn.
QStringList pageCutCaptions(MainWindow *window, SectionPanel *panel)
{
    window->panelStack->addWidget(panel);
    window->panelStack->setCurrentWidget(panel);
    panel->show();
    QApplication::processEvents();
    QStringList cut = CorvaneTest::cutCaptions(panel);
    if (auto *main = qobject_cast<MainSectionPanel *>(panel)) {
        const QString picture = mainPictureFinding(main);
        if (!picture.isEmpty())
            cut << picture;
    }
    const QList<QTabWidget *> tabBoxes = panel->findChildren<QTabWidget *>();
    for (QTabWidget *tabs : tabBoxes) {
        if (!tabs->isVisibleTo(panel))
            continue;
        for (int tab = 1; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            QApplication::processEvents();
            cut << CorvaneTest::cutCaptions(tabs->widget(tab));
        }
        tabs->setCurrentIndex(0);
    }
    // The product keeps its panels: the window lets this one go again.
    window->panelStack->removeWidget(panel);
    panel->hide();
    panel->setParent(nullptr);
    cut.removeDuplicates();
    for (QString &line : cut)
        line.prepend(panel->title + QStringLiteral(": "));
    return cut;
}

// Rows (or columns) of one colour, all alike, from an edge of the picture inwards.
int plainEdge(const QImage &picture, bool rows, bool fromStart)
{
    const int lines = rows ? picture.height() : picture.width();
    const int length = rows ? picture.width() : picture.height();
    const auto pixel = [&](int line, int at) {
        const int l = fromStart ? line : lines - 1 - line;
        return rows ? picture.pixel(at, l) : picture.pixel(l, at);
    };
    const QRgb ground = pixel(0, 0);
    for (int line = 0; line < lines; ++line) {
        for (int at = 0; at < length; ++at) {
            if (pixel(line, at) != ground)
                return line;
        }
    }
    return lines;
}

// A product picture fitted onto a blank page: plain strips at two opposite edges, each more than a
// tenth of the picture.
QString pictureBands(const QImage &picture)
{
    for (const bool rows : {true, false}) {
        const int size = rows ? picture.height() : picture.width();
        const int first = plainEdge(picture, rows, true);
        const int last = plainEdge(picture, rows, false);
        if (first * 10 > size && last * 10 > size)
            return QStringLiteral("the product picture has blank bands of %1 and %2 px").arg(first).arg(last);
    }
    return QString();
}

// A drawing on a plain page (its four corners of one colour) ends inside the picture: a box or
// line that reaches an edge runs off it, and the page shows it cut with nothing to scroll to.
QString drawingRunsOff(const QImage &picture)
{
    if (picture.isNull())
        return QString();
    const int right = picture.width() - 1;
    const int bottom = picture.height() - 1;
    const QRgb ground = picture.pixel(0, 0);
    if (picture.pixel(right, 0) != ground || picture.pixel(0, bottom) != ground || picture.pixel(right, bottom) != ground)
        return QString();
    for (int x = 0; x <= right; ++x) {
        if (picture.pixel(x, 0) != ground || picture.pixel(x, bottom) != ground)
            return QStringLiteral("the picture's drawing runs off its %1 edge at x %2").arg(picture.pixel(x, 0) != ground ? "top" : "bottom").arg(x);
    }
    for (int y = 0; y <= bottom; ++y) {
        if (picture.pixel(0, y) != ground || picture.pixel(right, y) != ground)
            return QStringLiteral("the picture's drawing runs off its %1 edge at y %2").arg(picture.pixel(0, y) != ground ? "left" : "right").arg(y);
    }
    return QString();
}

// Small pages laid out as the faults the page test is there to find, and one laid out well.
enum class Fixture {
    PictureButtonNarrow,
    PictureControlsOver,
    PictureSliderUnderLabels,
    BoxPartsOver,
    BoxButtonLow,
    BoxLaidOut,
    ToolBarNarrow,
    BoxSliderSqueezed,
    BoxChoiceCut,
    DiagramControlOverBoxLine,
    DiagramControlOverTitle,
    DiagramControlOverSwitchPicture,
    DiagramSwitchPictureOverBoxLine,
    DiagramEmptyLabel,
    DiagramUnitWithoutValue,
    DiagramValueWithUnit,
    DiagramLaidOut,
    DiagramControlWithoutCaption,
    DiagramCaptionAbove,
    DiagramCaptionLeft,
    DiagramOwnNameLabel,
    DiagramCaptionFar,
};

const QSize FixturePage(1000, 500);

QPushButton *fixtureButton(const QString &text)
{
    auto *button = new QPushButton(text);
    button->setObjectName(text);
    return button;
}

// A level row as the controls lay it out: its minimum and maximum labels beside a slider of fixed
// width, made narrower than the three need.
QWidget *squeezedLevelRow(int width)
{
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("volume"));
    auto *parts = new QHBoxLayout(row);
    auto *minimum = new QLabel(QStringLiteral("Min"), row);
    minimum->setObjectName(QStringLiteral("minlabel"));
    auto *slider = new QSlider(Qt::Horizontal, row);
    slider->setObjectName(QStringLiteral("slider"));
    slider->setFixedWidth(250);
    auto *maximum = new QLabel(QStringLiteral("Max"), row);
    maximum->setObjectName(QStringLiteral("maxlabel"));
    parts->addWidget(minimum);
    parts->addWidget(slider);
    parts->addWidget(maximum);
    row->setFixedWidth(width);
    return row;
}

QGraphicsProxyWidget *onPicture(QGraphicsScene *scene, QWidget *control, const QPointF &place)
{
    QGraphicsProxyWidget *proxy = scene->addWidget(control);
    proxy->setPos(place);
    return proxy;
}

// A block diagram as the pictures draw it: a light page, a box with its title, a switch picture.
const QRect DiagramBox(20, 20, 400, 240);
const QPoint DiagramTitle(150, 44);
const QPoint DiagramSwitch(300, 150);

QGraphicsPixmapItem *drawDiagram(QGraphicsScene *scene)
{
    QPixmap page(FixturePage.width() - 40, 300);
    page.fill(QColor(238, 238, 240));
    QPainter painter(&page);
    painter.setPen(QPen(QColor(60, 64, 72), 1.5));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(DiagramBox, 8, 8);
    painter.drawText(DiagramTitle, QStringLiteral("GROUP 1 INPUTS"));
    painter.end();
    scene->addPixmap(page)->setZValue(0);
    QPixmap lever(60, 30);
    lever.fill(QColor(180, 30, 30));
    QGraphicsPixmapItem *switchPicture = scene->addPixmap(lever);
    switchPicture->setPos(DiagramSwitch);
    return switchPicture;
}

// A switch row as the controls show it on a picture: its two positions, optionally its own name
// label before them.
QWidget *switchRow(const QString &name = QString())
{
    auto *row = new QFrame;
    row->setObjectName(QStringLiteral("micimpedance"));
    auto *parts = new QHBoxLayout(row);
    parts->setContentsMargins(0, 0, 0, 0);
    if (!name.isEmpty()) {
        auto *label = new QLabel(name, row);
        label->setObjectName(QStringLiteral("namelabel"));
        parts->addWidget(label);
    }
    parts->addWidget(new QRadioButton(QStringLiteral("150 Ohms"), row));
    parts->addWidget(new QRadioButton(QStringLiteral("8 Ohms"), row));
    return row;
}

// The row and a text standing off it by offset (its top-left corner from the row's), at the size
// the text needs; a negative x offset puts the text's right edge that far before the row.
void captionedSwitchRow(QGraphicsScene *scene, const QPointF &place, const QPointF &offset)
{
    QGraphicsProxyWidget *row = onPicture(scene, switchRow(), place);
    auto *caption = new QLabel(QStringLiteral("MIC IMPEDANCE:"));
    caption->resize(caption->sizeHint());
    QPointF at = place + offset;
    if (offset.x() < 0)
        at.setX(place.x() + offset.x() - caption->width());
    if (offset.y() < 0)
        at.setY(place.y() + offset.y() - caption->height());
    else if (offset.x() < 0)
        at.setY(place.y() + (row->size().height() - caption->height()) / 2);
    onPicture(scene, caption, at);
}

// The page of the fixture, shown and laid out.
QWidget *fixturePage(Fixture fixture)
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("fixturepage"));
    auto *layout = new QVBoxLayout(page);
    auto *box = new QGroupBox(QStringLiteral("Module"), page);
    box->setObjectName(QStringLiteral("modulebox"));
    auto *scene = new QGraphicsScene(QRectF(0, 0, 600, 300), page);
    auto *view = new QGraphicsView(scene, page);
    switch (fixture) {
    case Fixture::PictureButtonNarrow:
        onPicture(scene, fixtureButton(QStringLiteral("Clear Pairing")), QPointF(20, 20))->widget()->setFixedWidth(40);
        break;
    case Fixture::PictureControlsOver:
        onPicture(scene, fixtureButton(QStringLiteral("Clear")), QPointF(20, 20));
        onPicture(scene, fixtureButton(QStringLiteral("Defaults")), QPointF(40, 30));
        break;
    case Fixture::PictureSliderUnderLabels: {
        onPicture(scene, squeezedLevelRow(200), QPointF(20, 20));
        break;
    }
    case Fixture::BoxPartsOver: {
        QPushButton *clear = fixtureButton(QStringLiteral("Clear"));
        QPushButton *defaults = fixtureButton(QStringLiteral("Defaults"));
        clear->setParent(box);
        defaults->setParent(box);
        clear->setGeometry(10, 30, 120, 30);
        defaults->setGeometry(100, 30, 120, 30);
        break;
    }
    case Fixture::ToolBarNarrow: {
        auto *bar = new QToolBar(box);
        bar->setObjectName(QStringLiteral("linkbar"));
        for (const char *text : {"Enable Remote Control", "Program Power Up Settings", "Read Power Up Settings"})
            bar->addAction(QString::fromLatin1(text));
        auto *rows = new QVBoxLayout(box);
        rows->addWidget(bar);
        box->setFixedWidth(200);
        break;
    }
    case Fixture::DiagramControlOverBoxLine:
        drawDiagram(scene);
        onPicture(scene, fixtureButton(QStringLiteral("Default Level")), QPointF(DiagramBox.right() - 30, 100));
        break;
    case Fixture::DiagramControlOverTitle:
        drawDiagram(scene);
        onPicture(scene, fixtureButton(QStringLiteral("Default Level")), QPointF(DiagramTitle.x(), DiagramTitle.y() - 8));
        break;
    case Fixture::DiagramControlOverSwitchPicture:
        drawDiagram(scene);
        onPicture(scene, squeezedLevelRow(400), QPointF(DiagramSwitch.x() - 200, DiagramSwitch.y() + 10));
        break;
    case Fixture::DiagramSwitchPictureOverBoxLine:
        drawDiagram(scene)->setPos(DiagramBox.right() - 30, DiagramSwitch.y());
        break;
    case Fixture::DiagramEmptyLabel: {
        drawDiagram(scene);
        // A read-only row's frame whose value is unknown.
        auto *frame = new QFrame;
        frame->setObjectName(QStringLiteral("micinput"));
        auto *row = new QHBoxLayout(frame);
        row->addWidget(new QLabel(QString(), frame));
        onPicture(scene, frame, QPointF(DiagramBox.left() + 20, 180));
        break;
    }
    case Fixture::DiagramUnitWithoutValue:
    case Fixture::DiagramValueWithUnit: {
        drawDiagram(scene);
        // A read-only row's frame whose value is looked up in a table, its caption above it.
        auto *frame = new QFrame;
        frame->setObjectName(QStringLiteral("receiveinput"));
        auto *row = new QHBoxLayout(frame);
        row->setContentsMargins(0, 0, 0, 0);
        auto *value = new QLabel(fixture == Fixture::DiagramUnitWithoutValue ? QStringLiteral(" Vrms")
                                                                               : QStringLiteral("1.0 Vrms"),
                                 frame);
        value->setObjectName(QStringLiteral("valuelabel"));
        row->addWidget(value);
        QGraphicsProxyWidget *proxy = onPicture(scene, frame, QPointF(DiagramBox.left() + 20, 180));
        auto *caption = new QLabel(QStringLiteral("RECEIVE INPUT:"));
        caption->resize(caption->sizeHint());
        onPicture(scene, caption, proxy->pos() - QPointF(0, caption->height() + 2));
        break;
    }
    case Fixture::DiagramControlWithoutCaption:
        drawDiagram(scene);
        onPicture(scene, switchRow(), QPointF(DiagramBox.left() + 20, 120));
        break;
    case Fixture::DiagramCaptionAbove:
        drawDiagram(scene);
        captionedSwitchRow(scene, QPointF(DiagramBox.left() + 20, 120), QPointF(0, -2));
        break;
    case Fixture::DiagramCaptionLeft:
        drawDiagram(scene);
        captionedSwitchRow(scene, QPointF(DiagramBox.left() + 140, 120), QPointF(-2, 0));
        break;
    case Fixture::DiagramOwnNameLabel:
        drawDiagram(scene);
        onPicture(scene, switchRow(QStringLiteral("MIC IMPEDANCE:")), QPointF(DiagramBox.left() + 20, 120));
        break;
    case Fixture::DiagramCaptionFar:
        drawDiagram(scene);
        captionedSwitchRow(scene, QPointF(DiagramBox.left() + 20, 160), QPointF(0, -40));
        break;
    case Fixture::DiagramLaidOut:
        drawDiagram(scene);
        onPicture(scene, fixtureButton(QStringLiteral("Default Level")), QPointF(DiagramBox.left() + 20, 100));
        break;
    case Fixture::BoxSliderSqueezed: {
        // Its scale under the groove is left out.
        auto *slider = new QSlider(Qt::Horizontal, box);
        slider->setObjectName(QStringLiteral("outputlevel"));
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setGeometry(10, 30, 250, slider->sizeHint().height() / 2);
        break;
    }
    case Fixture::BoxChoiceCut: {
        auto *choice = new QComboBox(box);
        choice->setObjectName(QStringLiteral("source"));
        choice->addItem(QStringLiteral("Generic Audio Panel"));
        choice->setGeometry(10, 30, 200, choice->sizeHint().height());
        box->setFixedHeight(30 + choice->sizeHint().height() / 2);
        break;
    }
    case Fixture::BoxButtonLow:
    case Fixture::BoxLaidOut: {
        auto *rows = new QVBoxLayout(box);
        QPushButton *clear = fixtureButton(QStringLiteral("Clear Pairing"));
        if (fixture == Fixture::BoxButtonLow)
            clear->setFixedHeight(clear->fontMetrics().height() / 2);
        rows->addWidget(clear);
        rows->addWidget(fixtureButton(QStringLiteral("Set Defaults")));
        rows->addWidget(squeezedLevelRow(400));
        break;
    }
    }
    layout->addWidget(box, 1);
    layout->addWidget(view, 1);
    page->resize(FixturePage);
    page->show();
    return page;
}

// A product with a legend face shows that face on its main page, with the legends of its first
// front panel; the main page was shown last.
QString faceFinding(CvnProduct *product)
{
    FrontPanel *front = nullptr;
    for (SectionPanel *panel : qAsConst(product->panels)) {
        if (!front)
            front = qobject_cast<FrontPanel *>(panel);
    }
    if (!front)
        return QString();
    // Fitted to the room the page gives it.
    const QImage shown = product->mainPanel->productimageLabel->pixmap(Qt::ReturnByValue).toImage();
    const QImage face = front->viewToPixmap().scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation).toImage();
    if (shown.isNull() || shown != face)
        return QStringLiteral("the main page's picture is not the face %1 shows").arg(front->title);
    return QString();
}

// The demo unit of the class (tools/productsim/images): the file of its model code, "-v2" for
// a second hardware that has one of its own; empty when there is none.
QString demoUnitImage(const QString &className)
{
    const QDir images(QFINDTESTDATA("../../../../../tools/productsim/images"));
    for (const ProductCatalogueEntry &entry : ProductCatalogue::entries()) {
        if (className != QLatin1String(entry.className))
            continue;
        const QString base = QString::fromLatin1(entry.modelCode).toLower().replace(QLatin1Char(' '), QLatin1Char('-'));
        const QString second = images.filePath(base + QStringLiteral("-v2.json"));
        if (entry.hardwareVersion >= 2 && QFile::exists(second))
            return second;
        if (QFile::exists(images.filePath(base + QStringLiteral(".json"))))
            return images.filePath(base + QStringLiteral(".json"));
    }
    return QString();
}

// Reads the demo unit into the product as a read over the link does, without the line: the
// product's read list goes byte by byte through a simulated bridge holding the image, each
// command takes its reply, and the product takes the read. What went wrong, else empty.
QString readDemoUnit(CvnProduct *product, const QString &image)
{
    if (!product->productInterface || !product->isProgrammable())
        return QString();
    SimBridge bridge;
    QString error;
    if (!ProductImage::load(image, &bridge, &error))
        return error;
    error = CorvaneTest::runOnBridge(bridge, product->productInterface->readCommands());
    if (!error.isEmpty())
        return error;
    if (!product->afterRead())
        return QStringLiteral("the read of %1 fails its data check").arg(QFileInfo(image).fileName());
    return QString();
}

} // namespace

class tst_ProductPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void cutCaptions_flagsWhatTheUserCannotRead_data();
    void cutCaptions_flagsWhatTheUserCannotRead();

    void drawingRunsOff_flagsADrawingCutByAnEdge_data();
    void drawingRunsOff_flagsADrawingCutByAnEdge();

    void faceProduct_mainPictureShowsTheLegends();

    void mainPictureFinding_flagsACutOrShrunkPicture_data();
    void mainPictureFinding_flagsACutOrShrunkPicture();

    void signalPaths_flagAControlOffItsPath_data();
    void signalPaths_flagAControlOffItsPath();

    void everyPage_showsItsCaptionsWhole_data();
    void everyPage_showsItsCaptionsWhole();

private:
    CorvaneTest::ProgramFolder *m_folder = nullptr;
    CorvaneTest::StandInSheetTools *m_sheetTools = nullptr;
    ProductsTreeModel *m_tree = nullptr;
    // The window every product's pages are shown in, one after the other, as a user meets them.
    MainWindow *m_window = nullptr;
};

void tst_ProductPages::initTestCase()
{
    m_folder = new CorvaneTest::ProgramFolder;
    QVERIFY(StagedFiles::installFolder(QStringLiteral("corvanedat")));
    QVERIFY(StagedFiles::installFolder(QStringLiteral("products")));
    // Sheets are filled in the program folder's tmp.
    m_folder->mkdir(QStringLiteral("tmp"));
    QDir::setCurrent(m_folder->path());
    m_sheetTools = new CorvaneTest::StandInSheetTools(*m_folder, SheetPage);
    QVERIFY(m_sheetTools->ready());
    g_cvnOptions = new CvnOptions(QStringList(), this);
    g_cvnOptions->setShowMessages(false);
    RtsFile::instance()->openFiles();
    CorvaneTest::loadReferenceTables(this);
    m_tree = new ProductsTreeModel(this);
    m_tree->refresh();
    m_window = new MainWindow;
}

void tst_ProductPages::cleanupTestCase()
{
    delete m_window;
    delete m_tree;
    CorvaneTest::dropReferenceTables();
    g_cvnOptions = nullptr;
    delete m_sheetTools;
    delete m_folder;
}

// A finding is a pattern one line of the page's findings matches; none, no line at all.
void tst_ProductPages::cutCaptions_flagsWhatTheUserCannotRead_data()
{
    QTest::addColumn<int>("fixture");
    QTest::addColumn<QString>("finding");
    const QString over = QStringLiteral("\\((%1|%2)\\) is over .*\\((%1|%2)\\)");
    QTest::newRow("picture button narrow")
        << int(Fixture::PictureButtonNarrow) << QStringLiteral("^QPushButton \"Clear Pairing\" .* needs \\d+ px, has 40$");
    QTest::newRow("picture controls over each other")
        << int(Fixture::PictureControlsOver) << over.arg(QStringLiteral("Clear"), QStringLiteral("Defaults"));
    QTest::newRow("picture slider under its labels")
        << int(Fixture::PictureSliderUnderLabels) << over.arg(QStringLiteral("slider"), QStringLiteral("minlabel|maxlabel"));
    QTest::newRow("box parts over each other")
        << int(Fixture::BoxPartsOver) << over.arg(QStringLiteral("Clear"), QStringLiteral("Defaults"));
    QTest::newRow("box button low")
        << int(Fixture::BoxButtonLow) << QStringLiteral("^QPushButton \"Clear Pairing\" .* px high, has \\d+$");
    QTest::newRow("tool bar narrow")
        << int(Fixture::ToolBarNarrow) << QStringLiteral("^QToolBar \"\" \\(linkbar\\) hides actions");
    QTest::newRow("box slider squeezed")
        << int(Fixture::BoxSliderSqueezed) << QStringLiteral("^QSlider \"\" \\(outputlevel\\) needs \\d+ px high, has \\d+$");
    QTest::newRow("box choice cut")
        << int(Fixture::BoxChoiceCut) << QStringLiteral("^QComboBox \"\" \\(source\\) is cut by the edge of what holds it");
    const QString overDrawing = QStringLiteral("^QPushButton \"\" \\(Default Level\\) covers a line, title or label of the picture");
    QTest::newRow("diagram control over a box line") << int(Fixture::DiagramControlOverBoxLine) << overDrawing;
    QTest::newRow("diagram control over a title") << int(Fixture::DiagramControlOverTitle) << overDrawing;
    QTest::newRow("diagram control over a switch picture")
        << int(Fixture::DiagramControlOverSwitchPicture) << QStringLiteral("^QWidget \"\" \\(volume\\) is over a picture on the page");
    QTest::newRow("diagram switch picture over a box line")
        << int(Fixture::DiagramSwitchPictureOverBoxLine)
        << QStringLiteral("^A picture laid on the page covers a line, title or label of the picture: 389,150 60x30$");
    QTest::newRow("diagram empty label")
        << int(Fixture::DiagramEmptyLabel) << QStringLiteral("^QFrame \"\" \\(micinput\\) shows nothing: an empty box");
    QTest::newRow("diagram unit without its value")
        << int(Fixture::DiagramUnitWithoutValue)
        << QStringLiteral("^QFrame \" Vrms\" \\(receiveinput\\) shows a unit without a value$");
    QTest::newRow("diagram value with its unit") << int(Fixture::DiagramValueWithUnit) << QString();
    const QString uncaptioned = QStringLiteral("^QFrame \"\" \\(micimpedance\\) has no caption");
    QTest::newRow("diagram control without caption") << int(Fixture::DiagramControlWithoutCaption) << uncaptioned;
    QTest::newRow("diagram caption far above") << int(Fixture::DiagramCaptionFar) << uncaptioned;
    QTest::newRow("diagram caption above") << int(Fixture::DiagramCaptionAbove) << QString();
    QTest::newRow("diagram caption on the left") << int(Fixture::DiagramCaptionLeft) << QString();
    QTest::newRow("diagram own name label") << int(Fixture::DiagramOwnNameLabel) << QString();
    QTest::newRow("diagram laid out") << int(Fixture::DiagramLaidOut) << QString();
    QTest::newRow("box laid out") << int(Fixture::BoxLaidOut) << QString();
}

void tst_ProductPages::cutCaptions_flagsWhatTheUserCannotRead()
{
    QFETCH(int, fixture);
    QFETCH(QString, finding);
    const std::unique_ptr<QWidget> page(fixturePage(Fixture(fixture)));
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    const QStringList cut = CorvaneTest::cutCaptions(page.get());
    if (finding.isEmpty()) {
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        return;
    }
    const QRegularExpression pattern(finding);
    QVERIFY(pattern.isValid());
    const bool found = std::any_of(cut.cbegin(), cut.cend(), [&](const QString &line) { return pattern.match(line).hasMatch(); });
    QVERIFY2(found, qPrintable(cut.join(QLatin1Char('\n'))));
}

// A block diagram on a plain page whose box reaches an edge of the picture is cut there; one
// inside its page, or a picture without a plain page (a photograph, a face), is not.
void tst_ProductPages::drawingRunsOff_flagsADrawingCutByAnEdge_data()
{
    QTest::addColumn<QRect>("box");
    QTest::addColumn<bool>("plainPage");
    QTest::addColumn<QString>("finding");
    QTest::newRow("inside") << QRect(20, 20, 200, 100) << true << QString();
    QTest::newRow("runs off the right") << QRect(200, 20, 200, 100) << true
                                        << QStringLiteral("the picture's drawing runs off its right edge at y 20");
    QTest::newRow("runs off the bottom") << QRect(20, 100, 200, 100) << true
                                         << QStringLiteral("the picture's drawing runs off its bottom edge at x 20");
    QTest::newRow("runs off the top") << QRect(60, -10, 100, 50) << true
                                      << QStringLiteral("the picture's drawing runs off its top edge at x 60");
    QTest::newRow("no plain page") << QRect(200, 20, 200, 100) << false << QString();
}

void tst_ProductPages::drawingRunsOff_flagsADrawingCutByAnEdge()
{
    QFETCH(QRect, box);
    QFETCH(bool, plainPage);
    QFETCH(QString, finding);
    QImage picture(300, 150, QImage::Format_RGB32);
    picture.fill(QColor(238, 238, 240));
    QPainter painter(&picture);
    painter.setPen(QColor(60, 64, 72));
    painter.setBrush(Qt::white);
    painter.drawRect(box);
    if (!plainPage)
        painter.fillRect(QRect(0, 130, 20, 20), Qt::black);
    painter.end();
    QCOMPARE(drawingRunsOff(picture), finding);
}

// The VA39-001's picture is its face: the main page shows it with the legends of the front panel.
void tst_ProductPages::faceProduct_mainPictureShowsTheLegends()
{
    CvnProduct *product = CvnProduct::createProduct(VClassFactory::classId(QStringLiteral("Va39001")));
    QVERIFY(product);
    const auto cleanup = qScopeGuard([product] { CvnProduct::destroyProduct(product); });
    FrontPanel *front = nullptr;
    for (SectionPanel *panel : qAsConst(product->panels)) {
        if (!front)
            front = qobject_cast<FrontPanel *>(panel);
    }
    QVERIFY(front);
    // The legends of a new file.
    product->model->newFile();
    MainSectionPanel *main = product->mainPanel;
    const auto shownPicture = [main] {
        main->hide();
        main->show();
        QApplication::processEvents();
        return main->productimageLabel->pixmap(Qt::ReturnByValue).toImage();
    };
    const auto facePicture = [front, main] {
        const QSize shown = main->productimageLabel->pixmap(Qt::ReturnByValue).size();
        return front->viewToPixmap().scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).toImage();
    };
    main->resize(DefaultWindowSize);
    const QImage before = shownPicture();
    QVERIFY(!before.isNull());
    QCOMPARE(before, facePicture());

    // Another legend: the page shows it the next time it is shown.
    const int row = front->firstButtonLegendRow();
    const QModelIndex legend = product->model->index(row, CvnModel::CurrentValueColumn);
    const QVariant other = product->model->data(product->model->index(row + 1, CvnModel::CurrentValueColumn), Qt::EditRole);
    QVERIFY(other != product->model->data(legend, Qt::EditRole));
    // The same legend twice is told (and kept).
    CorvaneTest::ModalAnswerer told(QMessageBox::Ok);
    QVERIFY(product->model->setData(legend, other, Qt::EditRole));
    const QImage after = shownPicture();
    QVERIFY(after != before);
    QCOMPARE(after, facePicture());
}

// The main page as fitted shows its picture whole at its usual size; one shown larger than its
// room is cut, one smaller than the room allows is shrunk for nothing, and a picture drawn much
// smaller than that size is blown up past reading its texts.
void tst_ProductPages::mainPictureFinding_flagsACutOrShrunkPicture_data()
{
    QTest::addColumn<double>("drawn");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("finding");
    QTest::newRow("as fitted") << 1.0 << 1.0 << QString();
    QTest::newRow("larger than its room") << 1.0 << 2.0 << QStringLiteral("^the main page's picture is cut: ");
    QTest::newRow("smaller than its room") << 1.0 << 0.5 << QStringLiteral("^the main page shows its picture at .*, not ");
    // The VA15-001's picture is 600 px wide, shown 800 wide.
    QTest::newRow("drawn small, blown up") << 0.5 << 1.0 << QStringLiteral("^the main page blows its picture of 300x170 up to ");
}

void tst_ProductPages::mainPictureFinding_flagsACutOrShrunkPicture()
{
    QFETCH(double, drawn);
    QFETCH(double, scale);
    QFETCH(QString, finding);
    CvnProduct *product = CvnProduct::createProduct(VClassFactory::classId(QStringLiteral("Va15001")));
    QVERIFY(product);
    const auto cleanup = qScopeGuard([product] { CvnProduct::destroyProduct(product); });
    MainSectionPanel *main = product->mainPanel;
    main->resize(DefaultWindowSize);
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    QApplication::processEvents();
    QVERIFY(!main->picture().isNull());
    if (drawn != 1.0) {
        // The product's picture drawn smaller, as a plug-in's file would give it.
        const QString small = m_folder->filePath(QStringLiteral("smallpicture.png"));
        QVERIFY(main->picture().scaled(main->picture().size() * drawn).save(small));
        main->setRenderingPixMapName(small);
        QApplication::processEvents();
    }
    // The page's fault laid on it, looked at before the page takes its next turn.
    const QSize fitted = main->productimageLabel->pixmap(Qt::ReturnByValue).size();
    QVERIFY(!fitted.isEmpty());
    main->productimageLabel->setPixmap(main->picture().scaled(fitted * scale));
    const QString found = mainPictureFinding(main);
    if (finding.isEmpty()) {
        QCOMPARE(found, QString());
        return;
    }
    QVERIFY2(QRegularExpression(finding).match(found).hasMatch(), qPrintable(found));
}

// Level controls of a fixture's rows 8, 5 and 3, each 30 px high under its caption and placed by
// its own top-left corner, on a page whose description draws RECEIVE AUDIO (row 8) at y 150 from
// x 560 to 40 and MIC AUDIO (rows 5 and 3) at y 250 from x 40 to 560: a control stands on its own
// path, beside its line and not past its ends, or where the line leads into it.
void tst_ProductPages::signalPaths_flagAControlOffItsPath_data()
{
    QTest::addColumn<QPointF>("receive");
    QTest::addColumn<QPointF>("mic");
    QTest::addColumn<bool>("impedance");
    QTest::addColumn<QString>("finding");
    const QString micOff = QStringLiteral("^the control of row 5 at .* is off its path \"MIC AUDIO\": \\d+ px from its line");
    const QString receiveOff = QStringLiteral("^the control of row 8 at .* is off its path \"RECEIVE AUDIO\": \\d+ px from its line");
    // 4 px clear above its line.
    QTest::newRow("each on its path") << QPointF(100, 116) << QPointF(300, 216) << true << QString();
    QTest::newRow("far above its line") << QPointF(100, 20) << QPointF(300, 216) << true << receiveOff;
    QTest::newRow("on the other path") << QPointF(100, 116) << QPointF(300, 116) << true << micOff;
    // Its line ends 8 px before it and points into it; one that would pass below it does not.
    QTest::newRow("its line leading into it") << QPointF(-168, 140) << QPointF(300, 216) << true << QString();
    QTest::newRow("its line's end beside it") << QPointF(-168, 170) << QPointF(300, 216) << true << receiveOff;
    // Within reach of its line's end, its middle past it.
    QTest::newRow("past its line's end") << QPointF(570, 116) << QPointF(300, 216) << true << receiveOff;
    QTest::newRow("before its line's start") << QPointF(100, 116) << QPointF(-170, 216) << true << micOff;
    QTest::newRow("a row without its control")
        << QPointF(100, 116) << QPointF(300, 216) << false
        << QStringLiteral("^row 3 sets the path \"MIC AUDIO\" but has no control on the page$");
}

void tst_ProductPages::signalPaths_flagAControlOffItsPath()
{
    QFETCH(QPointF, receive);
    QFETCH(QPointF, mic);
    QFETCH(bool, impedance);
    QFETCH(QString, finding);
    const QString fixtures = QFINDTESTDATA("data/signalpaths");
    QVERIFY(!fixtures.isEmpty());
    QVERIFY(!CorvaneTest::describedPicture(QStringLiteral(":/images/No Such Picture"), fixtures).described);
    const CorvaneTest::DescribedPicture described =
        CorvaneTest::describedPicture(QStringLiteral(":/images/Signal Paths Fixture"), fixtures);
    QVERIFY(described.described);
    // The plain wire is no signal path.
    QCOMPARE(described.paths.size(), 2);

    QGraphicsScene scene(QRectF(0, 0, 600, 300));
    QMap<int, QGraphicsProxyWidget *> proxies;
    const auto place = [&scene, &proxies](int row, const QPointF &at, const QString &name) {
        auto *slider = new QSlider(Qt::Horizontal);
        slider->setFixedSize(200, 30);
        QGraphicsProxyWidget *proxy = scene.addWidget(slider);
        proxy->setPos(at);
        // The caption stands above the control and counts with it.
        GraphicSectionPanel::addCaption(proxy, name);
        proxies.insert(row, proxy);
    };
    place(8, receive, QStringLiteral("RECEIVE INPUT LEVEL:"));
    place(5, mic, QStringLiteral("MIC OUTPUT LEVEL:"));
    if (impedance)
        place(3, QPointF(40, 216), QStringLiteral("MIC IMPEDANCE:"));
    const QStringList off = CorvaneTest::controlsOffTheirPaths(proxies, described.paths);
    if (finding.isEmpty()) {
        QVERIFY2(off.isEmpty(), qPrintable(off.join(QLatin1Char('\n'))));
        return;
    }
    QCOMPARE(off.size(), 1);
    QVERIFY2(QRegularExpression(finding).match(off.first()).hasMatch(), qPrintable(off.first()));
}

// A row for every product class the catalogue can configure; stand-ins have no pages. Each
// product's pages are looked at as they show its demo unit once read.
void tst_ProductPages::everyPage_showsItsCaptionsWhole_data()
{
    QTest::addColumn<QString>("className");
    for (const QString &className : CorvaneTest::testPartOf(CorvaneTest::builtProductClasses()))
        QTest::newRow(qPrintable(className)) << className;
}

void tst_ProductPages::everyPage_showsItsCaptionsWhole()
{
    QFETCH(QString, className);
    CvnProduct *product = CvnProduct::createProduct(VClassFactory::classId(className));
    QVERIFY(product);
    const auto destroy = qScopeGuard([product] { CvnProduct::destroyProduct(product); });
    // A page shows no box; one that comes anyway is answered and told.
    CorvaneTest::ModalAnswerer boxes(QMessageBox::Ok, BoxesAnswered);
    const QString image = demoUnitImage(className);
    QVERIFY2(!image.isEmpty(), "no demo unit");
    const QString read = readDemoUnit(product, image);
    QVERIFY2(read.isEmpty(), qPrintable(read));
    MainWindow &window = *m_window;
    window.resize(DefaultWindowSize);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStringList cut;
    const QPixmap picture = product->mainPanel->productimageLabel->pixmap(Qt::ReturnByValue);
    if (!picture.isNull()) {
        const QString bands = pictureBands(picture.toImage());
        if (!bands.isEmpty())
            cut << bands;
    }
    QList<SectionPanel *> pages;
    pages << product->mainPanel << product->panels;
    for (SectionPanel *panel : qAsConst(pages)) {
        if (panel)
            cut << pageCutCaptions(&window, panel);
        auto *drawing = qobject_cast<GraphicSectionPanel *>(panel);
        if (drawing && drawing->backgroundItem) {
            const QString runsOff = drawingRunsOff(drawing->backgroundItem->pixmap().toImage());
            if (!runsOff.isEmpty())
                cut << drawing->title + QStringLiteral(": ") + runsOff;
            for (const QString &off : CorvaneTest::signalPathFindings(drawing->backgroundPixmapName(),
                                                                      drawing->backgroundItem->pixmap().toImage(),
                                                                      drawing->proxies, QFINDTESTDATA(SourceTree)))
                cut << drawing->title + QStringLiteral(": ") + off;
        }
        if (panel == product->mainPanel) {
            const QString face = faceFinding(product);
            if (!face.isEmpty())
                cut << face;
        }
    }
    QVERIFY2(boxes.texts().isEmpty(), qPrintable(boxes.texts().join(QLatin1Char('\n'))));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

CORVANE_TEST_MAIN(tst_ProductPages)
#include "tst_productpages.moc"
