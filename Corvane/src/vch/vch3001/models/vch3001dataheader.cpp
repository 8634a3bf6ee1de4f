/*
 * Gives the product data header two configuration headers and adds them to the HTML report as a
 * table with one column for each. The constructor creates them and passes their changed and
 * cleared signals on as its own changed, so a listener can watch this object alone. output writes
 * the base report first, then fills the table row by row through small functions that take one
 * header.
 */
#include "vch3001dataheader.h"

#include "vch3001configdataheader.h"
#include "vcore.h"
#include "vhex.h"

#include <QTextStream>

namespace {
const char *const Vch3001RowOpen = "<tr class='nohide'>";

// Shows the stored CRC and adds the calculated one in red when they differ, since isValid does not
// look at it.
QString vch3001HeaderCrc(const Vch3001ConfigDataHeader &header)
{
    QString text = VHex::IntToString(header.readHeaderCrc());
    if (header.readHeaderCrc() != header.calculateReadHeaderCrc())
        text += QStringLiteral("<span style='color:red'> [Calculated = ")
                + VHex::IntToString(header.calculateReadHeaderCrc()) + QStringLiteral("]</span>");
    return text;
}
} // namespace

Vch3001DataHeader::Vch3001DataHeader(QObject *parent) : ProductDataHeader(parent)
{
    // The order has to match ConfigHeaders, because configDataHeader uses the enum value as the
    // list index.
    for (const char *name : {"Commands", "Pots"}) {
        auto *header = new Vch3001ConfigDataHeader(this);
        header->setName(QString::fromLatin1(name));
        connect(header, &AbstractProductDataHeader::changed, this, &AbstractProductDataHeader::changed);
        connect(header, &AbstractProductDataHeader::cleared, this, &AbstractProductDataHeader::changed);
        configDataHeaders.append(header);
    }
}

Vch3001ConfigDataHeader *Vch3001DataHeader::configDataHeader(ConfigHeaders which) const
{
    // value gives a null pointer for an index outside the list.
    return configDataHeaders.value(which);
}

int Vch3001DataHeader::blockSize() const
{
    // The 56-byte header and two configuration headers of 36 bytes take 128 of these bytes.
    return BlockSize;
}

QTextStream &Vch3001DataHeader::output(QTextStream &stream) const
{
    ProductDataHeader::output(stream);
    stream << "<table style='width:100%' border='0'>" << '\n';
    stream << Vch3001RowOpen << "<td width=15%><b>Config Data:</b></td>";
    for (const Vch3001ConfigDataHeader *header : configDataHeaders)
        stream << "<td width=25%><b>" << header->name() << "</b></td>";
    stream << "</tr>";

    // The version text comes from the head's memory: escaped before it goes into the report.
    using Cell = QString (*)(const Vch3001ConfigDataHeader &);
    const struct
    {
        const char *label;
        Cell content;
        const char *invalid;
    } rows[] = {
        {"<td><b>Programmed:</b></td>",
         [](const Vch3001ConfigDataHeader &h) { return VCore::dateTimeToString(h.readProgrammedDateTime()); },
         "<i>File Not Programmed.</i>"},
        {"<td><b>Corvane Ver:</b></td>",
         [](const Vch3001ConfigDataHeader &h) { return h.readCorvaneVer().toHtmlEscaped(); }, ""},
        {"<td><b>Data Crc:</b></td>",
         [](const Vch3001ConfigDataHeader &h) { return VHex::IntToString(h.readConfigDataCrc()); }, ""},
        {"<td><b>Header Crc:</b></td>", vch3001HeaderCrc, ""},
    };
    for (const auto &row : rows) {
        stream << Vch3001RowOpen << row.label;
        // Validity is asked for each header, so an unprogrammed block shows its note in the
        // Programmed row and empty cells below it while the other column stays filled.
        for (const Vch3001ConfigDataHeader *header : configDataHeaders)
            stream << "<td>" << (header->isValid() ? row.content(*header) : QString::fromLatin1(row.invalid)) << "</td>";
        stream << "</tr>";
    }
    stream << "</table>";
    return stream;
}
