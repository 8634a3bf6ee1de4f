#pragma once

#include "vacore_export.h"
#include "vcore.h"

#ifndef Q_MOC_RUN
#include <QAbstractTableModel>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QPair>
#include <QStringList>
#include <QVariant>
#include <QVector>
#endif

// Editable in-memory table. Every cell keeps a current and a saved value: submit() makes the
// current values the saved ones, revert()/revertRow() bring the saved values back and drop
// rows that were never submitted. The columns are the header sections given a value.
class VACORE_EXPORT VAbstractTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit VAbstractTableModel(VCore::ModelOptions options = VCore::ModelNoOption,
                                 QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    virtual bool insertFromJsonObject(const QJsonObject &object);
    virtual bool insertFromJsonArray(const QJsonArray &array);
    virtual bool insertFromJsonString(const QString &text);
    virtual bool insertFromStringsList(const QList<QStringList> &rows);
    virtual bool insertFromStrings(const QStringList &strings);
    virtual bool fromJsonObject(int row, const QJsonObject &object);
    virtual QJsonObject toJsonObject(int row) const;
    virtual QJsonArray toJsonArray() const;
    virtual QString toJsonString() const;
    virtual QStringList toStrings(int row) const;
    virtual QList<QStringList> toStringsList() const;
    virtual bool itemIsEditable(const QModelIndex &index) const;
    virtual bool itemIsValid(const QModelIndex &index) const;
    virtual QString itemInvalidReason(const QModelIndex &index) const;
    virtual bool copy(const QModelIndex &from, const QModelIndex &to);
    virtual void revertRow(int row);
    virtual void clear();

    bool isDirty() const;
    bool isDirty(const QModelIndex &index) const;

public slots:
    void revert() override;
    bool submit() override;

signals:
    void dataSubmitted(bool wasDirty);
    void error(const QString &title, const QString &error);

private:
    // first: current value, second: saved value
    using Cell = QPair<QVariant, QVariant>;
    struct Row
    {
        QVector<Cell> cells;
        // Set by submit and by the imports. Kept apart from the saved values so that an
        // empty (null) saved value does not make a submitted row look new.
        bool submitted = false;
    };

    Cell *cellAt(int row, int column);
    const Cell *cellAt(int row, int column) const;
    QString headerTextForExport(int column) const;
    void storeStrings(int row, const QStringList &strings);
    int appendRows(int count);

    QList<Row> m_rows;
    QMap<int, QVariant> m_headers;
    bool m_dirty = false;
    VCore::ModelOptions m_options;
};
