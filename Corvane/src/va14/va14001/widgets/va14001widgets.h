#pragma once

#include "cvnproductwidgets.h"
#include "va14001_export.h"

// The controls that the settings panel places on its installation picture.
class VA14001_EXPORT Va14001Widgets : public CvnProductWidgets
{
    Q_OBJECT

public:
    explicit Va14001Widgets(CvnModel *model, QObject *parent = nullptr);
    ~Va14001Widgets() override;

protected:
    // A slider whose default-level button shows from the start.
    void createSliderWithDefault(int row, const QString &name);
};

// The same and the microphone input level of the second hardware.
class VA14001_EXPORT Va14001Widgetsv2 : public Va14001Widgets
{
    Q_OBJECT

public:
    explicit Va14001Widgetsv2(CvnModel *model, QObject *parent = nullptr);
    ~Va14001Widgetsv2() override;
};
