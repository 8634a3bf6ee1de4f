// The two VA17-600 units side by side: what each keeps of the VA17-300, what it locks for normal
// users, its own gain table, the J3 unit's message numbers, the notes and the wiring sheets.
#ifndef Q_MOC_RUN
#include "connectormappanel.h"
#include "connectormapwidget.h"
#include "cvnoptions.h"
#include "cvnslider.h"
#include "lookuptable.h"
#include "scrollablegroupbox.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va17001connectorpanel.h"
#include "va17300model.h"
#include "va17600j1.h"
#include "va17600j1connectorpanel.h"
#include "va17600j1model.h"
#include "va17600j3.h"
#include "va17600j3model.h"

#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QTextStream>

#include <memory>
#endif

namespace {

// Key, caption, place, default and table of a row, as the VA17-300's dump gives them.
QString va17600UnitRow(const CvnModel *model, int row)
{
    const QVariant caption = model->nameDisplayRole(row);
    const LookUpTable *table = model->lookupTable(row);
    return QStringLiteral("%1|%2|%3|%4|%5|%6")
        .arg(row)
        .arg(model->headerData(row, Qt::Vertical).toString(),
             caption.isValid() ? caption.toString() : QStringLiteral("<none>"), model->memoryDotAddress(row),
             model->data(model->index(row, CvnModel::DefaultValueColumn), Qt::EditRole).toString(),
             table ? table->groupName() : QStringLiteral("-"));
}

// The position in the list equals the row number, which lets a test replace a row's text by its
// index.
QStringList va17600UnitRows(const CvnModel *model)
{
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row)
        rows << va17600UnitRow(model, row);
    return rows;
}

std::unique_ptr<CvnModel> va17600UnitModel(const QString &unit)
{
    // A name other than J1 or J3 gives the plain VA17-300, the yardstick for the comparisons
    // below.
    std::unique_ptr<CvnModel> model;
    if (unit == QLatin1String("J1"))
        model = std::make_unique<Va17600J1Model>();
    else if (unit == QLatin1String("J3"))
        model = std::make_unique<Va17600J3Model>();
    else
        model = std::make_unique<Va17300Model>();
    // Each model goes through the same two steps, so a difference found between two of them comes
    // from their classes and not from how they were set up.
    model->afterCreated();
    model->newFile();
    return model;
}

// The unit's product, made as the catalogue makes it.
std::unique_ptr<CvnProduct> va17600UnitProduct(const QString &unit)
{
    // The temporary only serves to call create; the product returned is a separate object, which
    // the unique_ptr owns.
    if (unit == QLatin1String("J1"))
        return std::unique_ptr<CvnProduct>(Va17600J1().create());
    return std::unique_ptr<CvnProduct>(Va17600J3().create());
}

} // namespace

using Va17600ChangedRows = QMap<int, QString>;

// Each test with a _data twin runs once per row of that twin, mostly once per unit. Where a test
// needs an expected value from the VA17-300, it builds that model alongside and compares the two,
// so that inherited behaviour is not spelled out again.
class tst_Va17600Units : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void rows_asTheVa17300SaveTheUnitsChanges_data();
    void rows_asTheVa17300SaveTheUnitsChanges();
    void identity_data();
    void identity();
    void lockedRows_openForSuperUser_data();
    void lockedRows_openForSuperUser();
    void rxGain_onTheUnitsTable_data();
    void rxGain_onTheUnitsTable();
    void connectorTexts_data();
    void connectorTexts();
    void panels_data();
    void panels();
    void rxPage_lockedRowsShownDisabledWithValuesAndPrinted_data();
    void rxPage_lockedRowsShownDisabledWithValuesAndPrinted();

private:
    // Needs the options object that initTestCase makes.
    void setSuperUser(bool on) { g_cvnOptions->setSuperUser(on); }
};

void tst_Va17600Units::initTestCase()
{
    // The files must be in place before the first model reads its tables. The units still use the
    // VA17-001's tables, so its file is needed as well as their own. A failure names the file
    // concerned.
    for (const char *file : {"products/va17001/va17001.dat", "products/va17300/va17300.dat",
                             "products/Va17600/Va17600j1.dat", "products/Va17600/Va17600j3.dat"})
        QVERIFY2(StagedFiles::install(QString::fromLatin1(file)), file);
    g_cvnOptions = new CvnOptions(QStringList(), this);
    g_cvnOptions->setShowMessages(false);
}

