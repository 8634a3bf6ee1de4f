/*
 * Builds model, controls and panels together and checks what the user sees and changes: the ICS
 * sliders, the front panels, the receiver list, and the selectors that are fixed or retired.
 * Va39090Widgets makes the controls for a model, and a panel then places them. The tests declare a
 * panel after its product, so the panel is destroyed first. The super-user option is shared state:
 * it is read while the controls are made, and cleanup() resets it.
 */
#ifndef Q_MOC_RUN
#include "cvnbuttonlegend.h"
#include "cvncheckbox.h"
#include "cvnoptions.h"
#include "cvnrtcombobox.h"
#include "cvnslider.h"
#include "graphicsscene.h"
#include "graphicsview.h"
#include "rtsfile.h"
#include "scrollablegroupbox.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va39001frontpanel.h"
#include "va39001pinconfigurationpanel.h"
#include "va39001rtspanel.h"
#include "va39001sectionpanels.h"
#include "va39090icspanel.h"
#include "va39090model.h"
#include "va39090widgets.h"
#include "va39092frontpanel.h"
#include "va39092model.h"

#include <QCheckBox>
#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#endif

namespace {

// A model and its controls as the products make them; the controls no panel took are deleted
// here.
struct Va39090Product
{
    // The controls are made between afterCreated() and newFile(), so they are there when the new
    // file's values arrive. The list holds QPointers, which turn null when a panel deletes its
    // controls.
    explicit Va39090Product(Va39090Model *madeModel)
        : model(madeModel)
    {
        model->afterCreated();
        widgets = std::make_unique<Va39090Widgets>(model.get());
        model->newFile();
        for (CvnWidget *control : qAsConst(widgets->widgetList))
            controls << control;
    }
    // A control that a panel took is deleted by its parent and is null here by now; one without a
    // parent has no other owner. The members follow in reverse order, so the widgets go before the
    // model they were given.
    ~Va39090Product()
    {
        for (const QPointer<CvnWidget> &control : qAsConst(controls)) {
            if (control && !control->parent())
                delete control.data();
        }
    }
    QString value(int row) const
    {
        return model->data(model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole).toString();
    }

    std::unique_ptr<Va39090Model> model;
    std::unique_ptr<Va39090Widgets> widgets;
    QList<QPointer<CvnWidget>> controls;
};

// "row" for an even row, "row odd" for an odd one; the rated-load label by its text.
QStringList va39090Contents(const ScrollableGroupBox *box)
{
    QStringList contents;
    // The search goes down the whole tree and also meets the labels inside the controls; they are
    // passed over unless named "ratedlevelLabel".
    for (const QWidget *child : box->findChildren<QWidget *>()) {
        if (const auto *control = qobject_cast<const CvnWidget *>(child)) {
            contents << (control->evenrow() ? QString::number(control->section())
                                            : QStringLiteral("%1 odd").arg(control->section()));
        } else if (const auto *label = qobject_cast<const QLabel *>(child)) {
            if (label->objectName() == QLatin1String("ratedlevelLabel"))
                contents << QStringLiteral("rated: ") + label->text();
        }
    }
    return contents;
}

QString va39090BoxTitle(const ScrollableGroupBox *box)
{
    // Direct children alone, so that a label deeper in the box is not taken for its title. Without
    // a title the result is a null string and the caller's comparison fails.
    const auto *label = box->findChild<QLabel *>(QStringLiteral("titleLabel"), Qt::FindDirectChildrenOnly);
    return label ? label->text() : QString();
}

// Clicks a legend on the face as the user does.
void va39090ClickLegend(FrontPanel *panel, CvnButtonLegend *legend)
{
    GraphicsView *view = panel->view;
    // The legend is scrolled into view first, or its mapped point could lie outside the viewport,
    // the widget that receives a QGraphicsView's mouse events.
    view->centerOn(legend->textItem);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->mapFromScene(legend->textItem->sceneBoundingRect().center()));
}

} // namespace

