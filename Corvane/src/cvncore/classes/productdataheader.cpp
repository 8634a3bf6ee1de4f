/*
 * Converts between the fixed 56-byte header image and the fields of a product header, and prints
 * those fields as an HTML table. setData() parses an image and works out the header CRC anew
 * beside the stored one; data() builds an image from the fields and refreshes both CRC values. The
 * setters change fields only, so the header CRC is out of date until data() runs. The file data
 * CRC is never part of the image: it is set from outside and serves output(), which marks it when
 * it differs from the product data CRC.
 */
#include "productdataheader.h"

#include "logger.h"
#include "modstatuswidget.h"
#include "productsmodel.h"
#include "vcore.h"
#include "vcrc.h"
#include "vhex.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QVersionNumber>

namespace {

// Image layout: offset and width of every field.
const int ModelOffset = 0;
const int ModelWidth = 16;
const int SerialOffset = 16;
const int SerialWidth = 8;
const int ModStatusOffset = 24;
const int HeaderCrcOffset = 28;
const int CreatedTimeOffset = 32;
const int BuildConfigOffset = 36;
const int BuildConfigWidth = 4;
const int VersionOffset = 40;
const int VersionWidth = 8;
const int ProgrammedTimeOffset = 48;
const int ProductDataCrcOffset = 52;
// Every number takes four bytes. The last one starts at 52 and so ends at 56, the HeaderSize; the
// fields follow each other without gaps, which data() relies on since it only appends.
const int UintWidth = 4;
// The header CRC covers model, serial number and mod status.
const int HeaderCrcLength = HeaderCrcOffset;

// Headers written before this program minor version carry no build configuration.
const int BuildConfigMinorVersion = 70;
// Products with a higher serial number were built in hardware configuration 2.
const int LastHardware1Serial = 4499;
const int LaterHardwareConfiguration = 2;
// Taken for an old header whose serial number is 4499 or lower, or is not a number at all.
const char *const DefaultBuildConfiguration = "A";

// Stops at the first NUL, but a text that fills its field has none and is taken at full width.
QString readText(const QByteArray &image, int offset, int width)
{
    QByteArray bytes = image.mid(offset, width);
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    return QString::fromUtf8(bytes);
}

uint readUint(const QByteArray &image, int offset)
{
    return VHex::BufferToUint(image.mid(offset, UintWidth));
}

// Writes exactly width bytes: longer texts are cut, shorter ones padded with NULs. "ABC" in a
// field of 8 becomes 3 letters and 5 NULs. Without the exact width every later field would shift.
void appendText(QByteArray &image, const QString &text, int width)
{
    QByteArray bytes = text.toLatin1().left(width);
    bytes.append(QByteArray(width - bytes.size(), '\0'));
    image.append(bytes);
}

// Seconds since 1970 in UTC, cut to the 32 bits the image has room for.
uint currentSeconds()
{
    return uint(QDateTime::currentDateTime().toSecsSinceEpoch());
}

QDateTime fromSeconds(uint seconds)
{
    return QDateTime::fromSecsSinceEpoch(qint64(seconds));
}

QString cell(const QString &value)
{
    return QStringLiteral("<td>") + value + QStringLiteral("</td>");
}

QString red(const QString &text)
{
    return QStringLiteral("<span style='color:red'>") + text + QStringLiteral("</span>");
}

QString row(const QString &labelCell, const QString &valueCell)
{
    return QStringLiteral("<tr class='nohide'>") + labelCell + valueCell + QStringLiteral("</tr>");
}

QString label(const char *text)
{
    return QStringLiteral("<td><b>") + QLatin1String(text) + QStringLiteral("</b></td>");
}

// Zero stands for "never set" and prints as an empty cell, not as a date in 1970.
QString dateCell(uint seconds)
{
    return cell(seconds == 0 ? QString() : VCore::dateTimeToString(fromSeconds(seconds)));
}

// Old headers carry no build configuration: products past the first hardware run take the
// first build configuration the products list gives for the later hardware.
QString laterBuildConfiguration(const QString &model)
{
    return ProductsModel::instance()->buildConfiguration(model, LaterHardwareConfiguration);
}

} // namespace

ProductDataHeader::ProductDataHeader(QObject *parent) : AbstractProductDataHeader(parent)
{
    // During construction this reaches the clear() of this class, even when the object being built
    // is of a derived class.
    clear();
}

void ProductDataHeader::operator=(const ProductDataHeader &other)
{
    copy(other);
}

void ProductDataHeader::clear()
{
    m_productDataCrc = 0;
    m_fileDataCrc = 0;
    m_headerCrc = 0;
    m_calculatedHeaderCrc = 0;
    m_createdTime = 0;
    m_lastProgrammedTime = 0;
    m_modStatus = 0;
    m_buildConfiguration.clear();
    m_model.clear();
    m_serialNumber.clear();
    m_programVersion.clear();
    AbstractProductDataHeader::clear();
}

