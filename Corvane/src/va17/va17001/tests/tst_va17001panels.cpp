/*
 * Builds the connector, messages and Rx audio panels on the widgets of a real model and checks
 * their names, the boxes and rows they lay out, and what user input on the connector panel does to
 * the model. Each test has its own ProductControls, which holds the model and the widgets object
 * the panels are built on. va17001PageOf turns a panel's layout into a list of strings, so that a
 * whole page is compared at once. The connector panel fills its page in init, the Rx audio panel
 * already in its constructor. The last test settles which object deletes the Rx boxes.
 */
#ifndef Q_MOC_RUN
#include "cvnaudiofilechooser.h"
#include "filechooserbuttons.h"
#include "cvncheckbox.h"
#include "cvnradiobutton.h"
#include "cvnslider.h"
#include "inputlevelgroupbox.h"
#include "productcontrols.h"
#include "scrollablegroupbox.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va17001connectorpanel.h"
#include "va17001messagespanel.h"
#include "va17001model.h"
#include "va17001rxaudiopanel.h"
#include "va17001widgets.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>

#include <memory>
#endif

namespace {

using Va17001PanelControls = CorvaneTest::ProductControls<Va17001Model, Va17001Widgets>;

// Looks at direct children only, so a titleLabel deeper inside the box is not mistaken for its own
// title. A box without one gives an empty string.
QString va17001PanelBoxTitle(const QWidget *box)
{
    const auto *label = box->findChild<QLabel *>(QStringLiteral("titleLabel"), Qt::FindDirectChildrenOnly);
    return label ? label->text() : QString();
}

// The page below its title: each box as "title: rows" ("odd" added to a row in the other shade),
// a stretch as "stretch <factor>".
QStringList va17001PageOf(const SectionPanel *panel)
{
    QStringList page;
    for (int i = 0; i < panel->mainLayout->count(); ++i) {
        QLayoutItem *item = panel->mainLayout->itemAt(i);
        // A spacer item has no widget, so the cast gives null and the spacer branch gets its turn.
        // An item that is neither a box nor a spacer leaves no entry in the page.
        if (auto *box = qobject_cast<ScrollableGroupBox *>(item->widget())) {
            QStringList rows;
            const QLayout *layout = box->findChild<QWidget *>(QStringLiteral("scrollableWidget"))->layout();
            for (int j = 0; j < layout->count(); ++j) {
                // Widgets in the box that are not a CvnWidget are passed over, so only real rows
                // are listed.
                if (const auto *control = qobject_cast<const CvnWidget *>(layout->itemAt(j)->widget()))
                    rows << (control->evenrow() ? QString::number(control->section())
                                                : QStringLiteral("%1 odd").arg(control->section()));
            }
            page << va17001PanelBoxTitle(box) + QStringLiteral(": ") + rows.join(QLatin1Char(' '));
        } else if (item->spacerItem()) {
            page << QStringLiteral("stretch %1").arg(panel->mainLayout->stretch(i));
        }
    }
    return page;
}

} // namespace

class tst_Va17001Panels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void connectorPanel_namesAndBoxes();
    void connectorPanel_userSetsPinsAndPriority();
    void messagesPanel_groupsAndLinkToTheConnectorPanel();
    void messagesPanel_uploadAndDownloadChangeNothing();
    void rxAudioPanel_fourBoxesInOrder();
    void rxBoxes_ownedByThePanelOnceShown();
};

void tst_Va17001Panels::initTestCase()
{
    QVERIFY(StagedFiles::install(QStringLiteral("products/va17001/va17001.dat")));
}

void tst_Va17001Panels::connectorPanel_namesAndBoxes()
{
    // Declared before the panel, so that the panel is destroyed first and the widgets and model it
    // was built on outlive it.
    Va17001PanelControls product;
    Va17001ConnectorPanel panel(product.widgets.get());
    QCOMPARE(panel.objectName(), QStringLiteral("va17connectorpanel"));
    QCOMPARE(panel.title, QStringLiteral("Configurable Pins Function Select"));
    QCOMPARE(panel.group, QStringLiteral("Connector"));
    QCOMPARE(panel.iconName, QStringLiteral(":icons/connectors"));
    // The boxes go onto the page only in init, after the triggers.
    QCOMPARE(va17001PageOf(&panel), QStringList());
    panel.init();
    // Page order is not row order: row 24 closes the trigger box, ahead of rows 21 to 23 in the
    // playback box.
    QCOMPARE(va17001PageOf(&panel),
             QStringList({"J1 Contacts Selection: 13 14 odd",
                          "Message Trigger Activation Type: 15 16 odd 17 18 odd 19 20 odd 24",
                          "Message Playback Type: 21 22 odd 23", "stretch 1"}));
    for (ScrollableGroupBox *box : {panel.j1ContactsBox, panel.triggerBox, panel.playbackBox}) {
        QCOMPARE(box->parent(), &panel);
        QVERIFY(box->objectName().isEmpty());
    }
    QVERIFY(panel.isPrintable());
    QVERIFY(!panel.isSharedPanel());
}

