// The connector and interconnect sheets of the VA39-090, VA39-091, VA39-092 and VA39-071: the
// panels' sheet lists and forms, the field lists built from the models, and one sheet of each
// form folder filled by the form filler and read back. Nothing here looks at the sheets' pictures:
// a stand-in takes Ghostscript's place and records what it was asked to draw.
#ifndef Q_MOC_RUN
#include "connectormappanel.h"
#include "connectormapwidget.h"
#include "cvnoptions.h"
#include "icsproductmaker.h"
#include "modalanswerer.h"
#include "pdfformfields.h"
#include "programfolder.h"
#include "recordingtool.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va39071.h"
#include "va39090.h"
#include "va39090connectorsheets.h"
#include "va39090model.h"
#include "va39091.h"
#include "va39092.h"
#include "vcore.h"
#include "vprocess.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <functional>
#include <memory>
#endif

namespace {

// The order is shared with IcsSheetNames: the sheet test finds a title's position here and takes
// the form name at the same position there, so an entry added to one list needs its partner in the
// other. Entries 0 to 3 are the connector sheets and 4 to 8 the interconnect sheets, which is what
// the mid() calls below rely on.
const QStringList IcsSheetTitles = {
    QStringLiteral("P1 - Receive Connector"), QStringLiteral("P2 - Transmit Connector"),
    QStringLiteral("P3 - Music/Configuration Connector"), QStringLiteral("P4 - Chassis Ground Connector"),
    QStringLiteral("Interconnect Notes"), QStringLiteral("J1 Interconnect"), QStringLiteral("J2 Interconnect"),
    QStringLiteral("Interconnect Options"), QStringLiteral("Interconnect Options Cont'd")};
// The form file names without their extension, parallel to IcsSheetTitles: "Interconnect Notes" at
// 4 goes with interconnectsheet1. mid(4) therefore gives the five interconnect forms alone.
const QStringList IcsSheetNames = {
    QStringLiteral("connectorsheet1"), QStringLiteral("connectorsheet2"), QStringLiteral("connectorsheet3"),
    QStringLiteral("connectorsheet4"), QStringLiteral("interconnectsheet1"), QStringLiteral("interconnectsheet2"),
    QStringLiteral("interconnectsheet3"), QStringLiteral("interconnectsheet4"), QStringLiteral("interconnectsheet5")};

// Builds the expected folder lists, one entry for each sheet; a count of zero gives an empty list.
QStringList icsRepeated(int count, const QString &text)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << text;
    return list;
}

QString icsField(const QStringList &fields, const QString &name)
{
    for (int i = 0; i + 1 < fields.size(); i += 2) {
        if (fields.at(i) == name)
            return fields.at(i + 1);
    }
    return QStringLiteral("<none>");
}

// A widget that is not a Va39090FormSheet gives an empty list, so the comparison in the calling
// test fails on the missing fields instead of going through a null pointer.
QStringList icsFieldsOf(ConnectorMapWidget *sheet)
{
    auto *form = qobject_cast<Va39090FormSheet *>(sheet);
    return form ? form->fields() : QStringList();
}

// Has pdftotext write to its standard output, the "-" argument, so no text file is left behind. If
// the tool cannot be run the result is empty, and the caller then reports its expected texts as
// missing.
QString icsPdfText(const QString &pdfFile)
{
    VProcess process;
    if (!process.exec(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
                      {QStringLiteral("-layout"), pdfFile, QStringLiteral("-")}))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class tst_IcsSheets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void panels_sheetsFormsAndFolders_data();
    void panels_sheetsFormsAndFolders();
    void titleBlocks_data();
    void titleBlocks();
    void pinTexts_data();
    void pinTexts();
    void interconnectFields();
    void fill_oneSheetOfEachFolder_data();
    void fill_oneSheetOfEachFolder();

private:
    std::unique_ptr<Va39090> product(const IcsProductMaker &make) const;

    // Declared before m_drawer, which is built on it, so that even without cleanupTestCase() the
    // drawer would be destroyed first.
    std::unique_ptr<CorvaneTest::ProgramFolder> m_folder;
    std::unique_ptr<CorvaneTest::RecordingTool> m_drawer;
};

