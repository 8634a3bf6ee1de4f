#pragma once

#include "cvnwidget.h"
#include "sectionpanel.h"

#ifndef Q_MOC_RUN
#include <QList>
#include <QVBoxLayout>
#endif

// What the VA39-001's pages share in laying out their rows.
namespace Va39001PanelRows {

// Adds the controls the widgets object made for the rows, in order (a row without one is
// skipped); the rows named odd get the other shade.
inline void addRows(const SectionPanel *panel, QVBoxLayout *layout, const QList<int> &rows,
                    const QList<int> &oddRows = QList<int>())
{
    for (const int row : rows) {
        CvnWidget *control = panel->widget(row);
        if (!control)
            continue;
        if (oddRows.contains(row))
            control->setEvenrow(false);
        layout->addWidget(control);
    }
}

} // namespace Va39001PanelRows
