/*
 * Builds small made-up products and compares the memory map tree made from them, row by row, as
 * text. A test first fills g_boards, creates a product, gives it to a CvnMemoryMapTreeModel and
 * calls refresh() before reading. The product's hooks read the globals while it is being created,
 * so these must be set beforehand and stay unchanged until an export is done, since toJson()
 * creates a second product. The tree has four levels: board, device, area and cell. The last test
 * drives the context menu of the view instead.
 */
#ifndef Q_MOC_RUN
#include "cvnjson.h"
#include "cvnmemorymaptreemodel.h"
#include "cvnmemorymaptreeview.h"
#include "cvnoptions.h"
#include "cvnproduct.h"
#include "cvnproductwidgets.h"
#include "device.h"
#include "field.h"
#include "logcapture.h"
#include "productinterface.h"
#include "productptr.h"
#include "subassembly.h"
#include "testmain.h"
#include "testmodel.h"
#include "vclassfactory.h"

#include <QMenu>
#include <QSignalSpy>
#include <QTimer>

#include <memory>
#endif

using CorvaneTest::LogCapture;

namespace {

// One device as MapBoard hands it to addDevice(). The name is a bare pointer, so the text must
// outlive the spec; the tests use string literals, which do.
struct DeviceSpec
{
    Device::DeviceTypes type;
    int bus;
    int address;
    const char *name;
};

// The device list may be empty; the board then still gets a tree row, but one without children.
// Devices keep the order given here, which also decides which of them is device 0.
struct BoardSpec
{
    const char *name;
    QList<DeviceSpec> devices;
};

// The layout the next MapProduct is built with (also the twin that toJson makes).
QList<BoardSpec> g_boards;
// Model row 12 becomes the worked example's output level on wiper 0 of the potentiometer 1.50.
bool g_outputLevelRow = false;
constexpr int OutputLevelRow = 12;

// Changes two answers of TestModel for one row and passes everything else through. The flag is
// read at each call, so a model follows it even after it has been created.
class MapModel : public TestModel
{
    Q_OBJECT

public:
    using TestModel::TestModel;

