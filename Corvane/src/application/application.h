#pragma once

#include "productdataheader.h"

#ifndef Q_MOC_RUN
#include <QApplication>
#include <QList>
#include <QPersistentModelIndex>
#include <QPointer>
#endif

class CvnLogAppender;
class LoggerAbstractAppender;
class CvnProduct;
class HeadlessMessageBoxes;
class MainWindow;
class ProductsTreeProxyModel;
class QSplashScreen;
class QTimer;
class QUndoGroup;
class TcpServer;

// The running program: builds the whole system in its constructor and takes it down in its
// destructor. The slots carry out the menu commands, answer the product link and serve the
// TCP interface; each area keeps its slots in a source file of its own
// (application_<area>.cpp).
class Application : public QApplication
{
    Q_OBJECT

public:
    static const char *const Name;
    static const char *const Version;
    static const char *const Organization;

    Application(int &argc, char **argv);
    ~Application() override;

    // Before the application object exists: a run without a window needs no display, so it
    // takes the offscreen platform unless a platform was chosen.
    static void preparePlatform(int argc, char **argv);

    // The splash picture of a time of day's milliseconds: 1 to 10.
    static int splashNumber(int milliseconds);

    // The pieces of the mode label for a flag word and the server state, in label order.
    static QString modeText(int flags, bool serverRunning, bool connect);

    // How long a console line waits for the bridge's reply.
    static constexpr int DefaultConsoleReplyWindow = 200;
    void setConsoleReplyWindow(int ms) { m_consoleReplyWindow = ms; }

    // wholeOnly: a file with any refused value changes nothing (the TCP command's reading).
    bool readFile(const QString &fileName, bool wholeOnly = false);
    CvnProduct *currentProduct() const;
    CvnProduct *connectedProduct() const;

    MainWindow *mainWindow = nullptr;
    ProductsTreeProxyModel *productsModel = nullptr;
    QUndoGroup *undoGroup = nullptr;
    TcpServer *tcpServer = nullptr;

public slots:
    void closeComPort();
    void resetComPort();
    void editProductProperties();
    void eraseProduct();
    void gotoPanel(const QString &productName, const QString &panelName);
    void gotoProduct(const QString &productName);
    void loadStyleSheet(const QString &name);
    void log(const QString &text);
    void openComPort();
    void print();
    void readProduct();
    void reconnectProduct();
    void initializeProduct();
    void testCables();
    void reloadStyleSheet();
    void setData(const int &row, const QVariant &value);
    void tcpRunProductCommand(const QStringList &words);
    void unloadStyleSheet();
    void writeProduct();
    void setHardwareConfigFilter(const int &version);

private slots:
    // Link and port.
    void onComPortActionTriggered();
    void comOpened(const QString &portName);
    void comClosed(const QString &portName);
    void comError(const QString &text);
    void connected(const bool &on);
    void connectionOpened(const ProductDataHeader &header);
    void connectionClosed();
    // The product went away under the link (its port, or no answer), and came back.
    void productLost(const QString &text);
    void productFound();
    void setMenuEnable(const bool &enabled);
    // Files.
    void newFile();
    void open();
    void save();
    void saveAs();
    void saveAll();
    void close();
    void readModelData();
    // Reports.
    void compareWithFile();
    void dump();
    void dumpCompare();
    void dumpReadCommands();
    void dumpWriteCommands();
    // Navigation.
    void productsTreeClicked(const QModelIndex &index);
    void navBack();
    void navForward();
    void onProductCreated(CvnProduct *product);
    void onModelStatusChanged(const CvnProduct *product);
    void onModelDataChanged(const CvnProduct *product);
    void updateActions();
    void setHardwareConfigFilter();
    // Console and log.
    void showConsole();
    void showLogWidget();
    void onConsoleCommandEntered(const QString &text);
    void onConsoleReceivedData(const QByteArray &bytes);
    void onConsoleRxTimeout();
    // Options, style sheets, help.
    void editOptions();
    void editProductConfigurations();
    void about();
    void helpManual();
    void quit();
    // TCP.
    void tcpReadFile(const QString &fileName);
    void tcpSelectProduct(const QString &productName);
    void tcpReconnect();
    // Connection handling: the question for a product whose header names none we know.
    void selectUnknownProduct();
    // An identified product this version cannot configure: the user is told so.
    void tellNotConfigurable(CvnProduct *product);

public:
    // Data files, reports and the command server (files, reports, console, TCP areas).
    void compareProducts(CvnProduct *first, CvnProduct *second);

private:
    bool openIntoNamedProduct(const QString &modelCode, const QString &fileName);
    // Why a file of that model may not be opened now; empty when it may.
    QString otherModelText(const QString &modelCode) const;
    void openReport(const QString &relativeName);
    void dumpFields(const QString &relativeName);
    void dumpCommands(bool read);
    void stopConsoleWait();
    QTimer *m_consoleTimer = nullptr;
    int m_consoleReplyWindow = DefaultConsoleReplyWindow;

private:
    void initLogger();
    void addSuperUserMenus();
    void setUpNavigateToolBar();
    void connectActions();
    void loadReferenceTables();
    void appendMode(const QString &piece);
    void showSplashMessage(const QString &text);
    // Starts the TCP command server when the options ask for it.
    void startTcpServer();
    QString comPortText() const;
    void showConnectedProduct(bool connected);
    // The connection's end for the product: not connected, its actions gone, the filter cleared.
    // Changes kept for its unit are dropped, said in the log and the console; returns what was
    // said (empty when none were kept). why ends the text.
    QString releaseProduct(CvnProduct *product, const QString &why = QString());
    // In the window, the choice to save changes that never reached their unit to a file.
    void offerToSaveUnwritten(CvnProduct *product, const QString &text);
    // A header that fails its check after header reads whose replies did not come as asked,
    // where the link identified a unit before: that unit's product judges its header chip for
    // the reads and writes its header back, and the link identifies the unit again. False when
    // there is nothing to put back; the header is then taken as any other.
    bool restoreHeaderAfterAstray();
    // The header whose putting back was tried: taken as any other when it comes back.
    bool m_headerRestoreTried = false;

    QSplashScreen *m_splashScreen = nullptr;
    CvnLogAppender *m_logAppender = nullptr;
    LoggerAbstractAppender *m_consoleAppender = nullptr;
    LoggerAbstractAppender *m_fileAppender = nullptr;
    HeadlessMessageBoxes *m_headlessBoxes = nullptr;
    QPersistentModelIndex m_currentIndex;
    QList<QPersistentModelIndex> m_backList;
    QList<QPersistentModelIndex> m_forwardList;
    QPointer<CvnProduct> m_menuBoundProduct;
    // Unanswered connect pulses since the port opened or a product answered.
    int m_notConnectedCount = 0;
    // The unit of the connected product as its header named it, for the texts of its loss (the
    // product keeps the header that tells a unit found again from another).
    QString m_unitModel;
    QString m_unitSerialNumber;

};
