#pragma once

#include "cvnwidget.h"
#include "cvnwidgets_export.h"

#ifndef Q_MOC_RUN
#include <QBoxLayout>
#endif

class QButtonGroup;

// A choice of one of a few radio buttons, ids 0 to n-1 in the order of their texts. Every
// click is reported, also one on the button already checked.
class CVNWIDGETS_EXPORT CvnRadioButton : public CvnWidget
{
    Q_OBJECT

public:
    CvnRadioButton(const QString &name, const int &row, QWidget *parent = nullptr);

    // Creates the buttons on the first call, relabels them afterwards (their number stays).
    virtual void setItems(const QStringList &texts);
    // Reports nothing.
    void setCheckedId(const int &id);
    // -1 when no button is checked.
    int checkedId() const;
    // Flag i enables or disables button i.
    void setButtonsEnable(const QList<bool> &enabled);
    void setButtonVisible(const int &index, const bool &visible);
    void setButtonsFixedWidth(const int &width);
    // Side by side (the default) or stacked.
    void setButtonsDirection(QBoxLayout::Direction direction);

    // The text of the checked button.
    void output(QTextStream &stream) const override;
    // The ids of the buttons.
    QStringList fixedChoices() const override;

protected slots:
    void onButtonClicked(int id);

protected:
    QButtonGroup *buttonGroup = nullptr;
    QBoxLayout *buttonsLayout = nullptr;
};
