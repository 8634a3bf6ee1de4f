/*
 * Builds the main window and keeps its layout between runs. The constructor creates the actions
 * first, then the menus and toolbars that hold them, then nested splitters: tree and panel stack
 * on top, log and console below. readSettings() and saveSettings() mirror each other over one
 * settings group, and closeEvent() saves only when the close has been allowed. The constructor
 * does not call readSettings(), so the saved layout applies only once that is called on the
 * finished window.
 */
#include "mainwindow.h"

#include "consolewidget.h"
#include "productstreeview.h"
#include "productswidget.h"
#include "vloggerwidget.h"
#include "vsettings.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QProgressBar>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// readSettings() and saveSettings() must use this group with the same key names, or a saved value
// is not found again and its default applies.
const char *const SettingsGroup = "gui";
constexpr int LabelIndent = 3;

QAction *makeAction(QObject *parent, const QString &text, const QString &shortcut,
                    const QString &statusTip, const QString &icon)
{
    // The parent owns the action. An empty shortcut, tip or icon name leaves that property unset.
    // QKeySequence parses the shortcut text, so a translation of it must still be a valid key
    // name.
    auto *action = new QAction(text, parent);
    if (!shortcut.isEmpty())
        action->setShortcut(QKeySequence(shortcut));
    if (!statusTip.isEmpty())
        action->setStatusTip(statusTip);
    if (!icon.isEmpty())
        action->setIcon(QIcon(icon));
    return action;
}

