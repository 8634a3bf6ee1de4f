// Over every product class of the catalogue, each built once with its controls, and every row
// whose value is read from one byte of the unit: after reads of units the program did not make
// (blank, erased, patterned, so that rows choosing another row's table take each choice), each
// byte the row's place can hold is handed to the row as a read hands it over (rows whose value
// the model derives from others, whatever they hold, aside: nothing they hold is sent). Every value the
// row then holds is one a data file, "-u" and the data table give it (so each read reopens), and
// no value outside them is taken: a row takes what its read can show, its own default, and in a
// level row its table's entries, nothing else.
#ifndef Q_MOC_RUN
#include "everyproducttest.h"
#include "cvnmodel.h"
#include "cvnoptions.h"
#include "cvnproduct.h"
#include "cvnproductwidgets.h"
#include "cvnwidget.h"
#include "lookuptable.h"
#include "memoryread.h"
#include "productptr.h"
#include "testmain.h"
#include "vclassfactory.h"

#include <QSet>
#include <QVector>
#endif

namespace {

using RowValuesProductPtr = CorvaneTest::ProductPtr<>;

// Field types of the memory-place columns: an EEPROM byte, a wiper, a pin, a port.
constexpr int RowValuesEeprom = 1;
constexpr int RowValuesWiper = 2;
constexpr int RowValuesPin = 3;
constexpr int RowValuesPort = 4;

struct RowValuesUnit
{
    const char *name;
    int fill; // every byte, or -1 for a pattern
};

const RowValuesUnit rowValuesUnits[] = {{"blank", 0x00}, {"erased", 0xFF}, {"pattern", -1}};

// How many values the row's one byte holds as a read hands it over (a pin's bit is 0 or 1);
// 0 for a row not read from one byte.
int byteValuesOf(const CvnModel &model, int row)
{
    const int type = model.data(model.index(row, CvnModel::FieldTypeColumn), Qt::EditRole).toInt();
    const int size = model.data(model.index(row, CvnModel::MemorySizeColumn), Qt::EditRole).toInt();
    if (model.memoryDotAddress(row).isEmpty())
        return 0;
    switch (type) {
    case RowValuesPin:
        return 2;
    case RowValuesWiper:
    case RowValuesPort:
        return 256;
    case RowValuesEeprom:
        return size == 1 ? 256 : 0;
    default:
        return 0;
    }
}

// Texts no read of a byte shows in most rows, and numbers that once passed in any byte row.
const QStringList rowValuesOutsiders = {QStringLiteral("-1"),  QStringLiteral("256"), QStringLiteral("x"),
                                        QStringLiteral("2"),   QStringLiteral("3"),   QStringLiteral("7"),
                                        QStringLiteral("63"),  QStringLiteral("200"), QStringLiteral("255"),
                                        QStringLiteral("01"),  QStringLiteral("1.5"), QStringLiteral("0.075"),
                                        QStringLiteral("+1"),  QString()};

// A table's entries as texts and as the numbers they read as, each read once: whether a text is
// an entry, as its own text or as the same number.
class RowValuesEntries
{
public:
    explicit RowValuesEntries(const LookUpTable *table)
    {
        if (!table)
            return;
        for (const QString &entry : table->displayValues()) {
            m_texts.insert(entry);
            bool isNumber = false;
            const double number = entry.toDouble(&isNumber);
            if (isNumber)
                m_numbers.append(number);
        }
    }

    bool holds(const QString &text) const
    {
        if (m_texts.contains(text))
            return true;
        bool isNumber = false;
        const double number = text.toDouble(&isNumber);
        return isNumber && m_numbers.contains(number);
    }

private:
    QSet<QString> m_texts;
    QVector<double> m_numbers;
};

// Whether what the row holds reaches the screen and the unit at all: a row whose edit value the
// model derives from other rows, whatever it holds, sends no value a file gives it.
bool rowValuesHeldValueCounts(CvnModel &model, int row)
{
    const QVariant held = model.currentValue(row);
    const QModelIndex cell = model.index(row, CvnModel::CurrentValueColumn);
    QSet<QString> shown;
    for (const char *probe : {"0", "1", "2", "200"}) {
        model.setCurrentValue(row, QString::fromLatin1(probe));
        shown.insert(cell.data(Qt::EditRole).toString());
    }
    model.setCurrentValue(row, held);
    return shown.size() > 1;
}

QString rowValuesWhere(const CvnModel &model, int row, const char *unit)
{
    return QStringLiteral("%1 row %2 (%3)").arg(QString::fromLatin1(unit)).arg(row).arg(model.headerData(row, Qt::Vertical).toString());
}

} // namespace

