#pragma once

#include "cvnproduct_export.h"

#include "cvnjson.h"

#ifndef Q_MOC_RUN
#include <QVariant>
#include <QtGlobal>
#endif

class CvnJsonObjectBuilder;

// Builds one JSON array (a QVariantList) by chained add calls. Made by CvnJson::newArrayBuilder;
// the caller owns it until result() is taken, then the module does (see cvnjson.h).
class CVNPRODUCT_EXPORT CvnJsonArrayBuilder
{
public:
    ~CvnJsonArrayBuilder();

    CvnJsonArrayBuilder *add(const QVariant &value);
    // Appends the other builder's result, which hands that builder to the module.
    CvnJsonArrayBuilder *add(CvnJsonObjectBuilder *builder);
    CvnJsonArrayBuilder *add(CvnJsonArrayBuilder *builder);

    QVariantList result();

private:
    explicit CvnJsonArrayBuilder(const QVariantList &list);
    Q_DISABLE_COPY(CvnJsonArrayBuilder)

    friend CvnJsonArrayBuilder *CvnJson::newArrayBuilder(const QVariantList &list);

    QVariantList m_list;
};
