// Not a test: starts the program as the run script does (a simulated product on its product
// port, the VA39-001 unless an image is named) in a temporary program folder, waits until the
// product is identified and saves a picture of the main window with one of the product's panels
// (its front panel unless another is named by the start of its title).
//
//   xvfb-run -a build/tests/shot_mainwindow /tmp/main-window.png [--image IMAGE.json]
//       [--panel TITLE] [program switches...]
#include "application.h"
#include "consolewidget.h"
#include "cvnproduct.h"
#include "mainwindow.h"
#include "productsim.h"
#include "productstreeview.h"
#include "programfolder.h"
#include "testmain.h"
#include "vcore.h"
#include "vloggerwidget.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QStatusBar>
#include <QTest>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: shot_mainwindow FILE.png [--image IMAGE.json] [--panel TITLE] [program switches...]\n");
        return 2;
    }
    const QString target = QString::fromLocal8Bit(argv[1]);
    int firstSwitch = 2;
    QString image = QStringLiteral(CORVANE_SOURCE "/tools/productsim/images/va39-001.json");
    QString panelTitle = QStringLiteral("Front Panel");
    while (firstSwitch + 1 < argc) {
        if (qstrcmp(argv[firstSwitch], "--image") == 0)
            image = QFileInfo(QString::fromLocal8Bit(argv[firstSwitch + 1])).absoluteFilePath();
        else if (qstrcmp(argv[firstSwitch], "--panel") == 0)
            panelTitle = QString::fromLocal8Bit(argv[firstSwitch + 1]);
        else
            break;
        firstSwitch += 2;
    }
    const QString stage = qEnvironmentVariable("CORVANE_STAGE_DIR", QStringLiteral(CORVANE_STAGE));
    CorvaneTest::ProgramFolder folder;
    // The product definitions, level tables and forms the build installed.
    for (const QString &data : {QStringLiteral("corvanedat"), QStringLiteral("products")}) {
        QDirIterator files(QDir(stage).filePath(data), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString source = files.next();
            const QString copy = folder.filePath(QDir(stage).relativeFilePath(source));
            QDir().mkpath(QFileInfo(copy).absolutePath());
            QFile::copy(source, copy);
        }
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
    ProductSim sim;
    if (!sim.loadImage(image) || !sim.start(folder.path(), 1)) {
        std::fprintf(stderr, "simulator: %s\n", qPrintable(sim.errorString()));
        return 1;
    }

    app.openComPort();
    MainWindow *window = app.mainWindow;
    window->resize(1200, 800);
    window->showLogAct->setChecked(true);
    window->logWidget->show();
    window->consoleWidget->show();

    // As a user does: reads the box that ends the read after connecting, then clicks the
    // product's front panel in the products tree.
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    int result = 1;
    bool panelShown = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            std::fprintf(stderr, "box: %s\n", qPrintable(box->text()));
            if (QAbstractButton *ok = box->button(QMessageBox::Ok))
                QTest::mouseClick(ok, Qt::LeftButton);
            return;
        }
        CvnProduct *product = app.connectedProduct();
        const bool read = product && !product->busy
                          && window->statusBar()->currentMessage().startsWith(QLatin1String("Finished reading"));
        if (read && !panelShown) {
            ProductsTreeView *tree = window->productsTreeView;
            const QModelIndex productRow = tree->currentIndex().sibling(tree->currentIndex().row(), 0);
            QModelIndex frontRow;
            for (int row = 0; row < tree->model()->rowCount(productRow) && !frontRow.isValid(); ++row) {
                const QModelIndex section = tree->model()->index(row, 0, productRow);
                if (section.data().toString().startsWith(panelTitle))
                    frontRow = section;
            }
            tree->expand(productRow);
            tree->scrollTo(frontRow);
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(frontRow).center());
            panelShown = true;
            clock.restart();
            return;
        }
        // The panel draws its picture once shown; a moment later it is complete.
        if ((panelShown && clock.elapsed() > 1000) || clock.elapsed() > 60000) {
            result = window->grab().save(target) && panelShown ? 0 : 1;
            app.exit(result);
        }
    });
    poll.start(200);
    app.exec();
    return result;
}
