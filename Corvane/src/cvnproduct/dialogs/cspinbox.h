#pragma once

#include "cvnproduct_export.h"

#ifndef Q_MOC_RUN
#include <QSpinBox>
#endif

// A spin box that, on gaining the focus, puts the cursor after the last digit without selecting,
// so that typing continues the number instead of replacing it.
class CVNPRODUCT_EXPORT CSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit CSpinBox(QWidget *parent = nullptr);

    // Cursor after the last digit, nothing selected.
    void moveCursorToEnd();

protected:
    void focusInEvent(QFocusEvent *event) override;
};
