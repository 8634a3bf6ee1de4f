#include "panel.h"

Panel::Panel(QObject *parent) : QObject(parent), m_guarded(new Guarded(this)) {}
