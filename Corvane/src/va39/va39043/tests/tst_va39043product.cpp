// The VA39-043 product classes of both revisions without a link: what creation builds, the
// fourteen panels the user sees and what they hide, the sheets and the product commands.
#ifndef Q_MOC_RUN
#include "alertspanel.h"
#include "connectormapwidget.h"
#include "cvnbuttonlegend.h"
#include "cvnbuttonlistwidget.h"
#include "cvnoptions.h"
#include "cvnproductwidgets.h"
#include "cvnrtcombobox.h"
#include "cvnslider.h"
#include "cvnwidget.h"
#include "device.h"
#include "graphicsview.h"
#include "identityproxyfield.h"
#include "lightingpanel.h"
#include "productinterface.h"
#include "rtsfile.h"
#include "scrollablegroupbox.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va39001interface.h"
#include "va39001interfacev2.h"
#include "va39001pinconfigurationpanel.h"
#include "va39001rtspanel.h"
#include "va39001sectionpanels.h"
#include "va39043.h"
#include "va39043model.h"
#include "va39043modelv2.h"
#include "va39043panels.h"
#include "va39043v2.h"
#include "vcore.h"

#include <QAction>
#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>
#endif

namespace {

// Revision 2 gives a Va39043v2 and other numbers give the base class, both through a base pointer
// that the caller owns. afterCreated() is a step of its own after construction, and the tests
// touch the model, widgets and panels only once it has run.
std::unique_ptr<Va39043> makeVa39043(int revision)
{
    std::unique_ptr<Va39043> product;
    if (revision == 2)
        product = std::make_unique<Va39043v2>();
    else
        product = std::make_unique<Va39043>();
    product->afterCreated();
    return product;
}

// Reads the edit role, so the tests compare the stored value and not the caption shown for it. The
// base class parameter lets it serve both revisions.
QVariant va39043Value(const Va39001 &product, int row)
{
    return product.model->data(product.model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole);
}

// The rows of the controls in a layout, in order; "note" for a note label.
QStringList va39043LayoutContents(QLayout *layout)
{
    // Controls 43 and 44 followed by a note label give {"43", "44", "note"}. Other widgets are
    // passed over without leaving a gap in the list.
    QStringList contents;
    for (int i = 0; i < layout->count(); ++i) {
        // widget() is null for a spacer or a nested layout. qobject_cast passes the null on and
        // the second branch tests for it, so such items are skipped and nested layouts are not
        // searched.
        QWidget *widget = layout->itemAt(i)->widget();
        if (const auto *control = qobject_cast<const CvnWidget *>(widget))
            contents << QString::number(control->section());
        else if (widget && widget->objectName() == QLatin1String("noteLabel"))
            contents << QStringLiteral("note");
    }
    return contents;
}

QLabel *va39043TitleLabel(ScrollableGroupBox *box)
{
    // The search stops at direct children so that the title of a box nested inside this one is not
    // returned instead.
    return box->findChild<QLabel *>(QStringLiteral("titleLabel"), Qt::FindDirectChildrenOnly);
}

} // namespace

// Each test builds its own product, so a value changed in one does not reach the next. Only the
// staged files, the global options and the opened RTS files from initTestCase() are shared.
class tst_Va39043Product : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // Qt Test pairs this slot with the test by its _data suffix and runs the test once per row, so
    // the two names must change together.
    void create_buildsProductOfItsRevision_data();
    void create_buildsProductOfItsRevision();
    void panels_idsTitlesAndNoCvrPanel();
    void tapeLevels_outputLevelOnly_userMovesIt();
    void pinConfiguration_onlyJ2Pin12_userCannotPickSecond();
    void receiveAndVoxPanels_directTwoNoteNoOutputNoVoxNote();
    void sheets_va39043FolderAndRevision();
    void frontPanel_ownFaceplate_userPicksLegend();
    void runCommand_buttonLegends();

private:
    // Kept out of the slots because Qt Test would otherwise take it for a test.
    void showAndWait(QWidget *panel);
};