// The folder comes first because the drawer is built on it, and the data files and forms are
// installed before the first product is made. A failed step ends the set-up, and Qt Test then runs
// none of the tests.
void tst_IcsSheets::initTestCase()
{
    m_folder = std::make_unique<CorvaneTest::ProgramFolder>();
    m_drawer = std::make_unique<CorvaneTest::RecordingTool>(*m_folder, QStringLiteral("gs"));
    QVERIFY(StagedFiles::installLevelTables());
    for (const char *file : {"products/va39001/va39001-v2.dat", "products/va39090/va39090.dat",
                             "products/va39071/va39071.dat"})
        QVERIFY(StagedFiles::install(QString::fromLatin1(file)));
    // Which forms each folder holds. The VA39-091 and VA39-092 get only the five interconnect
    // forms, since their connector sheets are expected to use the VA39090 folder. The VA39-071 has
    // its own set without connectorsheet4, having no P4 sheet: 3 + 5 = 8 forms, and 27 over the
    // four folders.
    const QMap<QString, QStringList> forms{{QStringLiteral("VA39090"), IcsSheetNames},
                                           {QStringLiteral("VA39091"), IcsSheetNames.mid(4)},
                                           {QStringLiteral("VA39092"), IcsSheetNames.mid(4)},
                                           {QStringLiteral("VA39071"), IcsSheetNames.mid(0, 3) + IcsSheetNames.mid(4)}};
    for (auto folder = forms.cbegin(); folder != forms.cend(); ++folder) {
        for (const QString &form : folder.value())
            QVERIFY(StagedFiles::install(QStringLiteral("products/%1/%2.cvnt").arg(folder.key(), form)));
    }
    g_cvnOptions = new CvnOptions(QStringList(), this);
    g_cvnOptions->setShowMessages(false);
    RtsFile::instance()->openFiles();
    // mkpath() also succeeds when the folder exists already, so this does not depend on who made
    // it.
    QVERIFY(QDir(VCore::programFolder()).mkpath(QStringLiteral("tmp")));
    // The working directory belongs to the whole process: from here on, relative paths in all the
    // tests resolve against the program folder.
    QVERIFY(QDir::setCurrent(VCore::programFolder()));
}

// The drawer goes before the folder it was given a reference to.
void tst_IcsSheets::cleanupTestCase()
{
    m_drawer.reset();
    m_folder.reset();
}

// Makes a product holding a new file's values, with no unit connected. afterCreated() has to run
// before the model is used. The caller owns the result and must keep it while it uses the sheets,
// which it reaches by plain pointers through the product's panel.
std::unique_ptr<Va39090> tst_IcsSheets::product(const IcsProductMaker &make) const
{
    std::unique_ptr<Va39090> made(make());
    made->afterCreated();
    made->model->newFile();
    return made;
}

// Titles and folders are listed in sheet order, one folder for each title.
void tst_IcsSheets::panels_sheetsFormsAndFolders_data()
{
    QTest::addColumn<IcsProductMaker>("make");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("folders");
    const QStringList va39090 = icsRepeated(9, QStringLiteral("VA39090"));
    // The VA39-091 and VA39-092 borrow the four connector forms and own the five interconnect
    // ones: for the VA39-091, sheet 3 is expected in VA39090 and sheet 4 in VA39091.
    auto own = [](const QString &folder) { return icsRepeated(4, QStringLiteral("VA39090")) + icsRepeated(5, folder); };
    QTest::newRow("VA39-090") << icsProductMaker<Va39090>() << IcsSheetTitles << va39090;
    QTest::newRow("VA39-091") << icsProductMaker<Va39091>() << IcsSheetTitles << own(QStringLiteral("VA39091"));
    QTest::newRow("VA39-092") << icsProductMaker<Va39092>() << IcsSheetTitles << own(QStringLiteral("VA39092"));
    // Leaving out entry 3, the P4 sheet, makes eight titles to match the eight folders.
    QTest::newRow("VA39-071") << icsProductMaker<Va39071>() << QStringList(IcsSheetTitles.mid(0, 3) + IcsSheetTitles.mid(4))
                              << icsRepeated(8, QStringLiteral("VA39071"));
}

