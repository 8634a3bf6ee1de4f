#include "cvnjsonobjectbuilder.h"

#include "cvnjsonarraybuilder.h"
#include "cvnjsonfinishedbuilders_p.h"

using FinishedObjectBuilders = CvnJsonFinishedBuilders<CvnJsonObjectBuilder>;

CvnJsonObjectBuilder *CvnJson::newObjectBuilder()
{
    return newObjectBuilder(QVariantMap());
}

CvnJsonObjectBuilder *CvnJson::newObjectBuilder(const QVariantMap &map)
{
    return new CvnJsonObjectBuilder(map);
}

CvnJsonObjectBuilder::CvnJsonObjectBuilder(const QVariantMap &map)
    : m_map(map)
{
    FinishedObjectBuilders::deleteAll();
}

CvnJsonObjectBuilder::~CvnJsonObjectBuilder()
{
    FinishedObjectBuilders::remove(this);
}

CvnJsonObjectBuilder *CvnJsonObjectBuilder::set(const QString &key, const QVariant &value)
{
    m_map.insert(key, value);
    return this;
}

CvnJsonObjectBuilder *CvnJsonObjectBuilder::set(const QString &key, CvnJsonObjectBuilder *builder)
{
    return set(key, QVariant(builder->result()));
}

CvnJsonObjectBuilder *CvnJsonObjectBuilder::set(const QString &key, CvnJsonArrayBuilder *builder)
{
    return set(key, QVariant(builder->result()));
}

QVariantMap CvnJsonObjectBuilder::result()
{
    FinishedObjectBuilders::add(this);
    return m_map;
}
