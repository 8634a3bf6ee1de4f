// The VA15-805 product's panels and controls as the product builds them: the panel list, the
// controls of the settings panel, their places on the block diagram, the report and the
// comparison, and the settings changed through the controls as a user changes them.
#ifndef Q_MOC_RUN
#include "productptr.h"
#include "va15805.h"

#include "comboboxkeys.h"
#include "connectormappanel.h"
#include "cvncsvmodelcombobox.h"
#include "cvnheadsetcombobox.h"
#include "cvnoptions.h"
#include "cvnproductwidgets.h"
#include "cvnslider.h"
#include "cvnwidget.h"
#include "headsetssectionpanel.h"
#include "setupsectionpanel.h"
#include "stagedfiles.h"
#include "tableeditsectionpanels.h"
#include "testmain.h"
#include "va15805connectormaps.h"
#include "va15805fixtures.h"
#include "va15805model.h"
#include "va15805settingspanel.h"
#include "va15805widgets.h"

#include <QComboBox>
#include <QGraphicsProxyWidget>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextStream>

#include <memory>
#endif

namespace {

using Va15805Ptr = CorvaneTest::ProductPtr<>;

// The pointer returned owns the product and destroys it with its own panels when it is reset or
// goes out of scope. newFile() is called here so that each test starts with a document already
// open.
Va15805Ptr va15805NewProduct()
{
    Va15805Ptr product(Va15805().create());
    product->model->newFile();
    return product;
}

// Gives null if there is no panel at that place or if it is of another type, since value() yields
// a null pointer past the end and qobject_cast passes that on.
Va15805SettingsPanel *va15805Settings(const CvnProduct &product)
{
    return qobject_cast<Va15805SettingsPanel *>(product.panels.value(Va15805::SettingsPanelId));
}

// Reads the edit value, that is the id or level itself, not the text shown for it.
QVariant va15805Row(const CvnProduct &product, int row)
{
    return product.model->data(product.model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole);
}

// The second panel selects the kind of report. Passing the panel itself gives the printed form;
// passing the panel of another product gives the comparison, wrapped in a division that tells
// whether the two differ.
QString va15805Report(const Va15805SettingsPanel &panel, const SectionPanel *other)
{
    QString html;
    QTextStream stream(&html);
    panel.output(stream, other);
    stream.flush();
    return html;
}

} // namespace

// These tests build whole products and reach the controls through them, so model, widgets and
// panels are checked as they are wired together. Each test makes its own products; only the
// intercoms panel and the global options outlive them.
class tst_Va15805Panels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void product_panelsInOrder();
    void product_twoObjectsShareOnlyTheIntercomsPanel();
    void product_picturesAndFixedAnswers();
    void widgets_kindsAndNames_data();
    void widgets_kindsAndNames();
    void widgets_rangeSlidersOnValueColumnChanges_data();
    void widgets_rangeSlidersOnValueColumnChanges();
    void panel_placesControls_data();
    void panel_placesControls();
    void cmp_rowsOneToTen_data();
    void cmp_rowsOneToTen();
    void report_sectionsAndDivisions();
    void user_picksHeadsetAndIntercomAndLevels();
};

void tst_Va15805Panels::initTestCase()
{
    QVERIFY(StagedFiles::install(QStringLiteral("products/va15805/va15805.dat")));
    QVERIFY(Va15805Fixtures::install(this));
    // An object that already exists is left alone. One made here is a child of the test object and
    // is deleted with it.
    if (!g_cvnOptions)
        g_cvnOptions = new CvnOptions(QStringList(), this);
}

void tst_Va15805Panels::cleanupTestCase()
{
    // The products do not own the shared intercoms panel, so it has to be destroyed explicitly.
    // That happens before the fixtures are taken away.
    LowImpedanceIntercomsSectionPanel::destroyInstance();
    Va15805Fixtures::uninstall();
}

