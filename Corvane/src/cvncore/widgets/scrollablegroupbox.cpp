/*
 * Builds a widget with an optional title row above a scroll area that holds the caller's layout.
 * Two layouts are involved: the widget's own one, set through QWidget::setLayout(), and the
 * content layout, which this class's setLayout() passes to the inner scrollable widget.
 */
#include "scrollablegroupbox.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

ScrollableGroupBox::ScrollableGroupBox(QWidget *parent, const QString &title, QLayout *layout,
                                       const QString &objectName)
    : QWidget(parent)
{
    m_scrollableWidget = new QWidget(this);
    m_scrollableWidget->setObjectName(QStringLiteral("scrollableWidget"));

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("scrollArea"));
    m_scrollArea->setWidgetResizable(true);

    m_titleLabel = new QLabel(title, this);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setVisible(!title.isEmpty());

    auto *mainLayout = new QVBoxLayout;
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);
    if (!title.isEmpty())
        mainLayout->addWidget(m_titleLabel);
    mainLayout->addWidget(m_scrollArea, 1);
    // The qualified call matters: the plain name would put this frame layout inside the scroll
    // area.
    QWidget::setLayout(mainLayout);

    setLayout(layout);
    if (!objectName.isEmpty())
        setObjectName(objectName);
}

void ScrollableGroupBox::setLayout(QLayout *layout)
{
    if (!layout)
        return;
    // The layout goes in before setWidget(), as QScrollArea requires for the content to show.
    m_scrollableWidget->setLayout(layout);
    m_scrollArea->setWidget(m_scrollableWidget);
}

void ScrollableGroupBox::setTitle(const QString &title)
{
    m_titleLabel->setText(title);
    // A box made without a title has no title row yet.
    auto *mainLayout = qobject_cast<QVBoxLayout *>(QWidget::layout());
    // The check keeps a later title change from inserting the label again; position 0 is above the
    // scroll area.
    if (mainLayout && mainLayout->indexOf(m_titleLabel) < 0)
        mainLayout->insertWidget(0, m_titleLabel);
    // An empty title hides the row again.
    m_titleLabel->setVisible(!title.isEmpty());
}
