#pragma once

#include "va39001widgets.h"
#include "va39002_export.h"

// The VA39-001 controls and one more: the choice of J1 pins 1/20 (row 98).
class VA39002_EXPORT Va39002Widgets : public Va39001Widgets
{
    Q_OBJECT

public:
    explicit Va39002Widgets(CvnModel *model, QObject *parent = nullptr);
    ~Va39002Widgets() override;
};
