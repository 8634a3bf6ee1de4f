#pragma once

#include "vabstractviewwidget.h"

// A record view widget framing a tree view set up for editing a tree: refresh, save, cancel,
// expand and collapse all. Links of a VTreeView reach linkClicked; an HTML tree view shows the
// hovered link in the status line.
class VAWIDGETS_EXPORT VTreeViewWidget : public VAbstractViewWidget
{
    Q_OBJECT

public:
    explicit VTreeViewWidget(const QString &name, QWidget *parent = nullptr);

    void setView(QAbstractItemView *view) override;
    void setCurrentIndex(const QModelIndex &index) override;
    void readSettings() override;
    void saveSettings() override;
    void selectColumns() override;

public slots:
    void updateStatusLabel() override;

protected slots:
    virtual void onLinkHovered(const QString &link);
    virtual void onLinkUnhovered();

private:
    QString m_savedStatus;
};
