#pragma once

#include "vacore_export.h"

// Shows the wait cursor for as long as the object lives. Without a GUI application (a console
// tool) there is no cursor to change and it does nothing.
class VACORE_EXPORT VWaitCursor
{
public:
    VWaitCursor();
    ~VWaitCursor();
    VWaitCursor(const VWaitCursor &) = delete;
    VWaitCursor &operator=(const VWaitCursor &) = delete;

private:
    bool m_active;
};