// Returns true when the image is long enough, not when its CRC is right: callers compare
// headerCrc() with calculatedHeaderCrc() for that. An image that is too short leaves the parsed
// fields as they were, but the raw data is already replaced and the valid flag is down.
bool ProductDataHeader::setData(const QByteArray &image)
{
    LOG_TRACE() << VHex::BufferToHexString(image);
    m_rawData = image;
    m_valid = false;
    if (image.size() < size())
        return false;

    m_model = readText(image, ModelOffset, ModelWidth);
    m_serialNumber = readText(image, SerialOffset, SerialWidth);
    m_modStatus = readUint(image, ModStatusOffset);
    m_headerCrc = readUint(image, HeaderCrcOffset);
    // Covers bytes 0 to 27, which is everything in front of the stored CRC.
    m_calculatedHeaderCrc = VCrc::crc32(image, HeaderCrcLength);
    m_createdTime = readUint(image, CreatedTimeOffset);
    m_programVersion = readText(image, VersionOffset, VersionWidth);
    const QVersionNumber version = QVersionNumber::fromString(m_programVersion);
    m_lastProgrammedTime = readUint(image, ProgrammedTimeOffset);
    m_productDataCrc = readUint(image, ProductDataCrcOffset);
    LOG_INFO() << "Read Header Version:" << version.toString();

    // A version text without two number parts, such as an empty one, counts as old. "1.69" is old
    // too, while "1.70" has its build configuration read from the image.
    if (version.segmentCount() < 2 || version.minorVersion() < BuildConfigMinorVersion) {
        m_buildConfiguration = QLatin1String(DefaultBuildConfiguration);
        // Serial 4499 keeps "A" and 4500 asks the products list. toInt() gives 0 for a text that
        // is not a number, which also keeps "A".
        if (m_serialNumber.toInt() > LastHardware1Serial)
            m_buildConfiguration = laterBuildConfiguration(m_model);
    } else {
        m_buildConfiguration = readText(image, BuildConfigOffset, BuildConfigWidth);
    }

    // Set before changed() goes out, so that receivers already see a valid header.
    m_valid = true;
    emit changed();
    return true;
}

// Not const, because it stores the new header CRC in the object. The order of the appends is the
// layout of the image.
QByteArray ProductDataHeader::data()
{
    QByteArray image;
    image.reserve(HeaderSize);
    appendText(image, m_model, ModelWidth);
    appendText(image, m_serialNumber, SerialWidth);
    image.append(VHex::UintToBuffer(m_modStatus));
    // At this point the image holds exactly the 28 bytes covered: 16 for the model, 8 for the
    // serial number and 4 for the mod status.
    m_headerCrc = VCrc::crc32(image, HeaderCrcLength);
    m_calculatedHeaderCrc = m_headerCrc;
    image.append(VHex::UintToBuffer(m_headerCrc));
    image.append(VHex::UintToBuffer(m_createdTime));
    appendText(image, m_buildConfiguration, BuildConfigWidth);
    appendText(image, m_programVersion, VersionWidth);
    image.append(VHex::UintToBuffer(m_lastProgrammedTime));
    image.append(VHex::UintToBuffer(m_productDataCrc));
    return image;
}

int ProductDataHeader::size() const
{
    return HeaderSize;
}

int ProductDataHeader::blockSize() const
{
    return size();
}

// The file data CRC, the valid flag and the raw image take no part. A header of an unrelated class
// is never equal.
bool ProductDataHeader::isEqual(const AbstractProductDataHeader &other) const
{
    const auto *header = qobject_cast<const ProductDataHeader *>(&other);
    if (!header)
        return false;
    return m_headerCrc == header->m_headerCrc && m_productDataCrc == header->m_productDataCrc
           && m_calculatedHeaderCrc == header->m_calculatedHeaderCrc
           && m_createdTime == header->m_createdTime
           && m_lastProgrammedTime == header->m_lastProgrammedTime
           && m_modStatus == header->m_modStatus
           && m_buildConfiguration == header->m_buildConfiguration && m_model == header->m_model
           && m_serialNumber == header->m_serialNumber
           && m_programVersion == header->m_programVersion;
}

// Leaves this header untouched when the other is of an unrelated class or is this same object. The
// file data CRC, valid flag and raw image keep their old values, and changed() is not emitted.
void ProductDataHeader::copy(const AbstractProductDataHeader &other)
{
    const auto *header = qobject_cast<const ProductDataHeader *>(&other);
    if (!header || header == this)
        return;
    m_headerCrc = header->m_headerCrc;
    m_productDataCrc = header->m_productDataCrc;
    m_calculatedHeaderCrc = header->m_calculatedHeaderCrc;
    m_createdTime = header->m_createdTime;
    m_lastProgrammedTime = header->m_lastProgrammedTime;
    m_modStatus = header->m_modStatus;
    m_buildConfiguration = header->m_buildConfiguration;
    m_model = header->m_model;
    m_serialNumber = header->m_serialNumber;
    m_programVersion = header->m_programVersion;
}

void ProductDataHeader::copyWhole(const ProductDataHeader &other)
{
    copy(other);
    m_valid = other.m_valid;
    m_rawData = other.m_rawData;
}

