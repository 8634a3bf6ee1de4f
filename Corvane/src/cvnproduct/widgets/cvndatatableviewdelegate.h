#pragma once

#ifndef Q_MOC_RUN
#include <QStyledItemDelegate>
#include <QVariant>
#endif

#include <functional>

class CvnModel;

// Places its editors on the cell; otherwise the styled delegate's editing, except that a row's
// value is held to the check a data file meets: what the table lets a user enter, the program
// saves and opens again. A refused value leaves the row as it was and is told.
class CvnDataTableViewDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CvnDataTableViewDelegate(QObject *parent = nullptr);

    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

    // Where an accepted row value goes in place of the model's own setData (the product's edit
    // road); none: the model.
    void setValueWriter(std::function<void(int row, const QVariant &value)> writer) { m_valueWriter = std::move(writer); }

    // The text a refused value is told with.
    static QString refusalText(const CvnModel *model, int row, const QString &value);

private:
    void tellRefused(const QString &text) const;

    std::function<void(int, const QVariant &)> m_valueWriter;
};
