// The VA13-001 sheets: their list, the fields each fills (through stand-ins for the sheet tools),
// their forms, and one option sheet filled and drawn by the outside programs.
#ifndef Q_MOC_RUN
#include "connectormapwidget.h"
#include "cvnproductwidgets.h"
#include "modalanswerer.h"
#include "pdfformfields.h"
#include "programfolder.h"
#include "recordingtool.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va13001connectormappanel.h"
#include "va13001connectormaps.h"
#include "va13001model.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>

#include <memory>
#endif

namespace {

const QStringList va13001SheetForms = {QStringLiteral("p1connector"),         QStringLiteral("notesinterconnect"),
                                       QStringLiteral("j1interconnect"),      QStringLiteral("option3interconnect"),
                                       QStringLiteral("option5interconnect"), QStringLiteral("option6interconnect")};

// Parallel to the forms above: the title at index i belongs to the form at index i, and the panel
// must list its sheets in the same order.
const QStringList va13001SheetTitles = {QStringLiteral("P1 Connector"),
                                        QStringLiteral("Interconnect Notes"),
                                        QStringLiteral("J1 Interconnect"),
                                        QStringLiteral("Option 3 User Interconnect"),
                                        QStringLiteral("Option 5 User Interconnect"),
                                        QStringLiteral("Option 6 User Interconnect")};

// Positions in the panel's connectorMaps, in the kept field lists and in the two tables above. A
// sheet inserted in the middle shifts those after it, so all of them must change together.
enum Va13001SheetIndex { Va13P1 = 0, Va13Notes, Va13J1, Va13Option3, Va13Option5, Va13Option6 };

} // namespace

class tst_Va13001ConnectorMaps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void panel_listsTheSixSheets();
    void renderAll_fieldLists_data();
    void renderAll_fieldLists();
    void renderAll_sameListsEveryTime();
    void forms_carryTheSheetsFields();
    void onlyUserLegends_markTheSheetsOutOfDate_data();
    void onlyUserLegends_markTheSheetsOutOfDate();
    void optionSheet_filledAndDrawn();

private:
    void setLegend(int row, const QString &legend);

    std::unique_ptr<CorvaneTest::ProgramFolder> m_folder;
    std::unique_ptr<Va13001Model> m_model;
    std::unique_ptr<CvnProductWidgets> m_widgets;
    std::unique_ptr<Va13001ConnectorMapPanel> m_panel;
    // Every sheet's field list after the first and the second renderAll.
    QList<QStringList> m_fields[2];
};

// A failed QCOMPARE in here marks the test as failed but returns only from this helper; the
// calling test runs on.
void tst_Va13001ConnectorMaps::setLegend(int row, const QString &legend)
{
    m_model->setData(m_model->index(row, 0), legend, Qt::EditRole);
    // The stored value is checked instead of the answer of setData, which is false when the row
    // already holds the legend.
    QCOMPARE(m_model->data(m_model->index(row, 0), Qt::EditRole).toString(), legend);
}

void tst_Va13001ConnectorMaps::initTestCase()
{
    m_folder = std::make_unique<CorvaneTest::ProgramFolder>();
    // The legends file has to be in place before the model is made, because the model opens its
    // legend settings just once.
    QVERIFY(StagedFiles::install(QStringLiteral("products/va13001/va13001.dat")));
    for (const QString &form : va13001SheetForms)
        QVERIFY(StagedFiles::install(QStringLiteral("products/va13001/%1.cvnt").arg(form)));
    QVERIFY(QDir(VCore::programFolder()).mkpath(QStringLiteral("tmp")));
    // The sheet views convert their pictures in the working directory: keep that ours.
    QVERIFY(QDir::setCurrent(VCore::programFolder()));

    m_model = std::make_unique<Va13001Model>();
    // After these two calls the rows hold their defaults, USER1 to USER4 among them.
    m_model->afterCreated();
    m_model->newFile();
    m_widgets = std::make_unique<CvnProductWidgets>(m_model.get());
    m_panel = std::make_unique<Va13001ConnectorMapPanel>(m_widgets.get());
    m_panel->init();
    // A legend not in use is written like any other.
    setLegend(Va13001Model::User3LegendRow, QStringLiteral("----"));
    // Differs from the default USER4, so a sheet that ignored the model would show: pin 9 must
    // read "AUX ICS TIE LOAD HI".
    setLegend(Va13001Model::User4LegendRow, QStringLiteral("AUX"));

    // A message box raised while rendering would block the run. It is answered with Ok instead,
    // and its text fails the setup after both rounds.
    CorvaneTest::ModalAnswerer failure(QMessageBox::Ok);
    {
        const CorvaneTest::StandInSheetTools tools(*m_folder, QSize(612, 792));
        QVERIFY(tools.ready());
        // The second round shows whether a refresh starts clean. The J1 list has 32 entries, 12 in
        // its head and 20 for the pins; fields left over from the first round would make it 64.
        for (int round = 0; round < 2; ++round) {
            m_panel->renderAll();
            QVERIFY(!m_panel->dirty);
            for (const ConnectorMapWidget *sheet : qAsConst(m_panel->connectorMaps))
                m_fields[round] << sheet->replacements;
        }
    }
    QVERIFY2(!failure.answered(), qPrintable(failure.text()));
}

