// A simulated VA39-N32 of each board revision as the program meets it: identified from its header
// through the catalogue and made as the right class, read with its names, RT 8 renamed and
// written with verify where the revision keeps it, read back by a fresh product; and a name too
// long for its field, brought by a data file, sent as its first eight bytes.
#ifndef Q_MOC_RUN
#include "cvnproduct.h"
#include "productsim.h"
#include "simulatedunit.h"
#include "testmain.h"
#include "va39nvgtest.h"
#include "vcore.h"

#include <QDir>
#endif

namespace {

constexpr int N32SimPort = 14;
const int N32SimRt8NameRow = 102;

QByteArray n32SimBytes(SimulatedUnit &unit, const QString &address, int extra = 0)
{
    const Va39NvgTest::BytePlace place = Va39NvgTest::bytePlace(address);
    return unit.sim().readMemory(place.bus, place.chip, place.reg, place.size + extra);
}

} // namespace

class tst_Va39N32Sim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void identify_readRenameWriteReadBack_data();
    void identify_readRenameWriteReadBack();
};

void tst_Va39N32Sim::initTestCase()
{
    QVERIFY(Va39NvgTest::setUpUnits(
        this, {QStringLiteral("products/va39001/va39001.dat"), QStringLiteral("products/va39001/va39001-v2.dat"),
               QStringLiteral("corvanedat/legendsconvert.dat"), QStringLiteral("corvanedat/products.dat")}));
}

void tst_Va39N32Sim::cleanupTestCase()
{
    SimulatedUnit::tearDownProgram();
}

void tst_Va39N32Sim::identify_readRenameWriteReadBack_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("identified");
    QTest::addColumn<int>("delivery");
    QTest::addColumn<int>("rtPlace");
    QTest::addColumn<bool>("longName");
    // One road at the line's real pace, the other in byte pieces.
    QTest::newRow("first paced") << "va39-n32.json" << "VA39-N32 1 Va39N32" << int(ProductSim::Paced) << -1 << false;
    QTest::newRow("second pieces") << "va39-n32-v2.json" << "VA39-N32 2 Va39N32v2" << int(ProductSim::Pieces) << 0x14
                                   << true;
}

void tst_Va39N32Sim::identify_readRenameWriteReadBack()
{
    QFETCH(QString, image);
    QFETCH(QString, identified);
    QFETCH(int, delivery);
    QFETCH(int, rtPlace);
    QFETCH(bool, longName);
    SimulatedUnit unit;
    QCOMPARE(unit.identify(Va39NvgTest::unitImage(image), N32SimPort, quint32(qHash(image))), identified);
    const QString className = identified.section(QLatin1Char(' '), 2, 2);
    auto product = unit.connectedProduct(className);
    QVERIFY(product);
    QCOMPARE(QString::fromLatin1(product->metaObject()->className()), className);
    unit.sim().setDelivery(ProductSim::Delivery(delivery));
    CvnModel *model = product->model;

    // The unit leaves the factory with the names and the RT selections where this revision keeps them.
    product->readProduct();
    QCOMPARE(unit.status(), QStringLiteral("Finished reading data from the VA39-N32."));
    QVERIFY(!product->isModified());
    const QStringList names = {QStringLiteral("ADF"), QStringLiteral("MKR"), QStringLiteral("DME")};
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(Va39NvgTest::editValue(*product, 101 + i).toString(), names.at(i));
        QCOMPARE(n32SimBytes(unit, model->memoryDotAddress(101 + i)), names.at(i).toLatin1().leftJustified(8, '\0'));
    }
    if (rtPlace >= 0) {
        QByteArray selections;
        for (int row = 20; row <= 31; ++row)
            selections += model->toEmbedded(row);
        QCOMPARE(unit.sim().readMemory(1, 0xAA, rtPlace, 12), selections);
        QCOMPARE(model->memoryDotAddress(N32SimRt8NameRow), QStringLiteral("E:1.AA.04.08"));
    }

    // RT 8 renamed and written with verify.
    QVERIFY(model->setData(model->index(N32SimRt8NameRow, 0), QStringLiteral("TCN"), Qt::EditRole));
    QVERIFY(product->isModified());
    product->writeProduct();
    QCOMPARE(unit.status(), QStringLiteral("Finished writing data to the VA39-N32!"));
    QVERIFY(!product->isModified());
    QCOMPARE(n32SimBytes(unit, model->memoryDotAddress(N32SimRt8NameRow)), QByteArray("TCN\0\0\0\0\0", 8));

    auto fresh = unit.connectedProduct(className);
    QVERIFY(fresh);
    fresh->readProduct();
    QCOMPARE(unit.status(), QStringLiteral("Finished reading data from the VA39-N32."));
    QCOMPARE(Va39NvgTest::editValue(*fresh, N32SimRt8NameRow).toString(), QStringLiteral("TCN"));
    QCOMPARE(fresh->model->data(fresh->model->index(41, CvnModel::NameColumn)).toString(), QStringLiteral("TCN"));

    if (longName) {
        // A name of twelve characters from a data file: whole in the model, eight bytes in the
        // unit, the byte after the field untouched.
        const QString path = VCore::programPath(QStringLiteral("n32long.cvn"));
        QVERIFY(fresh->model->setData(fresh->model->index(101, 0), QStringLiteral("TWELVECHARSX"), Qt::EditRole));
        QVERIFY(fresh->model->writeFile(path, false));
        // Opened into a product connected and read, as the program does.
        auto loaded = unit.connectedProduct(className);
        QVERIFY(loaded);
        loaded->readProduct();
        QCOMPARE(unit.status(), QStringLiteral("Finished reading data from the VA39-N32."));
        QVERIFY(loaded->model->readFile(path));
        QCOMPARE(Va39NvgTest::editValue(*loaded, 101).toString(), QStringLiteral("TWELVECHARSX"));
        const QByteArray after = n32SimBytes(unit, loaded->model->memoryDotAddress(101), 1).right(1);
        loaded->writeProduct();
        QCOMPARE(unit.status(), QStringLiteral("Finished writing data to the VA39-N32!"));
        QCOMPARE(n32SimBytes(unit, loaded->model->memoryDotAddress(101), 1), QByteArray("TWELVECH") + after);
        loaded->setConnected(false);
    }
    fresh->setConnected(false);
    product->setConnected(false);
}

CORVANE_TEST_MAIN(tst_Va39N32Sim)
#include "tst_va39n32sim.moc"
