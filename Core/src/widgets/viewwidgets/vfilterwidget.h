#pragma once

#include "vawidgets_export.h"
#include "voptionswidget.h"

class QPushButton;

// Base of the filter panels of a record view widget: an options panel with an "Apply Filter"
// button; Return applies the filter as a click does.
class VAWIDGETS_EXPORT VFilterWidget : public VOptionsWidget
{
    Q_OBJECT

public:
    explicit VFilterWidget(const QString &title = QString(), QWidget *parent = nullptr);

    virtual QString filterText();
    // applyOptions(), rebuildOptions(), restoreOptions(), in that order.
    virtual void refresh();
    virtual void rebuildOptions();

signals:
    void applyClicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

    QPushButton *m_applyButton;
};
