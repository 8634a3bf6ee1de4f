/*
 * Tests the base section panel, the main panel with its file name and header, and the widget that
 * displays header data. The panels are built directly on a test model and its widgets object,
 * without a product. Report checks go through render(), which picks the plain or the comparing
 * form of output() and returns the text. The expected values show which parts of a panel are set
 * in the constructor and which need a later call, such as init() for the title label.
 */
#ifndef Q_MOC_RUN
#include "cvnmodel.h"
#include "cvnoptions.h"
#include "cvnproductwidgets.h"
#include "mainsectionpanel.h"
#include "productdataheader.h"
#include "productdataheaderwidget.h"
#include "scrollablegroupbox.h"
#include "sectionpanel.h"
#include "testmain.h"
#include "testmodel.h"
#include "testproduct.h"
#include "vcore.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTextEdit>
#include <QTextStream>
#include <QVBoxLayout>

#include <memory>
#endif

class tst_SectionPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void newPanel_titlesAndHeader();
    void reportAndCompare_panelWithoutControls();
    void htmlPixmap_inlinePng();
    void mainPanel_fileName_data();
    void mainPanel_fileName();
    void mainPanel_output_escapesAndAppendsHeader();
    void headerWidget_followsHeader();

private:
    static QString render(const SectionPanel &panel, const SectionPanel *other = nullptr);
    CvnOptions *m_options = nullptr;
};

void tst_SectionPanel::initTestCase()
{
    QVERIFY(TestModel::installLevelTables());
    // The test object owns the options as their parent, so cleanupTestCase only has to clear the
    // global pointer.
    m_options = new CvnOptions(QStringList(), this);
    m_options->setShowMessages(true);
    g_cvnOptions = m_options;
}

void tst_SectionPanel::cleanupTestCase()
{
    g_cvnOptions = nullptr;
}

// A null counterpart selects the plain report; any other pointer, even the panel itself, selects
// the comparing overload.
QString tst_SectionPanel::render(const SectionPanel &panel, const SectionPanel *other)
{
    QString html;
    QTextStream stream(&html);
    if (other)
        panel.output(stream, other);
    else
        panel.output(stream);
    stream.flush();
    return html;
}

void tst_SectionPanel::newPanel_titlesAndHeader()
{
    TestModel model;
    model.afterCreated();
    CvnProductWidgets widgets(&model);
    SectionPanel panel(&widgets, QStringLiteral("SomePanel"));
    // The constructor sets only the object name from its argument. The title stays at its
    // placeholder until setTitle(), and the group and header title are derived from it, the latter
    // with "TEST-001 " in front.
    QCOMPARE(panel.objectName(), QStringLiteral("SomePanel"));
    QCOMPARE(panel.title, QStringLiteral("Title Not Set"));
    QCOMPARE(panel.group, QStringLiteral("Title Not Set"));
    QCOMPARE(panel.headerTitle, QStringLiteral("TEST-001 Title Not Set"));
    QCOMPARE(panel.iconName, QStringLiteral(":images/panel"));
    QCOMPARE(panel.property("title").toString(), QStringLiteral("Title Not Set"));
    QVERIFY(panel.titleLabel->text().isEmpty());
    QVERIFY(panel.isPrintable());
    QVERIFY(!panel.isSharedPanel());
    QCOMPARE(panel.model(), &model);

    // Setting the Qt property has to run the same setter as setTitle(), so group and headerTitle
    // follow at once. The visible label does not: it takes the header title only in init().
    panel.setProperty("title", QStringLiteral("Receive Levels"));
    QCOMPARE(panel.group, QStringLiteral("Receive Levels"));
    QCOMPARE(panel.headerTitle, QStringLiteral("TEST-001 Receive Levels"));
    QVERIFY(panel.titleLabel->text().isEmpty());
    panel.init();
    QCOMPARE(panel.titleLabel->text(), QStringLiteral("TEST-001 Receive Levels"));

    // Without a widgets object the header title stays as it was.
    SectionPanel bare(nullptr, QStringLiteral("Bare"));
    QVERIFY(!bare.model());
    bare.setTitle(QStringLiteral("Other"));
    QVERIFY(bare.headerTitle.isEmpty());
    QCOMPARE(bare.title, QStringLiteral("Other"));
    // Without a widgets object there is nothing to look a row up in, so the result is null for a
    // row number that may well exist in a model.
    QVERIFY(!bare.widget(3));
}

