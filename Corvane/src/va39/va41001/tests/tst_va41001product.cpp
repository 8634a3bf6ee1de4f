// The VA41-001 product without a link: its panels, the virtual front panel's places, tools and
// legend lock, its report sections, the call and transmit legends, and its section panels.
#ifndef Q_MOC_RUN
#include "alertspanel.h"
#include "connectormapwidget.h"
#include "consolewidget.h"
#include "cvnbuttonlegend.h"
#include "cvncheckbox.h"
#include "cvnknob.h"
#include "cvnoptions.h"
#include "cvnproductwidgets.h"
#include "cvnradiobutton.h"
#include "cvnrotaryknob.h"
#include "cvntoggleswitch.h"
#include "graphicsview.h"
#include "lightingpanel.h"
#include "modalanswerer.h"
#include "rtsfile.h"
#include "scrollablegroupbox.h"
#include "setupsectionpanel.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va39001rtspanel.h"
#include "va39001sectionpanels.h"
#include "va41001.h"
#include "va41001frontpanel.h"
#include "va41001model.h"
#include "va41001panels.h"
#include "va41001remotecontrol.h"
#include "vled.h"
#include "vprocess.h"

#include <QAction>
#include <QCheckBox>
#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsTextItem>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextStream>
#include <QToolBar>

#include <memory>
#endif

namespace {

// A product of the test's own, with its second creation step done. Each caller gets a separate
// model, so rows changed in one test do not reach the next, and the unique_ptr deletes the product
// when the test returns.
std::unique_ptr<Va41001> makeVa41001()
{
    auto product = std::make_unique<Va41001>();
    product->afterCreated();
    return product;
}

// The panel is found by its id in the panel list. The result is null when that place holds nothing
// or a panel of another class; create_panelsInIdOrder checks for this, the other tests use the
// pointer straight away.
Va41001FrontPanel *va41001Front(const Va41001 &product)
{
    return qobject_cast<Va41001FrontPanel *>(product.panels.value(Va41001::VirtualFrontPanelId));
}

// Widgets are numbered like the model's rows, so legend 9 is the widget of row 9. A row whose
// widget is not a legend gives null.
CvnButtonLegend *va41001Legend(const Va41001 &product, int row)
{
    return qobject_cast<CvnButtonLegend *>(product.widgets->widget(row));
}

// Writes column 0 in the edit role, past the widgets. A test uses it where a value should come
// from the program and not from a user's click or key.
void va41001SetRow(Va41001 &product, int row, const QVariant &value)
{
    product.model->setData(product.model->index(row, 0), value, Qt::EditRole);
}

// The first character's format of a legend as the scene shows it.
QTextCharFormat va41001LegendFormat(const CvnButtonLegend *legend)
{
    // An empty document still has one block, but no fragment in it. Testing atEnd first keeps an
    // invalid fragment from being read; the default format returned then is not an anchor, so the
    // format checks fail plainly.
    const QTextBlock block = legend->textItem->document()->begin();
    QTextBlock::iterator it = block.begin();
    return it.atEnd() ? QTextCharFormat() : it.fragment().charFormat();
}

// The list holds names and values in turn, as in "12", "NAV5 RX HI". Stepping by two compares
// names with names, so a value that reads like a name is not taken for one. The bound i + 1 leaves
// out a last name without a value, and an unknown name gives a null string.
QString va41001SheetField(const QStringList &replacements, const QString &name)
{
    for (int i = 0; i + 1 < replacements.size(); i += 2) {
        if (replacements.at(i) == name)
            return replacements.at(i + 1);
    }
    return QString();
}

} // namespace

// The slots share the options, the staged files and the working folder set up by initTestCase.
// Products are made inside the slots, so the tests do not depend on one another's rows.
class tst_Va41001Product : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void create_panelsInIdOrder();
    void withoutControlPort_actionSaysSoAndNoteShown();
    void frontPanel_placesControlsOnThePicture();
    void frontPanel_toolsRow();
    void legendLock_userChecksBox_legendsLocked();
    void frontPanel_printAndCompare();
    void callAndTxStates_colourLegends();
    void pinConfiguration_hidesOnEveryShow();
    void sidetoneAndVoxTexts();
    void connectorMaps_va41001SheetFilled();

