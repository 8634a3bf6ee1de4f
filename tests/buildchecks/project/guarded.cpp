/*
 * Hands the parent to QObject, which then deletes this object with it.
 */
#include "guarded.h"

Guarded::Guarded(QObject *parent) : QObject(parent) {}
