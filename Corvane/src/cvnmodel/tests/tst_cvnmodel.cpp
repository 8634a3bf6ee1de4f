/*
 * Tests the product model's base class through TestModel. A value in column 0 is converted to the
 * device bytes shown in column 6; bytes written to column 6 arrive as received data, are kept in
 * column 7 and are converted back into column 0. Each test gets a fresh model on which
 * afterCreated() has already sized the value lists and bound the lookup tables. The data functions
 * hold the worked values, while signal spies, the dataChanges record and the captured log show
 * which side effects a write had.
 */
#ifndef Q_MOC_RUN
#include "cat24aa02device.h"
#include "cvnmodel.h"
#include "field.h"
#include "logcapture.h"
#include "lookuptable.h"
#include "rtsfile.h"
#include "testmain.h"
#include "testmodel.h"

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QDir>
#include <QFont>
#include <QSequentialIterable>
#include <QSettings>
#include <QSignalSpy>

#include <memory>
#endif

namespace {

// For keys written as literals in the tests. The result is not checked here, so a misspelt key
// shows up only in the checks that use the row.
int row(const char *key)
{
    return TestModel::rowOf(QLatin1String(key));
}

} // namespace

// Qt Test runs the slots in the order of their declaration. init() and cleanup() run around each
// data row, not just around each test function, so no value carries over from one data row to the
// next.
class tst_CvnModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void modelChecker_acceptsModel();
    void afterCreated_sizesListsAndBindsTables();
    void headerAndFlags();
    void conversions_data();
    void conversions();
    void emptyTable_keepsDeviceBytesAndLogsOnce();
    void overlongText_isCutToField();
    void missingLevelFile_givesEmptyTables();
    void memoryColumns_data();
    void memoryColumns();
    void sameValue_data();
    void sameValue();
    void sameValue_convertsSecondToFirst_data();
    void sameValue_convertsSecondToFirst();
    void setEqualValue_isSilent_data();
    void setEqualValue_isSilent();
    void setValue_marksModifiedOnlyForRowsWithControl_data();
    void setValue_marksModifiedOnlyForRowsWithControl();
    void receivedBytes_areKeptAndConverted();
    void receivedBytes_sameValue_stillRunsRules();
    void otherSetters_returnFalse();
    void undoAndNameTexts();
    void radioRoles_data();
    void radioRoles();
    void levelRoles_data();
    void levelRoles();
    void defaults();
    void background_data();
    void background();
    void fonts();
    void cmp_comparesCurrentValuesOnly();

private:
    // Replaced by init() and released by cleanup(). Tests that need a second model create it as a
    // local.
    std::unique_ptr<TestModel> m_model;
};

void tst_CvnModel::initTestCase()
{
    QVERIFY(TestModel::installLevelTables());
    // The folder is cleared before RtsFile opens its files, so the run does not start from the
    // leftovers of an earlier one. The other way round, files that were just opened could be
    // removed.
    QDir(VCore::programPath(QStringLiteral("corvanedat"))).removeRecursively();
    RtsFile::instance()->openFiles();
}

void tst_CvnModel::init()
{
    // Creation takes two steps. The constructor alone leaves the lists unsized and the tables
    // unbound, so afterCreated() has to run before a test stores or converts a value.
    m_model = std::make_unique<TestModel>();
    m_model->afterCreated();
}

void tst_CvnModel::cleanup()
{
    // The spies, testers and Field objects of a test are locals of its function, so they are gone
    // before the model they point to.
    m_model.reset();
}

