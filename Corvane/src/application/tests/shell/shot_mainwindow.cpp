// Not a test: starts the program as the run script does (a simulated product on its product
// port, the VA39-001 unless an image is named) in a temporary program folder, waits until the
// product is identified and read, and saves a picture of the main window, at the size a first
// run opens it on the screen, with the page the program shows then (the product's main page), or
// with the panel whose title starts as named, or with its main page and each panel ("--panel all":
// FILE-main.png and FILE-<panel>.png beside FILE). A sheet page is grabbed once its sheet is
// drawn. A product with
// a control cable has its control bridge started on the image's port and its live link opened
// from its front panel's action. It lists the captions of each page shown that the user cannot
// read whole, and the controls of a block diagram off the signal paths they set.
//
//   xvfb-run -a -s "-screen 0 1360x850x24" build/tests/shot_mainwindow /tmp/main-window.png
//       [--image IMAGE.json] [--panel TITLE|all] [--toollimit SECONDS] [program switches...]
#include "testentry.h"

#include "application.h"
#include "connectormappanel.h"
#include "cutcaptions.h"
#include "cvnoptions.h"
#include "cvnproduct.h"
#include "graphicsectionpanel.h"
#include "mainwindow.h"
#include "productdataheader.h"
#include "productsim.h"
#include "productstreemodel.h"
#include "productstreeview.h"
#include "sectionpanel.h"
#include "signalpaths.h"
#include "programfolder.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "vcore.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTest>
#include <QDir>
#include <QGraphicsPixmapItem>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

