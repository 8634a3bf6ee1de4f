// The VRX-001 controls and settings panels, made as the product makes them, without a link.
#ifndef Q_MOC_RUN
#include "cvncheckbox.h"
#include "cvnknob.h"
#include "cvnradiobutton.h"
#include "cvnrotaryknob.h"
#include "cvntoggleswitch.h"
#include "cvnwidget.h"
#include "productcontrols.h"
#include "scrollablegroupbox.h"
#include "testmain.h"
#include "vrx001model.h"
#include "vrx001panels.h"
#include "vrx001widgets.h"

#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#endif

namespace {

// Compared as a whole, markup included, so a change of wording in the panel has to be repeated
// here.
const QString Vrx001PinNote = QStringLiteral(
    "<b>To ensure pin configuration is set correctly, ground the Norm Mode Select pin 4 on Connector J3.</b>");

using Vrx001Controls = CorvaneTest::ProductControls<Vrx001Model, Vrx001Widgets>;

// Looks at direct children only, so the title of a box nested inside is not taken for this one's.
// A box without a title label gives an empty string, and the comparison fails without a null
// pointer being followed.
QString vrx001BoxTitle(const ScrollableGroupBox *box)
{
    const auto *label = box->findChild<QLabel *>(QStringLiteral("titleLabel"), Qt::FindDirectChildrenOnly);
    return label ? label->text() : QString();
}

} // namespace

// Each test builds a product of its own, so an edit or a hidden control cannot reach the next
// test. Panels are declared after the product and therefore destroyed before it, while the
// controls they were given still exist.
class tst_Vrx001Widgets : public QObject
{
    Q_OBJECT

private slots:
    void controls_data();
    void controls();
    void controls_afterTheVa39002Ones();
    void sideTones_com6Caption();
    void vox_note();
    void pinConfig_j3BoxAtPosition4();
    void pinConfig_noteAfterEveryDataChange();
    void pinConfig_hidesOnEveryShow();
};

// Ties each model row to the object name and class of its control. The 30 cases cover rows 105 to
// 134 without a gap: 12 switches, 1 momentary switch, 11 and 3 knobs, and 3 single controls.
void tst_Vrx001Widgets::controls_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    for (int i = 0; i <= 11; ++i)
        QTest::addRow("switch %d", i) << 111 + i << QStringLiteral("toggleSwitch%1").arg(i) << "CvnToggleSwitch";
    QTest::newRow("momentary switch") << 123 << "toggleSwitch12" << "CvnMomentaryToggleSwitch";
    for (int i = 0; i <= 10; ++i)
        QTest::addRow("rt knob %d", i) << 124 + i << QStringLiteral("rtvolumeKnob%1").arg(i) << "CvnKnob";
    for (int i = 0; i <= 2; ++i)
        QTest::addRow("volume knob %d", i) << 107 + i << QStringLiteral("volumeKnob%1").arg(i) << "CvnKnob";
    QTest::newRow("tx selector") << 110 << "txRotaryKnob" << "CvnRotaryKnob";
    QTest::newRow("legend lock") << 105 << "lockButtonLegends" << "CvnCheckBox";
    QTest::newRow("j3 pin 13") << 106 << "j3Pin13Button" << "CvnRadioButton";
}

void tst_Vrx001Widgets::controls()
{
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(QString, className);
    Vrx001Controls product;
    CvnWidget *control = product.widgets->widget(row);
    QVERIFY(control);
    QCOMPARE(control->objectName(), name);
    // Looking a control up by row and by name must lead to the same object, not to two that look
    // alike.
    QCOMPARE(product.widgets->widget(name), control);
    // The meta object belongs to the real class, so a derived switch or knob would not pass for
    // its base.
    QCOMPARE(QString::fromLatin1(control->metaObject()->className()), className);
}

void tst_Vrx001Widgets::controls_afterTheVa39002Ones()
{
    Vrx001Controls product;
    QStringList names;
    for (const CvnWidget *control : qAsConst(product.widgets->widgetList))
        names << control->objectName();
    const int first = names.indexOf(QStringLiteral("toggleSwitch0"));
    QVERIFY(first > names.indexOf(QStringLiteral("j1Pin20Button")));
    // 13 switches, 11 rt knobs, 3 volume knobs and 3 single controls. Nothing may follow them in
    // the list.
    QCOMPARE(names.mid(first).size(), 30);
    QCOMPARE(names.mid(first, 13).last(), QStringLiteral("toggleSwitch12"));
    // 13 switches and 11 rt knobs come first, hence the offset of 24. The list keeps an order of
    // its own, not that of the rows: the volume knobs of rows 107 to 109 stand after the rt knobs
    // of rows 124 to 134.
    QCOMPARE(names.mid(first + 24), QStringList({"volumeKnob0", "volumeKnob1", "volumeKnob2", "txRotaryKnob",
                                                 "lockButtonLegends", "j3Pin13Button"}));
}

void tst_Vrx001Widgets::sideTones_com6Caption()
{
    Vrx001Controls product;
    Vrx001SideTonesPanel panel(product.widgets.get());
    CvnWidget *artificial = product.widgets->widget(56);
    QCOMPARE(artificial->nameLabelText(), QStringLiteral("COM6 Artificial Sidetone Level"));
    // A new file reports every row again.
    product.model.newFile();
    QCOMPARE(artificial->nameLabelText(), QStringLiteral("COM6 Artificial Sidetone Level"));
}

