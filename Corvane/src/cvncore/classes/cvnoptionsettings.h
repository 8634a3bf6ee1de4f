#pragma once

#ifndef Q_MOC_RUN
#include <QSettings>
#endif

// The options file "CorvaneOptions.ini", opened anew for each read and save of the options.
class CvnOptionSettings : public QSettings
{
    Q_OBJECT

public:
    explicit CvnOptionSettings(QObject *parent = nullptr);

    // <program folder>/<organization name>/CorvaneOptions.ini
    static QString optionsFileName();
};