private:
    QString print(const SectionPanel *panel, const SectionPanel *other) const;
};

void tst_Va41001Product::initTestCase()
{
    // The files and the global options are put in place before any slot makes a product. The P1
    // sheet staged here is the one that the connector map test fills later.
    QVERIFY(StagedFiles::installLevelTables());
    QVERIFY(StagedFiles::install(QStringLiteral("products/va41001/p1connector.cvnt")));
    // The test object is the parent and deletes the options at its end. They are made from an
    // empty list and no port is set on them, which withoutControlPort_actionSaysSoAndNoteShown
    // counts on.
    g_cvnOptions = new CvnOptions(QStringList(), this);
    g_cvnOptions->setShowMessages(false);
    RtsFile::instance()->openFiles();
    // mkpath also succeeds when the folder is already there, so a second run passes. Making the
    // program folder current lets relative paths resolve inside it.
    QVERIFY(QDir(VCore::programFolder()).mkpath(QStringLiteral("tmp")));
    QVERIFY(QDir::setCurrent(VCore::programFolder()));
}

// Returns the panel's report as text. The second panel is the one compared with: given the panel
// itself, the report carries no difference marks; given another product's panel, differing rows
// are marked.
QString tst_Va41001Product::print(const SectionPanel *panel, const SectionPanel *other) const
{
    QString html;
    QTextStream stream(&html);
    panel->output(stream, other);
    stream.flush();
    return html;
}

void tst_Va41001Product::create_panelsInIdOrder()
{
    const auto product = makeVa41001();
    QCOMPARE(product->objectName(), QStringLiteral("VA41-001"));
    QVERIFY(qobject_cast<Va41001Model *>(product->model));
    QVERIFY(product->isProgrammable());
    // Panel ids are places in this list, 0 to 14. Inserting a panel in the middle shifts every id
    // after it, so the checks below pin the class at each place.
    QCOMPARE(product->panelCount(), 15);
    QCOMPARE(product->panels.size(), 15);
    QVERIFY(qobject_cast<Setup1SectionPanel *>(product->panels.at(0)));
    auto *control = qobject_cast<SetupSectionPanel *>(product->panels.at(1));
    QVERIFY(control);
    QCOMPARE(control->objectName(), QStringLiteral("setupcontrolpanel"));
    QCOMPARE(control->title, QStringLiteral("Corvane Setup - Product Control"));
    QCOMPARE(control->renderingPixMapName, QStringLiteral(":/images/VA41-001 ProductControl"));
    // A pixmap from a missing resource is null, so this shows that the picture is really built in
    // and not just named.
    QVERIFY(!QPixmap(control->renderingPixMapName).isNull());
    QVERIFY(va41001Front(*product));
    QVERIFY(qobject_cast<Va39001RtsPanel *>(product->panels.at(3)));
    QVERIFY(qobject_cast<Va39002RxvrsPanel *>(product->panels.at(4)));
    QVERIFY(qobject_cast<TxvrsPanel *>(product->panels.at(5)));
    QVERIFY(qobject_cast<Va41001SideTonesPanel *>(product->panels.at(6)));
    QVERIFY(qobject_cast<Va41001PinConfigPanel *>(product->panels.at(7)));
    QVERIFY(qobject_cast<AlertsPanel *>(product->panels.at(8)));
    QVERIFY(qobject_cast<AudioMutePanel *>(product->panels.at(9)));
    QVERIFY(qobject_cast<CvrPanel *>(product->panels.at(10)));
    QVERIFY(qobject_cast<MusicPanel *>(product->panels.at(11)));
    QVERIFY(qobject_cast<IcsPanel *>(product->panels.at(12)));
    QVERIFY(qobject_cast<Va41001VoxPanel *>(product->panels.at(13)));
    QVERIFY(qobject_cast<Va41001ConnectorMapPanel *>(product->panels.at(14)));
    // The product has no lighting panel at any id. The cast would also find a class derived from
    // it.
    for (SectionPanel *panel : product->panels)
        QVERIFY(!qobject_cast<LightingPanel *>(panel));
    // The accessors must hand out the very panels of the list, not copies. The casts bring both
    // sides to one pointer type, which QCOMPARE needs.
    QCOMPARE(static_cast<SectionPanel *>(product->frontPanel()), product->panels.at(2));
    QCOMPARE(static_cast<SectionPanel *>(product->alertsPanel()), product->panels.at(8));
    QCOMPARE(static_cast<SectionPanel *>(product->connectorMapPanel()), product->panels.at(14));
    QCOMPARE(product->alertsPanel()->recordAction()->text(), QStringLiteral("Record VA41-001 Alerts..."));
    QVERIFY(product->remoteControl());
    // With the product as parent, the remote control is deleted along with it. Creating the
    // product does not open the link.
    QCOMPARE(product->remoteControl()->parent(), product.get());
    QVERIFY(!product->remoteControl()->isOpen());

    // create returns a new product that the caller owns, hence the unique_ptr. The class name
    // comes from the object's own meta object, so a create that made a base class would show here.
    std::unique_ptr<CvnProduct> copy(product->create());
    QCOMPARE(QString::fromLatin1(copy->metaObject()->className()), QStringLiteral("Va41001"));
}

