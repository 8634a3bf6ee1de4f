#include "inientries.h"

#include "logger.h"

#include <QSettings>

#include <algorithm>

namespace IniEntries {

namespace {

const char *const CountKey = "count";
const int DecimalBase = 10;

} // namespace

int readableCount(const QSettings &settings, int capacity)
{
    const int count = settings.value(QLatin1String(CountKey), 0).toInt();
    const int limit = std::min(count, capacity);
    // Entry keys are plain decimal numbers: "07" or " 7" is no entry key.
    int held = 0;
    const QStringList keys = settings.childKeys();
    for (const QString &key : keys) {
        bool ok = false;
        const int number = key.toInt(&ok, DecimalBase);
        if (ok && number >= held && number < limit && key == QString::number(number))
            held = number + 1;
    }
    if (held < count) {
        LOG_WARNING() << settings.fileName() << settings.group() << "count" << count
                      << "but only" << held << "entries are read.";
    }
    return held;
}

} // namespace IniEntries
