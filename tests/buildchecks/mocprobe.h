#pragma once

// What moc learns from Qt's headers, in one class: meta-types declared there (selections, index
// lists), classes with a meta-object (widgets, actions), gadgets and the Qt namespace's enums.

#include <QAction>
#include <QItemSelection>
#include <QModelIndex>
#include <QObject>
#include <QSizePolicy>
#include <QWidget>

class MocProbe : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QWidget *target READ target CONSTANT)
    Q_PROPERTY(Qt::Alignment alignment READ alignment CONSTANT)
    Q_PROPERTY(QSizePolicy policy READ policy CONSTANT)

public:
    QWidget *target() const { return nullptr; }
    Qt::Alignment alignment() const { return Qt::AlignLeft; }
    QSizePolicy policy() const { return QSizePolicy(); }

signals:
    void selected(const QItemSelection &now, const QItemSelection &before);
    void indexes(const QModelIndexList &list);
    void triggered(QAction *action);
};
