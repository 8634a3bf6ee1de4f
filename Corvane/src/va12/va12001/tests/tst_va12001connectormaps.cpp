// The VA12-001's twelve wiring sheets: the panel's list, the field list of every sheet built from
// the model, the forms' fields, and one sheet filled and drawn by the outside tools.
#ifndef Q_MOC_RUN
#include "connectormapwidget.h"
#include "cvnmodel.h"
#include "cvnwidget.h"
#include "modalanswerer.h"
#include "pdfformfields.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va12001connectormappanel.h"
#include "va12001connectorsheets.h"
#include "va12001model.h"
#include "va12001widgets.h"
#include "vcore.h"
#include "vpdf.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPointer>
#include <QRegularExpression>

#include <memory>
#endif

namespace {

// Tests the wiring sheets of the connector map panel against the model that supplies their texts.
// One model, one set of controls and one panel are built in initTestCase and shared by the test
// functions, so an edit made in one is still there in the next. Data runs from the model to a
// sheet, from the sheet to a flat list of field names and values, and from that list to the fields
// of a PDF form. The last test goes the whole way for one sheet and reads the finished PDF back.
const QStringList va12001SheetTitles = {QStringLiteral("P1 - Receive Connector"),
                                        QStringLiteral("P2 - Transmit Connector"),
                                        QStringLiteral("P3 - Control Connector"),
                                        QStringLiteral("P4 - Chassis Ground Connector"),
                                        QStringLiteral("P5 - Audio Configuration Connector"),
                                        QStringLiteral("Interconnect Notes"),
                                        QStringLiteral("P/O J1 Interconnect"),
                                        QStringLiteral("J1 (Continued) & P/O J2 Interconnect"),
                                        QStringLiteral("J2 (Continued) Interconnect "),
                                        QStringLiteral("J3 & J5 Interconnect"),
                                        QStringLiteral("J2 & J4 Interconnect Options"),
                                        QStringLiteral("J3 - Interconnect Options")};

// Must stay in step with the titles above, because one index picks both. The interconnect sheets
// start at index 5, so index 6 is interconnectsheet2. The stems also name the form files that
// initTestCase installs.
const QStringList va12001SheetStems = {
    QStringLiteral("connectorsheet1"),    QStringLiteral("connectorsheet2"),    QStringLiteral("connectorsheet3"),
    QStringLiteral("connectorsheet4"),    QStringLiteral("connectorsheet5"),    QStringLiteral("interconnectsheet1"),
    QStringLiteral("interconnectsheet2"), QStringLiteral("interconnectsheet3"), QStringLiteral("interconnectsheet4"),
    QStringLiteral("interconnectsheet5"), QStringLiteral("interconnectsheet6"), QStringLiteral("interconnectsheet7")};

// Both ends of a range count, and the ranges are written out in the order given: {{1, 2}, {5, 6}}
// gives 1, 2, 5, 6. With the pattern "IF%1" the range {3, 12} gives IF3 to IF12.
QStringList va12001Numbers(const QList<QPair<int, int>> &ranges, const QString &pattern = QStringLiteral("%1"))
{
    QStringList names;
    for (const auto &range : ranges) {
        for (int n = range.first; n <= range.second; ++n)
            names << pattern.arg(n);
    }
    return names;
}

QString va12001FieldValue(const QStringList &fields, const QString &name)
{
    // Testing i + 1 skips a last name that has no value, so at(i + 1) stays in range.
    for (int i = 0; i + 1 < fields.size(); i += 2) {
        if (fields.at(i) == name)
            return fields.at(i + 1);
    }
    return QStringLiteral("<none>");
}

} // namespace

class tst_Va12001ConnectorMaps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    // Qt Test runs the slots in the order they are declared here. The order matters because
    // sheets_followModelChanges leaves its edits in the shared model; a test that expects the
    // default label of COM2 has to come before it.
    void panel_twelveSheetsInOrder();
    void sheets_fieldNames_data();
    void sheets_fieldNames();
    void connectorSheets_titleBlock_data();
    void connectorSheets_titleBlock();
    void sheets_textsAreTheModels();
    void sheets_followModelChanges();
    void forms_carryTheFieldsTheirSheetsFill();
    void j1Sheet_renderedFilledAndDrawn();

