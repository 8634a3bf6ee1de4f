#pragma once

#include "va17001_export.h"
#include "vbaseformdialog.h"

#ifndef Q_MOC_RUN
#include <QList>
#endif

class QCheckBox;
class QLabel;
class QPushButton;

// Picks the messages a read, erase or write of the message flashes acts on: one box per
// message, "Select All" and a note. The caller sets the window title, the box texts, the note
// and which messages may be picked, runs the dialog and reads the boxes afterwards. OK is
// enabled while at least one box is checked.
class VA17001_EXPORT Va17001SelectMessagesDialog : public VBaseFormDialog
{
    Q_OBJECT

public:
    explicit Va17001SelectMessagesDialog(int messageCount);

    bool isMessageValid(int index) const;
    // A message that is not valid cannot be checked (its box is disabled when shown).
    void setMessageValid(int index, bool valid);

    QList<QCheckBox *> checkBoxes() const { return m_checkBoxes; }
    QPushButton *selectAllButton() const { return m_selectAllButton; }
    QLabel *noteLabel() const { return m_noteLabel; }

    bool isValid() const override;

public slots:
    void onAllClicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QList<bool> m_messageValid;
    QList<QCheckBox *> m_checkBoxes;
    QPushButton *m_selectAllButton = nullptr;
    QLabel *m_noteLabel = nullptr;
};
