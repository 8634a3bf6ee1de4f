/*
 * Gives each drawing sheet its image name, title and form data from two tables. Every sheet class
 * is a thin shell around a fixed index into vrx2001Sheets: its constructor copies the name and
 * title from that row, and its render() rebuilds the form fields from the model before the base
 * class draws them. Pin and box rows sit in a second table and are found by sheet name, so one
 * sheet may have several groups or none.
 */
#include "vrx2001connectormaps.h"

#include "cvnmodel.h"

#include <QStringList>

namespace {

// Decides which fields open a sheet's form data and which document name goes with "DOCNO".
enum Vrx2001SheetHeading {
    // "DOCNO" with the connector document name.
    Vrx2001ConnectorHeading,
    // "DOCNO" with the interconnect document name.
    Vrx2001InterconnectDocHeading,
    // "PRODUCT" with the model code, then "DOCNO" with the interconnect document name.
    Vrx2001InterconnectHeading
};

// A row's position is the index that the sheet classes pass as a plain number, 0 to 16, so
// inserting or moving a row means changing those numbers too.
struct Vrx2001Sheet
{
    // Serves both as the image name and as the key that vrx2001SheetGroups rows are matched on, so
    // the two spellings must be identical.
    const char *name;
    const char *title;
    // Set per row rather than derived from the name: "connectorsheet5" is a connector sheet but
    // carries the interconnect document name.
    Vrx2001SheetHeading heading;
};

// In list order; sheet 9's title ends in a blank.
const Vrx2001Sheet vrx2001Sheets[] = {
    {"connectorsheet1", "P1-Receive Connector", Vrx2001ConnectorHeading},
    {"connectorsheet2", "P2-Transmit Connector", Vrx2001ConnectorHeading},
    {"connectorsheet3", "P3-Control, P4 & P5-Audio Config Connectors", Vrx2001ConnectorHeading},
    {"connectorsheet4", "P6-Aural Message & P7-Aural Message Config Connectors", Vrx2001ConnectorHeading},
    {"connectorsheet5", "P8-Speaker Connector", Vrx2001InterconnectDocHeading},
    {"interconnectsheet1", "Interconnect Notes", Vrx2001InterconnectHeading},
    {"interconnectsheet2", "P/O J1 Interconnect", Vrx2001InterconnectHeading},
    {"interconnectsheet3", "J1 (Continued) & P/O J2 Interconnect", Vrx2001InterconnectHeading},
    {"interconnectsheet4", "J2 (Continued) Interconnect ", Vrx2001InterconnectHeading},
    {"interconnectsheet5", "J3 Interconnect for User 1", Vrx2001InterconnectHeading},
    {"interconnectsheet6", "J3 Interconnect for User 2 & J4 Interconnect", Vrx2001InterconnectHeading},
    {"interconnectsheet7", "Control Connector - Interconnect Options", Vrx2001InterconnectHeading},
    {"interconnectsheet8", "Interconnect Options", Vrx2001InterconnectHeading},
    {"interconnectsheet9", "J6 Aural Message Generator Interconnect", Vrx2001InterconnectHeading},
    {"interconnectsheet10", "J6 Options & J7 Interconnect", Vrx2001InterconnectHeading},
    {"interconnectsheet11", "J8 Speaker Interconnect", Vrx2001InterconnectHeading},
    {"interconnectsheet12", "Speaker Connector - Interconnect Options", Vrx2001InterconnectHeading},
};

// The configured fields of a sheet, group by group: the pins of one connector ("%1" or, for
// the control head, "J1-%1"), then its interface boxes ("IF%1"). Numbers are lists of single
// numbers and inclusive ranges.
struct Vrx2001SheetGroup
{
    // Must equal a name in vrx2001Sheets exactly; a group whose name matches no sheet is never
    // used.
    const char *sheet;
    // Handed to the model for both the pin texts and the box texts, so a group's boxes belong to
    // the same connector as its pins.
    int connector;
    // Keeps equal pin numbers of two connectors apart on one sheet: pin 1 of connector 10 fills
    // "1", while pin 1 of connector 16 fills "J1-1".
    const char *prefix;
    const char *pins;
    const char *boxes;
};

// A connector may be spread over sheets: connector 10 has pins 1-10, 12 and 13 on interconnect
// sheet 5 and pins 11 and 14-26 on sheet 6. Sheets without a row here, such as
// "interconnectsheet7", get heading fields only.
const Vrx2001SheetGroup vrx2001SheetGroups[] = {
    {"connectorsheet1", 0, "", "1-62", ""},
    {"connectorsheet2", 1, "", "1-62", ""},
    {"connectorsheet3", 2, "", "1-26", ""},
    {"connectorsheet4", 5, "", "1-25", ""},
    {"interconnectsheet2", 8, "", "1-10,12,14-20,22-32,34,36-53,58-62", "1-26"},
    {"interconnectsheet3", 8, "", "11,13,33,35,54-57", "27-30"},
    {"interconnectsheet3", 9, "", "1-10,22-32,43-53", "1-12"},
    {"interconnectsheet4", 9, "", "11-19,33-42,54-62", "13-32"},
    {"interconnectsheet5", 10, "", "1-10,12,13", ""},
    {"interconnectsheet5", 16, "J1-", "1-13", ""},
    {"interconnectsheet6", 10, "", "11,14-26", ""},
    {"interconnectsheet6", 16, "J1-", "1-13", ""},
    {"interconnectsheet9", 13, "", "1-25", "1-6"},
};

// Expands a list in the order written: "11,13,54-57" gives 11, 13, 54, 55, 56, 57. An empty list
// gives no numbers, and a range written high to low adds nothing.
QList<int> vrx2001Numbers(const char *list)
{
    QList<int> numbers;
    const QStringList parts = QString::fromLatin1(list).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        // A single number splits into one part, so first and last are the same and the loop below
        // runs once.
        const QStringList range = part.split(QLatin1Char('-'));
        const int first = range.first().toInt();
        const int last = range.last().toInt();
        for (int number = first; number <= last; ++number)
            numbers << number;
    }
    return numbers;
}

