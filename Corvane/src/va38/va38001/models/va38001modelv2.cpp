/*
 * Adapts the first revision's model to boards that keep some values at other addresses and take
 * some level tables from a second file. The overrides hand the model to static functions, which do
 * the work and can serve other models derived from the same base. An address is looked up among
 * the moved rows first and then in the base, while a load runs the base read first and the second
 * file after it.
 */
#include "va38001modelv2.h"

#include "boardrevision.h"

namespace {

// Rows whose value lives elsewhere on the second board revision.
const BoardRevision::MovedRow va38001MovedRows[] = {
    {24, "B:1.A8.34"}, {25, "B:1.A8.35"}, {26, "B:1.A8.36"}, {27, "B:1.A8.37"}, {28, "B:1.A8.38"},
    {29, "B:1.A8.39"}, {30, "B:1.A8.3A"}, {31, "B:1.A8.3B"}, {32, "B:1.A8.3C"}, {33, "B:1.A8.3D"},
    {34, "B:1.AA.00"}, {35, "B:1.AA.01"}, {36, "B:1.AA.02"}, {37, "B:1.AA.03"}, {38, "B:1.AA.04"},
    {39, "D:0.52.02"}, {40, "D:0.52.03"}, {41, "D:0.52.01"}, {42, "D:0.52.00"}, {43, "D:0.54.01"},
    {44, "D:0.54.02"}, {45, "D:0.56.02"}, {46, "D:0.56.01"}, {47, "D:0.56.00"}, {48, "D:0.56.03"},
    {49, "D:0.54.00"}, {50, "D:0.54.03"}, {51, "D:0.5E.00"},
    {52, "D:0.58.00"}, {53, "D:0.5C.00"}, {54, "D:0.58.03"}, {55, "D:0.5C.01"}, {56, "D:0.5E.02"},
    {57, "D:0.5E.01"},
    {58, "D:1.52.00"}, {59, "D:1.52.03"}, {60, "D:1.52.01"}, {61, "D:1.52.02"}, {62, "D:1.54.01"},
    {63, "D:1.54.03"}, {64, "D:1.50.03"},
    {66, "D:0.58.02"}, {67, "D:0.5C.03"}, {68, "D:1.54.02"}, {69, "D:0.5E.03"}, {72, "D:0.5C.02"},
    {76, "D:1.50.01"}, {77, "D:1.50.02"}, {78, "D:1.54.00"},
    {79, "D:1.56.01"}, {80, "D:1.56.02"}, {81, "D:1.56.00"}, {82, "D:1.56.03"}, {85, "D:1.50.00"},
    {104, "D:0.58.01"}, {105, "B:1.AA.05"}, {106, "B:1.AA.06"}, {113, "B:1.AA.07"},
};

constexpr BoardRevision va38001Revision2(va38001MovedRows, Va38001Modelv2::LevelTableFileV2);

} // namespace

Va38001Modelv2::Va38001Modelv2(QObject *parent)
    : Va38001Model(parent)
{
    setObjectName(QStringLiteral("Va38001Modelv2"));
}

QString Va38001Modelv2::memoryDotAddress(const int &row) const
{
    return _memoryDotAddress(this, row);
}

int Va38001Modelv2::modelVersion() const
{
    return 2;
}

void Va38001Modelv2::readModelData(const bool &initial)
{
    _readModelData(this, initial);
}

QString Va38001Modelv2::_memoryDotAddress(const Va38001Model *model, const int &row)
{
    const QString moved = va38001Revision2.movedAddress(row);
    // An empty result means the row did not move: row 24 gives "B:1.A8.34", while row 65 is not in
    // the table and keeps its base address. The qualified name bypasses virtual dispatch; a
    // virtual call would come back here through the override without end.
    return moved.isEmpty() ? model->Va38001Model::memoryDotAddress(row) : moved;
}

void Va38001Modelv2::_readModelData(Va38001Model *model, const bool &initial)
{
    // Qualified for the same reason as the address lookup. It must run first, since the second
    // file's groups go over the tables it loads.
    model->Va38001Model::readModelData(initial);
    va38001Revision2.readLevelTables(model, initial);
}
