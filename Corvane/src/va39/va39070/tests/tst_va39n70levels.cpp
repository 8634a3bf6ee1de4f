// The VA39-N70 and the VA39-070 of both revisions, one table: the variant's level-table file
// read over the VA39-001 tables, the direct receive input on a table of its own, a second read
// and a missing file; the faceplate's legend lines.
#ifndef Q_MOC_RUN
#include "cvnbuttonlegend.h"
#include "cvnbuttonlistwidget.h"
#include "cvnoptions.h"
#include "cvnproductwidgets.h"
#include "frontpanel.h"
#include "graphicsview.h"
#include "lookuptable.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va39001.h"
#include "va39070.h"
#include "va39070modelv2.h"
#include "va39n70.h"
#include "va39n70modelv2.h"
#include "vcore.h"

#include <QFile>
#include <QGraphicsProxyWidget>
#include <QGraphicsTextItem>
#include <QListWidget>
#include <QPixmap>

#include <functional>
#include <memory>
#endif

// Lets QFETCH and addColumn carry the maker as a column type. The macro has to stand at global
// scope and ahead of its first use; the alias declared below names the same type, so it is covered
// too.
Q_DECLARE_METATYPE(std::function<Va39001Model *()>)

namespace {

using Va39N70ModelMaker = std::function<Va39001Model *()>;

// The last receive input row, 44, is the one with a table of its own; rows 33 to 43 share the
// other.
const int Va39N70DirectRow = Va39001Model::LastRxInputLevelRow;
const char *const Va39N70DirectGroup = "RxInputLevels-Direct";
const char *const Va39N70SharedGroup = "RxInputLevels";
// First entries of the receive input levels: the VA39-001's and the variants' files.
const char *const Va39N70BaseFirstLevel = "0.50";
const char *const Va39N70OwnFirstLevel = "0.25";
const char *const Va39N70OwnFirstDirectLevel = "0.1";

// Gathers every match rather than stopping at the first, so a size check of 1 also catches a group
// that was split into two tables.
QList<LookUpTable *> va39n70Tables(const CvnModel &model, const QString &group)
{
    QList<LookUpTable *> found;
    for (LookUpTable *table : model.lookupTables()) {
        if (table->groupName() == group)
            found << table;
    }
    return found;
}

} // namespace

class tst_Va39N70Levels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void levels_data();
    void levels();
    void frontPanel_legendLinesLower_data();
    void frontPanel_legendLinesLower();

private:
    void addModelRows();
};

// Stages the VA39-001 tables of both revisions. The variants' own files are left out here, because
// levels() installs or removes them itself for each data row.
void tst_Va39N70Levels::initTestCase()
{
    QVERIFY(StagedFiles::installLevelTables());
    QVERIFY(StagedFiles::install(QStringLiteral("products/va39001/va39001-v2.dat")));
    g_cvnOptions = new CvnOptions(QStringList(), this);
    g_cvnOptions->setShowMessages(false);
    RtsFile::instance()->openFiles();
}

// Four models, each with and without its own file, make eight rows, such as "070 v2 no file". The
// base file follows the board revision: both v2 models fall back on va39001-v2.dat, the other two
// on va39001.dat.
void tst_Va39N70Levels::levels_data()
{
    QTest::addColumn<Va39N70ModelMaker>("make");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("baseFile");
    QTest::addColumn<bool>("fileThere");
    const QString first = QStringLiteral("products/va39001/va39001.dat");
    const QString second = QStringLiteral("products/va39001/va39001-v2.dat");
    const struct
    {
        const char *name;
        Va39N70ModelMaker make;
        const char *file;
        QString baseFile;
    } models[] = {
        {"N70", [] { return new Va39N70Model; }, "products/va39n70/va39n70.dat", first},
        {"N70 v2", [] { return new Va39N70Modelv2; }, "products/va39n70/va39n70-v2.dat", second},
        {"070", [] { return new Va39070Model; }, "products/va39070/va39070.dat", first},
        {"070 v2", [] { return new Va39070Modelv2; }, "products/va39070/va39070-v2.dat", second},
    };
    for (const auto &model : models) {
        // The row with the file comes first, so in a full run the "no file" row after it has a
        // staged copy to delete.
        for (const bool there : {true, false}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(model.name),
                                                                 there ? QStringLiteral("file") : QStringLiteral("no file"))))
                << model.make << QString::fromLatin1(model.file) << model.baseFile << there;
        }
    }
}