// Run from the constructors, so a sheet has its name and title before any render. The index is not
// range-checked.
void vrx2001NameSheet(ConnectorMapWidget *sheet, int index)
{
    sheet->imageName = QString::fromLatin1(vrx2001Sheets[index].name);
    sheet->title = QString::fromLatin1(vrx2001Sheets[index].title);
}

// Fills the sheet's form data from its table rows and draws it; true when filling failed.
bool vrx2001RenderSheet(ConnectorMapWidget *sheet, int index)
{
    const Vrx2001Sheet *spec = &vrx2001Sheets[index];
    // May be null; the fields are then still listed, with empty texts.
    const CvnModel *model = sheet->model;
    // A flat list of alternating field name and text. Every append must add both, or all later
    // pairs shift by one.
    QStringList &fields = sheet->replacements;
    // Rendering can happen repeatedly; without this the pairs of the previous run would stay in
    // front of the new ones.
    fields.clear();
    if (spec->heading == Vrx2001InterconnectHeading)
        fields << QStringLiteral("PRODUCT") << (model ? model->productModel() : QString());
    fields << QStringLiteral("DOCNO")
           << (spec->heading == Vrx2001ConnectorHeading ? sheet->connectorDocName() : sheet->interconnectDocName());
    // Runs through the whole table without stopping at the first match, because a sheet can have
    // two groups: "interconnectsheet3" takes connector 8 and then connector 9.
    for (const Vrx2001SheetGroup &group : vrx2001SheetGroups) {
        if (qstrcmp(group.sheet, spec->name) != 0)
            continue;
        const QString prefix = QString::fromLatin1(group.prefix);
        for (int pin : vrx2001Numbers(group.pins))
            fields << prefix + QString::number(pin) << (model ? model->connectorText(group.connector, pin) : QString());
        for (int box : vrx2001Numbers(group.boxes))
            fields << QStringLiteral("IF%1").arg(box) << (model ? model->interfaceText(group.connector, box) : QString());
    }
    // The class name is spelled out to bypass virtual dispatch. A plain render() call would reach
    // the sheet's own override, which calls this function again without end.
    return sheet->ConnectorMapWidget::render();
}

} // namespace

// Connector sheet N uses index N - 1, in the constructor and in render() alike; the two must
// agree, or the title and the data would belong to different sheets.
Vrx2001ConnectorSheet1::Vrx2001ConnectorSheet1(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    vrx2001NameSheet(this, 0);
}

// Yields the document pair and then 62 pin pairs of connector 0.
bool Vrx2001ConnectorSheet1::render()
{
    return vrx2001RenderSheet(this, 0);
}

Vrx2001ConnectorSheet2::Vrx2001ConnectorSheet2(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    vrx2001NameSheet(this, 1);
}

