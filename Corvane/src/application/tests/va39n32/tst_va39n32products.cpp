// The VA39-N32 of both revisions made by class name as the catalogue makes it: its rows against
// the VA39-002's with its own changes, no two of its fields on one byte, and its data files
// without alerts.
#ifndef Q_MOC_RUN
#include "cvnproduct.h"
#include "device.h"
#include "field.h"
#include "testmain.h"
#include "va39nvgtest.h"
#include "vcore.h"

#include <QDir>
#include <QSettings>

#include <memory>
#endif

namespace {

using N32ProductPtr = CorvaneTest::SimulatedProduct;

// Ownership goes to the returned pointer. The callers check it before use, since the class is
// looked up by name at run time.
N32ProductPtr n32Product(const char *className)
{
    return N32ProductPtr(CvnProduct::createProduct(className));
}

// The leading space belongs to the suffix, as it is appended straight to the key.
const char *const N32Suffix = " (Not Used)";

// What the VA39-N32 changes in a row of the VA39-002's dump: field (1 key, 2 caption, 3 address,
// 4 default, 5 flags), the new text, and the revision it holds for (0: both).
struct N32DumpChange
{
    // Row number in the model, used as the position of the line in the dump as well.
    int row;
    int field;
    const char *text;
    int revision;
};

// An empty text clears the field, as for the addresses of rows 67, 75, 88 and 89. In revision 2
// rows 20 to 31 take 14h to 1Fh on 1.AA, directly after the two names that N32NewRows puts at
// 04h-0Bh and 0Ch-13h.
const N32DumpChange N32DumpChanges[] = {
    {8, 4, "PAT", 0},
    {11, 4, "OFF", 0},
    {13, 4, "CALL", 0},
    {15, 4, "ISO", 0},
    {17, 4, "----", 0},
    {20, 3, "B:1.AA.14", 2},
    {21, 3, "B:1.AA.15", 2},
    {22, 3, "B:1.AA.16", 2},
    {23, 3, "B:1.AA.17", 2},
    {24, 3, "B:1.AA.18", 2},
    {25, 3, "B:1.AA.19", 2},
    {26, 3, "B:1.AA.1A", 2},
    {27, 3, "B:1.AA.1B", 2},
    {27, 2, "ADF:", 0},
    {28, 3, "B:1.AA.1C", 2},
    {28, 2, "MKR:", 0},
    {29, 3, "B:1.AA.1D", 2},
    {30, 3, "B:1.AA.1E", 2},
    {30, 2, "DME:", 0},
    {31, 3, "B:1.AA.1F", 2},
    {32, 3, "B:1.AA.3E", 2},
    {40, 2, "ADF", 0},
    {41, 2, "MKR", 0},
    {43, 2, "DME", 0},
    {57, 4, "1", 0},
    {61, 4, "1", 0},
    {62, 4, "2", 0},
    {63, 4, "1", 0},
    {67, 1, "MuteAudioAlert (Not Used)", 0},
    {67, 3, "", 0},
    {69, 3, "B:1.AA.3F", 2},
    {75, 3, "", 0},
    {88, 3, "", 0},
    {88, 5, "0", 0},
    {89, 3, "", 0},
    {89, 5, "0", 0},
    {90, 5, "0", 0},
};

// Rows 75 and 85 to 90 take the suffix once more (87 and 90 carry it already).
const int N32SuffixedRows[] = {75, 85, 86, 87, 88, 89, 90};

// The rows past the VA39-002's: key, address of each revision, default.
struct N32NewRow
{
    int row;
    const char *key;
    const char *first;
    const char *second;
    const char *fallback;
};

// The last part of an address is the length, so "E:1.AA.0C.08" covers 0Ch to 13h and the next name
// can start at 14h. Rows 104 to 106 have no address in either revision.
const N32NewRow N32NewRows[] = {
    {101, "Rt7 Name", "E:1.AA.0C.08", "E:0.A0.38.08", "ADF"},
    {102, "Rt8 Name", "E:1.AA.14.08", "E:1.AA.04.08", "MKR"},
    {103, "Rt10 Name", "E:1.AA.1C.08", "E:1.AA.0C.08", "DME"},
    {104, "AlertAudioData_1 (Not Used)", "", "", ""},
    {105, "AlertAudioData_2 (Not Used)", "", "", ""},
    {106, "AlertAudioData_3 (Not Used)", "", "", ""},
};

} // namespace