void tst_Va17600Units::cleanup()
{
    // Qt Test calls this after each data row, even a failed one, so a super user row cannot leak
    // its setting into the next.
    setSuperUser(false);
}

void tst_Va17600Units::rows_asTheVa17300SaveTheUnitsChanges_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<Va17600ChangedRows>("changed");
    // The J1 unit differs from the VA17-300 in these two rows alone, through their default of 1.
    const QMap<int, QString> both{{13, "13|J1Pin10|Pin 10/22:|I:0.A0.06|1|-"}, {14, "14|J1Pin13|Pin 13/25:||1|-"}};
    QTest::newRow("J1") << "J1" << both;
    // The J3 unit has the same two changes and 21 renumbered captions, 23 rows in all.
    QMap<int, QString> j3 = both;
    // The key in the second field still counts messages from 1 while the caption counts from 4:
    // row 15 is "Message1Trigger1" but reads "MESSAGE 4 TRIGGER A".
    const QMap<int, QString> captions{
        {15, "15|Message1Trigger1|Pin 2: MESSAGE 4 TRIGGER A||0|-"},
        {16, "16|Message1Trigger2|Pin 3: MESSAGE 4 TRIGGER B||0|-"},
        {17, "17|Message2Trigger1|Pin 4: MESSAGE 5 TRIGGER A||0|-"},
        {18, "18|Message2Trigger2|Pin 5: MESSAGE 5 TRIGGER B||0|-"},
        {19, "19|Message3Trigger1|Pin 6: MESSAGE 6 TRIGGER A|D:0.A2.03|0|Message3TriggerLevels"},
        {20, "20|Message3Trigger2|Pin 7: MESSAGE 6 TRIGGER B||0|-"},
        {21, "21|Message1PlayBack|Message 4:|I:0.A0.02|0|-"},
        {22, "22|Message2PlayBack|Message 5:|I:0.A0.05|0|-"},
        {23, "23|Message3PlayBack|Message 6:|I:0.A0.08|0|-"},
        {25, "25|Phones1Message1Level|Message 4:|D:0.A2.00|-10|PhonesLevels"},
        {26, "26|Phones1Message2Level|Message 5:|D:0.A2.01|-10|PhonesLevels"},
        {27, "27|Phones1Message3Level|Message 6:|D:0.A2.02|-10|PhonesLevels"},
        {28, "28|Phones2Message1Level|Message 4:|D:0.A4.00|-10|PhonesLevels"},
        {29, "29|Phones2Message2Level|Message 5:|D:0.A4.01|-10|PhonesLevels"},
        {30, "30|Phones2Message3Level|Message 6:|D:0.A4.02|-10|PhonesLevels"},
        {32, "32|MessageFile1|Message 4 (11s max):|||-"},
        {33, "33|MessageFile2|Message 5 (11s max):|||-"},
        {34, "34|MessageFile3|Message 6 (11s max):|||-"},
        {38, "38|Message1 Sensor Type|MESSAGE 4 SENSOR TYPE:|B:0.A8.00|0|-"},
        {39, "39|Message2 Sensor Type|MESSAGE 5 SENSOR TYPE:|B:0.A8.01|0|-"},
        {40, "40|Message3 Sensor Type|MESSAGE 6 SENSOR TYPE:|B:0.A8.02|0|-"},
    };
    for (auto it = captions.cbegin(); it != captions.cend(); ++it)
        j3.insert(it.key(), it.value());
    QTest::newRow("J3") << "J3" << j3;
}

// The VA17-300's 85 rows, keys unchanged, with only the rows the unit changes replaced.
void tst_Va17600Units::rows_asTheVa17300SaveTheUnitsChanges()
{
    QFETCH(QString, unit);
    QFETCH(Va17600ChangedRows, changed);
    // The expected rows are read from a live VA17-300 model, so a change there shifts both sides
    // alike and only the units' own rows are pinned as text.
    QStringList expected = va17600UnitRows(va17600UnitModel(QStringLiteral("VA17-300")).get());
    // Checked before the loop, which indexes the list by row number and so needs rows 0 to 84 to
    // be there.
    QCOMPARE(expected.size(), 85);
    for (auto it = changed.cbegin(); it != changed.cend(); ++it)
        expected[it.key()] = it.value();
    const std::unique_ptr<CvnModel> model = va17600UnitModel(unit);
    QCOMPARE(model->columnCount(), 15);
    // Compares the whole lists, so a row changed by accident fails as surely as a listed row that
    // did not change.
    QCOMPARE(va17600UnitRows(model.get()), expected);
}