// Runs once before the tests. A failed QVERIFY here makes Qt Test skip them all, so missing tables
// show up as one failure and not as many misleading ones.
void tst_Va39043Product::initTestCase()
{
    QVERIFY(StagedFiles::installLevelTables());
    QVERIFY(StagedFiles::install(QStringLiteral("products/va39001/va39001-v2.dat")));
    // The test object owns the options through the parent argument, so they outlive the products,
    // which are local to the tests.
    g_cvnOptions = new CvnOptions(QStringList(), this);
    g_cvnOptions->setShowMessages(false);
    RtsFile::instance()->openFiles();
}

// isVisible() is true only when all the parents are shown too, so the visibility checks need this
// call first. A timeout marks the test as failed but returns only from this helper, and the caller
// carries on.
void tst_Va39043Product::showAndWait(QWidget *panel)
{
    panel->resize(1000, 700);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel));
}

void tst_Va39043Product::create_buildsProductOfItsRevision_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<QString>("className");
    QTest::newRow("rev1") << 1 << "Va39043";
    QTest::newRow("rev2") << 2 << "Va39043v2";
}

void tst_Va39043Product::create_buildsProductOfItsRevision()
{
    QFETCH(int, revision);
    QFETCH(QString, className);
    const auto product = makeVa39043(revision);
    // metaObject() is virtual and gives the name of the real class, though the pointer is to the
    // base class.
    QCOMPARE(QString::fromLatin1(product->metaObject()->className()), className);
    QCOMPARE(product->objectName(), QStringLiteral("VA39-043"));
    QCOMPARE(product->iconName(), QStringLiteral(":icons/va39001"));
    QVERIFY(product->isProgrammable());
    QVERIFY(qobject_cast<Va39043Model *>(product->model));
    // Comparing two bools checks both directions: revision 2 must have the v2 model and revision 1
    // must not.
    QCOMPARE(bool(qobject_cast<Va39043Modelv2 *>(product->model)), revision == 2);
    QCOMPARE(product->model->modelVersion(), revision);
    QCOMPARE(bool(qobject_cast<Va39001Interfacev2 *>(product->productInterface)), revision == 2);
    // Binding for revision 1 only. For revision 2 the right side is already true, and the line
    // before has checked the interface.
    QVERIFY(qobject_cast<Va39001Interface *>(product->productInterface) || revision == 2);

    // The second revision keeps a copy of every potentiometer level in the I/O expander.
    int copies = 0;
    // Each proxy found must sit on the device at bus 1, address 0xAA. qAsConst keeps the loop from
    // detaching the shared list.
    for (Field *field : qAsConst(product->fields)) {
        if (auto *proxy = qobject_cast<IdentityProxyField *>(field)) {
            QCOMPARE(proxy->device(), product->productInterface->device(1, 0xAA));
            ++copies;
        }
    }
    // Revision 1 must have no proxies at all, while for revision 2 one is enough to pass.
    QCOMPARE(copies > 0, revision == 2);

    // Alert recording as on the VA39-001: three alerts.
    AlertsPanel *alerts = product->alertsPanel();
    QVERIFY(alerts);
    // The cast to the base class gives both sides the same type, which QCOMPARE needs.
    QCOMPARE(static_cast<SectionPanel *>(alerts), product->panels.at(7));
    QCOMPARE(alerts->recordAction()->text(), QStringLiteral("Record VA39-043 Alerts..."));
    QVERIFY(product->actions.contains(alerts->recordAction()));
    QCOMPARE(alerts->waveObjects().size(), 3);

    // create() hands over a raw pointer, so the unique_ptr takes charge of deleting it. The copy
    // must be of the same revision as the product asked.
    std::unique_ptr<CvnProduct> copy(product->create());
    QCOMPARE(QString::fromLatin1(copy->metaObject()->className()), className);
    // Past the last id nothing is made.
    const QList<SectionPanel *> before = product->panels;
    product->createPanel(14);
    product->createPanel(15);
    QCOMPARE(product->panels, before);
}

