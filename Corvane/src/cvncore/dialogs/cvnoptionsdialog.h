#pragma once

#include "cvncore_export.h"
#include "vbaseformdialog.h"

class QSpinBox;
class QTextEdit;

// "Application Options": the product configuration and product control COM port numbers, with
// the ports this machine offers listed below them, and how long an outside tool may run. No
// model: OK is enabled while the two port numbers differ, since one cable cannot be both ports.
class CVNCORE_EXPORT CvnOptionsDialog : public VBaseFormDialog
{
    Q_OBJECT

public:
    CvnOptionsDialog();

    QSpinBox *comPortSpinBox() const;
    QSpinBox *comPort2SpinBox() const;
    // Seconds, 0 for no limit.
    QSpinBox *toolTimeLimitSpinBox() const;
    QTextEdit *portsTextEdit() const;

    bool isValid() const override;
    void connectSignals() override;

private:
    QSpinBox *m_comPortSpinBox;
    QSpinBox *m_comPort2SpinBox;
    QSpinBox *m_toolTimeLimitSpinBox;
    QTextEdit *m_portsTextEdit;
};
