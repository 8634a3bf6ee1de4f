#pragma once

#include "vawidgets_export.h"

#ifndef Q_MOC_RUN
#include <QLabel>
#endif

class QMenu;

// A label that looks and acts like a link and emits clicked(); its context menu copies the text.
class VAWIDGETS_EXPORT VClickableLabel : public QLabel
{
    Q_OBJECT

public:
    explicit VClickableLabel(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    explicit VClickableLabel(const QString &text, QWidget *parent = nullptr,
                             Qt::WindowFlags flags = Qt::WindowFlags());

    void setClickEnabled(bool enabled);

signals:
    void clicked();

protected slots:
    virtual void contextMenu(const QPoint &pos);

protected:
    // The caller owns the menu; a subclass may extend it or return none.
    virtual QMenu *createContextMenu();
    void mousePressEvent(QMouseEvent *event) override;

private:
    void init();

    bool m_clickEnabled = true;
};
