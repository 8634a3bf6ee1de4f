/*
 * Gives the VA39-071 a widgets type of its own that overrides nothing but the destructor.
 */
#pragma once

#include "va39071_export.h"
#include "va39090widgets.h"

// The VA39-071's controls: the VA39-090's.
class VA39071_EXPORT Va39071Widgets : public Va39090Widgets
{
    Q_OBJECT

public:
    explicit Va39071Widgets(CvnModel *model, QObject *parent = nullptr);
    ~Va39071Widgets() override;
};
