#include "cvncombobox.h"

#include "silentchange_p.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTextStream>

namespace {
const auto IndexChanged = QOverload<int>::of(&QComboBox::currentIndexChanged);
}

CvnComboBox::CvnComboBox(const QString &name, const int &row, QWidget *parent)
    : CvnWidget(name, row, parent)
{
    comboBox = new QComboBox(this);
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