// A header without a model counts as cleared: its dates, version, mod status and header CRC stay
// blank, and differing data CRCs are not marked red.
QTextStream &ProductDataHeader::output(QTextStream &stream) const
{
    // Texts come from product memory: escape them before they go into the report.
    const bool cleared = m_model.isEmpty();
    const QString productCrc = VHex::IntToString(m_productDataCrc);
    const QString fileCrc = VHex::IntToString(m_fileDataCrc);
    const bool dataCrcsDiffer = m_productDataCrc != m_fileDataCrc;

    QString modStatus;
    QString headerCrc;
    if (!cleared) {
        if (m_modStatus != 0)
            modStatus = ModStatusWidget::modStatusString(m_modStatus);
        // A zero CRC is left blank. The calculated value is shown only when it differs from the
        // stored one.
        if (m_headerCrc != 0) {
            headerCrc = VHex::IntToString(m_headerCrc);
            if (m_headerCrc != m_calculatedHeaderCrc)
                headerCrc += QStringLiteral("<span style='color:red'> [Calculated = ")
                             + VHex::IntToString(m_calculatedHeaderCrc) + QStringLiteral("]</span>");
        }
    }

    stream << "<table style='width:100%' border='0'>" << '\n';
    stream << row(QStringLiteral("<td width='15%'><b>Product Model:</b></td>"),
                  cell(m_model.toHtmlEscaped()));
    stream << row(label("Serial #:"), cell(m_serialNumber.toHtmlEscaped()));
    stream << row(label("Mod Status:"), cell(modStatus));
    stream << row(label("Product Header Crc:"), cell(headerCrc));
    stream << row(label("Build Configuration:"), cell(m_buildConfiguration.toHtmlEscaped()));
    stream << row(label("Initialized Date:"), cleared ? cell(QString()) : dateCell(m_createdTime));
    stream << row(label("Corvane Ver:"),
                  cell(cleared ? QString() : m_programVersion.toHtmlEscaped()));
    stream << row(label("Data Last Modified:"),
                  cleared ? cell(QString()) : dateCell(m_lastProgrammedTime));
    stream << row(label("Product Data Crc:"),
                  cell(!cleared && dataCrcsDiffer ? red(productCrc) : productCrc));
    stream << row(label("File Data Crc:"),
                  cell(!cleared && dataCrcsDiffer ? red(fileCrc) : fileCrc));
    stream << "</table>";
    return stream;
}

// Starts a new identity: the creation time and program version are stamped along with it, while
// the last programmed time stays.
void ProductDataHeader::setProductInfo(const QString &model, const QString &serialNumber,
                                       const uint &modStatus, const QString &buildConfiguration)
{
    m_model = model;
    m_serialNumber = serialNumber;
    m_modStatus = modStatus;
    m_buildConfiguration = buildConfiguration;
    m_createdTime = currentSeconds();
    m_programVersion = QCoreApplication::applicationVersion();
}

// The version is stamped together with the time, as setData() later decides by it whether the
// image's build configuration is read.
void ProductDataHeader::punchProgramTime()
{
    m_lastProgrammedTime = currentSeconds();
    m_programVersion = QCoreApplication::applicationVersion();
}

void ProductDataHeader::clearCreatedTime()
{
    m_createdTime = 0;
}

void ProductDataHeader::setCreatedTime(uint seconds)
{
    m_createdTime = seconds;
}

void ProductDataHeader::clearProgramTime()
{
    m_lastProgrammedTime = 0;
}

uint ProductDataHeader::productDataCrc() const
{
    return m_productDataCrc;
}

// Only stores the value; the CRC itself is worked out by the caller.
void ProductDataHeader::setProductDataCrc(uint crc)
{
    m_productDataCrc = crc;
}

uint ProductDataHeader::fileDataCrc() const
{
    return m_fileDataCrc;
}

void ProductDataHeader::setFileDataCrc(uint crc)
{
    m_fileDataCrc = crc;
}

// The value last read by setData() or built by data(); setProductInfo() does not refresh it.
uint ProductDataHeader::headerCrc() const
{
    return m_headerCrc;
}

// Equal to headerCrc() after data(). After a successful setData() a difference means that the
// model, serial number or mod status bytes do not fit the stored CRC.
uint ProductDataHeader::calculatedHeaderCrc() const
{
    return m_calculatedHeaderCrc;
}

uint ProductDataHeader::createdTime() const
{
    return m_createdTime;
}

uint ProductDataHeader::lastProgrammedTime() const
{
    return m_lastProgrammedTime;
}

uint ProductDataHeader::modStatus() const
{
    return m_modStatus;
}

QString ProductDataHeader::buildConfiguration() const
{
    return m_buildConfiguration;
}

QString ProductDataHeader::model() const
{
    return m_model;
}

QString ProductDataHeader::serialNumber() const
{
    return m_serialNumber;
}

QString ProductDataHeader::programVersion() const
{
    return m_programVersion;
}

// A time of 0 comes back as the start of 1970, not as an invalid date; test createdTime() to tell
// an unset one.
QDateTime ProductDataHeader::createdDateTime() const
{
    return fromSeconds(m_createdTime);
}

QDateTime ProductDataHeader::lastProgrammedDateTime() const
{
    return fromSeconds(m_lastProgrammedTime);
}
