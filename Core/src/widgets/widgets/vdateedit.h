#pragma once

#include "vawidgets_export.h"

#ifndef Q_MOC_RUN
#include <QDateTime>
#include <QWidget>
#endif

class CDateEdit;
class QToolButton;

// A date field with a calendar popup, "Today" and, when the date may stay empty, "Clear".
// Inside, the editor's minimum date stands for "not specified"; outside it is a null date.
class VAWIDGETS_EXPORT VDateEdit : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QDate date READ date WRITE setDate NOTIFY dateChanged USER true)
    Q_PROPERTY(QDateTime dateTime READ dateTime WRITE setDateTime NOTIFY dateTimeChanged)

public:
    explicit VDateEdit(QWidget *parent = nullptr, bool canBeEmpty = false);

    QDate date() const;
    void setDate(const QDate &date);
    QDateTime dateTime() const;
    void setDateTime(const QDateTime &dateTime);

    QDate minimumDate() const;
    void setMinimumDate(const QDate &date);

    bool isReadOnly() const;
    void setReadOnly(bool readOnly);

signals:
    void dateChanged(QDate date);
    void dateTimeChanged(QDateTime dateTime);

protected slots:
    void onTodayClicked();
    void onClearClicked();
    void dateEnableChanged(bool enabled);

private:
    bool holdsMinimum() const;

    CDateEdit *m_dateEdit;
    QToolButton *m_todayButton;
    QToolButton *m_clearButton;
};
