/*
 * Builds the empty frame that option panels fill: a main column whose first row gives half its
 * width to a form and half to a blank widget. Subclasses add rows to the form and override the
 * three virtual hooks, which do nothing here.
 */
#include "voptionswidget.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

const int formLeftMargin = 30;
const int formSpacing = 4;
const int mainMarginOptions = 10;
const int mainBottomMargin = 4;
const int mainSpacingOptions = 10;
const int halfStretch = 50;

} // namespace

VOptionsWidget::VOptionsWidget(const QString &title, QWidget *parent)
    : QGroupBox(title, parent), m_formLayout(new QFormLayout), m_mainLayout(new QVBoxLayout)
{
    m_formLayout->setContentsMargins(formLeftMargin, 0, 0, 0);
    m_formLayout->setSpacing(formSpacing);
    m_mainLayout->setContentsMargins(mainMarginOptions, mainMarginOptions, mainMarginOptions, mainBottomMargin);
    m_mainLayout->setSpacing(mainSpacingOptions);

    // The form takes the left half of the panel.
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addLayout(m_formLayout, halfStretch);
    auto *rightHalf = new QHBoxLayout;
    rightHalf->setContentsMargins(0, 0, 0, 0);
    rightHalf->setSpacing(0);
    rightHalf->addWidget(new QWidget(this));
    row->addLayout(rightHalf, halfStretch);
    m_mainLayout->addLayout(row);
    setLayout(m_mainLayout);

    // The lambda makes a virtual call at emission time, so a rename after construction reaches the
    // subclass override. The direct connection runs it before setObjectName() returns.
    connect(this, &QObject::objectNameChanged, this, [this] { restoreOptions(); },
            Qt::DirectConnection);
}

QString VOptionsWidget::optionsText()
{
    return QString();
}

void VOptionsWidget::restoreOptions() {}

void VOptionsWidget::applyOptions() {}
