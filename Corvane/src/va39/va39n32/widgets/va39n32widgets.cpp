/*
 * Extends the VA39-002 controls in the constructor: three receivers get a name box, each box is
 * handed to the RT selector of its receiver, and the alert mute control is hidden. The base
 * constructor has run by then, and the selectors are looked up by row.
 */
#include "va39n32widgets.h"

#include "cvnlineedit.h"
#include "cvnrtcombobox.h"
#include "va39n32model.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// Room for eight characters in front of the RT selector.
const int RtNameBoxWidth = 90;

} // namespace

Va39N32Widgets::Va39N32Widgets(CvnModel *model, QObject *parent)
    : Va39002Widgets(model, parent)
{
    const struct
    {
        int nameRow;
        int rtRow;
    } named[] = {{Va39N32Model::Rt7NameRow, 27}, {Va39N32Model::Rt8NameRow, 28}, {Va39N32Model::Rt10NameRow, 30}};
    for (const auto &each : named) {
        auto *box = qobject_cast<CvnLineEdit *>(
            createWidget(LineEditWidget, each.nameRow, QString::fromLatin1(RtNameBoxName), nullptr));
        // Without a line edit for this row the receiver is skipped, and the others still get their
        // boxes.
        if (!box)
            continue;
        box->setMaxLength(Va39N32Model::RtNameLength);
        box->lineEdit->setFixedWidth(RtNameBoxWidth);
        // In front of the selector in place of its caption, not stretched across the row.
        box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        for (const char *label : {"namelabel", "valuelabel"}) {
            if (auto *hidden = box->findChild<QLabel *>(QString::fromLatin1(label), Qt::FindDirectChildrenOnly))
                hidden->setVisible(false);
        }
        // Of the selector rows 27, 28 and 30 only the first is odd, and only its box has the
        // even-row setting turned off.
        if (each.nameRow == Va39N32Model::Rt7NameRow)
            box->setEvenrow(false);
        if (auto *rt = qobject_cast<CvnRtComboBox *>(widget(each.rtRow)))
            rt->setNameWidget(box);
    }
    if (CvnWidget *muteAlert = widget(Va39001Model::MuteAudioAlertRow))
        muteAlert->setVisible(false);
}

Va39N32Widgets::~Va39N32Widgets() = default;
