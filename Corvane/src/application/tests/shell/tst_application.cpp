/*
 * Runs the whole application inside the test process, with chosen command-line switches, and
 * compares its window, actions, settings and log with fixed expectations. Most cases build a
 * ShellRun, which is ready to inspect once constructed and ends the application at the close of
 * its scope, so anything that has to see start-up or exit is set up before it. A few cases call
 * static functions directly and need no run. The settings and the options file on disk are shared
 * by the cases, and cleanup() clears them after each one. Window actions are found through one
 * table of member pointers, used both for their properties and for reading menus as lists of
 * names. The includes are skipped when moc reads the source, as it needs only the class
 * declaration.
 */
#ifndef Q_MOC_RUN
#include "shellrun.h"

#include "consolewidget.h"
#include "cvnproduct.h"
#include "cvncom.h"
#include "cvnlogappender.h"
#include "cvnoptions.h"
#include "logcapture.h"
#include "loggerabstractappender.h"
#include "mainwindow.h"
#include "productstreeproxymodel.h"
#include "productstreeview.h"
#include "pseudoterminal.h"
#include "vcore.h"
#include "vloggerwidget.h"
#include "vsettings.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QSplashScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QWidgetAction>

#include <memory>
#endif

using ShellTest::ShellRun;

namespace {

// The window's actions in their creation order, with their member names.
struct ActionMember
{
    const char *name;
    // A pointer to member rather than a QAction pointer, so the table can be constant and serve
    // whichever window it is applied to: actions() uses it on a second window, entries() on the
    // window of the run.
    QAction *MainWindow::*member;
};

// The position in this table is a key. The rows of actions_data() refer to it by number, 11 being
// comPortAct for example, and actions() compares it with the position among the window's children.
// An action inserted in the middle therefore shifts the number of every later row.
const ActionMember Actions[] = {
    {"newAct", &MainWindow::newAct},
    {"openAct", &MainWindow::openAct},
    {"saveAct", &MainWindow::saveAct},
    {"saveAsAct", &MainWindow::saveAsAct},
    {"saveAllAct", &MainWindow::saveAllAct},
    {"readAct", &MainWindow::readAct},
    {"writeAct", &MainWindow::writeAct},
    {"initializeAct", &MainWindow::initializeAct},
    {"editPropertiesAct", &MainWindow::editPropertiesAct},
    {"eraseAct", &MainWindow::eraseAct},
    {"reconnectAct", &MainWindow::reconnectAct},
    {"comPortAct", &MainWindow::comPortAct},
    {"resetComPortAct", &MainWindow::resetComPortAct},
    {"printAct", &MainWindow::printAct},
    {"optionsAct", &MainWindow::optionsAct},
    {"productConfigurationsAct", &MainWindow::productConfigurationsAct},
    {"backAct", &MainWindow::backAct},
    {"forwardAct", &MainWindow::forwardAct},
    {"showLogAct", &MainWindow::showLogAct},
    {"showConsoleAct", &MainWindow::showConsoleAct},
    {"loadStyleSheetAct", &MainWindow::loadStyleSheetAct},
    {"unloadStyleSheetAct", &MainWindow::unloadStyleSheetAct},
    {"hardwareFilterAct", &MainWindow::hardwareFilterAct},
    {"exitAct", &MainWindow::exitAct},
    {"aboutAct", &MainWindow::aboutAct},
    {"helpAct", &MainWindow::helpAct},
    {"compareAct", &MainWindow::compareAct},
    {"dumpAct", &MainWindow::dumpAct},
    {"dumpCompareAct", &MainWindow::dumpCompareAct},
    {"dumpReadCommandsAct", &MainWindow::dumpReadCommandsAct},
    {"dumpWriteCommandsAct", &MainWindow::dumpWriteCommandsAct},
    {"testCablesAct", &MainWindow::testCablesAct},
    {"rereadAct", &MainWindow::rereadAct},
};

// Menu or tool-bar entries as names: a window action by its member name, a separator "---",
// anything else by its text (or "widget" for a tool-bar widget without text).
QStringList entries(MainWindow *window, const QList<QAction *> &actions)
{
    QStringList names;
    for (QAction *action : actions) {
        QString name;
        for (const ActionMember &a : Actions) {
            // Compares addresses, not texts, so an action that is renamed at run time is still
            // found under its member name.
            if (window->*(a.member) == action)
                name = QLatin1String(a.name);
        }
        // Reached for actions outside the table, such as separators, menu titles, Undo and Redo. A
        // menu title keeps its ampersand, so the File menu reads "&File". A QWidgetAction gives
        // "widget" before its text is looked at.
        if (name.isEmpty())
            name = action->isSeparator() ? QStringLiteral("---")
                   : qobject_cast<QWidgetAction *>(action) ? QStringLiteral("widget")
                                                           : action->text();
        names.append(name);
    }
    return names;
}

// Splits at single spaces and drops empty parts, so a doubled space adds no entry. A value that
// may itself hold a space, such as a file path, has to be appended to the list separately.
QStringList words(const char *text)
{
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Log records and object ends in one sequence, to check the order of the exit.
struct Sequence
{
    QStringList events;
    // Gives the first position of the event, or -1 if it never came. The exit test relies on that
    // -1 to fail for a missing event.
    int indexOf(const QString &event) const { return events.indexOf(event); }
};

// Puts each log message into the shared sequence, where the exit test also notes the ends of
// objects. It registers itself with the global logger and takes itself out again when destroyed,
// so the logger is not left with a pointer to a dead object. It must be created before the run and
// outlive it to receive the last messages.
class SequenceAppender : public LoggerAbstractAppender
{
public:
    explicit SequenceAppender(std::shared_ptr<Sequence> sequence) : m_sequence(std::move(sequence))
    {
        // Takes records down to the trace level, so that the order can be checked whatever level a
        // message is logged at.
        setDetailsLevel(Logger::Trace);
        Logger::globalInstance()->registerAppender(this);
    }
    ~SequenceAppender() override { Logger::globalInstance()->removeAppender(this); }

protected:
    void append(const QDateTime &, Logger::LogLevel, const char *, int, const char *, const QString &,
                const QString &message) override
    {
        // The prefix keeps messages apart from the "end ..." entries. Surrounding white space is
        // cut because the exit test looks for the whole string, as in "log Done.".
        m_sequence->events.append(QStringLiteral("log ") + message.trimmed());
    }

private:
    // Shared, because the lambdas connected to the destroyed() signals hold the same sequence and
    // add to it while the application is being torn down.
    std::shared_ptr<Sequence> m_sequence;
};

// The splash screens the application shows during start-up and the messages they carry.
struct SplashWatch
{
    QStringList messages;
    bool pictureLoaded = false;
};
// A global, because the filter is made by a start-up routine that takes no arguments, so a test
// has no way to hand it a place for the results.
SplashWatch g_splash;

// Installed on the application object, this sees the events of all objects in the main thread
// before they do, and picks out the splash screen without needing a pointer to it from the
// application.
class SplashFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *splash = qobject_cast<QSplashScreen *>(watched)) {
                // The picture is examined at the moment of showing, because the splash screen no
                // longer exists when the test gets control.
                g_splash.pictureLoaded = !splash->pixmap().isNull();
                // Messages are collected from the Show event on; one set earlier would not be
                // recorded. The splash screen is also the context object, so the connection ends
                // with it.
                QObject::connect(splash, &QSplashScreen::messageChanged, splash,
                                 [](const QString &message) { g_splash.messages.append(message); });
            }
        }
        // False passes the event on, so that watching does not change what the application does.
        return false;
    }
};