    QString memoryDotAddress(const int &row) const override
    {
        // Places the row on bus 1, device 50, cell 00, which is wiper 0 of the X95840 in the JSON
        // test.
        if (g_outputLevelRow && row == OutputLevelRow)
            return QStringLiteral("D:1.50.00");
        return TestModel::memoryDotAddress(row);
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // This header text is the key shown in the tree, as in "W0  (12: CvrOutputLevel)". Other
        // roles and the horizontal header still get TestModel's answer.
        if (g_outputLevelRow && section == OutputLevelRow && orientation == Qt::Vertical && role == Qt::DisplayRole)
            return QStringLiteral("CvrOutputLevel");
        return TestModel::headerData(section, orientation, role);
    }
};

// Gives a BoardSpec the form a product interface takes. The name is copied into a QString, so the
// board does not depend on the spec afterwards.
class MapBoard : public Subassembly
{
public:
    MapBoard(const BoardSpec &spec, QObject *parent)
        : Subassembly(parent),
          m_name(QLatin1String(spec.name))
    {
        for (const DeviceSpec &device : spec.devices)
            addDevice(device.type, device.bus, device.address, QLatin1String(device.name));
    }
    QString name() const override { return m_name; }
    // Wipers W0 to W3, pins P0 to P8; EEPROM cells have no label.
    QString schematicLabel(int, int, int index, Corvane::FieldTypes type) const override
    {
        // Labels depend only on type and index, so every device on a board numbers its wipers and
        // pins alike: level 2 is "W2", pin 8 is "P8". With the empty label an unused EEPROM cell
        // reads " (Not Used)", where a wiper reads "W2 (Not Used)".
        if (type == Corvane::FieldDcpLevel)
            return QStringLiteral("W%1").arg(index);
        if (type == Corvane::FieldIoPin)
            return QStringLiteral("P%1").arg(index);
        return QString();
    }

private:
    QString m_name;
};

// A product whose boards come from g_boards. Only the factory hooks are its own; everything else
// is CvnProduct's behaviour.
class MapProduct : public CvnProduct
{
    Q_OBJECT

public:
    CvnProduct *create() override
    {
        // afterCreated() runs on the finished object, because virtual calls made from a base class
        // constructor would not reach the overrides of this class.
        auto *product = new MapProduct;
        product->afterCreated();
        return product;
    }
    void createModel() override { model = new MapModel(this); }
    // Passes the model pointer on, so createModel() has to run before this hook.
    void createWidgets() override { widgets = new CvnProductWidgets(model, this); }
    void createProductInterface() override
    {
        productInterface = new ProductInterface(this);
        // Reads the global at this moment: a later change to g_boards leaves this product alone
        // but shows in the next one. qAsConst keeps the loop from detaching the shared list.
        for (const BoardSpec &board : qAsConst(g_boards))
            productInterface->addSubassembly(new MapBoard(board, productInterface));
    }
};

// A field placed by the test rather than by its row's memory address.
class PlacedField : public Field
{
public:
    // The setters run after the constructor of Field, so the given address and size replace what
    // the field took from its row. A size of 0 is passed on as it is, which one test relies on.
    PlacedField(QAbstractItemModel *model, int row, Device *device, int address, int size)
        : Field(model, row, device)
    {
        setMemoryAddress(address);
        setMemorySize(size);
    }
};

using MapProductPtr = CorvaneTest::ProductPtr<>;

// One tree row as "value0|value1|value2|kind".
QString rowText(const QAbstractItemModel &model, const QModelIndex &index)
{
    // The last part is the kind of row: 1 board, 2 device, 3 area, 4 cell. Empty columns keep
    // their separators, so a board reads "Main Board|||1".
    QStringList values;
    for (int column = 0; column < 4; ++column)
        values << model.index(index.row(), column, index.parent()).data().toString();
    return values.join(QLatin1Char('|'));
}

QStringList childRows(const QAbstractItemModel &model, const QModelIndex &parent)
{
    // An invalid parent stands for the root, so the same helper also lists the boards.
    QStringList rows;
    for (int row = 0; row < model.rowCount(parent); ++row)
        rows << rowText(model, model.index(row, 0, parent));
    return rows;
}

// The area item of a device: board, device and area by position.
QModelIndex areaIndex(const QAbstractItemModel &model, int board, int device, int area)
{
    // Works from the inside out, and takes column 0 at each level because the children hang on the
    // first column.
    return model.index(area, 0, model.index(device, 0, model.index(board, 0)));
}

// The header in an EEPROM that starts at 0: nine parts without gaps, 56 bytes in all, so the last
// ends at 37 and the first field can start at 38. The texts are compared exactly, including the
// one without a colon.
const QStringList headerRowTexts = {
    QStringLiteral("00 - 0F|16 Bytes|Header Data: Product Model|4"),
    QStringLiteral("10 - 17|8 Bytes|Header Data: Serial#|4"),
    QStringLiteral("18 - 1B|4 Bytes|Header Data: MOD Status|4"),
    QStringLiteral("1C - 1F|4 Bytes|Header Data: Hardware Configuration|4"),
    QStringLiteral("20 - 23|4 Bytes|Header Data: Product Crc|4"),
    QStringLiteral("24 - 27|4 Bytes|Header Data: Create D/T|4"),
    QStringLiteral("28 - 2F|8 Bytes|Header Data Corvane Version|4"),
    QStringLiteral("30 - 33|4 Bytes|Header Data: Programmed D/T|4"),
    QStringLiteral("34 - 37|4 Bytes|Header Data: Data Crc|4"),
};

} // namespace

class tst_CvnMemoryMapTreeModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void emptyInterface_rootHeaderOnly();
    void headerEeprom_firstDevice_headerRowsThenFields();
    void headerEeprom_secondDevice_cellsFromZero();
    void expander_ninePinsAndPortFields();
    void potentiometer_levelsAndDeviceColour();
    void zeroSizeField_walkMovesOn();
    void json_workedExample_byteForByte();
    void json_emptyInterface_fourLines();
    void view_saveDataEntry_emitsSaveData();

private:
    MapProductPtr newProduct();
    CvnOptions *m_options = nullptr;
    int m_classId = 0;
};

void tst_CvnMemoryMapTreeModel::initTestCase()
{
    // A failed check here makes Qt Test skip the test functions, so none of them runs without
    // tables, options or a registered class.
    QVERIFY(TestModel::installLevelTables());
    m_options = new CvnOptions(QStringList(), this);
    // The global only borrows the options; the test object is their parent and deletes them.
    g_cvnOptions = m_options;
    m_classId = VClassFactory::registerClass<MapProduct>();
    QVERIFY(m_classId != 0);
}

void tst_CvnMemoryMapTreeModel::init()
{
    // The globals outlive a test. Without this the tests that expect an empty interface would see
    // the boards of the test before.
    g_boards.clear();
    g_outputLevelRow = false;
}

void tst_CvnMemoryMapTreeModel::cleanupTestCase()
{
    // The options go with the test object, so the global must not keep pointing at them.
    g_cvnOptions = nullptr;
}

MapProductPtr tst_CvnMemoryMapTreeModel::newProduct()
{
    // The returned pointer owns the product, so it is given up even when a failed check leaves the
    // test early.
    return MapProductPtr(CvnProduct::createProduct(m_classId));
}

void tst_CvnMemoryMapTreeModel::emptyInterface_rootHeaderOnly()
{
    MapProductPtr product = newProduct();
    QVERIFY(product);
    // Declared after the product and therefore destroyed before it, so the model does not outlive
    // the product it was given.
    CvnMemoryMapTreeModel model(product.get());
    model.refresh();
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 4);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Device"));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Memory"));
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Description"));
    // The invalid index is the root: kind 0 and no data of its own.
    QCOMPARE(model.treeItemType(QModelIndex()), 0);
    QVERIFY(!model.data(QModelIndex()).isValid());
}

void tst_CvnMemoryMapTreeModel::headerEeprom_firstDevice_headerRowsThenFields()
{
    // The EEPROM at 1.A8 is first in (bus, address) order; the test model's texts live on it.
    g_boards = {{"Main Board",
                 {{Device::TypeCAT24AA02, 1, 0xA8, "U55"}}},
                {"Empty Board", {}}};
    MapProductPtr product = newProduct();
    CvnMemoryMapTreeModel model(product.get());
    model.refresh();

    // Boards appear in the order of g_boards, and a board without devices is still listed.
    QCOMPARE(childRows(model, QModelIndex()),
             QStringList({QStringLiteral("Main Board|||1"), QStringLiteral("Empty Board|||1")}));
    const QModelIndex board = model.index(0, 0);
    QCOMPARE(childRows(model, board), QStringList(QStringLiteral("Bus 1,Device A8|CAT24AA02|U55|2")));
    QCOMPARE(model.rowCount(model.index(1, 0)), 0);
    // A device that is only an EEPROM has one area, whose title gives the address range and the
    // size: 00 to FF is 256 bytes.
    QCOMPARE(childRows(model, model.index(0, 0, board)),
             QStringList(QStringLiteral("Address|EEPROM (00-FF 256 Bytes)||3")));

    const QStringList cells = childRows(model, areaIndex(model, 0, 0, 0));
    QCOMPARE(cells.mid(0, 9), headerRowTexts);
    // Station (8 bytes at 38), Label_0 and Label_1 (16 each), Code (2), Version (1), then free cells.
    const int station = TestModel::rowOf(QStringLiteral("Station"));
    // Each row starts where the one before ends, in hexadecimal: 38 plus 8 is 40, two texts of 16
    // bytes lead to 50 and 60, then 2 bytes to 62 and 1 byte to 63. As the cell has no label, the
    // description begins with two blanks.
    QCOMPARE(cells.at(9), QStringLiteral("38|8 Bytes|  (%1: Station)|4").arg(station));
    QVERIFY(cells.at(10).startsWith(QStringLiteral("40|16 Bytes|  (")));
    QVERIFY(cells.at(11).startsWith(QStringLiteral("50|16 Bytes|")));
    QVERIFY(cells.at(12).startsWith(QStringLiteral("60|2 Bytes|")));
    QVERIFY(cells.at(13).startsWith(QStringLiteral("62|1 Byte|")));
    QCOMPARE(cells.at(14), QStringLiteral("63|1 Byte| (Not Used)|4"));
    QCOMPARE(cells.last(), QStringLiteral("FF|1 Byte| (Not Used)|4"));
    // Nine header rows, five fields and one row for each free byte from 63 to FF, which is 157,
    // make 171 rows.
    QCOMPARE(cells.size(), 9 + 5 + (0xFF - 0x63 + 1));
}

