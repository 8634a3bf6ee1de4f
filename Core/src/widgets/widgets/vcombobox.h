#pragma once

#include "vawidgets_export.h"

#ifndef Q_MOC_RUN
#include <QComboBox>
#endif

class QLabel;

// A combo box that shows a placeholder while no item is current, selects its editable text on
// focus-in, and re-polishes on enabled changes so that state-dependent style sheets apply.
class VAWIDGETS_EXPORT VComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit VComboBox(QWidget *parent = nullptr);

    QString placeHolderText() const;
    void setPlaceHolderText(const QString &text);

protected:
    bool event(QEvent *event) override;

private:
    QLabel *m_placeHolderLabel;
};