private:
    // value() gives a null pointer for an index outside the list, which fieldsOf() turns into an
    // empty list.
    ConnectorMapWidget *sheet(int index) const { return m_panel->connectorMaps.value(index); }
    QStringList fieldsOf(int index) const;

    std::unique_ptr<Va12001Model> m_model;
    std::unique_ptr<Va12001Widgets> m_widgets;
    std::unique_ptr<Va12001ConnectorMapPanel> m_panel;
    // Guarded pointers to the controls, taken before the panel is built. One that has been
    // destroyed meanwhile reads as null, so cleanupTestCase can delete the rest without deleting
    // twice.
    QList<QPointer<CvnWidget>> m_controls;
};

// The data files have to be in place before openFiles(), and the model is made after that. A
// failed check returns at once, and Qt Test then runs none of the test functions.
void tst_Va12001ConnectorMaps::initTestCase()
{
    QVERIFY(StagedFiles::install(QStringLiteral("products/va12001/va12001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    // The folder is spelt with a capital V here, as in the form path that
    // panel_twelveSheetsInOrder expects. On a file system that tells case apart it is not the
    // folder of va12001.dat.
    for (const QString &stem : va12001SheetStems)
        QVERIFY2(StagedFiles::install(QStringLiteral("products/Va12001/%1.cvnt").arg(stem)), qPrintable(stem));
    RtsFile::instance()->openFiles();
    // The J1 test writes its FDF file into this folder.
    QVERIFY(QDir(VCore::programFolder()).mkpath(QStringLiteral("tmp")));
    // The sheet views convert their pictures in the working directory: keep that ours.
    QVERIFY(QDir::setCurrent(VCore::programFolder()));

    m_model = std::make_unique<Va12001Model>();
    m_model->afterCreated();
    m_widgets = std::make_unique<Va12001Widgets>(m_model.get());
    m_model->newFile();
    for (CvnWidget *control : qAsConst(m_widgets->widgetList))
        m_controls << control;
    m_panel = std::make_unique<Va12001ConnectorMapPanel>(m_widgets.get());
    m_panel->init();
}

// Takes things down against the order of building: first the panel, then the controls still alive,
// then the widgets object that was given the model, and the model last.
void tst_Va12001ConnectorMaps::cleanupTestCase()
{
    m_panel.reset();
    for (const QPointer<CvnWidget> &control : qAsConst(m_controls))
        delete control.data();
    m_widgets.reset();
    m_model.reset();
}

// A sheet of another class or a null sheet gives an empty list, so a wrong type shows up as a
// failed comparison in the caller and not as a crash.
QStringList tst_Va12001ConnectorMaps::fieldsOf(int index) const
{
    auto *form = qobject_cast<Va12001FormSheet *>(sheet(index));
    return form ? form->fields() : QStringList();
}

void tst_Va12001ConnectorMaps::panel_twelveSheetsInOrder()
{
    // The size is checked first because a failed QCOMPARE leaves the function, so the loop below
    // never reaches a null sheet or list item.
    QCOMPARE(m_panel->connectorMaps.size(), 12);
    QCOMPARE(m_panel->sheetList->count(), 12);
    for (int i = 0; i < 12; ++i) {
        ConnectorMapWidget *map = sheet(i);
        // Titles are compared character by character, including the blank at the end of the ninth
        // one.
        QCOMPARE(map->title, va12001SheetTitles.at(i));
        QCOMPARE(m_panel->sheetList->item(i)->text(), va12001SheetTitles.at(i));
        QCOMPARE(map->imageName, va12001SheetStems.at(i));
        QCOMPARE(map->family, QStringLiteral("Va12"));
        QCOMPARE(map->drawing, QStringLiteral("Va12001"));
        QCOMPARE(map->revision, QStringLiteral("REV A"));
        QCOMPARE(map->model, m_model.get());
        QVERIFY(map->sheetText.isEmpty());
        QVERIFY(m_panel->isAncestorOf(map));
        QCOMPARE(map->formName(),
                 VCore::programPath(QStringLiteral("products/Va12001/%1.cvnt").arg(va12001SheetStems.at(i))));
        QVERIFY2(QFileInfo::exists(map->formName()), qPrintable(map->formName()));
    }
    QVERIFY(qobject_cast<Va12001ConnectorSheet5 *>(sheet(4)));
    QVERIFY(qobject_cast<Va12001InterconnectSheet7 *>(sheet(11)));
}

void tst_Va12001ConnectorMaps::sheets_fieldNames_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("names");
    // Seven names lead the list of each P sheet. With their values they take up 14 entries, the
    // number connectorSheets_titleBlock cuts off and sheets_textsAreTheModels skips.
    const QStringList header{"PNO", "PREPARED", "TITLE1", "TITLE2", "PARTNO", "SHEET", "DOCNO"};
    const QStringList docNo{"DOCNO"};
    QTest::newRow("P1") << 0 << header + va12001Numbers({{1, 62}});
    QTest::newRow("P2") << 1 << header + va12001Numbers({{1, 62}});
    QTest::newRow("P3") << 2 << header + va12001Numbers({{1, 26}});
    QTest::newRow("P4") << 3 << header + va12001Numbers({{1, 25}});
    QTest::newRow("P5") << 4 << header + QStringList{"TIP", "1ST RING", "2ND RING", "3RD RING"};
    QTest::newRow("notes") << 5 << docNo;
    // The gaps in the ranges are pins this sheet has no field for. The pins add up to 10 + 12 + 11
    // + 4 = 37, the count checked in sheets_fieldNames; the J2 row below comes to 10 + 10 + 10 =
    // 30.
    QTest::newRow("J1") << 6
                        << docNo + va12001Numbers({{1, 10}, {21, 32}, {43, 53}, {58, 61}})
                               + va12001Numbers({{1, 19}}, QStringLiteral("IF%1"));
    QTest::newRow("J2") << 7
                        << docNo + va12001Numbers({{1, 10}, {23, 32}, {44, 53}})
                               + va12001Numbers({{3, 12}}, QStringLiteral("IF%1"));
    for (int i = 8; i < 12; ++i)
        QTest::addRow("%s", qPrintable(va12001SheetStems.at(i))) << i << docNo;
}

void tst_Va12001ConnectorMaps::sheets_fieldNames()
{
    QFETCH(int, index);
    QFETCH(QStringList, names);
    const QStringList fields = fieldsOf(index);
    // An odd size would mean a name without a value and would shift the pairs after it.
    QCOMPARE(fields.size() % 2, 0);
    QCOMPARE(sheetFieldNames(fields), names);
    // Only names made of digits alone are pins; DOCNO and the IF names fall out of the count.
    const QStringList pinNames = sheetFieldNames(fields).filter(QRegularExpression(QStringLiteral("^\\d+$")));
    if (index == 6)
        QCOMPARE(pinNames.size(), 37);
    else if (index == 7)
        QCOMPARE(pinNames.size(), 30);
    // The interconnect notes name the connector drawing, the rest of the interconnect sheets the
    // interconnect.
    if (index >= 5)
        QCOMPARE(fields.at(1), index == 5 ? QStringLiteral("VA12-001 CONNECTOR MAP REV A.")
                                          : QStringLiteral("VA12-001 INTERCONNECT REV A."));
}

void tst_Va12001ConnectorMaps::connectorSheets_titleBlock_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < 5; ++i)
        QTest::addRow("P%d", i + 1) << i;
}

