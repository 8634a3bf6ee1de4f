#pragma once

#include "cvnwidget.h"
#include "cvnwidgets_export.h"

class QTextEdit;

// A multi-line text bound to a row: every keystroke of the user reports a change.
class CVNWIDGETS_EXPORT CvnTextEdit : public CvnWidget
{
    Q_OBJECT

public:
    CvnTextEdit(const QString &name, const int &row, QWidget *parent = nullptr);

    // Shows the text (plain or rich) without reporting a change.
    void setText(const QString &text);
    QString text() const;

protected:
    QTextEdit *textEdit = nullptr;
};
