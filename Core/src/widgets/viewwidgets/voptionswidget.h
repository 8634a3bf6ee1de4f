#pragma once

#include "vawidgets_export.h"

#ifndef Q_MOC_RUN
#include <QGroupBox>
#endif

class QFormLayout;
class QVBoxLayout;

// Base of the option panels a record view widget shows above its view: a framed form whose
// rows, meaning and application belong to subclasses.
class VAWIDGETS_EXPORT VOptionsWidget : public QGroupBox
{
    Q_OBJECT

public:
    explicit VOptionsWidget(const QString &title = QString(), QWidget *parent = nullptr);

    // A short description of the current options (tool tip and status line of the view widget).
    virtual QString optionsText();
    // Called on every change of the object name and at the end of refresh.
    virtual void restoreOptions();
    // Called when the user applies a filter and at the start of refresh.
    virtual void applyOptions();

signals:
    void optionsChanged();

protected:
    QFormLayout *m_formLayout;
    QVBoxLayout *m_mainLayout;
};
