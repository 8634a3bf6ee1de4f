#pragma once

#include "cvncore_export.h"

#ifndef Q_MOC_RUN
#include <QAbstractTableModel>
#include <QChar>
#include <QString>
#include <QStringList>
#endif

class QIODevice;

// An editable table over a comma-separated text file in the program's own dialect: a double
// quote flips quoting (and is dropped) unless a backslash precedes it, CRs are dropped, a line
// never continues onto the next one. Every cell is text. Each row is kept as one text whose
// fields are joined by a field mark.
class CVNCORE_EXPORT CsvModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit CsvModel(QObject *parent = nullptr);
    CsvModel(QIODevice *file, QObject *parent = nullptr, bool withHeader = false,
             QChar separator = QLatin1Char(','));
    CsvModel(const QString &fileName, QObject *parent = nullptr, bool withHeader = false,
             QChar separator = QLatin1Char(','));

    // Replaces the rows with the device's lines; the header only when withHeader is set.
    void setSource(QIODevice *file, bool withHeader = false, QChar separator = QLatin1Char(','));
    // Also makes fileName the file that submit and revert use.
    void setSource(const QString &fileName, bool withHeader = false,
                   QChar separator = QLatin1Char(','));

    // Whether every byte was written. The file-name form replaces the file atomically, so a
    // failed write keeps the old file.
    bool toCSV(QIODevice *file, bool withHeader = false, QChar separator = QLatin1Char(','));
    bool toCSV(const QString &fileName, bool withHeader = false,
               QChar separator = QLatin1Char(','));

    void setHeaderData(const QStringList &data);
    using QAbstractTableModel::setHeaderData;

    QString fileName() const { return m_fileName; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool insertColumns(int column, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeColumns(int column, int count, const QModelIndex &parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The character that joins the fields of a row text.
    static QChar fieldMark();
    // True when the text holds a double quote that follows no backslash. The file cannot keep
    // such a quote (it toggles quoting when the file is read and vanishes), so no cell takes
    // a text that holds one.
    static bool hasBareQuote(const QString &text);

public slots:
    // Writes the table with a header line to the model's file; false when the write failed.
    bool submit() override;
    // Reads the model's file again.
    void revert() override;

protected:
    // Field c of row r; empty beyond the end of the row.
    QString field(int row, int column) const;

private:
    void readLines(QIODevice *file, bool withHeader, QChar separator);
    bool writeLines(QIODevice *file, bool withHeader, QChar separator);

    QStringList m_rows;
    QStringList m_header;
    int m_columnCount = 0;
    QString m_fileName;
};
