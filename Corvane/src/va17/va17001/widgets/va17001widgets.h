#pragma once

#include "cvnproductwidgets.h"
#include "va17001_export.h"

#ifndef Q_MOC_RUN
#include <QList>
#include <QPointer>
#endif

class CvnModel;
class InputLevelGroupBox;

// The VA17-001's row-bound controls: one per configuration row 0 to 34 (the message audio rows
// have none), the RX levels in four boxes of three sliders, one box per RX input and phones
// output. The VA17-300 widgets derive from this class and add their rows after these.
class VA17001_EXPORT Va17001Widgets : public CvnProductWidgets
{
    Q_OBJECT

public:
    explicit Va17001Widgets(CvnModel *model, QObject *parent = nullptr);
    ~Va17001Widgets() override;

    // RX 1 to phones 1, RX 1 to phones 2, RX 2 to phones 1, RX 2 to phones 2; the RX audio panel
    // places their containers.
    QList<InputLevelGroupBox *> rxGroupBoxes;

private:
    // The boxes' containers until a panel takes them; those never placed go with this object.
    QList<QPointer<QWidget>> m_rxContainers;
};