QWidget *expandingSpacer(QWidget *parent)
{
    auto *spacer = new QWidget(parent);
    // An empty widget that takes the spare room, so in fileToolBar whatever is added after it
    // moves to the far end.
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return spacer;
}

} // namespace

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent)
{
    productsTreeView = new ProductsTreeView(this);
    panelStack = new QStackedWidget(this);
    panelStack->setObjectName(QStringLiteral("stackedwidget"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/corvane")));

    // The order matters: the menus and toolbars take the action pointers set here, and
    // createStatusBar() later needs navigateToolBar from createToolBars().
    createActions();
    createMenus();
    createToolBars();

    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralwidget"));
    mainSplitter = new QSplitter(Qt::Horizontal, central);
    mainSplitter->setObjectName(QStringLiteral("mainsplitter"));
    mainSplitter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Neither the tree nor the panels can be dragged to zero width. southSplitter keeps Qt's
    // default, so the log and console can be collapsed.
    mainSplitter->setChildrenCollapsible(false);
    mainSplitter->addWidget(productsTreeView);
    mainSplitter->addWidget(panelStack);
    mainSplitter->setMinimumWidth(100);
    // Extra width goes to the panels, not to the tree.
    mainSplitter->setStretchFactor(0, 0);
    mainSplitter->setStretchFactor(1, 1);

    logWidget = new VLoggerWidget(this, false);
    consoleWidget = new ConsoleWidget(this);
    consoleWidget->setObjectName(QStringLiteral("consoletextedit"));
    southSplitter = new QSplitter(Qt::Horizontal, central);
    southSplitter->addWidget(logWidget);
    southSplitter->addWidget(consoleWidget);

    productsWidget = new ProductsWidget(this);
    // This child is in no layout, so unless hidden it would appear over the window's top left
    // corner.
    productsWidget->hide();

    verticalSplitter = new QSplitter(Qt::Vertical, central);
    verticalSplitter->setChildrenCollapsible(false);
    verticalSplitter->addWidget(mainSplitter);
    verticalSplitter->addWidget(southSplitter);
    // Extra height goes to the tree and panels; the log and console row keeps its height when the
    // window grows.
    verticalSplitter->setStretchFactor(0, 1);
    verticalSplitter->setStretchFactor(1, 0);

    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(verticalSplitter);
    setCentralWidget(central);

    createStatusBar();
    // Until this becomes true, closeEvent() refuses to close the window.
    m_canClose = false;
}

void MainWindow::createActions()
{
    newAct = makeAction(this, tr("&New"), tr("Ctrl+N"),
                        tr("Create a new data file for the currently active product."),
                        QStringLiteral(":/icons/filenew"));
    openAct = makeAction(this, tr("&Open..."), tr("Ctrl+O"),
                         tr("Open an existing data file into the currently active product."),
                         QStringLiteral(":/icons/fileopen"));
    saveAct = makeAction(this, tr("&Save"), tr("Ctrl+S"),
                         tr("Save the currently active product's data file to disk."),
                         QStringLiteral(":/icons/filesave"));
    saveAsAct = makeAction(this, tr("Save &As..."), tr("Ctrl+Shift+S"),
                           tr("Save the currently active product's data file to disk with a new name."),
                           QStringLiteral(":/icons/filesaveas"));
    saveAllAct = makeAction(this, tr("Save All"), tr("Ctrl+A"), tr("Save the sctipt to disk."),
                            QStringLiteral(":/icons/filesaveall"));
    readAct = makeAction(this, tr("&Read Product..."), tr("Ctrl+R"),
                         tr("Read data from the connected product."), QString());
    // The product actions from here to reconnectAct start disabled, since they need a connected
    // product; whatever handles the connection has to enable them.
    readAct->setEnabled(false);
    writeAct = makeAction(this, tr("&Write Product..."), tr("Ctrl+W"),
                          tr("Write data to the connected product."), QString());
    writeAct->setEnabled(false);
    initializeAct = makeAction(this, tr("&Initialize Product..."), QString(),
                               tr("Initialize the connected product."), QString());
    initializeAct->setEnabled(false);
    editPropertiesAct = makeAction(this, tr("&Edit Product Properties..."), QString(),
                                   tr("Edit the Serial Number and Mod Status of the connected product."),
                                   QString());
    editPropertiesAct->setEnabled(false);
    eraseAct = makeAction(this, tr("Erase Product..."), QString(), tr("Erases the connected product."),
                          QString());
    eraseAct->setEnabled(false);
    reconnectAct = makeAction(this, tr("Reconnect to Product..."), QString(),
                              tr("Reconnect to the connected product."), QString());
    reconnectAct->setEnabled(false);
    comPortAct = makeAction(this, tr("Close Com Port"), QString(), QString(), QString());
    // A hidden action takes no space in a menu, so createMenus() can add it now and it appears in
    // its place once it is made visible.
    comPortAct->setVisible(false);
    resetComPortAct = makeAction(this, tr("Reset Com Port"), QString(), QString(), QString());
    printAct = makeAction(this, tr("Display/&Print Configuration Data File..."), tr("Ctrl+P"),
                          tr("Prints a report for the product."), QStringLiteral(":/icons/printer"));
    optionsAct = makeAction(this, tr("Options..."), QString(), tr("Edit application options."),
                            QStringLiteral(":/icons/editoptions"));
    productConfigurationsAct = makeAction(this, tr("Product Configurations..."), QString(),
                                          tr("Edit Product Configuration data."), QString());
    backAct = makeAction(this, tr("Back"), QString(), QString(), QStringLiteral(":/icons/arrowleft"));
    backAct->setEnabled(false);
    forwardAct = makeAction(this, tr("Forward"), QString(), QString(), QStringLiteral(":/icons/arrowright"));
    forwardAct->setEnabled(false);
    showLogAct = makeAction(this, tr("Messages"), QString(), QString(), QString());
    // The checked state is what the settings store for the pane, so this action and showConsoleAct
    // must be checkable.
    showLogAct->setCheckable(true);
    showConsoleAct = makeAction(this, tr("Console"), QString(), QString(), QString());
    showConsoleAct->setCheckable(true);
    // Qt honours a shortcut only once its action has been added to a widget. createMenus() and
    // createToolBars() do not add this one, so Ctrl+L has no effect until other code does.
    loadStyleSheetAct = makeAction(this, tr("&Load stylesheet"), tr("Ctrl+L"), QString(), QString());
    unloadStyleSheetAct = makeAction(this, tr("&Unload stylesheet"), tr("Ctrl+U"), QString(), QString());
    hardwareFilterAct = makeAction(this, tr("Set Hardware Configuration Threshold..."), QString(),
                                   QString(), QString());
    exitAct = makeAction(this, tr("E&xit"), tr("Ctrl+Q"), tr("Exit the application"), QString());
    // The application name is read once, here, so it must be set before the window is constructed;
    // a later change does not reach the menu text.
    aboutAct = makeAction(this, tr("&About %1...").arg(QCoreApplication::applicationName()), QString(),
                          tr("Application information."), QStringLiteral(":/icons/helpabout"));
    helpAct = makeAction(this, tr("Contents..."), QString(), tr("Application help manual."),
                         QStringLiteral(":/icons/helpmanual"));
    compareAct = makeAction(this, tr("Compare Configuration Data with File..."), QString(),
                            tr("Generates a comparison report between the configuration data in the "
                               "selected product and that in a saved file."),
                            QString());
    dumpAct = makeAction(this, tr("Dump Plugin Data..."), QString(), QString(), QString());
    dumpCompareAct = makeAction(this, tr("Dump Plugin Data and Compare..."), QString(), QString(), QString());
    dumpReadCommandsAct = makeAction(this, tr("Dump Read Commands..."), QString(), QString(), QString());
    dumpWriteCommandsAct = makeAction(this, tr("Dump Write Commands..."), QString(), QString(), QString());
    testCablesAct = makeAction(this, tr("Test Cables..."), QString(),
                               tr("Test your CBL-USB-0020 or VA43-001 cables."), QString());
    rereadAct = makeAction(this, tr("Re-read Plugin Data."), tr("Alt+R"),
                           tr("Re-reads the plugin specific data into the currently selected plugin."),
                           QString());
}

// The entries every mode has; the application adds the super-user ones.
void MainWindow::createMenus()
{
    fileMenu = menuBar()->addMenu(tr("&File"));
    fileMenu->setObjectName(QStringLiteral("filemenu"));
    // newAct, openAct and saveAct are also on the file toolbar. Both places share one QAction, so
    // disabling or renaming it changes both.
    fileMenu->addAction(newAct);
    fileMenu->addAction(openAct);
    fileMenu->addSeparator();
    fileMenu->addAction(saveAct);
    fileMenu->addAction(saveAsAct);
    fileMenu->addAction(saveAllAct);
    fileMenu->addSeparator();
    fileMenu->addAction(compareAct);
    fileMenu->addSeparator();
    fileMenu->addAction(printAct);
    fileMenu->addSeparator();
    fileMenu->addAction(exitAct);

    programMenu = menuBar()->addMenu(tr("&Program"));
    programMenu->setObjectName(QStringLiteral("programmenu"));
    programMenu->addAction(readAct);
    programMenu->addAction(writeAct);
    programMenu->addSeparator();
    programMenu->addAction(editPropertiesAct);
    programMenu->addAction(reconnectAct);
    programMenu->addAction(comPortAct);
    programMenu->addAction(resetComPortAct);
    programMenu->addSeparator();
    programMenu->addAction(testCablesAct);

    editMenu = menuBar()->addMenu(tr("&Edit"));
    editMenu->setObjectName(QStringLiteral("editmenu"));
    editMenu->addAction(optionsAct);

    viewMenu = menuBar()->addMenu(tr("&View"));
    viewMenu->addAction(showLogAct);

    helpMenu = menuBar()->addMenu(tr("&Help"));
    helpMenu->addAction(helpAct);
    helpMenu->addSeparator();
    helpMenu->addAction(aboutAct);
}

void MainWindow::createToolBars()
{
    fileToolBar = addToolBar(tr("File"));
    fileToolBar->addAction(newAct);
    fileToolBar->addAction(openAct);
    fileToolBar->addAction(saveAct);
    fileToolBar->addWidget(expandingSpacer(fileToolBar));
    fileToolBar->addAction(backAct);
    fileToolBar->addAction(forwardAct);
    fileToolBar->addSeparator();
    fileToolBar->addWidget(new QLabel(QStringLiteral("Goto:"), fileToolBar));
    gotoComboBox = new QComboBox(fileToolBar);
    gotoComboBox->setEditable(false);
    fileToolBar->addWidget(gotoComboBox);

    // Stays empty until createStatusBar() puts productLabel in it.
    navigateToolBar = addToolBar(tr("Navigate"));
}

void MainWindow::createStatusBar()
{
    QStatusBar *bar = statusBar();
    progressBar = new QProgressBar(bar);
    // Hidden explicitly, so that showing the window does not show it along with the labels.
    progressBar->hide();
    // Permanent widgets sit at the right in the order they are added, and temporary messages such
    // as the actions' status tips do not cover them.
    bar->addPermanentWidget(progressBar);
    connectionIconLabel = new QLabel(bar);
    bar->addPermanentWidget(connectionIconLabel);
    portLabel = new QLabel(tr("Port Closed"), bar);
    portLabel->setIndent(LabelIndent);
    bar->addPermanentWidget(portLabel);
    modeLabel = new QLabel(bar);
    modeLabel->setIndent(LabelIndent);
    bar->addPermanentWidget(modeLabel);
    hardwareFilterLabel = new QLabel(bar);
    hardwareFilterLabel->setIndent(LabelIndent);
    bar->addPermanentWidget(hardwareFilterLabel);

    // Although built with the status bar's labels, this one belongs to the navigate toolbar, which
    // must already exist.
    productLabel = new QLabel(navigateToolBar);
    productLabel->setIndent(LabelIndent);
    navigateToolBar->addWidget(productLabel);
}

void MainWindow::readSettings()
{
    QSettings *settings = VSettings::settings();
    settings->beginGroup(QLatin1String(SettingsGroup));
    if (settings->contains(QStringLiteral("windowgeometry")))
        restoreGeometry(settings->value(QStringLiteral("windowgeometry")).toByteArray());
    else
        fitToScreen();
    // The 0 is a layout version and must match the one in saveSettings(), or Qt rejects the state.
    // With nothing saved the value is an empty array; this and the splitter restores then change
    // nothing and the constructor's layout stays.
    restoreState(settings->value(QStringLiteral("windowState")).toByteArray(), 0);
    mainSplitter->restoreState(settings->value(QStringLiteral("hsplitter")).toByteArray());
    showConsoleAct->setChecked(settings->value(QStringLiteral("showconsolewidget"), false).toBool());
    showLogAct->setChecked(settings->value(QStringLiteral("showlogwidget"), false).toBool());
    // setChecked() emits toggled() but not triggered(), so the panes are set directly from the
    // actions. With nothing saved both are hidden.
    consoleWidget->setVisible(showConsoleAct->isChecked());
    logWidget->setVisible(showLogAct->isChecked());
    verticalSplitter->restoreState(settings->value(QStringLiteral("vsplitter")).toByteArray());
    southSplitter->restoreState(settings->value(QStringLiteral("hsplittersouth")).toByteArray());
    // Left open, the group would put gui/ in front of later keys used through the same QSettings
    // object.
    settings->endGroup();
}

const QSize MainWindow::FirstWindowSize(1360, 850);

QSize MainWindow::firstWindowSize(const QSize &available)
{
    // Width and height are limited separately: 1920x1040 gives 1360x850, 1366x728 gives 1360x728,
    // and 1280x720 gives 1280x720.
    return FirstWindowSize.boundedTo(available);
}

// Without a saved geometry the window would open at its layout's minimum, which cuts the
// panels; it opens at the size the pages are laid out for, or the whole screen when that is
// smaller.
void MainWindow::fitToScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a screen there is nothing to fit to, and the window keeps its current size.
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    resize(firstWindowSize(available.size()));
    // Comes after resize() because it uses the new size. For an available area of 1920x1040 at the
    // origin the centre is 959,519; less half of 1360x850, which is 680,425, the window goes to
    // 279,94.
    move(available.center() - QPoint(width() / 2, height() / 2));
}

void MainWindow::saveSettings()
{
    QSettings *settings = VSettings::settings();
    settings->beginGroup(QLatin1String(SettingsGroup));
    settings->setValue(QStringLiteral("windowgeometry"), saveGeometry());
    settings->setValue(QStringLiteral("windowState"), saveState(0));
    settings->setValue(QStringLiteral("hsplitter"), mainSplitter->saveState());
    // Stores the check marks rather than isVisible(), which is also false for a pane whose window
    // is hidden.
    settings->setValue(QStringLiteral("showconsolewidget"), showConsoleAct->isChecked());
    settings->setValue(QStringLiteral("showlogwidget"), showLogAct->isChecked());
    settings->setValue(QStringLiteral("vsplitter"), verticalSplitter->saveState());
    settings->setValue(QStringLiteral("hsplittersouth"), southSplitter->saveState());
    settings->endGroup();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Exit asks the saving questions; when it lets the window go it sets the flag and closes
    // the window again, which comes back here.
    exitAct->trigger();
    // The flag is read as soon as trigger() returns, so the slot that decides must run directly,
    // not queued. If it is still false the event is ignored: the window stays open and no settings
    // are written.
    if (m_canClose) {
        saveSettings();
        event->accept();
    } else {
        event->ignore();
    }
}
