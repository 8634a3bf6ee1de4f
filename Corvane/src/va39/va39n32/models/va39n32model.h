#pragma once

#include "va39002model.h"
#include "va39n32_export.h"

// The VA39-N32's configuration: the VA39-002 rows without alerts, three receivers (RT 7, 8 and
// 10) named by the user in rows 101 to 103, fixed functions of the multi-function switch and of
// J2 pins 6, 11 and 12, and its own legend defaults. Every row it does not name is the VA39-002's.
class VA39N32_EXPORT Va39N32Model : public Va39002Model
{
    Q_OBJECT

public:
    enum Va39N32Rows {
        Rt7NameRow = 101,
        Rt8NameRow = 102,
        Rt10NameRow = 103,
        FirstUnusedAlertDataRow = 104,
        LastUnusedAlertDataRow = 106,
        Va39N32RowCount = 107
    };

    static constexpr const char *LegendsGroup = "Legends-N32";
    // Bytes of an RT name in the unit.
    static constexpr int RtNameLength = 8;

    explicit Va39N32Model(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    QString connectorText(const int &connector, const int &pin) const override;
    QString interfaceText(const int &connector, const int &box) const override;
    QString memoryDotAddress(const int &row) const override;
    QString productDescription() const override;
    QString productModel() const override;
    bool rowEffectsConnectors(const int &row) const override;
    bool rowHasWidget(const int &row) const override;
    QVariant defaultValue(const int &row) const override;
    QVariant labelDisplayRole(const int &row, const int &value) const override;
    QVariant nameDisplayRole(const int &row) const override;
    void onDataChanged(const int &row, const QVariant &value) override;
    QVariant valueDisplayRole(const int &row, const QVariant &value) const override;
    QVariant valueEditRole(const int &row, const QVariant &value) const override;

    QList<int> alertAudioDataRows() const override;
    QList<int> alertAudioFileRows() const override;
    QList<int> alertAudioLevelRows() const override;
    int firstAlertAudioDataRow() const override;
    int lastAlertAudioDataRow() const override;
    int alertCount() const override;
    int rtButtonModelRow(const int &row) const override;

    // The name row of a named RT row or of its receive level row; -1 for other rows.
    static int nameRowOf(const int &row);
    // The place of a row this model moves or drops on a board revision (1 or 2), empty for none;
    // null for the rows it leaves to the VA39-002.
    static const char *placeOf(const int &row, const int &revision);
};
