#pragma once

#include "cvnproduct_export.h"

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QString>
#endif

// The password that guards the product properties dialog. It is kept in the settings file as a
// salted SHA-256 hash ("salt:hash", both hex); without a setting the factory password applies,
// whose hash alone is in the program. Typed passwords are compared and never stored here.
namespace PropertiesPassword {

// Settings key of the stored hash.
CVNPRODUCT_EXPORT QString settingsKey();
// True when the text is the password, compared exactly (case and blanks count).
CVNPRODUCT_EXPORT bool matches(const QString &typed);
// The stored form of a password with the given salt.
CVNPRODUCT_EXPORT QString hashed(const QString &password, const QByteArray &salt);
// Stores a new password under a fresh random salt.
CVNPRODUCT_EXPORT void setPassword(const QString &password);

} // namespace PropertiesPassword
