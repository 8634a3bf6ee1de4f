#pragma once

#include "vawidgets_export.h"

#ifndef Q_MOC_RUN
#include <QTextEdit>
#endif

// A text edit that opens its text in a larger dialog when double-clicked.
class VAWIDGETS_EXPORT VTextEditDialogTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    VTextEditDialogTextEdit(QWidget *parent, const QString &title);

    void editTextInDialog();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QString m_title;
};
