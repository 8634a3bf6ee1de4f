// The VA13-001 product object: no interface, its two panels, the legend controls on the face as
// the user works them, and the legends' report.
#ifndef Q_MOC_RUN
#include "connectormappanel.h"
#include "cvnbuttonlegend.h"
#include "cvnbuttonlistwidget.h"
#include "cvnoptions.h"
#include "cvnproductwidgets.h"
#include "graphicsscene.h"
#include "graphicsview.h"
#include "modalanswerer.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va13001.h"
#include "va13001connectormappanel.h"
#include "va13001frontpanel.h"
#include "va13001model.h"

#include <QAbstractButton>
#include <QGraphicsProxyWidget>
#include <QGraphicsTextItem>
#include <QInputDialog>
#include <QLineEdit>
#include <QTextStream>

#include <memory>
#endif

namespace {

// Makes whole products and checks them from the outside: their panels, the legend controls on the
// face, a legend typed by the user and the report. Each product comes from the create() of a
// short-lived maker object and then belongs to the caller; one merely constructed has no connector
// map panel. The model is where the parts meet: the controls show its legends, a typed legend is
// stored there, and the pin texts and the report are built from it.
std::unique_ptr<Va13001> va13ProductMade()
{
    Va13001 maker;
    return std::unique_ptr<Va13001>(static_cast<Va13001 *>(maker.create()));
}

// Reads the stored legend from the model and not from the control, so the two can be compared.
QString va13Legend(const CvnProduct &product, int row)
{
    return product.model->data(product.model->index(row, 0), Qt::EditRole).toString();
}

} // namespace

// No product is kept as a member. Each test makes its own, so only the installed legends file and
// the global options carry over.
class tst_Va13001Product : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void product_withoutInterfaceOrFields();
    void panels_frontThenMaps();
    void legendControls_atTheirPlaces_data();
    void legendControls_atTheirPlaces();
    void user_typesNewLegend_data();
    void user_typesNewLegend();
    void report_legendsAssignments();
};

void tst_Va13001Product::initTestCase()
{
    QVERIFY(StagedFiles::install(QStringLiteral("products/va13001/va13001.dat")));
    // The global options are set before the first product is made. The test object is their parent
    // and deletes them at its end.
    g_cvnOptions = new CvnOptions(QStringList(), this);
    g_cvnOptions->setShowMessages(false);
}

void tst_Va13001Product::product_withoutInterfaceOrFields()
{
    auto product = va13ProductMade();
    QCOMPARE(product->objectName(), QStringLiteral("VA13-001"));
    QVERIFY(!product->productInterface);
    QVERIFY(product->fields.isEmpty());
    QVERIFY(!product->isProgrammable());
    // Told without making one, as the unknown-header choice asks.
    QVERIFY(!CvnProduct::isProgrammableClass(&Va13001::staticMetaObject));
    QCOMPARE(product->iconName(), QStringLiteral(":icons/va13001"));
    QVERIFY(!product->icon().isNull());
    // With no interface there is nothing to run a command on, so a named command and an empty one
    // both answer an invalid QVariant.
    QVERIFY(!product->runCommand({QStringLiteral("comopen")}).isValid());
    QVERIFY(!product->runCommand({}).isValid());
}

void tst_Va13001Product::panels_frontThenMaps()
{
    auto product = va13ProductMade();
    QCOMPARE(product->panelCount(), 3);
    QCOMPARE(product->panels.size(), 2);
    QCOMPARE(product->panels.at(0)->metaObject(), &Va13001FrontPanel::staticMetaObject);
    QCOMPARE(product->panels.at(1)->metaObject(), &Va13001ConnectorMapPanel::staticMetaObject);
    QCOMPARE(product->connectorMapPanel(), product->panels.at(1));
    // Only the numbers 0 and 1 stand for a panel here; 2 and -1 must leave the list as it is,
    // although panelCount answers 3.
    product->createPanel(2);
    product->createPanel(-1);
    QCOMPARE(product->panels.size(), 2);

    // The cast is unchecked, but the exact class was compared above and a mismatch would have
    // ended the test.
    auto *front = static_cast<Va13001FrontPanel *>(product->panels.at(0));
    QCOMPARE(front->objectName(), QStringLiteral("Va13001FrontPanel"));
    QCOMPARE(front->title, QStringLiteral("Front Panel Switches"));
    QCOMPARE(front->backgroundPixmapName(), QStringLiteral(":/images/VA13-001 Front Panel"));
    QCOMPARE(QPixmap(front->backgroundPixmapName()).size(), QSize(1063, 209));
    QCOMPARE(QPixmap(QStringLiteral(":/images/VA13-001")).size(), QSize(1250, 346));
    QCOMPARE(front->legendColumnX, QList<int>({90, 290, 490, 690, 890}));
    QCOMPARE(front->legendLineY, QList<int>({40, 130}));

    Va13001 bare;
    // Constructed but not made through create(), so it has no panels and answers null.
    QCOMPARE(bare.connectorMapPanel(), nullptr);
}

