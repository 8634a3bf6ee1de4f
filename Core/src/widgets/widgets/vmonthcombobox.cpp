#include "vmonthcombobox.h"

#include <QLocale>

namespace {

const int monthsInYear = 12;

} // namespace

VMonthComboBox::VMonthComboBox(QWidget *parent) : QComboBox(parent)
{
    // The short names QDate gives for its standard date format, which are the system locale's.
    const QLocale locale = QLocale::system();
    for (int m = 1; m <= monthsInYear; ++m)
        addItem(locale.monthName(m, QLocale::ShortFormat));
    setEditable(false);
}

int VMonthComboBox::month() const
{
    return currentIndex() + 1;
}

void VMonthComboBox::setMonth(int month)
{
    if (month < 1 || month > monthsInYear || month == this->month())
        return;
    setCurrentIndex(month - 1);
    emit monthChanged(month);
}
