#pragma once

#include "cvnwidget.h"
#include "scrollablegroupbox.h"
#include "sectionpanel.h"

#ifndef Q_MOC_RUN
#include <QLabel>
#include <QList>
#include <QVBoxLayout>
#endif

// What the VA38-001's pages share in laying out their rows.
namespace Va38001PanelRows {

inline void setUp(SectionPanel *panel, const QString &title, const QString &group, const QString &icon)
{
    panel->setTitle(title);
    panel->group = group;
    panel->setIconName(icon);
}

// Adds the controls the widgets object made for the rows, in order (a row without one is
// skipped); the rows named odd get the other shade, the rest keep the even one.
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

// A column of level rows shaded by row number: even rows even, odd rows odd.
inline void addShadedRows(const SectionPanel *panel, QVBoxLayout *layout, const QList<int> &rows)
{
    for (const int row : rows) {
        CvnWidget *control = panel->widget(row);
        if (!control)
            continue;
        control->setEvenrow(row % 2 == 0);
        layout->addWidget(control);
    }
}

inline QLabel *label(const QString &text, const QString &name, QWidget *parent = nullptr)
{
    auto *made = new QLabel(text, parent);
    made->setObjectName(name);
    return made;
}

inline QLabel *ratedLevelLabel(const QString &text, QWidget *parent = nullptr)
{
    return label(text, QStringLiteral("ratedlevelLabel"), parent);
}

// A rich-text note; its links switch pages through the panel's own signal.
inline QLabel *noteLabel(SectionPanel *panel, const QString &text)
{
    QLabel *note = label(text, QStringLiteral("noteLabel"));
    note->setTextFormat(Qt::RichText);
    note->setWordWrap(true);
    QObject::connect(note, &QLabel::linkActivated, panel, &SectionPanel::linkActivated);
    return note;
}

inline ScrollableGroupBox *addGroup(SectionPanel *panel, const QString &title, QLayout *layout,
                                    const QString &name = QString(), int stretch = 0)
{
    auto *box = new ScrollableGroupBox(panel, title, layout, name);
    panel->mainLayout->addWidget(box, stretch);
    return box;
}

} // namespace Va38001PanelRows
