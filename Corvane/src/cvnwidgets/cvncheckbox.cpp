#include "cvncheckbox.h"

#include "silentchange_p.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTextStream>

CvnCheckBox::CvnCheckBox(const QString &name, const int &row, QWidget *parent)
    : CvnWidget(name, row, parent)
{
    checkBox = new QCheckBox(this);
    controlLayout->addWidget(checkBox);
    // The caption stands right of the box at its own width.
    nameLabel->setMinimumWidth(0);
    nameLabel->setSizePolicy(QSizePolicy::Preferred, nameLabel->sizePolicy().verticalPolicy());
    controlLayout->addWidget(nameLabel);
    controlLayout->addStretch();
    valueLabel->hide();
    connect(checkBox, &QCheckBox::stateChanged, this, &CvnCheckBox::onStateChanged);
}

void CvnCheckBox::setCheckState(const Qt::CheckState &state)
{
    if (state == checkBox->checkState())
        return;
    CvnWidgets::applySilently(checkBox, &QCheckBox::stateChanged, this, &CvnCheckBox::onStateChanged,
                              [&] { checkBox->setCheckState(state); });
}

Qt::CheckState CvnCheckBox::checkState() const
{
    return checkBox->checkState();
}

void CvnCheckBox::output(QTextStream &stream) const
{
    stream << (checkBox->checkState() == Qt::Checked ? QStringLiteral("Enabled")
                                                     : QStringLiteral("Not Enabled"));
}

void CvnCheckBox::onStateChanged(int state)
{
    Q_UNUSED(state)
    emit valueChanged(section());
}

QStringList CvnCheckBox::fixedChoices() const
{
    return positionChoices(2);
}