// Clicks as a user makes them: the second choice of pin 10 takes pin 13 with it, the priority
// check box numbers the triggers, the space key clears it again.
void tst_Va17001Panels::connectorPanel_userSetsPinsAndPriority()
{
    Va17001PanelControls product;
    Va17001ConnectorPanel panel(product.widgets.get());
    panel.init();
    panel.show();
    // The visibility and focus checks below need a window that is really shown.
    QVERIFY(QTest::qWaitForWindowExposed(&panel));

    QCOMPARE(product.editValue(Va17001Model::J1Pin10Row).toInt(), 0);
    // findChildren follows the order in which the children were added, so index 1 is the second
    // choice. The size check keeps that index in range.
    const QList<QAbstractButton *> pinChoices = product.widgets->widget(Va17001Model::J1Pin10Row)
                                                    ->findChildren<QAbstractButton *>();
    QCOMPARE(pinChoices.size(), 2);
    QTest::mouseClick(pinChoices.at(1), Qt::LeftButton);
    QCOMPARE(product.editValue(Va17001Model::J1Pin10Row).toInt(), 1);
    QCOMPARE(product.editValue(Va17001Model::J1Pin13Row).toInt(), 1);

    QCheckBox *priority = qobject_cast<CvnCheckBox *>(product.widgets->widget(Va17001Model::TriggerPriorityRow))
                              ->checkBox;
    // A check box reacts only on its indicator and text. The click goes near the left edge,
    // because the widget's centre, where mouseClick aims by default, may lie beyond the text.
    QTest::mouseClick(priority, Qt::LeftButton, Qt::NoModifier, QPoint(5, priority->height() / 2));
    QCOMPARE(product.editValue(Va17001Model::TriggerPriorityRow).toInt(), 1);
    for (int row = 15; row <= 20; ++row) {
        CvnWidget *trigger = product.widgets->widget(row);
        QVERIFY(trigger->findChild<QLabel *>(QStringLiteral("name2label"))->isVisible());
        // Two rows share a priority through the integer division: rows 15 and 16 give 1, 17 and 18
        // give 2, 19 and 20 give 3.
        QCOMPARE(trigger->name2LabelText(), QStringLiteral("PRIORITY %1").arg((row - 15) / 2 + 1));
    }
    priority->setFocus();
    // Focus may arrive only once the window is active, so it is polled for instead of checked
    // once.
    QTRY_VERIFY(priority->hasFocus());
    QTest::keyClick(priority, Qt::Key_Space);
    QCOMPARE(product.editValue(Va17001Model::TriggerPriorityRow).toInt(), 0);
    QCOMPARE(product.widgets->widget(17)->name2LabelText(), QStringLiteral("EQUAL PRIORITY"));
}

void tst_Va17001Panels::messagesPanel_groupsAndLinkToTheConnectorPanel()
{
    Va17001PanelControls product;
    // Made only to supply the object name that the note's link must carry.
    Va17001ConnectorPanel connector(product.widgets.get());
    connector.init();
    Va17001MessagesPanel panel(product.widgets.get());
    panel.init();
    QCOMPARE(panel.title, QStringLiteral("Messages"));
    QCOMPARE(panel.audioFileRows(), QList<int>({32, 33, 34}));
    QCOMPARE(panel.phones1MessageLevelRows(), QList<int>({25, 26, 27}));
    QCOMPARE(panel.phones2MessageLevelRows(), QList<int>({28, 29, 30}));
    // The lists hold pointers, so this shows that the panel works on the model's own waves and not
    // on copies. Row 32 belongs to wave 0, row 34 to wave 2.
    QCOMPARE(panel.waveObjects(), product.model.messageWaves);
    QCOMPARE(panel.waveObjects().size(), 3);
    for (int message = 0; message < 3; ++message)
        QCOMPARE(panel.wavObjectForRow(32 + message), product.model.messageWaves.at(message));

    for (int row : {32, 33, 34})
        QVERIFY(panel.audioFilesGroup->isAncestorOf(product.widgets->widget(row)));
    for (int row : {25, 26, 27})
        QVERIFY(panel.phones1Group->isAncestorOf(product.widgets->widget(row)));
    for (int row : {28, 29, 30})
        QVERIFY(panel.phones2Group->isAncestorOf(product.widgets->widget(row)));
    QCOMPARE(va17001PanelBoxTitle(panel.audioFilesGroup), QStringLiteral("Audio Files"));
    QCOMPARE(va17001PanelBoxTitle(panel.phones1Group), QStringLiteral("Phones 1 Message Levels"));
    QCOMPARE(va17001PanelBoxTitle(panel.phones2Group), QStringLiteral("Phones 2 Message Levels"));

    // The note's link names the connector panel, by which the program opens it.
    const QString link = QStringLiteral("gotoPanel?") + connector.objectName();
    QVERIFY2(panel.noteLabel->text().contains(QStringLiteral("<a href='%1'>Connector Pin Configuration</a>").arg(link)),
             qPrintable(panel.noteLabel->text()));
    QSignalSpy spy(&panel, &SectionPanel::linkActivated);
    // Emitted by hand in place of a click on the label; the panel must pass the link on unchanged
    // through its own signal.
    emit panel.noteLabel->linkActivated(link);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("gotoPanel?va17connectorpanel"));
}

