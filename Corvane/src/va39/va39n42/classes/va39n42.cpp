/*
 * Assembles the product from the VA39-002 with a model and two panels of its own, and trims the
 * base pin page before adding it. Panel ids not handled here go to the base.
 */
#include "va39n42.h"

#include "cvnwidget.h"
#include "scrollablegroupbox.h"
#include "va39n42model.h"
#include "va39n42panels.h"

Va39N42::Va39N42() = default;

Va39N42::~Va39N42() = default;

CvnProduct *Va39N42::create()
{
    // afterCreated runs on the finished object, when virtual calls reach this class's overrides.
    auto *product = new Va39N42;
    product->afterCreated();
    return product;
}

void Va39N42::createModel()
{
    model = new Va39N42Model(this);
}

void Va39N42::createPanel(const int &index)
{
    switch (index) {
    case FrontPanelId:
        addPanel(new Va39N42FrontPanel(widgets));
        break;
    case PinConfigurationPanelId: {
        auto *pins = new Va39002PinConfigPanel(widgets);
        pins->multiFunctionSwitchBox->setVisible(false);
        if (CvnWidget *pin6 = pins->widget(Va39N42Model::J2Pin6Row)) {
            // The widgets object shows a control again whenever its row changes: the page keeps
            // this one in a hidden holder instead.
            auto *holder = new QWidget(pins);
            holder->setVisible(false);
            // The pin stays a descendant of the page, but a hidden parent keeps it off the screen
            // even after setVisible(true) on the pin itself.
            pin6->setParent(holder);
            pin6->setVisible(false);
        }
        addPanel(pins);
        break;
    }
    case ConnectorMapPanelId:
        addPanel(new Va39N42ConnectorMapPanel(widgets));
        break;
    default:
        Va39002::createPanel(index);
        break;
    }
}
