/*
 * Declares an editable Qt table model of headsets. Views work through the overridden model
 * methods, while program code can use typed readers such as phonesLevel and find rows with locate.
 * A single list of HeadSet pointers backs both base and user rows, and the next id and the
 * modified flag are kept beside it.
 */
#pragma once

#include "cvncore_export.h"

#ifndef Q_MOC_RUN
#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringList>
#endif

// The name alone is enough for a list of pointers, so including this header does not bring in the
// definition of HeadSet.
class HeadSet;

// The headsets table: base headsets (ids below 200, read-only) from "headsetsbase.dat", then
// the user's headsets from "headsetsuser.dat", which also keeps the next user id.
class CVNCORE_EXPORT HeadSetsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // The values are Qt column numbers counted from zero, so ColumnCount, kept last, comes out as
    // 9. A new column belongs before it, or the count will not include it.
    enum Column {
        IdColumn = 0,
        ManufacturerColumn,
        ModelColumn,
        PhonesLevelColumn,
        PhonesImpedanceColumn,
        PhonesDescriptionColumn,
        MicLevelColumn,
        MicDescriptionColumn,
        SelectStringColumn,
        ColumnCount
    };
    // The boundary between the two kinds of row: id 199 is still a base headset and 200 is the
    // first user id.
    static constexpr unsigned int FirstUserId = 200;
    static constexpr int MaxRows = 255;

    explicit HeadSetsModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

    int id(const QModelIndex &index) const;
    bool isBase(const QModelIndex &index) const;
    int baseCount() const;
    int userCount() const;
    QString name(const QModelIndex &index) const;
    QString model(const QModelIndex &index) const;
    double phonesLevel(const QModelIndex &index) const;
    int phonesImpedance(const QModelIndex &index) const;
    double micLevel(const QModelIndex &index) const;
    // A QModelIndex should not be kept while rows come and go, so code that must remember a
    // headset can keep its id and look the row up again.
    QModelIndex locate(const unsigned int &id) const;
    QModelIndex locate(const QString &name, const QString &model) const;

    void appendNew(const unsigned int &id, const QString &manufacturer, const QString &model,
                   const QString &phonesLevel, const QString &phonesImpedance,
                   const QString &phonesDescription, const QString &micLevel,
                   const QString &micDescription);
    void clear();
    void readData();
    virtual void createNew();
    bool submitAll();
    bool askToSave(const bool &cancelable);

    QString baseFileName() const { return m_baseFileName; }
    QString userFileName() const { return m_userFileName; }
    unsigned int nextId() const { return m_nextId; }
    // Reports the flag as it stands, without comparing the rows with the files.
    bool isModified() const { return m_modified; }

public slots:
    bool submit() override;
    void revert() override;

private:
    void appendBuiltInHeadSets();
    void appendRecords(const QString &fileName);
    void loadFiles(bool baseFromFile);
    bool writeBaseFile();
    bool writeFile(const QString &fileName, bool userRows);
    QString displayText(const HeadSet *headSet, int column) const;
    bool warn(const QString &title, const QString &text) const;
    bool checkLevel(const QString &text, double minimum, double maximum,
                    const QString &rangeText) const;

    // QList does not delete what its pointers refer to, so taking an entry out of the list does
    // not free the headset.
    QList<HeadSet *> headSets;
    QString m_baseFileName;
    QString m_userFileName;
    QString groupName;
    QString newManufacturer;
    QString newModel;
    unsigned int m_nextId = FirstUserId;
    bool m_modified = false;
};

// The program's one headsets table; null until the application creates it.
extern CVNCORE_EXPORT HeadSetsModel *g_headSetsModel;
