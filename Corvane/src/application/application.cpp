/*
 * Builds the program in one constructor and takes it down in one destructor, and in both the order
 * matters. The command-line options come first because their flags decide about the log, menus,
 * window and port; the main window comes before the logger, which writes into it. Products are
 * loaded next, the port signals are connected, and only then are the start-up requests carried out
 * and the port opened. The destructor stops outside commands first, then removes products and
 * panels while the window still exists, and the log appenders near the end.
 */
#include "application.h"

#include "audiosystemsmodel.h"
#include "bluetoothdevices.h"
#include "consolewidget.h"
#include "cvnproduct.h"
#include "clientsocket.h"
#include "cvncom.h"
#include "cvnlogappender.h"
#include "cvnoptions.h"
#include "headlessmessageboxes.h"
#include "headsetsmodel.h"
#include "logger.h"
#include "loggerconsoleappender.h"
#include "loggerfileappender.h"
#include "mainwindow.h"
#include "musicsystemsmodel.h"
#include "nonaircraftradios.h"
#include "productsfile.h"
#include "productstreemodel.h"
#include "productstreeproxymodel.h"
#include "productstreeview.h"
#include "productswidget.h"
#include "rtsfile.h"
#include "serialdatadevices.h"
#include "tableeditsectionpanels.h"
#include "tcpserver.h"
#include "vcore.h"
#include "vloggerwidget.h"
#include "vprogramfont.h"
#include "vsettings.h"

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QSettings>
#include <QSplashScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QUndoGroup>
#include <QUndoStack>

#include <csignal>

// Stands outside any namespace because Q_INIT_RESOURCE cannot be used inside one. It has to run
// before anything is loaded from that resource.
static void initApplicationResources()
{
    Q_INIT_RESOURCE(application);
}

const char *const Application::Name = "Corvane";
const char *const Application::Version = "0.77.1";
const char *const Application::Organization = "Varnel Avionics Corporation";

namespace {

// Shared by the console and the log file, so the two can be compared line by line.
const char *const DetailedLineFormat =
    "%{Type:-5} %{time}{HH:mm:ss.zzz}  %{file}:%{line} <%{function}> %{message}\n";
// The resources must hold pictures numbered from 1 up to this value.
constexpr int SplashPictures = 10;

// Reads the global options, so it must not be called before the constructor has created them.
bool hasFlag(int flag)
{
    return g_cvnOptions->flags() & flag;
}

// The argument after a switch; empty when the switch is missing or last.
QString valueAfter(const QStringList &arguments, const QString &option)
{
    const int at = arguments.indexOf(option);
    if (at < 0 || at + 1 >= arguments.size())
        return QString();
    // The next argument is taken as it stands, even if it looks like a switch: "-hw -f x" gives
    // "-f" for -hw.
    return arguments.at(at + 1);
}

} // namespace

