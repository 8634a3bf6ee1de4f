/*
 * Turns a row of check boxes into the bits of an unsigned number and back, and formats such a
 * number as rich text. The position of a box in m_checkBoxes is its bit number, so the boxes must
 * be appended in ascending order. A click sends the whole recomputed status through
 * modStatusChanged().
 */
#include "modstatuswidget.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QStringList>
#include <QVBoxLayout>

namespace {
const int LayoutMargin = 2;
}

ModStatusWidget::ModStatusWidget(QWidget *parent) : QFrame(parent)
{
    setLineWidth(1);

    auto *boxesLayout = new QHBoxLayout;
    boxesLayout->setContentsMargins(LayoutMargin, LayoutMargin, LayoutMargin, LayoutMargin);
    for (int i = 1; i <= ModCount; ++i) {
        auto *box = new QCheckBox(QStringLiteral("%1").arg(i), this);
        // setChecked() does not emit clicked(), so a status set through setModStatus() sends no
        // change signal.
        connect(box, &QCheckBox::clicked, this, &ModStatusWidget::cbClicked);
        boxesLayout->addWidget(box);
        m_checkBoxes.append(box);
    }
    boxesLayout->addStretch();

    auto *secondLayout = new QHBoxLayout;
    secondLayout->setContentsMargins(LayoutMargin, LayoutMargin, LayoutMargin, LayoutMargin);
    secondLayout->addStretch();

    auto *mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(LayoutMargin, LayoutMargin, LayoutMargin, LayoutMargin);
    mainLayout->addLayout(boxesLayout);
    mainLayout->addLayout(secondLayout);
    mainLayout->addStretch();
}

uint ModStatusWidget::modStatus() const
{
    // Boxes 1 and 3 checked give 1 + 4 = 5.
    uint status = 0;
    for (int i = 0; i < m_checkBoxes.size(); ++i) {
        if (m_checkBoxes.at(i)->isChecked())
            status |= 1u << i;
    }
    return status;
}

void ModStatusWidget::setModStatus(const uint &status)
{
    // Bits without a box are lost: 1025 has bits 0 and 10 set, checks only box 1 and reads back as
    // 1.
    for (int i = 0; i < m_checkBoxes.size(); ++i)
        m_checkBoxes.at(i)->setChecked((status & (1u << i)) != 0);
}

QString ModStatusWidget::modStatusString(const uint &status)
{
    if (status == 0)
        return QStringLiteral("None");
    QStringList mods;
    for (int bit = 0; bit < ModCount; ++bit) {
        if (status & (1u << bit))
            mods.append(QStringLiteral("<b>%1</b>").arg(bit + 1));
    }
    return mods.join(QLatin1Char(','));
}

void ModStatusWidget::cbClicked()
{
    emit modStatusChanged(modStatus());
}
