/*
 * Gathers the headers of the messages under one product header and prints them as the columns of
 * an HTML table after the base header's own output. A message header that changes or is cleared
 * shows up as this header's changed signal, so an observer needs to watch one object only. The
 * report walks a table of labels and cell functions row by row and calls the function for each
 * valid message header. Validity and size are the base's answers and take no account of the
 * messages.
 */
#include "va17001dataheader.h"

#include "va17messageheader.h"
#include "vcore.h"
#include "vhex.h"

#include <QTextStream>

namespace {
const char *const Va17001RowOpen = "<tr class='nohide'>";

QString va17001Duration(const Va17MessageHeader &header)
{
    return QStringLiteral("%1").arg(header.wavDuration(), 0, 'f', 2) + QStringLiteral(" secs.");
}

// The stored CRC is compared with one worked out from the header, and the second is added in red
// only when the two differ.
QString va17001HeaderCrc(const Va17MessageHeader &header)
{
    QString text = VHex::IntToString(header.readHeaderCrc());
    if (header.readHeaderCrc() != header.calculateReadHeaderCrc())
        text += QStringLiteral("<span style='color:red'> [Calculated = ")
                + VHex::IntToString(header.calculateReadHeaderCrc()) + QStringLiteral("]</span>");
    return text;
}
} // namespace

Va17001DataHeader::Va17001DataHeader(QObject *parent) : ProductDataHeader(parent)
{
    // The headers are children of this object and are deleted with it; a header's place in the
    // list is its message's column in the report.
    for (int i = 0; i < MessageCount; ++i) {
        auto *header = new Va17MessageHeader(this);
        connect(header, &AbstractProductDataHeader::changed, this, &AbstractProductDataHeader::changed);
        connect(header, &AbstractProductDataHeader::cleared, this, &AbstractProductDataHeader::changed);
        messageHeaders.append(header);
    }
}

// A product header stays valid while no message is programmed.
bool Va17001DataHeader::isValid() const
{
    return ProductDataHeader::isValid();
}

int Va17001DataHeader::size() const
{
    return ProductDataHeader::size();
}

int Va17001DataHeader::blockSize() const
{
    return size();
}

QTextStream &Va17001DataHeader::output(QTextStream &stream) const
{
    ProductDataHeader::output(stream);
    stream << "<table style='width:100%' border='0'>" << '\n';
    stream << Va17001RowOpen << "<td width=15%><b>Message:</b></td>";
    for (int n = 1; n <= MessageCount; ++n)
        stream << "<td width=25%><b>" << n << "</b></td>";
    stream << "</tr>";

    // Texts come from the flashes: escaped before they go into the report.
    using Cell = QString (*)(const Va17MessageHeader &);
    const struct
    {
        const char *label;
        Cell content;
    } rows[] = {
        {"<td><b>File:</b></td>", [](const Va17MessageHeader &h) { return h.readFileName().toHtmlEscaped(); }},
        {"<td><b>Duration:</b></td>", va17001Duration},
        {"<td><b>Programmed:</b></td>",
         [](const Va17MessageHeader &h) { return VCore::dateTimeToString(h.readProgrammedDateTime()); }},
        {"<td><b>Corvane Ver:</b></td>", [](const Va17MessageHeader &h) { return h.readCorvaneVer().toHtmlEscaped(); }},
        {"<td><b>Header Crc:</b></td>", va17001HeaderCrc},
        {"<td><b>Wav Crc:</b></td>", [](const Va17MessageHeader &h) { return VHex::IntToString(h.readWavDataCrc()); }},
    };
    bool first = true;
    for (const auto &row : rows) {
        stream << Va17001RowOpen << row.label;
        for (const Va17MessageHeader *header : messageHeaders) {
            // An invalid header still gets its cell, empty after the first row, so that the later
            // columns stay under their own message number.
            QString content;
            if (header->isValid())
                content = row.content(*header);
            else if (first)
                content = QStringLiteral("<i>Message Not Programmed.</i>");
            stream << "<td>" << content << "</td>";
        }
        stream << "</tr>";
        first = false;
    }
    stream << "</table>";
    return stream;
}
