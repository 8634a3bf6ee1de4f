#pragma once

#ifndef Q_MOC_RUN
#include <QMainWindow>
#include <QSize>
#endif

class ConsoleWidget;
class ProductsTreeView;
class ProductsWidget;
class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QProgressBar;
class QSplitter;
class QStackedWidget;
class QToolBar;
class VLoggerWidget;

// The program's one top-level window. It carries out no command itself: the application
// connects every action to one of its slots and reaches the widgets through these members.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // The size a first run opens at, where the screen allows it: the pages are laid out for it.
    static const QSize FirstWindowSize;
    // That size within the screen's available size.
    static QSize firstWindowSize(const QSize &available);

    explicit MainWindow(QWidget *parent = nullptr);

    // The window's geometry, layout and console/log visibility, group "gui" of the settings.
    void readSettings();
    void saveSettings();

    bool canClose() const { return m_canClose; }
    void setCanClose(bool canClose) { m_canClose = canClose; }

    ProductsTreeView *productsTreeView = nullptr;
    QStackedWidget *panelStack = nullptr;
    VLoggerWidget *logWidget = nullptr;
    ConsoleWidget *consoleWidget = nullptr;
    ProductsWidget *productsWidget = nullptr;
    QSplitter *mainSplitter = nullptr;
    QSplitter *southSplitter = nullptr;
    QSplitter *verticalSplitter = nullptr;
    QComboBox *gotoComboBox = nullptr;
    QProgressBar *progressBar = nullptr;
    QLabel *connectionIconLabel = nullptr;
    QLabel *portLabel = nullptr;
    QLabel *modeLabel = nullptr;
    QLabel *hardwareFilterLabel = nullptr;
    QLabel *productLabel = nullptr;

    QAction *newAct = nullptr;
    QAction *openAct = nullptr;
    QAction *saveAct = nullptr;
    QAction *saveAsAct = nullptr;
    QAction *saveAllAct = nullptr;
    QAction *readAct = nullptr;
    QAction *writeAct = nullptr;
    QAction *initializeAct = nullptr;
    QAction *editPropertiesAct = nullptr;
    QAction *eraseAct = nullptr;
    QAction *reconnectAct = nullptr;
    QAction *comPortAct = nullptr;
    QAction *resetComPortAct = nullptr;
    QAction *printAct = nullptr;
    QAction *optionsAct = nullptr;
    QAction *productConfigurationsAct = nullptr;
    QAction *backAct = nullptr;
    QAction *forwardAct = nullptr;
    QAction *showLogAct = nullptr;
    QAction *showConsoleAct = nullptr;
    QAction *loadStyleSheetAct = nullptr;
    QAction *unloadStyleSheetAct = nullptr;
    QAction *hardwareFilterAct = nullptr;
    QAction *exitAct = nullptr;
    QAction *aboutAct = nullptr;
    QAction *helpAct = nullptr;
    QAction *compareAct = nullptr;
    QAction *dumpAct = nullptr;
    QAction *dumpCompareAct = nullptr;
    QAction *dumpReadCommandsAct = nullptr;
    QAction *dumpWriteCommandsAct = nullptr;
    QAction *testCablesAct = nullptr;
    QAction *rereadAct = nullptr;

    QMenu *fileMenu = nullptr;
    QMenu *programMenu = nullptr;
    QMenu *editMenu = nullptr;
    QMenu *viewMenu = nullptr;
    QMenu *helpMenu = nullptr;
    QToolBar *fileToolBar = nullptr;
    QToolBar *navigateToolBar = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void fitToScreen();
    void createActions();
    void createMenus();
    void createToolBars();
    void createStatusBar();

    bool m_canClose = false;
};
