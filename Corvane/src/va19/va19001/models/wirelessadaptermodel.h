#pragma once

#include "cvnmodel.h"
#include "va19001_export.h"

#ifndef Q_MOC_RUN
#include <QVariant>
#endif

// The configuration of a wireless adapter (VA19-001, VA20-001): a comment, the id of the
// equipment the adapter is set up for, and a microphone and a phones level, each held in two
// wipers (plus and minus leg). Assigning equipment resets both levels to the entries that match
// the equipment's levels; each plus leg carries its value to its minus leg. The products give
// their rows, their equipment table and their level tables.
class VA19001_EXPORT WirelessAdapterModel : public CvnModel
{
    Q_OBJECT

public:
    enum Rows {
        CommentsRow = 0,
        EquipmentRow = 1,
        MicLevelRow = 2,
        PhonesLevelRow = 3,
        Mic2LevelRow = 4,
        Phones2LevelRow = 5,
        RowCount = 6
    };

    // Facts of the assigned equipment, answered for any index of the equipment row.
    enum EquipmentRoles {
        EquipmentNameRole = Qt::UserRole + 16,       // 272 manufacturer or company
        EquipmentModelRole = Qt::UserRole + 17,      // 273 model
        EquipmentMicLevelRole = Qt::UserRole + 18,   // 274 the level the microphone rows match
        EquipmentPhonesLevelRole = Qt::UserRole + 19, // 275 the level the phones rows match
        EquipmentImpedanceRole = Qt::UserRole + 20   // 276 rated phones impedance (ohms)
    };

    // One row of a product's row table.
    struct RowSpec
    {
        const char *key;      // data-file key and vertical header
        const char *caption;  // null: the row has none, or shows the equipment (level rows)
        const char *address;  // empty for a row not stored in the product
        const char *undoName; // null: the caption without colons
    };

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    QString memoryDotAddress(const int &row) const override;
    QVariant defaultValue(const int &row) const override;
    QVariant nameDisplayRole(const int &row) const override;
    void onDataChanged(const int &row, const QVariant &value) override;
    QVariant undoNameDisplayRole(const int &row) const override;
    QVariant valueDisplayRole(const int &row, const QVariant &value) const override;
    QVariant valueEditRole(const int &row, const QVariant &value) const override;

    static bool isLevelRow(const int &row) { return rowInRange(row, MicLevelRow, Phones2LevelRow); }

protected:
    // rows: the product's table of RowCount rows, which must outlive the model.
    WirelessAdapterModel(const RowSpec *rows, QObject *parent);

    // One of the equipment roles for the equipment with that id; invalid when the table does not
    // hold the id or the product does not answer the role.
    virtual QVariant equipmentData(const int &id, const int &role) const = 0;
    // How the equipment row shows an id.
    virtual QVariant equipmentText(const QVariant &id) const = 0;

    // The assigned equipment's id (the equipment row's edit value).
    int equipmentId() const;

private:
    const RowSpec *m_rows;
};
