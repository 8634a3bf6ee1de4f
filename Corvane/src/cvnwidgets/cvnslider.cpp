#include "cvnslider.h"

#include "cvncheckbox.h"
#include "logger.h"
#include "silentchange_p.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QVBoxLayout>

#include <cmath>

namespace {
const int SliderWidth = 250;
const int MinimumLabelWidth = 60;
const int MaximumLabelWidth = 64;
const int ValueLabelWidth = 100;
const int OneRowSpacing = 4;
// The least room between two tick marks, in pixels.
const int TickGap = 8;
} // namespace

cvnslider::cvnslider(QWidget *parent) : QSlider(Qt::Horizontal, parent)
{
    setSingleStep(1);
    setPageStep(0);
    setMinimum(0);
}

// A tick a step where the steps lie far enough apart, else every so many steps.
void cvnslider::keepTicksApart()
{
    const qint64 range = qint64(maximum()) - minimum();
    const int room = qMax(1, width());
    setTickInterval(range <= 0 ? 1 : int(qMax<qint64>(1, (range * TickGap + room - 1) / room)));
}

void cvnslider::resizeEvent(QResizeEvent *event)
{
    keepTicksApart();
    QSlider::resizeEvent(event);
}

void cvnslider::sliderChange(SliderChange change)
{
    if (change == SliderRangeChange)
        keepTicksApart();
    QSlider::sliderChange(change);
}

bool cvnslider::pressMovesHandle(const QMouseEvent *event) const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const int absoluteButtons = style()->styleHint(QStyle::SH_Slider_AbsoluteSetButtons, &option, this);
    if ((event->button() & absoluteButtons) == event->button())
        return true;
    const int pageButtons = style()->styleHint(QStyle::SH_Slider_PageSetButtons, &option, this);
    if ((event->button() & pageButtons) != event->button())
        return false;
    return style()->hitTestComplexControl(QStyle::CC_Slider, &option, event->pos(), this)
           == QStyle::SC_SliderHandle;
}

void cvnslider::mousePressEvent(QMouseEvent *event)
{
    // QSlider takes only a lone button on a slider with a range. Where the press moves the
    // handle (a press on it, or a click that jumps it there) the change starts before the
    // jump, so that the jump lies inside the bracket like the positions of a drag.
    const bool takes = maximum() != minimum() && !(event->buttons() ^ event->button());
    if (takes && !m_mouseChange && pressMovesHandle(event)) {
        m_mouseChange = true;
        emit dataChangeStarted();
    }
    QSlider::mousePressEvent(event);
}

void cvnslider::mouseReleaseEvent(QMouseEvent *event)
{
    QSlider::mouseReleaseEvent(event);
    if (m_mouseChange && !event->buttons()) {
        m_mouseChange = false;
        emit dataChangeFinished();
    }
}

void cvnslider::wheelEvent(QWheelEvent *event)
{
    event->ignore();
}

void cvnslider::keyPressEvent(QKeyEvent *event)
{
    LOG_DEBUG() << "cvnslider::keyPressEvent" << event;
    if (!event->isAutoRepeat()) {
        const bool first = m_heldKeys.isEmpty();
        m_heldKeys.insert(event->key());
        if (first)
            emit dataChangeStarted();
    }
    // The standard handling ignores the keys it has no use for, and those go on to the panel;
    // the keys that move the slider stay here, or an arrow would also scroll the panel.
    event->accept();
    QSlider::keyPressEvent(event);
}

void cvnslider::keyReleaseEvent(QKeyEvent *event)
{
    event->ignore();
    QSlider::keyReleaseEvent(event);
    // A release whose press went elsewhere (the Tab that brought the focus here) ends nothing.
    if (!event->isAutoRepeat() && m_heldKeys.remove(event->key()) && m_heldKeys.isEmpty())
        emit dataChangeFinished();
}

void cvnslider::focusOutEvent(QFocusEvent *event)
{
    // The releases of keys still held now go to another widget: the change ends here.
    if (!m_heldKeys.isEmpty()) {
        m_heldKeys.clear();
        emit dataChangeFinished();
    }
    QSlider::focusOutEvent(event);
}