void tst_Va39043Product::panels_idsTitlesAndNoCvrPanel()
{
    const auto product = makeVa39043(1);
    QCOMPARE(product->panelCount(), 14);
    QCOMPARE(product->panels.size(), 14);
    // The VA39-001 pages in their order, the CVR page left out and the music page as the tape's.
    Va39001 base;
    base.afterCreated();
    QStringList titles;
    // Id 9 is left out, so later pages move up by one: base id 10 is expected at position 9 and
    // base id 14 at position 13. Titles are read from a live VA39-001, so a renamed page there
    // needs no change here.
    for (int id : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14})
        titles << (id == Va39001::MusicPanelId ? QStringLiteral("Tape Levels") : base.panels.at(id)->title);
    QStringList shown;
    for (SectionPanel *panel : qAsConst(product->panels))
        shown << panel->title;
    QCOMPARE(shown, titles);
    // Equal titles do not prove the right class, so these casts pin down the type at the positions
    // that matter to other code, such as frontPanel() at 1 and connectorMapPanel() at 13.
    QVERIFY(qobject_cast<Va39043FrontPanel *>(product->panels.at(1)));
    QVERIFY(qobject_cast<Va39001RtsPanel *>(product->panels.at(2)));
    QVERIFY(qobject_cast<Va39043RxvrsPanel *>(product->panels.at(3)));
    QVERIFY(qobject_cast<Va39001PinConfigurationPanel *>(product->panels.at(6)));
    QVERIFY(qobject_cast<MusicPanel *>(product->panels.at(9)));
    QVERIFY(qobject_cast<IcsPanel *>(product->panels.at(10)));
    QVERIFY(qobject_cast<LightingPanel *>(product->panels.at(11)));
    QVERIFY(qobject_cast<VoxPanel *>(product->panels.at(12)));
    QVERIFY(qobject_cast<Va39043ConnectorMapPanel *>(product->panels.at(13)));
    QCOMPARE(static_cast<SectionPanel *>(product->frontPanel()), product->panels.at(1));
    QCOMPARE(static_cast<SectionPanel *>(product->connectorMapPanel()), product->panels.at(13));
    for (SectionPanel *panel : qAsConst(product->panels))
        QVERIFY2(!qobject_cast<CvrPanel *>(panel), qPrintable(panel->title));

    // The RTs page lists five transceivers, seven receivers, the PA and no CVR radio.
    auto *rts = qobject_cast<Va39001RtsPanel *>(product->panels.at(2));
    QCOMPARE(rts->transceiversWidget->findChildren<CvnRtComboBox *>().size(), 5);
    QCOMPARE(rts->receiversWidget->findChildren<CvnRtComboBox *>().size(), 7);
    QCOMPARE(rts->pasWidget->findChildren<CvnRtComboBox *>().size(), 1);
}

void tst_Va39043Product::tapeLevels_outputLevelOnly_userMovesIt()
{
    const auto product = makeVa39043(1);
    auto *tape = qobject_cast<MusicPanel *>(product->panels.at(9));
    QCOMPARE(tape->title, QStringLiteral("Tape Levels"));
    QCOMPARE(tape->objectName(), QStringLiteral("MusicPanel"));
    QCOMPARE(tape->group, QStringLiteral("Music"));
    QCOMPARE(tape->iconName, QStringLiteral(":icons/music"));
    QCOMPARE(va39043TitleLabel(tape->outputLevelBox)->text(), QStringLiteral("Tape Output Level"));
    showAndWait(tape);
    // The panel has been shown by now, so a box that is not visible was hidden on purpose and is
    // not just waiting for its parent.
    QVERIFY(!tape->settingsBox->isVisible());
    QVERIFY(tape->outputLevelBox->isVisible());
    QVERIFY(va39043TitleLabel(tape->outputLevelBox)->isVisible());

    // The user moves the output level with the keyboard.
    auto *level = qobject_cast<CvnSlider *>(product->widgets->widget(Va39001Model::MusicOutputLevelRow));
    QVERIFY(level);
    QVERIFY(level->isVisible());
    const QVariant before = va39043Value(*product, Va39001Model::MusicOutputLevelRow);
    // Focus arrives through the event loop, so the test waits for it before sending the key.
    level->slider->setFocus();
    QTRY_VERIFY(level->slider->hasFocus());
    // Picks a direction with room to move: from position 0 it presses Right, from 5 it presses
    // Left. A key pressed against the end stop would leave the value as it was and fail the next
    // check.
    QTest::keyClick(level->slider, level->position() > 0 ? Qt::Key_Left : Qt::Key_Right);
    QTRY_VERIFY(va39043Value(*product, Va39001Model::MusicOutputLevelRow) != before);
}

