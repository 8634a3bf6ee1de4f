// Over every product class of the catalogue, each built once: every control that offers its row
// a fixed set (legends, switch positions, radio buttons, list entries, check boxes, knob steps)
// and the check that data files and the command server pass values through agree. Each member
// of the set is taken, and values the control cannot give are refused (the row's own default
// aside, which a new file saves, and what a read of the unit can show, which a file saved after
// the read holds). A legend the user makes on a button, or a read shows of it, is taken too; a
// level row takes each entry of its table and no value between two of them.
#ifndef Q_MOC_RUN
#include "everyproducttest.h"
#include "cvnmodel.h"
#include "cvnoptions.h"
#include "cvnproduct.h"
#include "cvnproductwidgets.h"
#include "cvnbuttonlegend.h"
#include "cvnwidget.h"
#include "legendtext.h"
#include "lookuptable.h"
#include "productptr.h"
#include "productstreemodel.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "vclassfactory.h"


#include <algorithm>
#include <memory>
#endif

namespace {

using ChoicesProductPtr = CorvaneTest::ProductPtr<>;

// Texts no fixed set of positions or entries is made of: past either end of a list of
// positions, no number, single letters, and the texts that once passed as a switch position.
const QStringList outsiders = {QStringLiteral("-1"), QStringLiteral("256"), QStringLiteral("x"),
                               QStringLiteral("Q"), QStringLiteral("7.50"), QStringLiteral("5")};

// Legends a user makes on a button of the given length ("New..." fits them, or keeps a blank one)
// and what a read shows of them (trimmed).
QStringList madeLegends(int length)
{
    const QString typed = QStringLiteral("AB");
    return {LegendText::fitted(typed, length), LegendText::fitted(QStringLiteral("ABCDEFGHIJ"), length), typed,
            QStringLiteral(" "), QString()};
}

// Each entry of the row's level table its control offers (a table may hold a code the row never
// shows), and no value halfway between two neighbouring entries.
void checkLevelRow(const CvnModel *model, const CvnWidget *control, int row, const QString &where,
                   QStringList *faults)
{
    const LookUpTable *table = model->lookupTable(row);
    if (!table || !model->valueChoices(row).isEmpty())
        return;
    const QStringList entries = table->displayValues();
    const QString ownDefault = model->data(model->index(row, CvnModel::DefaultValueColumn), Qt::EditRole).toString();
    for (int i = 0; i < entries.size(); ++i) {
        if ((!control || control->offersValue(entries.at(i))) && !model->takesValue(row, entries.at(i)))
            *faults << QStringLiteral("%1: refuses its table's entry '%2'").arg(where, entries.at(i));
        if (i == 0)
            continue;
        bool lowNumber = false;
        bool highNumber = false;
        const double low = entries.at(i - 1).toDouble(&lowNumber);
        const double high = entries.at(i).toDouble(&highNumber);
        if (!lowNumber || !highNumber || low == high)
            continue;
        const QString between = QString::number((low + high) / 2, 'g', 12);
        // The test's own reading of the entries: a table may hold its entries out of order.
        const bool isEntry = std::any_of(entries.cbegin(), entries.cend(), [&between](const QString &entry) {
            bool entryIsNumber = false;
            const double level = entry.toDouble(&entryIsNumber);
            return entry == between || (entryIsNumber && level == between.toDouble());
        });
        if (between != ownDefault && !isEntry && model->takesValue(row, between))
            *faults << QStringLiteral("%1: takes '%2', between its entries '%3' and '%4'")
                           .arg(where, between, entries.at(i - 1), entries.at(i));
    }
}

} // namespace

class tst_ProductChoices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyFixedChoice_takenAndNothingElse_data();
    void everyFixedChoice_takenAndNothingElse();

private:
    CvnOptions *m_options = nullptr;
    ProductsTreeModel *m_tree = nullptr;
};

void tst_ProductChoices::initTestCase()
{
    QVERIFY(StagedFiles::installEveryProductsData());
    m_options = new CvnOptions(QStringList(), this);
    g_cvnOptions = m_options;
    m_tree = new ProductsTreeModel(this);
    m_tree->refresh();
}

void tst_ProductChoices::cleanupTestCase()
{
    g_cvnOptions = nullptr;
}

void tst_ProductChoices::everyFixedChoice_takenAndNothingElse_data()
{
    CorvaneTest::addBuiltProductClassRows();
}

void tst_ProductChoices::everyFixedChoice_takenAndNothingElse()
{
    QFETCH(QString, className);
    ChoicesProductPtr product(CvnProduct::createProduct(VClassFactory::classId(className)));
    QVERIFY(product && product->model);
    const CvnModel *model = product->model;
    if (!product->widgets) {
        qInfo("%s has no controls", qPrintable(className));
        return;
    }
    QStringList faults;
    for (const CvnWidget *control : qAsConst(product->widgets->widgetList)) {
        const QStringList choices = control->fixedChoices();
        if (choices.isEmpty())
            continue;
        const int row = control->section();
        const QString where = QStringLiteral("row %1 (%2) %3 %4")
                                  .arg(row)
                                  .arg(model->headerData(row, Qt::Vertical).toString(),
                                       QString::fromLatin1(control->metaObject()->className()), control->objectName());
        for (const QString &choice : choices) {
            if (!model->takesValue(row, choice))
                faults << QStringLiteral("%1: refuses '%2', which its control offers").arg(where, choice);
        }
        if (const auto *legend = qobject_cast<const CvnButtonLegend *>(control)) {
            for (const QString &made : madeLegends(legend->legendSize())) {
                if (!legend->offersValue(made) || !model->takesValue(row, made))
                    faults << QStringLiteral("%1: refuses '%2', a legend the user makes or a read shows")
                                  .arg(where, made);
            }
        }
        const QString ownDefault = model->data(model->index(row, CvnModel::DefaultValueColumn), Qt::EditRole).toString();
        for (const QString &outsider : outsiders) {
            // A value a read of the unit can show is saved and must open again.
            if (control->offersValue(outsider) || outsider == ownDefault || model->readCanShow(row, outsider))
                continue;
            if (model->takesValue(row, outsider))
                faults << QStringLiteral("%1: takes '%2', which its control does not offer").arg(where, outsider);
        }
    }
    for (int row = 0; row < model->rowCount(); ++row)
        checkLevelRow(model, product->widgets->widget(row), row,
                      QStringLiteral("row %1 (%2)").arg(row).arg(model->headerData(row, Qt::Vertical).toString()), &faults);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

CORVANE_TEST_MAIN(tst_ProductChoices)
#include "tst_productchoices.moc"