// Compares names and values of the first seven pairs, order included. For index 2 that means PNO
// "P3", SHEET "3/5" and the third title under TITLE2.
void tst_Va12001ConnectorMaps::connectorSheets_titleBlock()
{
    QFETCH(int, index);
    const QString number = QString::number(index + 1);
    QCOMPARE(fieldsOf(index).mid(0, 14),
             (QStringList{"PNO", "P" + number, "PREPARED", "Corvane", "TITLE1", "Audio Controller - Ten Transceiver",
                          "TITLE2", va12001SheetTitles.at(index), "PARTNO", "VA12-001", "SHEET", number + "/5",
                          "DOCNO", "VA12-001 CONNECTOR MAP REV A."}));
}

// The loop ties the sheet to the model, and the literal texts tie both to known wording, since two
// equal but wrong texts would pass the loop. The J1 sheet takes its texts from connector 8 of the
// model and the J2 sheet from connector 9.
void tst_Va12001ConnectorMaps::sheets_textsAreTheModels()
{
    const QStringList p1 = fieldsOf(0);
    for (int pin = 1; pin <= 62; ++pin)
        QCOMPARE(va12001FieldValue(p1, QString::number(pin)), m_model->connectorText(0, pin));
    QCOMPARE(va12001FieldValue(p1, QStringLiteral("1")), QStringLiteral("COM1 RX HI"));
    const QStringList p4 = fieldsOf(3);
    QCOMPARE(va12001FieldValue(p4, QStringLiteral("2")), QStringLiteral("MESSAGE 1 TRIGGER A"));
    QCOMPARE(va12001FieldValue(p4, QStringLiteral("25")), QStringLiteral("DIRECT 6 LO"));
    QCOMPARE(fieldsOf(4).mid(14), (QStringList{"TIP", "CONFIG DATA TO AUDIO", "1ST RING", "CONFIG DATA FROM AUDIO",
                                               "2ND RING", "CONFIG COMMON", "3RD RING", "CONFIG MODE SELECT"}));
    const QStringList j1 = fieldsOf(6);
    QCOMPARE(va12001FieldValue(j1, QStringLiteral("58")), m_model->connectorText(8, 58));
    QCOMPARE(va12001FieldValue(j1, QStringLiteral("IF19")), m_model->interfaceText(8, 19));
    const QStringList j2 = fieldsOf(7);
    QCOMPARE(va12001FieldValue(j2, QStringLiteral("44")), QStringLiteral("COM1 MIC LO"));
    QCOMPARE(va12001FieldValue(j2, QStringLiteral("IF12")), m_model->interfaceText(9, 12));

    // A serial number goes into the document names.
    sheet(0)->serialNumber = QStringLiteral("123456");
    QCOMPARE(va12001FieldValue(fieldsOf(0), QStringLiteral("DOCNO")),
             QStringLiteral("VA12-001 CONNECTOR MAP (S/N:123456) REV A."));
    // The panel is shared, so the number is taken back before the next test reads a document name.
    sheet(0)->serialNumber.clear();
}