void tst_Va41001Product::withoutControlPort_actionSaysSoAndNoteShown()
{
    // The precondition of this test: port number 0 stands for no port set.
    QCOMPARE(g_cvnOptions->comPort2Number(), 0);
    const auto product = makeVa41001();
    Va41001FrontPanel *front = va41001Front(*product);
    QCOMPARE(front->enableRemoteControlAction->text(), QStringLiteral("Set Product Control Port in Options menu."));
    // The answerer has to exist before the action is triggered, because a modal box holds up
    // trigger until somebody closes it.
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    front->enableRemoteControlAction->trigger();
    QVERIFY(answer.answered());
    QCOMPARE(answer.title(), QStringLiteral("Note"));
    QCOMPARE(answer.text(),
             QStringLiteral("The com port to use for control of the VA41-001 has not been set in the Corvane Options."));
    // After the note everything is as before: the link closed, its LED off, the settings actions
    // disabled and the action's text still the hint to set a port.
    QVERIFY(!product->remoteControl()->isOpen());
    QVERIFY(!front->linkLed->isChecked());
    for (QAction *action : front->settingsActions())
        QVERIFY(!action->isEnabled());
    QCOMPARE(front->enableRemoteControlAction->text(), QStringLiteral("Set Product Control Port in Options menu."));
}

