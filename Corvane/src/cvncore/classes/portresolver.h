#pragma once

#include "cvncore_export.h"

#ifndef Q_MOC_RUN
#include <QMap>
#include <QString>
#endif

// Turns a port number of the options ("COM%1" in texts) into the device to open. Port n is the
// entry "COM<n>" of the program folder's "ports" folder when there is one (a link to any tty:
// a USB adapter, the simulated product's pseudo-terminal), else the n-th serial device the
// system lists (counted from 1). Everything that turns a number into a port goes through here.
class CVNCORE_EXPORT PortResolver
{
public:
    PortResolver() = delete;

    // "COM%1" with the number.
    static QString portName(int number);
    // The number of a name "COM<n>", also with the Windows device prefix "\\.\" in front;
    // 0 for any other name.
    static int portNumber(const QString &name);

    static QString portsFolder();
    static QString linkPath(int number);

    // The device path for port n; empty when nothing answers to that number.
    static QString resolve(int number);
    // A "COM<n>" name through resolve(int); any other name is a device name already and
    // comes back as it is. Empty for a COM name that nothing answers to.
    static QString resolve(const QString &name);

    // What port n leads to now, told apart from every other device: a ports-folder entry by
    // its link's target, a system device by its serial number and maker's ids (its location
    // when it has no serial number). Empty when nothing answers to the number.
    static QString deviceIdentity(int number);
    // Where the device of that identity is now: the path to open, empty when it is not there.
    // Never another device that took its number. For a ports-folder entry it is the device the
    // entry's checked target leads to, resolved in full, not the entry: opening the entry would
    // resolve it a second time.
    static QString findDevice(int number, const QString &identity);

    // Every number resolve() can answer, with the text "COM<n> <manufacturer>", by number.
    static QMap<int, QString> availablePorts();
};
