/*
 * Orders texts with digit runs compared as numbers and other characters without regard to case, so
 * "file2" comes before "File10". Two positions advance through the texts together, and the first
 * real difference decides; the result is -1, 0 or 1.
 */
#include "vnaturalorder.h"

#include <QString>

namespace VNaturalOrder {

namespace {

int sign(int value)
{
    return (value > 0) - (value < 0);
}

// Position just past the digit run that starts at pos.
int digitRunEnd(const QString &text, int pos)
{
    while (pos < text.size() && text.at(pos).isDigit())
        ++pos;
    return pos;
}

int skipZeros(const QString &text, int pos, int end)
{
    // A run of zeros is skipped entirely, so "000" and "0" both have length 0 and count as equal
    // numbers.
    while (pos < end && text.at(pos).digitValue() == 0)
        ++pos;
    return pos;
}

} // namespace

int compare(const QString &a, const QString &b)
{
    int i = 0;
    int j = 0;
    // Decides between texts that are otherwise equal: more leading zeros first.
    int zerosTieBreak = 0;

    while (i < a.size() && j < b.size()) {
        const QChar ca = a.at(i);
        const QChar cb = b.at(j);
        if (ca.isDigit() && cb.isDigit()) {
            const int endA = digitRunEnd(a, i);
            const int endB = digitRunEnd(b, j);
            const int startA = skipZeros(a, i, endA);
            const int startB = skipZeros(b, j, endB);
            const int lengthA = endA - startA;
            const int lengthB = endB - startB;
            // Without leading zeros the longer run is the larger number: 100 beats 99. Nothing is
            // converted to an integer, so long runs cannot overflow.
            if (lengthA != lengthB)
                return lengthA < lengthB ? -1 : 1;
            for (int k = 0; k < lengthA; ++k) {
                const int diff = a.at(startA + k).digitValue() - b.at(startB + k).digitValue();
                if (diff != 0)
                    return sign(diff);
            }
            // The first run that differs in zeros settles it: "a01" sorts before "a1".
            if (zerosTieBreak == 0 && (endA - i) != (endB - j))
                zerosTieBreak = (endA - i) > (endB - j) ? -1 : 1;
            i = endA;
            j = endB;
            continue;
        }
        const int diff = int(ca.toCaseFolded().unicode()) - int(cb.toCaseFolded().unicode());
        if (diff != 0)
            return sign(diff);
        ++i;
        ++j;
    }

    // Leftover text outranks the zeros: "01a" comes after "1".
    if (i < a.size())
        return 1;
    if (j < b.size())
        return -1;
    return zerosTieBreak;
}

} // namespace VNaturalOrder
