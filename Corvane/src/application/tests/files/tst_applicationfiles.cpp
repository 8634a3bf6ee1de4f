/*
 * Drives the program's file handling through a running main window: opening, saving, printing,
 * comparing, dumping, exiting and loading style sheets. init() starts a run before each test and
 * cleanup() ends it, and the tests reach products, models and actions through that run. A test
 * that expects a dialog sets up its answerer before triggering the action, because a modal dialog
 * holds the call until something answers it. The outcome is then read from the products' file
 * names, the files below the program folder, the dialog texts and the URLs caught on their way to
 * the desktop.
 */
#ifndef Q_MOC_RUN
#include "shellrun.h"

#include "bluetoothdevices.h"
#include "cvnmodel.h"
#include "cvnproduct.h"
#include "logcapture.h"
#include "lowimpedanceintercomsmodel.h"
#include "mainwindow.h"
#include "modalanswerer.h"
#include "productstreeproxymodel.h"
#include "productstreeview.h"
#include "rtsfile.h"
#include "testmodel.h"
#include "testproduct.h"
#include "vcore.h"

#include <QAbstractButton>
#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QTest>
#include <QUrl>

#include <memory>
#endif

using ShellTest::ShellRun;

namespace {

// Products whose classes are stand-ins: a print renders no connector maps.
const char *const FirstCode = "VA12-N70";
// Must be of another product type than FirstCode: the compare test expects the pair to be refused,
// and the open tests expect a file of this one not to go into the other.
const char *const SecondCode = "VA12-N01";

// Takes the URLs the program hands to the desktop instead of starting a browser.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    // Qt keeps one handler per scheme for the whole process and calls it by method name, so open()
    // has to stay a slot of that name. URLs of other schemes are not caught.
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    // Without this the handler would still point at a destroyed catcher when a later test opens a
    // file URL.
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls.append(url); }
};

// Chooses a file in the program's file dialog as a user would.
std::function<void(QWidget *)> chooseFile(const QString &path)
{
    // The path is captured by value because the answerer calls this after chooseFile() has
    // returned.
    return [path](QWidget *modal) { CorvaneTest::chooseInFileDialog(qobject_cast<QFileDialog *>(modal), path); };
}

} // namespace

class tst_ApplicationFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void open_fileOfOtherModel_selectsThatProduct();
    void readFile_otherModelNeverGoesIntoConnectedProduct();
    void open_otherModelWhileConnected_refusedNamingBoth();
    void saveAll_savesEveryCreatedProduct();
    void exit_asksTablesThenProductsInOrder();
    void exit_cancelKeepsRunning();
    void print_writesReportBelowProgramFolderAndOpensIt();
    void compare_differentTypesRefused();
    void dump_writesFieldDumps();
    void dumpCommands_productWithoutFields();
    void dumpCommands_writesListsInTmpFolder();
    void styleSheet_loadAndUnload();

private:
    // Looks the product up in the current run's model, so it works only between init() and
    // cleanup(); m_run is null outside them.
    CvnProduct *product(const char *code) { return m_run->app()->productsModel->product(QString::fromLatin1(code)); }
    QString saveDataFile(const char *code, const QString &name);

    // Held by pointer so that cleanup() can end the run and init() can build the next one.
    std::unique_ptr<ShellRun> m_run;
};

void tst_ApplicationFiles::init()
{
    m_run = std::make_unique<ShellRun>(QStringList{QStringLiteral("-noconnect"), QStringLiteral("-rd")});
}

void tst_ApplicationFiles::cleanup()
{
    // The exit questions must not stop the next run: nothing is left modified.
    RtsFile::instance()->setModified(false);
    // The global is a plain pointer and is checked first, since cleanup() also runs after a test
    // that failed early.
    if (g_bluetoothDevices)
        g_bluetoothDevices->modified = false;
    LowImpedanceIntercomsModel::instance()->modified = false;
    // Last, so that the modified flags are already cleared when the run is torn down.
    m_run.reset();
}

// Writes the product's present configuration to data/<name> below the program folder and returns
// the full path. An unknown product or a failed write gives an empty string, which callers check
// before going on.
QString tst_ApplicationFiles::saveDataFile(const char *code, const QString &name)
{
    CvnProduct *p = product(code);
    QDir().mkpath(VCore::programPath(QStringLiteral("data")));
    const QString path = VCore::programPath(QStringLiteral("data/") + name);
    return p && p->writeFile(path) ? path : QString();
}

