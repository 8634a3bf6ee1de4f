/*
 * Runs the sox command-line tool to read a sound file's header information, convert a file to a
 * given WAV format or cut it to its first seconds. Each operation builds an argument list and
 * hands it to exec(), whose result is the return value, except that metadata() returns the
 * captured text.
 */
#include "soxprocess.h"

#include "logger.h"
#include "voutsidetool.h"

namespace {

// Sox applies format options to the file named after them, so these go between the input and the
// output and describe the output.
QStringList formatOptions(const unsigned int &channels, const unsigned int &rate, const unsigned int &bits)
{
    return {QStringLiteral("-c"), QString::number(channels), QStringLiteral("-b"), QString::number(bits),
            QStringLiteral("-r"), QString::number(rate),     QStringLiteral("-t"), QStringLiteral("wav")};
}

// Placed after the output file, where sox expects its effects: 30 seconds gives "trim 0 30", from
// the start for 30 seconds. -D turns dithering off.
QStringList keepFirstSeconds(const unsigned int &seconds)
{
    return {QStringLiteral("-D"), QStringLiteral("trim"), QStringLiteral("0"), QString::number(seconds)};
}

} // namespace

SoxProcess::SoxProcess(QObject *parent) : VProcess(parent)
{
}

QString SoxProcess::exe() const
{
    return VOutsideTool::program(QStringLiteral("sox"));
}

// An empty string means that the run failed or that sox printed nothing.
QString SoxProcess::metadata(const QString &file)
{
    if (!exec(exe(), {QStringLiteral("--i"), VOutsideTool::fileArgument(file)}))
        return QString();
    readFromStdOutput();
    return m_output;
}

bool SoxProcess::resample(const QString &in, const QString &out, const unsigned int &channels,
                          const unsigned int &rate, const unsigned int &bits)
{
    const QStringList arguments = QStringList{VOutsideTool::fileArgument(in)} + formatOptions(channels, rate, bits)
                                  + QStringList{QStringLiteral("-D"), VOutsideTool::fileArgument(out)};
    return exec(exe(), arguments);
}

bool SoxProcess::resample(const QString &in, const QString &out, const unsigned int &channels,
                          const unsigned int &rate, const unsigned int &bits, const unsigned int &seconds)
{
    const QStringList arguments = QStringList{VOutsideTool::fileArgument(in)} + formatOptions(channels, rate, bits)
                                  + QStringList{VOutsideTool::fileArgument(out)} + keepFirstSeconds(seconds);
    return exec(exe(), arguments);
}

// Both files are declared as WAV, so sox does not go by their extensions; rate, channels and bits
// are not changed.
bool SoxProcess::trim(const QString &in, const QString &out, const unsigned int &seconds)
{
    const QStringList arguments = QStringList{QStringLiteral("-t"), QStringLiteral("wav"), VOutsideTool::fileArgument(in),
                                              QStringLiteral("-t"), QStringLiteral("wav"), VOutsideTool::fileArgument(out)}
                                  + keepFirstSeconds(seconds);
    return exec(exe(), arguments);
}

void SoxProcess::readFromStdOutput()
{
    QByteArray bytes = readAllStandardOutput();
    // Text ends at the first NUL byte, if there is one; the rest is dropped.
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    m_output = QString::fromLatin1(bytes);
    LOG_TRACE().noquote() << QStringLiteral("StdOutput: %1").arg(m_output);
}
