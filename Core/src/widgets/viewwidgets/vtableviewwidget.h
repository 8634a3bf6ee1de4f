#pragma once

#include "vabstractviewwidget.h"

#ifndef Q_MOC_RUN
#include <QDockWidget>
#endif

class VTableView;

// A record view widget framing a VTableView: the view builds its context menu from the
// widget's tool bar and keeps its header layout with the widget's settings.
class VAWIDGETS_EXPORT VTableViewWidget : public VAbstractViewWidget
{
    Q_OBJECT

public:
    explicit VTableViewWidget(const QString &name, QWidget *parent = nullptr);

    void setView(QAbstractItemView *view) override;
    void readSettings() override;
    void saveSettings() override;
    void selectColumns() override;
    void exportToCsv() override;

private:
    VTableView *tableView();
};

// A dock meant to hold a table view widget.
class VAWIDGETS_EXPORT VTableViewDockWidget : public QDockWidget
{
    Q_OBJECT

public:
    explicit VTableViewDockWidget(QWidget *parent = nullptr);

    VTableViewWidget *tableViewWidget() const;
};
