/*
 * Adds sliders for the ICS level rows to the controls inherited from Va39001Widgets. The
 * constructor gathers the rows, with a fourth one if researchMode() allows it, then creates and
 * adjusts one slider for each.
 */
#include "va39090widgets.h"

#include "cvnoptions.h"
#include "cvnslider.h"
#include "va39090model.h"

#include <QLabel>

Va39090Widgets::Va39090Widgets(CvnModel *model, QObject *parent)
    : Va39001Widgets(model, parent)
{
    QList<int> rows{Va39090Model::IcsOutputLevelRow, Va39090Model::IcsInput1LevelRow, Va39090Model::IcsInput2LevelRow};
    if (researchMode())
        rows << Va39090Model::IcsType1LoadsLevelRow;
    for (int row : rows) {
        CvnWidget *control = createWidget(SliderWidget, row, QStringLiteral("Va39090IcsLevelSlider"), nullptr);
        // A failed row is skipped so that the remaining sliders are still made.
        if (!control)
            continue;
        // Searches direct children only, so a label of that name deeper inside is not matched.
        if (auto *name2 = control->findChild<QLabel *>(QStringLiteral("name2label"), Qt::FindDirectChildrenOnly))
            name2->setVisible(true);
        // The default button shows from the start, not only once the row comes back from
        // unselectable.
        if (auto *slider = qobject_cast<CvnSlider *>(control)) {
            slider->showDefaultButton = true;
            slider->setControlVisibility(true);
        }
    }
}

Va39090Widgets::~Va39090Widgets() = default;

bool Va39090Widgets::researchMode()
{
    // Missing options count as normal mode.
    return g_cvnOptions && (g_cvnOptions->flags() & CvnOptions::SuperUser);
}
