#pragma once

// A product's controls and its virtual front panel as the product lays them out, without the
// product: the panel made and laid out first, then a new file shown on it. Header only: its
// users link their plug-in, cvnproduct and cvnwidgets.

#include "cvnbuttonlegend.h"
#include "cvngraphicspixmapwidget.h"
#include "productcontrols.h"
#include "sectionpanel.h"

#ifndef Q_MOC_RUN
#include <QImage>
#include <QTextStream>
#endif

namespace CorvaneTest {

template <typename Model, typename Widgets, typename Panel> struct FrontPanelControls
{
    FrontPanelControls() : panel(controls.widgets.get())
    {
        panel.init();
        controls.model.newFile();
    }

    CvnButtonLegend *legend(int row) const { return qobject_cast<CvnButtonLegend *>(controls.widgets->widget(row)); }
    void set(int row, const QVariant &value) { controls.model.setData(controls.value(row), value, Qt::EditRole); }
    // The panel's report section: printed when other is the panel itself, else compared.
    QString report(const SectionPanel *other) const
    {
        QString html;
        QTextStream stream(&html);
        panel.output(stream, other);
        stream.flush();
        return html;
    }

    ProductControls<Model, Widgets> controls;
    Panel panel;
};

// The picture a switch, knob or selector shows now.
inline QImage shownPicture(const CvnGraphicsPixMapWidget *control)
{
    return control->item->pixmap().toImage();
}

} // namespace CorvaneTest
