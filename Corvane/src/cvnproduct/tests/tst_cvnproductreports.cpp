/*
 * Checks the HTML that a product builds for its print, difference and dump reports by matching
 * literal fragments, counts and positions. LevelsProduct supplies the fixture: a test product with
 * one editable control, so that two products can be made to differ in exactly one panel. The
 * options object and the class registration are set up once in initTestCase, and newProduct()
 * relies on both. Each test makes its own products, so an edit to one model does not carry over,
 * but the options are shared and have to be put back by the test that changes them.
 */
#ifndef Q_MOC_RUN
#include "cvnmodel.h"
#include "cvnoptions.h"
#include "cvnproductwidgets.h"
#include "cvnlineedit.h"
#include "device.h"
#include "field.h"
#include "productdataheader.h"
#include "productinterface.h"
#include "productptr.h"
#include "scrollablegroupbox.h"
#include "sectionpanel.h"
#include "testmain.h"
#include "testmodel.h"
#include "testproduct.h"
#include "vclassfactory.h"
#include "vcore.h"

#include <QCoreApplication>
#include <QLayout>
#include <QRegularExpression>
#include <QUrl>

#include <memory>
#endif

namespace {

using ReportsProductPtr = CorvaneTest::ProductPtr<>;

// A test product whose "Levels" panel holds one line edit bound to a text row.
class LevelsProduct : public TestProduct
{
    Q_OBJECT

public:
    // The line edit is bound to this row and the difference test writes to it, so both must use
    // the same constant.
    static constexpr int ControlRow = TestModel::FirstTextRow;

    // The caller receives a raw pointer to the new product. afterCreated() runs here, after the
    // constructor, because only then do virtual calls reach overrides such as createPanel().
    CvnProduct *create() override
    {
        auto *product = new LevelsProduct;
        product->afterCreated();
        return product;
    }
    // The base class builds the panel first, since the group box looked up below has to exist
    // before a control can go into it.
    void createPanel(const int &index) override
    {
        TestProduct::createPanel(index);
        // Only panel 1 gets a control. The other panels stay as the base class makes them, which
        // is why they compare equal in the difference test.
        if (index != 1)
            return;
        ScrollableGroupBox *box = groupBox(QStringLiteral("LevelsPanel"));
        auto *control = new CvnLineEdit(QStringLiteral("legend"), ControlRow, box);
        // The group box must already have a child named scrollableWidget with a layout, as both
        // are used directly. Adding the control to that layout moves it from the box to the
        // scrollable widget.
        box->findChild<QWidget *>(QStringLiteral("scrollableWidget"))->layout()->addWidget(control);
    }
};

} // namespace

// Qt Test runs initTestCase() before the first test and cleanupTestCase() after the last. If
// initTestCase() fails, the tests are not run.
class tst_CvnProductReports : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void print_unconnectedProduct_reportWithFileHeader();
    void diff_equalProducts_identicalLine();
    void diff_differentProducts_diffPanel();
    void dump_fieldsFromZeroAndDevices();

private:
    // The product is requested by class name, so the string has to follow a rename of
    // LevelsProduct, and the class must be registered first.
    ReportsProductPtr newProduct() { return ReportsProductPtr(CvnProduct::createProduct("LevelsProduct")); }
    // The same object as g_cvnOptions. The test object is its parent, so it lasts through all the
    // tests.
    CvnOptions *m_options = nullptr;
};

void tst_CvnProductReports::initTestCase()
{
    QVERIFY(TestModel::installLevelTables());
    m_options = new CvnOptions(QStringList(), this);
    g_cvnOptions = m_options;
    QVERIFY(VClassFactory::registerClass<LevelsProduct>() != 0);
}

void tst_CvnProductReports::cleanupTestCase()
{
    // The options go away with their parent, so the global pointer is cleared before it can
    // dangle.
    g_cvnOptions = nullptr;
}