void tst_CvnMemoryMapTreeModel::headerEeprom_secondDevice_cellsFromZero()
{
    // The potentiometer is the interface's device 0: the header rows go into its EEPROM area and
    // the CAT24AA02 shows plain cells from 0.
    g_boards = {{"Board", {{Device::TypeISL22343, 0, 0x58, "U3"}, {Device::TypeCAT24AA02, 0, 0x50, "U2"}}}};
    // The devices are listed against their address order, 0x58 before 0x50, and the tree keeps the
    // order given.
    MapProductPtr product = newProduct();
    CvnMemoryMapTreeModel model(product.get());
    model.refresh();

    const QStringList eeprom = childRows(model, areaIndex(model, 0, 1, 0));
    // No header and no field joins any bytes here, so each of the 256 bytes has its own row.
    QCOMPARE(eeprom.size(), 256);
    QCOMPARE(eeprom.first(), QStringLiteral("0|1 Byte| (Not Used)|4"));
    // With one row per byte the list position equals the address. The row shows it in hexadecimal,
    // so position 16 reads "10".
    QCOMPARE(eeprom.at(0x10), QStringLiteral("10|1 Byte| (Not Used)|4"));

    QCOMPARE(childRows(model, model.index(0, 0, model.index(0, 0))),
             QStringList({QStringLiteral("Address|DCP Level (4 Ports)||3"),
                          QStringLiteral("Address|EEPROM (04-0E 11 Bytes)||3")}));
    // The header rows start at the area's first cell and run past it; no field rows follow.
    const QStringList header = childRows(model, areaIndex(model, 0, 0, 1));
    // The nine parts are the same as in an EEPROM that starts at 0, only moved by 4: the first
    // covers 04 to 13 instead of 00 to 0F, the last 38 to 3B instead of 34 to 37.
    QCOMPARE(header.size(), 9);
    QCOMPARE(header.first(), QStringLiteral("04 - 13|16 Bytes|Header Data: Product Model|4"));
    QCOMPARE(header.last(), QStringLiteral("38 - 3B|4 Bytes|Header Data: Data Crc|4"));
}