// Checks each sheet by its position, then the list of titles as a whole.
void tst_IcsSheets::panels_sheetsFormsAndFolders()
{
    QFETCH(IcsProductMaker, make);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, folders);
    const std::unique_ptr<Va39090> made = product(make);
    const QList<ConnectorMapWidget *> sheets = made->connectorMapPanel()->connectorMaps;
    QStringList shownTitles;
    // The folder is looked up by position but the form name by title, because positions differ
    // between products: the VA39-071's Interconnect Notes is its sheet 3, yet its title is entry
    // 4, which leads to interconnectsheet1.
    for (int i = 0; i < sheets.size(); ++i) {
        ConnectorMapWidget *sheet = sheets.at(i);
        shownTitles << sheet->title;
        QCOMPARE(sheet->drawing, folders.at(i));
        QCOMPARE(sheet->revision, QStringLiteral("REV A"));
        QCOMPARE(sheet->parent() != nullptr, true);
        // The form of each sheet is installed where its folder says.
        const QString name = IcsSheetNames.at(IcsSheetTitles.indexOf(sheet->title));
        QCOMPARE(sheet->formName(), VCore::programPath(QStringLiteral("products/%1/%2.cvnt").arg(folders.at(i), name)));
        QVERIFY2(QFileInfo::exists(sheet->formName()), qPrintable(sheet->formName()));
        QVERIFY(sheet->sheetText.isEmpty());
        // The form declares exactly the fields the sheet fills, each once.
        const QString differs = formFieldsDiffer(sheet->formName(), sheetFieldNames(icsFieldsOf(sheet)));
        // An empty answer means that form and sheet agree; otherwise the answer itself says what
        // differs and becomes the failure message.
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
    }
    // Comparing whole lists also checks the number and order of the sheets, and catches a panel
    // with no sheets, for which the loop above checks nothing.
    QCOMPARE(shownTitles, titles);
}

// The position counts from 0, so P4 is 3 and the VA39-071's P1 is 0.
void tst_IcsSheets::titleBlocks_data()
{
    QTest::addColumn<IcsProductMaker>("make");
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("fields");
    const QString title = QStringLiteral("Audio Controller - Dual ICS Input");
    const QString callTitle = QStringLiteral("Audio Controller - Dual ICS Input with Call Switch");
    const QString music = QStringLiteral("FRONT PANEL MUSIC/CONFIGURATION CONNECTOR");
    // Gives eight name and value pairs, 16 strings, in the order the sheet must hold them. The
    // document name is derived from the part number: "VA39-090" gives "VA39-090 CONNECTOR MAP REV
    // A."
    auto block = [](const QString &name, const QString &number, const QString &title1, const QString &title2,
                    const QString &part, const QString &sheet) {
        return QStringList{"NAME", name, "PNO", number, "PREPARED", "Corvane", "TITLE1", title1, "TITLE2", title2,
                           "PARTNO", part, "SHEET", sheet, "DOCNO", part + " CONNECTOR MAP REV A."};
    };
    QTest::newRow("090 P4") << icsProductMaker<Va39090>() << 3
                            << block(music, "P4", title, "P4 Connector Map", "VA39-090", "4/4");
    QTest::newRow("092 P4") << icsProductMaker<Va39092>() << 3
                            << block(music, "P4", callTitle, "P4 Connector Map", "VA39-092", "4/4");
    QTest::newRow("091 P3 title") << icsProductMaker<Va39091>() << 2
                                  << block(music, "P3", title, "P3 Connector Map", "VA39-091", "3/4");
    // The VA39-071's sheets open with the title block; its transmit sheet names the PTT column.
    QTest::newRow("071 P1") << icsProductMaker<Va39071>() << 0
                            << block("RECEIVE CONNECTOR", "P1", title, "P1 Connector Map", "VA39-071", "1/4");
    QStringList p2 = block("TRANSMIT CONNECTOR", "P2", title, "P2 Connector Map", "VA39-071", "2/4");
    // The extra pair goes in at 2 and 3, right after the NAME pair and before PNO, making 18
    // strings. Its place matters because the test compares the lists in order.
    p2.insert(2, QStringLiteral("PTTOUT"));
    p2.insert(3, QStringLiteral("PTT OUT"));
    QTest::newRow("071 P2") << icsProductMaker<Va39071>() << 1 << p2;
    QTest::newRow("071 P3") << icsProductMaker<Va39071>() << 2
                            << block(music, "P3", title, "P3 Connector Map", "VA39-071", "3/4");
}

