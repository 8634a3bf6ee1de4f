#pragma once

#include "vawidgets_export.h"
#include "vbasedialog.h"

#ifndef Q_MOC_RUN
#include <QDate>
#endif

class QFormLayout;
class VDateEdit;

// Asks for one date or for a date range.
class VAWIDGETS_EXPORT VDateSelectDialog : public VBaseDialog
{
    Q_OBJECT

public:
    VDateSelectDialog(const QDate &from, const QDate &to);
    explicit VDateSelectDialog(const QDate &date);

    QDate fromDate() const;
    // A null date in the single-date form.
    QDate toDate() const;
    void setLabels(const QString &from, const QString &to);

private:
    void build(bool range);

    VDateEdit *m_fromEdit;
    VDateEdit *m_toEdit = nullptr;
    QFormLayout *m_formLayout;
};