// Runs one model through three stages: which file and rows each table has after creation, how the
// direct row encodes a chosen level, and whether a second read leaves the tables as they were.
void tst_Va39N70Levels::levels()
{
    QFETCH(Va39N70ModelMaker, make);
    QFETCH(QString, file);
    QFETCH(QString, baseFile);
    QFETCH(bool, fileThere);
    const QString own = VCore::programPath(file);
    if (fileThere)
        QVERIFY(StagedFiles::install(file));
    else
        QFile::remove(own);
    // The variant's file has to be in place, or gone, before this point, since the model reads its
    // tables during these calls. The maker gives no parent, so the unique_ptr is the sole owner.
    std::unique_ptr<Va39001Model> model(make());
    model->afterCreated();
    model->newFile();

    QCOMPARE(model->productDataFile(), own);
    // Row 44 alone on the direct table, read from the variant's file even when it is missing.
    const QList<LookUpTable *> direct = va39n70Tables(*model, QLatin1String(Va39N70DirectGroup));
    QCOMPARE(direct.size(), 1);
    QCOMPARE(direct.at(0)->rows(), QList<int>{Va39N70DirectRow});
    QCOMPARE(direct.at(0)->fileName(), own);
    // The lookup by row must lead to the very same object as the lookup by group, not to an equal
    // copy.
    QCOMPARE(model->lookupTable(Va39N70DirectRow), direct.at(0));
    // Without the file the direct table still exists but is empty: it has no base values to fall
    // back on, unlike the shared table below.
    QCOMPARE(direct.at(0)->displayValues().isEmpty(), !fileThere);
    // Rows 33 to 43 keep the shared table, with the variant's values when its file has them.
    const QList<LookUpTable *> shared = va39n70Tables(*model, QLatin1String(Va39N70SharedGroup));
    QCOMPARE(shared.size(), 1);
    // Ends at 44 - 1 = 43, which proves that the direct row was taken out of the shared table and
    // is not listed in both.
    QCOMPARE(shared.at(0)->rows(), CvnModel::rowRange(Va39001Model::FirstRxInputLevelRow, Va39N70DirectRow - 1));
    QCOMPARE(shared.at(0)->fileName(), fileThere ? own : VCore::programPath(baseFile));
    QCOMPARE(shared.at(0)->displayValues().value(0),
             QLatin1String(fileThere ? Va39N70OwnFirstLevel : Va39N70BaseFirstLevel));
    // A table the variant's file has no group for stays the base's.
    QCOMPARE(model->lookupTable(Va39001Model::RxAudioDetectorLevelRow)->fileName(), VCore::programPath(baseFile));

    if (fileThere) {
        // The direct input's values and codes are its own table's.
        QCOMPARE(direct.at(0)->displayValues().value(0), QLatin1String(Va39N70OwnFirstDirectLevel));
        const QStringList levels = direct.at(0)->displayValues();
        // Picks a level that differs from the current one, so that setData() makes a real change:
        // with five levels, a row on the last one gets entry 0, and any other gets entry 4.
        const QModelIndex cell = model->index(Va39N70DirectRow, 0);
        // An entry other than the one the row holds.
        const int entry = model->data(cell, Qt::EditRole).toString() == levels.last() ? 0 : levels.size() - 1;
        QVERIFY(model->setData(cell, levels.at(entry)));
        // The row encodes to a single byte, the code at the same position in the direct table as
        // the chosen level.
        QCOMPARE(model->toEmbedded(Va39N70DirectRow), QByteArray(1, direct.at(0)->values().at(entry)));
        // Guards against both rows being encoded through one table, which the check above could
        // not show if the tables had equal codes.
        QVERIFY(model->toEmbedded(Va39N70DirectRow) != model->toEmbedded(Va39001Model::FirstRxInputLevelRow));
    }

    // A second read re-reads every table from its own file and moves nothing again.
    const int tables = model->lookupTables().size();
    model->readModelData(false);
    QCOMPARE(model->lookupTables().size(), tables);
    // Compares pointers: the second read has to refill the existing table. A rebuilt one would
    // fail here even with equal contents.
    QCOMPARE(va39n70Tables(*model, QLatin1String(Va39N70DirectGroup)), direct);
    QCOMPARE(direct.at(0)->rows(), QList<int>{Va39N70DirectRow});
    QCOMPARE(direct.at(0)->fileName(), own);
    QCOMPARE(shared.at(0)->rows(), CvnModel::rowRange(Va39001Model::FirstRxInputLevelRow, Va39N70DirectRow - 1));
    QCOMPARE(shared.at(0)->fileName(), fileThere ? own : VCore::programPath(baseFile));
    QCOMPARE(model->productDataFile(), own);
}

