// Fuzzes the 56-byte product data header as the link reads it from the product: any bytes, of
// any length. Nothing may crash; a header parses exactly when it is long enough; its CRC is the
// CRC of what was read; the report escapes the texts from product memory; and what the program
// writes back is a header that passes its own CRC check and reads back as written.

#include "productdataheader.h"
#include "vcrc.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Model, serial number and mod status: what the header CRC covers.
constexpr int CrcLength = 28;

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "fuzz_dataheader: %s\n", what);
    std::abort();
}

void quiet(QtMsgType, const QMessageLogContext &, const QString &)
{
}

QString report(const ProductDataHeader &header)
{
    QString html;
    QTextStream stream(&html);
    header.output(stream);
    stream.flush();
    return html;
}

// A text from product memory that holds markup reaches the report escaped.
void expectEscaped(const QString &html, const QString &text)
{
    const QString escaped = text.toHtmlEscaped();
    if (escaped != text && !html.contains(escaped))
        fail("a header text reached the report unescaped");
}

// Written and read again: the header passes its own CRC check and reads as it was written.
QByteArray writtenImage(ProductDataHeader &header)
{
    const QByteArray image = header.data();
    if (image.size() != ProductDataHeader::HeaderSize)
        fail("a written header that is not 56 bytes");
    ProductDataHeader again;
    if (!again.setData(image) || !again.isValid())
        fail("a written header does not parse");
    if (again.headerCrc() != again.calculatedHeaderCrc())
        fail("a written header fails its own CRC check");
    return image;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    qInstallMessageHandler(quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray image(reinterpret_cast<const char *>(data), int(size));
    ProductDataHeader header;
    const bool parsed = header.setData(image);
    if (parsed != (image.size() >= ProductDataHeader::HeaderSize) || parsed != header.isValid())
        fail("a header parsed that was too short, or one long enough was refused");
    if (!parsed)
        return 0;
    if (header.calculatedHeaderCrc() != VCrc::crc32(image, CrcLength))
        fail("the calculated CRC is not the CRC of the bytes read");

    const QString html = report(header);
    for (const QString &text : {header.model(), header.serialNumber(), header.buildConfiguration()})
        expectEscaped(html, text);
    // A header without model is a cleared one: the report leaves its version out.
    if (!header.model().isEmpty())
        expectEscaped(html, header.programVersion());
    header.createdDateTime();
    header.lastProgrammedDateTime();

    ProductDataHeader copy;
    copy = header;
    if (!copy.isEqual(header) || !header.isEqual(copy))
        fail("a copy of a header differs from it");

    // Texts that are no Latin-1 are written as '?' once, so the image settles after one more
    // round: from then on it is a fixed point.
    ProductDataHeader second;
    second.setData(writtenImage(header));
    const QByteArray settled = writtenImage(second);
    ProductDataHeader third;
    third.setData(settled);
    if (writtenImage(third) != settled)
        fail("a written header does not read back as written");
    return 0;
}
