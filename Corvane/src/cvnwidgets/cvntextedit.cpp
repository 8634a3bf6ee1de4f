#include "cvntextedit.h"

#include "silentchange_p.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTextEdit>

CvnTextEdit::CvnTextEdit(const QString &name, const int &row, QWidget *parent)
    : CvnWidget(name, row, parent)
{
    textEdit = new QTextEdit(this);
    valueLabel->hide();
    nameLabel->hide();
    controlLayout->addWidget(textEdit);
    connect(textEdit, &QTextEdit::textChanged, this, &CvnWidget::emitValueChanged);
    controlLayout->setContentsMargins(0, 0, 0, 0);
}

void CvnTextEdit::setText(const QString &text)
{
    if (text == textEdit->toPlainText())
        return;
    CvnWidgets::applySilently(textEdit, &QTextEdit::textChanged, this, &CvnWidget::emitValueChanged,
                              [&] { textEdit->setText(text); });
}

QString CvnTextEdit::text() const
{
    return textEdit->toPlainText();
}
