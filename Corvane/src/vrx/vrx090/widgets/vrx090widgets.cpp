/*
 * Adds one slider for each ICS level row to the controls the base constructor makes, and tells
 * callers whether the engineering settings are on. The ICS page picks these sliders up by the same
 * row numbers.
 */
#include "vrx090widgets.h"

#include "cvnoptions.h"
#include "cvnslider.h"
#include "vrx090model.h"

#include <QLabel>

Vrx090Widgets::Vrx090Widgets(CvnModel *model, QObject *parent)
    : Vrx001Widgets(model, parent)
{
    QList<int> rows{Vrx090Model::IcsOutputLevelRow, Vrx090Model::IcsInput1LevelRow, Vrx090Model::IcsInput2LevelRow};
    if (researchMode())
        rows << Vrx090Model::IcsType1LoadsLevelRow;
    for (int row : rows) {
        CvnWidget *control = createWidget(SliderWidget, row, QStringLiteral("Va39090IcsLevelSlider"), nullptr);
        if (!control)
            continue;
        // Only direct children count, so a label of that name nested deeper is not touched.
        if (auto *name2 = control->findChild<QLabel *>(QStringLiteral("name2label"), Qt::FindDirectChildrenOnly))
            name2->setVisible(true);
        if (auto *slider = qobject_cast<CvnSlider *>(control)) {
            slider->showDefaultButton = true;
            slider->setControlVisibility(true);
        }
    }
}

Vrx090Widgets::~Vrx090Widgets() = default;

bool Vrx090Widgets::researchMode()
{
    // Without an options object the answer is false, which leaves the type-1 row out.
    return g_cvnOptions && (g_cvnOptions->flags() & CvnOptions::SuperUser);
}
