#pragma once

#include "va38002_export.h"
#include "va38044model.h"

// The VA38-002's configuration: the VA38-044's rows with five transceivers (the sixth's rows kept
// in the files as not used, without a place on the product), no simulcast, and two rows more for
// the unswitched receiver: its radio (123) and its input level (124).
class VA38002_EXPORT Va38002Model : public Va38044Model
{
    Q_OBJECT

public:
    enum Va38002Rows {
        UnswitchedRxRtRow = 123,
        UnswitchedRxLevelRow = 124,
        Va38002RowCount = 125
    };

    explicit Va38002Model(QObject *parent = nullptr);
    ~Va38002Model() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QString connectorText(const int &connector, const int &pin) const override;
    QString memoryDotAddress(const int &row) const override;
    QString productDescription() const override;
    QString productModel() const override;
    bool rowEffectsConnectors(const int &row) const override;
    QVariant defaultValue(const int &row) const override;
    QVariant nameDisplayRole(const int &row) const override;
    QVariant name2DisplayRole(const int &row) const override;
    void onDataChanged(const int &row, const QVariant &value) override;
    bool rowHasWidget(const int &row) const override;
    QVariant valueDisplayRole(const int &row, const QVariant &value) const override;
    QVariant valueEditRole(const int &row, const QVariant &value) const override;
    // The sixth legend's default is offered too.
    QStringList valueChoices(const int &row) const override;

    int assignedRt(const int &row) const override;
    QList<int> transceiverRows() const override;
    QList<int> transmitLevelRows() const override;
    QList<int> receiverRows() const override;
    QList<int> receiveLevelRows() const override;

    // The address of a row the VA38-002 changes on either revision: an empty one for the rows
    // of the sixth transceiver; a null text for a row whose address is its base's.
    static QString _changedAddress(const int &row, const bool &secondRevision);

protected:
    // The sixth transceiver's and the simulcast rows keep fixed keys.
    bool keyedByLegend(const int &row) const override;
};