void tst_CvnMemoryMapTreeModel::expander_ninePinsAndPortFields()
{
    // U1 comes first to be device 0 and take the header rows; the EEPROM areas of the two
    // expanders then show plain cells. U20 has a field for each pin, U21 has a port field.
    g_boards = {{"IO Board",
                 {{Device::TypeCAT24AA02, 0, 0x10, "U1"},
                  {Device::TypeDS4520, 0, 0xA0, "U20"},
                  {Device::TypeDS4520, 0, 0xA2, "U21"}}}};
    MapProductPtr product = newProduct();
    CvnMemoryMapTreeModel model(product.get());
    model.refresh();

    // The title speaks of 8 bits while nine pin rows, 0 to 8, follow below it; the test pins down
    // both.
    QCOMPARE(childRows(model, model.index(1, 0, model.index(0, 0))),
             QStringList({QStringLiteral("Address|EEPROM (00-3F 64 Bytes)||3"),
                          QStringLiteral("Address|I/O Pin (8 Bits)||3")}));
    const QStringList eeprom = childRows(model, areaIndex(model, 0, 1, 0));
    QCOMPARE(eeprom.size(), 64);
    QCOMPARE(eeprom.first(), QStringLiteral("0|1 Byte| (Not Used)|4"));

    const QStringList pins = childRows(model, areaIndex(model, 0, 1, 1));
    QCOMPARE(pins.size(), 9);
    // Only the start and the end of a row are compared, so the text of the memory column is left
    // open. On failure the whole row is printed.
    for (int pin = 0; pin <= 8; ++pin) {
        const QString key = QStringLiteral("Pin_%1").arg(pin);
        QVERIFY2(pins.at(pin).startsWith(QStringLiteral("%1|").arg(pin)), qPrintable(pins.at(pin)));
        QVERIFY2(pins.at(pin).endsWith(
                     QStringLiteral("|P%1  (%2: %3)|4").arg(pin).arg(TestModel::rowOf(key)).arg(key)),
                 qPrintable(pins.at(pin)));
    }

    // A port field answers for pins 0 to 7; pin 8 has no field.
    const QStringList ports = childRows(model, areaIndex(model, 0, 2, 1));
    QCOMPARE(ports.size(), 9);
    const QString port0 = QStringLiteral("(%1: Port_0)").arg(TestModel::rowOf(QStringLiteral("Port_0")));
    // Pins 0 to 7 each have a row of their own, yet they all name the same field, Port_0, with the
    // same model row.
    for (int pin = 0; pin <= 7; ++pin)
        QVERIFY2(ports.at(pin).endsWith(QStringLiteral("P%1  %2|4").arg(pin).arg(port0)), qPrintable(ports.at(pin)));
    QCOMPARE(ports.at(8), QStringLiteral("8|1 Bit|P8 (Not Used)|4"));
}

void tst_CvnMemoryMapTreeModel::potentiometer_levelsAndDeviceColour()
{
    // Again a small EEPROM goes first as device 0, which leaves the potentiometer with nothing but
    // its levels.
    g_boards = {{"Board", {{Device::TypeCAT24AA02, 0, 0x05, "U9"}, {Device::TypeX95840, 0, 0x58, "U3"}}}};
    MapProductPtr product = newProduct();
    CvnMemoryMapTreeModel model(product.get());
    model.refresh();

    const QModelIndex board = model.index(0, 0);
    // The address is hexadecimal without padding: 0x05 reads "Device 5".
    QCOMPARE(rowText(model, model.index(0, 0, board)), QStringLiteral("Bus 0,Device 5|CAT24AA02|U9|2"));
    QStringList expected;
    // Each wiper has a field of its own, one byte long, so the four rows differ in number, label,
    // model row and key.
    for (int wiper = 0; wiper < 4; ++wiper) {
        const QString key = QStringLiteral("Volume_%1").arg(wiper);
        expected << QStringLiteral("%1|1 Byte|W%1  (%2: %3)|4").arg(wiper).arg(TestModel::rowOf(key)).arg(key);
    }
    QCOMPARE(childRows(model, areaIndex(model, 0, 1, 0)), expected);

    // Taken in column 2 to show that colour and kind belong to the whole device row, not just to
    // its first column.
    const QModelIndex device = model.index(1, 2, board);
    QCOMPARE(model.data(device, Qt::BackgroundRole).value<QColor>(), QColor(QStringLiteral("#F0F0F0")));
    // Only the device row has a colour; the board above it and the area below it return an invalid
    // value.
    QVERIFY(!model.data(board, Qt::BackgroundRole).isValid());
    QVERIFY(!model.data(areaIndex(model, 0, 1, 0), Qt::BackgroundRole).isValid());
    QCOMPARE(model.treeItemType(board), 1);
    QCOMPARE(model.treeItemType(device), 2);
    QCOMPARE(model.columnCount(device), 4);
}

