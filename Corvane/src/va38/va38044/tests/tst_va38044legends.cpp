// VA38-044 legends of any kind in data files, through the product classes without a link:
// legends made on the front panel with New... (two of the user's own, one shown twice, blank
// ones) and what a read of an erased or a blank unit shows, saved and opened again in products
// made afresh.
#ifndef Q_MOC_RUN
#include "cvnbuttonlegend.h"
#include "cvnoptions.h"
#include "cvnproductwidgets.h"
#include "devicecommand.h"
#include "frontpanel.h"
#include "graphicsview.h"
#include "legendclicks.h"
#include "modalanswerer.h"
#include "productinterface.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va38044.h"
#include "va38044v2.h"
#include "vcore.h"

#include <QDir>
#include <QFileInfo>
#include <QGraphicsProxyWidget>
#include <QSet>

#include <memory>
#endif

namespace {

std::unique_ptr<Va38001> va38044LegendsProduct(int revision)
{
    std::unique_ptr<Va38001> product;
    if (revision == 2)
        product = std::make_unique<Va38044v2>();
    else
        product = std::make_unique<Va38044>();
    product->afterCreated();
    return product;
}

QStringList va38044FileDifferences(const CvnModel *read, const CvnModel *saved, const QSet<int> &skipped)
{
    QStringList rows;
    for (int row = 0; row < saved->rowCount(); ++row) {
        const QString theirs = read->data(read->index(row, 0), Qt::EditRole).toString();
        const QString ours = saved->data(saved->index(row, 0), Qt::EditRole).toString();
        if (theirs != ours && !skipped.contains(row))
            rows << QStringLiteral("%1: '%2' for '%3'").arg(row).arg(theirs, ours);
    }
    return rows;
}

// The saved file opens in products made afresh, by the window's reading and by the whole-file
// one, as the same model, with no box; the saving product knows the file holds its data. A
// value the file check refuses (a read's byte outside a row's choices: pins, routing) is left to
// that check: only its key may be refused, and only the rows of the pins and the expander (from
// row 102 on, which follow the refused ones) may differ; the legends, radios, levels and
// simulcast rows come back.
void va38044CheckReopened(const Va38001 &saved, int revision, const QString &path)
{
    QVERIFY(saved.model->fileHoldsCurrentData(path));
    QSet<int> refusable;
    QStringList refusableKeys;
    for (int row = 0; row < saved.model->rowCount(); ++row) {
        if (!saved.model->takesValue(row, saved.model->currentValue(row).toString())) {
            refusable.insert(row);
            refusableKeys << saved.model->headerData(row, Qt::Vertical).toString();
        }
    }
    if (!refusable.isEmpty()) {
        for (int row = Va38001Model::PaxAssignmentRow; row < saved.model->rowCount(); ++row)
            refusable.insert(row);
    }
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    const auto read = va38044LegendsProduct(revision);
    QVERIFY(read->model->readFile(path));
    QStringList differences = va38044FileDifferences(read->model, saved.model, refusable);
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1String("; "))));
    QCOMPARE(answer.answered(), !refusable.isEmpty());

    const auto whole = va38044LegendsProduct(revision);
    QStringList refused;
    QCOMPARE(whole->model->readWholeFile(path, &refused), refusable.isEmpty());
    for (const QString &key : qAsConst(refused))
        QVERIFY2(refusableKeys.contains(key), qPrintable(key));
    if (refusable.isEmpty()) {
        differences = va38044FileDifferences(whole->model, saved.model, refusable);
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1String("; "))));
    }
}

} // namespace

class tst_Va38044Legends : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void frontPanel_newLegendsSavedAndReopened_data();
    void frontPanel_newLegendsSavedAndReopened();
    void read_erasedOrBlankUnitSavedAndReopened_data();
    void read_erasedOrBlankUnitSavedAndReopened();
};

