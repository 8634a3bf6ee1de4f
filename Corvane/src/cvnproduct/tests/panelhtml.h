#pragma once

#include "sectionpanel.h"

#ifndef Q_MOC_RUN
#include <QString>
#include <QTextStream>
#endif

// A panel's section of the reports: the report form when other is the panel itself.
inline QString panelHtml(const SectionPanel &panel, const SectionPanel *other)
{
    QString html;
    QTextStream stream(&html);
    panel.output(stream, other);
    stream.flush();
    return html;
}