void tst_Va41001Product::frontPanel_placesControlsOnThePicture()
{
    const auto product = makeVa41001();
    Va41001FrontPanel *front = va41001Front(*product);
    QCOMPARE(front->title, QStringLiteral("Virtual Front Panel"));
    QCOMPARE(front->backgroundPixmapName(), QStringLiteral(":/images/VA41-001 Virtual Panel"));
    // The positions checked below are scene coordinates on this picture. A picture that failed to
    // load would have the size 0 by 0.
    QCOMPARE(front->backgroundItem->pixmap().size(), QSize(980, 555));

    // Legend 9 at the end of the first line, its choices beside it (hidden until clicked).
    CvnButtonLegend *legend9 = va41001Legend(*product, 9);
    QVERIFY(legend9->textItem->isVisible());
    QCOMPARE(legend9->textItem->pos(), QPointF(798, 18));
    // The choices sit ten to the right of and ten below their legend: 798 + 10 is 808, and 18 + 10
    // is 28.
    QCOMPARE(front->proxies.value(9)->pos(), QPointF(808, 28));
    QVERIFY(!front->proxies.value(9)->isVisible());
    QVERIFY(!va41001Legend(*product, 19)->textItem->isVisible());

    // The columns are 85 apart. On the first line the switch of row 106 is at 126, row 111 at 126
    // + 5 * 85 = 551 and row 114 at 126 + 8 * 85 = 806. Row 115 starts the second line at 126
    // again, 148 lower.
    const QMap<int, QPointF> switches{{106, {126, 61}}, {111, {551, 61}}, {112, {636, 61}}, {114, {806, 61}},
                                      {115, {126, 209}}, {116, {211, 209}}};
    for (auto it = switches.cbegin(); it != switches.cend(); ++it) {
        auto *lever = qobject_cast<CvnToggleSwitch *>(product->widgets->widget(it.key()));
        QVERIFY(lever);
        QCOMPARE(lever->pos(), it.value());
        // An item that belongs to no scene can still have the right position, so the scene is
        // compared too.
        QCOMPARE(lever->item->scene(), front->view->scene());
        // Of the switches in this map, rows 112 and 116 have a middle position.
        const bool threeWay = it.key() == 112 || it.key() == 116;
        QCOMPARE(lever->positionsCount(), threeWay ? 3 : 2);
        QCOMPARE(lever->item->pixmap().width(), it.key() >= 115 ? 50 : 48);
    }
    const QMap<int, QPointF> knobs{{102, {890, 34}}, {103, {616, 182}}, {104, {890, 182}}, {105, {436, 152}}};
    for (auto it = knobs.cbegin(); it != knobs.cend(); ++it) {
        auto *knob = qobject_cast<CvnKnob *>(product->widgets->widget(it.key()));
        QCOMPARE(knob->pos(), it.value());
        QCOMPARE(knob->item->scene(), front->view->scene());
        QCOMPARE(knob->item->pixmap().width(), it.key() == 105 ? 108 : 86);
    }
    // The selector's LED follows its position.
    auto *selector = qobject_cast<CvnRotaryKnob *>(product->widgets->widget(105));
    QCOMPARE(selector->led()->scene(), front->view->scene());
    QCOMPARE(selector->led()->pixmap().width(), 38);
    // The LED moves by the switches' column width: position 0 puts it at 130, position 3 at 130 +
    // 255 = 385 and position 5 at 555. That is four to the right of the switch of row 106 +
    // position. Setting the model's row must move both the knob and its LED.
    for (int position : {0, 3, 5}) {
        va41001SetRow(*product, 105, position);
        QCOMPARE(selector->value(), position);
        QCOMPARE(selector->led()->pos(), QPointF(130 + 85 * position, 105));
    }
    QVERIFY(front->statusText->toPlainText().isEmpty());
    QCOMPARE(front->statusText->pos(), QPointF(0, 455));
    QCOMPARE(front->statusText->font().family(), QStringLiteral("Courier"));
}

