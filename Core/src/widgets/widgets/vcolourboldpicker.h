/*
 * Declares a widget that joins a colour pair picker and a bold check box and offers their three
 * values as properties with change signals.
 */
#pragma once

#include "vawidgets_export.h"

#ifndef Q_MOC_RUN
#include <QColor>
#include <QWidget>
#endif

class QCheckBox;
class VColourPicker;

// A colour pair picker beside a "Bold" check box, for text styles.
class VAWIDGETS_EXPORT VColourBoldPicker : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor fgColor READ fgColor WRITE setFgColor NOTIFY fgChanged)
    Q_PROPERTY(QColor bgColor READ bgColor WRITE setBgColor NOTIFY bgChanged)
    Q_PROPERTY(bool bold READ isBold WRITE setBold NOTIFY boldChanged)

public:
    explicit VColourBoldPicker(QWidget *parent = nullptr);

    QColor fgColor() const;
    QColor bgColor() const;
    bool isBold() const;

signals:
    void fgChanged(QColor color);
    void bgChanged(QColor color);
    void boldChanged(bool bold);

public slots:
    void setFgColor(const QColor &color);
    void setBgColor(const QColor &color);
    void setBold(bool bold);

private:
    // Both are created with this widget as parent, so Qt deletes them with it; the colours and the
    // bold state live there, not here.
    VColourPicker *m_picker;
    QCheckBox *m_checkBox;
};
