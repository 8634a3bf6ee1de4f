/*
 * Fills a combo box with Qt's colour names and uses each item's decoration, a QColor, both as the
 * swatch and as the stored value that color() reads and setColor() searches for.
 */
#include "vcolourcombobox.h"

VColourComboBox::VColourComboBox(QWidget *parent) : QComboBox(parent)
{
    // Filled before the connection is made, so the first item becoming current during the fill
    // emits no colorChanged().
    populateList();
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this] { emit colorChanged(color()); });
}

QColor VColourComboBox::color() const
{
    const QVariant data = currentData(Qt::DecorationRole);
    if (data.userType() != QMetaType::QColor)
        return QColor();
    return qvariant_cast<QColor>(data);
}

void VColourComboBox::setColor(const QColor &color)
{
    const int before = currentIndex();
    // A colour that is not in the list gives -1, which leaves no item current.
    setCurrentIndex(findData(color, Qt::DecorationRole, Qt::MatchExactly));
    if (currentIndex() != before)
        emit colorChanged(color);
}

void VColourComboBox::populateList()
{
    const QStringList names = QColor::colorNames();
    for (const QString &name : names) {
        const int index = count();
        insertItem(index, name);
        setItemData(index, QColor(name), Qt::DecorationRole);
    }
}