void tst_SectionPanel::reportAndCompare_panelWithoutControls()
{
    TestModel model;
    model.afterCreated();
    CvnProductWidgets widgets(&model);
    SectionPanel panel(&widgets, QStringLiteral("Levels"));
    panel.setTitle(QStringLiteral("Levels"));
    // The box gives the panel a group to visit but holds no control. That separates the rule that
    // empty boxes are skipped from the case of a panel with no boxes, which the other panel
    // covers.
    auto *box = new ScrollableGroupBox(&panel, QStringLiteral("Volumes"), SectionPanel::vboxFactory());
    panel.mainLayout->addWidget(box);
    SectionPanel other(&widgets, QStringLiteral("Levels"));
    other.setTitle(QStringLiteral("Levels"));

    // A box without controls writes no section, in either form.
    QCOMPARE(render(panel), QStringLiteral("<h2>Levels</h2>\n"));
    QCOMPARE(render(panel, &other), QStringLiteral("<h2>Levels</h2>\n"));
    QVERIFY(panel.widgets().isEmpty());
    QVERIFY(panel.cmp(&other));
    // No control was created for this row, so it adds no cells and the row tag stays empty. The
    // counterpart decides the tag: the panel itself gives the plain one, another panel gives one
    // with a class.
    QCOMPARE(panel.rowsToHtml({TestModel::FirstLevelRow}, &panel), QStringLiteral("<tr></tr>"));
    QCOMPARE(panel.rowsToHtml({TestModel::FirstLevelRow}, &other), QStringLiteral("<tr class='notdiff'></tr>"));
}

void tst_SectionPanel::htmlPixmap_inlinePng()
{
    QPixmap pixmap(4, 3);
    pixmap.fill(Qt::red);
    const QString html = SectionPanel::htmlPixmap(pixmap);
    QVERIFY(html.startsWith(QStringLiteral("<img src='data:image/png;base64,")));
    QVERIFY(html.endsWith(QStringLiteral("'/>")));
    // The leading text up to and including "base64," is 32 characters long and the closing "'/>"
    // is 3, so mid() cuts out exactly the encoded data. Decoding it as PNG and comparing the size
    // proves that a whole picture is embedded.
    const QByteArray png = QByteArray::fromBase64(html.mid(32, html.size() - 32 - 3).toLatin1());
    QImage image;
    QVERIFY(image.loadFromData(png, "PNG"));
    QCOMPARE(image.size(), QSize(4, 3));
}

void tst_SectionPanel::mainPanel_fileName_data()
{
    QTest::addColumn<QString>("file");       // relative to the program folder; "" for none
    QTest::addColumn<QString>("suffix");
    QTest::newRow("none") << "" << "";
    QTest::newRow("writable") << "ok.cvn" << "";
    // A name that cannot be written (here: in a folder that does not exist) is marked.
    QTest::newRow("not writable") << "missing/none.cvn" << " <Read Only>";
}