void tst_CvnModel::modelChecker_acceptsModel()
{
    // The tester checks the structure at once and again on the model's signals, so it has to exist
    // before the writes below.
    QAbstractItemModelTester tester(m_model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    m_model->setDefaultData();
    QVERIFY(m_model->setData(m_model->index(row("Volume_0"), 0), QStringLiteral("-3")));
}

void tst_CvnModel::afterCreated_sizesListsAndBindsTables()
{
    QCOMPARE(m_model->rowCount(), int(TestModel::RowCount));
    // A plain 15 instead of ColumnCount, so that adding a column fails here and draws attention to
    // the column numbers used in the other tests.
    QCOMPARE(m_model->columnCount(), 15);
    QCOMPARE(m_model->productDataFile(),
             VCore::programPath(QStringLiteral("products/testmodel/testmodel.dat")));
    QVERIFY(m_model->productDataSettings());
    QCOMPARE(m_model->productDataSettings()->parent(), m_model.get());

    QStringList groups;
    // The tables are children of the model and are freed with it. Their order is checked too, and
    // the group Absent has a table object although that table stays empty.
    for (const LookUpTable *table : m_model->lookupTables()) {
        groups << table->groupName();
        QCOMPARE(table->parent(), m_model.get());
    }
    QCOMPARE(groups, (QStringList{"Delays", "Absent", "Levels", "Gains"}));
    QCOMPARE(m_model->lookupTable(row("Volume_2"))->groupName(), QStringLiteral("Levels"));
    QCOMPARE(m_model->lookupTable(row("Gain_3"))->groupName(), QStringLiteral("Gains"));
    // A row without a table answers a null pointer, unlike Missing, whose table exists but has no
    // entries. Callers have to tell the two apart.
    QCOMPARE(m_model->lookupTable(row("Trim_0")), nullptr);

    // Every row starts without a value; a second run keeps one entry per row.
    m_model->initializeData();
    QVERIFY(!m_model->currentValue(TestModel::RowCount - 1).isValid());
    QVERIFY(m_model->rxEmbeddedValue(TestModel::RowCount - 1).isEmpty());
    // The last row and the one just past it mark the boundary: the last one takes a value, while
    // the row past the end reads as invalid and refuses a write.
    QVERIFY(!m_model->currentValue(TestModel::RowCount).isValid());
    QVERIFY(m_model->setData(m_model->index(TestModel::RowCount - 1, 0), QStringLiteral("1")));
    QVERIFY(!m_model->setData(m_model->index(TestModel::RowCount, 0), QStringLiteral("1")));

    QVERIFY(m_model->productDataHeader(ProductDataHeader::CurrentHeader));
    // Two kinds of header must be two objects; if they were shared, filling one would change the
    // other.
    QVERIFY(m_model->productDataHeader(ProductDataHeader::CurrentHeader)
            != m_model->productDataHeader(ProductDataHeader::ReadHeader));
    QCOMPARE(m_model->productDataHeader(ProductDataHeader::ReadHeader)->parent(), m_model.get());
}

void tst_CvnModel::headerAndFlags()
{
    QStringList titles;
    for (int column = 0; column < m_model->columnCount(); ++column)
        titles << m_model->headerData(column, Qt::Horizontal).toString();
    // The positions matter as much as the texts: other tests address columns by number, such as 1
    // for the previous value, 3 for the default, 6 for the bytes to send and 7 for the bytes
    // received.
    QCOMPARE(titles, (QStringList{"Current Value", "Previous Value", "Original Value", "Default Value",
                                  "Name", "Name2", "Embedded\nValue", "Embedded\nRx Value", "Memory\nField",
                                  "Bus\n#", "Bus\nAddress", "Field\nType", "Memory\nAddress",
                                  "Memory\nSize", "Memory\nConfig"}));
    // Vertical headers are the product model's; the base answers the row number.
    QCOMPARE(m_model->headerData(row("Volume_0"), Qt::Vertical).toString(), QStringLiteral("Volume_0"));
    // The class-qualified call skips TestModel's override. Section 4 answers 5 because Qt's
    // default header counts from one.
    QCOMPARE(m_model->CvnModel::headerData(4, Qt::Vertical).toInt(), 5);

    QCOMPARE(m_model->flags(QModelIndex()), Qt::NoItemFlags);
    // The flags steer views and do not guard setData(): other tests write columns 1 and 6 from
    // code although only column 0 is flagged editable.
    QCOMPARE(m_model->flags(m_model->index(0, 0)), Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
    for (int column = 1; column < 15; ++column)
        QCOMPARE(m_model->flags(m_model->index(0, column)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    QVERIFY(!m_model->data(QModelIndex(), Qt::DisplayRole).isValid());
    QVERIFY(!m_model->data(m_model->index(0, 0), Qt::UserRole + 10).isValid());
}

// One row of each field kind: its value, the device bytes it makes, the value those bytes read
// back as, and its memory size and configuration texts (columns 13 and 14).
void tst_CvnModel::conversions_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("readBack");
    QTest::addColumn<QVariant>("sizeText");
    QTest::addColumn<QVariant>("configText");

    // An invalid QVariant is not equal to an empty text, so this expects a cell with no value at
    // all.
    const QVariant none;
    const QVariant oneByte(QStringLiteral("1 Byte"));
    const QVariant oneBit(QStringLiteral("1 Bit"));
    // The letters give 41 and 42, and six zero bytes fill the field to its eight. Reading stops at
    // the first zero, which brings back AB without the padding.
    QTest::newRow("text padded") << "Owner" << QVariant("AB") << QByteArray::fromHex("4142000000000000")
                                 << "AB" << QVariant("8 Bytes") << none;
    QTest::newRow("text filling its field") << "Legend_1" << QVariant("NAV1") << QByteArray("NAV1")
                                            << "NAV1" << QVariant("4 Bytes") << none;
    QTest::newRow("text cut to its field") << "Legend_0" << QVariant("ABCDEF") << QByteArray("ABCD")
                                           << "ABCD" << QVariant("4 Bytes") << none;
    QTest::newRow("empty text") << "Station" << QVariant("") << QByteArray(8, '\0') << "" << QVariant("8 Bytes") << none;
    QTest::newRow("two-byte text") << "Code" << QVariant("A1") << QByteArray("A1") << "A1" << QVariant("2 Bytes") << none;
    // A text field of one byte is stored as a number: the text 7 becomes the byte 07 and not the
    // character code 37.
    QTest::newRow("one-byte text field") << "Version" << QVariant("7") << QByteArray::fromHex("07") << "7" << oneByte << none;
    QTest::newRow("byte") << "Count" << QVariant(12) << QByteArray::fromHex("0C") << "12" << oneByte << none;
    // Only the low eight bits are kept: 300 is hexadecimal 12C, so 2C is stored and reads back as
    // 44.
    QTest::newRow("byte low bits") << "Count" << QVariant("300") << QByteArray::fromHex("2C") << "44" << oneByte << none;
    // The low eight bits of -1 are FF. Bytes read back as unsigned, so the value returns as 255
    // and not as -1.
    QTest::newRow("byte negative") << "Options" << QVariant("-1") << QByteArray::fromHex("FF") << "255" << oneByte << none;
    // A text that is no number is stored as zero rather than refused.
    QTest::newRow("byte not a number") << "Options" << QVariant("x") << QByteArray::fromHex("00") << "0" << oneByte << none;
    QTest::newRow("potentiometer FF") << "Trim_0" << QVariant("255") << QByteArray::fromHex("FF") << "255" << oneByte << none;
    QTest::newRow("potentiometer 0") << "Trim_2" << QVariant("0") << QByteArray::fromHex("00") << "0" << oneByte << none;
    QTest::newRow("level to code") << "Volume_0" << QVariant("-6") << QByteArray::fromHex("48") << "-6" << oneByte << none;
    // The table has no -7. The entry -6 is one step away and -9 is two, so the code of -6 is used
    // and the value reads back as -6.
    QTest::newRow("level nearest entry") << "Volume_1" << QVariant("-7") << QByteArray::fromHex("48") << "-6" << oneByte << none;
    QTest::newRow("level first") << "Volume_2" << QVariant("0") << QByteArray::fromHex("7F") << "0" << oneByte << none;
    QTest::newRow("level last") << "Volume_3" << QVariant(-60) << QByteArray::fromHex("00") << "-60" << oneByte << none;
    // Codes have a meaning only within their own table: 60 is 9 in the Gains table but -3 in the
    // Levels table.
    QTest::newRow("rising level") << "Gain_1" << QVariant("9") << QByteArray::fromHex("60") << "9" << oneByte << none;
    QTest::newRow("table in a byte") << "Delay_0" << QVariant("0.5") << QByteArray::fromHex("05") << "0.5" << oneByte << none;
    // The configuration text belongs to the field and not to its value: Pin_3 below also holds 1
    // but shows A:Lo.
    QTest::newRow("pin high pull-up") << "Pin_1" << QVariant("1") << QByteArray::fromHex("01") << "1" << oneBit
                                      << QVariant("A:Hi Pup:E");
    // Without a suffix the pin shows the same text as one that is high with its pull-up on.
    QTest::newRow("pin no suffix") << "Pin_0" << QVariant("0") << QByteArray::fromHex("00") << "0" << oneBit
                                   << QVariant("A:Hi Pup:E");
    QTest::newRow("pin high no pull-up") << "Pin_2" << QVariant("1") << QByteArray::fromHex("01") << "1" << oneBit
                                         << QVariant("A:Hi Pup:D");
    QTest::newRow("pin low pull-up") << "Pin_3" << QVariant("1") << QByteArray::fromHex("01") << "1" << oneBit
                                     << QVariant("A:Lo Pup:E");
    QTest::newRow("pin low no pull-up") << "Pin_4" << QVariant("0") << QByteArray::fromHex("00") << "0" << oneBit
                                        << QVariant("A:Lo Pup:D");
    // The text runs from the highest bit to the lowest, E for a set bit and D for a clear one. The
    // pattern 0F is 0000 1111 and gives DDDD-EEEE; A5 is 1010 0101 and gives EDED-DEDE.
    QTest::newRow("port 0F") << "Port_1" << QVariant("15") << QByteArray::fromHex("0F") << "15" << oneByte
                             << QVariant("Pup:DDDD-EEEE");
    QTest::newRow("port F0") << "Port_2" << QVariant("240") << QByteArray::fromHex("F0") << "240" << oneByte
                             << QVariant("Pup:EEEE-DDDD");
    QTest::newRow("port A5") << "Port_5" << QVariant("165") << QByteArray::fromHex("A5") << "165" << oneByte
                             << QVariant("Pup:EDED-DEDE");
    // The stored value is 0 and yet all eight places show E. The text is therefore not made from
    // the value, and a port without a pull-up byte counts as having every pull-up on.
    QTest::newRow("port without pull-up byte") << "Port_0" << QVariant("0") << QByteArray::fromHex("00") << "0"
                                               << oneByte << QVariant("Pup:EEEE-EEEE");
    // Without a memory place there is nothing to send: the bytes are empty and the size and
    // configuration cells have no value.
    QTest::newRow("no memory place") << "Comments" << QVariant("hello") << QByteArray() << "" << none << none;
}

void tst_CvnModel::conversions()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, readBack);
    QFETCH(QVariant, sizeText);
    QFETCH(QVariant, configText);

    const int r = TestModel::rowOf(key);
    // Stops here if the key is unknown, since the steps below would otherwise work on an invalid
    // index.
    QVERIFY(r >= 0);
    // The fresh row holds an invalid value, so even the empty text of the Station case counts as a
    // change and returns true.
    QVERIFY(m_model->setData(m_model->index(r, 0), value));
    QCOMPARE(m_model->toEmbedded(r), bytes);
    // The edit role gives the raw bytes and the display role the same bytes as upper-case
    // hexadecimal digits without separators, for example 4E415631 for NAV1.
    QCOMPARE(m_model->data(m_model->index(r, 6), Qt::EditRole).toByteArray(), bytes);
    QCOMPARE(m_model->data(m_model->index(r, 6), Qt::DisplayRole).toString(),
             QString::fromLatin1(bytes.toHex().toUpper()));
    QCOMPARE(m_model->data(m_model->index(r, 13), Qt::DisplayRole), sizeText);
    QCOMPARE(m_model->data(m_model->index(r, 14), Qt::DisplayRole), configText);

    // The bytes read back through the received-bytes path, as a device read delivers them.
    TestModel reader;
    // A second model that has not seen the original value, so what it reads back can come from the
    // bytes alone.
    reader.afterCreated();
    // Column 6 works in two directions: reading it gives the bytes to send, writing it delivers
    // received bytes. The return value is not checked because such a write answers false even when
    // it succeeds.
    reader.setData(reader.index(r, 6), bytes, Qt::EditRole);
    QCOMPARE(reader.fromEmbedded(r, bytes), QVariant(readBack));
    QCOMPARE(reader.data(reader.index(r, 0), Qt::EditRole), QVariant(readBack));
    QCOMPARE(reader.data(reader.index(r, 7), Qt::EditRole).toByteArray(), bytes);
}

void tst_CvnModel::emptyTable_keepsDeviceBytesAndLogsOnce()
{
    const int missing = row("Missing");
    QVERIFY(m_model->lookupTable(missing));
    QVERIFY(m_model->lookupTable(missing)->displayValues().isEmpty());
    QVERIFY(m_model->setData(m_model->index(missing, 0), QStringLiteral("-3")));

    CAT24AA02Device eeprom(1, 0xA8, QStringLiteral("U3"));
    // Sixteen different bytes, so a write at any place in this range would show, as would a
    // shifted image.
    const QByteArray image = QByteArray::fromHex("00112233445566778899AABBCCDDEEFF");
    eeprom.setTxData(0, image);
    Field field(m_model.get(), missing, &eeprom);

    // The capture starts after the model is set up and the value is stored, so it counts only what
    // the mapping reports.
    CorvaneTest::LogCapture log;
    field.mapToEmbeddedData();
    field.mapToEmbeddedData();
    QCOMPARE(eeprom.txData(0, 16), image);
    QVERIFY(m_model->data(m_model->index(missing, 6), Qt::EditRole).toByteArray().isEmpty());
    // The field was mapped twice but reported once; a table that stays empty does not fill the log
    // with each transfer. The two checks below require the message to name both the table and the
    // row.
    QCOMPARE(log.count(Logger::Error), 1);
    QVERIFY(log.contains(Logger::Error, QStringLiteral("\"Absent\"")));
    QVERIFY(log.contains(Logger::Error, QStringLiteral("\"Missing\"")));

    // Read back: no entry to give, so the value is an empty text.
    QCOMPARE(m_model->fromEmbedded(missing, QByteArray::fromHex("00")), QVariant(QString()));
    // The received bytes replace the -3 stored earlier even though they cannot be converted, so
    // the current value becomes an empty text.
    m_model->setData(m_model->index(missing, 6), QByteArray::fromHex("60"), Qt::EditRole);
    QCOMPARE(m_model->data(m_model->index(missing, 0), Qt::EditRole), QVariant(QString()));
}

void tst_CvnModel::overlongText_isCutToField()
{
    const int legend = row("Legend_0");
    CAT24AA02Device eeprom(1, 0xA8, QStringLiteral("U3"));
    // A uniform fill makes any byte written outside the field visible.
    eeprom.setTxData(0, QByteArray(0x20, '\x55'));
    Field field(m_model.get(), legend, &eeprom);
    // The byte ranges below rest on this address and size. If the legend moves in TestModel, the
    // test fails here instead of at a puzzling comparison.
    QCOMPARE(int(field.memoryAddress()), 0x10);
    QCOMPARE(int(field.memorySize()), 4);

    // Ten characters for a field of four: the mapping writes COMM to 10 through 13 hexadecimal and
    // drops the rest.
    QVERIFY(m_model->setData(m_model->index(legend, 0), QStringLiteral("COMMS-LONG")));
    field.mapToEmbeddedData();
    QCOMPARE(eeprom.txData(0x10, 4), QByteArray("COMM"));
    // The next legend's bytes and the end of the image stay as they were.
    QCOMPARE(eeprom.txData(0x14, 0x0C), QByteArray(0x0C, '\x55'));
}

void tst_CvnModel::missingLevelFile_givesEmptyTables()
{
    // Declared first so that it outlives the model. No level file is found in the program folder
    // until installLevelTables() is called further down.
    CorvaneTest::ProgramFolder folder;
    CorvaneTest::LogCapture log;
    TestModel model;
    model.afterCreated();
    // One error for each table, so the missing file is reported per group and loading goes on
    // after the first failure.
    QCOMPARE(log.count(Logger::Error), model.lookupTables().size());
    const int volume = row("Volume_0");
    QVERIFY(model.data(model.index(volume, 0), CvnModel::LookupValuesRole).toStringList().isEmpty());
    QVERIFY(!model.data(model.index(volume, 0), CvnModel::MinimumValueRole).isValid());
    QVERIFY(!model.data(model.index(volume, 0), CvnModel::MaximumValueDisplayRole).isValid());
    QCOMPARE(model.data(model.index(volume, 3), Qt::EditRole), QVariant(QString()));
    // The value is stored even though it cannot be converted yet. The last check of this test
    // relies on that.
    QVERIFY(model.setData(model.index(volume, 0), QStringLiteral("-6")));
    QVERIFY(model.toEmbedded(volume).isEmpty());
    QCOMPARE(model.fromEmbedded(volume, QByteArray::fromHex("48")), QVariant(QString()));

    // Installed and read again, the same tables fill.
    QVERIFY(TestModel::installLevelTables());
    // The tables of the existing model are filled in place. The -6 stored while they were empty
    // now converts to 48 without being set again.
    model.readModelData(false);
    QCOMPARE(model.toEmbedded(volume), QByteArray::fromHex("48"));
}

void tst_CvnModel::memoryColumns_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariantList>("display"); // columns 8 to 12
    // The same five cells through the edit role, where numbers come as integers and not as text.
    QTest::addColumn<QVariantList>("edit");

    const QVariant none;
    // The notation holds a kind letter, the bus, the device and the place. Device and place are
    // hexadecimal: the display cell shows 58, while the edit role gives the number 88.
    QTest::newRow("level") << "Gain_2" << QVariantList{"D:1.58.02", 1, "58", "DCP Level", "02"}
                           << QVariantList{"D:1.58.02", 1, 0x58, 2, 2};
    QTest::newRow("text") << "Label_1" << QVariantList{"E:1.A8.50.10", 1, "A8", "EEPROM", "50"}
                          << QVariantList{"E:1.A8.50.10", 1, 0xA8, 1, 0x50};
    QTest::newRow("pin") << "Relay_2" << QVariantList{"I:1.A0.02", 1, "A0", "I/O Pin", "02"}
                         << QVariantList{"I:1.A0.02", 1, 0xA0, 3, 2};
    QTest::newRow("port") << "Port_9" << QVariantList{"P:1.A4.01.C3", 1, "A4", "I/O Port", "01"}
                          << QVariantList{"P:1.A4.01.C3", 1, 0xA4, 4, 1};
    // In the edit role a missing number is -1, because 0 is a real bus and a real place. The field
    // type has its own code for none, 0.
    QTest::newRow("no memory place") << "Notes_1" << QVariantList{"", none, none, "", none}
                                     << QVariantList{"", -1, -1, 0, -1};
    // An address that does not parse shows empty cells and keeps its numbers for editors.
    QTest::newRow("address not parsed") << "BadAddress" << QVariantList{"X:0.A0.00", none, none, "", none}
                                        << QVariantList{"X:0.A0.00", -1, -1, 0, -1};
}