void tst_Va17001Panels::messagesPanel_uploadAndDownloadChangeNothing()
{
    Va17001PanelControls product;
    Va17001MessagesPanel panel(product.widgets.get());
    panel.init();
    CorvaneTest::pressUploadAndDownloadExpectingNoChange(product.model, *product.widgets, {32, 33, 34});
}

void tst_Va17001Panels::rxAudioPanel_fourBoxesInOrder()
{
    Va17001PanelControls product;
    Va17001RxAudioPanel panel(product.widgets.get());
    QCOMPARE(panel.objectName(), QStringLiteral("va17rxaudiopanel"));
    QCOMPARE(panel.title, QStringLiteral("Rx Audio Levels"));
    QCOMPARE(panel.iconName, QStringLiteral(":icons/rx"));
    // Box n, counted from 1, shows rows n + 4, n and n + 8: the first has 5 1 9, the fourth 8 4
    // 12. The shade changes from box to box and not from row to row, so every row of the second
    // and fourth box is odd.
    const QStringList page{"RX 1 Input To Phones 1: 5 1 9", "RX 1 Input To Phones 2: 6 odd 2 odd 10 odd",
                           "RX 2 Input To Phones 1: 7 3 11", "RX 2 Input To Phones 2: 8 odd 4 odd 12 odd",
                           "stretch 1"};
    QCOMPARE(va17001PageOf(&panel), page);
    // No init of its own: the base's leaves the page as it is.
    panel.init();
    QCOMPARE(va17001PageOf(&panel), page);
    // The widget placed on the page is the container; the InputLevelGroupBox only points to it.
    for (const InputLevelGroupBox *box : qAsConst(product.widgets->rxGroupBoxes))
        QCOMPARE(box->container->parentWidget(), &panel);
}

// Boxes no panel took go with the widgets object; the panel's stay with the panel, whichever of
// the two goes first.
void tst_Va17001Panels::rxBoxes_ownedByThePanelOnceShown()
{
    // A QPointer turns null when its widget is deleted, so the list can be examined after the
    // scope below has destroyed the widgets object.
    QList<QPointer<QWidget>> unplaced;
    {
        Va17001PanelControls product;
        for (const InputLevelGroupBox *box : qAsConst(product.widgets->rxGroupBoxes))
            unplaced << box->container;
    }
    for (const QPointer<QWidget> &box : qAsConst(unplaced))
        QVERIFY(box.isNull());

    // Declared outside the scope, so the panel outlives the widgets object. The opposite order
    // occurs in rxAudioPanel_fourBoxesInOrder, where the panel is the later local and goes first.
    std::unique_ptr<Va17001RxAudioPanel> panel;
    QList<QPointer<QWidget>> placed;
    {
        Va17001PanelControls product;
        panel = std::make_unique<Va17001RxAudioPanel>(product.widgets.get());
        for (const InputLevelGroupBox *box : qAsConst(product.widgets->rxGroupBoxes))
            placed << box->container;
    }
    for (const QPointer<QWidget> &box : qAsConst(placed)) {
        // Checked first, because the next line uses the pointer.
        QVERIFY(!box.isNull());
        QCOMPARE(box->parentWidget(), panel.get());
    }
    // The panel is the only owner left by now, so the boxes must go with it.
    panel.reset();
    for (const QPointer<QWidget> &box : qAsConst(placed))
        QVERIFY(box.isNull());
}

CORVANE_TEST_MAIN(tst_Va17001Panels)
#include "tst_va17001panels.moc"
