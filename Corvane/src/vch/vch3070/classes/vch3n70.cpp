/*
 * Replaces the model and the connector map panel of the VCH3-070; requests for other panels go up
 * to Vch3070, which hands those it does not make to Vch3001.
 */
#include "vch3n70.h"

#include "vch3070connectormappanel.h"
#include "vch3n70model.h"

Vch3N70::Vch3N70() = default;

Vch3N70::~Vch3N70() = default;

CvnProduct *Vch3N70::create()
{
    auto *product = new Vch3N70;
    product->afterCreated();
    return product;
}

void Vch3N70::createModel()
{
    model = new Vch3N70Model(this);
}

void Vch3N70::createPanel(const int &index)
{
    if (index == ConnectorMapPanelId)
        addPanel(new Vch3N70ConnectorMapPanel(widgets));
    else
        Vch3070::createPanel(index);
}
