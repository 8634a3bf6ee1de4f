/*
 * Puts the layout inherited from the base into a titled box and publishes that box as the
 * container, which callers place on a page.
 */
#include "inputlevelgroupbox.h"

#include "scrollablegroupbox.h"

#include <QVBoxLayout>

InputLevelGroupBox::InputLevelGroupBox(CvnProductWidgets *productWidgets, const QList<int> &rows,
                                       const QStringList &names, const QString &title, QWidget *parent)
    : AbstractInputLevelWidget(productWidgets, rows, names, parent)
{
    auto *box = new ScrollableGroupBox(parent, title, nullptr, QString());
    box->setLayout(layout);
    container = box;
}
