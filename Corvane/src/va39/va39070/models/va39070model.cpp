/*
 * Supplies names and a file path to Va39N70Model, which asks for them through virtual calls; the
 * reading of the tables stays inherited.
 */
#include "va39070model.h"

Va39070Model::Va39070Model(QObject *parent)
    : Va39N70Model(parent)
{
    setObjectName(QStringLiteral("Va39070Model"));
}

QString Va39070Model::productDescription() const
{
    return QStringLiteral("Audio Controller with RX Volume Controls");
}

QString Va39070Model::productModel() const
{
    return QStringLiteral("VA39-070");
}

QString Va39070Model::variantLevelTableFile() const
{
    return QString::fromLatin1(Va39070LevelTableFile);
}
