/*
 * Describes twelve drawing sheets in constant tables and gives each a small widget class that
 * passes its fixed index to the shared Vrx2004Sheets functions. The constructor names the sheet
 * from its row; render refills the form from the same row and from the groups that carry the same
 * index. That index ties class, row and groups together, so inserting or moving a row means
 * renumbering the other two as well.
 */
#include "vrx2004connectormaps.h"

#include "vrx2004sheets.h"

#include <iterator>

namespace {

// Rows are found by position. The last three columns feed the title block alone, which only the
// first five sheets have, so the harness rows can leave them null.
const Vrx2004Sheets::Row vrx2004Sheets[] = {
    {"connectorsheet1", "P1-Receive Connector", "RECEIVE CONNECTOR", "P1", "P1 - Receive Connector"},
    {"connectorsheet2", "P2-Transmit Connector", "TRANSMIT CONNECTOR", "P2", "P2 - Transmit Connector"},
    {"connectorsheet3", "P3-Control Connector", "CONTROL CONNECTOR", "P3", "P3 - Control Connector"},
    {"connectorsheet4", "P4-Chassis Ground Connector", "CHASSIS GROUND CONNECTOR", "P4",
     "P4 - Chassis Ground Connector"},
    {"connectorsheet5", "P5-Audio Configuration Connector", "AUDIO CONFIGURATION CONNECTOR", "P5",
     "P5 - Audio Configuration Connector"},
    {"interconnectsheet1", "Interconnect Notes", nullptr, nullptr, nullptr},
    {"interconnectsheet2", "P/O J1 Interconnect", nullptr, nullptr, nullptr},
    {"interconnectsheet3", "P/O J1 & P/O J2 Interconnect", nullptr, nullptr, nullptr},
    {"interconnectsheet4", "P/O J2 Interconnect", nullptr, nullptr, nullptr},
    {"interconnectsheet5", "J3 & J5 Interconnect", nullptr, nullptr, nullptr},
    {"interconnectsheet6", "J3 Interconnect Options", nullptr, nullptr, nullptr},
    {"interconnectsheet7", "J2, J4 & J8 Interconnect Options", nullptr, nullptr, nullptr},
};

// The columns are sheet index, the model's connector number, boxes or pins, then inclusive ranges;
// form fields come out in this order. A field name carries the number but not the connector, so
// groups of one kind on one sheet must not overlap, or the form would get the same name twice. On
// sheet 7, connector 8 leaves out pins 1 to 10, 22 to 32 and 43 to 53, which connector 9 fills.
const Vrx2004Sheets::Group vrx2004SheetGroups[] = {
    {0, 0, false, {{1, 62}}},
    {1, 1, false, {{1, 62}}},
    {2, 2, false, {{1, 26}}},
    {6, 8, false, {{1, 10}, {12, 12}, {14, 20}, {22, 32}, {34, 34}, {36, 53}, {58, 62}}},
    {6, 8, true, {{1, 26}}},
    {7, 8, false, {{11, 11}, {13, 13}, {15, 20}, {33, 33}, {35, 35}, {37, 42}, {54, 57}}},
    {7, 8, true, {{21, 30}}},
    {7, 9, false, {{1, 10}, {22, 32}, {43, 53}}},
    {7, 9, true, {{1, 12}}},
    {8, 9, false, {{11, 21}, {33, 42}, {54, 62}}},
    {8, 9, true, {{13, 33}}},
};

// Sheets 0 to 4 get a title block; the count is also the total in its SHEET field, as in 1/5.
constexpr int vrx2004ConnectorSheets = 5;
// Counted from zero: the P5 row.
constexpr int vrx2004ConfigJackSheet = 4;

// The set carries a group count but no row count, so callers must keep their index within 0 to 11.
const Vrx2004Sheets::Set vrx2004SheetSet{vrx2004Sheets, vrx2004SheetGroups, int(std::size(vrx2004SheetGroups)),
                                         "Dual Remote Audio Controller", vrx2004ConnectorSheets,
                                         vrx2004ConfigJackSheet};

} // namespace