void tst_Vrx001Widgets::vox_note()
{
    Vrx001Controls product;
    Vrx001VoxPanel panel(product.widgets.get());
    QVERIFY(panel.dropCordBox);
    auto *note = panel.dropCordBox->findChild<QLabel *>(QStringLiteral("noteLabel"));
    QVERIFY(note);
    // The link target inside the text is compared too, so renaming the panel it leads to shows up
    // here.
    QCOMPARE(note->text(),
             QStringLiteral("<b>Note:</b> The Drop Cord Mode can be made selectable when PAX1 ICS PTT INPUT is "
                            "<b>not</b> selected on the <a href='gotoPanel?PinConfigurationPanel'>Connector Pin "
                            "Configuration</a> page."));
}

void tst_Vrx001Widgets::pinConfig_j3BoxAtPosition4()
{
    Vrx001Controls product;
    Vrx001PinConfigPanel panel(product.widgets.get());
    QVERIFY(panel.j3ContactsBox);
    QCOMPARE(vrx001BoxTitle(panel.j3ContactsBox), QStringLiteral("J3 Contacts Selection"));
    QCOMPARE(panel.mainLayout->itemAt(4)->widget(), panel.j3ContactsBox);
    // The neighbours are checked as well, so the J3 box must sit between J1 and J2 and not take
    // the place of either.
    QCOMPARE(panel.mainLayout->itemAt(3)->widget(), panel.j1ContactsBox);
    QCOMPARE(panel.mainLayout->itemAt(5)->widget(), panel.j2ContactsBox);
    CvnWidget *pin13 = product.widgets->widget(106);
    // Accepts the control at any depth inside the box, since it need not be a direct child.
    QVERIFY(panel.j3ContactsBox->isAncestorOf(pin13));
}

// Whatever the base wrote, and whichever row changed: a legend of the VA39 selector the base
// names in its note, J3 pin 13 and a J2 pin, each edited through the model.
void tst_Vrx001Widgets::pinConfig_noteAfterEveryDataChange()
{
    Vrx001Controls product;
    Vrx001PinConfigPanel panel(product.widgets.get());
    // As the product does: laying the panel out connects it to the model.
    panel.init();
    // Each edit has to differ from the present value, because the model refuses an unchanged one.
    // Row 106 is therefore flipped with 1 - value, and row 62 goes to 1 from 0 and to 0 from
    // anything else.
    const QList<QPair<int, QVariant>> edits = {{12, QStringLiteral("COM9")},
                                               {16, QStringLiteral("NAV9")},
                                               {106, 1 - product.editValue(106).toInt()},
                                               {62, product.editValue(62).toInt() == 0 ? 1 : 0}};
    for (const auto &edit : edits) {
        // Emptied before each edit; otherwise the text left by the previous one would satisfy the
        // check.
        panel.noteLabel->clear();
        QVERIFY2(product.model.setData(product.value(edit.first), edit.second, Qt::EditRole),
                 qPrintable(QString::number(edit.first)));
        QCOMPARE(product.editValue(edit.first), edit.second);
        QCOMPARE(panel.noteLabel->text(), Vrx001PinNote);
    }
}

void tst_Vrx001Widgets::pinConfig_hidesOnEveryShow()
{
    Vrx001Controls product;
    Vrx001PinConfigPanel panel(product.widgets.get());
    CvnWidget *pin15 = product.widgets->widget(59);
    CvnWidget *pin16 = product.widgets->widget(60);
    auto *pin12 = qobject_cast<CvnRadioButton *>(product.widgets->widget(63));
    QVERIFY(pin15 && pin16 && pin12);
    // Not before the panel is shown.
    QVERIFY(!panel.multiFunctionSwitchBox->isHidden());
    QVERIFY(!pin12->findChildren<QRadioButton *>().at(2)->isHidden());
    // The second pass starts with everything made visible again, so hiding once, at construction
    // or on the first show, is not enough.
    for (int shown = 0; shown < 2; ++shown) {
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QVERIFY(panel.multiFunctionSwitchBox->isHidden());
        QVERIFY(pin15->isHidden());
        QVERIFY(pin16->isHidden());
        const QList<QRadioButton *> buttons = pin12->findChildren<QRadioButton *>();
        // Guards the at(2) below and shows that the third choice is hidden, not removed.
        QCOMPARE(buttons.size(), 3);
        QVERIFY(buttons.at(2)->isHidden());
        QVERIFY(!buttons.at(0)->isHidden());
        QVERIFY(!buttons.at(1)->isHidden());
        // Unlike isHidden(), this also needs the parents to be visible, so it holds only while the
        // panel is shown.
        QVERIFY(panel.j3ContactsBox->isVisible());
        // Shown again by something else while away: hidden again on the next show.
        panel.hide();
        panel.multiFunctionSwitchBox->show();
        pin15->show();
        pin16->show();
        pin12->setButtonVisible(2, true);
    }
}

CORVANE_TEST_MAIN(tst_Vrx001Widgets)
#include "tst_vrx001widgets.moc"