class tst_RowValues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void byteRows_takeWhatTheirReadShows_data();
    void byteRows_takeWhatTheirReadShows();
};

void tst_RowValues::initTestCase()
{
    QVERIFY(CorvaneTest::setUpEveryProductProgram(this));
}

void tst_RowValues::cleanupTestCase()
{
    g_cvnOptions = nullptr;
}

void tst_RowValues::byteRows_takeWhatTheirReadShows_data()
{
    CorvaneTest::addBuiltProductClassRows();
}

void tst_RowValues::byteRows_takeWhatTheirReadShows()
{
    QFETCH(QString, className);
    RowValuesProductPtr product(CvnProduct::createProduct(VClassFactory::classId(className)));
    QVERIFY(product && product->model);
    if (!product->isProgrammable() || !product->productInterface) {
        qInfo("%s has no memory to read", qPrintable(className));
        return;
    }
    CvnModel &model = *product->model;
    const int size = CorvaneTest::readSize(*product);
    QStringList faults;
    for (const RowValuesUnit &unit : rowValuesUnits) {
        CorvaneTest::takeReadOf(*product, CorvaneTest::unitBytes(unit.fill, 0x2545F491u, size));
        // The unit as read: each row's probe starts from it.
        QList<QVariant> read;
        for (int row = 0; row < model.rowCount(); ++row)
            read << model.currentValue(row);
        model.holdWarnings();
        for (int row = 0; row < model.rowCount(); ++row) {
            const int values = byteValuesOf(model, row);
            if (values == 0 || !rowValuesHeldValueCounts(model, row))
                continue;
            const QString where = rowValuesWhere(model, row, unit.name);
            // What the row holds, and a file saves, after a read of each byte.
            // A control offering fixed positions shows a value outside them only as its number.
            const CvnWidget *control = product->widgets ? product->widgets->widget(row) : nullptr;
            const QStringList positions = control && !model.lookupTable(row) && model.valueChoices(row).isEmpty()
                                              ? control->fixedChoices()
                                              : QStringList();
            QStringList shown;
            QSet<QString> shownSet;
            bool misShown = false;
            for (int byte = 0; byte < values; ++byte) {
                model.setData(model.index(row, CvnModel::EmbeddedValueColumn), QByteArray(1, char(byte)), Qt::EditRole);
                const QString held = model.currentValue(row).toString();
                if (!misShown && !positions.isEmpty() && !positions.contains(held)) {
                    const QString onScreen =
                        model.data(model.index(row, CvnModel::CurrentValueColumn), Qt::DisplayRole).toString();
                    if (onScreen != held) {
                        misShown = true;
                        faults << QStringLiteral("%1: byte %2 holds '%3', shown as '%4'").arg(where).arg(byte).arg(held, onScreen);
                    }
                }
                if (!shownSet.contains(held)) {
                    shownSet.insert(held);
                    shown << held;
                }
                // Back to the read: the rows the byte moved (another row's table or text may follow it).
                // Compared first and put back after, so that the values are looked at without copying.
                QVector<int> moved;
                {
                    const QList<QVariant> now = model.currentValues();
                    for (int other = 0; other < model.rowCount(); ++other) {
                        if (other == row || other >= now.size() || !CvnModel::sameValue(now.at(other), read.at(other)))
                            moved << other;
                    }
                }
                for (int other : qAsConst(moved))
                    model.setCurrentValue(other, read.at(other));
            }
            for (const QString &value : qAsConst(shown)) {
                if (!model.takesValue(row, value))
                    faults << QStringLiteral("%1: a read shows '%2', which a file does not give it").arg(where, value);
            }
            const RowValuesEntries entries(model.lookupTable(row));
            const QString ownDefault = model.data(model.index(row, CvnModel::DefaultValueColumn), Qt::EditRole).toString();
            QStringList candidates = rowValuesOutsiders;
            for (const LookUpTable *other : model.lookupTables())
                candidates << other->displayValues();
            for (const QString &candidate : qAsConst(candidates)) {
                if (shownSet.contains(candidate) || candidate == ownDefault || entries.holds(candidate))
                    continue;
                if (model.takesValue(row, candidate))
                    faults << QStringLiteral("%1: takes '%2', which no read shows").arg(where, candidate);
            }
        }
        model.releaseWarnings(false);
    }
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

CORVANE_TEST_MAIN(tst_RowValues)
#include "tst_rowvalues.moc"