Vrx2004ConnectorSheet1::Vrx2004ConnectorSheet1(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    Vrx2004Sheets::name(this, vrx2004SheetSet, 0);
}

bool Vrx2004ConnectorSheet1::render()
{
    return Vrx2004Sheets::render(this, vrx2004SheetSet, 0);
}

Vrx2004ConnectorSheet2::Vrx2004ConnectorSheet2(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    Vrx2004Sheets::name(this, vrx2004SheetSet, 1);
}

bool Vrx2004ConnectorSheet2::render()
{
    return Vrx2004Sheets::render(this, vrx2004SheetSet, 1);
}

Vrx2004ConnectorSheet3::Vrx2004ConnectorSheet3(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    Vrx2004Sheets::name(this, vrx2004SheetSet, 2);
}

bool Vrx2004ConnectorSheet3::render()
{
    return Vrx2004Sheets::render(this, vrx2004SheetSet, 2);
}

Vrx2004ConnectorSheet4::Vrx2004ConnectorSheet4(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    Vrx2004Sheets::name(this, vrx2004SheetSet, 3);
}

// No group has index 3, so this form gets its title block alone.
bool Vrx2004ConnectorSheet4::render()
{
    return Vrx2004Sheets::render(this, vrx2004SheetSet, 3);
}

Vrx2004ConnectorSheet5::Vrx2004ConnectorSheet5(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    Vrx2004Sheets::name(this, vrx2004SheetSet, 4);
}

// Index 4 has no group either, but it matches the jack's index, so four contacts follow the title
// block.
bool Vrx2004ConnectorSheet5::render()
{
    return Vrx2004Sheets::render(this, vrx2004SheetSet, 4);
}

Vrx2004InterconnectSheet1::Vrx2004InterconnectSheet1(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    Vrx2004Sheets::name(this, vrx2004SheetSet, 5);
}

// The first index past the connector sheets: the form gets PRODUCT and DOCNO and, having no group,
// nothing more.
bool Vrx2004InterconnectSheet1::render()
{
    return Vrx2004Sheets::render(this, vrx2004SheetSet, 5);
}

Vrx2004InterconnectSheet2::Vrx2004InterconnectSheet2(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    Vrx2004Sheets::name(this, vrx2004SheetSet, 6);
}

bool Vrx2004InterconnectSheet2::render()
{
    return Vrx2004Sheets::render(this, vrx2004SheetSet, 6);
}

Vrx2004InterconnectSheet3::Vrx2004InterconnectSheet3(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    Vrx2004Sheets::name(this, vrx2004SheetSet, 7);
}

// Four groups match: pins then boxes of connector 8, then the same of connector 9.
bool Vrx2004InterconnectSheet3::render()
{
    return Vrx2004Sheets::render(this, vrx2004SheetSet, 7);
}

Vrx2004InterconnectSheet4::Vrx2004InterconnectSheet4(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    Vrx2004Sheets::name(this, vrx2004SheetSet, 8);
}

bool Vrx2004InterconnectSheet4::render()
{
    return Vrx2004Sheets::render(this, vrx2004SheetSet, 8);
}

Vrx2004InterconnectSheet5::Vrx2004InterconnectSheet5(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    Vrx2004Sheets::name(this, vrx2004SheetSet, 9);
}

bool Vrx2004InterconnectSheet5::render()
{
    return Vrx2004Sheets::render(this, vrx2004SheetSet, 9);
}

Vrx2004InterconnectSheet6::Vrx2004InterconnectSheet6(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    Vrx2004Sheets::name(this, vrx2004SheetSet, 10);
}

bool Vrx2004InterconnectSheet6::render()
{
    return Vrx2004Sheets::render(this, vrx2004SheetSet, 10);
}

Vrx2004InterconnectSheet7::Vrx2004InterconnectSheet7(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    Vrx2004Sheets::name(this, vrx2004SheetSet, 11);
}

bool Vrx2004InterconnectSheet7::render()
{
    return Vrx2004Sheets::render(this, vrx2004SheetSet, 11);
}