void tst_Va41001Product::frontPanel_toolsRow()
{
    const auto product = makeVa41001();
    Va41001FrontPanel *front = va41001Front(*product);
    QHBoxLayout *row = front->topRowLayout;
    // The order in the layout is the order on the screen, and the lock box is the product's own
    // widget, not a second one.
    QCOMPARE(row->itemAt(0)->widget(), front->linkLed);
    QCOMPARE(row->itemAt(1)->widget(), front->toolBar);
    QCOMPARE(row->itemAt(2)->widget(), product->widgets->widget(QStringLiteral("lockButtonLegends")));
    QCOMPARE(row->itemAt(3)->widget(), front->noteLabel);
    QCOMPARE(front->linkLed->color(), QColor(0, 255, 0));
    QCOMPARE(front->linkLed->shape(), VLed::Circular);
    QVERIFY(!front->linkLed->isChecked());
    QCOMPARE(front->linkLed->maximumSize(), QSize(36, 20));
    QStringList texts;
    for (QAction *action : front->toolBar->actions())
        texts << action->text();
    // The first action is left out of the texts because its text depends on the port setting. It
    // is compared as a pointer below.
    QCOMPARE(texts.mid(1), (QStringList{"Program Power Up Settings", "Read Power Up Settings",
                                        "Program Current Settings", "Read Current Settings"}));
    QCOMPARE(front->toolBar->actions().first(), front->enableRemoteControlAction);
    // The link's action stays enabled without a port, since triggering it is what brings up the
    // note about the missing port. The settings actions stay disabled while the link is closed.
    QVERIFY(front->enableRemoteControlAction->isEnabled());
    for (QAction *action : front->settingsActions())
        QVERIFY(!action->isEnabled());

    // The first group box is titled and shows its title above the picture.
    auto *box = front->findChild<ScrollableGroupBox *>();
    QCOMPARE(box, front->pictureBox);
    auto *title = box->findChild<QLabel *>(QStringLiteral("titleLabel"));
    QCOMPARE(title->text(), QStringLiteral("Legend Assignments"));
    // isHidden rather than isVisible: the panel has not been shown, and a child of an unshown
    // parent counts as not visible whatever its own state is.
    QVERIFY(!title->isHidden());
    // The console of the link sits hidden at the end of the panel.
    ConsoleWidget *console = product->remoteControl()->consoleWidget();
    // The remote control provides the console, but the panel is its parent widget, so it lies in
    // the panel's layout.
    QCOMPARE(console->parentWidget(), front);
    QVERIFY(console->isHidden());
    QCOMPARE(front->mainLayout->indexOf(console), front->mainLayout->count() - 1);
}

void tst_Va41001Product::legendLock_userChecksBox_legendsLocked()
{
    const auto product = makeVa41001();
    Va41001FrontPanel *front = va41001Front(*product);
    // The panel has to be a real, exposed window here: keyboard focus, mouse clicks and isVisible
    // on child widgets do not work without one.
    front->resize(1200, 760);
    front->show();
    QVERIFY(QTest::qWaitForWindowExposed(front));
    auto *lock = qobject_cast<CvnCheckBox *>(product->widgets->widget(QStringLiteral("lockButtonLegends")));
    QVERIFY(lock && lock->checkBox->isVisible());
    QVERIFY(front->noteLabel->isVisible());

    // Checked with the keyboard, as a user does.
    lock->checkBox->setFocus();
    QTRY_VERIFY(lock->checkBox->hasFocus());
    QTest::keyClick(lock->checkBox, Qt::Key_Space);
    // Row 101 holds the lock, so the box must reach the model before the legends are looked at.
    QTRY_COMPARE(product->model->data(product->model->index(101, 0), Qt::EditRole).toInt(), 1);
    for (int row = 1; row <= 18; ++row)
        QVERIFY2(!va41001Legend(*product, row)->textItem->isEnabled(), qPrintable(QString::number(row)));
    // The note shows while the legends are unlocked and goes away with the lock.
    QVERIFY(!front->noteLabel->isVisible());
    // A click on a locked legend opens nothing.
    CvnButtonLegend *legend = va41001Legend(*product, 10);
    GraphicsView *view = front->view;
    // Scrolls the legend into the viewport first. A click on a point outside it would miss the
    // legend, and the closed choices would then prove nothing about the lock.
    view->centerOn(legend->textItem);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->mapFromScene(legend->textItem->sceneBoundingRect().center()));
    QVERIFY(!front->proxies.value(10)->isVisible());

    QTest::mouseClick(lock->checkBox, Qt::LeftButton);
    QTRY_COMPARE(product->model->data(product->model->index(101, 0), Qt::EditRole).toInt(), 0);
    for (int row = 1; row <= 18; ++row)
        QVERIFY(va41001Legend(*product, row)->textItem->isEnabled());
    QVERIFY(front->noteLabel->isVisible());

    // A value from the program (a file read) locks them too.
    va41001SetRow(*product, 101, 1);
    QVERIFY(!va41001Legend(*product, 1)->textItem->isEnabled());
    QVERIFY(!front->noteLabel->isVisible());
}

