#pragma once

#ifndef Q_MOC_RUN
#include <QHBoxLayout>
#include <QWidget>
#endif

// A caption beside its editor: the editor takes the room and the owner's focus.
inline void layOutLabelledRow(QWidget *owner, QWidget *label, QWidget *editor)
{
    auto *layout = new QHBoxLayout(owner);
    layout->setSpacing(1);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label, 0);
    layout->addWidget(editor, 1);
    layout->addStretch(0);
    owner->setFocusProxy(editor);
}
