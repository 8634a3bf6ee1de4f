#pragma once

#include "cvncore_export.h"

#ifndef Q_MOC_RUN
#include <QWidget>
#endif

class QLabel;
class QLayout;
class QScrollArea;

// A titled container whose contents scroll; style sheets address its parts by object name.
class CVNCORE_EXPORT ScrollableGroupBox : public QWidget
{
    Q_OBJECT

public:
    explicit ScrollableGroupBox(QWidget *parent = nullptr, const QString &title = QString(),
                                QLayout *layout = nullptr, const QString &objectName = QString());

    // Gives the contents their layout; hides QWidget::setLayout on purpose.
    void setLayout(QLayout *layout);
    // Shows the title row above the contents (hidden again when the title is empty).
    void setTitle(const QString &title);

private:
    QWidget *m_scrollableWidget = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    QLabel *m_titleLabel = nullptr;
};
