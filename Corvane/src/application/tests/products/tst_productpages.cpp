#include "cutcaptions.h"
#include "cvnmodel.h"
#include "cvnoptions.h"
#include "cvnproduct.h"
#include "mainsectionpanel.h"
#include "mainwindow.h"
#include "modalanswerer.h"
#include "builtproductclasses.h"
#include "productcatalogue.h"
#include "productstreemodel.h"
#include "programfolder.h"
#include "recordingtool.h"
#include "rtsfile.h"
#include "sectionpanel.h"
#include "stagedfiles.h"
#include "standinproduct.h"
#include "testmain.h"
#include "vclassfactory.h"

#include <QStackedWidget>
#include <QTabWidget>

namespace {

// The window the program opens at first on a 1600x1000 screen.
const QSize DefaultWindowSize(1360, 850);
// The sheets are drawn blank, at the size of a letter page at 180 dpi: their captions are
// pictures, the page around them is what counts here.
const QSize SheetPage(1530, 1980);
// More boxes than any page shows: each one is a finding.
const int BoxesAnswered = 100;

// The captions of the panel's page as the window shows it, every tab of its tab boxes in turn.
QStringList pageCutCaptions(MainWindow *window, SectionPanel *panel)
{
    window->panelStack->addWidget(panel);
    window->panelStack->setCurrentWidget(panel);
    panel->show();
    QApplication::processEvents();
    QStringList cut = CorvaneTest::cutCaptions(panel);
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

} // namespace

class tst_ProductPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void everyPage_showsItsCaptionsWhole_data();
    void everyPage_showsItsCaptionsWhole();

private:
    CorvaneTest::ProgramFolder *m_folder = nullptr;
    CorvaneTest::StandInSheetTools *m_sheetTools = nullptr;
    ProductsTreeModel *m_tree = nullptr;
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
    m_tree = new ProductsTreeModel(this);
    m_tree->refresh();
}

void tst_ProductPages::cleanupTestCase()
{
    delete m_tree;
    g_cvnOptions = nullptr;
    delete m_sheetTools;
    delete m_folder;
}

// A row for every product class the catalogue can configure; stand-ins have no pages.
void tst_ProductPages::everyPage_showsItsCaptionsWhole_data()
{
    QTest::addColumn<QString>("className");
    for (const QString &className : CorvaneTest::builtProductClasses())
        QTest::newRow(qPrintable(className)) << className;
}

void tst_ProductPages::everyPage_showsItsCaptionsWhole()
{
    QFETCH(QString, className);
    CvnProduct *product = CvnProduct::createProduct(VClassFactory::classId(className));
    QVERIFY(product);
    // A page shows no box; one that comes anyway is answered and told.
    CorvaneTest::ModalAnswerer boxes(QMessageBox::Ok, BoxesAnswered);
    MainWindow window;
    window.resize(DefaultWindowSize);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStringList cut;
    QList<SectionPanel *> pages;
    pages << product->mainPanel << product->panels;
    for (SectionPanel *panel : qAsConst(pages)) {
        if (panel)
            cut << pageCutCaptions(&window, panel);
    }
    CvnProduct::destroyProduct(product);
    QVERIFY2(boxes.texts().isEmpty(), qPrintable(boxes.texts().join(QLatin1Char('\n'))));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

CORVANE_TEST_MAIN(tst_ProductPages)
#include "tst_productpages.moc"
