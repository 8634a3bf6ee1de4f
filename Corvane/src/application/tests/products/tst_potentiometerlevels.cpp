// Every level of every built product reaches its potentiometer as a code the chip holds: over
// every product class of the catalogue, each wiper row's level table fits the taps of the chip
// the row drives, and distinct levels take distinct taps.
#include "cvnmodel.h"
#include "cvnoptions.h"
#include "cvnproduct.h"
#include "field.h"
#include "identityproxyfield.h"
#include "lookuptable.h"
#include "potentiometerdevice.h"
#include "builtproductclasses.h"
#include "productcatalogue.h"
#include "productstreemodel.h"
#include "stagedfiles.h"
#include "standinproduct.h"
#include "testmain.h"
#include "vclassfactory.h"

#include <QDirIterator>
#include <QHash>
#include <QPair>
#include <QSet>

#include <memory>

namespace {

struct LevelProductDeleter
{
    void operator()(CvnProduct *product) const { CvnProduct::destroyProduct(product); }
};
using LevelProductPtr = std::unique_ptr<CvnProduct, LevelProductDeleter>;

// The level tables that may put two levels on one tap because they have more levels than the
// chip has taps, by product class: none so far.
const QHash<QString, QStringList> &tablesLongerThanTheirChip()
{
    static const QHash<QString, QStringList> tables;
    return tables;
}

QString hexCode(int code)
{
    return QString::number(code, 16).toUpper().rightJustified(2, QLatin1Char('0')) + QLatin1Char('h');
}

} // namespace

class tst_PotentiometerLevels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyWiperLevel_fitsItsChipOnItsOwnTap_data();
    void everyWiperLevel_fitsItsChipOnItsOwnTap();

private:
    CvnOptions *m_options = nullptr;
    ProductsTreeModel *m_tree = nullptr;
};

void tst_PotentiometerLevels::initTestCase()
{
    // Every product's level tables, as the build installs them.
    QDirIterator files(StagedFiles::path(QStringLiteral("products")), {QStringLiteral("*.dat")},
                       QDir::Files, QDirIterator::Subdirectories);
    const QDir stage(StagedFiles::path(QString()));
    int installed = 0;
    while (files.hasNext()) {
        QVERIFY(StagedFiles::install(stage.relativeFilePath(files.next())));
        ++installed;
    }
    QVERIFY(installed > 0);
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    m_options = new CvnOptions(QStringList(), this);
    g_cvnOptions = m_options;
    m_tree = new ProductsTreeModel(this);
    m_tree->refresh();
}

void tst_PotentiometerLevels::cleanupTestCase()
{
    g_cvnOptions = nullptr;
}

void tst_PotentiometerLevels::everyWiperLevel_fitsItsChipOnItsOwnTap_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QStringList>("longerTables");
    for (const QString &className : CorvaneTest::builtProductClasses())
        QTest::newRow(qPrintable(className)) << className << tablesLongerThanTheirChip().value(className);
}

void tst_PotentiometerLevels::everyWiperLevel_fitsItsChipOnItsOwnTap()
{
    QFETCH(QString, className);
    QFETCH(QStringList, longerTables);
    LevelProductPtr product(CvnProduct::createProduct(VClassFactory::classId(className)));
    // A product without memory has no interface, so no wipers.
    QVERIFY(product && product->model);
    CvnModel *model = product->model;
    QStringList faults;
    QSet<QPair<const LookUpTable *, int>> checked;
    int wipers = 0;
    for (const Field *field : qAsConst(product->fields)) {
        const auto *pot = qobject_cast<const PotentiometerDevice *>(field->device());
        if (!pot || qobject_cast<const IdentityProxyField *>(field)
            || field->memoryAddress() >= PotentiometerDevice::WiperCount)
            continue;
        ++wipers;
        const int row = field->row();
        const QString where = QStringLiteral("row %1 (%2) on %3 %4").arg(row).arg(field->rowHeader(), pot->partNumber(), pot->name());
        const LookUpTable *table = model->lookupTable(row);
        if (!table) {
            // A row without levels: its default's code.
            model->setCurrentValue(row, model->defaultValue(row));
            const QByteArray bytes = model->toEmbedded(row);
            if (!bytes.isEmpty() && !pot->holdsCode(quint8(bytes.at(0))))
                faults << QStringLiteral("%1: default code %2").arg(where, hexCode(quint8(bytes.at(0))));
            continue;
        }
        // Rows of one table on chips of one size fare alike: the first tells.
        const QPair<const LookUpTable *, int> tableOnChip(table, pot->taps());
        if (checked.contains(tableOnChip))
            continue;
        checked.insert(tableOnChip);
        const QStringList levels = table->displayValues();
        const QByteArray codes = table->values();
        if (codes.isEmpty())
            faults << QStringLiteral("%1: level table %2 is empty").arg(where, table->groupName());
        QHash<int, QString> levelOfTap;
        for (int i = 0; i < codes.size(); ++i) {
            const int code = quint8(codes.at(i));
            const QString level = levels.value(i);
            if (!pot->holdsCode(code)) {
                faults << QStringLiteral("%1: %2 level %3 is %4, past the chip's %5 taps")
                              .arg(where, table->groupName(), level, hexCode(code)).arg(pot->taps());
                continue;
            }
            if (levelOfTap.contains(code) && levelOfTap.value(code) != level
                && !(codes.size() > pot->taps() && longerTables.contains(table->groupName())))
                faults << QStringLiteral("%1: %2 levels %3 and %4 share the tap %5")
                              .arg(where, table->groupName(), levelOfTap.value(code), level, hexCode(code));
            levelOfTap.insert(code, level);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // A product without potentiometer wipers passes trivially; say which ones do.
    if (wipers == 0)
        qInfo("%s drives no potentiometer wiper", qPrintable(className));
}

CORVANE_TEST_MAIN(tst_PotentiometerLevels)
#include "tst_potentiometerlevels.moc"