void tst_CvnMemoryMapTreeModel::zeroSizeField_walkMovesOn()
{
    // The potentiometer sits on bus 2, away from the Volume fields that the same type gets on bus
    // 0. Wiper 2 therefore shows as unused below.
    g_boards = {{"Board", {{Device::TypeCAT24AA02, 0, 0x05, "U9"}, {Device::TypeX95840, 2, 0x58, "U3"}}}};
    MapProductPtr product = newProduct();
    // A field whose size is 0 on wiper 1: without the mend the walk never leaves cell 1.
    const int row = TestModel::rowOf(QStringLiteral("Volume_1"));
    // Goes straight into the field list, after the product was created and before refresh() builds
    // the tree from it.
    product->fields.append(new PlacedField(product->model, row, product->productInterface->device(2, 0x58), 1, 0));
    CvnMemoryMapTreeModel model(product.get());
    model.refresh();
    const QStringList cells = childRows(model, areaIndex(model, 0, 1, 0));
    QCOMPARE(cells.size(), 4);
    // The field of size 0 takes up one cell: it is shown as 1 byte, and the walk goes on with
    // wiper 2, which gives four rows in all.
    QCOMPARE(cells.at(1), QStringLiteral("1|1 Byte|W1  (%1: Volume_1)|4").arg(row));
    QCOMPARE(cells.at(2), QStringLiteral("2|1 Byte|W2 (Not Used)|4"));
}

void tst_CvnMemoryMapTreeModel::json_workedExample_byteForByte()
{
    g_boards = {{"Board 1", {{Device::TypeX95840, 1, 0x50, "U7"}}}};
    g_outputLevelRow = true;
    MapProductPtr product = newProduct();
    // Row 12 is the only one whose address names a device on this board, so there is exactly one
    // field.
    QCOMPARE(product->fields.size(), 1);
    CvnMemoryMapTreeModel model(product.get());
    model.refresh();

    // Each level is indented by four blanks and the members come in alphabetical order. The
    // columns of a tree row map to title, name and ident, and its kind to type: sub, dev, devtitle
    // or devitem for 1 to 4. The root has only children and title.
    QStringList lines = {
        QStringLiteral("{"),
        QStringLiteral("    \"children\": ["),
        QStringLiteral("        {"),
        QStringLiteral("            \"children\": ["),
        QStringLiteral("                {"),
        QStringLiteral("                    \"children\": ["),
        QStringLiteral("                        {"),
        QStringLiteral("                            \"children\": ["),
    };
    // Six lines for each wiper. The last closes without a comma, and only wiper 0 has a field to
    // name.
    for (int wiper = 0; wiper < 4; ++wiper) {
        lines << QStringLiteral("                                {")
              << (wiper == 0 ? QStringLiteral("                                    \"ident\": \"W0  (12: CvrOutputLevel)\",")
                             : QStringLiteral("                                    \"ident\": \"W%1 (Not Used)\",").arg(wiper))
              << QStringLiteral("                                    \"name\": \"1 Byte\",")
              << QStringLiteral("                                    \"title\": \"%1\",").arg(wiper)
              << QStringLiteral("                                    \"type\": \"devitem\"")
              << (wiper < 3 ? QStringLiteral("                                },") : QStringLiteral("                                }"));
    }
    lines << QStringLiteral("                            ],")
          << QStringLiteral("                            \"ident\": \"\",")
          << QStringLiteral("                            \"name\": \"DCP Level (4 Ports)\",")
          << QStringLiteral("                            \"title\": \"Address\",")
          << QStringLiteral("                            \"type\": \"devtitle\"")
          << QStringLiteral("                        }")
          << QStringLiteral("                    ],")
          << QStringLiteral("                    \"ident\": \"U7\",")
          << QStringLiteral("                    \"name\": \"X95840\",")
          << QStringLiteral("                    \"title\": \"Bus 1,Device 50\",")
          << QStringLiteral("                    \"type\": \"dev\"")
          << QStringLiteral("                }")
          << QStringLiteral("            ],")
          << QStringLiteral("            \"ident\": \"\",")
          << QStringLiteral("            \"name\": \"\",")
          << QStringLiteral("            \"title\": \"Board 1\",")
          << QStringLiteral("            \"type\": \"sub\"")
          << QStringLiteral("        }")
          << QStringLiteral("    ],")
          << QStringLiteral("    \"title\": \"Corvane Ver:0.77.1\"")
          << QStringLiteral("}");
    // Checks the expected text itself: 8 opening lines, 4 times 6 for the wipers and 21 closing
    // lines. A line lost above is then reported as such and not as an export error.
    QCOMPARE(lines.size(), 53);

    // Has to exist before the export so that the records of the second product are caught.
    LogCapture log;
    const QString text = model.toJson(QStringLiteral("0.77.1"));
    // Joining puts no line break after the last brace, so the export must not end with one either.
    QCOMPARE(text, lines.join(QLatin1Char('\n')));
    // The export makes and destroys one more product of the same class.
    QVERIFY(log.contains(Logger::Debug, QStringLiteral("MapProduct")));
    QVERIFY(log.contains(Logger::Debug, QStringLiteral("CvnProduct")));
    QVERIFY(log.contains(Logger::Debug, QStringLiteral("Created \"TEST-001\"")));
    // Exporting again must give the same text, so the first export may leave nothing behind that
    // changes the next.
    QCOMPARE(model.toJson(QStringLiteral("0.77.1")), text);
}

