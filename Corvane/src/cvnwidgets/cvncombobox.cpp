#include "cvncombobox.h"

#include "silentchange_p.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTextStream>

namespace {

const auto IndexChanged = QOverload<int>::of(&QComboBox::currentIndexChanged);
// The least a bounded box keeps for its text.
constexpr int CvnComboBoxLeastTextWidth = 40;

// A choice box that shows an entry too long for it shortened at its end, and then the whole entry
// as its tool tip. The style would cut the text at the edge instead.
class CvnShorteningComboBox : public QComboBox
{
public:
    explicit CvnShorteningComboBox(QWidget *parent)
        : QComboBox(parent)
    {
        connect(this, &QComboBox::currentTextChanged, this, [this] { updateTip(); });
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter painter(this);
        painter.setPen(palette().color(QPalette::Text));
        QStyleOptionComboBox option;
        initStyleOption(&option);
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        option.currentText = shown(option);
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    }

    void resizeEvent(QResizeEvent *event) override
    {
        QComboBox::resizeEvent(event);
        updateTip();
    }

private:
    QString shown(const QStyleOptionComboBox &option) const
    {
        // The label is drawn a pixel in from each side of the edit field.
        const int room = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this).width() - 2;
        return fontMetrics().elidedText(option.currentText, Qt::ElideRight, room);
    }

    void updateTip()
    {
        QStyleOptionComboBox option;
        initStyleOption(&option);
        setToolTip(shown(option) == option.currentText ? QString() : option.currentText);
    }
};

} // namespace

CvnComboBox::CvnComboBox(const QString &name, const int &row, QWidget *parent)
    : CvnWidget(name, row, parent)
{
    comboBox = new CvnShorteningComboBox(this);
    comboBox->setObjectName(QStringLiteral("combobox"));
    comboBox->setEditable(false);
    controlLayout->addWidget(nameLabel);
    controlLayout->addWidget(comboBox);
    controlLayout->addWidget(valueLabel);
    controlLayout->addStretch();
    connect(comboBox, IndexChanged, this, &CvnComboBox::onIndexChanged);
}

void CvnComboBox::addItems(const QStringList &texts)
{
    applySilently([&] {
        comboBox->clear();
        comboBox->addItems(texts);
    });
}

void CvnComboBox::setCurrentIndex(const int &index)
{
    if (index == comboBox->currentIndex())
        return;
    applySilently([&] { comboBox->setCurrentIndex(index); });
}

int CvnComboBox::currentIndex() const
{
    return comboBox->currentIndex();
}

void CvnComboBox::setCurrentText(const QString &text)
{
    const int index = comboBox->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        comboBox->setCurrentIndex(index);
}

QString CvnComboBox::currentText() const
{
    return comboBox->currentText();
}

void CvnComboBox::output(QTextStream &stream) const
{
    stream << currentText();
}

void CvnComboBox::keepWithin(int width)
{
    const int others = sizeHint().width() - comboBox->sizeHint().width();
    comboBox->setMaximumWidth(qMax(width - others, CvnComboBoxLeastTextWidth));
    CvnWidget::keepWithin(width);
}

void CvnComboBox::onIndexChanged(const int &index)
{
    Q_UNUSED(index)
    emit valueChanged(section());
}

void CvnComboBox::applySilently(const std::function<void()> &apply)
{
    CvnWidgets::applySilently(comboBox, IndexChanged, this, &CvnComboBox::onIndexChanged, apply);
}

void CvnComboBox::setBoxModel(QAbstractItemModel *model, int column)
{
    applySilently([&] {
        comboBox->setModel(model);
        comboBox->setModelColumn(column);
    });
}

void CvnComboBox::setCurrentRowOf(const QModelIndex &found)
{
    setCurrentIndex(found.isValid() ? found.row() : 0);
}

QVariant CvnComboBox::currentCell(int column, int role) const
{
    const QAbstractItemModel *model = comboBox->model();
    return model->index(comboBox->currentIndex(), column).data(role);
}

QStringList CvnComboBox::fixedChoices() const
{
    return positionChoices(comboBox ? comboBox->count() : 0);
}