void tst_Va15805Panels::product_panelsInOrder()
{
    Va15805Ptr product = va15805NewProduct();
    QCOMPARE(product->objectName(), QStringLiteral("VA15-805"));
    // The two numbers differ on purpose: panelCount() answers 7 while the list holds 6, so the
    // count must not be used as a bound for the list.
    QCOMPARE(product->panelCount(), 7);
    QCOMPARE(product->panels.size(), 6);
    QVERIFY(qobject_cast<Setup1SectionPanel *>(product->panels.at(0)));
    QVERIFY(qobject_cast<Setup2SectionPanel *>(product->panels.at(1)));
    QVERIFY(qobject_cast<Va15805SettingsPanel *>(product->panels.at(2)));
    QVERIFY(qobject_cast<HeadSetsSectionPanel *>(product->panels.at(3)));
    // Compared by pointer, because this place must hold the one shared instance and not just a
    // panel of that type.
    QCOMPARE(product->panels.at(4), LowImpedanceIntercomsSectionPanel::instance());
    QVERIFY(qobject_cast<Va15805ConnectorMapPanel *>(product->panels.at(5)));
    // The connector map is reachable in two ways, and both must lead to the same object.
    QCOMPARE(static_cast<SectionPanel *>(product->connectorMapPanel()), product->panels.at(5));
    QVERIFY(qobject_cast<Va15805Model *>(product->model));
    QVERIFY(qobject_cast<Va15805Widgets *>(product->widgets));
}

void tst_Va15805Panels::product_twoObjectsShareOnlyTheIntercomsPanel()
{
    Va15805Ptr open = va15805NewProduct();
    Va15805Ptr copy = va15805NewProduct();
    QVERIFY(open->panels.at(3) != copy->panels.at(3));
    QCOMPARE(open->panels.at(4), copy->panels.at(4));
    // A QPointer becomes null when its object is deleted, so it can be tested after the product
    // has gone; a plain pointer would dangle.
    QPointer<SectionPanel> copyHeadsets = copy->panels.at(3);
    QPointer<SectionPanel> intercoms = copy->panels.at(4);
    copy.reset();
    // The copy's own headsets page goes with it; the shared page stays for the other.
    QVERIFY(!copyHeadsets);
    QVERIFY(intercoms);
    QCOMPARE(open->panels.at(4), intercoms.data());
}

void tst_Va15805Panels::product_picturesAndFixedAnswers()
{
    Va15805Ptr product = va15805NewProduct();
    // QPixmap reports a missing resource only by being null, so each picture is loaded here, and
    // its name is the message if that fails.
    for (const char *picture : {":/images/VA15-805", ":/images/VA15-805 Setup1", ":/images/VA15-805 Setup2"})
        QVERIFY2(!QPixmap(QLatin1String(picture)).isNull(), picture);
    Va15805SettingsPanel *settings = va15805Settings(*product);
    QCOMPARE(settings->backgroundPixmapName(), QStringLiteral(":/images/VA15-805 Block Diagram"));
    // The controls are placed by pixel positions on this picture, up to 1012 across and 620 down,
    // so a picture of another size would no longer fit them.
    QCOMPARE(QPixmap(settings->backgroundPixmapName()).size(), QSize(1183, 770));
    QCOMPARE(settings->objectName(), QStringLiteral("Va15805SettingsPanel"));
    QCOMPARE(settings->title, QStringLiteral("Settings"));
    QCOMPARE(settings->iconName, QStringLiteral(":icons/frontpanel"));
    QVERIFY(settings->isPrintable());
    QVERIFY(!settings->isSharedPanel());
    QCOMPARE(product->iconName(), QStringLiteral("PRODUCTICON not defined in .pro file."));
    QVERIFY(product->isProgrammable());
    // An unknown or refused command gives an invalid QVariant, not an error text.
    QVERIFY(!product->runCommand({QStringLiteral("comopen")}).isValid());
}

// The object names are compared as they stand, prefix included, so renaming a control breaks this
// table. Only the intercom's three facts, rows 8 to 10, are right-aligned.
void tst_Va15805Panels::widgets_kindsAndNames_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<bool>("rightAligned");
    QTest::newRow("0") << 0 << "commentsTextEdit" << "CvnTextEdit" << false;
    QTest::newRow("1") << 1 << "Va15805HeadsetSelectComboBox" << "CvnHeadSetComboBox" << false;
    QTest::newRow("2") << 2 << "Va15805IntercomSelectComboBox" << "CvnCsvModelComboBox" << false;
    QTest::newRow("3") << 3 << "va15001micBiasButton" << "CvnRadioButton" << false;
    QTest::newRow("4") << 4 << "va15001micLevelSlider" << "CvnSlider" << false;
    QTest::newRow("5") << 5 << "va15001rxAttenuateLevelSlider" << "CvnSlider" << false;
    QTest::newRow("6") << 6 << "va15001aircraftAudioSystemMicOutputWidget" << "CvnLabel" << false;
    QTest::newRow("7") << 7 << "va15001aircraftAudioSystemReceiveInputLevelWidget" << "CvnLabel" << false;
    QTest::newRow("8") << 8 << "va15001radioReceiveOutputWidget" << "CvnLabel" << true;
    QTest::newRow("9") << 9 << "va15001radioMicInputWidget" << "CvnLabel" << true;
    QTest::newRow("10") << 10 << "va15001radioMicOutputImpedanceWidget" << "CvnLabel" << true;
}

