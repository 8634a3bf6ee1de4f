/*
 * Lays a label over a combo box as its placeholder, shown when the current index becomes -1 and
 * hidden when an item becomes current. When the box is editable, the placeholder text goes to the
 * line edit instead. Focus and enabled changes are caught in event() and then passed on to
 * QComboBox.
 */
#include "vcombobox.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

VComboBox::VComboBox(QWidget *parent) : QComboBox(parent), m_placeHolderLabel(new QLabel)
{
    m_placeHolderLabel->setObjectName(QStringLiteral("PlaceHolderTextLabel"));
    // Laid over the combo box's face.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_placeHolderLabel);

    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { m_placeHolderLabel->setVisible(index == -1); });

    setEditable(false);
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
}

QString VComboBox::placeHolderText() const
{
    return m_placeHolderLabel->text();
}

void VComboBox::setPlaceHolderText(const QString &text)
{
    if (isEditable())
        lineEdit()->setPlaceholderText(text);
    else
        m_placeHolderLabel->setText(QLatin1Char(' ') + text);
}

bool VComboBox::event(QEvent *event)
{
    switch (event->type()) {
    // Delayed until the event loop runs again, so that the line edit's own focus handling does not
    // undo the selection.
    case QEvent::FocusIn:
        if (isEditable())
            QTimer::singleShot(0, lineEdit(), &QLineEdit::selectAll);
        break;
    case QEvent::FocusOut:
        if (isEditable())
            QTimer::singleShot(0, lineEdit(), &QLineEdit::deselect);
        break;
    case QEvent::EnabledChange:
        style()->unpolish(this);
        style()->polish(this);
        break;
    default:
        break;
    }
    return QComboBox::event(event);
}
