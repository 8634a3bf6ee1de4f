#include "cvnradiobutton.h"

#include "silentchange_p.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTextStream>

namespace {
const int NameLabelWidth = 120;
const int RadioButtonLayoutSpacing = 2;
} // namespace

CvnRadioButton::CvnRadioButton(const QString &name, const int &row, QWidget *parent)
    : CvnWidget(name, row, parent)
{
    buttonGroup = new QButtonGroup(this);
    buttonsLayout = new QBoxLayout(QBoxLayout::LeftToRight);
    buttonsLayout->setContentsMargins(0, 0, 0, 0);
    buttonsLayout->setSpacing(RadioButtonLayoutSpacing);
    setLeastWidth(nameLabel, NameLabelWidth);
    controlLayout->setSpacing(RadioButtonLayoutSpacing);
    controlLayout->addWidget(nameLabel);
    controlLayout->addLayout(buttonsLayout);
    controlLayout->addWidget(name2Label);
    controlLayout->addStretch();
    valueLabel->hide();
    connect(buttonGroup, &QButtonGroup::idClicked, this, &CvnRadioButton::onButtonClicked);
}

void CvnRadioButton::setItems(const QStringList &texts)
{
    if (buttonGroup->buttons().isEmpty()) {
        for (int i = 0; i < texts.size(); ++i) {
            auto *button = new QRadioButton(texts.at(i), this);
            buttonGroup->addButton(button, i);
            buttonsLayout->addWidget(button);
        }
        return;
    }
    for (int i = 0; i < texts.size(); ++i) {
        if (QAbstractButton *button = buttonGroup->button(i))
            button->setText(texts.at(i));
    }
}

void CvnRadioButton::setButtonsDirection(QBoxLayout::Direction direction)
{
    buttonsLayout->setDirection(direction);
}

void CvnRadioButton::setCheckedId(const int &id)
{
    if (id == checkedId())
        return;
    CvnWidgets::applySilently(buttonGroup, &QButtonGroup::idClicked, this,
                              &CvnRadioButton::onButtonClicked, [&] {
                                  if (auto *button = qobject_cast<QRadioButton *>(buttonGroup->button(id)))
                                      button->setChecked(true);
                              });
}

int CvnRadioButton::checkedId() const
{
    return buttonGroup->checkedId();
}

void CvnRadioButton::setButtonsEnable(const QList<bool> &enabled)
{
    for (int i = 0; i < enabled.size(); ++i) {
        if (QAbstractButton *button = buttonGroup->button(i))
            button->setEnabled(enabled.at(i));
    }
}

void CvnRadioButton::setButtonVisible(const int &index, const bool &visible)
{
    if (QAbstractButton *button = buttonGroup->button(index))
        button->setVisible(visible);
}

void CvnRadioButton::setButtonsFixedWidth(const int &width)
{
    const auto buttons = buttonGroup->buttons();
    for (QAbstractButton *button : buttons)
        button->setFixedWidth(width);
}

void CvnRadioButton::output(QTextStream &stream) const
{
    if (const QAbstractButton *button = buttonGroup->checkedButton())
        stream << button->text();
}

void CvnRadioButton::onButtonClicked(int id)
{
    Q_UNUSED(id)
    emit valueChanged(section());
}

QStringList CvnRadioButton::fixedChoices() const
{
    return positionChoices(buttonGroup ? buttonGroup->buttons().size() : 0);
}
