#pragma once

#include "cvnwidget.h"
#include "cvnwidgets_export.h"

class QCheckBox;

// An on/off row, or the enable box in front of a slider or a radio box.
class CVNWIDGETS_EXPORT CvnCheckBox : public CvnWidget
{
    Q_OBJECT

public:
    CvnCheckBox(const QString &name, const int &row, QWidget *parent = nullptr);

    // Reports nothing.
    void setCheckState(const Qt::CheckState &state);
    Qt::CheckState checkState() const;

    // "Enabled" when checked, "Not Enabled" otherwise.
    void output(QTextStream &stream) const override;
    // 0 and 1.
    QStringList fixedChoices() const override;

    // Public: sliders and radio boxes listen to its stateChanged.
    QCheckBox *checkBox = nullptr;

protected slots:
    void onStateChanged(int state);
};