void tst_Va13001ConnectorMaps::cleanupTestCase()
{
    // Taken down in the reverse order of building: the panel was given a pointer to the widgets,
    // and the widgets one to the model.
    m_panel.reset();
    m_widgets.reset();
    m_model.reset();
    m_folder.reset();
}

void tst_Va13001ConnectorMaps::panel_listsTheSixSheets()
{
    // Both counts come first, since a failed QCOMPARE ends the test before the loop can index past
    // a shorter list.
    QCOMPARE(m_panel->connectorMaps.size(), va13001SheetTitles.size());
    QCOMPARE(m_panel->sheetList->count(), va13001SheetTitles.size());
    for (int i = 0; i < va13001SheetTitles.size(); ++i) {
        ConnectorMapWidget *sheet = m_panel->connectorMaps.at(i);
        QCOMPARE(sheet->title, va13001SheetTitles.at(i));
        QCOMPARE(m_panel->sheetList->item(i)->text(), va13001SheetTitles.at(i));
        QCOMPARE(sheet->imageName, va13001SheetForms.at(i));
        QCOMPARE(sheet->family, QStringLiteral("va13"));
        QCOMPARE(sheet->drawing, QStringLiteral("va13001"));
        QCOMPARE(sheet->revision, QStringLiteral("REV A"));
        QCOMPARE(sheet->model, m_model.get());
        QCOMPARE(sheet->formName(),
                 VCore::programPath(QStringLiteral("products/va13001/%1.cvnt").arg(va13001SheetForms.at(i))));
    }
    QVERIFY(qobject_cast<Va13001P1ConnectorMap *>(m_panel->connectorMaps.at(Va13P1)));
    QVERIFY(qobject_cast<Va13001NotesConnectorMap *>(m_panel->connectorMaps.at(Va13Notes)));
    // Compared by exact meta object, as qobject_cast would also accept a class derived from the J1
    // sheet.
    QCOMPARE(m_panel->connectorMaps.at(Va13J1)->metaObject(), &Va13001J1ConnectorMap::staticMetaObject);
    QVERIFY(qobject_cast<Va13001Option3ConnectorMap *>(m_panel->connectorMaps.at(Va13Option3)));
    QVERIFY(qobject_cast<Va13001Option5ConnectorMap *>(m_panel->connectorMaps.at(Va13Option5)));
    QVERIFY(qobject_cast<Va13001Option6ConnectorMap *>(m_panel->connectorMaps.at(Va13Option6)));
}

void tst_Va13001ConnectorMaps::renderAll_fieldLists_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<QStringList>("fields"); // name, value ...
    // Pin number, then text, in the order the sheet fills them; comparing the lists checks that
    // order too. Each HI pin has its LO pin 12 higher, as 11 and 23 for USER3, and USER4 has the
    // load pair 9 and 21 as well.
    const QStringList pins{"9",  "AUX ICS TIE LOAD HI", "10", "AUX ICS TIE HI",   "11", "---- ICS TIE HI",
                           "12", "USER2 ICS TIE HI",    "13", "USER1 ICS TIE HI", "21", "AUX ICS TIE LOAD LO",
                           "22", "AUX ICS TIE LO",      "23", "---- ICS TIE LO",  "24", "USER2 ICS TIE LO",
                           "25", "USER1 ICS TIE LO"};
    // Here USER1 to USER4 are field names and the text after each is the legend now set, so USER3
    // carries "----" and USER4 carries "AUX".
    const QStringList j1Head{"PRODUCT", "VA13-001",           "DOCNO", "VA13-001 INTERCONNECT REV A.",
                             "USER1",   "USER1", "USER2",     "USER2", "USER3", "----", "USER4", "AUX"};
    QTest::newRow("P1") << int(Va13P1) << (QStringList{"DOCNO", "VA13-001 CONNECTOR MAP REV A."} + pins);
    // The notes sheet fills in its document number and no pins.
    QTest::newRow("notes") << int(Va13Notes) << QStringList{"DOCNO", "VA13-001 INTERCONNECT REV A."};
    for (int sheet : {int(Va13J1), int(Va13Option3), int(Va13Option5), int(Va13Option6)})
        QTest::addRow("%s", qPrintable(va13001SheetForms.at(sheet))) << sheet << (j1Head + pins);
}