void tst_Va39043Product::pinConfiguration_onlyJ2Pin12_userCannotPickSecond()
{
    const auto product = makeVa39043(1);
    auto *pins = qobject_cast<Va39001PinConfigurationPanel *>(product->panels.at(6));
    showAndWait(pins);
    QVERIFY(!pins->multiFunctionSwitchBox->isVisible());
    QVERIFY(!pins->j1ContactsBox->isVisible());
    QVERIFY(pins->j2ContactsBox->isVisible());
    // Also after the rows change, as after a read or a new file.
    for (const bool renewed : {false, true}) {
        if (renewed) {
            product->model->newFile();
            product->model->setCurrentValue(Va39001Model::J2Pin6Row, 1);
        }
        // Checks eight rows one by one, since the J2 box itself is visible and says nothing about
        // the controls inside it.
        for (int row = 57; row <= 64; ++row) {
            CvnWidget *control = product->widgets->widget(row);
            QVERIFY(control);
            QVERIFY2(control->isVisible() == (row == Va39001Model::J2Pin12Row), qPrintable(QString::number(row)));
        }
    }

    // Two choices, the second not to be picked: a click on it changes nothing.
    CvnWidget *pin12 = product->widgets->widget(Va39001Model::J2Pin12Row);
    // findChildren lists direct siblings in the order they were added, so index 0 is the first
    // choice, the one stored as value 0.
    const QList<QRadioButton *> buttons = pin12->findChildren<QRadioButton *>();
    QCOMPARE(buttons.size(), 2);
    QCOMPARE(buttons.at(0)->text(), QStringLiteral("ALERT 2 KEY INPUT"));
    QVERIFY(buttons.at(0)->isChecked());
    QVERIFY(buttons.at(0)->isEnabled());
    QVERIFY(!buttons.at(1)->isEnabled());
    // A disabled button ignores the mouse, so both the stored value and the checked button must
    // stay as they were.
    QTest::mouseClick(buttons.at(1), Qt::LeftButton);
    QCOMPARE(va39043Value(*product, Va39001Model::J2Pin12Row).toInt(), 0);
    QVERIFY(buttons.at(0)->isChecked());
}

void tst_Va39043Product::receiveAndVoxPanels_directTwoNoteNoOutputNoVoxNote()
{
    const auto product = makeVa39043(1);
    auto *receive = qobject_cast<Va39043RxvrsPanel *>(product->panels.at(3));
    // Checks the order and not just the presence: the note must come last, directly after the
    // control of row 44.
    const QStringList inputs = va39043LayoutContents(receive->inputLevelsLayout);
    QCOMPARE(inputs.last(), QStringLiteral("note"));
    QCOMPARE(inputs.at(inputs.size() - 2), QStringLiteral("44"));
    auto *note = receive->inputLevelsBox->findChild<QLabel *>(QStringLiteral("noteLabel"));
    QVERIFY(note);
    QCOMPARE(note->text(), QStringLiteral("DIRECT2 &nbsp;&nbsp;&nbsp;&nbsp;&nbsp;Default Receiver : "
                                          "&nbsp;&nbsp;&nbsp;&nbsp;<b>Note:</b> DIRECT 2 Rated Input Level "
                                          "is fixed (Not Adjustable)"));
    QCOMPARE(note->textFormat(), Qt::RichText);
    showAndWait(receive);
    QVERIFY(!receive->outputLevelBox->isVisible());
    QVERIFY(receive->audioDetectorBox->isVisible());
    QVERIFY(note->isVisible());

    auto *vox = qobject_cast<VoxPanel *>(product->panels.at(12));
    showAndWait(vox);
    QVERIFY(vox->dropCordBox->isVisible());
    const QList<QLabel *> notes = vox->findChildren<QLabel *>(QStringLiteral("noteLabel"));
    // The note label still exists on the VOX page, so the test asks for exactly one and then that
    // it is hidden.
    QCOMPARE(notes.size(), 1);
    QVERIFY(!notes.first()->isVisible());
}

void tst_Va39043Product::sheets_va39043FolderAndRevision()
{
    const auto product = makeVa39043(2);
    ConnectorMapPanel *maps = product->connectorMapPanel();
    QVERIFY(maps);
    QCOMPARE(maps->connectorMaps.size(), 8);
    // Each of the eight sheets is checked, as one left with the VA39-001 values would be easy to
    // miss.
    for (ConnectorMapWidget *sheet : qAsConst(maps->connectorMaps)) {
        QCOMPARE(sheet->drawing, QStringLiteral("va39043"));
        QCOMPARE(sheet->revision, QStringLiteral("REV A"));
        QVERIFY(sheet->formName().startsWith(VCore::programPath(QStringLiteral("products/va39043/"))));
    }
}