void tst_SectionPanel::mainPanel_fileName()
{
    QFETCH(QString, file);
    QFETCH(QString, suffix);

    TestModel model;
    model.afterCreated();
    CvnProductWidgets widgets(&model);
    MainSectionPanel panel(&widgets, QStringLiteral("mainpanel"));
    QCOMPARE(panel.filenameLineEdit->text(), QStringLiteral("untitled.cvn"));
    QVERIFY(panel.filenameLineEdit->isReadOnly());
    QCOMPARE(panel.title, model.productDescription());
    QCOMPARE(panel.renderingPixMapName, QStringLiteral(":/images/TEST-001"));
    QCOMPARE(panel.iconName, QStringLiteral(":images/product"));
    // The panel is never shown in this test, so isVisible() would be false for both boxes.
    // isVisibleTo() tells whether a box would appear if the panel were shown.
    QVERIFY(!panel.productinfoGroupBox->isVisibleTo(&panel));
    QVERIFY(panel.demomodeinfoGroupBox->isVisibleTo(&panel));

    QString path;
    // The file is created for the writable case only. For "missing/none.cvn" the folder is absent,
    // so the name cannot be opened for writing.
    if (!file.isEmpty()) {
        path = VCore::programPath(file);
        if (!file.startsWith(QLatin1String("missing"))) {
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.close();
        }
    }
    panel.setFileName(path);
    // An empty path brings back "untitled.cvn" without a suffix. For "ok.cvn" the full path is
    // shown alone, and for the missing folder it is followed by " <Read Only>".
    QCOMPARE(panel.filenameLineEdit->text(), path.isEmpty() ? QStringLiteral("untitled.cvn") : path + suffix);
}

void tst_SectionPanel::mainPanel_output_escapesAndAppendsHeader()
{
    TestModel model;
    model.afterCreated();
    CvnProductWidgets widgets(&model);
    MainSectionPanel panel(&widgets, QStringLiteral("mainpanel"));
    ProductDataHeader *header = model.productDataHeader(ProductDataHeader::CurrentHeader);
    panel.headerWidget->setHeaderData(header);

    // The name contains the three characters that HTML has to escape. The file must exist and be
    // writable, or the panel would add its read-only mark to the name.
    const QString path = VCore::programPath(QStringLiteral("a&b<c>.cvn"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.close();
    panel.setFileName(path);

    QString headerHtml;
    QTextStream headerStream(&headerHtml);
    // The header writes its own part, and the panel's output has to end with the same text. The
    // test thus checks that it is appended, not how it looks.
    header->output(headerStream);
    headerStream.flush();

    const QString escapedPath = path.toHtmlEscaped();
    const QString expected = QStringLiteral("<table>\n"
                                            "<tr class='nohide'>\n"
                                            "<td width='15%'><b>File:</b></td>\n"
                                            "<td>") + escapedPath + QStringLiteral("</td>\n"
                                            "</tr>\n"
                                            "<tr class='nohide'>\n"
                                            "<td width='15%'><b>Product Configuration File:</b></td>\n"
                                            "<td>") + model.productDataFile().toHtmlEscaped() + QStringLiteral("</td>\n"
                                            "</tr>\n"
                                            "</table>\n") + headerHtml;
    QCOMPARE(render(panel), expected);
    // These two checks keep the comparison above meaningful: the path really contained something
    // to escape, and the product file cell was not empty on both sides.
    QVERIFY(escapedPath.contains(QStringLiteral("a&amp;b&lt;c&gt;.cvn")));
    QVERIFY(!model.productDataFile().isEmpty());
}

void tst_SectionPanel::headerWidget_followsHeader()
{
    ProductDataHeader header;
    ProductDataHeaderWidget widget;
    QCOMPARE(widget.objectName(), QStringLiteral("headerdatawidget"));
    // Connecting the header does not fill the text; the widget waits for changed() and empties
    // itself on cleared(). The test emits both signals itself, so no header data has to be loaded.
    widget.setHeaderData(&header);
    QVERIFY(widget.textEdit()->toPlainText().isEmpty());
    QVERIFY(widget.textEdit()->isReadOnly());
    emit header.changed();
    QVERIFY(!widget.textEdit()->toPlainText().isEmpty());
    emit header.cleared();
    QVERIFY(widget.textEdit()->toPlainText().isEmpty());
}

CORVANE_TEST_MAIN(tst_SectionPanel)
#include "tst_sectionpanel.moc"
