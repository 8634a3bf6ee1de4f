#include "lightingpanel.h"

#include "cvnwidget.h"
#include "scrollablegroupbox.h"

#include <QVBoxLayout>

LightingPanel::LightingPanel(CvnProductWidgets *productWidgets, const int &row, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("lightingpanel"), parent),
      row(row)
{
    setTitle(QStringLiteral("Lighting Voltage"));
    group = QStringLiteral("Lighting");
    setIconName(QStringLiteral(":icons/lighting"));
    QVBoxLayout *layout = vboxFactory();
    if (CvnWidget *control = widget(row))
        layout->addWidget(control);
    auto *box = new ScrollableGroupBox(this, QStringLiteral("Lighting Voltage"), layout, QString());
    mainLayout->addWidget(box, 0);
    mainLayout->addStretch(1);
}
