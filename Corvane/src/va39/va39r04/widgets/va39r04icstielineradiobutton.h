#pragma once

#include "cvnradiobutton.h"
#include "va39r04_export.h"

class QHBoxLayout;
class QVBoxLayout;

// The ICS mode choice with room under its buttons: type 1 and type 2 side by side in the first
// section, the Andrea tie line alone in the second; the ICS page puts each mode's settings into
// its section.
class VA39R04_EXPORT Va39R04IcsTieLineRadioButton : public CvnRadioButton
{
    Q_OBJECT

public:
    Va39R04IcsTieLineRadioButton(const QString &name, const int &row, QWidget *parent = nullptr);
    ~Va39R04IcsTieLineRadioButton() override;

    // Creates the buttons on the first call (ids 0 and 1 in the first row, the others in the
    // second), relabels them afterwards.
    void setItems(const QStringList &texts) override;

    QHBoxLayout *firstButtonRow = nullptr;
    QHBoxLayout *secondButtonRow = nullptr;
    QVBoxLayout *firstSection = nullptr;
    QVBoxLayout *secondSection = nullptr;
};
