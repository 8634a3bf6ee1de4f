/*
 * Adds a name and an authorization flag to an ordinary action. The object name is the identifier
 * and stays separate from the visible text, so the constructor without a text still gives an
 * action that can be looked up.
 */
#include "vauthaction.h"

VAuthAction::VAuthAction(const QString &name, QObject *parent) : QAction(parent)
{
    setObjectName(name);
}

VAuthAction::VAuthAction(const QString &name, QObject *parent, const QString &text)
    : QAction(text, parent)
{
    setObjectName(name);
}

VAuthAction::VAuthAction(const QIcon &icon, const QString &name, QObject *parent,
                         const QString &text)
    : QAction(icon, text, parent)
{
    setObjectName(name);
}

bool VAuthAction::authorized() const
{
    return m_authorized;
}

void VAuthAction::setAuthorized(bool authorized)
{
    m_authorized = authorized;
}
