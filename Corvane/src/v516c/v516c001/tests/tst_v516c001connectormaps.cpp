/*
 * Fills and draws the product's nine connector and interconnect sheets, then checks them from
 * several sides: the panel's list, the field names and texts, the PDFs, the pictures and the
 * forms. initTestCase puts the files in place, changes a few model rows and renders the panel
 * once; the tests then share that model and panel. Tests that need another serial number or a
 * failing render build sheets of their own, so the shared ones stay as drawn. Only the last test
 * changes the shared model, which makes its place at the end worth keeping.
 */
#ifndef Q_MOC_RUN
#include "connectormapwidget.h"
#include "cvnproductwidgets.h"
#include "modalanswerer.h"
#include "pdfformfields.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "v516c001connectormappanel.h"
#include "v516c001connectormaps.h"
#include "v516c001model.h"
#include "vpdf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QScopeGuard>
#include <QStackedWidget>

#include <memory>
#include <utility>
#include <vector>
#endif

namespace {

// Position matters: entry i here, entry i of v516cTitles and sheet i of the panel are the same
// sheet. The five connector sheets come first, then the four interconnect sheets.
const QStringList v516cStems = {
    QStringLiteral("connectorsheet1"),    QStringLiteral("connectorsheet2"),    QStringLiteral("connectorsheet3"),
    QStringLiteral("connectorsheet4"),    QStringLiteral("connectorsheet5"),    QStringLiteral("interconnectsheet1"),
    QStringLiteral("interconnectsheet2"), QStringLiteral("interconnectsheet3"), QStringLiteral("interconnectsheet4")};

// Compared letter for letter with the sheet and its list entry, so the blank at the end of the
// last title counts.
const QStringList v516cTitles = {
    QStringLiteral("P1 - Main Connector"),       QStringLiteral("P2 - Direct Audio Connector"),
    QStringLiteral("P3 - Expansion Connector"),  QStringLiteral("P4 - Faceplate Connector"),
    QStringLiteral("P5 - Chassis Ground Connector"), QStringLiteral("Interconnect Notes"),
    QStringLiteral("J1 Interconnect"),           QStringLiteral("J2 Interconnect"),
    QStringLiteral("J3, J4 and J5 Interconnect ")};

// Counts from 1: "IF%1" with a count of 3 gives IF1, IF2, IF3.
QStringList v516cNumbered(const QString &pattern, int count)
{
    QStringList names;
    for (int n = 1; n <= count; ++n)
        names << pattern.arg(n);
    return names;
}

} // namespace

// The sheets are filled and drawn once, in initTestCase: the outside programs are the dear part.
class tst_V516C001ConnectorMaps : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before the other slots, and skips them if it fails, so they can take
    // m_panel and its rendered sheets for granted.
    void initTestCase();
    void cleanupTestCase();

    void panel_listsTheNineSheets();
    void renderAll_fieldLists_data();
    void renderAll_fieldLists();
    void renderAll_textsAreTheModels();
    void renderAll_filledAndDrawn();
    void forms_carryTheSheetsFields();
    void docName_withSerial();
    void render_startsFromAnEmptyListAndPassesFailureOn();
    void form_filledFieldsReadBack();
    void user_choosesSheets_changeMarksThemOutOfDate();

private:
    // Declared in the order they depend on each other, since members are destroyed in reverse: the
    // panel is built on the widgets and the widgets on the model.
    std::unique_ptr<V516C001Model> m_model;
    std::unique_ptr<CvnProductWidgets> m_widgets;
    std::unique_ptr<V516C001ConnectorMapPanel> m_panel;
};

