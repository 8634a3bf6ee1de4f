#pragma once

#include "cvncombobox.h"
#include "cvnwidgets_export.h"

class CvnCsvModel;

// A choice of one record of a comma-separated reference table (the table's own order).
class CVNWIDGETS_EXPORT CvnCsvModelComboBox : public CvnComboBox
{
    Q_OBJECT

public:
    CvnCsvModelComboBox(const QString &name, const int &row, QWidget *parent = nullptr);

    // Its value is an id of a reference table the user edits, not an entry index: no fixed set.
    QStringList fixedChoices() const override;

    // Shows the table's column; reports nothing.
    void setModel(CvnCsvModel *model, const int &column);
    // Selects the record with that id, the first one when the table lacks it; reports nothing.
    void setId(const unsigned int &id);
    int id() const;
};
