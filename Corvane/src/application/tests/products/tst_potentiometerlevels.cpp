// Every level of every built product reaches its potentiometer as a code the chip holds: over
// every product class of the catalogue, each wiper row's level table fits the taps of the chip
// the row drives, and distinct levels take distinct taps. And every choice a row offers (modes,
// sensor types, tie lines, switches), made alone from the defaults, gives every wiper a code its
// chip holds, and a read of what is written leaves the product writing the same bytes again.
#ifndef Q_MOC_RUN
#include "cvncheckbox.h"
#include "cvncombobox.h"
#include "cvncsvmodelcombobox.h"
#include "cvnheadsetcombobox.h"
#include "cvnmodel.h"
#include "cvnoptions.h"
#include "cvnproduct.h"
#include "cvnproductwidgets.h"
#include "cvnradiobutton.h"
#include "cvnrtcombobox.h"
#include "device.h"
#include "field.h"
#include "identityproxyfield.h"
#include "lookuptable.h"
#include "modalanswerer.h"
#include "potentiometerdevice.h"
#include "productinterface.h"
#include "builtproductclasses.h"
#include "testparts.h"
#include "productcatalogue.h"
#include "productptr.h"
#include "productstreemodel.h"
#include "stagedfiles.h"
#include "standinproduct.h"
#include "testmain.h"
#include "vclassfactory.h"

#include <QHash>
#include <QPair>
#include <QSet>

#include <memory>
#endif

