#pragma once

#include "vabstracttablemodel.h"
#include "vbaseformdialog.h"

#ifndef Q_MOC_RUN
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>
#endif

// Radios as the reference tables keep them: Id (read-only), Name (required), Channels (0 is
// invalid), Active, Band (an editable combo box), Note (shown in a label).
class RadioModel : public VAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Id, Name, Channels, Active, Band, Note };

    RadioModel()
    {
        setObjectName(QStringLiteral("RadioModel"));
        const QStringList headers = {QStringLiteral("Id"),     QStringLiteral("Name"),
                                     QStringLiteral("Channels"), QStringLiteral("Active"),
                                     QStringLiteral("Band"),   QStringLiteral("Note")};
        for (int i = 0; i < headers.size(); ++i)
            setHeaderData(i, Qt::Horizontal, headers.at(i));
    }

    bool itemIsEditable(const QModelIndex &index) const override { return index.column() != Id; }

    bool itemIsValid(const QModelIndex &index) const override
    {
        const QVariant value = data(index, Qt::EditRole);
        switch (index.column()) {
        case Name:
            return !value.toString().isEmpty();
        case Channels:
            return value.toInt() > 0;
        default:
            return true;
        }
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        Qt::ItemFlags f = VAbstractTableModel::flags(index);
        if (index.column() == disabledColumn)
            f &= ~Qt::ItemIsEnabled;
        return f;
    }

    bool submit() override
    {
        if (refuseSubmit)
            return false;
        return VAbstractTableModel::submit();
    }

    int addRadio(int id, const QString &name, int channels, bool submitted = true)
    {
        const int row = rowCount();
        insertRows(row, 1);
        setData(index(row, Id), id);
        setData(index(row, Name), name);
        setData(index(row, Channels), channels);
        setData(index(row, Active), false);
        setData(index(row, Band), QStringLiteral("VHF"));
        setData(index(row, Note), QStringLiteral("note"));
        if (submitted)
            VAbstractTableModel::submit();
        return row;
    }

    QVariant value(int row, int column) const { return data(index(row, column), Qt::EditRole); }

    int disabledColumn = -1;
    bool refuseSubmit = false;
};

// The form a reference table registers for RadioModel.
class RadioForm : public VBaseFormDialog
{
    Q_OBJECT

public:
    RadioForm()
    {
        m_title = QStringLiteral("Radio");
        setObjectName(QStringLiteral("RadioForm"));
        layout = new QFormLayout;
        layout->addRow(QStringLiteral("Id"), id = new QLineEdit);
        layout->addRow(QStringLiteral("Name"), name = new QLineEdit);
        layout->addRow(QStringLiteral("Channels"), channels = new QSpinBox);
        layout->addRow(QStringLiteral("Active"), active = new QCheckBox);
        layout->addRow(QStringLiteral("Band"), band = new QComboBox);
        layout->addRow(QStringLiteral("Note"), note = new QLabel);
        band->setEditable(true);
        band->addItems({QStringLiteral("VHF"), QStringLiteral("UHF")});
        m_mainLayout->insertLayout(0, layout);
    }

    void addMappings() override
    {
        addMapping(id, RadioModel::Id);
        addMapping(name, RadioModel::Name);
        addMapping(channels, RadioModel::Channels);
        addMapping(active, RadioModel::Active);
        addMapping(band, RadioModel::Band);
        addMapping(note, RadioModel::Note, "text");
    }

    QString recordId() const override
    {
        return m_modelIndex.sibling(m_modelIndex.row(), RadioModel::Id).data().toString();
    }

    void connectSignals() override
    {
        ++connectSignalsCalls;
        VBaseFormDialog::connectSignals();
    }

    void enableObjects() override
    {
        ++enableObjectsCalls;
        VBaseFormDialog::enableObjects();
    }

    void afterModelSubmitted() override { ++afterSubmitCalls; }

    QFormLayout *layout;
    QLineEdit *id;
    QLineEdit *name;
    QSpinBox *channels;
    QCheckBox *active;
    QComboBox *band;
    QLabel *note;
    int connectSignalsCalls = 0;
    int enableObjectsCalls = 0;
    int afterSubmitCalls = 0;
};
