// Configuration data files of the product model (INI and JSON forms).

#include "cvnmodel.h"

#include <QSettings>

bool CvnModel::readFile(const QString &)
{
    return false;
}

bool CvnModel::writeFile(const QString &, const bool &)
{
    return false;
}

void CvnModel::readData(QSettings &)
{
}

void CvnModel::writeData(QSettings &)
{
}

void CvnModel::fromJsonObject(const QJsonObject &)
{
}

QJsonObject CvnModel::toJsonObject() const
{
    return QJsonObject();
}

QString CvnModel::readValue(const QSettings &, const QString &, const int &) const
{
    return QString();
}

bool CvnModel::newFile()
{
    return false;
}

QString CvnModel::productName(const QString &)
{
    return QString();
}

int CvnModel::CorvaneVersion(const QString &)
{
    return 0;
}
