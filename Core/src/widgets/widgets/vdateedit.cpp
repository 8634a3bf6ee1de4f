/*
 * Wraps a date editor with Today and Clear buttons and translates between the editor's minimum
 * date, which stands for no date, and VCore::nullDate() or an invalid QDateTime outside. Reads go
 * through holdsMinimum(), while the setters turn a null date into the minimum. The editor's change
 * signals are passed on untranslated, so a receiver that needs the null form reads date() or
 * dateTime().
 */
#include "vdateedit.h"

#include "cdateedit.h"
#include "vcore.h"

#include <QHBoxLayout>
#include <QToolButton>

VDateEdit::VDateEdit(QWidget *parent, bool canBeEmpty)
    : QWidget(parent),
      m_dateEdit(new CDateEdit(this)),
      m_todayButton(new QToolButton(this)),
      m_clearButton(new QToolButton(this))
{
    m_dateEdit->setDisplayFormat(QStringLiteral("MMMM dd, yyyy"));
    // The editor shows this text in place of the date when it holds its minimum.
    if (canBeEmpty)
        m_dateEdit->setSpecialValueText(tr("<Not Specified>"));

    m_todayButton->setText(tr("Today"));
    m_clearButton->setText(tr("Clear"));
    if (!canBeEmpty)
        m_clearButton->hide();

    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(1);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_dateEdit, 1);
    layout->addWidget(m_todayButton, 0);
    layout->addWidget(m_clearButton, 0);
    layout->addStretch(0);

    connect(m_dateEdit, &CDateEdit::enabledChanged, this, &VDateEdit::dateEnableChanged);
    connect(m_dateEdit, &QDateEdit::dateChanged, this, &VDateEdit::dateChanged);
    // The declared notify signal of dateTime, with the editor's raw value as dateChanged has.
    connect(m_dateEdit, &QDateEdit::dateTimeChanged, this, &VDateEdit::dateTimeChanged);
    connect(m_todayButton, &QToolButton::clicked, this, &VDateEdit::onTodayClicked);
    if (canBeEmpty)
        connect(m_clearButton, &QToolButton::clicked, this, &VDateEdit::onClearClicked);
}

// With a minimum of 1 January 2000, an editor on that day reads as no date, so the minimum cannot
// serve as a real date.
bool VDateEdit::holdsMinimum() const
{
    return m_dateEdit->date() == m_dateEdit->minimumDate();
}

QDate VDateEdit::date() const
{
    return holdsMinimum() ? VCore::nullDate() : m_dateEdit->date();
}

void VDateEdit::setDate(const QDate &date)
{
    m_dateEdit->setDate(date == VCore::nullDate() ? m_dateEdit->minimumDate() : date);
}

QDateTime VDateEdit::dateTime() const
{
    return holdsMinimum() ? QDateTime() : m_dateEdit->dateTime();
}

void VDateEdit::setDateTime(const QDateTime &dateTime)
{
    if (dateTime.date() == VCore::nullDate())
        m_dateEdit->setDateTime(m_dateEdit->minimumDate().startOfDay());
    else
        m_dateEdit->setDateTime(dateTime);
}

QDate VDateEdit::minimumDate() const
{
    return m_dateEdit->minimumDate();
}

void VDateEdit::setMinimumDate(const QDate &date)
{
    m_dateEdit->setMinimumDate(date);
}

bool VDateEdit::isReadOnly() const
{
    return m_dateEdit->isReadOnly();
}

void VDateEdit::setReadOnly(bool readOnly)
{
    m_dateEdit->setReadOnly(readOnly);
    // The buttons set the date from code, which the editor's read-only state does not stop.
    m_todayButton->setEnabled(!readOnly);
    m_clearButton->setEnabled(!readOnly);
}

void VDateEdit::onTodayClicked()
{
    setDateTime(QDateTime::currentDateTime());
}

void VDateEdit::onClearClicked()
{
    setDateTime(m_dateEdit->minimumDate().startOfDay());
}

void VDateEdit::dateEnableChanged(bool enabled)
{
    m_todayButton->setEnabled(enabled);
    m_clearButton->setEnabled(enabled);
}