bool Vrx2001ConnectorSheet2::render()
{
    return vrx2001RenderSheet(this, 1);
}

Vrx2001ConnectorSheet3::Vrx2001ConnectorSheet3(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    vrx2001NameSheet(this, 2);
}

bool Vrx2001ConnectorSheet3::render()
{
    return vrx2001RenderSheet(this, 2);
}

Vrx2001ConnectorSheet4::Vrx2001ConnectorSheet4(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    vrx2001NameSheet(this, 3);
}

bool Vrx2001ConnectorSheet4::render()
{
    return vrx2001RenderSheet(this, 3);
}

Vrx2001ConnectorSheet5::Vrx2001ConnectorSheet5(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    vrx2001NameSheet(this, 4);
}

// No group names this sheet, so its form data is the single "DOCNO" pair.
bool Vrx2001ConnectorSheet5::render()
{
    return vrx2001RenderSheet(this, 4);
}

// From here on, interconnect sheet N uses index N + 4, as the five connector sheets come first in
// the table.
Vrx2001InterconnectSheet1::Vrx2001InterconnectSheet1(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    vrx2001NameSheet(this, 5);
}

bool Vrx2001InterconnectSheet1::render()
{
    return vrx2001RenderSheet(this, 5);
}

Vrx2001InterconnectSheet2::Vrx2001InterconnectSheet2(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    vrx2001NameSheet(this, 6);
}

bool Vrx2001InterconnectSheet2::render()
{
    return vrx2001RenderSheet(this, 6);
}

Vrx2001InterconnectSheet3::Vrx2001InterconnectSheet3(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    vrx2001NameSheet(this, 7);
}

// Both groups of this sheet write unprefixed names, which works because their pins (11, 13, 33,
// 35, 54-57 against 1-10, 22-32, 43-53) and boxes (27-30 against 1-12) do not overlap.
bool Vrx2001InterconnectSheet3::render()
{
    return vrx2001RenderSheet(this, 7);
}

Vrx2001InterconnectSheet4::Vrx2001InterconnectSheet4(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    vrx2001NameSheet(this, 8);
}

bool Vrx2001InterconnectSheet4::render()
{
    return vrx2001RenderSheet(this, 8);
}

Vrx2001InterconnectSheet5::Vrx2001InterconnectSheet5(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    vrx2001NameSheet(this, 9);
}

bool Vrx2001InterconnectSheet5::render()
{
    return vrx2001RenderSheet(this, 9);
}

Vrx2001InterconnectSheet6::Vrx2001InterconnectSheet6(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    vrx2001NameSheet(this, 10);
}

// Repeats the thirteen "J1-" pins of connector 16 that sheet 5 also shows, next to the remaining
// pins of connector 10.
bool Vrx2001InterconnectSheet6::render()
{
    return vrx2001RenderSheet(this, 10);
}

Vrx2001InterconnectSheet7::Vrx2001InterconnectSheet7(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    vrx2001NameSheet(this, 11);
}

bool Vrx2001InterconnectSheet7::render()
{
    return vrx2001RenderSheet(this, 11);
}

Vrx2001InterconnectSheet8::Vrx2001InterconnectSheet8(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    vrx2001NameSheet(this, 12);
}

bool Vrx2001InterconnectSheet8::render()
{
    return vrx2001RenderSheet(this, 12);
}

Vrx2001InterconnectSheet9::Vrx2001InterconnectSheet9(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    vrx2001NameSheet(this, 13);
}

// Fills 25 pins and the boxes "IF1" to "IF6", all from connector 13.
bool Vrx2001InterconnectSheet9::render()
{
    return vrx2001RenderSheet(this, 13);
}

Vrx2001InterconnectSheet10::Vrx2001InterconnectSheet10(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    vrx2001NameSheet(this, 14);
}

bool Vrx2001InterconnectSheet10::render()
{
    return vrx2001RenderSheet(this, 14);
}

Vrx2001InterconnectSheet11::Vrx2001InterconnectSheet11(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    vrx2001NameSheet(this, 15);
}

bool Vrx2001InterconnectSheet11::render()
{
    return vrx2001RenderSheet(this, 15);
}

Vrx2001InterconnectSheet12::Vrx2001InterconnectSheet12(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    vrx2001NameSheet(this, 16);
}

// Index 16 is the last row of vrx2001Sheets.
bool Vrx2001InterconnectSheet12::render()
{
    return vrx2001RenderSheet(this, 16);
}
