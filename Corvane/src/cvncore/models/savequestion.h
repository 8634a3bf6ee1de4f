#pragma once

#include "cvncore_export.h"

#ifndef Q_MOC_RUN
#include <QString>
#endif

#include <functional>

// The question the editable tables ask before their changes could be lost.
namespace SaveQuestion {

// A modal question box without parent: the text, "Do you want to save your changes?", the
// buttons Save and Discard (and Cancel when cancelable), Save the default. Save answers what
// save returns, Discard true; Cancel, or closing the box, false.
CVNCORE_EXPORT bool ask(const QString &text, bool cancelable, const std::function<bool()> &save);

} // namespace SaveQuestion
