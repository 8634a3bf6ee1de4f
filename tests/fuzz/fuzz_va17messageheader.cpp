// Fuzzes the header a VA17-001 message flash holds, as a read of the flash gives it: any bytes,
// of any length, into one of the product header's three messages. The first byte chooses the
// message and whether the harness writes the header's identifier in front of the rest of the
// input, so that most inputs get past it. Nothing may crash; a header parses exactly when it is
// long enough and carries the identifier; the product header's report escapes the texts from the
// flash; and the header the program writes of what it read passes its own CRC check and reads
// back as it was written.

#include "va17001dataheader.h"
#include "va17messageheader.h"
#include "wav.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QtEndian>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

Va17001DataHeader *g_header = nullptr;

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "fuzz_va17messageheader: %s\n", what);
    std::abort();
}

void quiet(QtMsgType, const QMessageLogContext &, const QString &)
{
}

QString report(const Va17001DataHeader &header)
{
    QString html;
    QTextStream stream(&html);
    header.output(stream);
    stream.flush();
    return html;
}

// A text from the flash that holds markup reaches the report escaped.
void expectEscaped(const QString &html, const QString &text)
{
    const QString escaped = text.toHtmlEscaped();
    if (escaped != text && !html.contains(escaped))
        fail("a message header text reached the report unescaped");
}

bool sameWavHeader(const Wav::wavheader_t &a, const Wav::wavheader_t &b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    qInstallMessageHandler(quiet);
    QCoreApplication::setApplicationVersion(QStringLiteral(CORVANE_VERSION));
    g_header = new Va17001DataHeader;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const int message = (data[0] & 0x7F) % Va17001DataHeader::MessageCount;
    QByteArray image(reinterpret_cast<const char *>(data + 1), int(size - 1));
    if (data[0] & 0x80)
        image.prepend(Va17MessageHeader::identifier().toLatin1().leftJustified(Va17MessageHeader::IdentifierWidth, '\0'));
    Va17MessageHeader &header = *g_header->messageHeaders.at(message);
    const bool parsed = header.setData(image);
    const bool expected = image.size() >= Va17MessageHeader::HeaderSize
                          && image.left(Va17MessageHeader::IdentifierWidth).split('\0').first()
                                 == Va17MessageHeader::identifier().toLatin1();
    if (parsed != expected || parsed != header.isValid())
        fail("a message header parsed that was too short or bore no identifier, or a sound one was refused");

    const QString html = report(*g_header);
    if (parsed) {
        expectEscaped(html, header.readFileName());
        expectEscaped(html, header.readCorvaneVer());
        Wav wave;
        wave.setWavHeader(header.readWavHeader());
        wave.formatString();
        if (wave.dataSize() != qFromLittleEndian(header.readWavHeader().subChunk2Size))
            fail("the wave takes another audio size than its header gives");

        // What a write of the same audio and name puts in the flash.
        Va17MessageHeader written;
        const QByteArray again = written.data(header.readWavDataCrc(), header.readWavHeader(), header.readFileName());
        if (again.size() != Va17MessageHeader::HeaderSize || !written.setData(again))
            fail("a written message header does not parse");
        if (written.readHeaderCrc() != written.calculateReadHeaderCrc())
            fail("a written message header fails its own CRC check");
        if (written.readFileName() != header.readFileName() || written.readWavDataCrc() != header.readWavDataCrc()
            || !sameWavHeader(written.readWavHeader(), header.readWavHeader()))
            fail("a written message header does not read back as written");
    }
    header.clear();
    return 0;
}
