/*
 * Declares a combo box whose current item is read and set as a QColor, with a signal for its
 * changes.
 */
#pragma once

#include "vawidgets_export.h"

#ifndef Q_MOC_RUN
#include <QColor>
#include <QComboBox>
#endif

// Every colour name Qt knows, each with a swatch.
class VAWIDGETS_EXPORT VColourComboBox : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit VColourComboBox(QWidget *parent = nullptr);

    QColor color() const;
    void setColor(const QColor &color);
    void populateList();

signals:
    void colorChanged(const QColor &color);
};
