/*
 * Puts the layout inherited from the base into a plain, untitled widget created under parent and
 * publishes it as the container.
 */
#include "inputlevelwidget.h"

#include <QVBoxLayout>
#include <QWidget>

InputLevelWidget::InputLevelWidget(CvnProductWidgets *productWidgets, const QList<int> &rows,
                                   const QStringList &names, QWidget *parent)
    : AbstractInputLevelWidget(productWidgets, rows, names, parent)
{
    container = new QWidget(parent);
    container->setLayout(layout);
}
