#pragma once

#include "vawidgets_export.h"
#include "vdoublelineedit.h"

// A number edit that shows a dollar amount ("$" in front) and also reads typed amounts with a
// dollar sign, thousands separators and accounting-style parentheses for negative amounts.
class VAWIDGETS_EXPORT VCurrencyLineEdit : public VDoubleLineEdit
{
    Q_OBJECT

public:
    explicit VCurrencyLineEdit(QWidget *parent = nullptr, const QString &caption = QString(),
                               int precision = 2);

    double value() const override;
    void setValue(double value) override;

public slots:
    void setValue(const QString &text) override;

private:
    static QString cleaned(const QString &text);
    QString currencyText(double value) const;
};
