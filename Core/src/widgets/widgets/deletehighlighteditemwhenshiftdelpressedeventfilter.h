#pragma once

#include "vawidgets_export.h"

#ifndef Q_MOC_RUN
#include <QObject>
#endif

// Shift+Del on a combo box removes its current item (not saved anywhere).
class VAWIDGETS_EXPORT DeleteHighlightedItemWhenShiftDelPressedEventFilter : public QObject
{
    Q_OBJECT

public:
    explicit DeleteHighlightedItemWhenShiftDelPressedEventFilter(QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *object, QEvent *event) override;
};
