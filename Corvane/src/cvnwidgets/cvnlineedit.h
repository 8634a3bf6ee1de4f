#pragma once

#include "cvnwidget.h"
#include "cvnwidgets_export.h"

class QLineEdit;

// A one-line text bound to a row: an edit is reported once, when the user finishes it with a
// text other than the one last set or reported.
class CVNWIDGETS_EXPORT CvnLineEdit : public CvnWidget
{
    Q_OBJECT

public:
    CvnLineEdit(const QString &name, const int &row, QWidget *parent = nullptr);

    // Shows the text without reporting a change; it becomes the last text in any case.
    void setText(const QString &text);
    QString text() const;
    void setMaxLength(const int &length);

    // Public: the product widgets object enables and disables the field itself.
    QLineEdit *lineEdit = nullptr;

protected slots:
    void onEditingFinished();

private:
    QString m_lastText;
};
