#pragma once

#include "scrollablegroupbox.h"

#ifndef Q_MOC_RUN
#include <QMap>
#endif

class QLabel;

// The products of one category as a list of links, one line per model code.
class ProductsWidget : public ScrollableGroupBox
{
    Q_OBJECT

public:
    explicit ProductsWidget(QWidget *parent = nullptr);

    // Model code to description; replaces the list shown before.
    void setProducts(const QMap<QString, QString> &products);

signals:
    // The model code of the line clicked.
    void linkActivated(QString link);

private:
    QLabel *m_label = nullptr;
};