// Meant for qAddPreRoutine(), which runs it while the application object is being constructed,
// when qApp is already set. The filter is a child of qApp and is deleted with it.
void watchSplash()
{
    qApp->installEventFilter(new SplashFilter(qApp));
}

} // namespace

// Qt Test runs the private slots as cases in the order they are declared. A slot ending in _data
// is not a case of its own: it fills the table first, and the slot of the same name without the
// ending then runs once for each row.
class tst_Application : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void startUp_titleAndOpeningLogLines();
    void startUp_splashShowsBothMessagesAndGoes();
    void splashNumber_data();
    void splashNumber();
    void modeLabel_data();
    void modeLabel();
    void hardwareSwitch_filtersTreeAndGotoList_data();
    void hardwareSwitch_filtersTreeAndGotoList();
    void productSwitch_selectsProduct_data();
    void productSwitch_selectsProduct();
    void gotoBox_namesTheProductShown();

    void actions_data();
    void actions();
    void menusAndNavigateToolBar_data();
    void menusAndNavigateToolBar();
    void exitShortcut_closesWindowAndSavesSettings();

    void guiSettings_firstRunHidesLogAndConsole();
    void guiSettings_firstRunTakesMostOfTheScreen();
    void firstWindowSize_pagesSizeWhereTheScreenAllows_data();
    void firstWindowSize_pagesSizeWhereTheScreenAllows();
    void undoRedo_platformStandardKeys();
    void guiSettings_restoredOnNextRun();
    void guiSettings_notReadWithoutWindow();

    void exit_deletesInOrderAndEndsLog();
    void noGui_noWindowAndBoxesTakeTheirDefault();
    void preparePlatform_offscreenOnlyWithoutWindow();
};

// Qt Test calls this after each test function and after each data row, also when a check has
// failed. A case may therefore leave settings behind without tidying up itself.
void tst_Application::cleanup()
{
    // Each case starts from the first run: no window settings, no options file.
    QSettings *settings = VSettings::settings();
    // Removing the group name removes all the keys below it, such as gui/windowgeometry and
    // gui/showlogwidget.
    settings->remove(QStringLiteral("gui"));
    // Writes the removal out at once instead of leaving it to the event loop, which may not run
    // again before the next case.
    settings->sync();
    // The result is ignored: the call fails harmlessly where a case has written no options file.
    QFile::remove(CvnOptions::optionsFileName());
}

