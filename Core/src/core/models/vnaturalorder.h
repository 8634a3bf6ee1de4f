#pragma once

#include "vacore_export.h"

class QString;

// Natural ("logical") text order, as a file manager sorts names: letter case is ignored and
// runs of digits compare by their numeric value, so "item2" comes before "item10".
namespace VNaturalOrder {

// -1 when a sorts before b, 1 when after, 0 when the two count as equal (they differ at most
// in letter case). Numbers of equal value but different leading zeros ("01", "1") are not
// equal: the one with more leading zeros comes first.
VACORE_EXPORT int compare(const QString &a, const QString &b);

} // namespace VNaturalOrder
