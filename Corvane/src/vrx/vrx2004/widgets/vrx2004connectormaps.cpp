#include "vrx2004connectormaps.h"

#include "cvnmodel.h"

namespace {

// Connector sheets carry a title block (NAME, PNO, ... DOCNO); the others the model code and
// the interconnect document name.
struct Vrx2004Sheet
{
    const char *name;
    const char *title;
    const char *connectorName;
    const char *designation;
    const char *drawingTitle;
};

const Vrx2004Sheet vrx2004Sheets[] = {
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
constexpr int vrx2004ConnectorSheets = 5;

// The audio configuration jack's contacts, the same on every unit.
const char *const vrx2004ConfigJack[][2] = {
    {"TIP", "CONFIG DATA TO AUDIO"},
    {"1ST RING", "CONFIG DATA FROM AUDIO"},
    {"2ND RING", "AUDIO CONFIG DATA GROUND"},
    {"3RD RING", "AUDIO CONFIG MODE SELECT"},
};

// The configured fields of a sheet, group by group: pins ("%1") of one connector over inclusive
// ranges of numbers, or its interface boxes ("IF%1").
struct Vrx2004Range
{
    int first;
    int last;
};

struct Vrx2004SheetGroup
{
    int sheet;
    int connector;
    bool boxes;
    std::initializer_list<Vrx2004Range> ranges;
};

const Vrx2004SheetGroup vrx2004SheetGroups[] = {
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

void vrx2004NameSheet(ConnectorMapWidget *sheet, int index)
{
    sheet->imageName = QString::fromLatin1(vrx2004Sheets[index].name);
    sheet->title = QString::fromLatin1(vrx2004Sheets[index].title);
}

// Fills the sheet's form data and draws it; true when filling failed.
bool vrx2004RenderSheet(ConnectorMapWidget *sheet, int index)
{
    const Vrx2004Sheet &spec = vrx2004Sheets[index];
    const CvnModel *model = sheet->model;
    const QString productModel = model ? model->productModel() : QString();
    QStringList &fields = sheet->replacements;
    fields.clear();
    if (index < vrx2004ConnectorSheets) {
        fields << QStringLiteral("NAME") << QString::fromLatin1(spec.connectorName)
               << QStringLiteral("PNO") << QString::fromLatin1(spec.designation)
               << QStringLiteral("PREPARED") << QStringLiteral("Corvane")
               << QStringLiteral("TITLE1") << QStringLiteral("Dual Remote Audio Controller")
               << QStringLiteral("TITLE2") << QString::fromLatin1(spec.drawingTitle)
               << QStringLiteral("PARTNO") << productModel
               << QStringLiteral("SHEET") << QStringLiteral("%1/%2").arg(index + 1).arg(vrx2004ConnectorSheets)
               << QStringLiteral("DOCNO") << sheet->connectorDocName();
    } else {
        fields << QStringLiteral("PRODUCT") << productModel
               << QStringLiteral("DOCNO") << sheet->interconnectDocName();
    }
    if (index == 4) {
        for (const auto &contact : vrx2004ConfigJack)
            fields << QString::fromLatin1(contact[0]) << QString::fromLatin1(contact[1]);
    }
    for (const Vrx2004SheetGroup &group : vrx2004SheetGroups) {
        if (group.sheet != index)
            continue;
        for (const Vrx2004Range &range : group.ranges) {
            for (int number = range.first; number <= range.last; ++number) {
                if (group.boxes)
                    fields << QStringLiteral("IF%1").arg(number)
                           << (model ? model->interfaceText(group.connector, number) : QString());
                else
                    fields << QString::number(number)
                           << (model ? model->connectorText(group.connector, number) : QString());
            }
        }
    }
    return sheet->ConnectorMapWidget::render();
}

} // namespace

Vrx2004ConnectorSheet1::Vrx2004ConnectorSheet1(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    vrx2004NameSheet(this, 0);
}

bool Vrx2004ConnectorSheet1::render()
{
    return vrx2004RenderSheet(this, 0);
}

Vrx2004ConnectorSheet2::Vrx2004ConnectorSheet2(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    vrx2004NameSheet(this, 1);
}

bool Vrx2004ConnectorSheet2::render()
{
    return vrx2004RenderSheet(this, 1);
}

Vrx2004ConnectorSheet3::Vrx2004ConnectorSheet3(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    vrx2004NameSheet(this, 2);
}

bool Vrx2004ConnectorSheet3::render()
{
    return vrx2004RenderSheet(this, 2);
}

Vrx2004ConnectorSheet4::Vrx2004ConnectorSheet4(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    vrx2004NameSheet(this, 3);
}

bool Vrx2004ConnectorSheet4::render()
{
    return vrx2004RenderSheet(this, 3);
}

Vrx2004ConnectorSheet5::Vrx2004ConnectorSheet5(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    vrx2004NameSheet(this, 4);
}

bool Vrx2004ConnectorSheet5::render()
{
    return vrx2004RenderSheet(this, 4);
}

Vrx2004InterconnectSheet1::Vrx2004InterconnectSheet1(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    vrx2004NameSheet(this, 5);
}

bool Vrx2004InterconnectSheet1::render()
{
    return vrx2004RenderSheet(this, 5);
}

Vrx2004InterconnectSheet2::Vrx2004InterconnectSheet2(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    vrx2004NameSheet(this, 6);
}

bool Vrx2004InterconnectSheet2::render()
{
    return vrx2004RenderSheet(this, 6);
}

Vrx2004InterconnectSheet3::Vrx2004InterconnectSheet3(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    vrx2004NameSheet(this, 7);
}

bool Vrx2004InterconnectSheet3::render()
{
    return vrx2004RenderSheet(this, 7);
}

Vrx2004InterconnectSheet4::Vrx2004InterconnectSheet4(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    vrx2004NameSheet(this, 8);
}

bool Vrx2004InterconnectSheet4::render()
{
    return vrx2004RenderSheet(this, 8);
}

Vrx2004InterconnectSheet5::Vrx2004InterconnectSheet5(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    vrx2004NameSheet(this, 9);
}

bool Vrx2004InterconnectSheet5::render()
{
    return vrx2004RenderSheet(this, 9);
}

Vrx2004InterconnectSheet6::Vrx2004InterconnectSheet6(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    vrx2004NameSheet(this, 10);
}

bool Vrx2004InterconnectSheet6::render()
{
    return vrx2004RenderSheet(this, 10);
}

Vrx2004InterconnectSheet7::Vrx2004InterconnectSheet7(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    vrx2004NameSheet(this, 11);
}

bool Vrx2004InterconnectSheet7::render()
{
    return vrx2004RenderSheet(this, 11);
}