void tst_CvnProductReports::print_unconnectedProduct_reportWithFileHeader()
{
    // The data table panel is made for the super user; it never enters a report.
    m_options->setSuperUser(true);
    ReportsProductPtr product = newProduct();
    // Reset before the next check, because a failing QVERIFY leaves the function at once and the
    // options are shared with the later tests.
    m_options->setSuperUser(false);
    QVERIFY(product->dataPanel);
    ProductDataHeader *header = product->productDataHeader(ProductDataHeader::CurrentHeader);
    // These values differ on purpose from those expected at the end, so the last checks show that
    // print() replaced them: OTHER becomes TEST-001, and modification status 7 becomes 0.
    header->setProductInfo(QStringLiteral("OTHER"), QStringLiteral("SN123"), 7, QStringLiteral("B"));

    const QString report = product->print();
    // The lines are joined with newlines and compared as a prefix, so their order and the absence
    // of anything between them count too.
    const QStringList head = {QStringLiteral("<html>"),
                              QStringLiteral("<head>"),
                              QStringLiteral("<title>Configuration Data Report</title>"),
                              QStringLiteral("<link rel='stylesheet' type='text/css' href='css/report.css' />"),
                              QStringLiteral("</head>"),
                              QStringLiteral("<body>"),
                              QStringLiteral("<div class='titlepanel'>"),
                              QStringLiteral("<div class='titlenote'>Use Corvane Version %1 or greater.</div>")
                                  .arg(QCoreApplication::applicationVersion()),
                              QStringLiteral("<div class='titleheader'>TEST-001 Configuration Data Report</div>"),
                              QStringLiteral("</div><div style='clear: both;'></div>"),
                              QStringLiteral("<div class='mainpanel'>")};
    QVERIFY2(report.startsWith(head.join(QLatin1Char('\n')) + QLatin1Char('\n')), qPrintable(report.left(600)));
    QVERIFY(report.endsWith(QStringLiteral("</body>\n</html>\n")));
    // The two printable panels, in order; the data table panel is left out.
    QCOMPARE(report.count(QStringLiteral("<div class='panel'>")), 2);
    QVERIFY(report.indexOf(QStringLiteral("<h2>Pin Configuration</h2>")) < report.indexOf(QStringLiteral("<h2>Levels</h2>")));
    QVERIFY(!report.contains(QStringLiteral("Data Table")));
    // An unconnected product's header describes the file.
    QCOMPARE(header->model(), QStringLiteral("TEST-001"));
    // The header pointer was taken before print(), so these checks read the product's own header
    // and not a copy made for the report.
    QVERIFY(header->serialNumber().isEmpty());
    QCOMPARE(header->modStatus(), 0u);
    QCOMPARE(header->createdTime(), 0u);
    QCOMPARE(header->lastProgrammedTime(), 0u);
    QCOMPARE(header->programVersion(), QCoreApplication::applicationVersion());
}

void tst_CvnProductReports::diff_equalProducts_identicalLine()
{
    // Both products are new and unedited, so no panel can differ.
    ReportsProductPtr first = newProduct();
    ReportsProductPtr second = newProduct();
    const QString report = first->diff(second.get());
    QVERIFY(report.startsWith(QStringLiteral("<html>\n<head>\n<meta content='text/html; charset=utf-8' "
                                             "http-equiv='Content-Type'>\n")));
    QVERIFY(report.contains(QStringLiteral("<script type='text/javascript' src='js/jquery-min.js'></script>\n")));
    QVERIFY(report.contains(QStringLiteral(
        "      $(\"div:not([class^='diffpanel']):not([class^='diffsection']):not([class^='mainpanel'])\").hide();\n")));
    QVERIFY(report.contains(QStringLiteral("<h1><center>TEST-001 Configuration Data Difference Report</h1></center>\n")));
    QCOMPARE(report.count(QStringLiteral("    <td width='50%'>")), 2);
    QVERIFY(report.contains(QStringLiteral("</div>\n<br><center><b>Configuration Data is identical.</b></center>\n"
                                           "<hr><center>End of Configuration Data Difference Report</center>\n"
                                           "</body>\n</html>\n")));
    // With nothing to show, equal panels are left out as well. As soon as one panel differs, the
    // equal ones are listed too, as the next test checks.
    QVERIFY(!report.contains(QStringLiteral("<div class='panel'>")));
    QVERIFY(!report.contains(QStringLiteral("<div class='diffpanel'>")));
}

