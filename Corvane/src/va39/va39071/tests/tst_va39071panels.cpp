/*
 * Builds the VA39-071's front, ICS and music panels from real controls and checks where the
 * legends sit, which rows are offered and how the fixed rear selector looks. Each test makes its
 * own model and controls through Va39071Product, then a panel that takes the controls it needs.
 * The panel is declared after the product, so it is destroyed first and its controls go with it.
 * The product then deletes only the controls that no panel took. The data files are installed and
 * opened once, before any model is made.
 */
#ifndef Q_MOC_RUN
#include "cvnbuttonlegend.h"
#include "cvncheckbox.h"
#include "cvnoptions.h"
#include "graphicsscene.h"
#include "graphicsview.h"
#include "rtsfile.h"
#include "scrollablegroupbox.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va39001sectionpanels.h"
#include "va39071frontpanel.h"
#include "va39071icspanel.h"
#include "va39071model.h"
#include "va39071widgets.h"

#include <QCheckBox>
#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsTextItem>
#include <QPointer>

#include <memory>
#endif

namespace {

// The model and its controls as the product makes them; the controls no panel took are deleted
// here.
struct Va39071Product
{
    // The controls are made between afterCreated() and newFile(), so they already exist when the
    // new file's values arrive. Each one is also kept in a QPointer, which turns null if a panel
    // deletes it.
    Va39071Product()
    {
        model.afterCreated();
        widgets = std::make_unique<Va39071Widgets>(&model);
        model.newFile();
        for (CvnWidget *control : qAsConst(widgets->widgetList))
            controls << control;
    }
    ~Va39071Product()
    {
        for (const QPointer<CvnWidget> &control : qAsConst(controls)) {
            // A null entry was deleted along with its panel, and one with a parent belongs to that
            // parent; deleting either here would free it twice.
            if (control && !control->parent())
                delete control.data();
        }
    }

    // Declared before the widgets, which hold its address: members are destroyed in reverse order,
    // so the model outlives them.
    Va39071Model model;
    std::unique_ptr<Va39071Widgets> widgets;
    QList<QPointer<CvnWidget>> controls;
};

} // namespace

class tst_Va39071Panels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void frontPanel_legendsOnTheTallerFace();
    void icsPanel_theVa39090s();
    void rearSelector_uncheckedAndDisabled();
};

void tst_Va39071Panels::initTestCase()
{
    QVERIFY(StagedFiles::installLevelTables());
    QVERIFY(StagedFiles::install(QStringLiteral("products/va39001/va39001-v2.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("products/va39071/va39071.dat")));
    RtsFile::instance()->openFiles();
    g_cvnOptions = new CvnOptions(QStringList(), this);
    g_cvnOptions->setShowMessages(false);
}

void tst_Va39071Panels::frontPanel_legendsOnTheTallerFace()
{
    Va39071Product product;
    Va39071FrontPanel panel(product.widgets.get());
    QCOMPARE(panel.objectName(), QStringLiteral("frontpanel"));
    QCOMPARE(panel.backgroundPixmapName(), QStringLiteral(":/images/VA39-071-Faceplate"));
    panel.init();
    // The face is 122 pixels taller than 555, making 677, the same 122 by which the legend lines
    // move down.
    QCOMPARE(panel.backgroundItem->pixmap().size(), QSize(980, 555 + 122));
    QCOMPARE(panel.legendLineY, (QList<int>{140, 247, 288, 312, 319, 395}));

    // The VA39-001 columns, every line 122 pixels lower.
    const QMap<int, QPoint> places{
        {1, {118, 140}},  {2, {203, 140}},  {3, {288, 140}},  {4, {373, 140}},  {5, {458, 140}},
        {6, {543, 140}},  {7, {628, 140}},  {8, {713, 140}},  {9, {543, 247}},  {10, {628, 247}},
        {11, {713, 247}}, {12, {118, 288}}, {13, {203, 288}}, {14, {288, 312}}, {15, {713, 319}},
        {16, {118, 395}}, {17, {203, 395}}, {18, {373, 395}}, {19, {543, 395}}};
    // Both maps give their keys sorted, so this shows that rows 1 to 19, and no others, have a
    // legend on the face.
    QCOMPARE(panel.proxies.keys(), places.keys());
    const QList<QGraphicsItem *> items = panel.view->graphicsScene->items();
    for (auto place = places.cbegin(); place != places.cend(); ++place) {
        auto *legend = qobject_cast<CvnButtonLegend *>(product.widgets->widget(place.key()));
        QVERIFY(legend);
        QVERIFY(items.contains(legend->textItem));
        // Positions are rounded to whole pixels before the comparison. The columns are 85 apart:
        // legend 8 is at 118 + 7 * 85 = 713.
        QCOMPARE(legend->textItem->pos().toPoint(), place.value());
    }
    // Buttons 8 and 11 carry no legend, and still offer the choices.
    QCOMPARE(qobject_cast<CvnButtonLegend *>(product.widgets->widget(8))->textItem->toPlainText(), QString());
    QVERIFY(qobject_cast<CvnButtonLegend *>(product.widgets->widget(11))->textItem->flags()
            & QGraphicsItem::ItemIsFocusable);
}

void tst_Va39071Panels::icsPanel_theVa39090s()
{
    // Super user is on only while the product makes its controls and is off again before the panel
    // is built. This way a control for row 101 exists although the panel does not show it.
    g_cvnOptions->setSuperUser(true);
    Va39071Product product;
    g_cvnOptions->setSuperUser(false);
    QVERIFY(qobject_cast<Va39090Widgets *>(product.widgets.get()));
    Va39071IcsPanel panel(product.widgets.get());
    panel.init();
    QVERIFY(qobject_cast<Va39090IcsPanel *>(&panel));
    QCOMPARE(panel.objectName(), QStringLiteral("IcsPanel"));
    QCOMPARE(panel.title, QStringLiteral("ICS"));
    auto *box = panel.findChild<ScrollableGroupBox *>();
    QVERIFY(box);
    QList<int> rows;
    for (const CvnWidget *control : panel.widgets(box))
        rows << control->section();
    // The type-1 loads slider was made, but the panel was built without "-rd".
    QVERIFY(product.widgets->widget(101));
    // The list is compared in the panel's order, so a changed order fails as well as an added row
    // 101.
    QCOMPARE(rows, (QList<int>{98, 99, 100}));
    QCOMPARE(product.widgets->widget(99)->objectName(), QStringLiteral("Va39090IcsLevelSlider"));
}

// The model is asked to switch row 75 on before the panel exists; the check box must still come up
// unchecked and disabled, as the model keeps the row at 0.
void tst_Va39071Panels::rearSelector_uncheckedAndDisabled()
{
    Va39071Product product;
    product.model.setCurrentValue(75, 1);
    MusicPanel panel(product.widgets.get());
    panel.init();
    auto *control = qobject_cast<CvnCheckBox *>(panel.widget(75));
    QVERIFY(control);
    QVERIFY(!control->checkBox->isChecked());
    QVERIFY(!control->isEnabled());
    QCOMPARE(control->nameLabelText(), QStringLiteral("Configure MUS Switch as Rear Music Selector"));
}

CORVANE_TEST_MAIN(tst_Va39071Panels)
#include "tst_va39071panels.moc"