void tst_Va41001Product::frontPanel_printAndCompare()
{
    const auto product = makeVa41001();
    Va41001FrontPanel *front = va41001Front(*product);
    // Compared with itself the panel has no differences, so this is the plain report.
    const QString printed = print(front, front);
    const int section = printed.indexOf(QStringLiteral("<h3>Toggle Switches and Volume Knobs</h3>\n<table>\n"));
    // The text from this heading on leaves the legend tables before it out of the row count. The
    // 15 rows are the model's rows 102 to 116.
    QVERIFY(section > 0);
    const QString rows = printed.mid(section);
    QCOMPARE(rows.count(QStringLiteral("<tr>")), 15);
    // The open quote is meant: the text matches both the class diff and the class diffsection, but
    // not notdiff.
    QVERIFY(!rows.contains(QStringLiteral("class='diff")));
    // Rows in row order: the RX volume first, the XMIT-ICS switch last.
    QVERIFY(rows.indexOf(QStringLiteral("RX Volume")) < rows.indexOf(QStringLiteral("TX Selector")));
    QVERIFY(rows.indexOf(QStringLiteral("TX Selector")) < rows.indexOf(QStringLiteral("XMIT-ICS Switch")));
    QCOMPARE(printed.count(QStringLiteral("<div")), printed.count(QStringLiteral("</div>")));

    const auto other = makeVa41001();
    QVERIFY(front->cmp(va41001Front(*other)));
    // Row 110 starts at 1, so 0 is a single difference. It must show in the panel's cmp as well as
    // in the whole product's.
    va41001SetRow(*other, 110, 0);
    QVERIFY(!front->cmp(va41001Front(*other)));
    QVERIFY(!product->cmp(other.get()));
    const QString compared = print(front, va41001Front(*other));
    const QString switches = compared.mid(compared.indexOf(QStringLiteral("<h3>Toggle Switches and Volume Knobs</h3>")));
    QVERIFY(compared.contains(QStringLiteral("<div class='diffsection'>\n<h3>Toggle Switches and Volume Knobs</h3>")));
    // One marked row and 14 unmarked ones make up the 15 rows of the table, so no row is lost or
    // printed twice in a comparison.
    QCOMPARE(switches.count(QStringLiteral("<tr class='diff'>")), 1);
    QCOMPARE(switches.count(QStringLiteral("<tr class='notdiff'>")), 14);
    const int diff = switches.indexOf(QStringLiteral("<tr class='diff'>"));
    // The switch's name must come after the start of the marked row and before the next row
    // starts. That ties the mark to the COM5 switch and not to a neighbour.
    QVERIFY(switches.indexOf(QStringLiteral("COM5 Switch"), diff) > diff);
    QVERIFY(switches.indexOf(QStringLiteral("COM5 Switch"), diff) < switches.indexOf(QStringLiteral("<tr"), diff + 1));
    QCOMPARE(compared.count(QStringLiteral("<div")), compared.count(QStringLiteral("</div>")));

    va41001SetRow(*other, 110, 1);
    QVERIFY(front->cmp(va41001Front(*other)));
    // With the value put back, the section loses its difference class too, not just its row.
    QVERIFY(print(front, va41001Front(*other)).contains(QStringLiteral("<div class='section'>\n<h3>Toggle Switches")));
}

