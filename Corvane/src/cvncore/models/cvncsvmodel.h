#pragma once

#include "csvmodel.h"
#include "cvncore_export.h"

// A reference table over a CSV file: column 0 the record id, 1 the name (shown as company and
// model), 2 the company, 3 the model. Records with ids below 200 come with the program and are
// read-only unless editAll is set; the user's records get the ids 200 to 255.
class CVNCORE_EXPORT CvnCsvModel : public CsvModel
{
    Q_OBJECT

public:
    enum Columns { IdColumn = 0, NameColumn = 1, CompanyColumn = 2, ModelColumn = 3 };

    static const int FirstUserId = 200;
    static const int LastUserId = 255;

    explicit CvnCsvModel(QObject *parent = nullptr);

    int id(const QModelIndex &index) const;
    QString company(const QModelIndex &index) const;
    QString model(const QModelIndex &index) const;

    QModelIndex locate(unsigned int id) const;
    // The company cell of the first record with that company and model.
    QModelIndex locate(const QString &company, const QString &model) const;

    // Asks whether to save a modified table; false only when the user cancels.
    bool askToSave(bool withCancel);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    bool editAll = false;
    bool modified = false;

public slots:
    bool submit() override;
    void revert() override;

protected:
    // Reads the table (header line, comma) from a file in the program folder; submit writes
    // the table back there.
    void readTable(const QString &relativeFileName);
    // The edit text of a cell of the index's row.
    QString editText(const QModelIndex &index, int column) const;
    // The display text of a cell of the index's row, through the (virtual) data.
    QString displayText(const QModelIndex &index, int column) const;
    void warn(const QString &title, const QString &text) const;
};
