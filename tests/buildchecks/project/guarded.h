/*
 * Declares a signalling QObject behind an include guard, so repeated inclusion defines it once.
 */
#ifndef FIXTURE_GUARDED_H
#define FIXTURE_GUARDED_H

#include "fixtureguarded_export.h"

#include <QObject>

class FIXTUREGUARDED_EXPORT Guarded : public QObject
{
    Q_OBJECT
public:
    explicit Guarded(QObject *parent = nullptr);

signals:
    void happened();
};

#endif
