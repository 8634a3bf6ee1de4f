#pragma once

#include "va39002widgets.h"
#include "va40002_export.h"

// The VA39-002 controls and one more: the pilot's emergency radio pair (row 101).
class VA40002_EXPORT Va40002Widgets : public Va39002Widgets
{
    Q_OBJECT

public:
    explicit Va40002Widgets(CvnModel *model, QObject *parent = nullptr);
    ~Va40002Widgets() override;
};
