/*
 * Builds a radio button control whose buttons are split over two stacked sections, each a button
 * row, a small gap and then room for further widgets. The constructor nests the empty layouts in
 * the inherited buttonsLayout, and setItems puts the buttons into the rows later. Other code can
 * therefore fill the sections before or after the buttons exist.
 */
#include "va39r04icstielineradiobutton.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const int TieLineSpacing = 2;
const int TieLineAfterButtons = 4;
const int TieLineBetweenSections = 10;
// Ids below this go into the first button row.
const int TieLineFirstRowButtons = 2;

} // namespace

Va39R04IcsTieLineRadioButton::Va39R04IcsTieLineRadioButton(const QString &name, const int &row,
                                                           QWidget *parent)
    : CvnRadioButton(name, row, parent)
{
    firstButtonRow = new QHBoxLayout;
    secondButtonRow = new QHBoxLayout;
    firstSection = new QVBoxLayout;
    secondSection = new QVBoxLayout;
    // The casts give the list one element type; horizontal and vertical layout pointers mixed
    // would not deduce a common one.
    for (QBoxLayout *layout : {static_cast<QBoxLayout *>(firstButtonRow), static_cast<QBoxLayout *>(secondButtonRow),
                               static_cast<QBoxLayout *>(firstSection), static_cast<QBoxLayout *>(secondSection)}) {
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(TieLineSpacing);
    }
    buttonsLayout->setDirection(QBoxLayout::TopToBottom);
    buttonsLayout->setSpacing(TieLineSpacing);
    buttonsLayout->setContentsMargins(0, 0, 0, 0);

    // The row goes in first, so widgets added to the section later land below its buttons.
    firstSection->addLayout(firstButtonRow);
    firstSection->addSpacing(TieLineAfterButtons);
    secondSection->addLayout(secondButtonRow);
    secondSection->addSpacing(TieLineAfterButtons);
    buttonsLayout->addLayout(firstSection);
    buttonsLayout->addSpacing(TieLineBetweenSections);
    buttonsLayout->addLayout(secondSection);
    buttonsLayout->addStretch(1);

    nameLabel->hide();
    name2Label->hide();
}

Va39R04IcsTieLineRadioButton::~Va39R04IcsTieLineRadioButton() = default;

void Va39R04IcsTieLineRadioButton::setItems(const QStringList &texts)
{
    // Relabelling goes by id and creates nothing: with three buttons, a list of two texts leaves
    // the third unchanged, and a fourth text is dropped.
    if (!buttonGroup->buttons().isEmpty()) {
        for (int i = 0; i < texts.size(); ++i) {
            if (QAbstractButton *button = buttonGroup->button(i))
                button->setText(texts.at(i));
        }
        return;
    }
    for (int i = 0; i < texts.size(); ++i) {
        auto *button = new QRadioButton(texts.at(i), this);
        // The id is the text's index, which relabelling relies on. With three texts, ids 0 and 1
        // go into the first row and id 2 into the second.
        buttonGroup->addButton(button, i);
        (i < TieLineFirstRowButtons ? firstButtonRow : secondButtonRow)->addWidget(button);
    }
    firstButtonRow->addStretch(1);
    secondButtonRow->addStretch(1);
}
