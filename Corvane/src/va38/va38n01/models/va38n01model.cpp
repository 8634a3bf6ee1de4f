/*
 * Changes only the object name, description and model code; rows, addresses and loading stay those
 * of the inherited Va38001Model.
 */
#include "va38n01model.h"

Va38N01Model::Va38N01Model(QObject *parent)
    : Va38001Model(parent)
{
    setObjectName(QStringLiteral("Va38N01Model"));
}

Va38N01Model::~Va38N01Model() = default;

QString Va38N01Model::productDescription() const
{
    return QStringLiteral("Dual Audio Controller - NVG");
}

QString Va38N01Model::productModel() const
{
    return QStringLiteral("VA38-N01");
}
