#include "cvnlabel.h"

#include <QHBoxLayout>
#include <QLabel>

CvnLabel::CvnLabel(const QString &name, const int &row, QWidget *parent)
    : CvnWidget(name, row, parent)
{
    nameLabel->hide();
    controlLayout->setSpacing(0);
    controlLayout->addWidget(nameLabel);
    controlLayout->addWidget(name2Label);
    controlLayout->addWidget(valueLabel);
    controlLayout->addStretch();
}

bool CvnLabel::showsNothing() const
{
    for (const QLabel *label : {nameLabel, name2Label, valueLabel}) {
        if (label->isVisibleTo(this) && !label->text().isEmpty())
            return false;
    }
    return true;
}
