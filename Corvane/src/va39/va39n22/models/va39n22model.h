#pragma once

#include "va39002model.h"
#include "va39n22_export.h"

// The VA39-N22's configuration: the VA39-002 rows with one call alert (file row 85, level row 88
// on the second alert's potentiometer, audio row 101) in place of two, and fixed functions of the
// multi-function switch and of J2 pins 6, 11 and 12. Every row it does not name is the VA39-002's.
class VA39N22_EXPORT Va39N22Model : public Va39002Model
{
    Q_OBJECT

public:
    static constexpr const char *LegendsGroup = "Legends-N22";

    explicit Va39N22Model(QObject *parent = nullptr);

    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    QString connectorText(const int &connector, const int &pin) const override;
    QString interfaceText(const int &connector, const int &box) const override;
    QString memoryDotAddress(const int &row) const override;
    QString productDescription() const override;
    QString productModel() const override;
    QVariant defaultValue(const int &row) const override;
    QVariant labelDisplayRole(const int &row, const int &value) const override;
    QVariant nameDisplayRole(const int &row) const override;
    QVariant valueDisplayRole(const int &row, const QVariant &value) const override;
    QVariant valueEditRole(const int &row, const QVariant &value) const override;

    QList<int> alertAudioFileRows() const override;
    QList<int> alertAudioLevelRows() const override;
    int firstAlertAudioDataRow() const override;
    int lastAlertAudioDataRow() const override;
    int alertCount() const override;

    // The first-revision place of the call alert's level (the VA39-001's second alert level).
    static constexpr const char *CallAlertLevelAddress = "D:1.A6.01";
};