void tst_Va38044Legends::initTestCase()
{
    QVERIFY(StagedFiles::install(QStringLiteral("products/va38001/va38001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("products/va38001/va38001-v2.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    g_cvnOptions = new CvnOptions(QStringList(), this);
    g_cvnOptions->setShowMessages(false);
    RtsFile::instance()->openFiles();
}

void tst_Va38044Legends::frontPanel_newLegendsSavedAndReopened_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<int>("key");
    QTest::newRow("rev1 Return") << 1 << int(Qt::Key_Return);
    QTest::newRow("rev2 Enter") << 2 << int(Qt::Key_Enter);
}

// Legends made on the front panel with New...: two of the user's own on one list, the same one
// on two buttons, two blanked buttons; with their radios' levels moved, saved and opened again.
void tst_Va38044Legends::frontPanel_newLegendsSavedAndReopened()
{
    QFETCH(int, revision);
    QFETCH(int, key);
    const auto product = va38044LegendsProduct(revision);
    auto *front = qobject_cast<FrontPanel *>(product->panels.at(2));
    QVERIFY(front);
    front->resize(1100, 600);
    front->show();
    QVERIFY(QTest::qWaitForWindowExposed(front));
    const QList<std::pair<int, QString>> typed{
        {3, QStringLiteral("AB12")}, {4, QStringLiteral("CD")}, {9, QStringLiteral("CD")},
        {5, QStringLiteral("  ")},   {6, QStringLiteral("    ")}};
    QAbstractItemModel *values = product->model;
    for (const auto &legend : typed) {
        auto *button = qobject_cast<CvnButtonLegend *>(product->widgets->widget(legend.first));
        QVERIFY(button);
        QVERIFY2(CorvaneTest::typeNewLegend(front->view, button, front->proxies.value(legend.first), legend.second, key),
                 qPrintable(QString::number(legend.first)));
        const QString shown = legend.second.trimmed().isEmpty() ? legend.second : legend.second.leftJustified(4);
        QTRY_COMPARE(values->data(values->index(legend.first, 0), Qt::EditRole).toString(), shown);
    }
    front->hide();
    for (const int row : {41, 42, 43, 44, 47, 60, 61}) {
        const QStringList levels = values->data(values->index(row, 0), CvnModel::LookupValuesRole).toStringList();
        const QString now = values->data(values->index(row, 0), Qt::EditRole).toString();
        QVERIFY(levels.size() > 3);
        const QString level = levels.at(1 + row % 3) == now ? levels.at(2 + row % 3) : levels.at(1 + row % 3);
        QVERIFY(values->setData(values->index(row, 0), level, Qt::EditRole));
    }
    const QString path = VCore::programPath(QStringLiteral("files/newlegends.cvn"));
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QVERIFY(product->writeFile(path));
    va38044CheckReopened(*product, revision, path);
}

void tst_Va38044Legends::read_erasedOrBlankUnitSavedAndReopened_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<int>("filler");
    QTest::newRow("rev1 erased") << 1 << 0xFF;
    QTest::newRow("rev1 blank") << 1 << 0x00;
    QTest::newRow("rev2 erased") << 2 << 0xFF;
    QTest::newRow("rev2 blank") << 2 << 0x00;
}

// What a read of a unit whose chips hold FFh or 00h shows, every legend the same, is saved and
// opened again unchanged.
void tst_Va38044Legends::read_erasedOrBlankUnitSavedAndReopened()
{
    QFETCH(int, revision);
    QFETCH(int, filler);
    const auto product = va38044LegendsProduct(revision);
    for (DeviceCommand *command : product->productInterface->readCommands()) {
        if (command->responseBytes() > 0)
            command->setRxData(QByteArray(command->responseBytes(), char(filler)));
    }
    product->afterRead();
    QCOMPARE(product->model->data(product->model->index(3, 0), Qt::EditRole),
             product->model->data(product->model->index(4, 0), Qt::EditRole));
    const QString path = VCore::programPath(QStringLiteral("files/unit.cvn"));
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QVERIFY(product->writeFile(path));
    va38044CheckReopened(*product, revision, path);
}

CORVANE_TEST_MAIN(tst_Va38044Legends)
#include "tst_va38044legends.moc"
