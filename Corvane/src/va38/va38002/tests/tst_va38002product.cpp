// The VA38-002 product classes without a link: the sixteen panels of both board revisions, the
// unswitched receiver's controls on the radios and receivers pages (picked by a user), the hidden
// groups, and the nine sheets under the VA38-002's drawing.
#ifndef Q_MOC_RUN
#include "connectormappanel.h"
#include "connectormapwidget.h"
#include "cvnoptions.h"
#include "cvnproductwidgets.h"
#include "cvnrtcombobox.h"
#include "cvnslider.h"
#include "field.h"
#include "frontpanel.h"
#include "modalanswerer.h"
#include "pdfformfields.h"
#include "rtsfile.h"
#include "rtspanel.h"
#include "scrollablegroupbox.h"
#include "sectionpanel.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "productinterface.h"
#include "va38001pinconfigurationpanel.h"
#include "va38001sectionpanels.h"
#include "va38001v2.h"
#include "va38002.h"
#include "va38002model.h"
#include "va38002v2.h"
#include "va38legendfiles.h"
#include "vcore.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>
#endif

namespace {

// Gives the caller sole ownership of a product of the board revision asked for: 2 makes a
// Va38002v2, any other number a Va38002. Both come back as a Va38001, the base through which the
// tests reach panels, model and widgets.
std::unique_ptr<Va38001> va38002Revision(int revision)
{
    std::unique_ptr<Va38001> product;
    if (revision == 2)
        product = std::make_unique<Va38002v2>();
    else
        product = std::make_unique<Va38002>();
    // Runs on the finished object, outside its constructor, and before a test looks at anything in
    // the product. The VA38-001 products made for comparison further down get the same call.
    product->afterCreated();
    return product;
}

// Reads the stored value of a model row. The row number is also the id under which the product's
// widgets are looked up, so row 123 and widgets->widget(123) are the same setting.
QVariant va38002Value(const CvnProduct *product, int row)
{
    return product->model->data(product->model->index(row, 0), Qt::EditRole);
}

// Reads the default from its own column of the same row. It is asked for at the moment of the
// call, so after another radio is picked it gives the default that holds then.
QString va38002DefaultOf(const CvnProduct *product, int row)
{
    return product->model->data(product->model->index(row, CvnModel::DefaultValueColumn), Qt::EditRole).toString();
}

// Looks among the control's direct children only, so a label of the same name deeper inside is not
// taken for the control's own. Gives null when there is none.
QLabel *va38002SecondCaption(const QWidget *control)
{
    return control->findChild<QLabel *>(QStringLiteral("name2label"), Qt::FindDirectChildrenOnly);
}

// A box without a title label gives an empty string, so a title comparison fails with a readable
// message instead of following a null pointer.
QString va38002Title(const QWidget *box)
{
    const auto *title = box->findChild<QLabel *>(QStringLiteral("titleLabel"), Qt::FindDirectChildrenOnly);
    return title ? title->text() : QString();
}

// Where each VA38-002 panel stands in the VA38-001's list; -1 for the panels of its own.
const int va38002Va38001Panels[] = {0, 1, -1, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, -1};

} // namespace

using LegendFiles = CorvaneTest::Va38LegendFiles<Va38002, Va38002v2>;

// Qt Test runs the private slots in the order declared and feeds each test from the slot of the
// same name ending in _data, so the two names must change together. Tests build their own
// products; what they share is the options object and the RtsFile instance set up in
// initTestCase().
class tst_Va38002Product : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void create_sixteenPanels_data();
    void create_sixteenPanels();
    void pictures_ofTheProduct();
    void unswitchedControls_onRadiosAndReceiversPages();
    void hiddenGroups_outOfTheirPages();
    void radiosPage_userPicksUnswitchedRadio_data();
    void radiosPage_userPicksUnswitchedRadio();
    void receiversPage_defaultLevelButton();
    void sheets_nineUnderTheVa38002Drawing();
    void frontPanel_newLegendsSavedAndReopened_data();
    void frontPanel_newLegendsSavedAndReopened();
    void read_erasedOrBlankUnitSavedAndReopened_data();
    void read_erasedOrBlankUnitSavedAndReopened();
};