void tst_CvnProductReports::diff_differentProducts_diffPanel()
{
    ReportsProductPtr first = newProduct();
    ReportsProductPtr second = newProduct();
    // The value contains markup so that one edit covers two things: the panel must be reported as
    // different, and the text must appear escaped, as &lt;b&gt;X.
    QVERIFY(second->model->setData(second->model->index(LevelsProduct::ControlRow, 0), QStringLiteral("<b>X"),
                                   Qt::EditRole));
    const QString report = first->diff(second.get());
    QVERIFY(!report.contains(QStringLiteral("Configuration Data is identical.")));
    // The panel without controls compares equal; the one whose line edit differs does not.
    const int plain = report.indexOf(QStringLiteral("<div class='panel'>\n<h2>Pin Configuration</h2>"));
    const int differing = report.indexOf(QStringLiteral("<div class='diffpanel'>\n<h2>Levels</h2>"));
    // indexOf() gives -1 for missing text. A plain position above 0 and a differing position above
    // that prove that both panels are present and in order.
    QVERIFY2(plain > 0 && differing > plain, qPrintable(report));
    QVERIFY(report.contains(QStringLiteral("&lt;b&gt;X")));
    QVERIFY(!report.contains(QStringLiteral("<b>X")));
}

void tst_CvnProductReports::dump_fieldsFromZeroAndDevices()
{
    ReportsProductPtr product = newProduct();
    const QString report = product->dump();
    const int count = product->fields.size();
    // With a single field, the first and the last number would both be 0 and the checks on the
    // numbering would say nothing.
    QVERIFY(count > 1);
    QVERIFY(report.startsWith(QStringLiteral("<html>\n<head>\n<link rel=\"stylesheet\" type=\"text/css\" href=\"%1\" />"
                                             "<title>TEST-001 Plugin Dump</title>\n</head>\n<body>\n")
                                  .arg(QUrl::fromLocalFile(VCore::programPath(QStringLiteral("html/css/datadump.css")))
                                           .toString())));
    // The heading gives the total while the rows count from zero. With 12 fields the heading says
    // 12, rows 0 and 11 exist, and a row 12 must not.
    QVERIFY(report.contains(QStringLiteral("<h1>TEST-001 Plugin Dump</h1>\n<h2> Fields List [%1 Total].</h2>\n").arg(count)));
    QVERIFY(report.contains(QStringLiteral("<tr>\n<td><b>0</b></td>\n")));
    QVERIFY(report.contains(QStringLiteral("<td><b>%1</b></td>").arg(count - 1)));
    QVERIFY(!report.contains(QStringLiteral("<td><b>%1</b></td>").arg(count)));
    QVERIFY(report.contains(QStringLiteral("<h2>Bus Controller.</h2>\n<h3>SC18IM700 [U1 Test Board]</h3>\n")));
    QVERIFY(report.contains(QStringLiteral("<h2>External Devices [2 Total].</h2>\n")));
    // Anchors in decimal, the heading's address in hexadecimal.
    QVERIFY2(report.contains(QStringLiteral("<h3><a name='0.160'>")),
             qPrintable(report.mid(report.indexOf(QStringLiteral("</table>")), 1500)));
    // The anchor joins bus and address with a dot: address A0 is 160 in decimal, giving 0.160, and
    // 58 is 88, giving 0.88. The word before the bus number is left open.
    QVERIFY(report.contains(QRegularExpression(QStringLiteral("<h3><a name='0\\.160'>\\S+ Bus:0, Address:A0 \\[U2 Test Board\\]</a></h3>\n"))));
    QVERIFY(report.contains(QRegularExpression(QStringLiteral("<h3><a name='0\\.88'>\\S+ Bus:0, Address:58 \\[U3 Test Board\\]</a></h3>\n"))));
    // The header EEPROM stays first, as it was added.
    QVERIFY(report.indexOf(QStringLiteral("name='0.160'")) < report.indexOf(QStringLiteral("name='0.88'")));
    QVERIFY(report.endsWith(QStringLiteral("</body>\n</html>\n")));
}

// The moc output is included at the end because the Q_OBJECT classes are defined in this source
// and the generated code needs their full definitions.
CORVANE_TEST_MAIN(tst_CvnProductReports)
#include "tst_cvnproductreports.moc"
