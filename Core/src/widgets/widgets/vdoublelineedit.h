#pragma once

#include "vawidgets_export.h"

#ifndef Q_MOC_RUN
#include <QWidget>
#endif

class QLabel;
class VClearLineEdit;

// A captioned line edit for a decimal number shown with a fixed number of decimals. The text is
// free; the value is what the text converts to (0 when it does not).
class VAWIDGETS_EXPORT VDoubleLineEdit : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged USER true)

public:
    explicit VDoubleLineEdit(QWidget *parent = nullptr, const QString &caption = QString(),
                             int precision = 2);
    ~VDoubleLineEdit() override;

    int precision() const;
    void setPrecision(int precision);
    void setReadOnly(bool readOnly);
    bool isReadOnly() const;

    virtual double value() const;
    virtual void setValue(double value);

signals:
    void valueChanged(double value);

public slots:
    void clear();
    virtual void setValue(const QString &text);

protected:
    QString numberText(double value) const;
    QString lineEditText() const;
    void setLineEditText(const QString &text);
    VClearLineEdit *lineEdit() const;

private:
    QLabel *m_label;
    VClearLineEdit *m_lineEdit;
    int m_precision;
};
