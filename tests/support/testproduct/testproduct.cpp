#include "testproduct.h"

#include "cvnproductwidgets.h"
#include "scrollablegroupbox.h"
#include "sc18im700.h"
#include "sectionpanel.h"
#include "testmodel.h"
#include "vclassfactory.h"

#include <QVBoxLayout>

namespace {

struct PanelSpec
{
    const char *name;
    const char *title;
};

const PanelSpec panelSpecs[] = {
    {"PinConfigurationPanel", "Pin Configuration"},
    {"LevelsPanel", "Levels"},
};

} // namespace

TestProductBoard::TestProductBoard(QObject *parent)
    : Subassembly(parent)
{
    setBusController(new SC18IM700(QStringLiteral("U1")));
    addDevice(Device::TypeCAT24AA02, HeaderBus, HeaderAddress, QStringLiteral("U2"));
    addDevice(Device::TypeISL22343, PotentiometerBus, PotentiometerAddress, QStringLiteral("U3"));
}

QString TestProductBoard::name() const
{
    return QStringLiteral("Test Board");
}

TestProductInterface::TestProductInterface(QObject *parent)
    : ProductInterface(parent)
{
    addSubassembly(new TestProductBoard(this));
}

TestProduct::TestProduct() = default;

int TestProduct::registerClass()
{
    return VClassFactory::registerClass<TestProduct>();
}

QString TestProduct::imageFile()
{
    return QStringLiteral(CORVANE_TESTPRODUCT_IMAGE);
}

CvnProduct *TestProduct::create()
{
    auto *product = new TestProduct;
    product->afterCreated();
    return product;
}

void TestProduct::createModel()
{
    model = new TestModel(this);
}

void TestProduct::createWidgets()
{
    widgets = new CvnProductWidgets(model, this);
}

void TestProduct::createProductInterface()
{
    productInterface = new TestProductInterface(this);
}

void TestProduct::createPanel(const int &index)
{
    if (index < 0 || index >= panelCount())
        return;
    auto *panel = new SectionPanel(widgets, QLatin1String(panelSpecs[index].name));
    panel->setTitle(QLatin1String(panelSpecs[index].title));
    auto *box = new ScrollableGroupBox(panel, panel->title, SectionPanel::vboxFactory(),
                                       QStringLiteral("%1GroupBox").arg(panel->objectName()));
    panel->mainLayout->addWidget(box);
    panel->mainLayout->addStretch(1);
    addPanel(panel);
}

int TestProduct::panelCount()
{
    return int(sizeof(panelSpecs) / sizeof(panelSpecs[0]));
}

QString TestProduct::iconName() const
{
    return QStringLiteral(":images/testproduct");
}

ScrollableGroupBox *TestProduct::groupBox(const QString &panelName) const
{
    SectionPanel *panel = sectionWidget(panelName);
    return panel ? panel->findChild<ScrollableGroupBox *>(panelName + QStringLiteral("GroupBox")) : nullptr;
}
