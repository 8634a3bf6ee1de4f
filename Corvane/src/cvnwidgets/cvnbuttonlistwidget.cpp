#include "cvnbuttonlistwidget.h"

#include "logger.h"

namespace {
const int ListWidth = 120;
}

CvnButtonListWidget::CvnButtonListWidget(QWidget *parent) : QListWidget(parent)
{
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    setFocusPolicy(Qt::StrongFocus);
    setFixedWidth(ListWidth);
}

void CvnButtonListWidget::focusOutEvent(QFocusEvent *event)
{
    LOG_DEBUG() << "CvnButtonListWidget::focusOutEvent";
    emit lostfocus();
    QListWidget::focusOutEvent(event);
}
