#pragma once

#include "cvnmodel.h"
#include "va13001_export.h"

#ifndef Q_MOC_RUN
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#endif

// The VA13-001 intercom bus selector's configuration: a comments text and the six removable
// legends. The unit has no memory: the rows live in the model and the data files only.
class VA13001_EXPORT Va13001Model : public CvnModel
{
    Q_OBJECT

public:
    enum Rows {
        CommentsRow = 0,
        Bus1LegendRow = 1,
        Bus2LegendRow = 2,
        User1LegendRow = 3,
        User2LegendRow = 4,
        User3LegendRow = 5,
        User4LegendRow = 6,
        RowCount = 7
    };

    // The legend list of a legend row: a key of the "Legends" group of the legend settings.
    enum Va13Roles { LegendListRole = Qt::UserRole + 9 };

    // A legend not in use; the legend control draws it invisibly.
    static constexpr const char *NoLegend = "----";
    static constexpr const char *LegendsFile = "va13001/va13001.dat";

    explicit Va13001Model(QObject *parent = nullptr);
    ~Va13001Model() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // A legend already on another button is pointed out ("Duplicate Labels") and stored all the same.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    QString memoryDotAddress(const int &row) const override;
    QString productDescription() const override;
    int modelVersion() const override;
    QString productModel() const override;
    // Opens the legend settings once; a re-read opens nothing new.
    void readModelData(const bool &initial) override;
    bool rowEffectsConnectors(const int &row) const override;
    QVariant defaultValue(const int &row) const override;
    QVariant labelDisplayRole(const int &row, const int &value) const override;
    QVariant nameDisplayRole(const int &row) const override;
    void onDataChanged(const int &row, const QVariant &value) override;
    bool rowHasWidget(const int &row) const override;
    QVariant undoNameDisplayRole(const int &row) const override;
    QVariant valueDisplayRole(const int &row, const QVariant &value) const override;
    QVariant valueEditRole(const int &row, const QVariant &value) const override;
    void fromJsonObject(const QJsonObject &object) override;
    QJsonObject toJsonObject() const override;
    // The user legends at the ICS tie pins of sheets 0 and 1; "Undefined" elsewhere.
    QString connectorText(const int &sheet, const int &pin) const override;
    // Sheet 1, numbers 1 to 4: the user legends; "Undefined" elsewhere.
    QString interfaceText(const int &sheet, const int &number) const override;

    // The legends offered for a legend row ("----" alone when its list is missing).
    QStringList legendChoices(const int &row) const;

private:
    QString legend(const int &row) const;
};
