/*
 * Derives from Base, so its users need base.h as well.
 */
#pragma once

#include <QObject>
#include "base.h"

struct Open : Base
{
};