// The dirty mark is cleared before each change, so that a mark found afterwards comes from that
// change alone. The field lists are read anew each time, which shows that the sheets take their
// texts from the model when asked.
void tst_Va12001ConnectorMaps::sheets_followModelChanges()
{
    m_panel->setDirty(false);
    CorvaneTest::ModalAnswerer duplicate(QMessageBox::Ok);
    QVERIFY(m_model->setData(m_model->index(Va12001Model::J3Pin5Row, 0), 1, Qt::EditRole));
    QVERIFY(m_panel->dirty);
    QCOMPARE(va12001FieldValue(fieldsOf(2), QStringLiteral("5")), QStringLiteral("USER1 RESET INPUT"));

    m_panel->setDirty(false);
    // Row 2 holds the label of COM2. One edit reaches pin 24 of P1, pin 2 of P2 and pin 24 of the
    // J2 sheet.
    QVERIFY(m_model->setData(m_model->index(2, 0), QStringLiteral("HF1"), Qt::EditRole));
    QVERIFY(m_panel->dirty);
    QCOMPARE(va12001FieldValue(fieldsOf(0), QStringLiteral("24")), QStringLiteral("HF1 RX LO"));
    QCOMPARE(va12001FieldValue(fieldsOf(1), QStringLiteral("2")), QStringLiteral("HF1 PTT"));
    QCOMPARE(va12001FieldValue(fieldsOf(7), QStringLiteral("24")), QStringLiteral("HF1 MIC HI"));

    m_panel->setDirty(false);
    // Row 71 is the radio on COM1, which appears as box 1 on the J1 sheet and as box 3 on the J2
    // sheet.
    QVERIFY(m_model->setData(m_model->index(71, 0), 10, Qt::EditRole));
    QVERIFY(m_panel->dirty);
    QCOMPARE(va12001FieldValue(fieldsOf(6), QStringLiteral("IF1")), QStringLiteral("ARC (Cessna)\nRT328T"));
    QCOMPARE(va12001FieldValue(fieldsOf(7), QStringLiteral("IF3")), QStringLiteral("ARC (Cessna)\nRT328T"));
    // The virtual panel's rows change no sheet; the lighting voltage does.
    m_panel->setDirty(false);
    // The signal is sent by hand with no value changed, so the check concerns only which rows the
    // panel listens to.
    emit m_model->dataChanged(m_model->index(Va12001Model::FirstVpLegendRow, 0),
                              m_model->index(Va12001Model::VpLockButtonLegendsRow, 0));
    QVERIFY(!m_panel->dirty);
    emit m_model->dataChanged(m_model->index(Va12001Model::LightingVoltageRow, 0),
                              m_model->index(Va12001Model::LightingVoltageRow, 0));
    QVERIFY(m_panel->dirty);
}

