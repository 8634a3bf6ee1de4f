#pragma once

#ifndef Q_MOC_RUN
#include <QTreeView>
#endif

// The products tree on the left of the main window.
class ProductsTreeView : public QTreeView
{
    Q_OBJECT

public:
    explicit ProductsTreeView(QWidget *parent = nullptr);
    ~ProductsTreeView() override;

    // Columns 1 to 8 follow show; the text column always shows.
    void showAllColumns(const bool &show);
};
