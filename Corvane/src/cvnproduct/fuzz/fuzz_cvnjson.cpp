// Arbitrary bytes into the JSON reader: it must neither crash nor hang, and what it reads must be
// writable and read back to the same text (the writer's text is a fixed point after one round).
#include "cvnjson.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

void checkRoundTrip(const QVariant &value, bool indented)
{
    CvnJson::setIndented(indented);
    bool ok = false;
    const QByteArray written = CvnJson::toBytes(value, ok, 0);
    if (!ok || written.isNull() || written.contains('\0'))
        std::abort();
    const QVariant again = CvnJson::fromText(QString::fromUtf8(written), ok);
    if (!ok || CvnJson::toBytes(again) != written)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    // Text as a file gives it (UTF-8); behind a first byte 0xFF the bytes are raw UTF-16 code
    // units instead, to reach what only a QString can hold (lone surrogates among it).
    QString text;
    if (size > 0 && data[0] == 0xFF) {
        text.resize(int((size - 1) / 2));
        std::memcpy(text.data(), data + 1, size_t(text.size()) * sizeof(QChar));
    } else {
        text = QString::fromUtf8(bytes);
    }
    bool ok = false;
    const QVariant value = CvnJson::fromText(text, ok);
    if (ok) {
        checkRoundTrip(value, false);
        checkRoundTrip(value, true);
    }
    return 0;
}