void tst_Va38002Product::initTestCase()
{
    // If one of these checks fails, Qt Test runs none of the test functions, so a missing file
    // shows up here once. The files are put in place before RtsFile opens its own at the end.
    QVERIFY(StagedFiles::install(QStringLiteral("products/va38001/va38001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("products/va38001/va38001-v2.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    // The whole folder is taken because the sheets test expects each sheet's form to exist under
    // products/va38002.
    QVERIFY(StagedFiles::installFolder(QStringLiteral("products/va38002")));
    g_cvnOptions = new CvnOptions(QStringList(), this);
    g_cvnOptions->setShowMessages(false);
    RtsFile::instance()->openFiles();
}

void tst_Va38002Product::create_sixteenPanels_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("modelClass");
    QTest::newRow("rev1") << 1 << "Va38002" << "Va38002Model";
    QTest::newRow("rev2") << 2 << "Va38002v2" << "Va38002Modelv2";
}

// Compares the product with a VA38-001 built beside it, so a panel or field changed in the
// VA38-001 alone is noticed here too.
void tst_Va38002Product::create_sixteenPanels()
{
    QFETCH(int, revision);
    QFETCH(QString, className);
    QFETCH(QString, modelClass);
    const auto product = va38002Revision(revision);
    QCOMPARE(QString::fromLatin1(product->metaObject()->className()), className);
    QCOMPARE(product->objectName(), QStringLiteral("VA38-002"));
    QCOMPARE(QString::fromLatin1(product->model->metaObject()->className()), modelClass);
    QCOMPARE(product->model->modelVersion(), revision);
    // The count is one more than the panels that exist: ids 0 to 15 each make a panel, and id 16
    // makes none, as the createPanel(16) call near the end confirms.
    QCOMPARE(product->panelCount(), 17);
    QCOMPARE(product->panels.size(), 16);
    QCOMPARE(product->iconName(), QStringLiteral("PRODUCTICON not defined in .pro file."));
    QVERIFY(product->isProgrammable());
    // An invalid QVariant is the answer expected for this command from both revisions.
    QVERIFY(!product->runCommand({QStringLiteral("getbuttonlegends")}).isValid());

    const auto base = std::make_unique<Va38001>();
    base->afterCreated();
    for (int id = 0; id < 16; ++id) {
        // Up to id 5 the two lists run level, apart from id 2. From id 6 they are one apart: id 6
        // is matched with the VA38-001's panel 7, and id 14 with its panel 15. Ids 2 and 15 hold
        // -1 and are checked by class name after the loop.
        const int theirs = va38002Va38001Panels[id];
        if (theirs >= 0)
            QCOMPARE(product->panels.at(id)->metaObject()->className(), base->panels.at(theirs)->metaObject()->className());
        // Checked for every id, the two without a counterpart included, so the simulcast panel
        // cannot turn up in another place.
        QVERIFY(!qobject_cast<Va38001SimulcastPanel *>(product->panels.at(id)));
    }
    QCOMPARE(QString::fromLatin1(product->panels.at(2)->metaObject()->className()), QStringLiteral("Va38044FrontPanel"));
    QCOMPARE(qobject_cast<FrontPanel *>(product->panels.at(2))->backgroundPixmapName(),
             QStringLiteral(":/images/VA38-044 Front Panel"));
    QCOMPARE(QString::fromLatin1(product->panels.at(15)->metaObject()->className()), QStringLiteral("Va38002ConnectorMapPanel"));
    // The accessor must hand out the very panel in the list, not a second one. The cast gives both
    // pointers the same type, which QCOMPARE needs.
    QCOMPARE(static_cast<SectionPanel *>(product->connectorMapPanel()), product->panels.at(15));
    if (revision == 2) {
        const auto va38001 = std::make_unique<Va38001v2>();
        va38001->afterCreated();
        // The VA38-001's fields, but none for the sixth transceiver and some for the unswitched receiver.
        QMap<int, int> ours;
        QMap<int, int> theirs;
        // Counts the fields for each row, since one row can have several. The order of the fields
        // does not matter to the comparison.
        for (const Field *field : qAsConst(product->fields))
            ++ours[field->row()];
        for (const Field *field : qAsConst(va38001->fields)) {
            // These four rows are left out of the VA38-001's count only. Their expected count is
            // therefore 0, and a field for one of them in the VA38-002 is reported as a
            // difference.
            if (field->row() != 29 && field->row() != 44 && field->row() != 63 && field->row() != 68)
                ++theirs[field->row()];
        }
        QVERIFY(ours.value(123) > 0 && ours.value(124) > 0);
        // The unswitched receiver's level must have as many fields as row 43 has in the VA38-001.
        QCOMPARE(ours.value(124), theirs.value(43));
        // Rows 123 and 124 have been checked by now. With them removed, the loop below expects no
        // VA38-001 field for either row.
        ours.remove(123);
        ours.remove(124);
        QStringList differ;
        // value() gives 0 for a row without fields, so a row missing on both sides passes. The
        // differences are collected and shown together: 2 fields here against 3 there in row 40
        // would read "40: 2/3".
        for (int row = 0; row < 125; ++row) {
            if (ours.value(row) != theirs.value(row))
                differ << QStringLiteral("%1: %2/%3").arg(row).arg(ours.value(row)).arg(theirs.value(row));
        }
        QVERIFY2(differ.isEmpty(), qPrintable(differ.join(QLatin1String(", "))));
        QCOMPARE(product->productInterface->metaObject()->className(), va38001->productInterface->metaObject()->className());
    }
    // The framework asks for one id past the last: nothing.
    product->createPanel(16);
    QCOMPARE(product->panels.size(), 16);
    // create() hands over a new object, which the unique_ptr deletes. It must be of the same
    // revision's class, not of the base class.
    std::unique_ptr<CvnProduct> copy(product->create());
    QCOMPARE(QString::fromLatin1(copy->metaObject()->className()), className);
}

void tst_Va38002Product::pictures_ofTheProduct()
{
    const auto product = va38002Revision(1);
    for (const char *name : {":/images/VA38-002", ":/images/VA38-002 Setup1", ":/images/VA38-002 Setup2"})
        QVERIFY2(!QPixmap(QString::fromLatin1(name)).isNull(), name);
    // There is no front panel picture under the VA38-002's own name; the create test expects the
    // panel to use the VA38-044's.
    QVERIFY(QPixmap(QStringLiteral(":/images/VA38-002 Front Panel")).isNull());
}

void tst_Va38002Product::unswitchedControls_onRadiosAndReceiversPages()
{
    const auto product = va38002Revision(1);
    auto *radio = qobject_cast<CvnRtComboBox *>(product->widgets->widget(123));
    QVERIFY(radio);
    QCOMPARE(radio->objectName(), QStringLiteral("Va38002UnswitchedRxRt"));
    // Receivers only, as the NAV selectors list them.
    auto *nav1 = qobject_cast<CvnRtComboBox *>(product->widgets->widget(30));
    QVERIFY(nav1);
    QCOMPARE(radio->comboBox->count(), nav1->comboBox->count());
    auto *transceiver = qobject_cast<CvnRtComboBox *>(product->widgets->widget(24));
    // Without this the match with the NAV selector would prove little, as it would also hold if
    // both boxes listed the same number of radios as a transceiver's.
    QVERIFY(radio->comboBox->count() != transceiver->comboBox->count());
    // Radio 2 is what a new product starts with. The test that picks another radio relies on this
    // number to see that the choice changed.
    QCOMPARE(radio->rtId(), 2);

    auto *level = qobject_cast<CvnSlider *>(product->widgets->widget(124));
    QVERIFY(level);
    QCOMPARE(level->objectName(), QStringLiteral("Va38002UnswitchedRxInputLevelSlider"));
    QVERIFY(level->showDefaultButton);
    // isHidden() asks whether the label was hidden explicitly. The product is not shown on screen
    // in this test, so isVisible() would be false in any case.
    QVERIFY(!va38002SecondCaption(level)->isHidden());
    QCOMPARE(va38002SecondCaption(level)->text(), product->model->name2DisplayRole(124).toString());

    auto *rts = qobject_cast<RtsPanel *>(product->panels.at(3));
    QVERIFY(rts);
    const QList<CvnRtComboBox *> transceivers = rts->transceiversWidget->findChildren<CvnRtComboBox *>();
    QCOMPARE(transceivers.size(), 5);
    // Row 29 still counts as a widget id here, but its box must not stand among the five on the
    // page.
    QVERIFY(!transceivers.contains(qobject_cast<CvnRtComboBox *>(product->widgets->widget(29))));
    const QList<CvnRtComboBox *> receivers = rts->receiversWidget->findChildren<CvnRtComboBox *>();
    QCOMPARE(receivers.size(), 8);
    QVERIFY(receivers.contains(radio));

    auto *receiversPage = qobject_cast<Va38001RxvrsPanel *>(product->panels.at(4));
    QVERIFY(receiversPage);
    QVBoxLayout *levels = receiversPage->inputLevelsLayout;
    const int last = levels->indexOf(product->widgets->widget(51));
    // indexOf() gives -1 for a widget that is not in the layout. Without this check a missing
    // widget 51 would make the next line expect index 0, which a level in first place would meet.
    QVERIFY(last >= 0);
    QCOMPARE(levels->indexOf(level), last + 1);
}

void tst_Va38002Product::hiddenGroups_outOfTheirPages()
{
    const auto product = va38002Revision(2);
    auto *sideTones = qobject_cast<Va38001SideTonesPanel *>(product->panels.at(6));
    QVERIFY(sideTones);
    QCOMPARE(va38002Title(sideTones->artificialBox), QStringLiteral("Artificial Sidetone Level"));
    // The group is out of the layout, so it takes no room, and it is hidden, since a child widget
    // outside a layout would otherwise be drawn over the page. It stays the panel's child, so the
    // panel still deletes it.
    QCOMPARE(sideTones->mainLayout->indexOf(sideTones->artificialBox), -1);
    QVERIFY(sideTones->artificialBox->isHidden());
    QCOMPARE(sideTones->artificialBox->parent(), sideTones);
    QVERIFY(sideTones->mainLayout->indexOf(sideTones->receiveBox) >= 0);
    QVERIFY(!sideTones->receiveBox->isHidden());

    auto *pins = qobject_cast<Va38001PinConfigurationPanel *>(product->panels.at(8));
    QVERIFY(pins);
    QCOMPARE(va38002Title(pins->j3ContactsBox), QStringLiteral("J3 Contacts Selection"));
    QCOMPARE(pins->mainLayout->indexOf(pins->j3ContactsBox), -1);
    QVERIFY(pins->j3ContactsBox->isHidden());
    QCOMPARE(pins->j3ContactsBox->parent(), pins);
    // Only the J3 group goes; these three must keep their place in the layout.
    for (ScrollableGroupBox *kept : {pins->j1ContactsBox, pins->j2ContactsBox, pins->directAudioBox}) {
        QVERIFY(pins->mainLayout->indexOf(kept) >= 0);
        QVERIFY(!kept->isHidden());
    }
}

void tst_Va38002Product::radiosPage_userPicksUnswitchedRadio_data()
{
    QTest::addColumn<int>("key");
    // Qt has separate codes for the main Return key and the keypad's Enter, and either must
    // confirm the choice.
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

// On the radios page the user opens the receivers tab, gives the unswitched receiver's box the
// focus, opens its list, moves down and confirms with a key: the level follows the new radio.
void tst_Va38002Product::radiosPage_userPicksUnswitchedRadio()
{
    QFETCH(int, key);
    const auto product = va38002Revision(1);
    auto *rts = qobject_cast<RtsPanel *>(product->panels.at(3));
    QVERIFY(rts);
    rts->resize(1000, 800);
    rts->show();
    QVERIFY(QTest::qWaitForWindowExposed(rts));
    // A tab page that is not current is not visible, and the box on it could not be clicked.
    rts->radiosTabWidget->setCurrentWidget(rts->receiversWidget);
    auto *radio = qobject_cast<CvnRtComboBox *>(product->widgets->widget(123));
    QVERIFY(radio && radio->comboBox->isVisible());
    // A level other than the default, which the new radio replaces.
    const QStringList levels = product->model->data(product->model->index(124, 0), CvnModel::LookupValuesRole).toStringList();
    QVERIFY(product->model->setData(product->model->index(124, 0), levels.last(), Qt::EditRole));
    const QString before = radio->comboBox->currentText();

    // The click opens the list in a popup of its own, so the keys that follow go to the list's
    // view and not to the box.
    QTest::mouseClick(radio->comboBox, Qt::LeftButton);
    QTRY_VERIFY(radio->comboBox->view()->isVisible());
    QAbstractItemView *list = radio->comboBox->view();
    // Down only moves the highlight; the choice is made by the confirming key. Closing the list
    // and updating the box may take further events, hence the waiting checks.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key(key));
    QTRY_VERIFY(!list->isVisible());
    QTRY_VERIFY(radio->comboBox->currentText() != before);

    const int chosen = va38002Value(product.get(), 123).toInt();
    QCOMPARE(chosen, radio->rtId());
    QVERIFY(chosen != 2);
    // The default is read after the choice, so it is the new radio's. The level set above must be
    // gone.
    QCOMPARE(va38002Value(product.get(), 124).toString(), va38002DefaultOf(product.get(), 124));
    auto *level = qobject_cast<CvnSlider *>(product->widgets->widget(124));
    QCOMPARE(va38002SecondCaption(level)->text(), product->model->name2DisplayRole(124).toString());
    QVERIFY(va38002SecondCaption(level)->text().startsWith(radio->radioName()));
    rts->hide();
}

// The level moved, then the "Default Level" button clicked: the radio's level again.
void tst_Va38002Product::receiversPage_defaultLevelButton()
{
    const auto product = va38002Revision(1);
    SectionPanel *page = product->panels.at(4);
    page->resize(1000, 800);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    auto *level = qobject_cast<CvnSlider *>(product->widgets->widget(124));
    QVERIFY(level);
    // The level of a new product, kept as the value the button must bring back.
    const QString rated = va38002Value(product.get(), 124).toString();
    // The framework shows the button with the control, as it does when a control comes back.
    level->setControlVisibility(true);
    QVERIFY(level->defaultButton->isVisible());
    level->slider->setFocus();
    QTRY_VERIFY(level->slider->hasFocus());
    // End takes a Qt slider to its maximum, so the wait that follows needs a starting level that
    // is not already there.
    QTest::keyClick(level->slider, Qt::Key_End);
    QTRY_VERIFY(va38002Value(product.get(), 124).toString() != rated);
    QTest::mouseClick(level->defaultButton, Qt::LeftButton);
    QTRY_COMPARE(va38002Value(product.get(), 124).toString(), rated);
    page->hide();
}

// The VA38-044's nine sheets under the VA38-002's drawing, their forms from its folder, with the
// unswitched receiver's pins and box.
void tst_Va38002Product::sheets_nineUnderTheVa38002Drawing()
{
    // mkpath() also succeeds when the folder exists, so an earlier run's folder does no harm. It
    // is made before any job is prepared.
    QVERIFY(QDir(VCore::programFolder()).mkpath(QStringLiteral("tmp")));
    const auto product = va38002Revision(1);
    ConnectorMapPanel *panel = product->connectorMapPanel();
    QVERIFY(panel);
    const QStringList titles{"P1 Connector",    "P2 Connector",    "P3/P4 Connector",        "Interconnect Notes",
                             "J1 Interconnect", "J2 Interconnect", "J3 Interconnect",        "Interconnect Options 1",
                             "Interconnect Options 2"};
    // Both sizes are checked before the loop, which then indexes the sheets and the list by title
    // number.
    QCOMPARE(panel->connectorMaps.size(), titles.size());
    QCOMPARE(panel->sheetList->count(), titles.size());
    for (int i = 0; i < titles.size(); ++i) {
        ConnectorMapWidget *sheet = panel->connectorMaps.at(i);
        QCOMPARE(sheet->title, titles.at(i));
        QCOMPARE(panel->sheetList->item(i)->text(), titles.at(i));
        QCOMPARE(sheet->drawing, QStringLiteral("va38002"));
        QCOMPARE(sheet->revision, QStringLiteral("REV A"));
        QCOMPARE(sheet->family, QStringLiteral("va38"));
        QVERIFY2(sheet->formName().startsWith(VCore::programPath(QStringLiteral("products/va38002/"))),
                 qPrintable(sheet->formName()));
        QVERIFY2(QFile::exists(sheet->formName()), qPrintable(sheet->formName()));
    }
    // Stands ready to press Ok on a message box while the three jobs are prepared, so none can
    // hold up the test. The last check then requires that none appeared, and shows its text if one
    // did.
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    const ConnectorMapWidget::Job p1 = panel->connectorMaps.at(0)->prepareJob();
    QCOMPARE(sheetFieldValue(p1.values, QStringLiteral("12")), QStringLiteral("UNSWITCHED RX HI"));
    QCOMPARE(sheetFieldValue(p1.values, QStringLiteral("31")), QStringLiteral("UNSWITCHED RX LO"));
    QVERIFY(p1.pdf.contains(QLatin1String("/pdfs/va38002/")));
    const ConnectorMapWidget::Job j1 = panel->connectorMaps.at(4)->prepareJob();
    // The sheet must print the same text as the model gives for this contact, and that text must
    // begin with the name of the radio chosen in row 123.
    QCOMPARE(sheetFieldValue(j1.values, QStringLiteral("IF8")), product->model->interfaceText(3, 8));
    QVERIFY(sheetFieldValue(j1.values, QStringLiteral("IF8")).startsWith(
        product->model->data(product->model->index(123, 0), CvnModel::RtNameRole).toString()));
    const ConnectorMapWidget::Job options2 = panel->connectorMaps.at(8)->prepareJob();
    QCOMPARE(sheetFieldValue(options2.values, QStringLiteral("DOCNO")), QStringLiteral("VA38-002 INTERCONNECT REV A."));
    QVERIFY2(!answer.answered(), qPrintable(answer.text()));
}

void tst_Va38002Product::frontPanel_newLegendsSavedAndReopened_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<int>("key");
    // Each revision is paired with one of the two confirming keys, so two rows cover both
    // revisions and both keys without running every combination.
    QTest::newRow("rev1 Enter") << 1 << int(Qt::Key_Enter);
    QTest::newRow("rev2 Return") << 2 << int(Qt::Key_Return);
}

// Legends made on the front panel with New...: the same one on the first two transceivers, one of
// the user's own on the fifth and the sixth blanked; with the radios' levels moved, saved and
// opened again.
void tst_Va38002Product::frontPanel_newLegendsSavedAndReopened()
{
    QFETCH(int, revision);
    QFETCH(int, key);
    // The sixth legend is blanked with two spaces, not with an empty string. The last list holds
    // the rows of the levels to move; it leaves out 44 and 63, for which the create test expects
    // no fields in revision 2.
    LegendFiles::newLegendsSavedAndReopened(revision, key,
                                            {{3, QStringLiteral("FM1")},
                                             {4, QStringLiteral("FM1")},
                                             {5, QStringLiteral("AB12")},
                                             {6, QStringLiteral("  ")}},
                                            {41, 42, 43, 60, 61, 62});
}

void tst_Va38002Product::read_erasedOrBlankUnitSavedAndReopened_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<int>("filler");
    // Each revision is read with both fillers: every byte FFh, then every byte 00h.
    QTest::newRow("rev1 erased") << 1 << 0xFF;
    QTest::newRow("rev1 blank") << 1 << 0x00;
    QTest::newRow("rev2 erased") << 2 << 0xFF;
    QTest::newRow("rev2 blank") << 2 << 0x00;
}

// What a read of a unit whose chips hold FFh or 00h shows is saved and opened again unchanged.
void tst_Va38002Product::read_erasedOrBlankUnitSavedAndReopened()
{
    QFETCH(int, revision);
    QFETCH(int, filler);
    // The product stays owned here while it is saved and opened again, as the helper takes it by
    // reference.
    const auto product = LegendFiles::readOfFilledUnit(revision, filler);
    LegendFiles::savedAndReopened(*product, revision, QStringLiteral("files/unit.cvn"));
}

// The class has Q_OBJECT in a .cpp file, so moc's output must be included after the class
// definition for its meta-object to be built.
CORVANE_TEST_MAIN(tst_Va38002Product)
#include "tst_va38002product.moc"