namespace {

using LevelProductPtr = CorvaneTest::ProductPtr<>;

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

// The values a user gives a row through its control: the ids of its radio buttons or list box
// entries the model leaves enabled, or a check box's 0 and 1. None for a level (the tables are
// checked above), a text, a radio or headset list (their levels come from the level tables too)
// and a row without control.
QList<int> choicesOfRow(const CvnProduct &product, int row)
{
    const CvnWidget *control = product.widgets ? product.widgets->widget(row) : nullptr;
    if (qobject_cast<const CvnCheckBox *>(control))
        return {0, 1};
    const bool list = qobject_cast<const CvnComboBox *>(control) && !qobject_cast<const CvnRtComboBox *>(control)
        && !qobject_cast<const CvnHeadSetComboBox *>(control) && !qobject_cast<const CvnCsvModelComboBox *>(control);
    if (!list && !qobject_cast<const CvnRadioButton *>(control))
        return {};
    const CvnModel *model = product.model;
    const int count = model->data(model->index(row, CvnModel::CurrentValueColumn), CvnModel::LookupValuesRole)
                          .toStringList()
                          .size();
    // A radio button the model disables (a pin whose function another row fixes) is no choice.
    const QVariant enabled = model->data(model->index(row, CvnModel::CurrentValueColumn), CvnModel::ButtonsEnableRole);
    const QList<bool> buttons = enabled.value<QList<bool>>();
    QList<int> ids;
    for (int id = 0; id < count; ++id) {
        if (!qobject_cast<const CvnRadioButton *>(control) || id >= buttons.size() || buttons.at(id))
            ids << id;
    }
    return ids;
}

// Each wiper a field fills whose code its chip does not hold, as "row (key) code on chip".
QStringList wipersPastTheirTaps(const CvnProduct &product)
{
    QStringList faults;
    for (const Field *field : product.fields) {
        const auto *pot = qobject_cast<const PotentiometerDevice *>(field->device());
        if (!pot || qobject_cast<const IdentityProxyField *>(field))
            continue;
        for (int i = 0; i < field->memorySize(); ++i) {
            const int wiper = field->memoryAddress() + i;
            if (wiper >= PotentiometerDevice::WiperCount)
                break;
            const int code = quint8(pot->txBuffer().at(wiper));
            if (!pot->holdsCode(code))
                faults << QStringLiteral("row %1 (%2) code %3 past the %4 taps of %5 %6")
                              .arg(field->row())
                              .arg(field->rowHeader(), hexCode(code))
                              .arg(pot->taps())
                              .arg(pot->partNumber(), pot->name());
        }
    }
    return faults;
}

// The product's bytes as a write sends them, device by device.
QList<QByteArray> writtenBytes(CvnProduct &product)
{
    product.mapToEmbeddedData();
    QList<QByteArray> bytes;
    for (const Device *device : product.productInterface->devices())
        bytes << device->txBuffer();
    return bytes;
}

// The devices answer a read with what was written, the product takes it in as after a read, and
// what it would write then; lines naming each device whose bytes differ.
QStringList rewrittenDifferently(CvnProduct &product, const QList<QByteArray> &written)
{
    const QList<Device *> devices = product.productInterface->devices();
    for (int i = 0; i < devices.size(); ++i)
        devices.at(i)->setRxData(written.at(i));
    product.mapFromEmbeddedData();
    const QList<QByteArray> again = writtenBytes(product);
    QStringList faults;
    for (int i = 0; i < devices.size(); ++i) {
        if (again.at(i) == written.at(i))
            continue;
        QStringList places;
        for (int at = 0; at < qMin(again.at(i).size(), written.at(i).size()); ++at) {
            if (again.at(i).at(at) != written.at(i).at(at))
                places << QStringLiteral("%1: %2 then %3")
                              .arg(hexCode(at), hexCode(quint8(written.at(i).at(at))), hexCode(quint8(again.at(i).at(at))));
        }
        faults << QStringLiteral("read back, %1 %2 is rewritten differently (%3)")
                      .arg(devices.at(i)->partNumber(), devices.at(i)->name(), places.join(QStringLiteral(", ")));
    }
    return faults;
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
    void everyChoiceOfEveryRow_fitsTheChipsAndReadsBackAsWritten_data();
    void everyChoiceOfEveryRow_fitsTheChipsAndReadsBackAsWritten();

private:
    CvnOptions *m_options = nullptr;
    ProductsTreeModel *m_tree = nullptr;
};

void tst_PotentiometerLevels::initTestCase()
{
    QVERIFY(StagedFiles::installEveryProductsData());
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
    for (const QString &className : CorvaneTest::testPartOf(CorvaneTest::builtProductClasses()))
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

void tst_PotentiometerLevels::everyChoiceOfEveryRow_fitsTheChipsAndReadsBackAsWritten_data()
{
    QTest::addColumn<QString>("className");
    for (const QString &className : CorvaneTest::testPartOf(CorvaneTest::builtProductClasses()))
        QTest::newRow(qPrintable(className)) << className;
}

// One row at a time from the defaults, each value of its choice as a user makes it (the model's
// rules run): every wiper's code fits its chip, and a read of the written bytes changes nothing
// the product would write next.
void tst_PotentiometerLevels::everyChoiceOfEveryRow_fitsTheChipsAndReadsBackAsWritten()
{
    QFETCH(QString, className);
    LevelProductPtr product(CvnProduct::createProduct(VClassFactory::classId(className)));
    QVERIFY(product && product->model);
    if (!product->productInterface) {
        qInfo("%s has no memory", qPrintable(className));
        return;
    }
    CvnModel *model = product->model;
    // A rule's warning waits and is dropped; any other box would be a fault of its own.
    CorvaneTest::ModalAnswerer box(QMessageBox::Ok);
    model->holdWarnings();
    QStringList faults;
    const auto check = [&](const QString &what) {
        for (const QString &fault : wipersPastTheirTaps(*product))
            faults << what + QStringLiteral(": ") + fault;
        const QList<QByteArray> written = writtenBytes(*product);
        for (const QString &fault : rewrittenDifferently(*product, written))
            faults << what + QStringLiteral(": ") + fault;
    };
    model->setDefaultData();
    check(QStringLiteral("defaults"));
    // Each row's choices are taken from the defaults, and each choice made from them: the
    // defaults are set again only once something changed the model (most rows offer no choice).
    bool atDefaults = false;
    const auto defaults = [&] {
        if (!atDefaults)
            model->setDefaultData();
        atDefaults = true;
    };
    for (int row = 0; row < model->rowCount(); ++row) {
        defaults();
        for (const int value : choicesOfRow(*product, row)) {
            defaults();
            atDefaults = false;
            const QModelIndex index = model->index(row, CvnModel::CurrentValueColumn);
            model->setData(index, value, Qt::EditRole);
            check(QStringLiteral("row %1 (%2) = %3 \"%4\"")
                      .arg(row)
                      .arg(model->headerData(row, Qt::Vertical).toString())
                      .arg(value)
                      .arg(model->data(index, Qt::DisplayRole).toString()));
        }
    }
    model->releaseWarnings(false);
    QVERIFY2(!box.answered(), qPrintable(box.title() + QStringLiteral(": ") + box.text()));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

CORVANE_TEST_MAIN(tst_PotentiometerLevels)
#include "tst_potentiometerlevels.moc"