void tst_ApplicationFiles::open_fileOfOtherModel_selectsThatProduct()
{
    Application *app = m_run->app();
    const QString file = saveDataFile(SecondCode, QStringLiteral("second.cvn"));
    QVERIFY(!file.isEmpty());
    app->gotoProduct(QString::fromLatin1(FirstCode));
    QCOMPARE(app->currentProduct(), product(FirstCode));

    // The current product is VA12-N70 while the chosen file belongs to VA12-N01, so the selection
    // can pass the check below only if opening the file moved it.
    CorvaneTest::ModalAnswerer answer(chooseFile(file));
    m_run->window()->openAct->trigger();
    QVERIFY(answer.answered());
    QCOMPARE(app->currentProduct(), product(SecondCode));
    QCOMPARE(product(SecondCode)->fileName(), file);
    QVERIFY(product(FirstCode)->fileName().isEmpty());
}

void tst_ApplicationFiles::readFile_otherModelNeverGoesIntoConnectedProduct()
{
    Application *app = m_run->app();
    const QString file = saveDataFile(SecondCode, QStringLiteral("other.cvn"));
    QVERIFY(!file.isEmpty());
    // Starts VA12-N01 from a new configuration, so that a file name found on it at the end can
    // only come from the refused read.
    product(SecondCode)->model->newFile();
    // An empty path is refused too, before any product is marked connected.
    QVERIFY(!app->readFile(QString()));
    app->gotoProduct(QString::fromLatin1(FirstCode));
    CvnProduct *first = app->currentProduct();
    QVERIFY(first);
    // Set by hand, as no unit is attached: the flag alone has to make readFile() refuse the other
    // model's file.
    first->connected = true;
    CorvaneTest::LogCapture log;
    QVERIFY(!app->readFile(file));
    first->connected = false;
    QVERIFY(first->fileName().isEmpty());
    QVERIFY(product(SecondCode)->fileName().isEmpty());
    QCOMPARE(app->currentProduct(), first);
    QVERIFY(log.contains(Logger::Warning, QStringLiteral("a configuration of the VA12-N01, but the connected product is a VA12-N70")));
}

// Asked before the overwrite question: the user learns why nothing happens.
void tst_ApplicationFiles::open_otherModelWhileConnected_refusedNamingBoth()
{
    Application *app = m_run->app();
    const QString file = saveDataFile(SecondCode, QStringLiteral("other.cvn"));
    QVERIFY(!file.isEmpty());
    product(SecondCode)->model->newFile();
    app->gotoProduct(QString::fromLatin1(FirstCode));
    CvnProduct *first = app->currentProduct();
    QVERIFY(first);
    first->connected = true;
    QStringList texts;
    CorvaneTest::ModalAnswerer answer(
        [&](QWidget *modal) {
            // The handler meets two kinds of modal: the file dialog, which gets the path, and then
            // the refusal, whose text is kept before OK closes it.
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                texts << box->text();
                QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
                return;
            }
            chooseFile(file)(modal);
        },
        3);

    m_run->window()->openAct->trigger();

    // Two modals in all: the file dialog and the refusal. An overwrite question on top would raise
    // the count.
    QTRY_COMPARE(answer.answeredCount(), 2);
    // Cleared before the remaining checks, because a failing one returns from the test at once and
    // would leave the flag set during teardown.
    first->connected = false;
    QCOMPARE(texts, QStringList{QStringLiteral("The file holds a configuration of the VA12-N01, but the connected "
                                               "product is a VA12-N70.\nNothing was changed.")});
    QVERIFY(first->fileName().isEmpty());
    QVERIFY(product(SecondCode)->fileName().isEmpty());
    QCOMPARE(app->currentProduct(), first);
}

void tst_ApplicationFiles::saveAll_savesEveryCreatedProduct()
{
    const QString saved = saveDataFile(FirstCode, QStringLiteral("first.cvn"));
    QVERIFY(!saved.isEmpty());
    // Opening the saved file ties the product to that path, so Save All has a name to write to
    // without asking.
    QVERIFY(product(FirstCode)->openFile(saved));
    // Unmodified, still saved again: the stale content on disk is replaced.
    {
        // The inner scope closes the file, and so flushes the stale text, before Save All writes
        // to the same path.
        QFile stale(saved);
        QVERIFY(stale.open(QIODevice::WriteOnly | QIODevice::Truncate));
        stale.write("stale");
    }
    // The lookup, with no save after it, gives Save All a second product that has no file name
    // yet.
    QVERIFY(product(SecondCode));
    const QString named = VCore::programPath(QStringLiteral("data/second-named.cvn"));

    // The never-saved product asks for a name; the saved one is written under its own.
    CorvaneTest::ModalAnswerer answer(chooseFile(named));
    m_run->window()->saveAllAct->trigger();
    QVERIFY(answer.answered());
    // The title shows that the name was asked for VA12-N01, not for the product that already has a
    // file.
    QVERIFY(answer.title().contains(QLatin1String(SecondCode)));
    QFile rewritten(saved);
    QVERIFY(rewritten.open(QIODevice::ReadOnly));
    QVERIFY(rewritten.readAll() != QByteArrayLiteral("stale"));
    QVERIFY(QFile::exists(named));
}

