#include "vtexteditdialog.h"

#include "vsettings.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

VTextEditDialog::VTextEditDialog() : m_textEdit(new QTextEdit(this))
{
    setObjectName(QStringLiteral("VTextEditDialog"));
    m_mainLayout->insertWidget(0, m_textEdit, 1);
    setWindowIcon(QIcon(QStringLiteral(":/images/edit")));
    m_buttonBox->button(QDialogButtonBox::Ok)->setText(tr("&OK"));
    m_buttonBox->button(QDialogButtonBox::Cancel)->show();
}

VTextEditDialog::~VTextEditDialog()
{
    // Also when the dialog is deleted without being closed.
    saveSettings();
}

void VTextEditDialog::setText(const QString &text)
{
    m_textEdit->setPlainText(text);
}

QString VTextEditDialog::getText() const
{
    return m_textEdit->toPlainText();
}

QTextEdit *VTextEditDialog::textEdit() const
{
    return m_textEdit;
}

QString VTextEditDialog::geometryKey() const
{
    return objectName() + QStringLiteral("/geometry");
}

void VTextEditDialog::readSettings()
{
    const QVariant geometry = VSettings().value(geometryKey());
    if (geometry.isValid())
        restoreGeometry(geometry.toByteArray());
}

void VTextEditDialog::saveSettings()
{
    VSettings().setValue(geometryKey(), saveGeometry());
}

void VTextEditDialog::showEvent(QShowEvent *event)
{
    VBaseDialog::showEvent(event);
    m_textEdit->setFocus(Qt::OtherFocusReason);
}
