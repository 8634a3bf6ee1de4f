#pragma once

#include "device.h"

#ifndef Q_MOC_RUN
#include <QString>
#include <QTextStream>
#endif

// The text and HTML dumps of a device, as strings.
inline QString textDump(Device &device)
{
    QString text;
    QTextStream stream(&text);
    device.output(stream);
    stream.flush();
    return text;
}

inline QString htmlDump(Device &device, QTextStream::NumberFlags flags = {})
{
    QString text;
    QTextStream stream(&text);
    stream.setNumberFlags(flags);
    device.toHtml(stream);
    stream.flush();
    return text;
}

// The head that every device table starts with.
inline QString htmlTableHead()
{
    return QStringLiteral("<table class='device-table'>\n<thead><tr>\n"
                          "<th class='address'>Address</th>\n"
                          "<th class='description'>Description</th>\n"
                          "<th class='rxbuffer'>Rx Buffer</th>\n"
                          "<th class='txbuffer'>Tx Buffer</th>\n</tr></thead>\n");
}

// One value row of a device table.
inline QString htmlRow(const QString &address, const QString &description, const QString &rx,
                       const QString &tx, bool diff)
{
    return QStringLiteral("<tr>\n%1%2:</td>\n<td>%3</td>\n<td>%4</td>\n<td>%5</td>\n</tr>\n")
        .arg(diff ? QStringLiteral("<td class='diff'>") : QStringLiteral("<td>"), address,
             description, rx, tx);
}
