#include "cvnjsonarraybuilder.h"

#include "cvnjsonfinishedbuilders_p.h"
#include "cvnjsonobjectbuilder.h"

using FinishedArrayBuilders = CvnJsonFinishedBuilders<CvnJsonArrayBuilder>;

CvnJsonArrayBuilder *CvnJson::newArrayBuilder()
{
    return newArrayBuilder(QVariantList());
}

CvnJsonArrayBuilder *CvnJson::newArrayBuilder(const QVariantList &list)
{
    return new CvnJsonArrayBuilder(list);
}

CvnJsonArrayBuilder::CvnJsonArrayBuilder(const QVariantList &list)
    : m_list(list)
{
    FinishedArrayBuilders::deleteAll();
}

CvnJsonArrayBuilder::~CvnJsonArrayBuilder()
{
    FinishedArrayBuilders::remove(this);
}

CvnJsonArrayBuilder *CvnJsonArrayBuilder::add(const QVariant &value)
{
    m_list.append(value);
    return this;
}

CvnJsonArrayBuilder *CvnJsonArrayBuilder::add(CvnJsonObjectBuilder *builder)
{
    return add(QVariant(builder->result()));
}

CvnJsonArrayBuilder *CvnJsonArrayBuilder::add(CvnJsonArrayBuilder *builder)
{
    return add(QVariant(builder->result()));
}

QVariantList CvnJsonArrayBuilder::result()
{
    FinishedArrayBuilders::add(this);
    return m_list;
}
