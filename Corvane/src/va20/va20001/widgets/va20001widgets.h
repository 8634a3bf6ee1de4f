#pragma once

#include "cvnproductwidgets.h"
#include "va20001_export.h"

// The controls of the intercom panel and the comment of the main panel. The phones table never
// changes, so the sliders keep their ranges.
class VA20001_EXPORT Va20001Widgets : public CvnProductWidgets
{
    Q_OBJECT

public:
    // The audio systems table's column of company, model and both levels.
    static constexpr int IntercomTextColumn = 13;

    explicit Va20001Widgets(CvnModel *model, QObject *parent = nullptr);
    ~Va20001Widgets() override;
};
