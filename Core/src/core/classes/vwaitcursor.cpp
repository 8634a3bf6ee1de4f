#include "vwaitcursor.h"

#include <QCursor>
#include <QGuiApplication>

VWaitCursor::VWaitCursor()
    : m_active(qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr)
{
    if (m_active)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

VWaitCursor::~VWaitCursor()
{
    if (m_active)
        QGuiApplication::restoreOverrideCursor();
}