// The expected list's length decides how much of the sheet is compared: 16 strings from the end of
// a VA39-090 family sheet, or 18 from the start of the VA39-071's P2.
void tst_IcsSheets::titleBlocks()
{
    QFETCH(IcsProductMaker, make);
    QFETCH(int, position);
    QFETCH(QStringList, fields);
    const std::unique_ptr<Va39090> made = product(make);
    const QStringList all = icsFieldsOf(made->connectorMapPanel()->connectorMaps.at(position));
    const bool titleFirst = made->model->productModel() == QLatin1String("VA39-071");
    // The title block closes a VA39-090 family sheet and opens a VA39-071 one.
    const QStringList block = titleFirst ? all.mid(0, fields.size()) : all.mid(all.size() - fields.size());
    QCOMPARE(block, fields);
    // Position 3 appears only in the P4 rows, and that sheet has no fields besides its title
    // block.
    if (position == 3)
        QCOMPARE(all, fields);
}

// The last column is a flat list of pin and text pairs, in the form icsField() searches. The six
// pins in "fixed" are expected to read the same on all the products listed.
void tst_IcsSheets::pinTexts_data()
{
    QTest::addColumn<IcsProductMaker>("make");
    QTest::addColumn<int>("j1Pin15");
    QTest::addColumn<QStringList>("p1");
    const QStringList fixed{"11", "ICS INPUT 1 HI", "12", "ICS INPUT 2 HI", "16", "ICS OUTPUT HI",
                            "30", "ICS INPUT 1 LO", "31", "ICS INPUT 2 LO", "35", "ICS OUTPUT LO"};
    // Pin 15 follows J1 pin 15's setting on the VA39-090 only.
    QTest::newRow("090 music") << icsProductMaker<Va39090>() << 0
                               << fixed + QStringList{"15", "MUSIC RIGHT HI", "34", "MUSIC RIGHT LO"};
    QTest::newRow("090 digital") << icsProductMaker<Va39090>() << 1
                                 << fixed + QStringList{"15", "DIGITAL TIE IN+", "34", "DIGITAL TIE IN-"};
    // The setting is 1 here and for the VA39-071, the value that turns the VA39-090's pin 15 to
    // the digital tie, so these rows show that the setting leaves their texts alone.
    QTest::newRow("092") << icsProductMaker<Va39092>() << 1 << fixed + QStringList{"15", "CALL OUTPUT", "34", "SPARE"};
    QTest::newRow("071") << icsProductMaker<Va39071>() << 1 << fixed + QStringList{"15", "RX MUTE", "34", "SPARE"};
}

