/*
 * Adds to the VA17-300's page once that is built, so the base init has to come first: the caution
 * then lands below the trigger lines and the priority control. The super user setting is read here
 * once, when the page is made.
 */
#include "va17600j1connectorpanel.h"

#include "scrollablegroupbox.h"
#include "va17600j1model.h"

#include <QLabel>
#include <QVBoxLayout>

void Va17600J1ConnectorPanel::init()
{
    Va17300ConnectorPanel::init();
    if (!Va17600J1Model::superUser())
        j1ContactsBox->hide();
    noteLabel = new QLabel(QStringLiteral("<b>Caution:</b> To ensure proper product operation, both configuration "
                                          "ports (J2 and J4) must have the Message Trigger Priority check box set to "
                                          "the same selection."),
                           this);
    noteLabel->setObjectName(QStringLiteral("noteLabel"));
    noteLabel->setWordWrap(true);
    triggerLayout->addWidget(noteLabel);
}