void tst_Va15805Panels::widgets_kindsAndNames()
{
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(bool, rightAligned);
    Va15805Ptr product = va15805NewProduct();
    CvnWidget *control = product->widgets->widget(row);
    QVERIFY(control);
    QCOMPARE(control->objectName(), name);
    // The class is compared by its meta-object name, which is exact: a subclass with its own
    // Q_OBJECT would fail here, although qobject_cast would accept it.
    QCOMPARE(QString::fromLatin1(control->metaObject()->className()), className);
    const QLabel *value = control->findChild<QLabel *>(QStringLiteral("valuelabel"));
    QVERIFY(value);
    // The whole alignment is compared, so false covers every other combination, not just left.
    QCOMPARE(value->alignment() == (Qt::AlignRight | Qt::AlignVCenter), rightAligned);
    if (auto *slider = qobject_cast<CvnSlider *>(control)) {
        QVERIFY(slider->showDefaultButton);
        // Asks for isHidden() and not isVisible(), because the panel is never shown in this test
        // and a child of an unshown window is not visible in any case.
        QVERIFY(!slider->defaultButton->isHidden());
    }
    // The rows for which the model's rowHasWidget() is false must give a null control here.
    for (int none : {11, 12, 13})
        QVERIFY(!product->widgets->widget(none));
}

// The sliders are ranged anew only by a change that starts at the top rows and touches the value
// column. The last case covers both slider rows, 4 and 5, but leaves out the headset in row 1, and
// the ranges must then stay as they were.
void tst_Va15805Panels::widgets_rangeSlidersOnValueColumnChanges_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("ranged");
    QTest::newRow("every row, value column") << 0 << 13 << 0 << true;
    QTest::newRow("every row, column 1") << 0 << 13 << 1 << false;
    QTest::newRow("levels only") << 3 << 13 << 0 << false;
}

void tst_Va15805Panels::widgets_rangeSlidersOnValueColumnChanges()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, column);
    QFETCH(bool, ranged);
    Va15805Ptr product = va15805NewProduct();
    // A 301-ohm headset: the phones slider spans the 600-ohm table.
    product->model->setCurrentValue(Va15805Model::HeadsetRow, 36);
    // The texts are the lowest and highest entry of each table with their units. The mic range
    // does not depend on the headset; it is listed to show that the same signal refreshes both
    // sliders.
    const QList<QPair<int, QStringList>> sliders{{Va15805Model::PhonesLevelPlusRow, {"1.50 Vrms", "6.50 Vrms"}},
                                                 {Va15805Model::MicLevelPlusRow, {"25.000 mVrms", "1000.000 mVrms"}}};
    for (const auto &entry : sliders) {
        auto *slider = qobject_cast<CvnSlider *>(product->widgets->widget(entry.first));
        // Values that no table would give are put in place first. If they are still there after
        // the signal, the slider was not ranged anew; if they are gone, it was.
        slider->setMaximum(1);
        slider->setMinimumValueLabelText(QStringLiteral("low"));
        slider->setMaximumValueLabelText(QStringLiteral("high"));
    }
    // The signal is emitted by hand so that its rows and column can be chosen freely; no value in
    // the model changes here.
    emit product->model->dataChanged(product->model->index(first, column), product->model->index(last, column));
    for (const auto &entry : sliders) {
        auto *slider = qobject_cast<CvnSlider *>(product->widgets->widget(entry.first));
        // A slider position is an index into the table, so the maximum is one less than the number
        // of entries: the 11 mic levels give 10. Without a new range the 1 set above must remain.
        QCOMPARE(slider->slider->maximum(), ranged ? (entry.first == Va15805Model::MicLevelPlusRow ? 10 : 8) : 1);
        bool lowShown = false;
        bool highShown = false;
        // The range labels are recognised by their text among all labels of the slider, so both
        // ends must turn up somewhere, in whatever order the children come.
        for (const QLabel *label : slider->findChildren<QLabel *>()) {
            lowShown = lowShown || label->text() == (ranged ? entry.second.at(0) : QStringLiteral("low"));
            highShown = highShown || label->text() == (ranged ? entry.second.at(1) : QStringLiteral("high"));
        }
        QVERIFY2(lowShown && highShown, qPrintable(entry.second.join(QLatin1Char(' '))));
    }
}