void tst_Va12001ConnectorMaps::forms_carryTheFieldsTheirSheetsFill()
{
    for (int i = 0; i < 12; ++i) {
        // An empty result means the form and the sheet name the same fields; otherwise the text
        // becomes the failure message.
        const QString differs = formFieldsDiffer(sheet(i)->formName(), sheetFieldNames(fieldsOf(i)));
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
    }
}

void tst_Va12001ConnectorMaps::j1Sheet_renderedFilledAndDrawn()
{
    // Set here again so that the IF1 text does not depend on an earlier test having run.
    m_model->setCurrentValue(71, 10);
    ConnectorMapWidget *map = sheet(6);
    // Parentheses and the backslash have a meaning of their own in the strings of an FDF file, so
    // this number tests their escaping. In the file name each of the three becomes an underscore,
    // A(1)\2 giving A_1__2, while DOCNO keeps them as typed.
    map->serialNumber = QStringLiteral("A(1)\\2");
    // The render starts its list afresh: what was there before is gone.
    map->replacements = QStringList{"DOCNO", "stale"};
    CorvaneTest::ModalAnswerer failure(QMessageBox::Ok);
    // render() returns false on success, the reverse of the VPdf calls further down.
    QVERIFY2(!map->render(), qPrintable(failure.text()));
    QVERIFY(!failure.answered());
    const QStringList values = map->replacements;
    QCOMPARE(values, fieldsOf(6));
    QCOMPARE(QFileInfo(map->pdfName()).fileName(), QStringLiteral("interconnectsheet2(A_1__2).pdf"));
    QVERIFY(QFileInfo::exists(map->pdfName()));
    // The shown picture is the page drawn by Ghostscript.
    QVERIFY(!map->image.isNull());
    // Looks at every second pixel in both directions, a quarter of the picture, and counts those
    // darker than mid grey.
    int dark = 0;
    for (int y = 0; y < map->image.height(); y += 2)
        for (int x = 0; x < map->image.width(); x += 2)
            dark += qGray(map->image.pixel(x, y)) < 128 ? 1 : 0;
    QVERIFY2(dark > 1000, "the sheet's picture is blank");

    // The sheet's own list filled into its form kept as a form: the fields hold the texts.
    const QString fdf = VCore::programPath(QStringLiteral("tmp/j1fields.fdf"));
    const QString filled = VCore::programPath(QStringLiteral("pdfs/Va12001/j1fields.pdf"));
    QVERIFY2(VPdf::createFdfFile(fdf, values), qPrintable(VPdf::errorString()));
    // No flatten option is passed, so the fields remain in the output and can be read back by
    // name.
    QVERIFY2(VPdf::execCommand(VPdf::pdfTkPath(),
                               {map->formName(), QStringLiteral("fill_form"), fdf, QStringLiteral("output"), filled},
                               QStringLiteral("Error Generating Pdf")),
             qPrintable(VPdf::errorString()));
    const QMap<QString, QString> fields = pdfFormFields(filled);
    // The J1 sheet has DOCNO, 37 pins and 19 boxes, so 57 fields from 114 entries. Because the map
    // keeps one entry per name, equal counts also rule out a name listed twice.
    QCOMPARE(fields.size(), values.size() / 2);
    for (int pair = 0; pair < values.size(); pair += 2)
        QCOMPARE(fields.value(values.at(pair)), values.at(pair + 1));
    QCOMPARE(fields.value(QStringLiteral("DOCNO")), QStringLiteral("VA12-001 INTERCONNECT (S/N:A(1)\\2) REV A."));
    QCOMPARE(fields.value(QStringLiteral("IF1")), QStringLiteral("ARC (Cessna)\nRT328T"));

    // The sheet as shown, flattened: its texts are on the page.
    const QString text = pdfText(map->pdfName());
    QVERIFY2(text.contains(QStringLiteral("COM1 RX HI")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("S/N:A(1)\\2")));
    QVERIFY(text.contains(QStringLiteral("RT328T")));
}

CORVANE_TEST_MAIN(tst_Va12001ConnectorMaps)
#include "tst_va12001connectormaps.moc"
