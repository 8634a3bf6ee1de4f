/*
 * Puts a colour picker and a Bold check box side by side and presents them as one widget. It keeps
 * no colour or bold state of its own: getters and setters go to the two children, whose change
 * signals are passed on under this widget's names.
 */
#include "vcolourboldpicker.h"

#include "vcolourpicker.h"

#include <QCheckBox>
#include <QHBoxLayout>

namespace {

const int spacing = 10;

} // namespace

VColourBoldPicker::VColourBoldPicker(QWidget *parent)
    : QWidget(parent), m_picker(new VColourPicker(this)), m_checkBox(new QCheckBox(tr("Bold"), this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    layout->addWidget(m_picker, 0);
    layout->addWidget(m_checkBox, 0);
    // Focus given to this widget goes to the picker, since the container takes no input itself.
    setFocusProxy(m_picker);

    connect(m_picker, &VColourPicker::fgChanged, this, &VColourBoldPicker::fgChanged);
    connect(m_picker, &VColourPicker::bgChanged, this, &VColourBoldPicker::bgChanged);
    connect(m_checkBox, &QCheckBox::toggled, this, &VColourBoldPicker::boldChanged);
}

QColor VColourBoldPicker::fgColor() const
{
    return m_picker->fgColor();
}

QColor VColourBoldPicker::bgColor() const
{
    return m_picker->bgColor();
}

bool VColourBoldPicker::isBold() const
{
    return m_checkBox->isChecked();
}

void VColourBoldPicker::setFgColor(const QColor &color)
{
    m_picker->setFgColor(color);
}

void VColourBoldPicker::setBgColor(const QColor &color)
{
    m_picker->setBgColor(color);
}

void VColourBoldPicker::setBold(bool bold)
{
    if (m_checkBox->isChecked() == bold)
        return;
    m_checkBox->setChecked(bold);
    emit boldChanged(bold);
}