// The places are the top left corners of the controls in the diagram's pixels: headset side from x
// 26, intercom side from x 952, the adjustments in between. Only the two selection boxes are
// raised, which puts them above neighbouring items where they overlap.
void tst_Va15805Panels::panel_placesControls_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<bool>("raised");
    QTest::newRow("headset") << 1 << QPoint(26, 62) << true;
    QTest::newRow("headset phones input") << 7 << QPoint(26, 142) << false;
    QTest::newRow("headset mic output") << 6 << QPoint(26, 536) << false;
    QTest::newRow("phones level") << 5 << QPoint(480, 152) << false;
    QTest::newRow("mic bias") << 3 << QPoint(304, 364) << false;
    QTest::newRow("mic level") << 4 << QPoint(480, 550) << false;
    QTest::newRow("intercom") << 2 << QPoint(952, 62) << true;
    QTest::newRow("intercom phones output") << 8 << QPoint(1012, 142) << false;
    QTest::newRow("intercom mic input") << 9 << QPoint(1012, 536) << false;
    QTest::newRow("intercom mic impedance") << 10 << QPoint(1012, 620) << false;
}

void tst_Va15805Panels::panel_placesControls()
{
    QFETCH(int, row);
    QFETCH(QPoint, place);
    QFETCH(bool, raised);
    Va15805Ptr product = va15805NewProduct();
    Va15805SettingsPanel *panel = va15805Settings(*product);
    // Ten proxies for rows 1 to 10: the comments in row 0 have a control but no place on the
    // diagram.
    QCOMPARE(panel->proxies.size(), 10);
    QGraphicsProxyWidget *proxy = panel->proxies.value(row);
    QVERIFY(proxy);
    // The proxy must hold the very control that the product's widgets hand out; a second control
    // for the same row would not be driven by the same code.
    QCOMPARE(proxy->widget(), product->widgets->widget(row));
    // Scene positions are floating point, so they are rounded to whole pixels before they are
    // compared.
    QCOMPARE(proxy->pos().toPoint(), place);
    QCOMPARE(proxy->zValue() == 2, raised);
}

// The column same tells whether the panels still count as equal after one row was changed. The
// comments, the minus leg and the headset impedance do not count: they may differ and the result
// stays true.
void tst_Va15805Panels::cmp_rowsOneToTen_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("same");
    QTest::newRow("comments") << 0 << QVariant(QStringLiteral("other words")) << true;
    QTest::newRow("headset") << 1 << QVariant(250) << false;
    QTest::newRow("intercom") << 2 << QVariant(251) << false;
    QTest::newRow("mic level") << 4 << QVariant(QStringLiteral("50.000")) << false;
    QTest::newRow("phones level") << 5 << QVariant(QStringLiteral("1.00")) << false;
    QTest::newRow("headset mic output") << 6 << QVariant(0.9) << false;
    QTest::newRow("headset phones input") << 7 << QVariant(0.9) << false;
    QTest::newRow("intercom phones output") << 8 << QVariant(0.9) << false;
    QTest::newRow("intercom mic input") << 9 << QVariant(0.9) << false;
    QTest::newRow("intercom mic impedance") << 10 << QVariant(9) << false;
    QTest::newRow("mic minus leg") << 11 << QVariant(QStringLiteral("50.000")) << true;
    QTest::newRow("headset impedance") << 13 << QVariant(9) << true;
}

