// The configuration text file of the Commands and Pots data.
#include "vch3001model.h"

#include "productdataheader.h"
#include "vhex.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QLocale>
#include <QSaveFile>

namespace {

// One data block as the file lays it out. dataSectionText() works from this table, while
// readConfigFile() uses the model's constants directly, so a changed record layout has to be
// followed there too.
struct Vch3001Section
{
    int row;
    const char *kind; // the first item of a record line
    int records;
    int itemsPerRecord;
    // Distance between record addresses, counted in the flash image and not in the data: a
    // Commands record has 6 bytes of data but takes 16 in the image.
    int addressStep;
};

// Commands addresses run from 0 to 35 * 16 = 560, Pots addresses from 0 to 3 * 32 = 96.
const Vch3001Section vch3001Sections[] = {
    {Vch3001Model::CommandsDataRow, "1", Vch3001Model::CommandRecords, Vch3001Model::CommandRecordBytes, 16},
    {Vch3001Model::PotsDataRow, "2", Vch3001Model::PotRecords, Vch3001Model::PotRecordBytes, 32},
};

// The byte items of a record line, after its kind and its address; the last one ends at its ";".
QStringList vch3001RecordItems(const QStringList &items, int count)
{
    // The caller has checked that the line has at least 2 + count items, so last() below always
    // has an item to return.
    QStringList bytes = items.mid(2, count);
    QString &last = bytes.last();
    // Anything behind the ";" goes too: "0A; note" gives "0A".
    const int end = last.indexOf(QLatin1Char(';'));
    if (end >= 0)
        last.truncate(end);
    return bytes;
}

} // namespace

// Turns the hex text of a row into one line per record. A text of the wrong length, or a row
// without a section, comes back unchanged.
QString Vch3001Model::dataSectionText(const int &row, const QString &text) const
{
    for (const Vch3001Section &section : vch3001Sections) {
        if (section.row != row)
            continue;
        const int recordChars = 2 * section.itemsPerRecord;
        // Two hex digits a byte: Commands needs 36 * 12 = 432 characters, Pots 4 * 32 = 128.
        if (text.size() != section.records * recordChars)
            return text;
        QString lines;
        for (int record = 0; record < section.records; ++record) {
            QStringList items;
            // Byte 3 of Commands record 2 starts at character 2 * 12 + 2 * 3 = 30.
            for (int i = 0; i < section.itemsPerRecord; ++i)
                items << text.mid(record * recordChars + 2 * i, 2);
            lines += QLatin1String(section.kind) + QLatin1Char(',')
                     + VHex::UshortToHexString(ushort(record * section.addressStep)) + QLatin1Char(',')
                     + items.join(QLatin1Char(',')) + QLatin1String(";\n");
        }
        return lines;
    }
    return text;
}

bool Vch3001Model::saveConfigFile(const QString &path)
{
    if (path.isEmpty())
        return false;
    // Without a product data header the serial number stays blank and the file is still written.
    const ProductDataHeader *header = productDataHeader(ProductDataHeader::CurrentHeader);
    QString text;
    text += QLatin1String("//\n");
    text += QLatin1String("// VCH3-001 Configuration File saved from the Corvane v")
            + QCoreApplication::applicationVersion() + QLatin1Char('\n');
    text += QLatin1String("// Date   : ") + QLocale::system().toString(QDate::currentDate(), QStringLiteral("MMM dd, yyyy"))
            + QLatin1Char('\n');
    text += QLatin1String("// Serial#: ") + (header ? header->serialNumber() : QString()) + QLatin1Char('\n');
    text += QLatin1String("//\n\n");
    text += QLatin1String("// Commands Data Memory\n\n");
    text += dataSectionText(CommandsDataRow, rowText(CommandsDataRow));
    text += QLatin1String("\n// Pots Data Memory\n\n");
    text += dataSectionText(PotsDataRow, rowText(PotsDataRow));

    // Replaced whole or not at all; the caller tells the user when it fails.
    const QByteArray bytes = text.toUtf8();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A short or failed write drops the temporary file, so the file at path is not touched.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// Collects both blocks in file order. The address item is not looked at, so the order of the lines
// decides the order of the records.
bool Vch3001Model::readConfigFile()
{
    const QString path = rowText(ConfigurationFileRow);
    if (path.isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = file.readAll().split('\n');
    file.close();

    QString commands;
    QString pots;
    // Items are trimmed: a CR of a CR LF line end goes with the blanks.
    for (const QByteArray &line : lines) {
        const QStringList items = QString::fromUtf8(line).split(QLatin1Char(','));
        // At least 8 items: kind, address and six bytes. The kind must be exactly "1", so comment
        // lines, blank lines and shorter records are passed over.
        if (items.size() > 1 + CommandRecordBytes && items.first() == QLatin1String("1")) {
            // "XX" in either case stands for FF, in Commands records only.
            for (const QString &item : vch3001RecordItems(items, CommandRecordBytes))
                commands += item.trimmed().toUpper() == QLatin1String("XX") ? QStringLiteral("FF") : item.trimmed();
        } else if (items.size() > 1 + PotRecordBytes && items.first() == QLatin1String("2")) {
            for (const QString &item : vch3001RecordItems(items, PotRecordBytes))
                pots += item.trimmed();
        }
    }
    // Stored only after the whole file is parsed. The qualified call goes straight to the base,
    // past this class's setData() and that of a derived model.
    CvnModel::setData(index(CommandsDataRow, CurrentValueColumn), commands, Qt::EditRole);
    CvnModel::setData(index(PotsDataRow, CurrentValueColumn), pots, Qt::EditRole);
    return true;
}
