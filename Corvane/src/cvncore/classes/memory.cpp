#include "memory.h"

namespace {
constexpr int HexBase = 16;
constexpr int MinimumIntDigits = 2;
} // namespace

QString Memory::ByteToHexString(const unsigned char &value)
{
    return QString::number(value, HexBase).toUpper();
}

QString Memory::IntToHexString(const int &value)
{
    return QStringLiteral("%1").arg(value, MinimumIntDigits, HexBase, QLatin1Char('0')).toUpper();
}

int Memory::HexStringToInt(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, HexBase);
    return ok ? value : 0;
}

QString Memory::ByteArrayToHexString(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex().toUpper());
}

QByteArray Memory::HexStringToByteArray(const QString &text)
{
    return QByteArray::fromHex(text.toLatin1());
}
