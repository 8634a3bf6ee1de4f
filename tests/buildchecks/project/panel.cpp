/*
 * Panel parents its Guarded to itself, so the local Panel's destruction deletes both.
 */
#include "panel.h"
#include "panelclasses.h"

#include <cstdio>

Panel::Panel(QObject *parent) : QObject(parent), m_guarded(new Guarded(this)) {}

void printPanelClasses()
{
    Panel panel;
    std::printf("%s %s\n", panel.metaObject()->className(), panel.guarded()->metaObject()->className());
}