void tst_Va17600Units::identity_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("modelName");
    QTest::newRow("J1") << "J1" << "VA17-600 J1" << "Va17600J1Model";
    QTest::newRow("J3") << "J3" << "VA17-600 J3" << "Va17600J3Model";
}

void tst_Va17600Units::identity()
{
    QFETCH(QString, unit);
    QFETCH(QString, code);
    QFETCH(QString, modelName);
    const std::unique_ptr<CvnModel> model = va17600UnitModel(unit);
    QCOMPARE(model->objectName(), modelName);
    QCOMPARE(model->productModel(), code);
    // The product code doubles as the name of the unit's picture.
    QCOMPARE(model->renderingPixMapName(), code);
    QCOMPARE(model->productDescription(), QStringLiteral("Aural Message Generator - 6 Channel - Analog Inputs"));
    // Neither unit overrides the type or the family, so the base's texts are expected there; the
    // description is the units' own and the same for both.
    QCOMPARE(model->productType(), QStringLiteral("Product Type Not Specified"));
    QCOMPARE(model->productFamily(), QStringLiteral("Product Family Not Specified"));
    QCOMPARE(model->modelVersion(), 1);
    // Each unit handles three messages, though the description names the six channels of the pair.
    QCOMPARE(qobject_cast<Va17001Model *>(model.get())->messageCount(), 3);
    QVERIFY(model->toJsonObject().isEmpty());
    // An invalid index must give an invalid variant, not an empty text.
    QVERIFY(!model->data(QModelIndex(), Qt::DisplayRole).isValid());
    // Three pictures per unit must be in the resources, for example "VA17-600 J1", "VA17-600 J1
    // Setup1" and "VA17-600 J1 Setup2".
    for (const QString &picture : {code, code + QLatin1String(" Setup1"), code + QLatin1String(" Setup2")})
        QVERIFY2(QFileInfo::exists(QLatin1String(":/images/") + picture), qPrintable(picture));
}

// Each unit once for a normal user and once for a super user. The RX page test further down uses
// the same four rows.
void tst_Va17600Units::lockedRows_openForSuperUser_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<bool>("superUser");
    QTest::newRow("J1") << "J1" << false;
    QTest::newRow("J1 -rd") << "J1" << true;
    QTest::newRow("J3") << "J3" << false;
    QTest::newRow("J3 -rd") << "J3" << true;
}

// Rows 1-12 report no flags unless super user, then the VA17-300's; rows 13 and 14 start at
// the RX inputs with the isolated outputs not offered.
void tst_Va17600Units::lockedRows_openForSuperUser()
{
    QFETCH(QString, unit);
    QFETCH(bool, superUser);
    setSuperUser(superUser);
    const std::unique_ptr<CvnModel> model = va17600UnitModel(unit);
    const std::unique_ptr<CvnModel> base = va17600UnitModel(QStringLiteral("VA17-300"));
    // The RX rows are in use while the pin pairs are RX inputs, as the units' defaults have them.
    for (const int row : {int(Va17001Model::J1Pin10Row), int(Va17001Model::J1Pin13Row)})
        base->setData(base->index(row, 0), 1, Qt::EditRole);
    // Starts one row before the locked range and ends two after it, so a range that is off by one
    // at either end shows up.
    for (int row = 0; row <= 14; ++row) {
        const Qt::ItemFlags flags = model->flags(model->index(row, 0));
        const bool locked = row >= 1 && row <= 12 && !superUser;
        QCOMPARE(flags, locked ? Qt::NoItemFlags : base->flags(base->index(row, 0)));
        // Other columns keep theirs.
        QCOMPARE(model->flags(model->index(row, 1)), base->flags(base->index(row, 1)));
    }
    // Makes sure the base gives row 1 some flags; if it gave none, finding the row locked in the
    // unit would prove nothing.
    QVERIFY(base->flags(base->index(1, 0)) != Qt::NoItemFlags);
    for (const int row : {int(Va17001Model::J1Pin10Row), int(Va17001Model::J1Pin13Row)}) {
        QCOMPARE(model->data(model->index(row, 0), Qt::EditRole).toInt(), 1);
        // Choice 0 is closed and choice 1 open, in agreement with the default of 1 checked just
        // above.
        QCOMPARE(model->buttonsEnableRole(row).value<QList<bool>>(), (QList<bool>{false, true}));
    }
    // Row 24 is not one of the pin pairs, so the unit must hand back the base's answer.
    QCOMPARE(model->buttonsEnableRole(24), base->buttonsEnableRole(24));
}

