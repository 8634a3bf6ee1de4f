/*
 * Adds an Apply Filter button to an options panel; a click, or releasing Return, applies the
 * options and then emits applyClicked.
 */
#include "vfilterwidget.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

VFilterWidget::VFilterWidget(const QString &title, QWidget *parent)
    : VOptionsWidget(title, parent), m_applyButton(new QPushButton(tr("Apply Filter"), this))
{
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(0);
    buttonRow->addWidget(m_applyButton);
    buttonRow->addStretch(1);
    m_mainLayout->addLayout(buttonRow);

    connect(m_applyButton, &QPushButton::clicked, this, [this] {
        applyOptions();
        emit applyClicked();
    });
}

QString VFilterWidget::filterText()
{
    return QString();
}

void VFilterWidget::refresh()
{
    // Options are applied before the rebuild and restored after it; rebuildOptions does nothing
    // unless a subclass overrides it.
    applyOptions();
    rebuildOptions();
    restoreOptions();
}

void VFilterWidget::rebuildOptions() {}

void VFilterWidget::keyPressEvent(QKeyEvent *event)
{
    // Calls QWidget directly, so any key handling in VOptionsWidget is passed over.
    QWidget::keyPressEvent(event);
}

void VFilterWidget::keyReleaseEvent(QKeyEvent *event)
{
    // The Enter key of the keypad arrives as Key_Enter and does not match.
    if (event->key() == Qt::Key_Return)
        m_applyButton->click();
    QWidget::keyReleaseEvent(event);
}
