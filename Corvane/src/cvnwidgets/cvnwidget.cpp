#include "cvnwidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStringList>
#include <QTextStream>

namespace {
const int WidgetNameLabelWidth = 60;
const int Name2LabelWidth = 140;
const int WidgetLayoutSpacing = 2;
} // namespace

CvnWidget::CvnWidget(const QString &name, const int &row, QWidget *parent)
    : QFrame(parent, Qt::WindowFlags())
{
    nameLabel = new QLabel(QStringLiteral("Name"), this);
    name2Label = new QLabel(QStringLiteral("Name2"), this);
    valueLabel = new QLabel(QStringLiteral("Value"), this);
    setObjectName(name);
    m_section = row;

    nameLabel->setObjectName(QStringLiteral("namelabel"));
    name2Label->setObjectName(QStringLiteral("name2label"));
    valueLabel->setObjectName(QStringLiteral("valuelabel"));
    setLeastWidth(nameLabel, WidgetNameLabelWidth);
    setLeastWidth(name2Label, Name2LabelWidth);
    name2Label->hide();

    controlLayout = new QHBoxLayout;
    controlLayout->setContentsMargins(0, 0, 0, 0);
    controlLayout->setSpacing(WidgetLayoutSpacing);
    setLayout(controlLayout);
    m_evenRow = true;
}

void CvnWidget::setSection(const int &row)
{
    m_section = row;
}

int CvnWidget::section() const
{
    return m_section;
}

void CvnWidget::setNameLabelText(const QString &text)
{
    nameLabel->setText(text);
}

QString CvnWidget::nameLabelText() const
{
    return nameLabel->text();
}

void CvnWidget::setName2LabelText(const QString &text)
{
    name2Label->setText(text);
}

QString CvnWidget::name2LabelText() const
{
    return name2Label->text();
}

void CvnWidget::setValueLabelText(const QString &text)
{
    valueLabel->setText(text);
}

QString CvnWidget::valueLabelText() const
{
    return valueLabel->text();
}

void CvnWidget::setNameLabelWidth(int width)
{
    setLeastWidth(nameLabel, width);
}

void CvnWidget::setLeastWidth(QWidget *widget, int width)
{
    // Fixed: the layout gives the widget its size hint, which follows the text, grown to the
    // least width; the row keeps its columns while the texts fit.
    widget->setMinimumWidth(width);
    widget->setMaximumWidth(QWIDGETSIZE_MAX);
    widget->setSizePolicy(QSizePolicy::Fixed, widget->sizePolicy().verticalPolicy());
}

void CvnWidget::keepWithin(int width)
{
    setMaximumWidth(width);
}

bool CvnWidget::evenrow() const
{
    return m_evenRow;
}

void CvnWidget::setControlVisibility(const bool &visible)
{
    Q_UNUSED(visible)
}

void CvnWidget::setEvenrow(const bool &even)
{
    m_evenRow = even;
}

void CvnWidget::output(QTextStream &stream) const
{
    stream << valueLabel->text();
}

QStringList CvnWidget::fixedChoices() const
{
    return QStringList();
}

bool CvnWidget::offersValue(const QString &text) const
{
    const QStringList choices = fixedChoices();
    if (choices.isEmpty() || choices.contains(text))
        return true;
    bool ok = false;
    const int number = text.toInt(&ok, 10);
    return ok && choices.contains(QString::number(number));
}

QString CvnWidget::offeredValuesText(int) const
{
    QStringList choices = fixedChoices();
    if (choices.isEmpty())
        return QString();
    const QString last = choices.takeLast();
    return choices.isEmpty() ? last : QStringLiteral("%1 or %2").arg(choices.join(QLatin1String(", ")), last);
}

QStringList CvnWidget::positionChoices(int count)
{
    QStringList texts;
    for (int position = 0; position < count; ++position)
        texts << QString::number(position);
    return texts;
}

void CvnWidget::emitValueChanged()
{
    emit valueChanged(m_section);
}
