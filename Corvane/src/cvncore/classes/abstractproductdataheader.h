#pragma once

#include "cvncore_export.h"

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QObject>
#endif

class QTextStream;

// Base of the headers a product keeps in its memory: the product data header and the data and
// message headers of product plug-ins. A header is parsed from and written to a byte image.
class CVNCORE_EXPORT AbstractProductDataHeader : public QObject
{
    Q_OBJECT

public:
    explicit AbstractProductDataHeader(QObject *parent = nullptr);

    bool operator==(const AbstractProductDataHeader &other) const;
    bool operator!=(const AbstractProductDataHeader &other) const;
    // Copies the fields that copy() copies; the object itself stays the same QObject.
    void operator=(const AbstractProductDataHeader &other);

    virtual void clear();
    virtual QByteArray data() = 0;
    virtual bool isValid() const;
    virtual bool setData(const QByteArray &image) = 0;
    virtual int size() const = 0;
    virtual bool isEqual(const AbstractProductDataHeader &other) const = 0;
    virtual void copy(const AbstractProductDataHeader &other) = 0;
    virtual QTextStream &output(QTextStream &stream) const = 0;

signals:
    void changed();
    void cleared();

protected:
    // The last image given to setData; valid only says that it was long enough to parse.
    QByteArray m_rawData;
    bool m_valid = false;
};