void tst_Va17600Units::rxGain_onTheUnitsTable_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("file");
    QTest::newRow("J1") << "J1" << "Va17600j1.dat";
    QTest::newRow("J3") << "J3" << "Va17600j3.dat";
}

// Rows 1-4 leave the VA17-001's table for the unit's "RxLevels"; the other rows keep theirs. A
// read of the model data without loading only renames the file.
void tst_Va17600Units::rxGain_onTheUnitsTable()
{
    QFETCH(QString, unit);
    QFETCH(QString, file);
    const std::unique_ptr<CvnModel> base = va17600UnitModel(QStringLiteral("VA17-300"));
    const std::unique_ptr<CvnModel> model = va17600UnitModel(unit);
    QCOMPARE(QFileInfo(model->productDataFile()).fileName(), file);
    // Taking the path of the file and then its last part gives the folder's name, which both units
    // share.
    QCOMPARE(QFileInfo(QFileInfo(model->productDataFile()).path()).fileName(), QStringLiteral("Va17600"));
    for (int row = 1; row <= 4; ++row) {
        const LookUpTable *table = model->lookupTable(row);
        QVERIFY(table);
        QCOMPARE(QFileInfo(table->fileName()).fileName(), file);
        QCOMPARE(table->groupName(), QStringLiteral("RxLevels"));
        // The exact list shows that the four gain rows share one table, with no row missing or
        // entered twice.
        QCOMPARE(table->rows(), (QList<int>{1, 2, 3, 4}));
        // Differing values show that the table was filled from the unit's file, and not just given
        // a new name over the old contents.
        QVERIFY(table->displayValues() != base->lookupTable(row)->displayValues());
    }
    // Row 25 stands for the rows that must stay behind on the VA17-001's file.
    QCOMPARE(QFileInfo(model->lookupTable(25)->fileName()).fileName(), QStringLiteral("va17001.dat"));

    auto *unitModel = qobject_cast<Va17300Model *>(model.get());
    // The pointer is kept to show that the second read leaves the same table object in use.
    LookUpTable *before = model->lookupTable(1);
    // Clearing the name first means that the right name afterwards can only come from the read.
    unitModel->setProductDataFile(QString());
    unitModel->readModelData(false);
    QCOMPARE(QFileInfo(model->productDataFile()).fileName(), file);
    QCOMPARE(model->lookupTable(1), before);
    // Had the later read appended the rows again, the list would hold eight entries.
    QCOMPARE(before->rows(), (QList<int>{1, 2, 3, 4}));
}

void tst_Va17600Units::connectorTexts_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("sensor");
    QTest::addColumn<QStringList>("texts"); // sheet 0 pins 2-7, sheet 2 pin 2, sheet 1 pin 2, sheet 0 pin 8
    // Sensor 0 gives the discrete wording and sensor 2 the analog one. The last two texts are
    // empty, since sheet 1 pin 2 and sheet 0 pin 8 have none.
    QTest::newRow("J1 discrete") << "J1" << 0
                                 << QStringList{"MESSAGE 1 DISCRETE TRIGGER A", "MESSAGE 1 DISCRETE TRIGGER B",
                                                "MESSAGE 2 DISCRETE TRIGGER A", "MESSAGE 2 DISCRETE TRIGGER B",
                                                "MESSAGE 3 DISCRETE TRIGGER A", "MESSAGE 3 DISCRETE TRIGGER B",
                                                "MESSAGE 1 DISCRETE TRIGGER A", "", ""};
    QTest::newRow("J3 discrete") << "J3" << 0
                                 << QStringList{"MESSAGE 4 DISCRETE TRIGGER A", "MESSAGE 4 DISCRETE TRIGGER B",
                                                "MESSAGE 5 DISCRETE TRIGGER A", "MESSAGE 5 DISCRETE TRIGGER B",
                                                "MESSAGE 6 DISCRETE TRIGGER A", "MESSAGE 6 DISCRETE TRIGGER B",
                                                "MESSAGE 4 DISCRETE TRIGGER A", "", ""};
    // The analog wording has to be renumbered in the same way as the discrete one.
    QTest::newRow("J3 analog") << "J3" << 2
                               << QStringList{"MESSAGE 4 ANALOG TRIGGER +", "MESSAGE 4 ANALOG TRIGGER -",
                                              "MESSAGE 5 ANALOG TRIGGER +", "MESSAGE 5 ANALOG TRIGGER -",
                                              "MESSAGE 6 ANALOG TRIGGER +", "MESSAGE 6 ANALOG TRIGGER -",
                                              "MESSAGE 4 ANALOG TRIGGER +", "", ""};
}

