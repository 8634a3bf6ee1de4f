#include "cvnoptionsettings.h"

#include "vcore.h"

#include <QCoreApplication>

CvnOptionSettings::CvnOptionSettings(QObject *parent)
    : QSettings(optionsFileName(), QSettings::IniFormat, parent)
{
}

QString CvnOptionSettings::optionsFileName()
{
    return VCore::programPath(QCoreApplication::organizationName() + QStringLiteral("/CorvaneOptions.ini"));
}