void tst_CvnModel::memoryColumns()
{
    QFETCH(QString, key);
    QFETCH(QVariantList, display);
    QFETCH(QVariantList, edit);

    const int r = TestModel::rowOf(key);
    for (int i = 0; i < display.size(); ++i) {
        const QModelIndex cell = m_model->index(r, 8 + i);
        const QVariant shown = m_model->data(cell, Qt::DisplayRole);
        // Validity is compared on its own because an invalid value and an empty text both turn
        // into an empty string, so the next check could not tell them apart.
        QCOMPARE(shown.isValid(), display.at(i).isValid());
        QCOMPARE(shown.toString(), display.at(i).toString());
        QCOMPARE(m_model->data(cell, Qt::EditRole), edit.at(i));
    }
    // The fields ask for the notation by name through the meta-object; the override answers.
    QString address;
    // The name is looked up at run time. If the method is renamed or no longer known to the
    // meta-object, the build still succeeds and this call returns false. Returning a value needs
    // the direct connection.
    QVERIFY(QMetaObject::invokeMethod(m_model.get(), "memoryDotAddress", Qt::DirectConnection,
                                      Q_RETURN_ARG(QString, address), Q_ARG(int, r)));
    QCOMPARE(address, display.first().toString());
    // The remote-control and Bluetooth links, which do not link this library, ask for the model
    // code the same way.
    QString code;
    QVERIFY(QMetaObject::invokeMethod(m_model.get(), "productModel", Qt::DirectConnection,
                                      Q_RETURN_ARG(QString, code)));
    QCOMPARE(code, m_model->productModel());
    QVERIFY(!m_model->deviceMemoryData(m_model->index(r, 9), Qt::ToolTipRole).isValid());
    // data() answered the edit role of column 8 in the loop above, so it gets that text without
    // this method.
    QVERIFY(!m_model->deviceMemoryData(m_model->index(r, 8), Qt::EditRole).isValid());
}

