#pragma once

#include "cvnproductwidgets.h"
#include "va38r62a_export.h"

class CvnModel;

// The VA38-R62A's row-bound controls: the comments, the twelve mixer radio selectors and the
// sixteen mixer levels (rows 0 to 28); the rows after them have no control.
class VA38R62A_EXPORT Va38R62AWidgets : public CvnProductWidgets
{
    Q_OBJECT

public:
    explicit Va38R62AWidgets(CvnModel *model, QObject *parent = nullptr);
    ~Va38R62AWidgets() override;

public slots:
    void onModelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight) override;
};
