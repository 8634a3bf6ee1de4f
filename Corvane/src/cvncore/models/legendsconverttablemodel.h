#pragma once

#include "cvncore_export.h"

#ifndef Q_MOC_RUN
#include <QAbstractTableModel>
#include <QList>
#include <QString>
#endif

class LegendsConvert;

// The button legends table ("corvanedat/legendsconvert.dat", INI): converts the four-character
// legends stored in a product to the texts shown to the user and back, and edits the pairs.
class CVNCORE_EXPORT LegendsConvertTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Columns { EmbeddedColumn = 0, ConvertedColumn = 1, ColumnCount = 2 };

    static const int EmbeddedLength = 4;

    explicit LegendsConvertTableModel(QObject *parent = nullptr);

    QString fileName() const { return m_fileName; }

    void readData();

    QString convertFromEmbedded(const QString &embedded) const;
    QString convertToEmbedded(const QString &converted) const;
    QModelIndex locateEmbeddedLegend(const QString &embedded) const;
    QModelIndex locateConvertedLegend(const QString &converted) const;
    QString embeddedLegend(const QModelIndex &index) const;
    QString convertedLegend(const QModelIndex &index) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

public slots:
    // Writes the table to the file; false when it could not be written.
    bool submit() override;
    void revert() override;

private:
    static QString padded(const QString &text);
    QModelIndex find(int column, const QString &text) const;

    QList<LegendsConvert *> m_legends;
    QString m_fileName;
};
