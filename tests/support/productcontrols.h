#pragma once

#include "cvnmodel.h"
#include "cvnwidget.h"

#ifndef Q_MOC_RUN
#include <QList>
#include <QPointer>
#endif

#include <memory>

namespace CorvaneTest {

// A product's model and its controls as the product makes them, without the product: for tests
// of a plug-in's widgets object and panels. Panels take the controls over; the widgets object
// deletes the ones no panel took.
template <typename Model, typename Widgets> struct ProductControls
{
    ProductControls()
    {
        model.afterCreated();
        widgets = std::make_unique<Widgets>(&model);
        model.newFile();
        for (CvnWidget *control : qAsConst(widgets->widgetList))
            controls << control;
    }
    ~ProductControls() = default;
    ProductControls(const ProductControls &) = delete;
    ProductControls &operator=(const ProductControls &) = delete;

    QModelIndex value(int row) const { return model.index(row, CvnModel::CurrentValueColumn); }
    QVariant editValue(int row) const { return model.data(value(row), Qt::EditRole); }

    Model model;
    std::unique_ptr<Widgets> widgets;
    QList<QPointer<CvnWidget>> controls;
};

} // namespace CorvaneTest
