#pragma once

#include "cvnproduct_export.h"
#include "sectionpanel.h"

class PixMapWidget;

// A page with a picture of how to connect the product for programming. The pictures are
// resources named after the product's model code; setup pages are not part of the reports.
class CVNPRODUCT_EXPORT SetupSectionPanel : public SectionPanel
{
    Q_OBJECT

public:
    // Needs the widgets object and its model: the picture name holds the model code.
    SetupSectionPanel(CvnProductWidgets *productWidgets, const QString &name, QWidget *parent = nullptr);

    // Stores the name and shows that picture.
    void setRenderingPixMapName(const QString &name) override;
    bool isPrintable() const override;

    PixMapWidget *pixMapWidget = nullptr;

protected:
    // ":/images/<model code><suffix>".
    QString pictureName(const QString &suffix) const;
};

// The setup page of the VA43 cables.
class CVNPRODUCT_EXPORT Setup1SectionPanel : public SetupSectionPanel
{
    Q_OBJECT

public:
    explicit Setup1SectionPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
};

// The setup page of the USB programming cable.
class CVNPRODUCT_EXPORT Setup2SectionPanel : public SetupSectionPanel
{
    Q_OBJECT

public:
    explicit Setup2SectionPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
};