void tst_Va13001Product::legendControls_atTheirPlaces_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QPoint>("place");
    QTest::newRow("BUS1") << 1 << QPoint(90, 40);
    QTest::newRow("BUS2") << 2 << QPoint(90, 130);
    QTest::newRow("USER1") << 3 << QPoint(290, 40);
    QTest::newRow("USER2") << 4 << QPoint(490, 40);
    QTest::newRow("USER3") << 5 << QPoint(690, 40);
    QTest::newRow("USER4") << 6 << QPoint(890, 40);
}

void tst_Va13001Product::legendControls_atTheirPlaces()
{
    QFETCH(int, row);
    QFETCH(QPoint, place);
    auto product = va13ProductMade();
    auto *front = static_cast<Va13001FrontPanel *>(product->panels.at(0));
    auto *legend = qobject_cast<CvnButtonLegend *>(product->widgets->widget(row));
    QVERIFY(legend);
    // The control numbers start at 0 while the legend rows start at 1: row 1 is buttonLegend0 and
    // row 6 is buttonLegend5.
    QCOMPARE(legend->objectName(), QStringLiteral("buttonLegend%1").arg(row - 1));
    QCOMPARE(product->widgets->widget(QStringLiteral("buttonLegend%1").arg(row - 1)), legend);
    // Five characters of 16 pixels.
    QCOMPARE(legend->textItem->textWidth(), 80.0);
    // The text item has to be in this panel's own scene, or its position would say nothing about
    // the face.
    QVERIFY(front->view->graphicsScene->items().contains(legend->textItem));
    QCOMPARE(legend->textItem->pos().toPoint(), place);
    QCOMPARE(legend->text().trimmed(), va13Legend(*product, row));
    // The comments row has no control on the face, so the lookup by row gives null.
    QVERIFY(!product->widgets->widget(Va13001Model::CommentsRow));
}

void tst_Va13001Product::user_typesNewLegend_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("notes");
    // USER1 is already on row 3, so confirming it brings the duplicate note, and the legend is
    // stored all the same.
    QTest::newRow("Return, USER1 again") << int(Qt::Key_Return) << QStringLiteral("USER1") << QStringLiteral("USER1")
                                         << QStringList{QStringLiteral("Note: The label USER1 has already been assigned.")};
    // Seven characters are typed and the first five kept. CABIN is on no other button, so no note
    // follows.
    QTest::newRow("Enter, cut to five") << int(Qt::Key_Enter) << QStringLiteral("CABIN12") << QStringLiteral("CABIN")
                                        << QStringList();
}

