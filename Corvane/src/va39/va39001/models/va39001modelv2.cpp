/*
 * Serves the second board revision by laying a table of moved rows over the first revision's
 * model. The overrides hand themselves to two underscore functions that take the model as a
 * parameter and fall back on Va39001Model wherever the table or the extra level tables have
 * nothing to add.
 */
#include "va39001modelv2.h"

#include "boardrevision.h"

namespace {

// Rows whose value lives elsewhere on the second board revision.
const BoardRevision::MovedRow MovedRows[] = {
    {20, "B:1.AA.0C"}, {21, "B:1.AA.0D"}, {22, "B:1.AA.0E"}, {23, "B:1.AA.0F"}, {24, "B:1.AA.10"},
    {25, "B:1.AA.11"}, {26, "B:1.AA.12"}, {27, "B:1.AA.13"}, {28, "B:1.AA.14"}, {29, "B:1.AA.15"},
    {30, "B:1.AA.16"}, {31, "B:1.AA.17"}, {32, "B:1.AA.18"},
    {33, "D:0.52.00"}, {34, "D:0.52.03"}, {35, "D:0.52.02"}, {36, "D:0.52.01"},
    {37, "D:0.54.00"}, {38, "D:0.54.03"}, {39, "D:0.54.01"}, {40, "D:0.56.02"},
    {41, "D:0.54.02"}, {42, "D:0.56.00"}, {43, "D:0.56.03"}, {44, "D:0.56.01"},
    {45, "D:0.58.03"}, {46, "D:0.58.02"},
    {47, "D:1.52.00"}, {48, "D:1.52.03"}, {49, "D:1.52.02"}, {50, "D:1.52.01"},
    {51, "D:1.54.00"}, {52, "D:1.54.03"},
    {55, "D:0.58.00"}, {56, "D:1.54.02"},
    {69, "B:1.AA.19"}, {70, "D:0.58.01"},
    {73, "D:1.56.02"}, {74, "D:1.50.02"},
    {79, "D:1.50.01"}, {80, "D:1.50.03"}, {81, "D:1.54.01"}, {82, "D:1.50.00"},
    {88, "D:1.56.00"}, {89, "D:1.56.03"}, {90, "D:1.56.01"},
};

constexpr BoardRevision va39001Revision2(MovedRows, Va39001Modelv2::LevelTableFileV2);

} // namespace

Va39001Modelv2::Va39001Modelv2(QObject *parent)
    : Va39001Model(parent)
{
    setObjectName(QStringLiteral("Va39001Modelv2"));
}

QString Va39001Modelv2::memoryDotAddress(const int &row) const
{
    return _memoryDotAddress(this, row);
}

int Va39001Modelv2::modelVersion() const
{
    return 2;
}

void Va39001Modelv2::readModelData(const bool &initial)
{
    _readModelData(this, initial);
}

QString Va39001Modelv2::_memoryDotAddress(const Va39001Model *model, const int &row)
{
    // An empty answer means the row has not moved. Row 20 gives "B:1.AA.0C"; row 53 is not in the
    // table, so the first revision's address stands.
    const QString moved = va39001Revision2.movedAddress(row);
    return moved.isEmpty() ? model->Va39001Model::memoryDotAddress(row) : moved;
}

void Va39001Modelv2::_readModelData(Va39001Model *model, const bool &initial)
{
    // The first revision's load runs to its end before the level tables are read, so it cannot
    // overwrite what they set.
    model->Va39001Model::readModelData(initial);
    va39001Revision2.readLevelTables(model, initial);
}
