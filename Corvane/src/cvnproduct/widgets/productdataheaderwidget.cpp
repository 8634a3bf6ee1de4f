#include "productdataheaderwidget.h"

#include "abstractproductdataheader.h"

#include <QTextEdit>
#include <QTextStream>
#include <QVBoxLayout>

ProductDataHeaderWidget::ProductDataHeaderWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("headerdatawidget"));
    m_textEdit = new QTextEdit(this);
    m_textEdit->setReadOnly(true);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_textEdit);
}

void ProductDataHeaderWidget::setHeaderData(const AbstractProductDataHeader *header)
{
    if (m_header)
        disconnect(m_header, nullptr, this, nullptr);
    m_header = header;
    if (!m_header)
        return;
    connect(m_header, &AbstractProductDataHeader::changed, this, &ProductDataHeaderWidget::displayData);
    connect(m_header, &AbstractProductDataHeader::cleared, this, &ProductDataHeaderWidget::clear);
}

void ProductDataHeaderWidget::output(QTextStream &stream) const
{
    if (m_header)
        m_header->output(stream);
}

void ProductDataHeaderWidget::clear()
{
    m_textEdit->clear();
}

void ProductDataHeaderWidget::displayData()
{
    m_textEdit->clear();
    QString text;
    QTextStream stream(&text);
    output(stream);
    stream.flush();
    m_textEdit->setText(text);
}