// The user clicks the USER2 legend, picks "New...", types a legend and confirms with a key.
void tst_Va13001Product::user_typesNewLegend()
{
    QFETCH(int, key);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QStringList, notes);
    auto product = va13ProductMade();
    auto *front = static_cast<Va13001FrontPanel *>(product->panels.at(0));
    front->resize(1100, 400);
    front->show();
    // The clicks below go through the view's viewport, which needs a window really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(front));

    const int row = Va13001Model::User2LegendRow;
    auto *legend = qobject_cast<CvnButtonLegend *>(product->widgets->widget(row));
    // The proxy carries the legend's list of choices in the scene and becomes visible when the
    // legend is clicked.
    QGraphicsProxyWidget *proxy = front->proxies.value(row);
    QVERIFY(legend && proxy);
    GraphicsView *view = front->view;
    // Scrolled into view before its position is mapped, since a click outside the viewport would
    // miss the legend.
    view->centerOn(legend->textItem);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->mapFromScene(legend->textItem->sceneBoundingRect().center()));
    QTRY_VERIFY(proxy->isVisible());

    QListWidgetItem *entry = legend->listWidget->findItems(QStringLiteral("New..."), Qt::MatchExactly).value(0);
    QVERIFY(entry);
    // The entry's rectangle is taken after scrolling, because it is relative to what the list
    // shows at that moment.
    legend->listWidget->scrollToItem(entry);
    const QRect itemRect = legend->listWidget->visualItemRect(entry);
    // The entry's centre goes from the list's viewport to the list widget, and from there through
    // the proxy into the scene.
    const QPointF inScene =
        proxy->mapToScene(QPointF(legend->listWidget->viewport()->mapTo(legend->listWidget, itemRect.center())));
    // This may scroll the view, so the point is kept in scene coordinates and turned into a
    // viewport position only at the click.
    view->ensureVisible(QRectF(inScene, QSizeF(1, 1)));
    QStringList shown;
    // Has to be ready before the click on "New...", as that opens a modal dialog. It serves the
    // input dialog first and then, for a duplicate, the message box.
    CorvaneTest::ModalAnswerer answer(
        [&](QWidget *modal) {
            if (auto *dialog = qobject_cast<QInputDialog *>(modal)) {
                auto *field = dialog->findChild<QLineEdit *>();
                QVERIFY(field);
                field->setFocus();
                // Typed key by key, so that the field's own limits apply as they would for a user.
                QTest::keyClicks(field, typed);
                QTest::keyClick(field, Qt::Key(key));
                return;
            }
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            QCOMPARE(box->windowTitle(), QStringLiteral("Duplicate Labels"));
            // The texts are collected here and compared after the click, so a missing note is
            // noticed as well as a wrong one.
            shown << box->text();
            box->button(QMessageBox::Ok)->click();
        },
        3);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->mapFromScene(inScene));
    // Waits for the value, as it need not be stored yet when the click returns.
    QTRY_COMPARE(va13Legend(*product, row), stored);
    QCOMPARE(legend->text().trimmed(), stored);
    QCOMPARE(shown, notes);
    // One answer for the input dialog and one for each note: 2 for USER1, 1 for CABIN.
    QCOMPARE(answer.answeredCount(), 1 + notes.size());
    // The pin texts follow the new legend.
    QCOMPARE(product->model->connectorText(0, 12), stored + QStringLiteral(" ICS TIE HI"));
}

void tst_Va13001Product::report_legendsAssignments()
{
    auto mine = va13ProductMade();
    auto theirs = va13ProductMade();
    auto *myFront = static_cast<Va13001FrontPanel *>(mine->panels.at(0));
    auto *theirFront = static_cast<Va13001FrontPanel *>(theirs->panels.at(0));
    QVERIFY(myFront->cmp(theirFront));
    // Set on one side only and made of characters with a meaning in HTML, so this one legend tests
    // both the comparison and the escaping.
    theirs->model->setCurrentValue(Va13001Model::Bus2LegendRow, QStringLiteral("<b>&"));
    QVERIFY(!myFront->cmp(theirFront));

    QString html;
    QTextStream stream(&html);
    myFront->output(stream, theirFront);
    stream.flush();
    QVERIFY(html.contains(QStringLiteral("Removable Legends Assignments")));
    // One row per legend, rows 1 to 6, this product's text first; texts escaped.
    QCOMPARE(html.count(QStringLiteral("<tr class='notdiff'>")), 5);
    // Of the six legends only BUS2 differs, which leaves five rows alike and one marked as
    // different.
    QCOMPARE(html.count(QStringLiteral("<tr class='diff'>")), 1);
    QVERIFY(html.contains(QStringLiteral("&lt;b&gt;&amp;")));
    QVERIFY(!html.contains(QStringLiteral("<b>&")));
    // USER4 is the last legend row, so the report has gone through to the end.
    QVERIFY(html.contains(QStringLiteral("USER4")));
}

CORVANE_TEST_MAIN(tst_Va13001Product)
#include "tst_va13001product.moc"
