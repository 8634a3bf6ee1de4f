#pragma once

// A front panel over the test model's four legend rows: it names the rows and puts each
// legend's choices on the face when initialised. A deriving panel fills the position tables.

#include "cvnproductwidgets.h"
#include "frontpanel.h"
#include "testmodel.h"

#ifndef Q_MOC_RUN
#include <QString>
#endif

namespace PanelTest {

constexpr int FirstLegend = TestModel::FirstTextRow; // Legend_0 .. Legend_3
constexpr int LastLegend = TestModel::FirstTextRow + 3;

class LegendFrontPanel : public FrontPanel
{
public:
    LegendFrontPanel(CvnProductWidgets *widgets, const QString &picture)
        : FrontPanel(widgets, QStringLiteral("frontpanel"))
    {
        backgroundPixmap = picture;
    }
    int firstButtonLegendRow() const override { return FirstLegend; }
    int lastButtonLegendRow() const override { return LastLegend; }
    void init() override
    {
        FrontPanel::init();
        for (int row = firstButtonLegendRow(); row <= lastButtonLegendRow(); ++row)
            addButtonLegendComboBox(row);
    }
};

} // namespace PanelTest
