/*
 * Creates one legend control per legend row, limits its length and fills its choices from the
 * model's lookup values.
 */
#include "va13001widgets.h"

#include "cvnbuttonlegend.h"
#include "cvnmodel.h"
#include "va13001model.h"

Va13001Widgets::Va13001Widgets(CvnModel *model, QObject *parent) : CvnProductWidgets(model, parent)
{
    for (int row = Va13001Model::Bus1LegendRow; row <= Va13001Model::User4LegendRow; ++row) {
        auto *legend = qobject_cast<CvnButtonLegend *>(
            createWidget(ButtonLegendWidget, row, QStringLiteral("buttonLegend%1").arg(row - 1), nullptr));
        // A null result or a widget of another type is skipped.
        if (!legend)
            continue;
        legend->setMaxLegendSize(MaxLegendSize);
        // Without a model the control stays, but gets no choices here.
        if (model)
            legend->setItems(
                model->data(model->index(row, CvnModel::CurrentValueColumn), CvnModel::LookupValuesRole).toStringList());
    }
}

Va13001Widgets::~Va13001Widgets() = default;