void tst_ApplicationFiles::exit_asksTablesThenProductsInOrder()
{
    Application *app = m_run->app();
    RtsFile::instance()->setModified(true);
    g_bluetoothDevices->modified = true;
    LowImpedanceIntercomsModel::instance()->modified = true;
    // Four things are now modified, three tables and one product, which makes the four questions
    // expected below.
    product(FirstCode)->model->setModified(true);

    QStringList asked;
    CorvaneTest::ModalAnswerer answer(
        [&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            // A failure here leaves only this handler, not the test; the counts checked after the
            // trigger catch a question that was not recorded.
            QVERIFY(box);
            asked.append(box->text());
            box->button(QMessageBox::Discard)->click();
        },
        4);
    m_run->window()->exitAct->trigger();
    QCOMPARE(answer.answeredCount(), 4);
    QCOMPARE(asked.size(), 4);
    QVERIFY(asked.at(0).contains(QLatin1String("Radios")));
    QVERIFY(asked.at(1).contains(g_bluetoothDevices->objectName()));
    QVERIFY(asked.at(2).contains(LowImpedanceIntercomsModel::instance()->objectName()));
    QVERIFY(asked.at(3).contains(QLatin1String(FirstCode)));
    // With all four questions answered by Discard, nothing may hold the window open any longer.
    QVERIFY(app->mainWindow->canClose());
}

void tst_ApplicationFiles::exit_cancelKeepsRunning()
{
    // One modified table is enough to raise a question, and Cancel on it has to stop the whole
    // exit.
    RtsFile::instance()->setModified(true);
    CorvaneTest::ModalAnswerer answer(QMessageBox::Cancel);
    m_run->window()->exitAct->trigger();
    QVERIFY(answer.answered());
    QVERIFY(!m_run->window()->canClose());
    QVERIFY(m_run->window()->isVisible());
}

void tst_ApplicationFiles::print_writesReportBelowProgramFolderAndOpensIt()
{
    Application *app = m_run->app();
    UrlCatcher catcher;
    // A category row: nothing.
    m_run->window()->productsTreeView->setCurrentIndex(app->productsModel->categoryIndex(ProductsTreeModel::AudioControllers));
    m_run->window()->printAct->trigger();
    QVERIFY(catcher.urls.isEmpty());

    app->gotoProduct(QString::fromLatin1(FirstCode));
    // Another working folder: the report still lands where the browser looks.
    const QString before = QDir::currentPath();
    // Set after the product is selected and put back right after printing, so that only the print
    // runs in the other folder.
    QDir::setCurrent(QDir::tempPath());
    m_run->window()->printAct->trigger();
    QDir::setCurrent(before);
    const QString report = VCore::programPath(QStringLiteral("html/report.html"));
    QVERIFY(QFile::exists(report));
    // Exactly one URL: the category row printed first must not have added any.
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(report)});
}

void tst_ApplicationFiles::compare_differentTypesRefused()
{
    UrlCatcher catcher;
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    m_run->app()->compareProducts(product(FirstCode), product(SecondCode));
    QVERIFY(answer.answered());
    QCOMPARE(answer.title(), QStringLiteral("Unable to Compare"));
    QCOMPARE(answer.text(), QStringLiteral("Cannot compare different product types!"));
    QVERIFY(catcher.urls.isEmpty());
    // Checked before the second comparison below, which creates this very file; one already there
    // would fail the test.
    QVERIFY(!QFile::exists(VCore::programPath(QStringLiteral("html/compare.html"))));

    // The same type compares and opens the comparison.
    std::unique_ptr<CvnProduct> copy(product(FirstCode)->create());
    // The copy is made by the product itself and is owned here, not by the tree, so it has the
    // same type without being a listed product.
    m_run->app()->compareProducts(product(FirstCode), copy.get());
    QVERIFY(QFile::exists(VCore::programPath(QStringLiteral("html/compare.html"))));
    QCOMPARE(catcher.urls.size(), 1);
}