void tst_Va17600Units::connectorTexts()
{
    QFETCH(QString, unit);
    QFETCH(int, sensor);
    QFETCH(QStringList, texts);
    const std::unique_ptr<CvnModel> model = va17600UnitModel(unit);
    // All three messages get the same sensor, so one number in the data row decides the wording of
    // the six pins.
    for (int message = 0; message < 3; ++message)
        model->setData(model->index(Va17300Model::FirstSensorTypeRow + message, 0), sensor, Qt::EditRole);
    QStringList found;
    for (int pin = 2; pin <= 7; ++pin)
        found << model->connectorText(0, pin);
    // These three follow the six pins in the order the data rows list them, making nine texts.
    found << model->connectorText(2, 2) << model->connectorText(1, 2) << model->connectorText(0, 8);
    QCOMPARE(found, texts);
}

void tst_Va17600Units::panels_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<bool>("superUser");
    QTest::addColumn<QStringList>("sheets"); // title|form
    // Each entry is a sheet's title and its form, in the order the panel lists them.
    const QStringList j1{"P1 Connector|p1connector", "P2/P4 Connectors|p2p4connector",
                         "Interconnect Notes|notesinterconnect", "J1 Interconnect|j1interconnect",
                         "J2/J4 Interconnects|j2j4interconnect", "J1 Interconnect Options|j1optionsinterconnect"};
    // Three sheets differ from the J1 unit's: the P3 connector, the J3 interconnect and its
    // options. The other three are the same for both units.
    const QStringList j3{"P3 Connector|p3connector", "P2/P4 Connectors|p2p4connector",
                         "Interconnect Notes|notesinterconnect", "J3 Interconnect|j3interconnect",
                         "J2/J4 Interconnects|j2j4interconnect", "J3 Interconnect Options|j3optionsinterconnect"};
    // The super user rows expect the same sheets, as the setting has no bearing on the maps.
    QTest::newRow("J1") << "J1" << false << j1;
    QTest::newRow("J1 -rd") << "J1" << true << j1;
    QTest::newRow("J3") << "J3" << false << j3;
    QTest::newRow("J3 -rd") << "J3" << true << j3;
}

// Six panels (a super user's data table after them), the gain note below the RX page's title,
// the caution under the triggers, the J1 contacts for super users only, and the six sheets.
void tst_Va17600Units::panels()
{
    QFETCH(QString, unit);
    QFETCH(bool, superUser);
    QFETCH(QStringList, sheets);
    // Must come before the product is made, because the connector page decides on hiding the
    // contacts while it is being built.
    setSuperUser(superUser);
    const std::unique_ptr<CvnProduct> product = va17600UnitProduct(unit);
    // The product takes its object name from its model, for example "VA17-600 J3".
    QCOMPARE(product->objectName(), product->model->productModel());
    QCOMPARE(QString::fromLatin1(product->metaObject()->className()), QStringLiteral("Va17600") + unit);
    // The J3 unit derives from the J1 unit, so both pass this cast; the next check tells them
    // apart.
    QVERIFY(qobject_cast<Va17600J1 *>(product.get()));
    QCOMPARE(bool(qobject_cast<Va17600J3 *>(product.get())), unit == QLatin1String("J3"));
    // The count covers the super user's panel too, so it stays at 7 while a normal user has 6
    // panels built.
    QCOMPARE(product->panelCount(), 7);
    QCOMPARE(product->panels.size(), superUser ? 7 : 6);
    // The accessor and the panel list must lead to the same page.
    QCOMPARE(static_cast<SectionPanel *>(product->connectorMapPanel()), product->panels.at(Va17001::ConnectorMapPanelId));

    SectionPanel *rx = product->panels.at(Va17001::RxAudioPanelId);
    // Position 1 in the layout is the one right after the title; a widget of another kind there
    // gives null.
    auto *note = qobject_cast<QLabel *>(rx->mainLayout->itemAt(1)->widget());
    QVERIFY(note);
    QCOMPARE(note->objectName(), QStringLiteral("largeLabel"));
    QCOMPARE(note->text(), QStringLiteral("<b><center><span style='color:red'>GAIN MUST BE SET TO 0dB FOR RATED ALERT "
                                          "LEVEL</span></center></b>"));
    QCOMPARE(rx->mainLayout->itemAt(0)->widget(), rx->titleLabel);

    // The J3 unit's page has to pass this cast as well, since the caution and the hidden contacts
    // come from the J1 page.
    auto *pins = qobject_cast<Va17600J1ConnectorPanel *>(product->panels.at(Va17001::ConnectorPanelId));
    QVERIFY(pins);
    // isHidden is asked and not isVisible, because the page is not shown in the test and isVisible
    // would be false either way.
    QCOMPARE(pins->j1ContactsBox->isHidden(), !superUser);
    QVERIFY(!pins->triggerBox->isHidden());
    QVERIFY(pins->noteLabel);
    QCOMPARE(pins->noteLabel->objectName(), QStringLiteral("noteLabel"));
    QVERIFY(pins->noteLabel->text().startsWith(QLatin1String("<b>Caution:</b> To ensure proper product operation")));
    // The last item of the layout, so the caution stands below the trigger lines and the priority
    // control.
    QCOMPARE(pins->triggerLayout->itemAt(pins->triggerLayout->count() - 1)->widget(), pins->noteLabel);

    QStringList found;
    for (const ConnectorMapWidget *sheet : product->connectorMapPanel()->connectorMaps) {
        found << sheet->title + QLatin1Char('|') + sheet->imageName;
        // The folder and the revision are the same for both units, whichever factory made the
        // sheet.
        QCOMPARE(sheet->drawing, QStringLiteral("va17600"));
        QCOMPARE(sheet->revision, QStringLiteral("REV A"));
    }
    QCOMPARE(found, sheets);
}

