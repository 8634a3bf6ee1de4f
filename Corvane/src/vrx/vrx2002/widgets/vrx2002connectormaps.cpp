/*
 * Describes the VRX2-002's wiring sheets as two tables and hands them to the drawing code shared
 * with the VRX2-004. The tables are joined in vrx2002SheetSet; a sheet class holds no data of its
 * own, only the row index it passes along with that set. Its constructor takes the row's names
 * through Vrx2004Sheets::name, and render() later draws the same row through
 * Vrx2004Sheets::render. Moving a table row therefore means changing the indexes in the classes
 * and the sheet numbers in the groups as well.
 */
#include "vrx2002connectormaps.h"

#include "vrx2004sheets.h"

#include <iterator>

namespace {

// A row's position is the sheet index that the classes and the groups refer to. Rows 0 to 5 are
// the unit's connectors; rows 6 to 13 leave the last three texts null, as a harness drawing does
// not stand for one unit connector.
const Vrx2004Sheets::Row vrx2002Sheets[] = {
    {"connectorsheet1", "P1-Receive Connector", "RECEIVE CONNECTOR", "P1", "P1 - Receive Connector"},
    {"connectorsheet2", "P2-Transmit Connector", "TRANSMIT CONNECTOR", "P2", "P2 - Transmit Connector"},
    {"connectorsheet3", "P3-Control Connector", "CONTROL CONNECTOR", "P3", "P3 - Control Connector"},
    {"connectorsheet4", "P4-Chassis Ground Connector", "CHASSIS GROUND CONNECTOR", "P4",
     "P4 - Chassis Ground Connector"},
    {"connectorsheet5", "P5-Audio Configuration Connector", "AUDIO CONFIGURATION CONNECTOR", "P5",
     "P5 - Audio Configuration Connector"},
    {"connectorsheet6", "P8-Speaker Connector", "SPEAKER CONNECTOR", "P8", "P8 - Speaker Connector"},
    {"interconnectsheet1", "Interconnect Notes", nullptr, nullptr, nullptr},
    {"interconnectsheet2", "P/O J1 Interconnect", nullptr, nullptr, nullptr},
    {"interconnectsheet3", "P/O J1 & P/O J2 Interconnect", nullptr, nullptr, nullptr},
    {"interconnectsheet4", "P/O J2 Interconnect", nullptr, nullptr, nullptr},
    {"interconnectsheet5", "J3 & J5 Interconnect", nullptr, nullptr, nullptr},
    {"interconnectsheet6", "J8 Interconnect", nullptr, nullptr, nullptr},
    {"interconnectsheet7", "J3 Interconnect Options", nullptr, nullptr, nullptr},
    {"interconnectsheet8", "J2, J4 & J8 Interconnect Options", nullptr, nullptr, nullptr},
};

// The VRX2-004's groups, one sheet further on, and the speaker connector's pins.
const Vrx2004Sheets::Group vrx2002SheetGroups[] = {
    {0, 0, false, {{1, 62}}},
    {1, 1, false, {{1, 62}}},
    {2, 2, false, {{1, 26}}},
    {5, 7, false, {{1, 15}}},
    {7, 8, false, {{1, 10}, {12, 12}, {14, 20}, {22, 32}, {34, 34}, {36, 53}, {58, 62}}},
    {7, 8, true, {{1, 26}}},
    {8, 8, false, {{11, 11}, {13, 13}, {15, 20}, {33, 33}, {35, 35}, {37, 42}, {54, 57}}},
    {8, 8, true, {{21, 30}}},
    {8, 9, false, {{1, 10}, {22, 32}, {43, 53}}},
    {8, 9, true, {{1, 12}}},
    {9, 9, false, {{11, 21}, {33, 42}, {54, 62}}},
    {9, 9, true, {{13, 33}}},
};

// Rows 0 to 5 count as connector sheets and row 6 is the first interconnect sheet, so a connector
// row added to the table has to raise this number.
constexpr int vrx2002ConnectorSheets = 6;
// Row 4, the P5 sheet, has no entry among the groups; it is named to the shared code by this index
// instead.
constexpr int vrx2002ConfigJackSheet = 4;

// The group count is taken from the array, so a new group needs no change here. As an example of
// the groups, row 7 has contact 15 of connector 8 (in 14 to 20) and its box 21 (in 1 to 26), and
// row 8 has both again.
const Vrx2004Sheets::Set vrx2002SheetSet{vrx2002Sheets, vrx2002SheetGroups, int(std::size(vrx2002SheetGroups)),
                                         "Dual Remote Audio Controller - Speaker Amp", vrx2002ConnectorSheets,
                                         vrx2002ConfigJackSheet};

} // namespace

// Only the row's names are set here; family, drawing and revision come from the panel after
// construction.
Vrx2002ConnectorSheet1::Vrx2002ConnectorSheet1(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    Vrx2004Sheets::name(this, vrx2002SheetSet, 0);
}

