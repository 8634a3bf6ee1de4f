#pragma once

#include "cvncombobox.h"
#include "cvnwidgets_export.h"

class HeadSetsModel;

// A choice of one headset of the headsets table (the table's own order, no proxy).
class CVNWIDGETS_EXPORT CvnHeadSetComboBox : public CvnComboBox
{
    Q_OBJECT

public:
    CvnHeadSetComboBox(const QString &name, const int &row, QWidget *parent = nullptr);

    // Its value is an id of a reference table the user edits, not an entry index: no fixed set.
    QStringList fixedChoices() const override;

    // Shows the table's select strings; reports nothing.
    void setModel(HeadSetsModel *model);
    // Selects the headset with that id, the first one when the table lacks it; reports nothing.
    void setId(const unsigned int &id);
    int id() const;
    QString name() const;
    QString model() const;
    QVariant phonesLevel() const;
    QString phonesImpedance() const;
    QVariant micLevel() const;
};