// How long a read at the line's pace may take.
constexpr int ReadWaitMs = 30000;
// How long a sheet may take to draw (two outside programs, on a loaded machine).
constexpr int SheetWaitMs = 60000;

} // namespace

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: shot_mainwindow FILE.png [--image IMAGE.json] [--panel TITLE|all] [--toollimit SECONDS] "
                     "[program switches...]\n");
        return 2;
    }
    const QString target = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    int firstSwitch = 2;
    QString image = QStringLiteral(CORVANE_SOURCE "/tools/productsim/images/va39-001.json");
    // Empty: the page shown once the product is read, its main page.
    QString panelTitle;
    // "--toollimit SECONDS": the outside tools' time limit for this run, to see a page whose tool
    // was stopped. Below 0: the options' own.
    int toolLimit = -1;
    while (firstSwitch + 1 < argc) {
        if (qstrcmp(argv[firstSwitch], "--image") == 0)
            image = QFileInfo(QString::fromLocal8Bit(argv[firstSwitch + 1])).absoluteFilePath();
        else if (qstrcmp(argv[firstSwitch], "--panel") == 0)
            panelTitle = QString::fromLocal8Bit(argv[firstSwitch + 1]);
        else if (qstrcmp(argv[firstSwitch], "--toollimit") == 0)
            toolLimit = std::atoi(argv[firstSwitch + 1]);
        else
            break;
        firstSwitch += 2;
    }
    // "all": every page of the product, each in FILE-<page>.png beside FILE.
    const bool allPanels = panelTitle == QLatin1String("all");
    if (qEnvironmentVariableIsEmpty("CORVANE_STAGE_DIR"))
        qputenv("CORVANE_STAGE_DIR", CORVANE_STAGE);
    CorvaneTest::ProgramFolder folder;
    // The product definitions, level tables and forms the build installed.
    if (!StagedFiles::installFolder(QStringLiteral("corvanedat")) || !StagedFiles::installFolder(QStringLiteral("products"))) {
        std::fprintf(stderr, "The build's product files are not in CORVANE_STAGE_DIR.\n");
        return 1;
    }
    QDir::setCurrent(folder.path());

    std::vector<char *> arguments = {argv[0]};
    for (int i = firstSwitch; i < argc; ++i)
        arguments.push_back(argv[i]);
    // The simulator needs the application's event dispatcher: the port opens once it is there.
    char noConnect[] = "-noconnect";
    arguments.push_back(noConnect);
    arguments.push_back(nullptr);
    int count = int(arguments.size()) - 1;
    Application app(count, arguments.data());
    if (toolLimit >= 0)
        g_cvnOptions->setToolTimeLimit(toolLimit);
    ProductSim sim;
    if (!sim.loadImage(image) || !sim.start(folder.path(), 1)) {
        std::fprintf(stderr, "simulator: %s\n", qPrintable(sim.errorString()));
        return 1;
    }

    // The control bridge on the image's port, named as the options' control port.
    const bool controlCable = sim.controlPort() != 0;
    if (controlCable) {
        if (!sim.startControl(folder.path())) {
            std::fprintf(stderr, "control link: %s\n", qPrintable(sim.errorString()));
            return 1;
        }
        g_cvnOptions->setComPort2Number(sim.controlPort());
    }

    app.openComPort();
    // The window at the size a first run opens it on this screen.
    MainWindow *window = app.mainWindow;

    // As a user does: reads the box that ends the read after connecting, then clicks the
    // product's pages in the products tree, one after the other.
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    int result = 0;
    bool listed = false;
    QList<QPersistentModelIndex> pages;
    // The product's own row: its main page.
    QPersistentModelIndex mainRow;
    QString shownFile;
    ProductsTreeView *tree = window->productsTreeView;
    // A run that follows the read (a flash run) makes the product unavailable until it ends.
    QPointer<CvnProduct> watched;
    bool available = true;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            std::fprintf(stderr, "box: %s\n", qPrintable(box->text()));
            if (QAbstractButton *ok = box->button(QMessageBox::Ok))
                QTest::mouseClick(ok, Qt::LeftButton);
            return;
        }
        CvnProduct *product = app.connectedProduct();
        if (product && product != watched) {
            watched = product;
            QObject::connect(product, &CvnProduct::availableStatusChanged, &poll,
                             [&available](bool on) { available = on; });
        }
        // Read as the program judged it: the header and the data read passed their checks. The
        // status line may say something else by then (a run after the read ends with "Ready.").
        const ProductDataHeader *header =
            product ? product->productDataHeader(ProductDataHeader::CurrentHeader) : nullptr;
        const bool read = product && !product->busy && available && header && header->isValid()
                          && header->calculatedHeaderCrc() == header->headerCrc()
                          && header->fileDataCrc() == header->productDataCrc();
        if (!listed) {
            // A unit whose read fails (erased memory) still shows its pages, with the defaults.
            const bool shown = read || (product && !product->busy && clock.elapsed() > ReadWaitMs);
            if (!shown && clock.elapsed() > 2 * ReadWaitMs) {
                std::fprintf(stderr, "No product was identified.\n");
                result = 1;
                app.exit(result);
            }
            if (!shown)
                return;
            if (!read)
                std::printf("The product was not read: its pages show the defaults.\n");
            const QModelIndex productRow = tree->currentIndex().sibling(tree->currentIndex().row(), 0);
            if (allPanels || panelTitle.isEmpty()) {
                mainRow = productRow;
                pages << mainRow;
            }
            for (int row = 0; row < tree->model()->rowCount(productRow); ++row) {
                const QModelIndex section = tree->model()->index(row, 0, productRow);
                if (allPanels ||
                    (!panelTitle.isEmpty() && section.data().toString().startsWith(panelTitle)))
                    pages << section;
            }
            tree->expand(productRow);
            listed = true;
            // The live link opened as a user does, from the front panel's first tool.
            for (SectionPanel *panel : product->panels) {
                for (QAction *action : panel->findChildren<QAction *>()) {
                    const QString text = action->text();
                    if (controlCable && (text.startsWith(QLatin1String("Enable Product Control on"))
                                         || text.startsWith(QLatin1String("Enable VCH3 Monitoring on"))
                                         || text == QLatin1String("Set Product Control Port in Options menu.")))
                        action->trigger();
                }
            }
            result = pages.isEmpty() ? 1 : 0;
        } else if (clock.elapsed() < 1000) {
            // The page draws its picture once shown; a moment later it is complete.
            return;
        } else if (auto *sheets = qobject_cast<ConnectorMapPanel *>(window->panelStack->currentWidget())) {
            // A sheet drawn in the background is shown once it is done.
            if (sheets->busyIndicator && sheets->busyIndicator->isVisible() && clock.elapsed() < SheetWaitMs)
                return;
        }
        if (!shownFile.isEmpty()) {
            if (!window->grab().save(shownFile))
                result = 1;
            std::printf("%s\n", qPrintable(shownFile));
            for (const QString &cut : CorvaneTest::cutCaptions(window->panelStack->currentWidget()))
                std::printf("  cut: %s\n", qPrintable(cut));
            auto *drawing = qobject_cast<GraphicSectionPanel *>(window->panelStack->currentWidget());
            if (drawing && drawing->backgroundItem) {
                for (const QString &off : CorvaneTest::signalPathFindings(
                         drawing->backgroundPixmapName(), drawing->backgroundItem->pixmap().toImage(), drawing->proxies,
                         QFINDTESTDATA("../../../../../Corvane/src")))
                    std::printf("  path: %s\n", qPrintable(off));
            }
        }
        if (pages.isEmpty()) {
            app.exit(result);
            return;
        }
        const QModelIndex next = pages.takeFirst();
        tree->scrollTo(next);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(next).center());
        const QString objectName = next == mainRow ? QStringLiteral("main")
                                       : next.sibling(next.row(), ProductsTreeModel::ObjNameColumn).data().toString();
        shownFile = allPanels ? QFileInfo(target).dir().filePath(
                                    QStringLiteral("%1-%2.png").arg(QFileInfo(target).completeBaseName(), objectName))
                              : target;
        clock.restart();
    });
    poll.start(200);
    app.exec();
    return result;
}