// Each expected text is looked for twice, on the P1 connector sheet and on the J1 interconnect
// sheet, so the two cannot drift apart for these pins.
void tst_IcsSheets::pinTexts()
{
    QFETCH(IcsProductMaker, make);
    QFETCH(int, j1Pin15);
    QFETCH(QStringList, p1);
    const std::unique_ptr<Va39090> made = product(make);
    // Set after product() has loaded the new file's values and before the fields are read, so that
    // the texts must reflect this row's setting.
    made->model->setCurrentValue(Va39090Model::J1Pin15Row, j1Pin15);
    // Pins 16 and 35 read the ICS output whatever J1 pin 16's setting.
    made->model->setCurrentValue(Va39090Model::J1Pin16Row, 1);
    const QList<ConnectorMapWidget *> sheets = made->connectorMapPanel()->connectorMaps;
    const QStringList p1Fields = icsFieldsOf(sheets.at(0));
    // J1 is sheet 5 of nine, but sheet 4 of the VA39-071's eight, where no P4 sheet comes before
    // it.
    const QStringList j1Fields = icsFieldsOf(sheets.at(sheets.size() == 9 ? 5 : 4));
    for (int i = 0; i < p1.size(); i += 2) {
        QCOMPARE(icsField(p1Fields, p1.at(i)), p1.at(i + 1));
        QCOMPARE(icsField(j1Fields, p1.at(i)), p1.at(i + 1));
    }
    // The pin fields end at 37: the name 37 is there and 38 is not.
    QVERIFY(sheetFieldNames(p1Fields).contains(QStringLiteral("37")));
    QVERIFY(!sheetFieldNames(p1Fields).contains(QStringLiteral("38")));
    // The configuration connector's own texts.
    const QStringList p3 = icsFieldsOf(sheets.at(2));
    QCOMPARE(icsField(p3, QStringLiteral("1")), QStringLiteral("VA39 SIGNAL NAMES"));
    QCOMPARE(icsField(p3, QStringLiteral("5")), QStringLiteral("MODE SELECT / CONFIG AUDIO"));
    QCOMPARE(icsField(p3, QStringLiteral("8")), QStringLiteral("GROUND"));
    QCOMPARE(icsField(p3, QStringLiteral("9")), QStringLiteral("<none>"));
}

// Compares the two sheet layouts side by side. The VA39-071's interconnect sheets sit one position
// earlier than the VA39-090's, so J1 is 5 against 4 and J2 is 6 against 5.
void tst_IcsSheets::interconnectFields()
{
    const std::unique_ptr<Va39090> va39090 = product(icsProductMaker<Va39090>());
    const std::unique_ptr<Va39090> va39071 = product(icsProductMaker<Va39071>());
    const QList<ConnectorMapWidget *> sheets090 = va39090->connectorMapPanel()->connectorMaps;
    const QList<ConnectorMapWidget *> sheets071 = va39071->connectorMapPanel()->connectorMaps;

    // J1 and J2: no PRODUCT on the VA39-090 family, first on the VA39-071.
    const QStringList j1 = icsFieldsOf(sheets090.at(5));
    // With DOCNO as the very first pair, no PRODUCT field can stand ahead of it.
    QCOMPARE(j1.mid(0, 2), (QStringList{"DOCNO", "VA39-090 INTERCONNECT REV A."}));
    // One DOCNO, 37 pins and 19 IF fields make 57 names; J2 below has 1 + 50 + 24 = 75.
    QCOMPARE(sheetFieldNames(j1).size(), 1 + 37 + 19);
    QCOMPARE(sheetFieldNames(j1).last(), QStringLiteral("IF19"));
    QCOMPARE(icsField(j1, QStringLiteral("IF10")), QStringLiteral("PAX PHN OUT - OTHER\nAUDIO CONTROLLER"));
    QCOMPARE(icsField(j1, QStringLiteral("IF16")), QStringLiteral("PAX MIC IN - OTHER\nAUDIO CONTROLLER"));
    const QStringList j2 = icsFieldsOf(sheets090.at(6));
    QCOMPARE(sheetFieldNames(j2).size(), 1 + 50 + 24);
    QCOMPARE(icsField(j2, QStringLiteral("IF6")), QStringLiteral("PILOT"));
    QCOMPARE(icsField(j2, QStringLiteral("IF12")), QStringLiteral("PAX 1"));

    const QStringList j1of071 = icsFieldsOf(sheets071.at(4));
    QCOMPARE(j1of071.mid(0, 4), (QStringList{"PRODUCT", "VA39-071", "DOCNO", "VA39-071 INTERCONNECT REV A."}));
    QCOMPARE(icsField(j1of071, QStringLiteral("IF10")), QStringLiteral("PAX PHN OUT - OTHER\nAUDIO CONTROLLER"));
    const QStringList j2of071 = icsFieldsOf(sheets071.at(5));
    QCOMPARE(j2of071.mid(0, 2), (QStringList{"PRODUCT", "VA39-071"}));
    // The VA39-071 adds a second line to these jack names, where the VA39-090's IF6 is plain
    // "PILOT". IF8, compared last, must be the same on both.
    QCOMPARE(icsField(j2of071, QStringLiteral("IF6")), QStringLiteral("PILOT\nHEADSET JACK"));
    QCOMPARE(icsField(j2of071, QStringLiteral("IF7")), QStringLiteral("COPILOT\nHEADSET JACK"));
    QCOMPARE(icsField(j2of071, QStringLiteral("IF12")), QStringLiteral("PAX 1\nHEADSET JACK"));
    QCOMPARE(icsField(j2of071, QStringLiteral("IF16")), QStringLiteral("PAX 5\nHEADSET JACK"));
    QCOMPARE(icsField(j2of071, QStringLiteral("IF8")), icsField(j2, QStringLiteral("IF8")));

    // Notes take the connector document name, the options the interconnect document name.
    QCOMPARE(icsFieldsOf(sheets090.at(4)), (QStringList{"DOCNO", "VA39-090 CONNECTOR MAP REV A."}));
    QCOMPARE(icsFieldsOf(sheets090.at(7)), (QStringList{"DOCNO", "VA39-090 INTERCONNECT REV A."}));
    QCOMPARE(icsFieldsOf(sheets090.at(8)), (QStringList{"DOCNO", "VA39-090 INTERCONNECT REV A."}));
    QCOMPARE(icsFieldsOf(sheets071.at(3)), (QStringList{"DOCNO", "VA39-071 CONNECTOR MAP REV A."}));
}