// Has to be called before the application object is constructed, because Qt chooses its platform
// plugin there.
void Application::preparePlatform(int argc, char **argv)
{
    bool hidden = false;
    // Starts at 1, as the first argument is the program itself.
    for (int i = 1; i < argc; ++i)
        hidden = hidden || qstrcmp(argv[i], "-nogui") == 0;
    // A platform already set in the environment is kept.
    if (hidden && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

int Application::splashNumber(int milliseconds)
{
    // The remainder runs from 0 to 9, so 347 milliseconds gives 7 + 1 = picture 8.
    return milliseconds % SplashPictures + 1;
}

// Some marks stand for a flag that is set and others for one that is missing. Flags of 0 with no
// server and no connection give "NM NS NC"; SuperUser with ShowMessages and a connection gives "RD
// NS".
QString Application::modeText(int flags, bool serverRunning, bool connect)
{
    QString text;
    if (flags & CvnOptions::SuperUser)
        text += QStringLiteral("<b>RD </b>");
    if (!(flags & CvnOptions::ShowMessages))
        text += QStringLiteral("<b>NM </b>");
    if (!(flags & CvnOptions::SoxLibraryEnabled))
        text += QStringLiteral("<b>NS </b>");
    if (flags & CvnOptions::LogEnabled)
        text += QStringLiteral("<b>L </b>");
    if (serverRunning)
        text += QStringLiteral("<b>S </b>");
    if (!connect)
        text += QStringLiteral("<b>NC </b>");
    return text;
}

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    // A write past the file-size limit then fails, and the program reports it, where the signal
    // would end the program with all unsaved data.
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    initApplicationResources();
    setObjectName(QLatin1String(Name));
    setApplicationName(QLatin1String(Name));
    setApplicationVersion(QLatin1String(Version));
    setOrganizationName(QLatin1String(Organization));
    setFont(vProgramFont());

    // Set ahead of the options and the main window, so that settings opened by default from here
    // on are INI files under the program folder. The names set above are part of their path.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, VCore::programFolder());

    const QStringList args = arguments();
    // From here on hasFlag() may be used.
    g_cvnOptions = new CvnOptions(args, this);
    if (hasFlag(CvnOptions::HideGui)) {
        m_headlessBoxes = new HeadlessMessageBoxes(this);
        // Without the main window every box is the last window while it shows: closing it
        // must not end the program, which runs until it is told to quit.
        setQuitOnLastWindowClosed(false);
    }

    const int picture = splashNumber(QTime::currentTime().msec());
    m_splashScreen = new QSplashScreen(QPixmap(QStringLiteral(":/splash/splash%1").arg(picture)));
    m_splashScreen->show();
    showSplashMessage(tr("Initializing Corvane..."));

    // Created even when the interface is hidden, since the logger, menus and product view below
    // work on its members; hiding merely skips reading its settings and showing it.
    mainWindow = new MainWindow;
    mainWindow->setWindowTitle(QStringLiteral("%1 %2 (%3)").arg(applicationName(), applicationVersion(),
                                                                organizationName()));
    // Needs both the options and the window's log widget. Messages logged earlier would miss the
    // appenders registered here.
    initLogger();
    LOG_TRACE() << "Using Settings File:" << VSettings::settings()->fileName();

    if (hasFlag(CvnOptions::SuperUser))
        addSuperUserMenus();
    setUpNavigateToolBar();
    connectActions();

    // The group's two actions act on whichever of its stacks is active, so the menu needs a single
    // pair of entries.
    undoGroup = new QUndoGroup(this);
    QAction *undo = undoGroup->createUndoAction(this);
    QAction *redo = undoGroup->createRedoAction(this);
    undo->setIcon(QIcon(QStringLiteral(":/icons/undo")));
    redo->setIcon(QIcon(QStringLiteral(":/icons/redo")));
    undo->setShortcuts(QKeySequence::Undo);
    redo->setShortcuts(QKeySequence::Redo);
    mainWindow->editMenu->addSeparator();
    mainWindow->editMenu->addAction(undo);
    mainWindow->editMenu->addAction(redo);

    g_cvnCom = new CvnCom(this);
    g_cvnCom->setTxDelay(g_cvnOptions->txDelay());

    loadReferenceTables();

    showSplashMessage(tr("Loading products..."));
    productsModel = new ProductsTreeProxyModel;
    // Connected before refresh(), so that products created during the load are reported as well.
    connect(productsModel, &ProductsTreeProxyModel::productCreated, this, &Application::onProductCreated);
    productsModel->refresh();

    bool numeric = false;
    // The whole argument has to be a decimal number: "12x" or a missing value leaves the filter at
    // 0.
    const int hardware = valueAfter(args, QStringLiteral("-hw")).toInt(&numeric, 10);
    setHardwareConfigFilter(numeric ? hardware : 0);

    mainWindow->gotoComboBox->addItems(
        productsModel->productList(ProductsTreeModel::AllTypes).keys());

    if (!hasFlag(CvnOptions::HideGui)) {
        mainWindow->readSettings();
        mainWindow->show();
        mainWindow->statusBar()->showMessage(tr("Ready"));
    }
    // The toolbar set-up left this mark out, so it is added here.
    if (hasFlag(CvnOptions::LogEnabled))
        appendMode(QStringLiteral("<b>L </b>"));
    if (hasFlag(CvnOptions::ServerEnabled))
        startTcpServer();

    mainWindow->productsTreeView->setModel(productsModel);
    mainWindow->productsTreeView->showAllColumns(args.contains(QStringLiteral("-allcols")));
    connect(mainWindow->productsTreeView, &QAbstractItemView::clicked, this, &Application::productsTreeClicked);
    // Taken from the view's own model; with no products the index is invalid.
    const QModelIndex first = mainWindow->productsTreeView->model()->index(0, 0);
    mainWindow->productsTreeView->setCurrentIndex(first);
    // Setting the current index from code does not emit clicked, so the handler is called by hand
    // to bring the window in line with the first row.
    productsTreeClicked(first);

    // Nothing has been signalled yet, so the closed and unconnected states are set by hand. The
    // signals are connected before comOpen() below, so the outcome of the first attempt is not
    // missed.
    comClosed(QStringLiteral("COM%1").arg(g_cvnOptions->comPortNumber()));
    connected(false);
    connect(g_cvnCom, &CvnCom::comOpened, this, &Application::comOpened);
    connect(g_cvnCom, &CvnCom::comClosed, this, &Application::comClosed);
    connect(g_cvnCom, &CvnCom::comError, this, &Application::comError);
    connect(g_cvnCom, &CvnCom::connected, this, &Application::connected);
    connect(g_cvnCom, &CvnCom::connectionOpened, this, &Application::connectionOpened);
    connect(g_cvnCom, &CvnCom::connectionClosed, this, &Application::connectionClosed);
    connect(g_cvnCom, &CvnCom::productLost, this, &Application::productLost);
    connect(g_cvnCom, &CvnCom::productFound, this, &Application::productFound);

    loadStyleSheet(QStringLiteral("corvane"));

    if (args.contains(QStringLiteral("-p"))) {
        const QString target = valueAfter(args, QStringLiteral("-p"));
        // The first slash divides product from panel: "A/B/C" means product A and panel "B/C",
        // while "A" or "A/" goes to the product alone. A -p without a value is ignored.
        const int slash = target.indexOf(QLatin1Char('/'));
        const QString product = slash < 0 ? target : target.left(slash);
        const QString panel = slash < 0 ? QString() : target.mid(slash + 1);
        if (!target.isEmpty()) {
            if (!panel.isEmpty())
                gotoPanel(product, panel);
            else
                gotoProduct(product);
        }
    }
    // Read after the -p jump, so the file is opened with that product or panel already chosen.
    const QString file = valueAfter(args, QStringLiteral("-f"));
    if (!file.isEmpty())
        readFile(file);

    // Opened this late because the handlers for the port's signals must already be connected.
    if (hasFlag(CvnOptions::Connect))
        g_cvnCom->comOpen(g_cvnOptions->comPortNumber());
    else
        appendMode(QStringLiteral("<b>NC </b>"));

    // textActivated reports choices made by the user, so filling the box from code does not
    // navigate.
    connect(mainWindow->gotoComboBox, &QComboBox::textActivated, this,
            &Application::gotoProduct);
    connect(mainWindow->productsWidget, &ProductsWidget::linkActivated, this, &Application::gotoProduct);

    // showSplashMessage() uses this pointer without a test, so it must not be called after this
    // point.
    delete m_splashScreen;
    m_splashScreen = nullptr;
}

Application::~Application()
{
    // No command reaches the program while it goes.
    delete tcpServer;
    tcpServer = nullptr;
    // Saved early, while the objects the options may describe still exist.
    g_cvnOptions->saveSettings();
    LOG_TRACE() << "Deleting Products...";
    // Products going clear their undo stacks and report it: the program no longer follows them,
    // and nothing asks the products model about them while it is being deleted.
    ProductsTreeProxyModel *products = productsModel;
    // Cleared before the deletion, so connectedProduct() returns null to anyone who asks
    // meanwhile.
    productsModel = nullptr;
    // The list is copied while the model is whole, because the loop needs each product alive to
    // disconnect it.
    const QList<CvnProduct *> created = products ? products->products() : QList<CvnProduct *>();
    for (CvnProduct *product : created) {
        disconnect(product, nullptr, this, nullptr);
        if (QUndoStack *stack = product->undoStack())
            disconnect(stack, nullptr, this, nullptr);
    }
    delete products;
    LOG_TRACE() << "Done.";

    // The shared table panels may be on the main window's panel stack: they go before it.
    AudioSystemsSectionPanel::destroyInstance();
    AudioSystemsModel::destroyInstance();
    MusicSystemsSectionPanel::destroyInstance();
    MusicSystemsModel::destroyInstance();
    LowImpedanceIntercomsSectionPanel::destroyInstance();
    ProductsFile::destroyInstance();

    // Goes while the main window still exists, so a signal the port sends on its way out does not
    // meet a deleted window.
    delete g_cvnCom;
    g_cvnCom = nullptr;

    delete g_nonAircraftRadiosSectionPanel;
    delete g_serialDataDevicesSectionPanel;
    delete g_bluetoothDevicesSectionPanel;
    g_nonAircraftRadiosSectionPanel = nullptr;
    g_serialDataDevicesSectionPanel = nullptr;
    g_bluetoothDevicesSectionPanel = nullptr;

    // Deleting the window also ends the log widget's connection to the appender, so the closing
    // message below can still be logged to the console and file.
    delete mainWindow;
    mainWindow = nullptr;
    LOG_INFO() << "Corvane ending.";

    // The logger outlives the application: it must not call appenders that are gone, and a
    // later application in the same process sets up its own.
    delete m_logAppender;
    m_logAppender = nullptr;
    // The file appender exists only when logging was switched on, hence the null test. Each one is
    // taken off the logger before it is deleted, so no message can reach it in between.
    for (LoggerAbstractAppender *appender : {m_fileAppender, m_consoleAppender}) {
        if (appender) {
            cuteLogger->removeAppender(appender);
            delete appender;
        }
    }
    m_fileAppender = nullptr;
    m_consoleAppender = nullptr;
    // Kept until now so that message boxes raised during the shutdown are still handled; null when
    // the interface was visible.
    delete m_headlessBoxes;
    m_headlessBoxes = nullptr;
}

void Application::showSplashMessage(const QString &text)
{
    m_splashScreen->showMessage(text, Qt::AlignRight | Qt::AlignTop, Qt::white);
    // The constructor runs before the event loop, so without this the new text would not be
    // painted until loading is over.
    processEvents();
}

void Application::initLogger()
{
    auto *console = new LoggerConsoleAppender;
    console->setDetailsLevel(Logger::Trace);
    console->setFormat(QLatin1String(DetailedLineFormat));
    cuteLogger->registerAppender(console);
    // Kept in a member because the destructor has to remove and delete it.
    m_consoleAppender = console;

    m_logAppender = new CvnLogAppender(this);
    // The widget and its appender each have a level and the two are set alike: a message has to
    // pass both to be seen. Ordinary users get Info and no box for changing it.
    if (hasFlag(CvnOptions::SuperUser)) {
        mainWindow->logWidget->setLoggerLevel(Logger::Trace);
        m_logAppender->setDetailsLevel(Logger::Trace);
        m_logAppender->setFormat(QLatin1String(CvnLogAppender::DetailedScreenFormat));
    } else {
        mainWindow->logWidget->setLoggerLevel(Logger::Info);
        mainWindow->logWidget->showLogLevelComboBox(false);
        m_logAppender->setDetailsLevel(Logger::Info);
    }
    cuteLogger->registerAppender(m_logAppender);
    connect(m_logAppender, &CvnLogAppender::logMessage, mainWindow->logWidget, &VLoggerWidget::loggerFunction);

    // The file records traces for ordinary users too, unlike the log widget.
    if (hasFlag(CvnOptions::LogEnabled)) {
        auto *file = new LoggerFileAppender(g_cvnOptions->logFileName());
        file->setDetailsLevel(Logger::Trace);
        file->setFormat(QLatin1String(DetailedLineFormat));
        cuteLogger->registerAppender(file);
        m_fileAppender = file;
    }

    // noquote() keeps the stream from putting quotation marks around the strings.
    LOG_INFO().noquote() << QStringLiteral("%1 %2").arg(applicationName(), applicationVersion());
    // The first is the Qt version compiled against, the second the one loaded at run time; they
    // can differ.
    LOG_TRACE().noquote() << "Built with Qt" << QT_VERSION_STR << "running on" << qVersion();
    LOG_INFO() << "C/L Arguments:" << arguments();
    LOG_TRACE() << "Default Font:" << font().family();
}

// The actions already belong to the window and connectActions() connects them for everyone. This
// method only puts them into the menus, so an action left out here is merely out of reach there.
void Application::addSuperUserMenus()
{
    MainWindow *w = mainWindow;
    // Exit stays last in the File menu.
    w->fileMenu->insertSeparator(w->exitAct);
    w->fileMenu->insertAction(w->exitAct, w->rereadAct);

    w->programMenu->addSeparator();
    w->programMenu->addAction(w->initializeAct);
    w->programMenu->addAction(w->eraseAct);
    w->programMenu->addSeparator();
    w->programMenu->addAction(w->hardwareFilterAct);
    w->programMenu->addSeparator();
    w->programMenu->addAction(w->dumpReadCommandsAct);
    w->programMenu->addAction(w->dumpWriteCommandsAct);

    w->editMenu->addSeparator();
    w->editMenu->addAction(w->productConfigurationsAct);

    w->viewMenu->addAction(w->showConsoleAct);
    w->viewMenu->addSeparator();
    w->viewMenu->addAction(w->loadStyleSheetAct);
    w->viewMenu->addAction(w->unloadStyleSheetAct);
    w->viewMenu->addSeparator();
    w->viewMenu->addAction(w->dumpAct);
    w->viewMenu->addAction(w->dumpCompareAct);
}

void Application::setUpNavigateToolBar()
{
    MainWindow *w = mainWindow;
    auto *spacer = new QWidget(w->navigateToolBar);
    // The empty widget takes up the free width and so pushes the actions added after it to the
    // right end.
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    w->navigateToolBar->addWidget(spacer);
    w->navigateToolBar->addAction(w->resetComPortAct);
    if (hasFlag(CvnOptions::SuperUser)) {
        w->comPortAct->setVisible(true);
        w->navigateToolBar->addAction(w->comPortAct);
        w->navigateToolBar->addAction(w->reconnectAct);
    }
    // The mask and the fixed arguments hold back the L, S and NC marks, whose state is not settled
    // yet; L and NC are appended later by the constructor.
    w->modeLabel->setText(modeText(g_cvnOptions->flags() & (CvnOptions::SuperUser | CvnOptions::ShowMessages |
                                                            CvnOptions::SoxLibraryEnabled),
                                   false, true));
}

void Application::connectActions()
{
    MainWindow *w = mainWindow;
    // One table ties window actions to member functions without arguments, so the checked state
    // sent by triggered is dropped. A new action does nothing until it has an entry here. The
    // hardware filter has two overloads, and QOverload picks the one without arguments.
    const QList<QPair<QAction *, void (Application::*)()>> bindings = {
        {w->newAct, &Application::newFile},
        {w->openAct, &Application::open},
        {w->saveAct, &Application::save},
        {w->saveAsAct, &Application::saveAs},
        {w->saveAllAct, &Application::saveAll},
        {w->readAct, &Application::readProduct},
        {w->writeAct, &Application::writeProduct},
        {w->initializeAct, &Application::initializeProduct},
        {w->editPropertiesAct, &Application::editProductProperties},
        {w->eraseAct, &Application::eraseProduct},
        {w->reconnectAct, &Application::reconnectProduct},
        {w->comPortAct, &Application::onComPortActionTriggered},
        {w->resetComPortAct, &Application::resetComPort},
        {w->printAct, &Application::print},
        {w->optionsAct, &Application::editOptions},
        {w->productConfigurationsAct, &Application::editProductConfigurations},
        {w->backAct, &Application::navBack},
        {w->forwardAct, &Application::navForward},
        {w->showLogAct, &Application::showLogWidget},
        {w->showConsoleAct, &Application::showConsole},
        {w->loadStyleSheetAct, &Application::reloadStyleSheet},
        {w->unloadStyleSheetAct, &Application::unloadStyleSheet},
        {w->hardwareFilterAct, QOverload<>::of(&Application::setHardwareConfigFilter)},
        {w->exitAct, &Application::close},
        {w->aboutAct, &Application::about},
        {w->helpAct, &Application::helpManual},
        {w->compareAct, &Application::compareWithFile},
        {w->dumpAct, &Application::dump},
        {w->dumpCompareAct, &Application::dumpCompare},
        {w->dumpReadCommandsAct, &Application::dumpReadCommands},
        {w->dumpWriteCommandsAct, &Application::dumpWriteCommands},
        {w->testCablesAct, &Application::testCables},
        {w->rereadAct, &Application::readModelData},
    };
    for (const auto &entry : bindings)
        connect(entry.first, &QAction::triggered, this, entry.second);
    connect(w->consoleWidget, &ConsoleWidget::command, this, &Application::onConsoleCommandEntered);
}

// Creates the shared tables and their panels. editAll is set from the super-user flag before the
// matching panel is built, so a panel starts with the right editing rights. The three panels get
// no parent, which is why the destructor deletes them by name.
void Application::loadReferenceTables()
{
    const bool superUser = hasFlag(CvnOptions::SuperUser);
    RtsFile::instance()->openFiles();
    g_headSetsModel = new HeadSetsModel(this);
    g_headSetsModel->readData();
    AudioSystemsModel::instance()->editAll = superUser;
    MusicSystemsModel::instance()->editAll = superUser;
    g_bluetoothDevices = new BluetoothDevices(this);
    g_bluetoothDevices->editAll = superUser;
    g_bluetoothDevicesSectionPanel = new BluetoothDevicesSectionPanel;
    g_nonAircraftRadios = new NonAircraftRadios(this);
    g_nonAircraftRadios->editAll = superUser;
    g_nonAircraftRadiosSectionPanel = new NonAircraftRadiosSectionPanel;
    g_serialDataDevices = new SerialDataDevices(this);
    g_serialDataDevices->editAll = superUser;
    g_serialDataDevicesSectionPanel = new SerialDataDevicesSectionPanel;
    // Called for its side effect: the first use creates the shared object, which the destructor
    // later destroys.
    ProductsFile::instance();
}

void Application::appendMode(const QString &piece)
{
    // Adds to the end without looking for the mark, so calling it twice with the same piece shows
    // it twice.
    mainWindow->modeLabel->setText(mainWindow->modeLabel->text() + piece);
}

CvnProduct *Application::connectedProduct() const
{
    // The test matters during shutdown, when the destructor has already cleared the model pointer.
    return productsModel ? productsModel->connectedProduct() : nullptr;
}