void tst_Va13001ConnectorMaps::renderAll_fieldLists()
{
    QFETCH(int, sheet);
    QFETCH(QStringList, fields);
    // Only the first round is held against the table; the next test ties the second round to the
    // first.
    QCOMPARE(m_fields[0].at(sheet), fields);
}

// A refresh starts every sheet from no fields; each sheet filled its own form (the stand-in
// passed the form on as the filled sheet).
void tst_Va13001ConnectorMaps::renderAll_sameListsEveryTime()
{
    QCOMPARE(m_fields[1], m_fields[0]);
    for (const ConnectorMapWidget *sheet : qAsConst(m_panel->connectorMaps)) {
        QFile filled(sheet->pdfName());
        QFile form(sheet->formName());
        QVERIFY2(filled.open(QIODevice::ReadOnly) && form.open(QIODevice::ReadOnly), qPrintable(sheet->pdfName()));
        QVERIFY2(filled.readAll() == form.readAll(), qPrintable(sheet->pdfName()));
    }
}

// Each form declares exactly the fields its sheet fills.
void tst_Va13001ConnectorMaps::forms_carryTheSheetsFields()
{
    for (const ConnectorMapWidget *sheet : qAsConst(m_panel->connectorMaps)) {
        // The replacements alternate name and value, and just the names are held against the form.
        // The answer is a text naming the difference, empty when there is none.
        const QString differs = formFieldsDiffer(sheet->formName(), sheetFieldNames(sheet->replacements));
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
    }
}

void tst_Va13001ConnectorMaps::onlyUserLegends_markTheSheetsOutOfDate_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("outOfDate");
    // The rows are plain numbers, so a reordering of the model's row enum shows up here.
    QTest::newRow("comments") << 0 << false;
    QTest::newRow("BUS1") << 1 << false;
    QTest::newRow("BUS2") << 2 << false;
    for (int row = 3; row <= 6; ++row)
        QTest::addRow("USER%d", row - 2) << row << true;
}

void tst_Va13001ConnectorMaps::onlyUserLegends_markTheSheetsOutOfDate()
{
    QFETCH(int, row);
    QFETCH(bool, outOfDate);
    {
        // Drawn first: only sheets drawn can go out of date.
        const CorvaneTest::StandInSheetTools tools(*m_folder, QSize(612, 792));
        // Also clears what the data row before left behind, as putting its legend back came after
        // the last drawing.
        m_panel->renderAll();
    }
    QVERIFY(!m_panel->dirty);
    const QString before = m_model->data(m_model->index(row, 0), Qt::EditRole).toString();
    // No row holds MED, so the value counts as a change and raises no duplicate note, which
    // nothing here would answer.
    setLegend(row, QStringLiteral("MED"));
    // Read before the old legend is put back, since that is a change of its own. The comparison
    // waits until after it, because a failure would return and leave MED in the shared model.
    const bool dirty = m_panel->dirty;
    setLegend(row, before);
    QCOMPARE(dirty, outOfDate);
}

// Filled by pdftk, flattened and drawn by Ghostscript: the unused legend stands in its pins.
void tst_Va13001ConnectorMaps::optionSheet_filledAndDrawn()
{
    CorvaneTest::ModalAnswerer failure(QMessageBox::Ok);
    ConnectorMapWidget *sheet = m_panel->connectorMaps.at(Va13Option5);
    // The sheet is rendered directly and not through renderAll, so the fields of the earlier
    // rounds are cleared by hand.
    sheet->replacements.clear();
    // With no serial number the file name carries XXXXXX in its place, as the name checked below
    // shows.
    sheet->serialNumber.clear();
    // False is the answer of a render that worked: the file, the empty error text and the image
    // are checked next.
    QVERIFY(!sheet->render());
    QCOMPARE(sheet->pdfName(), VCore::programPath(QStringLiteral("pdfs/va13001/option5interconnect(XXXXXX).pdf")));
    QVERIFY2(QFileInfo::exists(sheet->pdfName()), qPrintable(sheet->pdfName()));
    QVERIFY2(sheet->errorString.isEmpty(), qPrintable(sheet->errorString));
    QVERIFY(!sheet->image.isNull());
    const QString text = pdfText(sheet->pdfName());
    // The last text is in none of the sheet's fields, so it has to come from the form itself and
    // shows that the form survived the filling and flattening.
    for (const char *expected : {"VA13-001 INTERCONNECT REV A.", "---- ICS TIE HI", "---- ICS TIE LO",
                                 "AUX ICS TIE LOAD LO", "USER1 ICS TIE HI", "OPTION 5 USER INTERCONNECT"})
        QVERIFY2(text.contains(QLatin1String(expected)), qPrintable(QLatin1String(expected) + QLatin1Char('\n') + text));
    QVERIFY2(!failure.answered(), qPrintable(failure.text()));
}

CORVANE_TEST_MAIN(tst_Va13001ConnectorMaps)
#include "tst_va13001connectormaps.moc"