void tst_Application::startUp_titleAndOpeningLogLines()
{
    // Has to exist before the run, since the lines checked below are logged while the ShellRun is
    // being constructed.
    CorvaneTest::LogCapture capture;
    // A desktop whose default font is far wider than the pages were laid out for.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
    ShellRun run({QStringLiteral("-noconnect")});
    QCOMPARE(run.window()->windowTitle(), QStringLiteral("Corvane 0.77.1 (Varnel Avionics Corporation)"));
    // The program draws in its own font, one of Arial's widths at 8 points, installed where missing.
    const QFontInfo drawn(run.window()->font());
    // QFontInfo tells which font is really used, while QFont would only repeat the one asked for.
    // Either family is accepted, and the 8 points checked next show that the 12 points set above
    // did not get through.
    QVERIFY2(drawn.family() == QLatin1String("Liberation Sans") || drawn.family() == QLatin1String("Arimo"),
             qPrintable(drawn.family()));
    QCOMPARE(drawn.pointSize(), 8);
    QCOMPARE(run.app()->objectName(), QStringLiteral("Corvane"));
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Varnel Avionics Corporation"));

    QList<QPair<int, QString>> opening;
    // Only records from initLogger are kept, so other start-up messages cannot shift the
    // positions. The number of lines is checked before at() is used, as an index out of range
    // would abort the test program.
    for (const CorvaneTest::LogRecord &record : capture.records()) {
        if (record.function.contains(QLatin1String("initLogger")))
            opening.append({int(record.level), record.message.trimmed()});
    }
    QCOMPARE(opening.size(), 4);
    QCOMPARE(opening.at(0), qMakePair(int(Logger::Info), QStringLiteral("Corvane 0.77.1")));
    // The first version is the one compiled against, the second the one loaded at run time; the
    // two may differ.
    QCOMPARE(opening.at(1), qMakePair(int(Logger::Trace), QStringLiteral("Built with Qt %1 running on %2")
                                                              .arg(QLatin1String(QT_VERSION_STR), qVersion())));
    // The arguments are expected in the form in which QDebug prints a QStringList, with the
    // program name first.
    QCOMPARE(opening.at(2),
             qMakePair(int(Logger::Info), QStringLiteral("C/L Arguments: (\"corvane\", \"-noconnect\")")));
    QCOMPARE(opening.at(3), qMakePair(int(Logger::Trace),
                                      QStringLiteral("Default Font: \"%1\"").arg(QApplication::font().family())));
    QVERIFY(capture.contains(Logger::Trace, QStringLiteral("Using Settings File: \"%1\"")
                                                .arg(VSettings::settings()->fileName())));
}

void tst_Application::startUp_splashShowsBothMessagesAndGoes()
{
    g_splash = SplashWatch();
    // The splash screen comes and goes while the ShellRun is being constructed, so a filter
    // installed afterwards would see nothing. Qt keeps the routine registered and runs it again
    // for any application object made later in the process, which only adds records that no other
    // case reads.
    qAddPreRoutine(watchSplash);
    ShellRun run({QStringLiteral("-noconnect")});
    QCOMPARE(g_splash.messages,
             QStringList({QStringLiteral("Initializing Corvane..."), QStringLiteral("Loading products...")}));
    QVERIFY(g_splash.pictureLoaded);
    // The splash screen is a top-level widget, so this finds one that was merely hidden as well as
    // one still on show.
    for (QWidget *widget : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<QSplashScreen *>(widget));
}

// The rows fit the last decimal digit plus one: 990 ends in 0 and gives 1, 5 gives 6, and 999 ends
// in 9 and gives 10. The result thus runs from 1 to 10 and is never 0.
void tst_Application::splashNumber_data()
{
    QTest::addColumn<int>("milliseconds");
    QTest::addColumn<int>("picture");
    QTest::newRow("0") << 0 << 1;
    QTest::newRow("10") << 10 << 1;
    QTest::newRow("990") << 990 << 1;
    QTest::newRow("5") << 5 << 6;
    QTest::newRow("9") << 9 << 10;
    QTest::newRow("999") << 999 << 10;
}

void tst_Application::splashNumber()
{
    QFETCH(int, milliseconds);
    QFETCH(int, picture);
    QCOMPARE(Application::splashNumber(milliseconds), picture);
}

// The marks keep one fixed order, RD, NM, NS, L, NC, whatever the order of the switches; the row
// with five switches gives them shuffled. Both -log and -logfile lead to the same L. Only the row
// "none" leaves out -noconnect and so opens the port.
void tst_Application::modeLabel_data()
{
    QTest::addColumn<QStringList>("switches");
    QTest::addColumn<QString>("label");
    QTest::newRow("none") << QStringList() << QString();
    QTest::newRow("no connect") << words("-noconnect") << QStringLiteral("<b>NC </b>");
    QTest::newRow("super user") << words("-rd -noconnect") << QStringLiteral("<b>RD </b><b>NC </b>");
    QTest::newRow("five, any order") << words("-noconnect -log -nosox -nomessages -rd")
                                     << QStringLiteral("<b>RD </b><b>NM </b><b>NS </b><b>L </b><b>NC </b>");
    QTest::newRow("log file") << (words("-nosox -logfile") << VCore::programPath(QStringLiteral("run.log"))
                                                          << QStringLiteral("-noconnect"))
                              << QStringLiteral("<b>NS </b><b>L </b><b>NC </b>");
    QTest::newRow("no read shows nothing") << words("-noread -noconnect") << QStringLiteral("<b>NC </b>");
}

