#pragma once

#include "cvnproduct_export.h"
#include "graphicsectionpanel.h"

#include <QList>
#include <QMap>

class QLabel;

// The front face of a product with removable button legends. A product's front panel class
// names its legend rows, fills the four position tables in its constructor, calls this init
// first in its own and then places each legend with addButtonLegendComboBox.
class CVNPRODUCT_EXPORT FrontPanel : public GraphicSectionPanel
{
    Q_OBJECT

public:
    FrontPanel(CvnProductWidgets *productWidgets, const QString &name, QWidget *parent = nullptr);

    void init() override;
    // The report: the face picture; the comparison: both faces and a table of the legends.
    void output(QTextStream &stream, const SectionPanel *other) const override;
    using SectionPanel::output;
    bool cmp(const SectionPanel *other) const override;

    virtual int firstButtonLegendRow() const = 0;
    // Inclusive.
    virtual int lastButtonLegendRow() const = 0;

    // Puts the legend of a row on the face and its list of choices beside it.
    void addButtonLegendComboBox(const int &row);

    QMap<int, int> legendLine;
    QMap<int, int> legendColumn;
    QList<int> legendColumnX;
    QList<int> legendLineY;
    QLabel *noteLabel = nullptr;

private:
    bool legendsDiffer(const SectionPanel *other, int row) const;
};
