/*
 * Gives screens a common set of link and progress signals, which nothing here emits, and two
 * settings hooks that do nothing until a subclass overrides them.
 */
#pragma once

#include "vawidgets_export.h"

#ifndef Q_MOC_RUN
#include <QWidget>
#endif

class QUrl;

// The named base widget of the composite screens.
class VAWIDGETS_EXPORT VUiWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VUiWidget(QWidget *parent = nullptr, const QString &name = QString());

signals:
    void linkClicked(const QUrl &url);
    void progressStart(const QString &msg, qint64 sz);
    void progressUpdate(qint64 cnt);
    void progressFinished(const QString &msg);

public:
    virtual void readSettings() {}
    virtual void saveSettings() {}
};
