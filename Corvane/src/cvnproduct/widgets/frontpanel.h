#pragma once

#include "cvnproduct_export.h"
#include "graphicsectionpanel.h"

#ifndef Q_MOC_RUN
#include <QList>
#include <QMap>
#include <QPointF>
#endif

class CvnKnob;
class CvnRotaryKnob;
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

protected:
    // For the virtual panels whose switches and knobs are live controls on the picture: each
    // control placed and its item added to the scene; a row without its control is skipped.
    // The lever pictures in the switch's colour: up, down and, with three positions, centre,
    // picture i drawn with offset i.
    void placeToggleSwitch(int row, const QString &colour, const QPointF &place, int positions, int width,
                           const QList<QPointF> &offsets);
    // The named picture (":/images/<picture>") scaled to width; the knob, or null without one.
    CvnKnob *placeKnob(int row, const QString &picture, const QPointF &place, int width);
    // The transmit selector with one stop and one LED place per position, drawn with the named
    // picture (":/images/<picture>"); null without one.
    CvnRotaryKnob *placeSelector(int row, const QPointF &place, int width, int ledWidth, const QList<double> &stops,
                                 const QList<QPointF> &leds, const QString &picture = QStringLiteral("txknob"));
    // Legends from the first to lastRow enabled when not locked, the hint shown with them.
    void lockLegends(int lastRow, bool locked);
    // The edit values of rows first to last alike in both panels' models.
    bool sameRows(const SectionPanel *other, int first, int last) const;
    // "Toggle Switches and Volume Knobs": rows first to last, printed or compared row by row.
    void outputSwitchesAndKnobs(QTextStream &stream, const SectionPanel *other, int first, int last) const;
    // The same under another heading (HTML, put in an h3).
    void outputRowSection(QTextStream &stream, const SectionPanel *other, const QString &heading, int first,
                          int last) const;

private:
    bool valuesDiffer(const SectionPanel *other, int row) const;
};
