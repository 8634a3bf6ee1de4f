#pragma once

#include "cvnproductwidgets.h"
#include "va15805_export.h"

// The controls of the settings panel. The two level sliders follow the tables that the chosen
// headset and intercom give them.
class VA15805_EXPORT Va15805Widgets : public CvnProductWidgets
{
    Q_OBJECT

public:
    explicit Va15805Widgets(CvnModel *model, QObject *parent = nullptr);
    ~Va15805Widgets() override;

public slots:
    void onModelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight) override;

private:
    // A slider whose default-level button shows from the start.
    void createSliderWithDefault(int row, const QString &name);
    // The slider of the level row takes the range of the row's current table.
    void rangeSlider(int levelRow);
};