void tst_CvnModel::sameValue_data()
{
    QTest::addColumn<QVariant>("a");
    QTest::addColumn<QVariant>("b");
    QTest::addColumn<bool>("same");

    // The pairs here are compared in both orders, so only those whose result does not depend on
    // the order belong in this table.
    QTest::newRow("text and number") << QVariant("5") << QVariant(5) << true;
    QTest::newRow("number and text") << QVariant(5) << QVariant("5") << true;
    QTest::newRow("texts") << QVariant("-3") << QVariant("-3") << true;
    // Two texts are compared as texts, so -3 and -3.0 differ although they name the same number.
    QTest::newRow("different texts") << QVariant("-3") << QVariant("-3.0") << false;
    QTest::newRow("int and double") << QVariant(2) << QVariant(2.0) << true;
    QTest::newRow("double and text") << QVariant(0.5) << QVariant("0.5") << true;
    QTest::newRow("bool and int") << QVariant(true) << QVariant(1) << true;
    QTest::newRow("uint and long long") << QVariant(7u) << QVariant(qlonglong(7)) << true;
    QTest::newRow("different numbers") << QVariant(2) << QVariant(3) << false;
    QTest::newRow("bytes and text") << QVariant(QByteArray("AB")) << QVariant("AB") << true;
    QTest::newRow("both invalid") << QVariant() << QVariant() << true;
    // An unset value is not an empty text. This is why storing an empty text in a fresh row counts
    // as a change.
    QTest::newRow("invalid and empty text") << QVariant() << QVariant("") << false;
    QTest::newRow("empty text and invalid") << QVariant("") << QVariant() << false;
    // A point and a size have no text form and no conversion to each other. Failing to convert
    // must count as different, even though both hold 1 and 2.
    QTest::newRow("no text form") << QVariant(QPoint(1, 2)) << QVariant(QSize(1, 2)) << false;
}

