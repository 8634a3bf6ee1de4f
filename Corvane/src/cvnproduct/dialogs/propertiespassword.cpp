#include "propertiespassword.h"

#include "vsettings.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QStringList>

namespace {

// The factory password, salted and hashed.
const char DefaultHash[] = "74408de5255ec9f8ce5e48d37f7ee91e:"
                           "54e86251b50cb653803c3e96ec3076202fcfc6c336af997a8cfc487d02b750fd";
constexpr int SaltSize = 16;

} // namespace

namespace PropertiesPassword {

QString settingsKey()
{
    return QStringLiteral("ProductPropertiesDialog/passwordHash");
}

QString hashed(const QString &password, const QByteArray &salt)
{
    const QByteArray digest = QCryptographicHash::hash(salt + password.toUtf8(), QCryptographicHash::Sha256);
    return QString::fromLatin1(salt.toHex() + ':' + digest.toHex());
}

bool matches(const QString &typed)
{
    VSettings settings;
    QString stored = settings.value(settingsKey()).toString();
    if (stored.isEmpty())
        stored = QString::fromLatin1(DefaultHash);
    const QStringList parts = stored.split(QLatin1Char(':'));
    if (parts.size() != 2)
        return false;
    const QByteArray salt = QByteArray::fromHex(parts.at(0).toLatin1());
    return hashed(typed, salt) == stored.toLower();
}

void setPassword(const QString &password)
{
    QByteArray salt(SaltSize, Qt::Uninitialized);
    for (char &byte : salt)
        byte = char(QRandomGenerator::system()->bounded(256));
    VSettings settings;
    settings.setValue(settingsKey(), hashed(password, salt));
}

} // namespace PropertiesPassword