void tst_Application::modeLabel()
{
    QFETCH(QStringList, switches);
    QFETCH(QString, label);
    // A run that connects opens its port: give it a line of its own.
    CorvaneTest::PseudoTerminal line;
    QVERIFY(line.isOpen());
    // The link makes COM1 lead to the slave side of the pseudo-terminal. QFile::link() does not
    // replace an existing file, so a link left from an earlier row, where a failed check returned
    // early, has to be removed before it.
    const QString link = VCore::programPath(QStringLiteral("ports/COM1"));
    QDir().mkpath(VCore::programPath(QStringLiteral("ports")));
    QFile::remove(link);
    QVERIFY(QFile::link(line.slavePath(), link));

    {
        // The inner block ends the application while the link and the pseudo-terminal still exist,
        // so the port is closed before its line goes away.
        ShellRun run(switches);
        QCOMPARE(run.window()->modeLabel->text(), label);
        const bool connects = !switches.contains(QStringLiteral("-noconnect"));
        // The port may open only after the event loop has run, so the state is polled. With
        // -noconnect both sides are false at once, and this checks the state just after start-up
        // without waiting.
        QTRY_COMPARE(g_cvnCom->comState() != CvnCom::Closed, connects);
    }
    QFile::remove(link);
}

// A threshold of 2 cuts the list from 77 products to 31. A value that is not a number, or a switch
// with nothing after it, leaves the full list and an empty label, just as if the switch had not
// been given.
void tst_Application::hardwareSwitch_filtersTreeAndGotoList_data()
{
    QTest::addColumn<QStringList>("switches");
    QTest::addColumn<int>("gotoCount");
    QTest::addColumn<QString>("filterLabel");
    QTest::newRow("none") << words("-noconnect") << 77 << QString();
    QTest::newRow("hw 2") << words("-noconnect -hw 2") << 31 << QStringLiteral("<b>H/W 2</b>");
    QTest::newRow("not a number") << words("-noconnect -hw two") << 77 << QString();
    QTest::newRow("last argument") << words("-noconnect -hw") << 77 << QString();
}

void tst_Application::hardwareSwitch_filtersTreeAndGotoList()
{
    QFETCH(QStringList, switches);
    QFETCH(int, gotoCount);
    QFETCH(QString, filterLabel);
    ShellRun run(switches);
    QComboBox *gotoBox = run.window()->gotoComboBox;
    QCOMPARE(gotoBox->count(), gotoCount);
    QCOMPARE(run.window()->hardwareFilterLabel->text(), filterLabel);
    QStringList items;
    for (int i = 0; i < gotoBox->count(); ++i)
        items.append(gotoBox->itemText(i));
    // Comparing with a sorted copy that has its duplicates removed checks two things at once: a
    // wrong order makes the lists differ, and a repeated code makes the copy shorter.
    QStringList sorted = items;
    sorted.sort();
    sorted.removeDuplicates();
    QCOMPARE(items, sorted);
    QVERIFY(items.contains(QStringLiteral("VA39-001")));
}

// "-p CODE" shows the product's main page, "-p CODE/PAGE" that page of it (by object name): the
// product is made for it, its pages with it.
void tst_Application::productSwitch_selectsProduct_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("page"); // the object name of the page shown
    QTest::newRow("product") << QStringLiteral("VA39-001") << QStringLiteral("mainpanel");
    QTest::newRow("product and slash")
        << QStringLiteral("VA39-001/") << QStringLiteral("mainpanel");
    QTest::newRow("product and page")
        << QStringLiteral("VA39-001/RxvrsPanel") << QStringLiteral("RxvrsPanel");
}

void tst_Application::productSwitch_selectsProduct()
{
    QFETCH(QString, value);
    QFETCH(QString, page);
    ShellRun run({QStringLiteral("-noconnect"), QStringLiteral("-p"), value});
    const QModelIndex current = run.window()->productsTreeView->currentIndex();
    QVERIFY(current.isValid());
    // The current index may lie in any column of its row, so the code is read from the name column
    // of the same row.
    QCOMPARE(current.sibling(current.row(), ProductsTreeModel::ProductNameColumn).data().toString(), QStringLiteral("VA39-001"));
    // A count of one shows that products are made on demand: only the one asked for exists, not
    // all those listed in the tree.
    QCOMPARE(run.app()->productsModel->products().size(), 1);
    QWidget *shown = run.window()->panelStack->currentWidget();
    QVERIFY(shown);
    QCOMPARE(shown->objectName(), page);
}

// As a user moves about: Goto with the keyboard, then clicks in the products tree.
void tst_Application::gotoBox_namesTheProductShown()
{
    ShellRun run({QStringLiteral("-noconnect")});
    MainWindow *w = run.window();
    QComboBox *gotoBox = w->gotoComboBox;
    ProductsTreeView *tree = w->productsTreeView;
    // Reads the code from the tree, not from the box, so that the two can be checked against each
    // other after each step.
    const auto shownCode = [tree] {
        const QModelIndex current = tree->currentIndex();
        return current.sibling(current.row(), ProductsTreeModel::ProductNameColumn).data().toString();
    };
    // A category is shown at first: no product is named.
    QCOMPARE(gotoBox->currentText(), QString());

    // The key press below needs an active window. Without the wait the result would depend on how
    // fast the window system reacts.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    // The list opened with a click, the product picked in it with Return.
    QTest::mouseClick(gotoBox, Qt::LeftButton);
    QAbstractItemView *list = gotoBox->view();
    QTRY_VERIFY(list->isVisible());
    // This only moves the highlight in the open list; the choice is made by Return, as for a user.
    // The index is that of the list's own model, with the row found by text. A code not in the box
    // would give row -1 and an invalid index.
    list->setCurrentIndex(list->model()->index(gotoBox->findText(QStringLiteral("VA38-001")), 0));
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(shownCode(), QStringLiteral("VA38-001"));
    QCOMPARE(gotoBox->currentText(), QStringLiteral("VA38-001"));

    // The row is scrolled into view first, because visualRect() is relative to the viewport and a
    // click can only land on a visible row. The click goes to the viewport, which is the widget
    // that receives the mouse in an item view.
    const auto click = [tree](const QModelIndex &row) {
        tree->scrollTo(row);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(row).center());
    };
    const QModelIndex va39 = run.app()->productsModel->productIndex(QStringLiteral("VA39-001"));
    QVERIFY(va39.isValid());
    // A product row has no rectangle to click while its category is collapsed.
    tree->expand(va39.parent());
    click(va39.sibling(va39.row(), 0));
    QCOMPARE(shownCode(), QStringLiteral("VA39-001"));
    QCOMPARE(gotoBox->currentText(), QStringLiteral("VA39-001"));

    // The parent row is a category. Clicking it has to clear the code that the previous step left
    // in the box.
    click(va39.parent().sibling(va39.parent().row(), 0));
    QCOMPARE(gotoBox->currentText(), QString());
}

