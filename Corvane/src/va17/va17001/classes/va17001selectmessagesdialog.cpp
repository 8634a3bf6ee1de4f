#include "va17001selectmessagesdialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

Va17001SelectMessagesDialog::Va17001SelectMessagesDialog(int messageCount)
{
    setObjectName(QStringLiteral("va17001selectmessagesdialog"));
    // No record is edited: OK follows the boxes from the first show on.
    setFormOptions(EnableOkOnShow);

    auto *form = new QFormLayout;
    // A box takes clicks on its indicator and text only: no wider than those.
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    for (int n = 1; n <= messageCount; ++n) {
        auto *box = new QCheckBox(this);
        box->setObjectName(QStringLiteral("message%1CheckBox").arg(n));
        form->addRow(tr("Message %1").arg(n), box);
        m_checkBoxes.append(box);
        m_messageValid.append(true);
        connect(box, &QCheckBox::toggled, this, [this] { onDataChanged(); });
    }

    // Made after the boxes: the focus goes from them to the button.
    m_selectAllButton = new QPushButton(tr("Select All"), this);
    m_selectAllButton->setObjectName(QStringLiteral("selectAllButton"));
    m_noteLabel = new QLabel(this);
    // Return belongs to OK, not to the button that happens to hold the focus.
    m_selectAllButton->setAutoDefault(false);
    m_noteLabel->setObjectName(QStringLiteral("noteLabel"));
    m_noteLabel->setWordWrap(true);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(m_selectAllButton);
    buttonRow->addStretch();
    auto *content = new QVBoxLayout;
    content->addLayout(form);
    content->addLayout(buttonRow);
    content->addWidget(m_noteLabel);
    m_mainLayout->insertLayout(0, content);

    connect(m_selectAllButton, &QPushButton::clicked, this, &Va17001SelectMessagesDialog::onAllClicked);
}

bool Va17001SelectMessagesDialog::isMessageValid(int index) const
{
    return index >= 0 && index < m_messageValid.size() && m_messageValid.at(index);
}

void Va17001SelectMessagesDialog::setMessageValid(int index, bool valid)
{
    if (index >= 0 && index < m_messageValid.size())
        m_messageValid[index] = valid;
}

bool Va17001SelectMessagesDialog::isValid() const
{
    for (const QCheckBox *box : m_checkBoxes) {
        if (box->isChecked())
            return true;
    }
    return false;
}

void Va17001SelectMessagesDialog::onAllClicked()
{
    for (int i = 0; i < m_checkBoxes.size(); ++i) {
        if (m_messageValid.at(i))
            m_checkBoxes.at(i)->setChecked(true);
    }
    onDataChanged();
}

void Va17001SelectMessagesDialog::showEvent(QShowEvent *event)
{
    bool anySelectable = false;
    for (int i = 0; i < m_checkBoxes.size(); ++i) {
        m_checkBoxes.at(i)->setEnabled(m_messageValid.at(i));
        anySelectable = anySelectable || m_messageValid.at(i);
    }
    m_selectAllButton->setEnabled(anySelectable);
    VBaseFormDialog::showEvent(event);
}
