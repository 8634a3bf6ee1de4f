#pragma once

#include "cvncore_export.h"

#ifndef Q_MOC_RUN
#include <QString>
#endif

// The legends a user makes on a front-panel button and what a read shows of them: "New..." and
// "Edit..." fit a typed text to the legend length, or keep a blank one as typed; a read shows a
// stored legend trimmed. The button's control and the product model both hold values to this.
namespace LegendText {

// The text cut to the length or padded with blanks on the right; never trimmed.
CVNCORE_EXPORT QString fitted(const QString &text, int length);

// Whether a button whose legends are the given length could show the text as one made by the
// user: fitted, blank, or as a read gives it back (trimmed, so no longer than the legend).
CVNCORE_EXPORT bool isUserLegend(const QString &text, int length);

} // namespace LegendText
