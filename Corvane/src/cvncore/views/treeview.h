#pragma once

#include "cvncore_export.h"

#ifndef Q_MOC_RUN
#include <QTreeView>
#include <QUrl>
#endif

// A tree view with an Expand All / Collapse All context menu and a header layout kept in the
// settings under "views/<name>".
class CVNCORE_EXPORT TreeView : public QTreeView
{
    Q_OBJECT

public:
    explicit TreeView(QWidget *parent = nullptr);

    // An empty name stands for the view's object name.
    void saveState(const QString &name = QString());
    void restoreState(const QString &name = QString());

signals:
    void linkClicked(const QUrl &url);

protected:
    void drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected slots:
    virtual void contextMenu(const QPoint &pos);

private:
    QString settingsKey(const QString &name) const;
};
