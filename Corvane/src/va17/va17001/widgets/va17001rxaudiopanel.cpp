/*
 * Stacks the RX level boxes that Va17001Widgets has already built, shading every second one. With
 * any other widgets object the page stays empty.
 */
#include "va17001rxaudiopanel.h"

#include "inputlevelgroupbox.h"
#include "va17001widgets.h"

#include <QVBoxLayout>

Va17001RxAudioPanel::Va17001RxAudioPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("va17rxaudiopanel"), parent)
{
    setTitle(QStringLiteral("Rx Audio Levels"));
    setIconName(QStringLiteral(":icons/rx"));
    if (auto *va17Widgets = qobject_cast<Va17001Widgets *>(productWidgets)) {
        for (int i = 0; i < va17Widgets->rxGroupBoxes.size(); ++i) {
            InputLevelGroupBox *box = va17Widgets->rxGroupBoxes.at(i);
            // Once the container has a parent, the Va17001Widgets destructor no longer deletes it.
            mainLayout->addWidget(box->container);
            box->setEvenrow(i % 2 == 0);
        }
    }
    mainLayout->addStretch(1);
}