void tst_Va17600Units::rxPage_lockedRowsShownDisabledWithValuesAndPrinted_data()
{
    lockedRows_openForSuperUser_data();
}

// The RX page holds the gain and level rows 1-12: locked for normal users, their sliders show
// disabled with their values and the report prints them; a super user edits them.
void tst_Va17600Units::rxPage_lockedRowsShownDisabledWithValuesAndPrinted()
{
    QFETCH(QString, unit);
    QFETCH(bool, superUser);
    setSuperUser(superUser);
    const std::unique_ptr<CvnProduct> product = va17600UnitProduct(unit);
    // Fills the model before the report is written, so that the rows have values to show.
    QVERIFY(product->model->newFile());
    const SectionPanel *rx = product->panels.at(Va17001::RxAudioPanelId);
    QString report;
    QTextStream stream(&report);
    rx->output(stream);
    // The stream buffers its output, so the text has to be flushed before the report string is
    // searched.
    stream.flush();
    QList<int> rows;
    for (const CvnWidget *control : rx->widgets()) {
        // The control's section is the model row it stands for.
        const int row = control->section();
        rows << row;
        const QString where = QStringLiteral("row %1").arg(row);
        // Locked rows must be disabled but not hidden, for both kinds of user.
        QVERIFY2(!control->isHidden(), qPrintable(where));
        // Locked, none is enabled; a super user sets the gains (rows 1-4) at least.
        if (!superUser || row <= 4)
            QVERIFY2(control->isEnabled() == superUser, qPrintable(where));
        // The report marks a value's cell by the state of its control, so a locked row has to
        // appear in the disabled style.
        const QString cell = control->isEnabled() ? QStringLiteral("widgetvalueenabled") : QStringLiteral("widgetvaluedisabled");
        const auto *slider = qobject_cast<const CvnSlider *>(control);
        QVERIFY2(slider && !slider->slider->isHidden(), qPrintable(where));
        const QString display = product->model->data(product->model->index(row, 0), Qt::DisplayRole).toString();
        // An empty text would let the search below match a blank cell of another row.
        QVERIFY2(!display.isEmpty(), qPrintable(where));
        // The report is HTML, so the value is escaped in the same way before it is looked for.
        QVERIFY2(report.contains(QStringLiteral("<td class='%1'>%2</td>").arg(cell, display.toHtmlEscaped())),
                 qPrintable(where));
    }
    // Sorted because the order of the controls on the page does not matter here. The exact
    // comparison then requires rows 1 to 12 once each, with no other row on the page.
    std::sort(rows.begin(), rows.end());
    QCOMPARE(rows, CvnModel::rowRange(1, 12));
}

CORVANE_TEST_MAIN(tst_Va17600Units)
#include "tst_va17600units.moc"
