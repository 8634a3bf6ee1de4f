/*
 * Builds a dialog with one date editor or with two, depending on the constructor used. Both
 * constructors create their editors first, let build() lay them out with labels, and then fill in
 * the dates and set the focus. In the single-date form the second editor stays null, which
 * toDate() and setLabels() check before they use it.
 */
#include "vdateselectdialog.h"

#include "vcore.h"
#include "vdateedit.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

VDateSelectDialog::VDateSelectDialog(const QDate &from, const QDate &to)
    : m_fromEdit(new VDateEdit(this, true)),
      m_toEdit(new VDateEdit(this, true)),
      m_formLayout(new QFormLayout)
{
    build(true);
    m_fromEdit->setDate(from);
    m_toEdit->setDate(to);
    m_fromEdit->setFocus(Qt::OtherFocusReason);
}

VDateSelectDialog::VDateSelectDialog(const QDate &date)
    : m_fromEdit(new VDateEdit(this, true)), m_formLayout(new QFormLayout)
{
    build(false);
    m_fromEdit->setDate(date);
    m_fromEdit->setFocus(Qt::OtherFocusReason);
}

void VDateSelectDialog::build(bool range)
{
    setObjectName(QStringLiteral("VDateSelectDialog"));
    setWindowTitle(range ? tr("Input Dates") : tr("Input Date"));
    m_buttonBox->button(QDialogButtonBox::Ok)->setText(tr("&OK"));
    m_buttonBox->button(QDialogButtonBox::Cancel)->show();
    if (range) {
        m_formLayout->addRow(tr("Date From:"), m_fromEdit);
        m_formLayout->addRow(tr("Date To:"), m_toEdit);
    } else {
        m_formLayout->addRow(tr("Date:"), m_fromEdit);
    }
    // Position 0 puts the form ahead of anything already in the main layout.
    m_mainLayout->insertLayout(0, m_formLayout);
}

QDate VDateSelectDialog::fromDate() const
{
    return m_fromEdit->date();
}

QDate VDateSelectDialog::toDate() const
{
    return m_toEdit ? m_toEdit->date() : VCore::nullDate();
}

void VDateSelectDialog::setLabels(const QString &from, const QString &to)
{
    // labelForField() finds the QLabel that addRow() made from the row's text, so this works only
    // after build().
    if (auto *label = qobject_cast<QLabel *>(m_formLayout->labelForField(m_fromEdit)))
        label->setText(from);
    if (!m_toEdit)
        return;
    if (auto *label = qobject_cast<QLabel *>(m_formLayout->labelForField(m_toEdit)))
        label->setText(to);
}