void tst_CvnModel::sameValue()
{
    QFETCH(QVariant, a);
    QFETCH(QVariant, b);
    QFETCH(bool, same);
    QCOMPARE(CvnModel::sameValue(a, b), same);
    QCOMPARE(CvnModel::sameValue(b, a), same);
}

// Qt 5's variant equality converts the second value to the first one's type, so the order counts.
void tst_CvnModel::sameValue_convertsSecondToFirst_data()
{
    QTest::addColumn<QVariant>("a");
    QTest::addColumn<QVariant>("b");
    QTest::addColumn<bool>("same");

    // The text 0.50 becomes the number 0.5 and matches. In the next row the number becomes the
    // text 0.5, which is not 0.50.
    QTest::newRow("double, longer text") << QVariant(0.5) << QVariant("0.50") << true;
    QTest::newRow("longer text, double") << QVariant("0.50") << QVariant(0.5) << false;
    QTest::newRow("number, zero-led text") << QVariant(1) << QVariant("01") << true;
    QTest::newRow("zero-led text, number") << QVariant("01") << QVariant(1) << false;
    // Parsing a number skips leading blanks, so the padded text becomes 5.
    QTest::newRow("number, padded text") << QVariant(5) << QVariant(" 5") << true;
    QTest::newRow("true, digit") << QVariant(true) << QVariant("1") << true;
    // The second value true turns into the word true, which is not the digit 1. In the row above,
    // the digit turned into true and matched.
    QTest::newRow("digit, true") << QVariant("1") << QVariant(true) << false;
    QTest::newRow("true, word") << QVariant(true) << QVariant("true") << true;
    QTest::newRow("word, true") << QVariant("true") << QVariant(true) << true;
    QTest::newRow("false, empty text") << QVariant(false) << QVariant("") << true;
    // An integer cannot be parsed from 5.0, and a failed conversion means different.
    QTest::newRow("number, decimal text") << QVariant(5) << QVariant("5.0") << false;
    // The failed conversion has to be noticed as such; taking its fallback result of 0 would make
    // the word equal to the number.
    QTest::newRow("number, word") << QVariant(0) << QVariant("abc") << false;
    // Narrowed to float, the second value would match. It does not, so the comparison keeps double
    // precision, where 0.1f is slightly off 0.1.
    QTest::newRow("float, double") << QVariant(0.1f) << QVariant(0.1) << false;
    QTest::newRow("list, joined text") << QVariant(QStringList{"a", "b"}) << QVariant("a,b") << false;
}

void tst_CvnModel::sameValue_convertsSecondToFirst()
{
    QFETCH(QVariant, a);
    QFETCH(QVariant, b);
    QFETCH(bool, same);
    QCOMPARE(CvnModel::sameValue(a, b), same);
}

void tst_CvnModel::setEqualValue_isSilent_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("same text") << QVariant("5") << QVariant("5");
    QTest::newRow("number for its text") << QVariant("5") << QVariant(5);
    QTest::newRow("text for its number") << QVariant(5) << QVariant("5");
    // This row and the two after it fix the order of comparison inside setData(): the new value
    // has to come first. The number 0.5 against the stored text 0.50 is equal, but the stored text
    // against the number is not, and the write would then count as a change.
    QTest::newRow("double for its longer text") << QVariant("0.50") << QVariant(0.5);
    QTest::newRow("number for its zero-led text") << QVariant("01") << QVariant(1);
    QTest::newRow("true for its digit") << QVariant("1") << QVariant(true);
}

void tst_CvnModel::setEqualValue_isSilent()
{
    QFETCH(QVariant, stored);
    QFETCH(QVariant, value);

    const QModelIndex count = m_model->index(row("Count"), 0);
    QVERIFY(m_model->setData(count, stored));
    // Storing the first value may leave the model modified and a record behind. Both are cleared,
    // and the spies are created afterwards, so what they count belongs to the second write.
    m_model->setModified(false);
    m_model->dataChanges.clear();

    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy status(m_model.get(), &CvnModel::statusChanged);
    CorvaneTest::LogCapture log;
    // For an equal value setData() returns false, which here means that nothing changed and not
    // that the write failed.
    QVERIFY(!m_model->setData(count, value));
    QVERIFY(log.records().isEmpty());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(status.count(), 0);
    QVERIFY(m_model->dataChanges.isEmpty());
    QVERIFY(!m_model->isModified());
    // The stored value keeps its type and spelling: the text 01 is not replaced by the number 1
    // that was found equal to it.
    QCOMPARE(m_model->data(count, Qt::EditRole), stored);
}

void tst_CvnModel::setValue_marksModifiedOnlyForRowsWithControl_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("marks");

    QTest::newRow("row with a control") << "Volume_0" << true;
    // The value of such a row is stored, signalled and logged like any other, but it does not set
    // the modified flag.
    QTest::newRow("row without a control") << "Scratch" << false;
}

