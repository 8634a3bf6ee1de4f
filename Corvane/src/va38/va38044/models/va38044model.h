#pragma once

#include "va38001model.h"
#include "va38044_export.h"

#ifndef Q_MOC_RUN
#include <QHash>
#include <QSet>
#include <QStringList>
#endif

class QSettings;

// The VA38-044's configuration: the VA38-001's rows, with COM3 to COM5 wired in a rotated order
// and six radios (COM3 to COM6, NAV3 and NAV4 of the VA38-001) named by their button legends:
// the data-file keys and captions of their rows are built from the legends.
// Row and column counts, product type, family, picture name and model version are the VA38-001's.
class VA38044_EXPORT Va38044Model : public Va38001Model
{
    Q_OBJECT

public:
    explicit Va38044Model(QObject *parent = nullptr);
    ~Va38044Model() override;

    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QString connectorText(const int &connector, const int &pin) const override;
    QString memoryDotAddress(const int &row) const override;
    QString productDescription() const override;
    QString productModel() const override;
    QVariant defaultValue(const int &row) const override;
    QVariant nameDisplayRole(const int &row) const override;
    void onDataChanged(const int &row, const QVariant &value) override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // A legend row also offers its VA38-044 default, which the VA38-001's lists may lack.
    QStringList valueChoices(const int &row) const override;
    // The legend-keyed rows are placed by the file's keys before the rows are read: the key
    // such a row gives while its value is still cleared names nothing. A row kept under its
    // fixed key is read from there; legend keys that name no row left without one are refused.
    void readData(QSettings &settings) override;
    // Rows whose legend key would name no single row on reading (a blank, shared or made-up
    // legend, a key another row has) go under their fixed keys in a group of their own.
    void writeData(QSettings &settings) override;

    // The key of a row in the VA38-044's data files, from the legends current now.
    static QString _headerKey(const Va38001Model *model, const int &row);

    // The group of the rows kept under their fixed (VA38-001) keys.
    static constexpr const char *FixedKeysGroup = "FixedKeys";
    // The rows a save now writes under their fixed keys.
    QSet<int> fixedKeyRows() const;

protected:
    // Whether the row's data-file key is built from a legend; a variant that gives such a row a
    // fixed key of its own says no.
    virtual bool keyedByLegend(const int &row) const;

private:
    // The key each legend row (3, 4, 5, 6, 9, 10) not in skipped reads, from a file's "Data"
    // keys and values (empty: none, its default); the keys that name none of the rows left
    // without one go to refused, under those rows.
    QHash<int, QString> placeLegendRows(const QHash<QString, QString> &fileValues, const QSet<int> &skipped,
                                        QHash<int, QStringList> *refused) const;
    QString fixedKey(const int &row) const;

    // While a file is read or written: the key a row takes there in place of its legend key
    // (empty: none).
    QHash<int, QString> m_fileKeys;
};
