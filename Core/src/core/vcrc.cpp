/*
 * Computes a CRC-32 one byte at a time from a 256-entry table built at compile time, where each
 * entry holds the result of eight single-bit steps.
 */
#include "vcrc.h"

#include <array>

namespace {

constexpr uint ReflectedPolynomial = 0xEDB88320u;

constexpr std::array<uint, 256> makeTable()
{
    std::array<uint, 256> table{};
    for (uint i = 0; i < 256; ++i) {
        uint c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1u) ? (ReflectedPolynomial ^ (c >> 1)) : (c >> 1);
        table[i] = c;
    }
    return table;
}

constexpr std::array<uint, 256> crcTable = makeTable();

} // namespace

uint VCrc::crc32(const QByteArray &data, int length)
{
    if (length <= 0)
        return 0;
    length = qMin(length, data.size());
    // Starting from all ones makes leading zero bytes change the result.
    uint crc = 0xFFFFFFFFu;
    const auto *bytes = reinterpret_cast<const uchar *>(data.constData());
    for (int i = 0; i < length; ++i)
        crc = crcTable[(crc ^ bytes[i]) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}