void tst_CvnModel::setValue_marksModifiedOnlyForRowsWithControl()
{
    QFETCH(QString, key);
    QFETCH(bool, marks);

    const int r = TestModel::rowOf(key);
    const QModelIndex cell = m_model->index(r, 0);
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy status(m_model.get(), &CvnModel::statusChanged);
    CorvaneTest::LogCapture log;

    // Over an invalid value every value is a change, an empty text too.
    QVERIFY(m_model->setData(cell, QString()));
    QVERIFY(m_model->setData(cell, QStringLiteral("-3")));
    QCOMPARE(m_model->data(cell, Qt::EditRole), QVariant("-3"));
    // Each change moves the old current value into column 1, here the empty text of the first
    // write.
    QCOMPARE(m_model->data(m_model->index(r, 1), Qt::EditRole), QVariant(QString()));
    QCOMPARE(m_model->isModified(), marks);
    // The signal comes with each marking write and not only when the flag flips: the second write
    // emits it although the model was already modified.
    QCOMPARE(status.count(), marks ? 2 : 0);
    // Two writes give two signals, each for the one cell in column 0. The previous value in column
    // 1 changes as well but is not announced.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.last().at(0).value<QModelIndex>(), cell);
    QCOMPARE(changed.last().at(1).value<QModelIndex>(), cell);
    QCOMPARE(m_model->dataChanges.size(), 2);
    QCOMPARE(m_model->dataChanges.last().row, r);
    QCOMPARE(m_model->dataChanges.last().value, QVariant("-3"));
    QCOMPARE(log.count(Logger::Trace), 2);
    // The whole line is compared, spaces and quotes included, so a change in the log format fails
    // here.
    QCOMPARE(log.messages(Logger::Trace).last(),
             QStringLiteral("\"%1\" ( %2 )  QVariant(QString, \"\")  -->  QVariant(QString, \"-3\") ").arg(key).arg(r));

    m_model->setModified(false);
    QVERIFY(!m_model->isModified());
    // Clearing the flag emits once more even when it was already clear: 2 + 1 = 3 for a row with a
    // control and 0 + 1 = 1 for one without.
    QCOMPARE(status.count(), marks ? 3 : 1);
}

void tst_CvnModel::receivedBytes_areKeptAndConverted()
{
    const int volume = row("Volume_1");
    // Gives Volume_1 its default of -6, which has to turn up as the previous value once the bytes
    // arrive.
    m_model->setDefaultData();
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    // The answer is false although the bytes are taken over; success has to be read from the
    // columns and not from the return value.
    QVERIFY(!m_model->setData(m_model->index(volume, 6), QByteArray::fromHex("60"), Qt::EditRole));

    QCOMPARE(m_model->data(m_model->index(volume, 7), Qt::EditRole).toByteArray(), QByteArray::fromHex("60"));
    QCOMPARE(m_model->data(m_model->index(volume, 7), Qt::DisplayRole).toString(), QStringLiteral("60"));
    QCOMPARE(m_model->rxEmbeddedValue(volume), QByteArray::fromHex("60"));
    // In the Levels table 60 stands for -3.
    QCOMPARE(m_model->data(m_model->index(volume, 0), Qt::EditRole), QVariant("-3"));
    QCOMPARE(m_model->data(m_model->index(volume, 1), Qt::EditRole), QVariant("-6"));
    QCOMPARE(changed.count(), 2);
    // The order is fixed: the received bytes are stored and announced first, then the value made
    // from them.
    QCOMPARE(changed.at(0).at(0).value<QModelIndex>(), m_model->index(volume, 7));
    QCOMPARE(changed.at(1).at(0).value<QModelIndex>(), m_model->index(volume, 0));
    // The record was not cleared after setDefaultData(), so the single entry also shows that
    // filling in defaults adds none.
    QCOMPARE(m_model->dataChanges.size(), 1);

    // An unknown code reads as the first entry.
    m_model->setData(m_model->index(volume, 6), QByteArray::fromHex("99"), Qt::EditRole);
    // The table has no code 99, so its first entry is taken, which is 0 for these levels.
    QCOMPARE(m_model->data(m_model->index(volume, 0), Qt::EditRole), QVariant("0"));
    // No bytes read as a zero byte.
    m_model->setData(m_model->index(volume, 6), QByteArray(), Qt::EditRole);
    // An empty array is not handled like an unknown code: it counts as the code 00, which is the
    // last entry, -60, and not the first.
    QCOMPARE(m_model->data(m_model->index(volume, 0), Qt::EditRole), QVariant("-60"));
    // A text stops at its first zero byte.
    const int owner = row("Owner");
    // The length is passed because the literal contains zero bytes; without it the array would end
    // after AB and the test would not reach the letters behind the zero.
    m_model->setData(m_model->index(owner, 6), QByteArray("AB\0CD\0\0\0", 8), Qt::EditRole);
    QCOMPARE(m_model->data(m_model->index(owner, 0), Qt::EditRole), QVariant("AB"));

    // The display role keeps bytes without converting them.
    changed.clear();
    QVERIFY(!m_model->setData(m_model->index(volume, 6), QByteArray::fromHex("7F"), Qt::DisplayRole));
    QCOMPARE(m_model->rxEmbeddedValue(volume), QByteArray::fromHex("7F"));
    // The code 7F would have converted to 0. The value stays at the -60 left by the empty array
    // above.
    QCOMPARE(m_model->data(m_model->index(volume, 0), Qt::EditRole), QVariant("-60"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<QModelIndex>(), m_model->index(volume, 7));
}

void tst_CvnModel::receivedBytes_sameValue_stillRunsRules()
{
    const int volume = row("Volume_1");
    QVERIFY(m_model->setData(m_model->index(volume, 0), QStringLiteral("-3")));
    m_model->dataChanges.clear();
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);

    // The code 60 converts to -3, which is already the current value, so column 0 neither changes
    // nor signals.
    QVERIFY(!m_model->setData(m_model->index(volume, 6), QByteArray::fromHex("60"), Qt::EditRole));
    QCOMPARE(changed.count(), 1); // column 7 only
    // The record still grows, so the model's rules for the row run on each device read and not
    // only on a change. Suppressing them for equal values would break this.
    QCOMPARE(m_model->dataChanges.size(), 1);
    QCOMPARE(m_model->dataChanges.first().row, volume);
    QCOMPARE(m_model->dataChanges.first().value, QVariant("-3"));
}

void tst_CvnModel::otherSetters_returnFalse()
{
    const int count = row("Count");
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    // Column 1 takes the value but returns false and stays silent, so a view is not told about it.
    QVERIFY(!m_model->setData(m_model->index(count, 1), QStringLiteral("9")));
    QCOMPARE(m_model->data(m_model->index(count, 1), Qt::EditRole), QVariant("9"));
    QCOMPARE(m_model->previousValue(count), QVariant("9"));
    // The original value cannot be set this way, unlike the previous one: the check of
    // originalValue() below finds it still invalid.
    QVERIFY(!m_model->setData(m_model->index(count, 2), QStringLiteral("9")));
    QVERIFY(!m_model->setData(m_model->index(count, 0), QStringLiteral("9"), Qt::DisplayRole));
    QVERIFY(!m_model->setData(QModelIndex(), QStringLiteral("9")));
    QVERIFY(!m_model->currentValue(count).isValid());
    QVERIFY(!m_model->originalValue(count).isValid());
    QCOMPARE(changed.count(), 0);
    QVERIFY(!m_model->isModified());
}

