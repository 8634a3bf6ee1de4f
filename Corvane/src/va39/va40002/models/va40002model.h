#pragma once

#include "va39002model.h"
#include "va40002_export.h"

// The VA40-002 audio controller's configuration: the VA39-002 rows, the pilot's emergency radio
// pair (row 101) with the four expander pins that carry it (rows 102 to 105), and the alert audio
// moved to rows 106 to 108. Receive levels 41 and 43 take level tables of their own.
class VA40002_EXPORT Va40002Model : public Va39002Model
{
    Q_OBJECT

public:
    enum Va40002Rows {
        PilotEmergSelectionRow = 101, // 0: COM1 and NAV1, 1: COM2 and NAV2
        Com1Nav1EmergSelectRow = 102, // the pins that carry it, driven from row 101
        Com2Nav2EmergSelectRow = 103,
        Com1EmergSelectRow = 104,
        Com2EmergSelectRow = 105,
        Va40002FirstAlertDataRow = 106,
        Va40002LastAlertDataRow = 108,
        Va40002RowCount = 109
    };

    static constexpr const char *LevelTableFile = "va40002/va40002.dat";
    // The receive levels that read their tables from this product's own file.
    static constexpr int MkrInputLevelRow = 41;
    static constexpr int DmeInputLevelRow = 43;
    static constexpr const char *MkrInputLevelsGroup = "RxInputLevels-8";
    static constexpr const char *DmeInputLevelsGroup = "RxInputLevels-10";

    explicit Va40002Model(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    QString memoryDotAddress(const int &row) const override;
    QString productDescription() const override;
    QString productModel() const override;
    void readModelData(const bool &initial) override;
    bool rowEffectsConnectors(const int &row) const override;
    QVariant defaultValue(const int &row) const override;
    QVariant labelDisplayRole(const int &row, const int &value) const override;
    QVariant nameDisplayRole(const int &row) const override;
    void onDataChanged(const int &row, const QVariant &value) override;
    bool rowHasWidget(const int &row) const override;
    QVariant valueDisplayRole(const int &row, const QVariant &value) const override;
    QVariant valueEditRole(const int &row, const QVariant &value) const override;
    bool acceptsValue(const int &row, const QString &text) const override;

    int firstAlertAudioDataRow() const override;
    int lastAlertAudioDataRow() const override;

    // The place of an emergency-selection pin row, the same on both revisions; null for the others.
    static const char *emergencyPinAddress(const int &row);
    // Makes the file the model's level-table file and, when the tables are bound, gives rows 41
    // and 43 its two receive-level tables instead of the shared one.
    static void bindOwnLevelTables(Va39001Model *model, const QString &file, const bool &initial);
};
