#include "vlabellineedit.h"

#include "labelledrow_p.h"
#include "vclearlineedit.h"

#include <QLabel>

VLabelLineEdit::VLabelLineEdit(QWidget *parent)
    : QWidget(parent), m_label(new QLabel(this)), m_lineEdit(new VClearLineEdit(this))
{
    layOutLabelledRow(this, m_label, m_lineEdit);
    connect(m_lineEdit, &QLineEdit::textChanged, this, &VLabelLineEdit::textChanged);
}

QString VLabelLineEdit::text() const
{
    return m_lineEdit->text();
}

void VLabelLineEdit::setText(const QString &text)
{
    if (!m_lineEdit->text().isEmpty() && m_lineEdit->text() == text)
        return;
    m_lineEdit->setText(text);
}

void VLabelLineEdit::setReadOnly(bool readOnly)
{
    m_lineEdit->setReadOnly(readOnly);
}

bool VLabelLineEdit::isReadOnly() const
{
    return m_lineEdit->isReadOnly();
}