void tst_Va41001Product::callAndTxStates_colourLegends()
{
    const auto product = makeVa41001();
    CvnButtonLegend *call = va41001Legend(*product, 15);
    CvnButtonLegend *tx = va41001Legend(*product, 18);
    // Kept as HTML so that a change of format shows as well as a change of text.
    const QString callBefore = call->textItem->toHtml();
    // The program starts with neither state: a first report of not active changes nothing.
    product->onCallActive(false);
    product->onTxActive(false);
    QCOMPARE(call->textItem->toHtml(), callBefore);

    product->onCallActive(true);
    QCOMPARE(call->textItem->toPlainText(), QStringLiteral("CALL"));
    // The coloured legend keeps its anchor with the target btn, so it is still a link, though
    // without the underline.
    QTextCharFormat format = va41001LegendFormat(call);
    QVERIFY(format.isAnchor());
    QCOMPARE(format.anchorHref(), QStringLiteral("btn"));
    QCOMPARE(format.foreground().color(), QColor(0x79, 0xFF, 0x79));
    QCOMPARE(format.fontWeight(), int(QFont::Bold));
    QCOMPARE(format.font().pixelSize(), 17);
    QCOMPARE(format.fontUnderline(), false);
    // The other legend keeps its look.
    QVERIFY(va41001LegendFormat(tx).foreground().color() != QColor(0x79, 0xFF, 0x79));

    // The same state again changes nothing, even over a legend changed meanwhile.
    const QString callActive = call->textItem->toHtml();
    product->onCallActive(true);
    QCOMPARE(call->textItem->toHtml(), callActive);

    product->onCallActive(false);
    // Leaving the active state paints the legend white. This differs from the first report of not
    // active above, which left the legend's own look alone.
    QCOMPARE(va41001LegendFormat(call).foreground().color(), QColor(Qt::white));

    // Transmit on legend 18, with the legend's text escaped.
    va41001SetRow(*product, 18, QStringLiteral("T<X"));
    product->onTxActive(true);
    QCOMPARE(tx->textItem->toPlainText(), QStringLiteral("T<X"));
    QCOMPARE(va41001LegendFormat(tx).foreground().color(), QColor(0x79, 0xFF, 0x79));
    product->onTxActive(false);

    // An empty legend is not coloured in either state.
    va41001SetRow(*product, 15, QStringLiteral("----"));
    product->onCallActive(true);
    QCOMPARE(call->textItem->toPlainText(), QStringLiteral("----"));
    // The format is a copy, so it has to be fetched again after each change of state.
    format = va41001LegendFormat(call);
    QVERIFY(format.isAnchor());
    QVERIFY(format.foreground().color() != QColor(0x79, 0xFF, 0x79));
    // One of the two differing is enough: bold and 17 pixels together are the look of the active
    // state.
    QVERIFY(format.fontWeight() != int(QFont::Bold) || format.font().pixelSize() != 17);
    product->onCallActive(false);
    // Going back to not active must not paint the empty legend white either.
    QVERIFY(va41001LegendFormat(call).foreground().color() != QColor(Qt::white));
}

void tst_Va41001Product::pinConfiguration_hidesOnEveryShow()
{
    const auto product = makeVa41001();
    auto *pins = qobject_cast<Va41001PinConfigPanel *>(product->panels.at(7));
    CvnWidget *pin6 = product->widgets->widget(61);
    auto *pin11 = qobject_cast<CvnRadioButton *>(product->widgets->widget(62));
    auto *pin12 = qobject_cast<CvnRadioButton *>(product->widgets->widget(63));
    // Two rounds, since one would also pass if the parts were hidden once at creation. The end of
    // the first round shows them again, and the second show has to hide them anew.
    for (int shown = 0; shown < 2; ++shown) {
        pins->show();
        QVERIFY(QTest::qWaitForWindowExposed(pins));
        QVERIFY(pins->multiFunctionSwitchBox->isHidden());
        QVERIFY(pin6->isHidden());
        for (CvnRadioButton *choice : {pin11, pin12}) {
            const QList<QRadioButton *> buttons = choice->findChildren<QRadioButton *>();
            QCOMPARE(buttons.size(), 3);
            // The third choice of pins 11 and 12 is hidden while the first two stay.
            QVERIFY(buttons.at(2)->isHidden());
            QVERIFY(!buttons.at(0)->isHidden());
            QVERIFY(!buttons.at(1)->isHidden());
        }
        // Shown again by something else while away: hidden again on the next show.
        pins->hide();
        pins->multiFunctionSwitchBox->show();
        pin6->show();
        pin11->setButtonVisible(2, true);
        pin12->setButtonVisible(2, true);
    }
}