// The expected rows are not written out in full. They are built from a live VA39-002 of the same
// revision plus the tables above, so a change to the VA39-002's rows carries over into what is
// expected here.
class tst_Va39N32Products : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void revisions_data();
    // QTest finds the data of a test by the name with _data at the end, so each test needs its own
    // slot even though both share one table.
    void model_va39002RowsWithItsChanges_data() { revisions_data(); }
    void model_va39002RowsWithItsChanges();
    void fields_noTwoOnOneByte_data() { revisions_data(); }
    void fields_noTwoOnOneByte();
    void dataFile_rowsWithoutAlertsAndLongNamesWhole();
};

void tst_Va39N32Products::initTestCase()
{
    QVERIFY(Va39NvgTest::setUpCatalogue(this, {QStringLiteral("products/va39001/va39001-v2.dat")}));
}

// The base class must be of the same revision as the class under test, as the two are compared row
// by row.
void tst_Va39N32Products::revisions_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("baseClass");
    QTest::addColumn<int>("revision");
    QTest::newRow("Va39N32") << "Va39N32" << "Va39002" << 1;
    QTest::newRow("Va39N32v2") << "Va39N32v2" << "Va39002v2" << 2;
}

void tst_Va39N32Products::model_va39002RowsWithItsChanges()
{
    QFETCH(QString, className);
    QFETCH(QString, baseClass);
    QFETCH(int, revision);
    // The temporary byte array lives until the end of the statement, so the pointer stays valid
    // for the whole call.
    const N32ProductPtr product = n32Product(className.toLatin1().constData());
    const N32ProductPtr base = n32Product(baseClass.toLatin1().constData());
    QVERIFY(product && base);
    QCOMPARE(QString::fromLatin1(product->metaObject()->className()), className);
    CvnModel *model = product->model;
    QCOMPARE(model->productModel(), QStringLiteral("VA39-N32"));
    QCOMPARE(model->productDescription(), QStringLiteral("Audio Controller - Med Crew - NVG"));
    QCOMPARE(model->modelVersion(), revision);
    QCOMPARE(model->objectName(), revision == 2 ? QStringLiteral("Va39N32Modelv2") : QStringLiteral("Va39N32Model"));
    // Both models start from a new file, so that differences in the dumps come from the classes
    // and not from data.
    model->newFile();
    base->model->newFile();
    // The buttons that name RTs and the music selector in the VA39-002 get the same legends in
    // both, and the pins their fixed functions, so that captions and flags are judged on equal data.
    for (const int row : {8, 11, 57, 61, 62, 63})
        base->model->setData(base->model->index(row, 0), model->defaultValue(row), Qt::EditRole);

    // Rows 0 to 102, one line for each, which lets a row number serve as an index in the steps
    // below.
    QStringList expected = Va39NvgTest::rowDump(*base->model);
    QCOMPARE(expected.size(), 103);
    // The key is read from the dump and extended, not replaced. That is how row 87, which already
    // ends in the suffix, comes to carry it twice.
    for (const int row : N32SuffixedRows)
        Va39NvgTest::setDumpField(&expected, row, 1, Va39NvgTest::dumpField(expected, row, 1) + QLatin1String(N32Suffix));
    // The only key this table sets is that of row 67, which is not among the suffixed rows, so the
    // two steps do not disturb each other.
    for (const N32DumpChange &change : N32DumpChanges) {
        if (change.revision == 0 || change.revision == revision)
            Va39NvgTest::setDumpField(&expected, change.row, change.field, QString::fromLatin1(change.text));
    }
    // Rows 101 and on are the VA39-N32's own; their captions are no row's caption.
    expected = expected.mid(0, 101);
    const QStringList dump = Va39NvgTest::rowDump(*model);
    const int editable = int(Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
    for (const N32NewRow &added : N32NewRows) {
        // The caption is taken from the dump under test and is therefore not judged; key, address,
        // default and flags are. For row 101 in revision 1 the line begins "101|Rt7 Name|" and
        // ends "|E:1.AA.0C.08|ADF|35", where 35 is selectable 1, editable 2 and enabled 32.
        expected << QStringLiteral("%1|%2|%3|%4|%5|%6")
                        .arg(added.row)
                        .arg(QString::fromLatin1(added.key), Va39NvgTest::dumpField(dump, added.row, 2),
                             QString::fromLatin1(revision == 2 ? added.second : added.first),
                             QString::fromLatin1(added.fallback))
                        .arg(editable);
    }
    // Comparing the whole lists also checks their length: 101 rows kept from the VA39-002 and 6
    // added make the 107 below.
    QCOMPARE(dump, expected);
    QCOMPARE(model->rowCount(), 107);
    QCOMPARE(Va39NvgTest::dumpField(dump, 87, 1), QStringLiteral("AlertAudioFile_2 (Not Used) (Not Used)"));
    QCOMPARE(Va39NvgTest::dumpField(dump, 90, 1), QStringLiteral("AlertLevel_2 (Not Used) (Not Used)"));
}

void tst_Va39N32Products::fields_noTwoOnOneByte()
{
    QFETCH(QString, className);
    const N32ProductPtr product = n32Product(className.toLatin1().constData());
    QVERIFY(product);
    // With an empty list the loops below would pass without comparing anything.
    QVERIFY(!product->fields.isEmpty());
    // Every named row has its field, and byte places of one chip never meet.
    for (const int row : {20, 31, 32, 69, 101, 102, 103})
        QVERIFY2(product->field(row), qPrintable(QString::number(row)));
    // These are the rows whose address the change table clears: without an address there is no
    // field.
    for (const int row : {67, 75, 88, 89})
        QVERIFY2(!product->field(row), qPrintable(QString::number(row)));
    // Starting the inner loop at i + 1 looks at each pair once and never holds a field against
    // itself.
    for (int i = 0; i < product->fields.size(); ++i) {
        const Field *one = product->fields.at(i);
        if (one->memoryType() != Corvane::FieldEeprom)
            continue;
        for (int j = i + 1; j < product->fields.size(); ++j) {
            const Field *other = product->fields.at(j);
            // The same address on two chips is no clash, so only fields that share one device
            // object are compared.
            if (other->memoryType() != Corvane::FieldEeprom || other->device() != one->device())
                continue;
            // Each field covers its address up to, but not including, address plus size.
            // Neighbours may touch: 0Ch + 8 = 14h is apart from a field that starts at 14h, while
            // one that starts at 13h would overlap.
            const bool apart = one->memoryAddress() + one->memorySize() <= other->memoryAddress()
                               || other->memoryAddress() + other->memorySize() <= one->memoryAddress();
            QVERIFY2(apart, qPrintable(QStringLiteral("rows %1 and %2 at 0x%3 and 0x%4")
                                           .arg(one->row())
                                           .arg(other->row())
                                           .arg(one->memoryAddress(), 2, 16, QLatin1Char('0'))
                                           .arg(other->memoryAddress(), 2, 16, QLatin1Char('0'))));
        }
    }
}

void tst_Va39N32Products::dataFile_rowsWithoutAlertsAndLongNamesWhole()
{
    const N32ProductPtr product = n32Product("Va39N32");
    QVERIFY(product);
    CvnModel *model = product->model;
    model->newFile();
    // Even asked to store alerts, there are none to store.
    model->setData(model->index(84, 0), 1, Qt::EditRole);
    // Twelve characters, four more than the eight bytes the unit has for this name.
    const QString longName = QStringLiteral("TWELVECHARSX");
    model->setData(model->index(101, 0), longName, Qt::EditRole);
    // The folder has to exist before the file is written; mkpath also succeeds when it is already
    // there.
    QVERIFY(QDir().mkpath(VCore::programPath(QStringLiteral("files"))));
    const QString path = VCore::programPath(QStringLiteral("files/n32.cvn"));
    QVERIFY(model->writeFile(path, false));

    // The file is opened with QSettings and not through the model, so the keys are judged as they
    // were stored.
    QSettings file(path, QSettings::IniFormat);
    file.beginGroup(QStringLiteral("Data"));
    QStringList keys = file.childKeys();
    QStringList expected;
    // Stops at row 103, the last name row. The three AlertAudioData rows, 104 to 106, are in the
    // model but must not appear in the file.
    for (int row = 0; row <= 103; ++row)
        expected << model->headerData(row, Qt::Vertical).toString();
    // QSettings does not return the keys in row order, so both lists are sorted before they are
    // compared.
    keys.sort();
    expected.sort();
    QCOMPARE(keys, expected);
    QVERIFY(keys.contains(QStringLiteral("AlertAudioFile_2 (Not Used) (Not Used)")));
    QVERIFY(keys.contains(QStringLiteral("AlertLevel_2 (Not Used) (Not Used)")));
    QCOMPARE(file.value(QStringLiteral("Rt7 Name")).toString(), longName);
    file.endGroup();

    // A second product has not seen the edit, so the name it shows can only have come from the
    // file.
    const N32ProductPtr fresh = n32Product("Va39N32");
    QVERIFY(fresh->model->readFile(path));
    QCOMPARE(Va39NvgTest::editValue(*fresh, 101).toString(), longName);
    // The file and the edit value keep all twelve characters; the limit applies only to the bytes
    // for the unit, where "TWELVECHARSX" is cut to its first eight.
    QCOMPARE(fresh->model->toEmbedded(101), QByteArray("TWELVECH"));
}

CORVANE_TEST_MAIN(tst_Va39N32Products)
#include "tst_va39n32products.moc"
