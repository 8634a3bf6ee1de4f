#pragma once

#include "vawidgets_export.h"
#include "vbasedialog.h"

class QTextEdit;

// Edits a plain text in a resizable window whose geometry is kept under "<object name>/geometry".
class VAWIDGETS_EXPORT VTextEditDialog : public VBaseDialog
{
    Q_OBJECT

public:
    VTextEditDialog();
    ~VTextEditDialog() override;

    void setText(const QString &text);
    QString getText() const;
    QTextEdit *textEdit() const;

    void readSettings() override;
    void saveSettings() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString geometryKey() const;

    QTextEdit *m_textEdit;
};