void tst_CvnModel::undoAndNameTexts()
{
    const int volume = row("Volume_0");
    // The old value comes as a text and the new one as a number, and both get the row's unit.
    QCOMPARE(m_model->undoText(volume, QStringLiteral("-6"), -3),
             QStringLiteral("Set Volume 1 from '-6 dB' To '-3 dB'."));
    // The undo name depends on the row alone, so a cell of the bus column answers it as well.
    QCOMPARE(m_model->data(m_model->index(volume, 9), CvnModel::UndoNameDisplayRole), QVariant("Volume 1"));
    // An unset old value appears as empty quotes, and a row without a unit adds nothing after the
    // text.
    QCOMPARE(m_model->undoText(row("Owner"), QVariant(), QStringLiteral("A")),
             QStringLiteral("Set Owner from '' To 'A'."));
    QCOMPARE(m_model->nameString(row("InstallDate")), QStringLiteral("Install Date"));
    // Column 4 shows the caption with its colon, while nameString() above returns it without,
    // ready for use inside a sentence.
    QCOMPARE(m_model->data(m_model->index(row("InstallDate"), 4)), QVariant("Install Date:"));
    QCOMPARE(m_model->data(m_model->index(volume, 5)), QVariant("Speaker"));
    // Without a second caption the column shows an empty text.
    QCOMPARE(m_model->data(m_model->index(row("Owner"), 5)), QVariant(QString()));
    QVERIFY(!m_model->data(m_model->index(volume, 4), Qt::EditRole).isValid());
    QCOMPARE(m_model->data(m_model->index(volume, 0), CvnModel::LabelDisplayRole), QVariant("Undefined Label"));
}

void tst_CvnModel::radioRoles_data()
{
    QTest::addColumn<QVariant>("id");
    QTest::addColumn<QVariant>("name");
    QTest::addColumn<QVariant>("model");
    QTest::addColumn<QVariant>("rxLevel");
    QTest::addColumn<QVariant>("txLevel");

    QTest::newRow("known radio") << QVariant("10") << QVariant("ARC (Cessna)") << QVariant("RT328T")
                                 << QVariant(4.5) << QVariant(0.12);
    // The lookup accepts the number 1 as well as a text. This radio is known but has no model
    // name, so the answer is an empty text and not an invalid value.
    QTest::newRow("id stored as a number") << QVariant(1) << QVariant("Default Transceiver") << QVariant("")
                                           << QVariant(7.75) << QVariant(0.25);
    // An unknown id leaves all four roles without a value, which sets it apart from a known radio
    // with an empty model name.
    QTest::newRow("unknown radio") << QVariant("150") << QVariant() << QVariant() << QVariant() << QVariant();
}

void tst_CvnModel::radioRoles()
{
    QFETCH(QVariant, id);
    QFETCH(QVariant, name);
    QFETCH(QVariant, model);
    QFETCH(QVariant, rxLevel);
    QFETCH(QVariant, txLevel);

    const int radio = row("Rt_1");
    QVERIFY(m_model->setData(m_model->index(radio, 0), id));
    // Any column of the row answers.
    const QModelIndex cell = m_model->index(radio, 3);
    QCOMPARE(m_model->data(cell, CvnModel::RtNameRole), name);
    QCOMPARE(m_model->data(cell, CvnModel::RtModelRole), model);
    QCOMPARE(m_model->data(cell, CvnModel::RtRxLevelRole), rxLevel);
    QCOMPARE(m_model->data(cell, CvnModel::RtTxLevelRole), txLevel);
    // These role numbers must stay unanswered even in a row that holds a known radio.
    for (int role = Qt::UserRole + 9; role <= Qt::UserRole + 11; ++role)
        QVERIFY(!m_model->data(cell, role).isValid());
}

void tst_CvnModel::levelRoles_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QVariant>("minimum");
    QTest::addColumn<QVariant>("maximum");
    QTest::addColumn<QVariant>("minimumText");
    QTest::addColumn<QVariant>("maximumText");

    // Minimum and maximum are the first and last table entries and not the smallest and largest
    // numbers: for these levels the minimum is 0 and the maximum -60.
    QTest::newRow("levels") << "Volume_3" << QStringList{"0", "-3", "-6", "-9", "-12", "-60"} << QVariant("0")
                            << QVariant("-60") << QVariant("0 dB") << QVariant("-60 dB");
    QTest::newRow("delays") << "Delay_1" << QStringList{"0", "0.5", "1", "2", "5"} << QVariant("0")
                            << QVariant("5") << QVariant("0 s") << QVariant("5 s");
    // Without a table the two display roles give an empty text, while an empty table gives no
    // value at all, as the next row shows.
    QTest::newRow("no table") << "Trim_1" << QStringList() << QVariant() << QVariant() << QVariant("")
                              << QVariant("");
    QTest::newRow("empty table") << "Missing" << QStringList() << QVariant() << QVariant() << QVariant()
                                 << QVariant();
}

void tst_CvnModel::levelRoles()
{
    QFETCH(QString, key);
    QFETCH(QStringList, values);
    QFETCH(QVariant, minimum);
    QFETCH(QVariant, maximum);
    QFETCH(QVariant, minimumText);
    QFETCH(QVariant, maximumText);

    const QModelIndex cell = m_model->index(TestModel::rowOf(key), 0);
    const QVariant list = m_model->data(cell, CvnModel::LookupValuesRole);
    // The type is checked first because an invalid value would also turn into an empty list and
    // pass the comparison below.
    QCOMPARE(list.userType(), int(QMetaType::QStringList));
    QCOMPARE(list.toStringList(), values);
    QCOMPARE(m_model->data(cell, CvnModel::MinimumValueRole), minimum);
    QCOMPARE(m_model->data(cell, CvnModel::MaximumValueRole), maximum);
    QCOMPARE(m_model->data(cell, CvnModel::MinimumValueDisplayRole), minimumText);
    QCOMPARE(m_model->data(cell, CvnModel::MaximumValueDisplayRole), maximumText);

    const QVariant buttons = m_model->data(cell, CvnModel::ButtonsEnableRole);
    // The list is empty, but its exact type still matters to readers. The checks also require that
    // it can be read as a generic list without knowing the element type.
    QCOMPARE(buttons.userType(), qMetaTypeId<QList<bool>>());
    QCOMPARE(QMetaType::typeName(buttons.userType()), "QList<bool>");
    QVERIFY(buttons.canConvert<QVariantList>());
    QCOMPARE(buttons.value<QSequentialIterable>().size(), 0);
}