void tst_CvnMemoryMapTreeModel::json_emptyInterface_fourLines()
{
    MapProductPtr product = newProduct();
    CvnMemoryMapTreeModel model(product.get());
    model.refresh();
    // An empty list is written as [] on one line, which brings the document to four lines.
    QCOMPARE(model.toJson(QStringLiteral("2.0.10")),
             QStringLiteral("{\n    \"children\": [],\n    \"title\": \"Corvane Ver:2.0.10\"\n}"));
    // A null version is no error; the title just ends after the colon.
    QCOMPARE(model.toJson(QString()),
             QStringLiteral("{\n    \"children\": [],\n    \"title\": \"Corvane Ver:\"\n}"));
    // Asked for the root alone, the model gives an empty object; the outer braces and the title
    // come from toJson().
    QVERIFY(model.toJsonObject(QModelIndex()).isEmpty());
}

void tst_CvnMemoryMapTreeModel::view_saveDataEntry_emitsSaveData()
{
    CvnMemoryMapTreeView view(QStringLiteral("MemMapTreeView1"));
    QCOMPARE(view.objectName(), QStringLiteral("MemMapTreeView1"));
    // The view is shown and waited for, so that the menu has a real window to open over.
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy spy(&view, &CvnMemoryMapTreeView::saveData);
    QStringList seen;
    // The menu is modal: pick its last entry from inside once it shows.
    QTimer::singleShot(0, &view, [&seen] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // On failure this leaves only the lambda, so the test body still goes on to its own
        // comparisons.
        QVERIFY(menu);
        for (QAction *action : menu->actions())
            seen << action->text();
        menu->actions().last()->trigger();
        // Triggering an action from code does not end the menu's loop; without closing it the emit
        // below would hang.
        menu->close();
    });
    emit view.customContextMenuRequested(QPoint(5, 5));
    // The empty text is the separator before "Save Data...".
    QCOMPARE(seen, QStringList({QStringLiteral("Expand All"), QStringLiteral("Collapse All"), QString(),
                                QStringLiteral("Save Data...")}));
    QCOMPARE(spy.count(), 1);
}

CORVANE_TEST_MAIN(tst_CvnMemoryMapTreeModel)
#include "tst_cvnmemorymaptreemodel.moc"
