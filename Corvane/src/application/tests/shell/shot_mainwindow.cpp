// Not a test: starts the program as the run script does (the simulated VA39-001 on its product
// port) in a temporary program folder, waits until the product is identified and saves a
// picture of the main window.
//
//   xvfb-run -a build/tests/shot_mainwindow /tmp/main-window.png [program switches...]
#include "application.h"
#include "consolewidget.h"
#include "mainwindow.h"
#include "productsim.h"
#include "programfolder.h"
#include "testmain.h"
#include "vcore.h"
#include "vloggerwidget.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: shot_mainwindow FILE.png [program switches...]\n");
        return 2;
    }
    const QString target = QString::fromLocal8Bit(argv[1]);
    const QString stage = qEnvironmentVariable("CORVANE_STAGE_DIR", QStringLiteral(CORVANE_STAGE));
    CorvaneTest::ProgramFolder folder;
    QDir().mkpath(folder.filePath(QStringLiteral("corvanedat")));
    QFile::copy(QDir(stage).filePath(QStringLiteral("corvanedat/products.dat")),
                folder.filePath(QStringLiteral("corvanedat/products.dat")));
    QDir::setCurrent(folder.path());

    std::vector<char *> arguments = {argv[0]};
    for (int i = 2; i < argc; ++i)
        arguments.push_back(argv[i]);
    // The simulator needs the application's event dispatcher: the port opens once it is there.
    char noConnect[] = "-noconnect";
    arguments.push_back(noConnect);
    arguments.push_back(nullptr);
    int count = int(arguments.size()) - 1;
    Application app(count, arguments.data());
    ProductSim sim;
    if (!sim.loadImage(QStringLiteral(CORVANE_SOURCE "/tools/productsim/images/va39-001.json"))
        || !sim.start(folder.path(), 1)) {
        std::fprintf(stderr, "simulator: %s\n", qPrintable(sim.errorString()));
        return 1;
    }

    app.openComPort();
    MainWindow *window = app.mainWindow;
    window->resize(1200, 800);
    window->showLogAct->setChecked(true);
    window->logWidget->show();
    window->consoleWidget->show();

    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    int result = 1;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (app.connectedProduct() || clock.elapsed() > 30000) {
            result = window->grab().save(target) && app.connectedProduct() ? 0 : 1;
            app.exit(result);
        }
    });
    poll.start(200);
    app.exec();
    return result;
}
