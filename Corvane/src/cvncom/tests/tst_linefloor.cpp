// The line floor the benchmarks print their times against: bytes at the line's speed on each
// wire, a reply overlapping the frames sent after it in its command, the next command behind the
// replies of the one before, a store waited out only by a frame to the storing chip (or in full,
// for the benchmarks' second floor), and the transmit delay after a command without reply.
#ifndef Q_MOC_RUN
#include "linefloor.h"
#include "testmain.h"

#include <QtTest>
#endif

Q_DECLARE_METATYPE(ProductSim::Frame)

class tst_LineFloor : public QObject
{
    Q_OBJECT

private slots:
    void floorOf_data();
    void floorOf();
};

namespace {

ProductSim::Frame lineFloorFrame(int chip, double atMs, int bytesIn, int bytesOut, int storeMs = 0)
{
    ProductSim::Frame frame;
    frame.chip = chip;
    frame.addressedNs = qint64(atMs * 1.0e6);
    frame.bytesIn = bytesIn;
    frame.bytesOut = bytesOut;
    frame.storeMs = storeMs;
    return frame;
}

} // namespace

void tst_LineFloor::floorOf_data()
{
    QTest::addColumn<QList<ProductSim::Frame>>("frames");
    QTest::addColumn<int>("txDelay");
    QTest::addColumn<double>("ms");
    QTest::addColumn<double>("pausesMs");
    // Every store waited out in full after its frame, as the benchmarks' second floor.
    QTest::addColumn<bool>("fullStores");
    // One byte a millisecond throughout.
    QTest::newRow("command without reply: its bytes, then the transmit delay")
        << QList<ProductSim::Frame>{lineFloorFrame(0xA0, 0, 10, 0)} << 5 << 15.0 << 5.0 << false;
    QTest::newRow("a frame to a storing chip waits for the store's end")
        << QList<ProductSim::Frame>{lineFloorFrame(0xA0, 0, 5, 0, 20), lineFloorFrame(0xA0, 100, 5, 0)} << 0
        << 30.0 << 20.0 << false;
    QTest::newRow("a frame to another chip goes during the store")
        << QList<ProductSim::Frame>{lineFloorFrame(0xA0, 0, 5, 0, 20), lineFloorFrame(0xA2, 100, 5, 0)} << 0
        << 10.0 << 0.0 << false;
    QTest::newRow("a reply overlaps the frame sent after it in the same command")
        << QList<ProductSim::Frame>{lineFloorFrame(0xA0, 0, 4, 8), lineFloorFrame(0xA2, 4, 4, 0)} << 0 << 12.0
        << 0.0 << false;
    // The second frame comes well after the first's reply: a command of its own, which waits for
    // that reply (4 in, 8 back), then its own 4 bytes and the transmit delay.
    QTest::newRow("the next command waits for the reply before it")
        << QList<ProductSim::Frame>{lineFloorFrame(0xA0, 0, 4, 8), lineFloorFrame(0xA2, 30, 4, 0)} << 5 << 21.0
        << 5.0 << false;
    // A write storing 20 ms with a read behind it in the same command: the read of another chip
    // goes during the store; the next command waits for the read's reply, then for what is left
    // of the store before its frame to the storing chip.
    QTest::newRow("a command after a reply and a store")
        << QList<ProductSim::Frame>{lineFloorFrame(0xA0, 0, 5, 0, 20), lineFloorFrame(0xA2, 5, 4, 2),
                                    lineFloorFrame(0xA0, 40, 3, 0)}
        << 0 << 28.0 << 14.0 << false;
    QTest::newRow("the same with every store waited out in full")
        << QList<ProductSim::Frame>{lineFloorFrame(0xA0, 0, 5, 0, 20), lineFloorFrame(0xA2, 5, 4, 2),
                                    lineFloorFrame(0xA0, 40, 3, 0)}
        << 0 << 34.0 << 20.0 << true;
}

void tst_LineFloor::floorOf()
{
    QFETCH(QList<ProductSim::Frame>, frames);
    QFETCH(int, txDelay);
    QFETCH(double, ms);
    QFETCH(double, pausesMs);
    QFETCH(bool, fullStores);
    const LineFloor::Floor floor = LineFloor::floorOf(frames, txDelay, 1.0, fullStores);
    QCOMPARE(floor.ms, ms);
    QCOMPARE(floor.pausesMs, pausesMs);
    int bytesIn = 0;
    for (const ProductSim::Frame &frame : qAsConst(frames))
        bytesIn += frame.bytesIn;
    QCOMPARE(floor.bytesIn, qint64(bytesIn));
}

CORVANE_TEST_MAIN(tst_LineFloor)
#include "tst_linefloor.moc"
