#pragma once

#include "vawidgets_export.h"

#ifndef Q_MOC_RUN
#include <QAction>
#endif

// An action of the record tool bars: named by its object name, and shown and enabled only while
// it is authorized.
class VAWIDGETS_EXPORT VAuthAction : public QAction
{
    Q_OBJECT

public:
    VAuthAction(const QString &name, QObject *parent);
    VAuthAction(const QString &name, QObject *parent, const QString &text);
    VAuthAction(const QIcon &icon, const QString &name, QObject *parent, const QString &text);

    bool authorized() const;
    void setAuthorized(bool authorized);

private:
    bool m_authorized = true;
};