void tst_CvnModel::defaults()
{
    QCOMPARE(m_model->defaultValue(row("Comments")), QVariant("No Value"));
    // The qualified call asks the base class, which answers No Value even for a row that has a
    // control and a memory place.
    QCOMPARE(m_model->CvnModel::defaultValue(row("Count")), QVariant("No Value"));
    QCOMPARE(m_model->defaultValue(row("Volume_0")), QVariant("-6"));
    QCOMPARE(m_model->defaultValue(row("Delay_1")), QVariant("1"));
    // Its table is empty, so there is no entry to take a default from, and the answer is an empty
    // text rather than No Value.
    QCOMPARE(m_model->defaultValue(row("Missing")), QVariant(""));
    QCOMPARE(m_model->data(m_model->index(row("Volume_0"), 3), Qt::DisplayRole), QVariant("-6 dB"));

    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    m_model->setDefaultData();
    // Filling in the defaults is silent: every row may change, but no dataChanged is emitted and
    // the model does not count as modified. A view that is already attached has to be refreshed by
    // other means.
    QCOMPARE(changed.count(), 0);
    QVERIFY(!m_model->isModified());
    for (int r = 0; r < m_model->rowCount(); ++r)
        QCOMPARE(m_model->currentValue(r), m_model->data(m_model->index(r, 3), Qt::EditRole));
    QCOMPARE(m_model->toEmbedded(row("Volume_0")), QByteArray::fromHex("48"));
    QCOMPARE(m_model->toEmbedded(row("Legend_2")), QByteArray("NAV1"));

    m_model->clearData();
    // Clearing goes back to the unset state and not to the defaults.
    QVERIFY(!m_model->currentValue(row("Volume_0")).isValid());
}

void tst_CvnModel::background_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("value"); // invalid: the row keeps its original value
    QTest::addColumn<QColor>("colour");

    const QColor white(Qt::white);
    const QColor grey = QColor::fromHsv(0, 0, 230, 255);
    const QColor changed(QStringLiteral("#BCF3E4"));
    QTest::newRow("unchanged") << "Count" << 0 << QVariant() << white;
    // The original value is unset in these tests, so any stored value makes the row differ from
    // it.
    QTest::newRow("changed") << "Count" << 0 << QVariant("3") << changed;
    QTest::newRow("read-only unchanged") << "Checksum" << 0 << QVariant() << grey;
    // The colour for a change wins over the grey of a read-only row.
    QTest::newRow("read-only changed") << "Checksum" << 0 << QVariant("3") << changed;
    // Column 6 stays white although the value differs from the original: the memory columns look
    // at the memory place and not at changes.
    QTest::newRow("memory column with place") << "Pin_3" << 6 << QVariant("1") << white;
    QTest::newRow("last memory column with place") << "Pin_3" << 14 << QVariant() << white;
    QTest::newRow("memory column without place") << "Notes_0" << 6 << QVariant() << grey;
    QTest::newRow("last memory column without place") << "Notes_0" << 14 << QVariant("x") << grey;
    QTest::newRow("caption column") << "Notes_0" << 4 << QVariant("x") << white;
    // The row is read-only and changed, but column 2 shows neither colour.
    QTest::newRow("original column") << "Checksum" << 2 << QVariant("3") << white;
}

void tst_CvnModel::background()
{
    QFETCH(QString, key);
    QFETCH(int, column);
    QFETCH(QVariant, value);
    QFETCH(QColor, colour);

    const int r = TestModel::rowOf(key);
    if (value.isValid())
        QVERIFY(m_model->setData(m_model->index(r, 0), value));
    const QBrush brush = m_model->data(m_model->index(r, column), Qt::BackgroundRole).value<QBrush>();
    // A missing answer would turn into a default brush, which has no pattern, so this check proves
    // that the model really returned one.
    QCOMPARE(brush.style(), Qt::SolidPattern);
    QCOMPARE(brush.color(), colour);
}

void tst_CvnModel::fonts()
{
    const int r = row("Checksum");
    // These columns hold bytes, notation or configuration texts and device or memory addresses,
    // which line up in a fixed-width font.
    for (int column : {6, 7, 8, 10, 12, 14}) {
        const QFont font = m_model->data(m_model->index(r, column), Qt::FontRole).value<QFont>();
        QCOMPARE(font.family(), QStringLiteral("Monospace"));
        QCOMPARE(font.styleHint(), QFont::TypeWriter);
        QCOMPARE(font.styleStrategy(), QFont::PreferDefault);
        QCOMPARE(font.pointSize(), 10);
    }
    for (int column : {1, 9, 11, 13}) {
        const QFont font = m_model->data(m_model->index(r, column), Qt::FontRole).value<QFont>();
        // An unset font role would pass as well, because an invalid value converts to a default
        // QFont. Either way the view uses its normal font.
        QCOMPARE(font, QFont());
    }
    // Italics mark the row that background_data() lists as read-only; Count is the editable
    // counterpart.
    QVERIFY(m_model->data(m_model->index(r, 0), Qt::FontRole).value<QFont>().italic());
    QVERIFY(!m_model->data(m_model->index(row("Count"), 0), Qt::FontRole).value<QFont>().italic());
}

void tst_CvnModel::cmp_comparesCurrentValuesOnly()
{
    TestModel other;
    other.afterCreated();
    m_model->setDefaultData();
    other.setDefaultData();
    QVERIFY(m_model->cmp(&other));
    // A null model is answered with false and is not an error.
    QVERIFY(!m_model->cmp(nullptr));

    // Previous and received values do not count; a number equals its text.
    const int count = row("Count");
    other.setData(other.index(count, 1), QStringLiteral("77"));
    // The byte 00 also goes through the conversion and sets the current value to 0. The models
    // still match because that equals the default of Count.
    other.setData(other.index(count, 6), QByteArray::fromHex("00"), Qt::EditRole);
    QVERIFY(m_model->cmp(&other));
    // Puts a number where the other model has a text. Equality can depend on which value comes
    // first, so the comparison is made from both sides.
    other.setCurrentValue(count, 0);
    QVERIFY(m_model->cmp(&other));
    QVERIFY(other.cmp(m_model.get()));

    // One differing row is enough. Port_11 is a field at the far end of the ports, so a comparison
    // that stopped early could miss it.
    other.setData(other.index(row("Port_11"), 0), QStringLiteral("1"));
    QVERIFY(!m_model->cmp(&other));
    QVERIFY(!other.cmp(m_model.get()));
}

// The test class is declared in this source file and not in a header, so the moc output has to be
// included after it.
CORVANE_TEST_MAIN(tst_CvnModel)

#include "tst_cvnmodel.moc"
