#include "boardrevision.h"

#include "cvnmodel.h"
#include "logger.h"
#include "lookuptable.h"

#include <QSettings>

QString BoardRevision::movedAddress(int row) const
{
    for (std::size_t i = 0; i < m_movedCount; ++i) {
        if (m_movedRows[i].row == row)
            return QString::fromLatin1(m_movedRows[i].address);
    }
    return QString();
}

void BoardRevision::readLevelTables(CvnModel *model, bool initial) const
{
    readLevelTableFile(model, QString::fromLatin1(m_levelTableFile), initial);
}

void BoardRevision::readLevelTableFile(CvnModel *model, const QString &file, bool initial)
{
    const QString path = model->productDataFileName(file);
    model->setProductDataFile(path);
    if (!initial)
        return;

    // The settings object stays on the first file: the legend lists always come from there.
    LOG_INFO() << "Reading" << path;
    QSettings settings(path, QSettings::IniFormat);
    const QList<LookUpTable *> tables = model->lookupTables();
    for (const QString &group : settings.childGroups()) {
        for (LookUpTable *table : tables) {
            if (table->groupName() == group) {
                table->setFileName(path);
                table->readData();
                break;
            }
        }
    }
}
