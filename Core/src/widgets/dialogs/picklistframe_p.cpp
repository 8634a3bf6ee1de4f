#include "picklistframe_p.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

void buildPickListFrame(QVBoxLayout *layout, QDialogButtonBox *buttonBox, QLabel *label,
                        QAbstractItemView *list)
{
    layout->insertWidget(0, label, 0);
    layout->insertWidget(1, list, 1);
    const QPair<QDialogButtonBox::StandardButton, const char *> buttons[] = {
        {QDialogButtonBox::Ok, QT_TRANSLATE_NOOP("VBaseDialog", "&OK")},
        {QDialogButtonBox::Cancel, QT_TRANSLATE_NOOP("VBaseDialog", "&Cancel")},
    };
    for (const auto &entry : buttons) {
        QPushButton *button = buttonBox->button(entry.first);
        button->setText(QCoreApplication::translate("VBaseDialog", entry.second));
        button->setEnabled(true);
        button->show();
    }
}
