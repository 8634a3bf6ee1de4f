#pragma once

#include "cvncombobox.h"
#include "cvnwidgets_export.h"
#include "rt.h"

class CvnCheckBox;
class RtsSortFilterProxyModel;
class RtsTableModel;

// A choice of one radio of the radio table, sorted by manufacturer and filtered by radio type,
// optionally behind an enable check box and a name control of the panel's.
class CVNWIDGETS_EXPORT CvnRtComboBox : public CvnComboBox
{
    Q_OBJECT

public:
    CvnRtComboBox(const QString &name, const int &row, QWidget *parent = nullptr);

    // Its value is an id of a reference table the user edits, not an entry index: no fixed set.
    QStringList fixedChoices() const override;

    // Shows the table's select strings, sorted on the manufacturer; reports nothing.
    void setModel(RtsTableModel *model);
    // The radio types shown; reports nothing.
    void setFilter(const Rt::RtTypes &filter);
    // A control shown in front of the box in place of its name label.
    void setNameWidget(CvnWidget *widget);
    void setEnableWidget(CvnCheckBox *widget);

    // Selects the radio with that id, the first radio of the list when the table lacks it;
    // reports nothing.
    void setRtId(const unsigned int &id);
    int rtId() const;
    QString radioName() const;
    QString radioModel() const;
    QVariant rxLevel() const;
    QVariant txLevel() const;

    void setEvenrow(const bool &even) override;

public slots:
    void onEnableChanged(const int &state);
    void onIndexChanged(const int &index) override;

protected:
    CvnWidget *nameWidget = nullptr;
    CvnCheckBox *enableWidget = nullptr;
    RtsSortFilterProxyModel *proxyModel = nullptr;
};
