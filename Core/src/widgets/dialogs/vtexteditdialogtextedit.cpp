#include "vtexteditdialogtextedit.h"

#include "vtexteditdialog.h"

#include <QTextDocument>

VTextEditDialogTextEdit::VTextEditDialogTextEdit(QWidget *parent, const QString &title)
    : QTextEdit(parent), m_title(title)
{
    setToolTip(tr("Double click to open in editor."));
    QSizePolicy policy = sizePolicy();
    policy.setVerticalStretch(1);
    setSizePolicy(policy);
    setTabChangesFocus(true);
}

void VTextEditDialogTextEdit::editTextInDialog()
{
    VTextEditDialog dialog;
    dialog.setWindowTitle(m_title);
    QTextEdit *editor = dialog.textEdit();
    editor->setFont(font());
    editor->document()->setDefaultFont(document()->defaultFont());
    editor->document()->setDefaultTextOption(document()->defaultTextOption());
    dialog.setText(toPlainText());
    if (dialog.exec() == QDialog::Accepted)
        setPlainText(dialog.getText());
}

void VTextEditDialogTextEdit::mouseDoubleClickEvent(QMouseEvent *)
{
    editTextInDialog();
}
