#include "va39001model.h"

#include <QSettings>

// Rows and recorded alerts in a configuration data file.

void Va39001Model::writeData(QSettings &settings)
{
    CvnModel::writeData(settings);
}

void Va39001Model::readData(QSettings &settings)
{
    CvnModel::readData(settings);
}

void Va39001Model::readV0Data(QSettings &)
{
}
