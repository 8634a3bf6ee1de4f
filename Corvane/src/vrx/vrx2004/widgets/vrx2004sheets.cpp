/*
 * Turns a product's sheet tables into form data for one sheet widget. The data is a flat list of
 * name and value pairs in the sheet's replacements: header fields, then jack contacts, then pins
 * and boxes with the model's texts. The base widget's render runs last, on the finished list. No
 * state is kept here between calls.
 */
#include "vrx2004sheets.h"

#include "connectormapwidget.h"
#include "cvnmodel.h"

namespace {

// The audio configuration jack's contacts, the same on every unit.
const char *const vrx2004ConfigJack[][2] = {
    {"TIP", "CONFIG DATA TO AUDIO"},
    {"1ST RING", "CONFIG DATA FROM AUDIO"},
    {"2ND RING", "AUDIO CONFIG DATA GROUND"},
    {"3RD RING", "AUDIO CONFIG MODE SELECT"},
};

} // namespace

// The index picks the row unchecked, so it must lie within the set's rows.
void Vrx2004Sheets::name(ConnectorMapWidget *sheet, const Set &set, int index)
{
    sheet->imageName = QString::fromLatin1(set.rows[index].name);
    sheet->title = QString::fromLatin1(set.rows[index].title);
}

bool Vrx2004Sheets::render(ConnectorMapWidget *sheet, const Set &set, int index)
{
    const Row &row = set.rows[index];
    // A sheet without a model still gets all its field names, with empty texts in place of the
    // model's.
    const CvnModel *model = sheet->model;
    const QString productModel = model ? model->productModel() : QString();
    QStringList &fields = sheet->replacements;
    // This is the sheet's own list, so without clearing, each render would add its pairs to the
    // last one's.
    fields.clear();
    // The number shown counts from one: index 2 of 5 gives SHEET 3/5.
    if (index < set.connectorSheets) {
        fields << QStringLiteral("NAME") << QString::fromLatin1(row.connectorName)
               << QStringLiteral("PNO") << QString::fromLatin1(row.designation)
               << QStringLiteral("PREPARED") << QStringLiteral("Corvane")
               << QStringLiteral("TITLE1") << QString::fromLatin1(set.title1)
               << QStringLiteral("TITLE2") << QString::fromLatin1(row.drawingTitle)
               << QStringLiteral("PARTNO") << productModel
               << QStringLiteral("SHEET") << QStringLiteral("%1/%2").arg(index + 1).arg(set.connectorSheets)
               << QStringLiteral("DOCNO") << sheet->connectorDocName();
    } else {
        fields << QStringLiteral("PRODUCT") << productModel
               << QStringLiteral("DOCNO") << sheet->interconnectDocName();
    }
    if (index == set.configJackSheet) {
        for (const auto &contact : vrx2004ConfigJack)
            fields << QString::fromLatin1(contact[0]) << QString::fromLatin1(contact[1]);
    }
    // A sheet can have several groups, so the scan goes on after a match. A range of 22 to 32 adds
    // eleven fields.
    for (const Group *group = set.groups; group != set.groups + set.groupCount; ++group) {
        if (group->sheet != index)
            continue;
        for (const Range &range : group->ranges) {
            for (int number = range.first; number <= range.last; ++number) {
                if (group->boxes)
                    fields << QStringLiteral("IF%1").arg(number)
                           << (model ? model->interfaceText(group->connector, number) : QString());
                else
                    fields << QString::number(number)
                           << (model ? model->connectorText(group->connector, number) : QString());
            }
        }
    }
    // The qualified call bypasses virtual dispatch; a plain render() would reach the sheet's
    // override, which calls this function again without end.
    return sheet->ConnectorMapWidget::render();
}