// The index has to equal the constructor's, or the sheet would draw another row under its own
// title.
bool Vrx2002ConnectorSheet1::render()
{
    return Vrx2004Sheets::render(this, vrx2002SheetSet, 0);
}

Vrx2002ConnectorSheet2::Vrx2002ConnectorSheet2(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    Vrx2004Sheets::name(this, vrx2002SheetSet, 1);
}

bool Vrx2002ConnectorSheet2::render()
{
    return Vrx2004Sheets::render(this, vrx2002SheetSet, 1);
}

// Row 2 has a single group: contacts 1 to 26 of connector 2.
Vrx2002ConnectorSheet3::Vrx2002ConnectorSheet3(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    Vrx2004Sheets::name(this, vrx2002SheetSet, 2);
}

bool Vrx2002ConnectorSheet3::render()
{
    return Vrx2004Sheets::render(this, vrx2002SheetSet, 2);
}

// Row 3 has no group, so the ground connector has no configured contacts.
Vrx2002ConnectorSheet4::Vrx2002ConnectorSheet4(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    Vrx2004Sheets::name(this, vrx2002SheetSet, 3);
}

bool Vrx2002ConnectorSheet4::render()
{
    return Vrx2004Sheets::render(this, vrx2002SheetSet, 3);
}

// Row 4 is also vrx2002ConfigJackSheet; the two have to change together.
Vrx2002ConnectorSheet5::Vrx2002ConnectorSheet5(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    Vrx2004Sheets::name(this, vrx2002SheetSet, 4);
}

bool Vrx2002ConnectorSheet5::render()
{
    return Vrx2004Sheets::render(this, vrx2002SheetSet, 4);
}

// Sheet index and connector number part here: row 5 shows contacts 1 to 15 of connector 7.
Vrx2002ConnectorSheet6::Vrx2002ConnectorSheet6(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    Vrx2004Sheets::name(this, vrx2002SheetSet, 5);
}

bool Vrx2002ConnectorSheet6::render()
{
    return Vrx2004Sheets::render(this, vrx2002SheetSet, 5);
}

// Row 6, the notes, has neither connector texts nor groups.
Vrx2002InterconnectSheet1::Vrx2002InterconnectSheet1(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    Vrx2004Sheets::name(this, vrx2002SheetSet, 6);
}

bool Vrx2002InterconnectSheet1::render()
{
    return Vrx2004Sheets::render(this, vrx2002SheetSet, 6);
}

Vrx2002InterconnectSheet2::Vrx2002InterconnectSheet2(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    Vrx2004Sheets::name(this, vrx2002SheetSet, 7);
}

bool Vrx2002InterconnectSheet2::render()
{
    return Vrx2004Sheets::render(this, vrx2002SheetSet, 7);
}

// Row 8 shows contacts of connectors 8 and 9 together. Their ranges do not overlap, which matters
// where a form field is named by the contact number alone.
Vrx2002InterconnectSheet3::Vrx2002InterconnectSheet3(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    Vrx2004Sheets::name(this, vrx2002SheetSet, 8);
}

bool Vrx2002InterconnectSheet3::render()
{
    return Vrx2004Sheets::render(this, vrx2002SheetSet, 8);
}

// Row 9 completes connector 9: its 11 to 21, 33 to 42 and 54 to 62 fill the gaps row 8 leaves in 1
// to 62.
Vrx2002InterconnectSheet4::Vrx2002InterconnectSheet4(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    Vrx2004Sheets::name(this, vrx2002SheetSet, 9);
}

bool Vrx2002InterconnectSheet4::render()
{
    return Vrx2004Sheets::render(this, vrx2002SheetSet, 9);
}

Vrx2002InterconnectSheet5::Vrx2002InterconnectSheet5(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    Vrx2004Sheets::name(this, vrx2002SheetSet, 10);
}

bool Vrx2002InterconnectSheet5::render()
{
    return Vrx2004Sheets::render(this, vrx2002SheetSet, 10);
}

Vrx2002InterconnectSheet6::Vrx2002InterconnectSheet6(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    Vrx2004Sheets::name(this, vrx2002SheetSet, 11);
}

bool Vrx2002InterconnectSheet6::render()
{
    return Vrx2004Sheets::render(this, vrx2002SheetSet, 11);
}

Vrx2002InterconnectSheet7::Vrx2002InterconnectSheet7(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    Vrx2004Sheets::name(this, vrx2002SheetSet, 12);
}

bool Vrx2002InterconnectSheet7::render()
{
    return Vrx2004Sheets::render(this, vrx2002SheetSet, 12);
}

// Row 13 is the table's last; a higher index would lie past its end.
Vrx2002InterconnectSheet8::Vrx2002InterconnectSheet8(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    Vrx2004Sheets::name(this, vrx2002SheetSet, 13);
}

bool Vrx2002InterconnectSheet8::render()
{
    return Vrx2004Sheets::render(this, vrx2002SheetSet, 13);
}
