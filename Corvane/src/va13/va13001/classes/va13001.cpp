/*
 * Assembles a product from a model, its widgets and two panels. The order counts: the widgets are
 * built on the model and the panels on the widgets, so createModel(), createWidgets() and
 * createPanel() have to run in that sequence. create() works as a factory, returning a new object
 * and leaving the one it is called on unchanged. The interface, command and change hooks do
 * nothing.
 */
#include "va13001.h"

#include "connectormappanel.h"
#include "va13001connectormappanel.h"
#include "va13001frontpanel.h"
#include "va13001model.h"
#include "va13001widgets.h"

Va13001::Va13001() = default;

Va13001::~Va13001() = default;

// The new product has no parent here, so it is up to the caller to delete it.
CvnProduct *Va13001::create()
{
    auto *product = new Va13001;
    product->afterCreated();
    return product;
}

void Va13001::createModel()
{
    model = new Va13001Model(this);
}

void Va13001::createWidgets()
{
    widgets = new Va13001Widgets(model, this);
}

void Va13001::createProductInterface()
{
}

void Va13001::createPanel(const int &index)
{
    switch (index) {
    case FrontPanelId:
        addPanel(new Va13001FrontPanel(widgets));
        break;
    case ConnectorMapPanelId:
        addPanel(new Va13001ConnectorMapPanel(widgets));
        break;
    default:
        break;
    }
}

int Va13001::panelCount()
{
    return PanelCount;
}

ConnectorMapPanel *Va13001::connectorMapPanel() const
{
    // value() answers null while the list is shorter.
    return qobject_cast<ConnectorMapPanel *>(panels.value(ConnectorMapPanelId));
}

QString Va13001::iconName() const
{
    return QStringLiteral(":icons/va13001");
}

bool Va13001::isProgrammable()
{
    return false;
}

QVariant Va13001::runCommand(const QStringList &)
{
    return QVariant();
}

void Va13001::onModelDataChanged(const QModelIndex &, const QModelIndex &)
{
}

void Va13001::onWidgetValueChanged(const int &)
{
}
