#include "cvnlineedit.h"

#include "silentchange_p.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {
const int LineEditWidth = 250;
const int LineEditLayoutSpacing = 2;
} // namespace

CvnLineEdit::CvnLineEdit(const QString &name, const int &row, QWidget *parent)
    : CvnWidget(name, row, parent)
{
    lineEdit = new QLineEdit;
    lineEdit->setFixedWidth(LineEditWidth);
    controlLayout->setContentsMargins(0, 0, 0, 0);
    controlLayout->setSpacing(LineEditLayoutSpacing);
    controlLayout->addWidget(nameLabel);
    controlLayout->addWidget(lineEdit);
    controlLayout->addStretch();
    valueLabel->hide();
    connect(lineEdit, &QLineEdit::editingFinished, this, &CvnLineEdit::onEditingFinished);
}

void CvnLineEdit::setText(const QString &text)
{
    if (text != lineEdit->text()) {
        CvnWidgets::applySilently(lineEdit, &QLineEdit::editingFinished, this,
                                  &CvnLineEdit::onEditingFinished, [&] { lineEdit->setText(text); });
    }
    m_lastText = text;
}

QString CvnLineEdit::text() const
{
    return lineEdit->text();
}

void CvnLineEdit::setMaxLength(const int &length)
{
    lineEdit->setMaxLength(length);
}

void CvnLineEdit::onEditingFinished()
{
    if (lineEdit->text() == m_lastText)
        return;
    m_lastText = lineEdit->text();
    emit valueChanged(section());
}
