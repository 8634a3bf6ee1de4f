/*
 * Builds three sliders on model rows in one layout and keeps the third in step with the first two.
 * The constructor makes them through the widgets object and listens to the model. onDataChanged
 * turns a change of the input level or gain row into a refresh of the output row, sent through the
 * same widgets object.
 */
#include "abstractinputlevelwidget.h"

#include "cvnmodel.h"
#include "cvnproductwidgets.h"
#include "cvnslider.h"
#include "logger.h"

#include <QVBoxLayout>

namespace {

// Positions in rows and names; SliderCount is also the least length both lists need.
enum SliderRow { InputLevel = 0, Gain = 1, OutputLevel = 2, SliderCount = 3 };

} // namespace

AbstractInputLevelWidget::AbstractInputLevelWidget(CvnProductWidgets *productWidgets, const QList<int> &rows,
                                                   const QStringList &names, QObject *parent)
    : QObject(parent),
      rows(rows),
      productWidgets(productWidgets)
{
    layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (!productWidgets || rows.size() < SliderCount || names.size() < SliderCount) {
        LOG_WARNING() << "AbstractInputLevelWidget needs a widgets object and three rows and names:" << rows
                      << names;
        return;
    }
    const CvnModel *model = productWidgets->model;
    const auto maximumOf = [model](int row) {
        // Without a model the level sliders get a maximum of 0.
        return model ? model->data(model->index(row, CvnModel::CurrentValueColumn), CvnModel::MaximumValueRole).toInt()
                     : 0;
    };
    for (int i = InputLevel; i < SliderCount; ++i) {
        auto *slider = qobject_cast<CvnSlider *>(
            productWidgets->createWidget(CvnProductWidgets::SliderWidget, rows.at(i), names.at(i), nullptr));
        if (!slider)
            continue;
        // The gain slider keeps the maximum it was created with.
        if (i != Gain)
            slider->setMaximum(maximumOf(rows.at(i)));
        if (i != OutputLevel)
            slider->showDefaultButton = true;
        layout->addWidget(slider);
    }
    if (model)
        connect(model, &QAbstractItemModel::dataChanged, this, &AbstractInputLevelWidget::onDataChanged);
}

void AbstractInputLevelWidget::setEvenrow(const bool &even)
{
    if (!productWidgets)
        return;
    for (const int row : qAsConst(rows)) {
        if (CvnWidget *control = productWidgets->widget(row))
            control->setEvenrow(even);
    }
}

void AbstractInputLevelWidget::onDataChanged(const QModelIndex &miStart, const QModelIndex &miEnd)
{
    Q_UNUSED(miEnd)
    if (!productWidgets || !productWidgets->model || rows.size() < SliderCount)
        return;
    if (miStart.column() != CvnModel::CurrentValueColumn)
        return;
    // With rows 10, 11 and 12, a change starting at 10 or 11 refreshes 12, while one starting at
    // 12 ends here.
    if (miStart.row() != rows.at(InputLevel) && miStart.row() != rows.at(Gain))
        return;
    const QModelIndex output = productWidgets->model->index(rows.at(OutputLevel), CvnModel::CurrentValueColumn);
    productWidgets->onModelDataChanged(output, output);
}
