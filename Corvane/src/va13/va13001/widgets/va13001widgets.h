#pragma once

#include "cvnproductwidgets.h"
#include "va13001_export.h"

class CvnModel;

// The VA13-001's six legend controls, "buttonLegend0" to "buttonLegend5" for rows 1 to 6.
class VA13001_EXPORT Va13001Widgets : public CvnProductWidgets
{
    Q_OBJECT

public:
    // Legends of at most five characters.
    static constexpr int MaxLegendSize = 5;

    explicit Va13001Widgets(CvnModel *model, QObject *parent = nullptr);
    ~Va13001Widgets() override;
};
