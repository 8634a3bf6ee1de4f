#pragma once

#ifndef Q_MOC_RUN
#include <QObject>
#endif

namespace CvnWidgets {

// Applies a value from the program with the control's own handler cut off from the inner
// widget's change signal, so that only changes made by the user reach valueChanged. Other
// listeners of the inner widget still hear the change.
template <typename Sender, typename Signal, typename Receiver, typename Slot, typename Apply>
void applySilently(Sender *sender, Signal signal, Receiver *receiver, Slot slot, Apply apply)
{
    QObject::disconnect(sender, signal, receiver, slot);
    apply();
    QObject::connect(sender, signal, receiver, slot);
}

} // namespace CvnWidgets