void tst_Va41001Product::sidetoneAndVoxTexts()
{
    const auto product = makeVa41001();
    auto *sidetones = qobject_cast<Va41001SideTonesPanel *>(product->panels.at(6));
    CvnWidget *artificial = product->widgets->widget(56);
    QCOMPARE(artificial->nameLabelText(), QStringLiteral("COM6 Artificial Sidetone Level"));
    QVERIFY(!sidetones->paBox->isHidden());
    // The label takes its first word from the legend of row 6, so renaming that legend to SAT
    // renames the level. A new file restores the legend and with it the label.
    va41001SetRow(*product, 6, QStringLiteral("SAT"));
    QCOMPARE(artificial->nameLabelText(), QStringLiteral("SAT Artificial Sidetone Level"));
    product->model->newFile();
    QCOMPARE(artificial->nameLabelText(), QStringLiteral("COM6 Artificial Sidetone Level"));

    auto *vox = qobject_cast<Va41001VoxPanel *>(product->panels.at(13));
    auto *note = vox->dropCordBox->findChild<QLabel *>(QStringLiteral("noteLabel"));
    // Compared whole because the text carries a link: its target names the panel to go to, and a
    // changed name would break the jump without changing the visible words.
    QCOMPARE(note->text(),
             QStringLiteral("<b>Note:</b> The Drop Cord Mode can be made selectable when PAX1 ICS PTT INPUT is "
                            "<b>not</b> selected on the <a href='gotoPanel?PinConfigurationPanel'>Connector Pin "
                            "Configuration</a> page."));
}

void tst_Va41001Product::connectorMaps_va41001SheetFilled()
{
    const auto product = makeVa41001();
    auto *maps = qobject_cast<Va41001ConnectorMapPanel *>(product->connectorMapPanel());
    QCOMPARE(maps->connectorMaps.size(), 8);
    // qAsConst keeps the loop from detaching the list, which would copy it.
    for (ConnectorMapWidget *sheet : qAsConst(maps->connectorMaps)) {
        QCOMPARE(sheet->drawing, QStringLiteral("va41001"));
        QCOMPARE(sheet->revision, QStringLiteral("REV A"));
        QVERIFY(sheet->formName().startsWith(VCore::programPath(QStringLiteral("products/va41001/"))));
    }
    // One sheet filled and read back: the P1 receiver pins of legends 9 and 11.
    ConnectorMapWidget *p1 = maps->connectorMaps.at(0);
    CorvaneTest::ModalAnswerer failure(QMessageBox::Ok);
    // The check is negated because render returns false or zero for a filled sheet. The unanswered
    // message box and the empty error text confirm that nothing went wrong on the way.
    QVERIFY(!p1->render());
    QVERIFY2(!failure.answered(), qPrintable(failure.text()));
    QVERIFY2(p1->errorString.isEmpty(), qPrintable(p1->errorString));
    QVERIFY(va41001SheetField(p1->replacements, QStringLiteral("DOCNO")).endsWith(QLatin1String("REV A.")));
    // Pins are looked up by number, as text. A pin without a signal reads SPARE instead of staying
    // empty.
    QCOMPARE(va41001SheetField(p1->replacements, QStringLiteral("12")), QStringLiteral("NAV5 RX HI"));
    QCOMPARE(va41001SheetField(p1->replacements, QStringLiteral("19")), QStringLiteral("SPARE"));
    QCOMPARE(va41001SheetField(p1->replacements, QStringLiteral("30")), QStringLiteral("NAV4 RX LO"));
    VProcess text;
    // pdftotext must be on the search path. The last argument, a single dash, sends the text to
    // standard output, so the PDF itself is checked and not just the list of replacements.
    QVERIFY(text.exec(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
                      {QStringLiteral("-layout"), p1->pdfName(), QStringLiteral("-")}));
    const QString sheet = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY2(sheet.contains(QStringLiteral("VA41-001 CONNECTOR MAP REV A.")), qPrintable(sheet));
    QVERIFY(sheet.contains(QStringLiteral("NAV5 RX HI")));
    QVERIFY(sheet.contains(QStringLiteral("NAV4 RX LO")));
}

CORVANE_TEST_MAIN(tst_Va41001Product)
#include "tst_va41001product.moc"