class tst_Va39090Panels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void icsPanel_rowsInOrder_data();
    void icsPanel_rowsInOrder();
    void icsSliders_defaultButtonAndSecondCaption();
    void icsSlider_userEdit_marksModifiedAndUndoes();
    void frontPanel_va39092Faceplate();
    void frontPanel_legendClick_data();
    void frontPanel_legendClick();
    void rtsPanel_fiveReceivers();
    void rearSelector_checkedAndDisabled();
    void j1Pin15Selector_retiredOnVa39092();
};

void tst_Va39090Panels::initTestCase()
{
    QVERIFY(StagedFiles::installLevelTables());
    QVERIFY(StagedFiles::install(QStringLiteral("products/va39001/va39001-v2.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("products/va39090/va39090.dat")));
    RtsFile::instance()->openFiles();
    // Has to exist before the first product is made, because the choice of controls depends on it.
    g_cvnOptions = new CvnOptions(QStringList(), this);
    g_cvnOptions->setShowMessages(false);
}

void tst_Va39090Panels::cleanup()
{
    // QTest calls this after each data row and also after a failed check, so the mode set by one
    // test does not reach the next.
    g_cvnOptions->setSuperUser(false);
}

// Super-user mode adds one slider, row 101. The rated-load label stands between rows 98 and 99 in
// both cases.
void tst_Va39090Panels::icsPanel_rowsInOrder_data()
{
    QTest::addColumn<bool>("research");
    QTest::addColumn<QStringList>("rows");
    const QString rated = QStringLiteral("rated: Rated Load Impedance = 1 kOhms");
    QTest::newRow("user") << false << QStringList{"98", rated, "99 odd", "100"};
    QTest::newRow("-rd") << true << QStringList{"98", rated, "99 odd", "100", "101"};
}

void tst_Va39090Panels::icsPanel_rowsInOrder()
{
    QFETCH(bool, research);
    QFETCH(QStringList, rows);
    // Has to come before the product: the option decides whether row 101 gets a control at all.
    g_cvnOptions->setSuperUser(research);
    Va39090Product product(new Va39092Model);
    QCOMPARE(product.widgets->widget(101) != nullptr, research);
    for (int row : {98, 99, 100}) {
        QVERIFY(product.widgets->widget(row));
        QCOMPARE(product.widgets->widget(row)->objectName(), QStringLiteral("Va39090IcsLevelSlider"));
    }

    Va39090IcsPanel panel(product.widgets.get());
    panel.init();
    QCOMPARE(panel.objectName(), QStringLiteral("IcsPanel"));
    QCOMPARE(panel.title, QStringLiteral("ICS"));
    QCOMPARE(panel.group, QStringLiteral("ICS"));
    QCOMPARE(panel.iconName, QStringLiteral(":icons/ics"));
    QVERIFY(!panel.icon.isNull());

    // Item 1 is the box with the rows; item 2 is a spacer whose stretch of 1 takes up spare room.
    QCOMPARE(panel.mainLayout->count(), 3);
    auto *box = qobject_cast<ScrollableGroupBox *>(panel.mainLayout->itemAt(1)->widget());
    QVERIFY(box);
    QCOMPARE(va39090BoxTitle(box), QStringLiteral("ICS Settings"));
    QVERIFY(box->objectName().isEmpty());
    QCOMPARE(va39090Contents(box), rows);
    QVERIFY(panel.mainLayout->itemAt(2)->spacerItem());
    QCOMPARE(panel.mainLayout->stretch(2), 1);
    // Captions come from the model.
    QCOMPARE(panel.widget(99)->nameLabelText(), QStringLiteral("ICS INPUT 1 Level:"));

    // The option is read while building: turning it off later keeps what was built.
    g_cvnOptions->setSuperUser(!research);
    QCOMPARE(product.widgets->widget(101) != nullptr, research);
}

void tst_Va39090Panels::icsSliders_defaultButtonAndSecondCaption()
{
    // Needed for row 101, whose slider would not exist otherwise.
    g_cvnOptions->setSuperUser(true);
    Va39090Product product(new Va39090Model);
    Va39090IcsPanel panel(product.widgets.get());
    panel.init();
    // isVisible() is false for the children of a window that is not shown, so the checks below
    // need the panel on screen.
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    for (int row : {98, 99, 100, 101}) {
        auto *slider = qobject_cast<CvnSlider *>(panel.widget(row));
        QVERIFY(slider);
        QVERIFY(slider->showDefaultButton);
        QVERIFY(slider->defaultButton->isVisible());
        QCOMPARE(slider->defaultButton->text(), QStringLiteral("Default Level"));
        QVERIFY(slider->findChild<QLabel *>(QStringLiteral("name2label"), Qt::FindDirectChildrenOnly)->isVisible());
        // The caption is not cut.
        const auto *name = slider->findChild<QLabel *>(QStringLiteral("namelabel"), Qt::FindDirectChildrenOnly);
        QVERIFY2(name->width() >= name->sizeHint().width(), qPrintable(name->text()));
    }
}

// Takes row 99 from its start value through one key press to the default, then undoes both steps.
// This shows that the default button, too, makes a command that can be undone.
void tst_Va39090Panels::icsSlider_userEdit_marksModifiedAndUndoes()
{
    Va39090Product product(new Va39090Model);
    Va39090IcsPanel panel(product.widgets.get());
    panel.init();
    panel.show();
    panel.activateWindow();
    // Keyboard focus needs an active window, not merely an exposed one.
    QVERIFY(QTest::qWaitForWindowActive(&panel));
    QVERIFY(!product.model->isModified());

    auto *slider = qobject_cast<CvnSlider *>(panel.widget(99));
    const QString before = product.value(99);
    slider->slider->setFocus();
    QTRY_VERIFY(slider->slider->hasFocus());
    QTest::keyClick(slider->slider, Qt::Key_Right);
    // The QTRY macros keep the event loop running until the change arrives, so the edit need not
    // reach the model at once.
    QTRY_VERIFY(product.value(99) != before);
    QVERIFY(product.model->isModified());
    QCOMPARE(product.widgets->undoStack->count(), 1);
    QCOMPARE(slider->valueLabelText(),
             QStringLiteral("<b>[%1]</b>").arg(product.model->data(product.model->index(99, 0)).toString()));

    // The default button takes it back to the table's default.
    QVERIFY(slider->defaultButton->isVisible());
    QTest::mouseClick(slider->defaultButton, Qt::LeftButton);
    QTRY_COMPARE(product.value(99), product.model->defaultValue(99).toString());
    // This takes back the default button, so the value is again the one from the key press; the
    // second undo restores the start value.
    product.widgets->undoStack->undo();
    QVERIFY(product.value(99) != before);
    product.widgets->undoStack->undo();
    QCOMPARE(product.value(99), before);
}

void tst_Va39090Panels::frontPanel_va39092Faceplate()
{
    Va39090Product product(new Va39092Model);
    Va39092FrontPanel panel(product.widgets.get());
    QCOMPARE(panel.backgroundPixmapName(), QStringLiteral(":/images/VA39-090-Faceplate"));
    panel.init();
    QCOMPARE(panel.backgroundItem->pixmap().size(), QSize(980, 555));
    // One proxy for each of the model's 19 button legends, the two fixed ones included.
    QCOMPARE(panel.proxies.size(), 19);
    // Both fixed legends still show their text, at the VA39-001 places.
    for (const QPair<int, QPoint> &legend : QList<QPair<int, QPoint>>{{8, {713, 18}}, {11, {713, 125}}}) {
        auto *item = qobject_cast<CvnButtonLegend *>(product.widgets->widget(legend.first))->textItem;
        QVERIFY(panel.view->graphicsScene->items().contains(item));
        QCOMPARE(item->pos().toPoint(), legend.second);
        QVERIFY(!(item->flags() & QGraphicsItem::ItemIsFocusable));
    }
    QCOMPARE(qobject_cast<CvnButtonLegend *>(product.widgets->widget(8))->textItem->toPlainText(),
             QStringLiteral("CALL"));
    QCOMPARE(qobject_cast<CvnButtonLegend *>(product.widgets->widget(11))->textItem->toPlainText(),
             QStringLiteral("   "));
}

// Legends 8 and 11 stay closed on the VA39-092 and open on the VA39-090; 1 and 10 show that the
// VA39-092's other legends still open.
void tst_Va39090Panels::frontPanel_legendClick_data()
{
    QTest::addColumn<bool>("va39092");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("opens");
    QTest::newRow("092 legend 8") << true << 8 << false;
    QTest::newRow("092 legend 11") << true << 11 << false;
    QTest::newRow("092 legend 1") << true << 1 << true;
    QTest::newRow("092 legend 10") << true << 10 << true;
    QTest::newRow("090 legend 8") << false << 8 << true;
    QTest::newRow("090 legend 11") << false << 11 << true;
}

void tst_Va39090Panels::frontPanel_legendClick()
{
    QFETCH(bool, va39092);
    QFETCH(int, row);
    QFETCH(bool, opens);
    Va39090Product product(va39092 ? new Va39092Model : new Va39090Model);
    std::unique_ptr<Va39001FrontPanel> panel;
    if (va39092) {
        panel = std::make_unique<Va39092FrontPanel>(product.widgets.get());
    } else {
        // The VA39-090's front panel: the VA39-001's over the VA39-090 faceplate.
        panel = std::make_unique<Va39001FrontPanel>(product.widgets.get());
        // Given before init(), so that the panel is set up over this picture.
        panel->backgroundPixmap = QStringLiteral(":/images/VA39-090-Faceplate");
    }
    panel->init();
    panel->resize(1000, 600);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));

    va39090ClickLegend(panel.get(), qobject_cast<CvnButtonLegend *>(product.widgets->widget(row)));
    if (opens) {
        QTRY_VERIFY(panel->proxies.value(row)->isVisible());
        return;
    }
    // A legend that opens is clicked after it: once its choices show, the first click is done.
    const int witness = 1;
    // The witness has to open and must not be the row under test. Row 1 meets both conditions,
    // since the closed cases are rows 8 and 11.
    va39090ClickLegend(panel.get(), qobject_cast<CvnButtonLegend *>(product.widgets->widget(witness)));
    QTRY_VERIFY(panel->proxies.value(witness)->isVisible());
    QVERIFY(!panel->proxies.value(row)->isVisible());
}

// Of the seven rows 25 to 31, rows 27 and 30 are retired, which leaves five receivers.
void tst_Va39090Panels::rtsPanel_fiveReceivers()
{
    Va39090Product product(new Va39090Model);
    Va39001RtsPanel panel(product.widgets.get());
    panel.init();
    QCOMPARE(panel.receiverRows(), (QList<int>{25, 26, 28, 29, 31}));
    QList<int> shown;
    for (const CvnRtComboBox *box : panel.receiversWidget->findChildren<CvnRtComboBox *>())
        shown << box->section();
    // findChildren() follows the order in which the panel was built, so the rows are sorted before
    // they are compared.
    std::sort(shown.begin(), shown.end());
    QCOMPARE(shown, (QList<int>{25, 26, 28, 29, 31}));
}

void tst_Va39090Panels::rearSelector_checkedAndDisabled()
{
    Va39090Product product(new Va39090Model);
    // Whatever a file brought, the box shows the fixed state.
    product.model->setCurrentValue(75, 0);
    MusicPanel panel(product.widgets.get());
    panel.init();
    auto *control = qobject_cast<CvnCheckBox *>(panel.widget(75));
    QVERIFY(control);
    // The box follows the edit role, which answers 1 for row 75 although 0 is held.
    QVERIFY(control->checkBox->isChecked());
    QVERIFY(!control->isEnabled());
}

// Both products have a control for row 59; what differs is whether the panel hides it. Row 60
// shows that the next pin is not hidden with it.
void tst_Va39090Panels::j1Pin15Selector_retiredOnVa39092()
{
    for (const bool va39092 : {false, true}) {
        Va39090Product product(va39092 ? new Va39092Model : new Va39090Model);
        Va39001PinConfigurationPanel panel(product.widgets.get());
        panel.init();
        // A row without flags is hidden: its selector cannot be changed.
        QVERIFY(panel.widget(59));
        // isVisibleTo() tells whether the control would show if the panel did, so the panel need
        // not be shown.
        QCOMPARE(panel.widget(59)->isVisibleTo(&panel), !va39092);
        QVERIFY(panel.widget(60)->isVisibleTo(&panel));
    }
}

CORVANE_TEST_MAIN(tst_Va39090Panels)
#include "tst_va39090panels.moc"