void tst_ApplicationFiles::dump_writesFieldDumps()
{
    m_run->app()->gotoProduct(QString::fromLatin1(FirstCode));
    m_run->window()->dumpAct->trigger();
    QVERIFY(QFile::exists(VCore::programPath(QStringLiteral("tmp/dump1.html"))));
    m_run->window()->dumpCompareAct->trigger();
    QVERIFY(QFile::exists(VCore::programPath(QStringLiteral("tmp/dump2.html"))));
}

void tst_ApplicationFiles::dumpCommands_productWithoutFields()
{
    m_run->app()->gotoProduct(QString::fromLatin1(FirstCode));
    for (QAction *action : {m_run->window()->dumpReadCommandsAct, m_run->window()->dumpWriteCommandsAct}) {
        // A new answerer for each action, so that both have to raise their own message.
        CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
        action->trigger();
        QVERIFY(answer.answered());
        QCOMPARE(answer.text(), QStringLiteral("Nothing to do, Product has no programmable fields."));
    }
}

void tst_ApplicationFiles::dumpCommands_writesListsInTmpFolder()
{
    // The test product, with fields on its board, joins the tree.
    QVERIFY(TestModel::installLevelTables());
    // The level tables are installed before the product is registered and created, and the test
    // stops if that fails.
    const QString code = QString::fromLatin1(TestModel::ProductModel);
    m_run->app()->productsModel->treeModel()->registerProduct<TestProduct>(
        code, QStringLiteral("Test Product"), ProductsTreeModel::AudioControllers, 1);
    // Makes the proxy filter and sort its rows again after the source model gained a product,
    // before gotoProduct() looks for it.
    m_run->app()->productsModel->invalidate();
    m_run->app()->gotoProduct(code);
    QVERIFY(m_run->app()->currentProduct());
    QVERIFY(!m_run->app()->currentProduct()->fields.isEmpty());
    const QList<QPair<QAction *, QString>> dumps = {
        {m_run->window()->dumpReadCommandsAct, QStringLiteral(" read-commands.txt")},
        {m_run->window()->dumpWriteCommandsAct, QStringLiteral(" write-commands.txt")}};
    for (const auto &dump : dumps) {
        // The suffixes begin with a blank, so the file is named "<code> read-commands.txt" or
        // "<code> write-commands.txt".
        const QString file = VCore::programFolder() + QStringLiteral("/tmp/") + code + dump.second;
        CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
        dump.first->trigger();
        QVERIFY(answer.answered());
        QCOMPARE(answer.title(), QStringLiteral("Finished"));
        QCOMPARE(answer.text(), QStringLiteral("Commands dumped to %1.").arg(file));
        // QFileInfo reports size 0 for a missing file, so this proves both that the list exists
        // and that it is not empty.
        QVERIFY(QFileInfo(file).size() > 0);
    }
}

void tst_ApplicationFiles::styleSheet_loadAndUnload()
{
    Application *app = m_run->app();
    QDir().mkpath(VCore::programPath(QStringLiteral("qss")));
    QFile file(VCore::programPath(QStringLiteral("qss/corvane.qss")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The length is given because the text holds a zero byte: 22 characters of style, the zero and
    // 7 more make 30. Loading has to stop at the zero, so "ignored" must not show up in the style
    // sheet.
    file.write(QByteArray("QLabel { color: red; }\0ignored", 30));
    file.close();

    // The name is given with a capital although the file is corvane.qss, and it still has to be
    // found.
    app->loadStyleSheet(QStringLiteral("Corvane"));
    QCOMPARE(app->styleSheet(), QStringLiteral("QLabel { color: red; }"));
    m_run->window()->unloadStyleSheetAct->trigger();
    QVERIFY(app->styleSheet().isEmpty());
    m_run->window()->loadStyleSheetAct->trigger();
    QCOMPARE(app->styleSheet(), QStringLiteral("QLabel { color: red; }"));
    // With the file gone, loading has to clear the style sheet still in force from the step
    // before, not keep it.
    QVERIFY(file.remove());
    app->loadStyleSheet(QStringLiteral("corvane"));
    QVERIFY(app->styleSheet().isEmpty());
}

SHELL_TEST_MAIN(tst_ApplicationFiles)
#include "tst_applicationfiles.moc"
