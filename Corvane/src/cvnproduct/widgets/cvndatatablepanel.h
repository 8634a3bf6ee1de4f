#pragma once

#include "cvnproduct_export.h"
#include "sectionpanel.h"

class CvnProduct;
class ScrollableGroupBox;

// The engineering view of a product's data, made only for the super user. So far it shows its
// caption; the data table and the memory-map tree are added to it separately.
class CVNPRODUCT_EXPORT CvnDataTablePanel : public SectionPanel
{
    Q_OBJECT

public:
    CvnDataTablePanel(CvnProduct *product, const QString &name, QWidget *parent = nullptr);

    bool isPrintable() const override;
    // The caption text of the box: product, data version and hardware configuration.
    QString caption() const;

public slots:
    void refresh();

private:
    CvnProduct *m_product = nullptr;
    ScrollableGroupBox *m_groupBox = nullptr;
};
