#pragma once

#include "vawidgets_export.h"

#ifndef Q_MOC_RUN
#include <QWidget>
#endif

class QLabel;
class VClearLineEdit;

// A label beside a clear line edit; the edit's text is the widget's user property.
class VAWIDGETS_EXPORT VLabelLineEdit : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged USER true)

public:
    explicit VLabelLineEdit(QWidget *parent = nullptr);

    QString text() const;
    void setReadOnly(bool readOnly);
    bool isReadOnly() const;

signals:
    void textChanged(const QString &text);

public slots:
    void setText(const QString &text);

private:
    QLabel *m_label;
    VClearLineEdit *m_lineEdit;
};