void tst_Application::actions_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QString>("statusTip");
    QTest::addColumn<bool>("icon");
    QTest::addColumn<QString>("state");
    // Names the data row after the member, so a failure shows which action is wrong. The state is
    // one word that stands for several properties: "enabled", "disabled", "invisible", or
    // "unchecked" for an action that is enabled and checkable but not checked.
    const auto row = [](int position, const char *text, const char *shortcut, const char *tip, bool icon,
                        const char *state) {
        QTest::newRow(Actions[position].name) << position << QString::fromUtf8(text) << QString::fromLatin1(shortcut)
                                              << QString::fromUtf8(tip) << icon << QString::fromLatin1(state);
    };
    row(0, "&New", "Ctrl+N", "Create a new data file for the currently active product.", true, "enabled");
    row(1, "&Open...", "Ctrl+O", "Open an existing data file into the currently active product.", true, "enabled");
    row(2, "&Save", "Ctrl+S", "Save the currently active product's data file to disk.", true, "enabled");
    row(3, "Save &As...", "Ctrl+Shift+S", "Save the currently active product's data file to disk with a new name.",
        true, "enabled");
    row(4, "Save All", "Ctrl+A", "Save the sctipt to disk.", true, "enabled");
    row(5, "&Read Product...", "Ctrl+R", "Read data from the connected product.", false, "disabled");
    row(6, "&Write Product...", "Ctrl+W", "Write data to the connected product.", false, "disabled");
    row(7, "&Initialize Product...", "", "Initialize the connected product.", false, "disabled");
    row(8, "&Edit Product Properties...", "", "Edit the Serial Number and Mod Status of the connected product.", false,
        "disabled");
    row(9, "Erase Product...", "", "Erases the connected product.", false, "disabled");
    row(10, "Reconnect to Product...", "", "Reconnect to the connected product.", false, "disabled");
    row(11, "Close Com Port", "", "", false, "invisible");
    row(12, "Reset Com Port", "", "", false, "enabled");
    row(13, "Display/&Print Configuration Data File...", "Ctrl+P", "Prints a report for the product.", true,
        "enabled");
    row(14, "Options...", "", "Edit application options.", true, "enabled");
    row(15, "Product Configurations...", "", "Edit Product Configuration data.", false, "enabled");
    row(16, "Back", "", "", true, "disabled");
    row(17, "Forward", "", "", true, "disabled");
    row(18, "Messages", "", "", false, "unchecked");
    row(19, "Console", "", "", false, "unchecked");
    row(20, "&Load stylesheet", "Ctrl+L", "", false, "enabled");
    row(21, "&Unload stylesheet", "Ctrl+U", "", false, "enabled");
    row(22, "Set Hardware Configuration Threshold...", "", "", false, "enabled");
    row(23, "E&xit", "Ctrl+Q", "Exit the application", false, "enabled");
    row(24, "&About Corvane...", "", "Application information.", true, "enabled");
    row(25, "Contents...", "", "Application help manual.", true, "enabled");
    row(26, "Compare Configuration Data with File...", "",
        "Generates a comparison report between the configuration data in the selected product and that in a "
        "saved file.",
        false, "enabled");
    row(27, "Dump Plugin Data...", "", "", false, "enabled");
    row(28, "Dump Plugin Data and Compare...", "", "", false, "enabled");
    row(29, "Dump Read Commands...", "", "", false, "enabled");
    row(30, "Dump Write Commands...", "", "", false, "enabled");
    row(31, "Test Cables...", "", "Test your CBL-USB-0020 or VA43-001 cables.", false, "enabled");
    row(32, "Re-read Plugin Data.", "Alt+R", "Re-reads the plugin specific data into the currently selected plugin.",
        false, "enabled");
}