void tst_Va15805Panels::cmp_rowsOneToTen()
{
    QFETCH(int, row);
    QFETCH(QVariant, value);
    QFETCH(bool, same);
    Va15805Ptr mine = va15805NewProduct();
    Va15805Ptr theirs = va15805NewProduct();
    // Ids no table holds: the looked-up rows compare their stored values.
    for (CvnProduct *product : {mine.get(), theirs.get()}) {
        // With ids that have records, the fact rows would show the records' values, and storing
        // another value in one of them would make no difference to the comparison.
        product->model->setCurrentValue(Va15805Model::HeadsetRow, 240);
        product->model->setCurrentValue(Va15805Model::IntercomRow, 241);
        // The loop relies on the fact rows 6 to 10 following one another. The headset impedance is
        // row 13 and is therefore set separately.
        for (int fact = Va15805Model::HeadsetMicOutputRow; fact <= Va15805Model::IntercomMicImpedanceRow; ++fact)
            product->model->setCurrentValue(fact, 0.5);
        product->model->setCurrentValue(Va15805Model::HeadsetImpedanceRow, 150);
    }
    Va15805SettingsPanel *panel = va15805Settings(*mine);
    // The two products must be equal before the change; otherwise a false result below could have
    // another cause than the row under test.
    QVERIFY(panel->cmp(va15805Settings(*theirs)));
    theirs->model->setCurrentValue(row, value);
    QCOMPARE(panel->cmp(va15805Settings(*theirs)), same);
    // The comparison must not depend on which side asks.
    QCOMPARE(va15805Settings(*theirs)->cmp(panel), same);
    // The report has to agree with cmp(): equal panels give one "section" division, differing ones
    // one "diffsection".
    const QString report = va15805Report(*panel, va15805Settings(*theirs));
    QCOMPARE(report.count(same ? QStringLiteral("<div class='section'>") : QStringLiteral("<div class='diffsection'>")),
             1);
}

void tst_Va15805Panels::report_sectionsAndDivisions()
{
    Va15805Ptr mine = va15805NewProduct();
    Va15805Ptr theirs = va15805NewProduct();
    Va15805SettingsPanel *panel = va15805Settings(*mine);
    // The same panel on both sides means printing, a different one means comparing. Both products
    // are untouched, so the comparison finds no difference.
    const QString printed = va15805Report(*panel, panel);
    const QString compared = va15805Report(*panel, va15805Settings(*theirs));
    // Printing: no division of its own, so the report's divisions stay balanced.
    QCOMPARE(printed.count(QStringLiteral("<div")), 0);
    QCOMPARE(printed.count(QStringLiteral("</div>")), 0);
    QCOMPARE(compared.count(QStringLiteral("<div class='section'>")), 1);
    QCOMPARE(compared.count(QStringLiteral("</div>")), 1);
    QVERIFY(compared.trimmed().endsWith(QStringLiteral("</div>")));
    for (const QString &html : {printed, compared}) {
        // The heading comes first in both forms, and in the comparison it stands before the
        // division opens.
        QVERIFY(html.startsWith(QStringLiteral("<h2>Settings</h2>\n")));
        const QStringList order{"<h3>HEADSET SELECTION</h3>", "HEADSET:", "PHONES INPUT:", "MIC OUTPUT:",
                                "<h3>INTERCOM SELECTION</h3>", "INTERCOM:", "PHONES OUTPUT:", "MIC INPUT:",
                                "MIC INPUT IMPEDANCE:", "<h3>VA15-805 ADJUSTMENTS</h3>", "PHONES OUTPUT LEVEL:",
                                "MIC BIAS:", "MIC OUTPUT LEVEL:"};
        int from = 0;
        // Each search starts behind the previous hit, so the parts must be present in this order,
        // not merely somewhere. The colons keep similar captions apart: "PHONES OUTPUT:" does not
        // match "PHONES OUTPUT LEVEL:".
        for (const QString &part : order) {
            const int at = html.indexOf(part, from);
            QVERIFY2(at >= 0, qPrintable(part + QStringLiteral(" after ") + QString::number(from) + html));
            from = at + part.size();
        }
        // One table for each of the three h3 headings, each of them closed.
        QCOMPARE(html.count(QStringLiteral("<table>")), 3);
        QCOMPARE(html.count(QStringLiteral("</table>")), 3);
        // The impedance decides which phones table is used, but it is not reported.
        QVERIFY(!html.contains(QStringLiteral("HEADSET IMPEDANCE")));
    }
}