CvnSlider::CvnSlider(const QString &name, const int &row, const bool &twoRows, QWidget *parent)
    : CvnWidget(name, row, parent)
{
    slider = new cvnslider(this);
    defaultButton = new QPushButton(QStringLiteral("Default Level"), this);
    minimumLabel = new QLabel(QStringLiteral("Min"), this);
    maximumLabel = new QLabel(QStringLiteral("Max"), this);

    slider->setObjectName(QStringLiteral("slider"));
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setFixedWidth(SliderWidth);
    defaultButton->setObjectName(QStringLiteral("defaultlevelbtn"));
    defaultButton->hide();
    minimumLabel->setObjectName(QStringLiteral("minlabel"));
    setLeastWidth(minimumLabel, MinimumLabelWidth);
    minimumLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    maximumLabel->setObjectName(QStringLiteral("maxlabel"));
    setLeastWidth(maximumLabel, MaximumLabelWidth);
    setLeastWidth(valueLabel, ValueLabelWidth);

    if (twoRows) {
        auto *sliderRow = new QHBoxLayout;
        sliderRow->addWidget(nameLabel);
        sliderRow->addWidget(name2Label);
        sliderRow->addWidget(minimumLabel);
        sliderRow->addWidget(slider);
        sliderRow->addWidget(maximumLabel);
        auto *valueRow = new QHBoxLayout;
        valueRow->addWidget(valueLabel);
        valueRow->addWidget(defaultButton);
        auto *rows = new QVBoxLayout;
        rows->addLayout(sliderRow);
        rows->addLayout(valueRow);
        controlLayout->setContentsMargins(0, 0, 0, 0);
        controlLayout->setSpacing(0);
        controlLayout->addLayout(rows);
        controlLayout->addStretch();
    } else {
        controlLayout->setSpacing(OneRowSpacing);
        controlLayout->addWidget(nameLabel);
        controlLayout->addWidget(name2Label);
        controlLayout->addWidget(minimumLabel);
        controlLayout->addWidget(slider);
        controlLayout->addWidget(maximumLabel);
        controlLayout->addWidget(valueLabel);
        controlLayout->addWidget(defaultButton);
        controlLayout->addStretch();
    }

    connect(slider, &QSlider::valueChanged, this, &CvnSlider::onSliderChanged);
    connect(slider, &cvnslider::dataChangeStarted, this, &CvnSlider::onSliderChangeStarted);
    connect(slider, &cvnslider::dataChangeFinished, this, &CvnSlider::onSliderChangeFinished);
    connect(defaultButton, &QPushButton::clicked, this, &CvnSlider::onDefaultClicked);
}

void CvnSlider::setPosition(const int &position)
{
    CvnWidgets::applySilently(slider, &QSlider::valueChanged, this, &CvnSlider::onSliderChanged,
                              [&] { slider->setValue(position); });
}

int CvnSlider::position() const
{
    return slider->value();
}

void CvnSlider::setMaximum(const int &maximum)
{
    CvnWidgets::applySilently(slider, &QSlider::valueChanged, this, &CvnSlider::onSliderChanged,
                              [&] { slider->setMaximum(qMax(0, maximum)); });
}

void CvnSlider::setMinimum(const int &minimum)
{
    CvnWidgets::applySilently(slider, &QSlider::valueChanged, this, &CvnSlider::onSliderChanged,
                              [&] { slider->setMinimum(qMax(0, minimum)); });
}

void CvnSlider::setMinimumValueLabelText(const QString &text)
{
    minimumLabel->setText(text);
}

void CvnSlider::setMaximumValueLabelText(const QString &text)
{
    maximumLabel->setText(text);
}

void CvnSlider::setEnableWidget(CvnCheckBox *widget)
{
    enableWidget = widget;
    controlLayout->insertWidget(0, widget);
    setTabOrder(widget, slider);
    connect(widget->checkBox, &QCheckBox::stateChanged, this, &CvnSlider::onEnableChanged);
}

void CvnSlider::setControlVisibility(const bool &visible)
{
    minimumLabel->setVisible(visible);
    slider->setVisible(visible);
    valueLabel->setVisible(visible);
    maximumLabel->setVisible(visible);
    defaultButton->setVisible(visible && showDefaultButton);
    if (enableWidget)
        enableWidget->setVisible(visible);
}

void CvnSlider::setEvenrow(const bool &even)
{
    CvnWidget::setEvenrow(even);
    if (enableWidget)
        enableWidget->setEvenrow(even);
}

void CvnSlider::onSliderChanged(int value)
{
    Q_UNUSED(value)
    emit valueChanged(section());
}

void CvnSlider::onSliderChangeStarted()
{
    emit positionChangeStarted(section());
}

void CvnSlider::onSliderChangeFinished()
{
    emit positionChangeFinished(section());
}

void CvnSlider::onDefaultClicked()
{
    emit defaultClicked(section());
}

void CvnSlider::onEnableChanged(int state)
{
    if (!enableWidget)
        return;
    const bool enabled = state == Qt::Checked;
    slider->setEnabled(enabled);
    defaultButton->setEnabled(enabled);
}

int CvnSlider::percentPosition(double fraction)
{
    const double tolerance = 1e-6;
    const double percent = std::floor(fraction * 100.0 + tolerance);
    return static_cast<int>(qBound(0.0, percent, 100.0));
}
