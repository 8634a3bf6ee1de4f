/*
 * Declares a QObject that lends out its Guarded child; the pointer guarded() returns dies with the
 * Panel.
 */
#pragma once

#include "fixtureguarded_export.h"
#include "guarded.h"

#include <QObject>

class FIXTUREGUARDED_EXPORT Panel : public QObject
{
    Q_OBJECT
public:
    explicit Panel(QObject *parent = nullptr);
    Guarded *guarded() const { return m_guarded; }

signals:
    void changed();

private:
    Guarded *m_guarded;
};