void tst_Application::actions()
{
    QFETCH(int, position);
    QFETCH(QString, text);
    QFETCH(QString, shortcut);
    QFETCH(QString, statusTip);
    QFETCH(bool, icon);
    QFETCH(QString, state);

    // The window as built, before the application renames the port actions.
    ShellRun run({QStringLiteral("-noconnect")});
    MainWindow built;
    MainWindow *window = &built;
    // Children are returned in the order they were created, which gives the table its order. Only
    // direct children count: separators and other actions owned by a menu are left out.
    const QList<QAction *> own = window->findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly);
    // An action added to the window without a line in the table fails here, in every row. The
    // check also keeps own.at(position) in range.
    QCOMPARE(own.size(), int(std::size(Actions)));
    QAction *action = window->*(Actions[position].member);
    QCOMPARE(own.at(position), action);
    QCOMPARE(action->text(), text);
    QCOMPARE(action->shortcut().toString(QKeySequence::PortableText), shortcut);
    QCOMPARE(action->statusTip(), statusTip);
    QCOMPARE(!action->icon().isNull(), icon);
    // Qt reports an invisible action as disabled.
    QCOMPARE(action->isEnabled(), state != QLatin1String("disabled") && state != QLatin1String("invisible"));
    QCOMPARE(action->isVisible(), state != QLatin1String("invisible"));
    // For "unchecked" the action is expected to be enabled, visible and checkable; for the other
    // three states it must not be checkable.
    QCOMPARE(action->isCheckable(), state == QLatin1String("unchecked"));
    QVERIFY(!action->isChecked());
}

// The lists hold what the menus contain, not what is drawn. Two separators in a row, as in the
// super user's File menu, are both listed although QMenu shows them as one. In the same way
// comPortAct stands in the Program menu in both rows, though it is hidden in a normal run.
void tst_Application::menusAndNavigateToolBar_data()
{
    QTest::addColumn<bool>("superUser");
    QTest::addColumn<QStringList>("file");
    QTest::addColumn<QStringList>("program");
    QTest::addColumn<QStringList>("edit");
    QTest::addColumn<QStringList>("view");
    QTest::addColumn<QStringList>("navigate");
    QTest::newRow("normal")
        << false << words("newAct openAct --- saveAct saveAsAct saveAllAct --- compareAct --- printAct --- exitAct")
        << words("readAct writeAct --- editPropertiesAct reconnectAct comPortAct resetComPortAct --- testCablesAct")
        << words("optionsAct --- Undo Redo") << words("showLogAct") << words("widget widget resetComPortAct");
    QTest::newRow("super user")
        << true
        << words("newAct openAct --- saveAct saveAsAct saveAllAct --- compareAct --- printAct --- --- rereadAct exitAct")
        << words("readAct writeAct --- editPropertiesAct reconnectAct comPortAct resetComPortAct --- testCablesAct "
                 "--- initializeAct eraseAct --- hardwareFilterAct --- dumpReadCommandsAct dumpWriteCommandsAct")
        << words("optionsAct --- productConfigurationsAct --- Undo Redo")
        << words("showLogAct showConsoleAct --- loadStyleSheetAct unloadStyleSheetAct --- dumpAct dumpCompareAct")
        << words("widget widget resetComPortAct comPortAct reconnectAct");
}

void tst_Application::menusAndNavigateToolBar()
{
    QFETCH(bool, superUser);
    QFETCH(QStringList, file);
    QFETCH(QStringList, program);
    QFETCH(QStringList, edit);
    QFETCH(QStringList, view);
    QFETCH(QStringList, navigate);

    QStringList switches({QStringLiteral("-noconnect")});
    if (superUser)
        switches.append(QStringLiteral("-rd"));
    ShellRun run(switches);
    MainWindow *w = run.window();
    // Menu titles are not in the table of actions, so they appear by their text.
    QCOMPARE(entries(w, w->menuBar()->actions()),
             QStringList({QStringLiteral("&File"), QStringLiteral("&Program"), QStringLiteral("&Edit"),
                          QStringLiteral("&View"), QStringLiteral("&Help")}));
    QCOMPARE(entries(w, w->fileMenu->actions()), file);
    QCOMPARE(entries(w, w->programMenu->actions()), program);
    QCOMPARE(entries(w, w->editMenu->actions()), edit);
    QCOMPARE(entries(w, w->viewMenu->actions()), view);
    QCOMPARE(entries(w, w->helpMenu->actions()), words("helpAct --- aboutAct"));
    QCOMPARE(entries(w, w->navigateToolBar->actions()), navigate);
    QCOMPARE(entries(w, w->fileToolBar->actions()),
             words("newAct openAct saveAct widget backAct forwardAct --- widget widget"));
    // The lists above cannot tell a hidden action from a visible one, so visibility is checked
    // here by itself.
    QCOMPARE(w->comPortAct->isVisible(), superUser);
    QCOMPARE(w->fileMenu->objectName(), QStringLiteral("filemenu"));
    QCOMPARE(w->programMenu->objectName(), QStringLiteral("programmenu"));
    QCOMPARE(w->editMenu->objectName(), QStringLiteral("editmenu"));
}

void tst_Application::exitShortcut_closesWindowAndSavesSettings()
{
    ShellRun run({QStringLiteral("-noconnect")});
    MainWindow *w = run.window();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->activateWindow();
    // Qt delivers a window's shortcut only while that window is active; a key sent earlier would
    // be lost.
    QTRY_VERIFY(w->isActiveWindow());
    QTest::keyClick(w, Qt::Key_Q, Qt::ControlModifier);
    QTRY_VERIFY(!w->isVisible());
    QVERIFY(w->canClose());
    // The run is still alive here, so the geometry was saved by closing the window and not by the
    // end of the application.
    QVERIFY(VSettings::settings()->contains(QStringLiteral("gui/windowgeometry")));
}

