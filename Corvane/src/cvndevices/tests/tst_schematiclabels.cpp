/*
 * Checks how schematic labels are looked up by bus, chip address and pin or wiper index, using one
 * small constant chip table. The label() rows cover hits, fallback texts and misses; the remaining
 * cases check the lookup limited to one bus and the replacement of single labels. The tables are
 * never modified, so the cases do not depend on order.
 */
#ifndef Q_MOC_RUN
#include "schematiclabels.h"
#include "testmain.h"
#endif

namespace {

constexpr int LabelsBus = 1;

// An expander whose unused pins read "N/C", a potentiometer on any bus, and a potentiometer at
// the expander's address on another bus.
const std::array<SchematicLabels::Chip, 3> LabelledChips{{
    {0xA0, {"PIN 0", nullptr, "PIN 2"}, "N/C", LabelsBus},
    {0x50, {"WIPER 0", "WIPER 1", "WIPER 2", "WIPER 3"}},
    {0xA0, {"OTHER BUS WIPER 0"}, nullptr, 0},
}};

// A replacement names a chip address, an index and the new text; it carries no bus.
const SchematicLabels::Place ReplacedPlaces[] = {{0x50, 1, "NEW WIPER 1"}};

} // namespace

class tst_SchematicLabels : public QObject
{
    Q_OBJECT

private slots:
    void label_data();
    void label();
    void labelOnBus_labelsOnlyItsBus();
    void replaced_takesThePlaceElseTheBase();
};

void tst_SchematicLabels::label_data()
{
    QTest::addColumn<int>("bus");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");
    QTest::newRow("labelled pin") << LabelsBus << 0xA0 << 2 << "PIN 2";
    // Index 1 is a nullptr inside the list, and it gets the chip's other text just as an index
    // past the list or below zero does.
    QTest::newRow("unlabelled pin") << LabelsBus << 0xA0 << 1 << "N/C";
    QTest::newRow("pin past the list") << LabelsBus << 0xA0 << 8 << "N/C";
    QTest::newRow("place past every pin") << LabelsBus << 0xA0 << 9 << "N/C";
    QTest::newRow("negative place") << LabelsBus << 0xA0 << -1 << "N/C";
    // Two entries share A0h, so the bus has to decide: bus 0 skips the first entry and finds the
    // third.
    QTest::newRow("same address, other bus") << 0 << 0xA0 << 0 << "OTHER BUS WIPER 0";
    QTest::newRow("no other text") << 0 << 0xA0 << 1 << "";
    QTest::newRow("chip on any bus") << 0 << 0x50 << 3 << "WIPER 3";
    QTest::newRow("chip on any bus, bus 1") << LabelsBus << 0x50 << 0 << "WIPER 0";
    QTest::newRow("wiper past the list") << 0 << 0x50 << 4 << "";
    QTest::newRow("no chip there") << LabelsBus << 0x52 << 0 << "";
    // Both A0h entries name a bus, 1 and 0, so bus 2 matches neither.
    QTest::newRow("no chip on the bus") << 2 << 0xA0 << 0 << "";
}

void tst_SchematicLabels::label()
{
    QFETCH(int, bus);
    QFETCH(int, address);
    QFETCH(int, index);
    QFETCH(QString, expected);
    QCOMPARE(SchematicLabels::label(LabelledChips, bus, address, index), expected);
}

void tst_SchematicLabels::labelOnBus_labelsOnlyItsBus()
{
    QCOMPARE(SchematicLabels::labelOnBus(LabelledChips, LabelsBus, LabelsBus, 0x50, 2), QStringLiteral("WIPER 2"));
    // The 50h chip has no bus of its own and label() would find it on bus 0, so the empty result
    // comes from the two bus arguments differing.
    QCOMPARE(SchematicLabels::labelOnBus(LabelledChips, LabelsBus, 0, 0x50, 2), QString());
}

void tst_SchematicLabels::replaced_takesThePlaceElseTheBase()
{
    QCOMPARE(SchematicLabels::replaced(ReplacedPlaces, 0x50, 1, QStringLiteral("BASE")), QStringLiteral("NEW WIPER 1"));
    // Address and index must both match: here the index differs, in the next line the address, and
    // each time the base text comes back.
    QCOMPARE(SchematicLabels::replaced(ReplacedPlaces, 0x50, 2, QStringLiteral("BASE")), QStringLiteral("BASE"));
    QCOMPARE(SchematicLabels::replaced(ReplacedPlaces, 0x52, 1, QStringLiteral("BASE")), QStringLiteral("BASE"));
}

CORVANE_TEST_MAIN(tst_SchematicLabels)
#include "tst_schematiclabels.moc"