void tst_Va15805Panels::user_picksHeadsetAndIntercomAndLevels()
{
    Va15805Ptr product = va15805NewProduct();
    Va15805SettingsPanel *panel = va15805Settings(*product);
    panel->resize(1220, 860);
    panel->show();
    panel->activateWindow();
    // Key presses and focus need an active window, so nothing below may start before this has
    // succeeded.
    QVERIFY(QTest::qWaitForWindowActive(panel));
    auto *intercom = qobject_cast<CvnCsvModelComboBox *>(product->widgets->widget(Va15805Model::IntercomRow));
    auto *headset = qobject_cast<CvnHeadSetComboBox *>(product->widgets->widget(Va15805Model::HeadsetRow));
    auto *phones = qobject_cast<CvnSlider *>(product->widgets->widget(Va15805Model::PhonesLevelPlusRow));
    auto *mic = qobject_cast<CvnSlider *>(product->widgets->widget(Va15805Model::MicLevelPlusRow));
    // qobject_cast gives null for a control of another type, so this check protects the uses of
    // the four pointers below.
    QVERIFY(intercom && headset && phones && mic);

    // The second intercom, taken with Return: its MIC input sets the mic level.
    CorvaneTest::pickComboEntry(intercom->comboBox, 1, Qt::Key_Return);
    // Entries are counted from 0, so entry 1 is the intercom with the id 2. Its input of 150 mVrms
    // is an entry of the mic table at position 4, which is where the slider must stand.
    QCOMPARE(va15805Row(*product, Va15805Model::IntercomRow), QVariant(2));
    QCOMPARE(va15805Row(*product, Va15805Model::MicLevelPlusRow).toString(), QStringLiteral("150.000"));
    QCOMPARE(mic->slider->value(), 4);
    QCOMPARE(product->widgets->widget(Va15805Model::IntercomMicInputRow)->valueLabelText(), QStringLiteral("150 mVrms"));

    // The 301-ohm headset, taken with Enter: the phones slider spans the 600-ohm table now.
    CorvaneTest::pickComboEntry(headset->comboBox, 6, Qt::Key_Enter);
    // Entry 6 is the headset with the id 36. Its phones input is 4.60, the nearest level in the
    // 600-ohm table is 4.50, and that is position 6 of 0 to 8.
    QCOMPARE(va15805Row(*product, Va15805Model::HeadsetRow), QVariant(36));
    QCOMPARE(va15805Row(*product, Va15805Model::PhonesLevelPlusRow).toString(), QStringLiteral("4.50"));
    QCOMPARE(phones->slider->maximum(), 8);
    QCOMPARE(phones->slider->value(), 6);
    QCOMPARE(product->widgets->widget(Va15805Model::HeadsetPhonesInputRow)->valueLabelText(), QStringLiteral("4.60 Vrms"));

    // One step down from the keyboard, then back with the default button.
    phones->slider->setFocus(Qt::TabFocusReason);
    // Focus may arrive only after some events have been processed, so this waits for it; a key
    // sent earlier could miss the slider.
    QTRY_VERIFY(phones->slider->hasFocus());
    QTest::keyClick(phones->slider, Qt::Key_Down);
    // One step is one table entry: from position 6 with 4.50 to position 5 with 4.00. The check is
    // retried because the level may reach the model later than the key press returns.
    QTRY_COMPARE(va15805Row(*product, Va15805Model::PhonesLevelPlusRow).toString(), QStringLiteral("4.00"));
    QTest::mouseClick(phones->defaultButton, Qt::LeftButton);
    // The default is that of the headset chosen now, 4.50, and not the 3.87 the document began
    // with.
    QTRY_COMPARE(va15805Row(*product, Va15805Model::PhonesLevelPlusRow).toString(), QStringLiteral("4.50"));
    QCOMPARE(phones->slider->value(), 6);
    // The mic level kept the intercom's level through all of it.
    QCOMPARE(va15805Row(*product, Va15805Model::MicLevelPlusRow).toString(), QStringLiteral("150.000"));
    panel->hide();
}

// Comes after the class, as does the moc output, since both need the complete declaration.
CORVANE_TEST_MAIN(tst_Va15805Panels)
#include "tst_va15805panels.moc"