void tst_Application::guiSettings_firstRunHidesLogAndConsole()
{
    ShellRun run({QStringLiteral("-noconnect")});
    MainWindow *w = run.window();
    QVERIFY(w->isVisible());
    QVERIFY(!w->showLogAct->isChecked());
    // isVisibleTo() asks whether the widget would show if the window did, so the answer depends on
    // the widget and its parents up to the window, not on the window's own state.
    QVERIFY(!w->logWidget->isVisibleTo(w));
    QVERIFY(!w->consoleWidget->isVisibleTo(w));
    QCOMPARE(w->statusBar()->currentMessage(), QStringLiteral("Ready"));
}

void tst_Application::guiSettings_firstRunTakesMostOfTheScreen()
{
    ShellRun run({QStringLiteral("-noconnect")});
    MainWindow *w = run.window();
    const QRect available = w->screen()->availableGeometry();
    // Integer arithmetic, multiplied before dividing: an available area of 800 x 600 asks for at
    // least 600 x 450. The message gives the real size if the check fails.
    QVERIFY2(w->width() >= available.width() * 3 / 4 && w->height() >= available.height() * 3 / 4,
             qPrintable(QStringLiteral("%1 x %2").arg(w->width()).arg(w->height())));
    QVERIFY(available.contains(w->frameGeometry().center()));
    QCOMPARE(w->size(), MainWindow::firstWindowSize(available.size()));
}

// The rows fit a window of 1360 x 850, cut down to the available area where that is smaller: 1440
// x 860 still gives the full size, while 1280 x 720 is taken whole.
void tst_Application::firstWindowSize_pagesSizeWhereTheScreenAllows_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QSize>("window");
    QTest::newRow("large screen") << QSize(1920, 1040) << QSize(1360, 850);
    QTest::newRow("1600x1000") << QSize(1600, 1000) << QSize(1360, 850);
    QTest::newRow("just that size") << QSize(1360, 850) << QSize(1360, 850);
    QTest::newRow("lower screen") << QSize(1440, 860) << QSize(1360, 850);
    QTest::newRow("small screen") << QSize(1280, 720) << QSize(1280, 720);
}

// The pages are checked at one size: a first window that is smaller on a screen that holds
// that size shows them cut or scrolled.
void tst_Application::firstWindowSize_pagesSizeWhereTheScreenAllows()
{
    QFETCH(QSize, available);
    QFETCH(QSize, window);
    QCOMPARE(MainWindow::firstWindowSize(available), window);
}

void tst_Application::undoRedo_platformStandardKeys()
{
    ShellRun run({QStringLiteral("-noconnect")});
    MainWindow *w = run.window();
    const QList<QAction *> edit = w->editMenu->actions();
    // Undo and Redo are the last two entries of the menu. The size is checked first so that the
    // index size() - 2 cannot be negative.
    QVERIFY(edit.size() >= 2);
    // The whole lists are compared, because a platform may bind several keys to one command and a
    // single shortcut would cover only the first.
    QCOMPARE(edit.at(edit.size() - 2)->shortcuts(), QKeySequence::keyBindings(QKeySequence::Undo));
    QCOMPARE(edit.last()->shortcuts(), QKeySequence::keyBindings(QKeySequence::Redo));
}

void tst_Application::guiSettings_restoredOnNextRun()
{
    {
        // The first run is a super user's, whose View menu offers the console. It has its own
        // block so that this application has ended before the second one starts.
        ShellRun run({QStringLiteral("-noconnect"), QStringLiteral("-rd")});
        MainWindow *w = run.window();
        w->showLogAct->setChecked(true);
        w->showConsoleAct->setChecked(true);
        // Closing the window saves the settings; close() returns false if the window refuses, and
        // then nothing below would hold.
        QVERIFY(w->close());
    }
    QSettings *settings = VSettings::settings();
    for (const char *key : {"windowgeometry", "windowState", "hsplitter", "vsplitter", "hsplittersouth"})
        QVERIFY2(settings->contains(QStringLiteral("gui/") + QLatin1String(key)), key);
    QCOMPARE(settings->value(QStringLiteral("gui/showlogwidget")).toBool(), true);
    QCOMPARE(settings->value(QStringLiteral("gui/showconsolewidget")).toBool(), true);

    // A normal run shows the console again, though its action is in no menu.
    ShellRun run({QStringLiteral("-noconnect")});
    MainWindow *w = run.window();
    QVERIFY(w->showLogAct->isChecked());
    QVERIFY(w->logWidget->isVisibleTo(w));
    QVERIFY(w->consoleWidget->isVisibleTo(w));
    QVERIFY(!w->viewMenu->actions().contains(w->showConsoleAct));
}

void tst_Application::guiSettings_notReadWithoutWindow()
{
    QSettings *settings = VSettings::settings();
    // Set to the opposite of the first-run state, so an unchecked action afterwards shows that the
    // setting was not read.
    settings->setValue(QStringLiteral("gui/showlogwidget"), true);
    ShellRun run({QStringLiteral("-noconnect"), QStringLiteral("-nogui")});
    QVERIFY(!run.window()->showLogAct->isChecked());
    QVERIFY(!run.window()->isVisible());
    // A run with a window says "Ready" here, as guiSettings_firstRunHidesLogAndConsole() checks.
    QVERIFY(run.window()->statusBar()->currentMessage().isEmpty());
}

