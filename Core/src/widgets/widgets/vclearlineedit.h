#pragma once

#include "vawidgets_export.h"

#ifndef Q_MOC_RUN
#include <QLineEdit>
#endif

// A line edit with the clear button, whose clearing is reported by clearTriggered(), and which
// selects its whole text when it gets the focus.
class VAWIDGETS_EXPORT VClearLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit VClearLineEdit(QWidget *parent = nullptr);

signals:
    void clearTriggered();

protected slots:
    virtual void _clear();

protected:
    void focusInEvent(QFocusEvent *event) override;
};