void tst_V516C001ConnectorMaps::initTestCase()
{
    QVERIFY(StagedFiles::install(QStringLiteral("products/v516c001/v516c001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    // These are the forms that formName() points to, one for each stem.
    for (const QString &stem : v516cStems)
        QVERIFY(StagedFiles::install(QStringLiteral("products/V516C001/%1.cvnt").arg(stem)));
    RtsFile::instance()->openFiles();
    QVERIFY(QDir(VCore::programFolder()).mkpath(QStringLiteral("tmp")));
    // The sheet views convert their pictures in the working directory: keep that ours.
    QVERIFY(QDir::setCurrent(VCore::programFolder()));

    m_model = std::make_unique<V516C001Model>();
    m_model->afterCreated();
    // Comes out as "HF1 RX HI" on pin 29 of P1, which renderAll_textsAreTheModels looks for.
    m_model->newFile();
    // A label, a radio and both pin pairs away from their defaults, so the sheets show the model.
    QVERIFY(m_model->setData(m_model->index(2, 0), QStringLiteral("HF1"), Qt::EditRole));
    // Pin 16 switches pin 40 with it.
    QVERIFY(m_model->setData(m_model->index(V516C001Model::J1Pin16Row, 0), 1, Qt::EditRole));
    QVERIFY(m_model->setData(m_model->index(V516C001Model::LightingVoltageRow, 0), 1, Qt::EditRole));
    m_widgets = std::make_unique<CvnProductWidgets>(m_model.get());
    m_panel = std::make_unique<V516C001ConnectorMapPanel>(m_widgets.get());
    m_panel->init();

    // Planted so that renderAll_fieldLists can tell that the panel really sets the serial number:
    // the data header's is empty, so "stale" must be gone afterwards.
    for (ConnectorMapWidget *sheet : qAsConst(m_panel->connectorMaps))
        sheet->serialNumber = QStringLiteral("stale");
    // Has to exist before renderAll(): a failed sheet raises a message box, which would otherwise
    // wait for a user. If it had to answer one, its text becomes the failure message.
    CorvaneTest::ModalAnswerer failure(QMessageBox::Ok);
    m_panel->renderAll();
    QVERIFY2(!failure.answered(), qPrintable(failure.text()));
    // A finished render leaves the panel up to date; the last test starts from this state.
    QVERIFY(!m_panel->dirty);
}

// Takes things down in the reverse of the order they were built, so that neither the panel nor the
// widgets outlive what they were given.
void tst_V516C001ConnectorMaps::cleanupTestCase()
{
    m_panel.reset();
    m_widgets.reset();
    m_model.reset();
}

void tst_V516C001ConnectorMaps::panel_listsTheNineSheets()
{
    QCOMPARE(m_panel->connectorMaps.size(), v516cTitles.size());
    QCOMPARE(m_panel->sheetList->count(), v516cTitles.size());
    for (int i = 0; i < v516cTitles.size(); ++i) {
        ConnectorMapWidget *sheet = m_panel->connectorMaps.at(i);
        QCOMPARE(sheet->title, v516cTitles.at(i));
        QCOMPARE(m_panel->sheetList->item(i)->text(), v516cTitles.at(i));
        QCOMPARE(sheet->imageName, v516cStems.at(i));
        QCOMPARE(sheet->family, QStringLiteral("V516C"));
        QCOMPARE(sheet->drawing, QStringLiteral("V516C001"));
        QCOMPARE(sheet->revision, QStringLiteral("REV A"));
        QCOMPARE(sheet->model, m_model.get());
        QVERIFY(m_panel->isAncestorOf(sheet));
        // No sheet has an error or notice text in place of its picture after the render.
        QVERIFY(sheet->sheetText.isEmpty());
        QCOMPARE(sheet->formName(),
                 VCore::programPath(QStringLiteral("products/V516C001/%1.cvnt").arg(v516cStems.at(i))));
    }
    // Spot checks of the class at the places where a mix-up is likeliest: the last connector
    // sheet, the first interconnect sheet and the last sheet of all.
    QVERIFY(qobject_cast<V516C001ConnectorSheet5 *>(m_panel->connectorMaps.at(4)));
    QVERIFY(qobject_cast<V516C001InterconnectSheet1 *>(m_panel->connectorMaps.at(5)));
    QVERIFY(qobject_cast<V516C001InterconnectSheet4 *>(m_panel->connectorMaps.at(8)));
}

void tst_V516C001ConnectorMaps::renderAll_fieldLists_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("header"); // the first values, in order
    // The eight fields that lead the P1 to P4 sheets, in the order they are filled. P5 has the
    // same ones without NAME.
    const QStringList title{"NAME", "PNO", "PREPARED", "TITLE1", "TITLE2", "PARTNO", "SHEET", "DOCNO"};
    const QString pin = QStringLiteral("%1");
    const QString box = QStringLiteral("IF%1");
    const QString connectorDoc = QStringLiteral("V516C-001 CONNECTOR MAP REV A.");
    const QString interconnectDoc = QStringLiteral("V516C-001 INTERCONNECT REV A.");
    // Builds the values that go with the title fields. For P1 that is eight values, with "P1", "P1
    // Connector Map" and "1/5" made from n; an empty name leaves out the first value and gives
    // seven, to match title.mid(1).
    auto header = [&](const QString &name, int n) {
        QStringList values;
        if (!name.isEmpty())
            values << name;
        return values << QStringLiteral("P%1").arg(n) << "Corvane" << "Audio Controller"
                      << QStringLiteral("P%1 Connector Map").arg(n) << "V516C-001" << QStringLiteral("%1/5").arg(n)
                      << connectorDoc;
    };
    // 8 title fields and 50 pins make 58 names. Only the title values are listed here; the pin
    // texts are compared with the model in renderAll_textsAreTheModels.
    QTest::newRow("P1") << 0 << (title + v516cNumbered(pin, 50)) << header("MAIN CONNECTOR", 1);
    QTest::newRow("P2") << 1 << (title + v516cNumbered(pin, 15)) << header("DIRECT AUDIO CONNECTOR", 2);
    QTest::newRow("P3") << 2 << (title + v516cNumbered(pin, 25)) << header("EXPANSION CONNECTOR", 3);
    // P4's contacts have names instead of numbers, so the comparison with the model passes them by
    // and their four texts are fixed here.
    QTest::newRow("P4") << 3 << (title + QStringList{"TIP", "1ST RING", "2ND RING", "3RD RING"})
                        << (header("FACEPLATE CONNECTOR", 4) + QStringList{"CONFIG DATA TO V516C / MUSIC LEFT",
                                                                           "MUSIC RIGHT / CONFIG DATA FROM V516C",
                                                                           "GROUND", "CONFIG MODE SELECT"});
    QTest::newRow("P5") << 4 << QStringList(title.mid(1)) << header(QString(), 5);
    // The notes sheet has a single field, and it holds the connector map's document name, not the
    // interconnect one.
    QTest::newRow("notes") << 5 << QStringList{"DOCNO"} << QStringList{connectorDoc};
    // The document name, 50 pins and 13 boxes: 64 names in this order.
    QTest::newRow("J1") << 6 << (QStringList{"DOCNO"} + v516cNumbered(pin, 50) + v516cNumbered(box, 13))
                        << QStringList{interconnectDoc};
    QTest::newRow("J2") << 7 << (QStringList{"DOCNO"} + v516cNumbered(pin, 15) + v516cNumbered(box, 4))
                        << QStringList{interconnectDoc};
    QTest::newRow("J3-J5") << 8 << (QStringList{"DOCNO"} + v516cNumbered(pin, 25) + v516cNumbered(box, 5))
                           << QStringList{interconnectDoc};
}

// The field names in order and the leading values; the panel took the empty serial number of
// the product's data header.
void tst_V516C001ConnectorMaps::renderAll_fieldLists()
{
    QFETCH(int, sheet);
    QFETCH(QStringList, names);
    QFETCH(QStringList, header);
    const ConnectorMapWidget *map = m_panel->connectorMaps.at(sheet);
    QCOMPARE(sheetFieldNames(map->replacements), names);
    QStringList values;
    // replacements is one flat list of name, value, name, value, so value i sits at 2 * i + 1:
    // value 0 at 1, value 7 at 15.
    for (int i = 0; i < header.size(); ++i)
        values << map->replacements.at(2 * i + 1);
    QCOMPARE(values, header);
    // The "stale" set in initTestCase has been overwritten.
    QVERIFY(map->serialNumber.isEmpty());
}

// Pin fields carry the model's connector texts and box fields its interface texts, each sheet
// asking for its own connector.
void tst_V516C001ConnectorMaps::renderAll_textsAreTheModels()
{
    // Pairs of sheet index and the connector number the model knows it by, which part ways after
    // P3: the J1 sheet is sheet 6 but connector 4. Sheets 3, 4 and 5 are left out because they
    // have no numbered fields.
    const QList<QPair<int, int>> sheetConnectors = {{0, 0}, {1, 1}, {2, 2}, {6, 4}, {7, 5}, {8, 6}};
    for (const auto &sheetConnector : sheetConnectors) {
        const QStringList &fields = m_panel->connectorMaps.at(sheetConnector.first)->replacements;
        for (int i = 0; i + 1 < fields.size(); i += 2) {
            const QString &name = fields.at(i);
            bool pin = false;
            // The flag, not the number, tells a pin field: "16" converts, while "NAME" and "IF3"
            // do not. For a box field the digits after "IF" are the number, so "IF13" asks for box
            // 13.
            const int number = name.toInt(&pin);
            if (pin)
                QCOMPARE(fields.at(i + 1), m_model->connectorText(sheetConnector.second, number));
            else if (name.startsWith(QLatin1String("IF")))
                QCOMPARE(fields.at(i + 1), m_model->interfaceText(sheetConnector.second, name.mid(2).toInt()));
        }
    }
    // The loop above only shows that sheet and model agree, and would pass if both were wrong.
    // These fixed texts pin down what the rows changed in initTestCase must produce, and that J1,
    // J2 and J3-J5 each show their own boxes.
    const QStringList &p1 = m_panel->connectorMaps.at(0)->replacements;
    QCOMPARE(sheetFieldValue(p1, QStringLiteral("29")), QStringLiteral("HF1 RX HI"));
    QCOMPARE(sheetFieldValue(p1, QStringLiteral("16")), QStringLiteral("CVR 2 HI"));
    QCOMPARE(sheetFieldValue(p1, QStringLiteral("40")), QStringLiteral("JUMPER 1"));
    QCOMPARE(sheetFieldValue(m_panel->connectorMaps.at(6)->replacements, QStringLiteral("IF1")),
             QStringLiteral("+14 Vdc"));
    QCOMPARE(sheetFieldValue(m_panel->connectorMaps.at(7)->replacements, QStringLiteral("IF3")),
             QStringLiteral("ALERT 3 SOURCE"));
    QCOMPARE(sheetFieldValue(m_panel->connectorMaps.at(8)->replacements, QStringLiteral("IF5")),
             QStringLiteral("RECORDER"));
}

// Every sheet became a flattened PDF in the drawing folder and a picture on show; the texts
// are in the PDFs.
void tst_V516C001ConnectorMaps::renderAll_filledAndDrawn()
{
    for (int i = 0; i < m_panel->connectorMaps.size(); ++i) {
        ConnectorMapWidget *sheet = m_panel->connectorMaps.at(i);
        // The serial number is empty in this run, and the file name then has XXXXXX between its
        // brackets.
        QCOMPARE(sheet->pdfName(),
                 VCore::programPath(QStringLiteral("pdfs/V516C001/%1(XXXXXX).pdf").arg(v516cStems.at(i))));
        QVERIFY2(QFileInfo::exists(sheet->pdfName()), qPrintable(sheet->pdfName()));
        QVERIFY2(sheet->errorString.isEmpty(), qPrintable(sheet->errorString));
        QVERIFY2(!sheet->image.isNull(), qPrintable(sheet->title));
        // The picture must cover the whole page at the sheet's resolution: a page width of 8.5 at
        // a resolution of 100 would call for 850 pixels.
        QCOMPARE(sheet->image.size(), QSize(qRound(sheet->pageWidth * sheet->resolution),
                                            qRound(sheet->pageHeight * sheet->resolution)));
    }
    const QString p1 = pdfText(m_panel->connectorMaps.at(0)->pdfName());
    // On failure the message gives the missing text and then everything that was read from the
    // PDF.
    for (const char *text : {"V516C-001 CONNECTOR MAP REV A.", "MAIN CONNECTOR", "HF1 RX HI", "SHEILD 2", "1/5"})
        QVERIFY2(p1.contains(QLatin1String(text)), qPrintable(QLatin1String(text) + QLatin1Char('\n') + p1));
    const QString p4 = pdfText(m_panel->connectorMaps.at(3)->pdfName());
    QVERIFY2(p4.contains(QStringLiteral("CONFIG DATA TO V516C / MUSIC LEFT")), qPrintable(p4));
    const QString j1 = pdfText(m_panel->connectorMaps.at(6)->pdfName());
    for (const char *text : {"V516C-001 INTERCONNECT REV A.", "+14 Vdc", "JUMPER 2", "Default Transceiver"})
        QVERIFY2(j1.contains(QLatin1String(text)), qPrintable(QLatin1String(text) + QLatin1Char('\n') + j1));
}

// Each form declares exactly the fields its sheet fills.
void tst_V516C001ConnectorMaps::forms_carryTheSheetsFields()
{
    for (const ConnectorMapWidget *sheet : qAsConst(m_panel->connectorMaps)) {
        // The result is a description of the difference, and empty when form and sheet agree.
        const QString differs = formFieldsDiffer(sheet->formName(), sheetFieldNames(sheet->replacements));
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
    }
}

void tst_V516C001ConnectorMaps::docName_withSerial()
{
    V516C001ConnectorSheet1 connector;
    V516C001InterconnectSheet2 interconnect;
    // The two sheets are of different classes, and a braced list in a range-for needs one element
    // type, hence the casts. They are local sheets, so the panel's keep their empty serial number.
    for (ConnectorMapWidget *sheet : {static_cast<ConnectorMapWidget *>(&connector),
                                      static_cast<ConnectorMapWidget *>(&interconnect)}) {
        sheet->model = m_model.get();
        sheet->revision = QStringLiteral("REV A");
        sheet->serialNumber = QStringLiteral("123456");
    }
    // The bracketed part appears only with a serial number; the rendered sheets, which have none,
    // read "V516C-001 CONNECTOR MAP REV A."
    QCOMPARE(connector.connectorDocName(), QStringLiteral("V516C-001 CONNECTOR MAP (S/N:123456) REV A."));
    QCOMPARE(interconnect.interconnectDocName(), QStringLiteral("V516C-001 INTERCONNECT (S/N:123456) REV A."));
}

// A sheet whose form data cannot be written reports the failure; its list is rebuilt, not
// added to, at every render.
void tst_V516C001ConnectorMaps::render_startsFromAnEmptyListAndPassesFailureOn()
{
    // Each with the panel's sheet of its class.
    std::vector<std::pair<std::unique_ptr<ConnectorMapWidget>, int>> sheets;
    // The number is the index in connectorMaps of the panel's sheet of the same class, whose field
    // names serve as the expected ones below.
    sheets.emplace_back(std::make_unique<V516C001ConnectorSheet2>(), 1);
    sheets.emplace_back(std::make_unique<V516C001ConnectorSheet5>(), 4);
    sheets.emplace_back(std::make_unique<V516C001InterconnectSheet3>(), 7);
    sheets.emplace_back(std::make_unique<V516C001InterconnectSheet4>(), 8);
    // A file where the form data's folder would go: no such folder can be made, so the fill fails
    // writing the form data, before any outside program runs.
    const QString blocker = VCore::programPath(QStringLiteral("tmp/nofolder"));
    // The temporary QFile creates an empty file and closes it again at the end of the statement.
    QVERIFY(QFile(blocker).open(QIODevice::WriteOnly));
    // A failed check returns from the test at once; the guard removes the file in that case too.
    const auto removeBlocker = qScopeGuard([blocker] { QFile::remove(blocker); });
    for (const auto &entry : sheets) {
        ConnectorMapWidget *sheet = entry.first.get();
        sheet->model = m_model.get();
        sheet->drawing = QStringLiteral("V516C001");
        // The extra folder in the name leads the form data file into tmp/nofolder, where the
        // blocking file stands.
        sheet->imageName = QStringLiteral("nofolder/%1").arg(sheet->imageName);
        const QStringList expected = sheetFieldNames(m_panel->connectorMaps.at(entry.second)->replacements);
        QStringList first;
        // The second round shows whether the list starts empty: one that was added to would hold
        // every pair twice and differ from the first.
        for (int round = 0; round < 2; ++round) {
            // A new one for each round, so answered() speaks of this render alone.
            CorvaneTest::ModalAnswerer failure(QMessageBox::Ok);
            // render() returns true when it fails, so true is the wanted result here.
            QVERIFY(sheet->render());
            QVERIFY(failure.answered());
            QVERIFY2(failure.text().contains(QStringLiteral("could not be filled: Error writing to '%1'.").arg(sheet->fdfName())),
                     qPrintable(failure.text()));
            if (round == 0)
                first = sheet->replacements;
            else
                QCOMPARE(sheet->replacements, first);
        }
        // Even a failed render leaves the complete list behind, because the fields are gathered
        // before the form data is written.
        QCOMPARE(sheetFieldNames(first), expected);
    }
}

// The P1 form filled and kept as a form: every field holds exactly its text,
// a serial number with brackets and a backslash included.
void tst_V516C001ConnectorMaps::form_filledFieldsReadBack()
{
    // A copy, so the new document name does not reach the panel's sheet.
    QStringList values = m_panel->connectorMaps.at(0)->replacements;
    const int docNo = values.indexOf(QStringLiteral("DOCNO"));
    QVERIFY(docNo >= 0);
    // Brackets delimit strings in form data and the backslash escapes, so all three must be
    // escaped on writing to come back unchanged. In the source "\\2" is one backslash and a 2.
    values[docNo + 1] = QStringLiteral("V516C-001 CONNECTOR MAP (S/N:A(1)\\2) REV A.");
    const QDir folder(VCore::programFolder());
    const QString fdf = folder.filePath(QStringLiteral("tmp/p1fields.fdf"));
    const QString filled = folder.filePath(QStringLiteral("pdfs/V516C001/p1fields.pdf"));
    QVERIFY2(VPdf::createFdfFile(fdf, values), qPrintable(VPdf::errorString()));
    // Filled without the flatten option, since flattening, as done for the sheets' own PDFs, would
    // leave no fields to read back.
    QVERIFY2(VPdf::execCommand(VPdf::pdfTkPath(),
                               {m_panel->connectorMaps.at(0)->formName(), QStringLiteral("fill_form"), fdf,
                                QStringLiteral("output"), filled},
                               QStringLiteral("Error Generating Pdf")),
             qPrintable(VPdf::errorString()));
    const QMap<QString, QString> fields = pdfFormFields(filled);
    // Needed beside the loop: value() gives an empty string for a missing field, which would pass
    // for a field whose text is empty.
    QCOMPARE(fields.size(), values.size() / 2);
    for (int pair = 0; pair < values.size(); pair += 2)
        QCOMPARE(fields.value(values.at(pair)), values.at(pair + 1));
}

// As a user: the page shows the sheet chosen by click and by key, drawn already; a change of
// any row marks the sheets out of date.
void tst_V516C001ConnectorMaps::user_choosesSheets_changeMarksThemOutOfDate()
{
    // Lives for the whole test, so a message box raised by showing, choosing or changing is caught
    // and reported by the last line.
    CorvaneTest::ModalAnswerer failure(QMessageBox::Ok);
    m_panel->resize(900, 700);
    m_panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
    QListWidget *list = m_panel->sheetList;
    const QList<ConnectorMapWidget *> &sheets = m_panel->connectorMaps;
    // visualItemRect() is in viewport coordinates, so the click has to go to the viewport and not
    // to the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(6)).center());
    QCOMPARE(m_panel->sheetStack->currentWidget(), sheets.at(6));
    // The key press is meant for the list, and End moves its selection to the last row, sheet 8.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_End);
    QCOMPARE(m_panel->sheetStack->currentWidget(), sheets.at(8));
    QVERIFY(!sheets.at(8)->image.isNull());
    // Looking through the sheets must not mark them out of date; this also makes sure that the
    // flag seen below comes from the change itself.
    QVERIFY(!m_panel->dirty);
    // The comments row stands for any row: the panel is marked whichever one changes. The change
    // is made while the panel is on show.
    QVERIFY(m_model->setData(m_model->index(V516C001Model::CommentsRow, 0), QStringLiteral("a note"), Qt::EditRole));
    QVERIFY(m_panel->dirty);
    m_panel->hide();
    QVERIFY2(!failure.answered(), qPrintable(failure.text()));
}

// As the class is declared in a .cpp, its moc output is included right after this.
CORVANE_TEST_MAIN(tst_V516C001ConnectorMaps)
#include "tst_v516c001connectormaps.moc"
