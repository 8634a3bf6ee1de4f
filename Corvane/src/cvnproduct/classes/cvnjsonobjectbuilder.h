#pragma once

#include "cvnproduct_export.h"

#include "cvnjson.h"

#ifndef Q_MOC_RUN
#include <QString>
#include <QVariant>
#include <QtGlobal>
#endif

class CvnJsonArrayBuilder;

// Builds one JSON object (a QVariantMap) by chained set calls. Made by CvnJson::newObjectBuilder;
// the caller owns it until result() is taken, then the module does (see cvnjson.h).
class CVNPRODUCT_EXPORT CvnJsonObjectBuilder
{
public:
    ~CvnJsonObjectBuilder();

    CvnJsonObjectBuilder *set(const QString &key, const QVariant &value);
    // Stores the other builder's result, which hands that builder to the module.
    CvnJsonObjectBuilder *set(const QString &key, CvnJsonObjectBuilder *builder);
    CvnJsonObjectBuilder *set(const QString &key, CvnJsonArrayBuilder *builder);

    QVariantMap result();

private:
    explicit CvnJsonObjectBuilder(const QVariantMap &map);
    Q_DISABLE_COPY(CvnJsonObjectBuilder)

    friend CvnJsonObjectBuilder *CvnJson::newObjectBuilder(const QVariantMap &map);

    QVariantMap m_map;
};
