/*
 * Turns the 36-byte header into fields and back, compares two headers and writes one as an HTML
 * table. setData() and data() are mirror images over the same layout, so a change to an offset or
 * width has to suit both. Numbers go through VHex in both directions, and the header CRC is worked
 * out anew on each side.
 */
#include "vch16100dataheaderv2.h"

#include "modstatuswidget.h"
#include "vcrc.h"
#include "vhex.h"

#include <QTextStream>

namespace {

const int Vch16ModelOffset = 0;
const int Vch16ModelWidth = 16;
const int Vch16SerialOffset = 16;
const int Vch16SerialWidth = 8;
const int Vch16ModStatusOffset = 24;
const int Vch16HeaderCrcOffset = 28;
const int Vch16ProductDataCrcOffset = 32;
const int Vch16UintWidth = 4;
// The header CRC covers model, serial number and mod status.
const int Vch16HeaderCrcLength = Vch16HeaderCrcOffset;

QString vch16Text(const QByteArray &image, int offset, int width)
{
    QByteArray bytes = image.mid(offset, width);
    // Text ends at the first NUL. A field filled to its width has none and is taken whole:
    // "VA16-100" and eight NULs give 8 characters, a 16-character model gives 16.
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    return QString::fromLatin1(bytes);
}

uint vch16Uint(const QByteArray &image, int offset)
{
    return VHex::BufferToUint(image.mid(offset, Vch16UintWidth));
}

// Padded to its width; a longer text is cut, so the fields after it keep their places.
QByteArray vch16Field(const QString &text, int width)
{
    return text.toLatin1().leftJustified(width, '\0', true);
}

QString vch16Row(const QString &label, const QString &value)
{
    return QStringLiteral("<tr class='nohide'>") + label + QStringLiteral("<td>") + value
           + QStringLiteral("</td></tr>");
}

QString vch16Label(const char *text)
{
    return QStringLiteral("<td><b>") + QLatin1String(text) + QStringLiteral("</b></td>");
}

QString vch16Red(const QString &text)
{
    return QStringLiteral("<span style='color:red'>") + text + QStringLiteral("</span>");
}

} // namespace

Vch16100DataHeaderv2::Vch16100DataHeaderv2(QObject *parent)
    : ProductDataHeader(parent)
{
}

QByteArray Vch16100DataHeaderv2::data()
{
    QByteArray image = vch16Field(m_model, Vch16ModelWidth) + vch16Field(m_serialNumber, Vch16SerialWidth);
    image.append(VHex::UintToBuffer(m_modStatus));
    // The order of the appends matters: model (16), serial number (8) and mod status (4) make
    // exactly the 28 bytes the CRC covers, and the two CRCs follow at 28 and 32.
    m_headerCrc = VCrc::crc32(image, Vch16HeaderCrcLength);
    m_calculatedHeaderCrc = m_headerCrc;
    image.append(VHex::UintToBuffer(m_headerCrc));
    image.append(VHex::UintToBuffer(m_productDataCrc));
    return image;
}

bool Vch16100DataHeaderv2::isValid() const
{
    return m_valid;
}

bool Vch16100DataHeaderv2::setData(const QByteArray &image)
{
    m_rawData = image;
    // Cleared before the length check, so a short image leaves the header invalid. The fields then
    // keep their earlier values and changed() is not emitted.
    m_valid = false;
    if (image.size() < size())
        return false;
    m_calculatedHeaderCrc = VCrc::crc32(image, Vch16HeaderCrcLength);
    m_model = vch16Text(image, Vch16ModelOffset, Vch16ModelWidth);
    m_serialNumber = vch16Text(image, Vch16SerialOffset, Vch16SerialWidth);
    m_modStatus = vch16Uint(image, Vch16ModStatusOffset);
    m_headerCrc = vch16Uint(image, Vch16HeaderCrcOffset);
    m_productDataCrc = vch16Uint(image, Vch16ProductDataCrcOffset);
    // Valid means long enough, nothing more: a header CRC that differs from the calculated one
    // shows only when the two values are compared.
    m_valid = true;
    emit changed();
    return true;
}

int Vch16100DataHeaderv2::size() const
{
    return HeaderSizev2;
}

int Vch16100DataHeaderv2::blockSize() const
{
    return HeaderSizev2;
}

bool Vch16100DataHeaderv2::isEqual(const AbstractProductDataHeader &other) const
{
    // The cast accepts another ProductDataHeader subclass too, so headers of different layouts are
    // equal when these six values agree. The raw bytes and the file data CRC are not compared.
    const auto *header = qobject_cast<const ProductDataHeader *>(&other);
    if (!header)
        return false;
    return m_headerCrc == header->headerCrc() && m_productDataCrc == header->productDataCrc()
           && m_calculatedHeaderCrc == header->calculatedHeaderCrc() && m_modStatus == header->modStatus()
           && m_model == header->model() && m_serialNumber == header->serialNumber();
}

QTextStream &Vch16100DataHeaderv2::output(QTextStream &stream) const
{
    // Model and serial number come from product memory: escaped before they go into the report.
    const bool cleared = m_model.isEmpty();
    const QString productCrc = VHex::IntToString(m_productDataCrc);
    const QString fileCrc = VHex::IntToString(m_fileDataCrc);
    const bool crcsDiffer = m_productDataCrc != m_fileDataCrc;
    QString modStatus;
    if (!cleared && m_modStatus != 0)
        modStatus = ModStatusWidget::modStatusString(m_modStatus);

    stream << "<table style='width:100%' border='0'>" << '\n';
    stream << vch16Row(QStringLiteral("<td width='15%'><b>Product Model:</b></td>"), m_model.toHtmlEscaped());
    stream << vch16Row(vch16Label("Serial #:"), m_serialNumber.toHtmlEscaped());
    stream << vch16Row(vch16Label("Mod Status:"), modStatus);
    stream << vch16Row(vch16Label("Product Data Crc:"), !cleared && crcsDiffer ? vch16Red(productCrc) : productCrc);
    stream << vch16Row(vch16Label("File Data Crc:"), !cleared && crcsDiffer ? vch16Red(fileCrc) : fileCrc);
    stream << "</table>";
    return stream;
}