// One row for each form folder, each on a different sheet. The texts are samples that must appear
// in the filled PDF, not its full content.
void tst_IcsSheets::fill_oneSheetOfEachFolder_data()
{
    QTest::addColumn<IcsProductMaker>("make");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("VA39090 P1") << icsProductMaker<Va39090>() << 0 << "VA39090"
                                << QStringList{"ICS INPUT 1 HI", "RECEIVE CONNECTOR", "P1 Connector Map", "VA39-090 CONNECTOR MAP REV A.", "Corvane"};
    QTest::newRow("VA39091 J1") << icsProductMaker<Va39091>() << 5 << "VA39091"
                                << QStringList{"VA39-091 INTERCONNECT REV A.", "ICS OUTPUT HI"};
    QTest::newRow("VA39092 J2") << icsProductMaker<Va39092>() << 6 << "VA39092"
                                << QStringList{"VA39-092 INTERCONNECT REV A.", "PAX 1"};
    QTest::newRow("VA39071 P2") << icsProductMaker<Va39071>() << 1 << "VA39071"
                                << QStringList{"PTT OUT", "TRANSMIT CONNECTOR", "VA39-071 CONNECTOR MAP REV A."};
}

// Takes a sheet through the real form filling and reads the PDF back from disk, so the form file,
// the field names and the values are tested together.
void tst_IcsSheets::fill_oneSheetOfEachFolder()
{
    QFETCH(IcsProductMaker, make);
    QFETCH(int, position);
    QFETCH(QString, folder);
    QFETCH(QStringList, texts);
    const std::unique_ptr<Va39090> made = product(make);
    ConnectorMapWidget *sheet = made->connectorMapPanel()->connectorMaps.at(position);
    // In place before render(), so that a message box raised there is answered rather than left
    // waiting, and its text can explain the failure.
    CorvaneTest::ModalAnswerer failure(QMessageBox::Ok);
    m_drawer->reset();
    QVERIFY(!sheet->render());
    QVERIFY2(!failure.answered(), qPrintable(failure.text()));
    QCOMPARE(QFileInfo(sheet->pdfName()).absolutePath(), VCore::programPath(QStringLiteral("pdfs/") + folder));
    // The filled PDF is what the view draws.
    QVERIFY(m_drawer->ran());
    // Ghostscript takes its input file after the options, so the last argument is the file to be
    // drawn.
    QCOMPARE(m_drawer->arguments().last(), sheet->pdfName());
    const QString text = icsPdfText(sheet->pdfName());
    for (const QString &expected : texts)
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in:\n") + text));
}

CORVANE_TEST_MAIN(tst_IcsSheets)
#include "tst_icssheets.moc"
