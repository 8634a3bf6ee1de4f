#pragma once

#include "vawidgets_export.h"

#ifndef Q_MOC_RUN
#include <QComboBox>
#endif

// The twelve months by their short names.
class VAWIDGETS_EXPORT VMonthComboBox : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(int month READ month WRITE setMonth NOTIFY monthChanged)

public:
    explicit VMonthComboBox(QWidget *parent = nullptr);

    // 1 to 12; 0 when nothing is chosen.
    int month() const;

signals:
    void monthChanged(int month);

public slots:
    void setMonth(int month);
};