void tst_Application::exit_deletesInOrderAndEndsLog()
{
    auto sequence = std::make_shared<Sequence>();
    // Declared outside the block of the run, so it still records while the application is being
    // destroyed, up to its last message.
    SequenceAppender appender(sequence);
    auto onScreen = std::make_shared<QStringList>();
    // With the file gone beforehand, finding it at the end proves that this run wrote it.
    QFile::remove(CvnOptions::optionsFileName());
    {
        ShellRun run({QStringLiteral("-noconnect")});
        // Makes one product, so that there is something to delete at exit.
        run.app()->gotoProduct(QStringLiteral("VA39-001"));
        QCOMPARE(run.app()->productsModel->products().size(), 1);
        QObject *product = run.app()->productsModel->products().first();
        // Notes the end of an object. destroyed() is sent from the QObject destructor, after the
        // destructors of the derived classes, so an "end" entry means that their work is done. The
        // name is kept as a pointer, which is valid because string literals are passed.
        const auto ends = [sequence](QObject *object, const char *name) {
            QObject::connect(object, &QObject::destroyed,
                             [sequence, name] { sequence->events.append(QStringLiteral("end ") + QLatin1String(name)); });
        };
        ends(product, "product");
        ends(g_cvnCom, "link");
        ends(run.window(), "window");
        // The on-screen log is found as a child of the application. What it sends is kept in a
        // list of its own, to be compared after the run has ended.
        auto *screen = run.app()->findChild<CvnLogAppender *>();
        QVERIFY(screen);
        QObject::connect(screen, &CvnLogAppender::logMessage,
                         [onScreen](const QString &text, int) { onScreen->append(text); });
        // Drops the start-up entries. The check looks for the first match, and an earlier message
        // with the same text would otherwise be taken for the one from the exit.
        sequence->events.clear();
    }
    const QStringList expected = {QStringLiteral("log Deleting Products..."), QStringLiteral("end product"),
                                  QStringLiteral("log Done."),   QStringLiteral("end link"),
                                  QStringLiteral("end window"),  QStringLiteral("log Corvane ending.")};
    // Each event must come later than the one before it, though others may lie between. Starting
    // at -1 accepts position 0 for the first and rejects a missing event, whose position is -1.
    // With "log Done." at 4, an "end link" at 3 fails because 3 is not greater than 4.
    int last = -1;
    for (const QString &event : expected) {
        const int at = sequence->indexOf(event);
        QVERIFY2(at > last, qPrintable(event + QStringLiteral(" in ") + sequence->events.join(QLatin1String(" | "))));
        last = at;
    }
    QVERIFY(QFile::exists(CvnOptions::optionsFileName()));
    // The closing line comes after the window has ended, so it must not be sent to the on-screen
    // log. qAsConst() keeps the loop from detaching the shared list.
    for (const QString &line : qAsConst(*onScreen))
        QVERIFY2(!line.contains(QLatin1String("Corvane ending.")), qPrintable(line));
}

void tst_Application::noGui_noWindowAndBoxesTakeTheirDefault()
{
    CorvaneTest::LogCapture capture;
    ShellRun run({QStringLiteral("-nogui"), QStringLiteral("-noconnect")});
    QVERIFY(!run.window()->isVisible());
    // A real box would wait here for a user and hang the run. No is the default, and it is neither
    // the first button nor the one that Escape would give, so the answer can only come from the
    // default.
    const QMessageBox::StandardButton answer =
        QMessageBox::question(nullptr, QStringLiteral("Save Changes"), QStringLiteral("Save the file?"),
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::No);
    QCOMPARE(answer, QMessageBox::No);
    QVERIFY(capture.contains(Logger::Warning, QStringLiteral("Save the file?")));
    // No buttons are named, so the box has just Ok, and that is the answer although no default was
    // given.
    QCOMPARE(QMessageBox::warning(nullptr, QStringLiteral("Warn"), QStringLiteral("Careful.")), QMessageBox::Ok);
}

void tst_Application::preparePlatform_offscreenOnlyWithoutWindow()
{
    const QByteArray saved = qgetenv("QT_QPA_PLATFORM");
    // The arguments are writable arrays because argv is a char **, which a string literal cannot
    // be passed to. Both lists end with a null pointer that argc does not count.
    char program[] = "corvane";
    char noGui[] = "-nogui";
    char *withWindow[] = {program, nullptr};
    char *withoutWindow[] = {program, noGui, nullptr};

    // The test may itself be running on a platform set in the environment, which would hide what
    // the function does, so the variable is cleared first.
    qunsetenv("QT_QPA_PLATFORM");
    Application::preparePlatform(1, withWindow);
    QVERIFY(qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"));
    Application::preparePlatform(2, withoutWindow);
    QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("offscreen"));
    // A platform the user chose stays.
    qputenv("QT_QPA_PLATFORM", "xcb");
    // The same arguments gave "offscreen" above; the only difference now is that the variable
    // already has a value.
    Application::preparePlatform(2, withoutWindow);
    QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("xcb"));
    // Put back because an application object created later in the process reads this variable to
    // choose its platform.
    qputenv("QT_QPA_PLATFORM", saved);
}

// The test class has Q_OBJECT but is declared in a .cpp, so the moc output has to be included at
// the end, where the class is known. Without it the meta-object would be undefined at link time.
SHELL_TEST_MAIN(tst_Application)
#include "tst_application.moc"