void tst_Va39N70Levels::frontPanel_legendLinesLower_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("faceplate");
    QTest::newRow("N70") << "Va39N70" << ":/images/va39n70faceplate";
    QTest::newRow("070") << "Va39070" << ":/images/va39070faceplate";
}

// Compares the panel with a plain VA39-001 one, first by its place lists, then by where the
// legends lie in the scene, and last by picking a legend entry with the mouse.
void tst_Va39N70Levels::frontPanel_legendLinesLower()
{
    QFETCH(QString, className);
    QFETCH(QString, faceplate);
    // Both branches share the type Va39N70 pointer, because Va39070 derives from Va39N70; that is
    // what lets the conditional compile.
    std::unique_ptr<Va39001> product(className == QLatin1String("Va39070") ? new Va39070 : new Va39N70);
    product->afterCreated();
    Va39001 base;
    base.afterCreated();
    FrontPanel *panel = product->frontPanel();
    FrontPanel *basePanel = base.frontPanel();
    QVERIFY(panel && basePanel);
    QCOMPARE(panel->backgroundPixmapName(), faceplate);
    // The name alone would match even if the image were missing from the resources, so the picture
    // is loaded as well.
    QVERIFY(!QPixmap(faceplate).isNull());
    QCOMPARE(panel->legendLineY, (QList<int>{140, 247, 288, 312, 319, 395}));
    // Columns and the assignment of legends to lines must equal the base's; the line heights are
    // the part that moves.
    QCOMPARE(panel->legendColumnX, basePanel->legendColumnX);
    QCOMPARE(panel->legendColumn, basePanel->legendColumn);
    QCOMPARE(panel->legendLine, basePanel->legendLine);

    // On screen: every legend 122 pixels lower than on the VA39-001 faceplate, and the user picks
    // one where it now lies.
    panel->resize(1100, 720);
    panel->show();
    // The clicks below need a window that is really on screen, with its view laid out.
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    for (int row = Va39001Model::FirstButtonRow; row <= Va39001Model::LastButtonRow; ++row) {
        auto *legend = qobject_cast<CvnButtonLegend *>(product->widgets->widget(row));
        auto *baseLegend = qobject_cast<CvnButtonLegend *>(base.widgets->widget(row));
        QVERIFY(legend && baseLegend);
        QCOMPARE(legend->textItem->scenePos() - baseLegend->textItem->scenePos(), QPointF(0, 122));
    }
    const int row = 13;
    auto *legend = qobject_cast<CvnButtonLegend *>(product->widgets->widget(row));
    QGraphicsProxyWidget *proxy = panel->proxies.value(row);
    GraphicsView *view = panel->view;
    // Brings the legend into the viewport, so that the click position computed from the scene lies
    // inside it.
    view->centerOn(legend->textItem);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->mapFromScene(legend->textItem->sceneBoundingRect().center()));
    // The proxy holds the legend's list, and the click on the text has to open it. The check
    // polls, as the list may appear after the event loop has run.
    QTRY_VERIFY(proxy->isVisible());
    // value(0) gives null when no entry matches, which the next check turns into a test failure
    // instead of a crash.
    QListWidgetItem *entry = legend->listWidget->findItems(QStringLiteral("----"), Qt::MatchExactly).value(0);
    QVERIFY(entry);
    // The entry's rectangle is in the coordinates of the list's viewport, so it goes from there to
    // the list widget, then through the proxy into the scene.
    const QPointF inScene = proxy->mapToScene(QPointF(legend->listWidget->viewport()->mapTo(
        legend->listWidget, legend->listWidget->visualItemRect(entry).center())));
    // The opened list may reach beyond the visible part of the view. Scrolling has to come before
    // mapFromScene() in the click, because it changes the result of that mapping.
    view->ensureVisible(QRectF(inScene, QSizeF(1, 1)));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->mapFromScene(inScene));
    // The pick must arrive in the model's row, not just in the legend's text.
    QTRY_COMPARE(product->model->data(product->model->index(row, 0), Qt::EditRole).toString(), QStringLiteral("----"));
}

CORVANE_TEST_MAIN(tst_Va39N70Levels)
#include "tst_va39n70levels.moc"