void tst_Va39043Product::frontPanel_ownFaceplate_userPicksLegend()
{
    const auto product = makeVa39043(1);
    auto *front = qobject_cast<Va39043FrontPanel *>(product->frontPanel());
    QVERIFY(front);
    QCOMPARE(front->backgroundPixmap, QStringLiteral(":/images/va39043faceplate"));
    QVERIFY(front->backgroundItem);
    // A resource that fails to load gives an empty pixmap, so the size also proves that the
    // faceplate was found.
    QCOMPARE(front->backgroundItem->pixmap().size(), QSize(980, 321));
    showAndWait(front);

    // Legend 13 offers the tape legend only; the user clears it and the J2 pin 6 label follows.
    const int row = 13;
    auto *legend = qobject_cast<CvnButtonLegend *>(product->widgets->widget(row));
    QVERIFY(legend);
    QGraphicsProxyWidget *proxy = front->proxies.value(row);
    GraphicsView *view = front->view;
    // The click goes to the viewport, so the legend must be scrolled into it first. mapFromScene()
    // then turns the scene position into viewport pixels.
    view->centerOn(legend->textItem);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->mapFromScene(legend->textItem->sceneBoundingRect().center()));
    // The proxy carries the list of choices into the scene and is visible only some time after the
    // click.
    QTRY_VERIFY(proxy->isVisible());
    // value(0) gives null when nothing matches, where at(0) would stop the program, so QVERIFY can
    // report it.
    QListWidgetItem *entry = legend->listWidget->findItems(QStringLiteral("----"), Qt::MatchExactly).value(0);
    QVERIFY(entry);
    QVERIFY(!legend->listWidget->findItems(QStringLiteral("TAPE"), Qt::MatchExactly).isEmpty());
    QVERIFY(legend->listWidget->findItems(QStringLiteral("XMIT"), Qt::MatchExactly).isEmpty());
    // The entry's position goes from the list's viewport to the list widget, then through the
    // proxy to the scene. Leaving out the first step would miss by the width of the list's frame.
    const QPointF inScene = proxy->mapToScene(QPointF(legend->listWidget->viewport()->mapTo(
        legend->listWidget, legend->listWidget->visualItemRect(entry).center())));
    // Must come before mapFromScene(), because scrolling changes which viewport pixel the scene
    // point falls on.
    view->ensureVisible(QRectF(inScene, QSizeF(1, 1)));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->mapFromScene(inScene));
    QTRY_COMPARE(va39043Value(*product, row).toString(), QStringLiteral("----"));
    // Choice 1 of pin 6 carries the legend's text in brackets, so clearing the legend must change
    // this caption without the pin's row being set.
    QCOMPARE(product->model->labelDisplayRole(Va39001Model::J2Pin6Row, 1).toString(),
             QStringLiteral("MF SW 2 OUTPUT (----)"));
}

void tst_Va39043Product::runCommand_buttonLegends()
{
    const auto product = makeVa39043(1);
    const QStringList legends = product->runCommand({QStringLiteral("getbuttonlegends")}).toStringList();
    // The order counts as well as the names. TAPE is the thirteenth entry, in line with legend 13
    // in the front panel test.
    QCOMPARE(legends, (QStringList{"COM1", "COM2", "AUX", "FM1", "FM2", "NAV1", "ADF1", "DME", "NAV2", "ADF2", "MKR",
                                   "EMER", "TAPE", "MUIO", "CALL", "NORM", "OFF", "TX", "PA"}));
    // The front panel's picture is the VA39-043 faceplate.
    const QByteArray png = product->runCommand({QStringLiteral("getfrontpanelpixmap")}).toByteArray();
    QImage picture;
    QVERIFY(picture.loadFromData(png, "PNG"));
    QVERIFY(picture.width() >= 980);
}

// The moc file has to be included below because the class with Q_OBJECT is declared in this source
// file and not in a header.
CORVANE_TEST_MAIN(tst_Va39043Product)
#include "tst_va39043product.moc"
