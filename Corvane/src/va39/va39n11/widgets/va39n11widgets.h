#pragma once

#include "va39001widgets.h"
#include "va39n11_export.h"

// The VA39-001's controls and reactions, as the VA39-N11 and the products built on it show them.
class VA39N11_EXPORT Va39N11Widgets : public Va39001Widgets
{
    Q_OBJECT

public:
    explicit Va39N11Widgets(CvnModel *model, QObject *parent = nullptr);
    ~Va39N11Widgets() override;
};
