#pragma once

#include "va39001model.h"
#include "va39002_export.h"

// The VA39-002 audio controller's configuration: the VA39-001 rows with a sixth transceiver where
// the PA was, a second direct-audio input that can take the CVR output pins (rows 98 to 100) and
// two alerts, whose audio moves to rows 101 and 102. Every row it does not name is the VA39-001's.
class VA39002_EXPORT Va39002Model : public Va39001Model
{
    Q_OBJECT

public:
    enum Va39002Rows {
        J1Pin20Row = 98,        // J1 pins 1/20: CVR output (0) or direct audio 2 input (1)
        CvrSelectSetRow = 99,   // the two pins that switch them, driven from row 98
        CvrSelectResetRow = 100,
        FirstAlertDataRow = 101,
        LastAlertDataRow = 102,
        Va39002RowCount = 103
    };

    static constexpr const char *LegendsGroup = "Legends-002";

    explicit Va39002Model(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Pin and interconnect-box texts of the connector sheets (va39002modelconnectors.cpp).
    QString connectorText(const int &connector, const int &pin) const override;
    QString interfaceText(const int &connector, const int &box) const override;
    QString memoryDotAddress(const int &row) const override;
    QString productDescription() const override;
    QString productModel() const override;
    bool rowEffectsConnectors(const int &row) const override;
    QByteArray toEmbedded(const int &row) const override;
    QVariant buttonsEnableRole(const int &row) const override;
    QVariant defaultValue(const int &row) const override;
    QVariant labelDisplayRole(const int &row, const int &value) const override;
    QVariant nameDisplayRole(const int &row) const override;
    QVariant name2DisplayRole(const int &row) const override;
    void onDataChanged(const int &row, const QVariant &value) override;
    bool rowHasWidget(const int &row) const override;
    QVariant undoNameDisplayRole(const int &row) const override;
    QVariant valueDisplayRole(const int &row, const QVariant &value) const override;
    QVariant valueEditRole(const int &row, const QVariant &value) const override;
    bool acceptsValue(const int &row, const QString &text) const override;

    QList<int> transceiverRows() const override;
    QList<int> receiverRows() const override;
    QList<int> paRows() const override;
    QList<int> alertAudioFileRows() const override;
    QList<int> alertAudioLevelRows() const override;
    int firstAlertAudioDataRow() const override;
    int lastAlertAudioDataRow() const override;
    int alertCount() const override;
    int rtButtonModelRow(const int &row) const override;

    // The second-revision place of a row this model moves or drops; null for the others.
    static const char *secondRevisionAddress(const int &row);

protected:
    // A row's edit value (what the product and the sheets see) as text and as an integer.
    QString editText(const int &row) const;
    int editInteger(const int &row) const;
};
