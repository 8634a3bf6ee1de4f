/*
 * Removes the current combo box item on Shift+Del and consumes the key; other events and other
 * objects take the base path.
 */
#include "deletehighlighteditemwhenshiftdelpressedeventfilter.h"

#include "historysettings_p.h"

#include <QComboBox>

DeleteHighlightedItemWhenShiftDelPressedEventFilter::
    DeleteHighlightedItemWhenShiftDelPressedEventFilter(QObject *parent)
    : QObject(parent)
{
}

bool DeleteHighlightedItemWhenShiftDelPressedEventFilter::eventFilter(QObject *object,
                                                                     QEvent *event)
{
    auto *comboBox = qobject_cast<QComboBox *>(object);
    if (comboBox && HistorySettings::isShiftDelete(event)) {
        // Without a current item the index is -1, which removeItem() ignores.
        comboBox->removeItem(comboBox->currentIndex());
        return true;
    }
    return QObject::eventFilter(object, event);
}
