#pragma once

// A product's fixed parts as a plug-in's tests check them against their tables: a panel of the
// panel table and a picture resource. Header only.

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>
#endif

namespace CorvaneTest {

// What differs between a panel and its row of a panel table, empty when nothing: its class, its
// object name and its title, an empty name or title being the framework's own.
inline QString panelRowMismatch(const QObject *panel, const QString &className, const QString &objectName,
                                const QString &title)
{
    if (!panel)
        return QStringLiteral("no panel");
    QStringList differences;
    if (QString::fromLatin1(panel->metaObject()->className()) != className)
        differences << QStringLiteral("class %1, not %2").arg(QString::fromLatin1(panel->metaObject()->className()), className);
    if (!objectName.isEmpty() && panel->objectName() != objectName)
        differences << QStringLiteral("object name %1, not %2").arg(panel->objectName(), objectName);
    if (!title.isEmpty() && panel->property("title").toString() != title)
        differences << QStringLiteral("title %1, not %2").arg(panel->property("title").toString(), title);
    return differences.join(QLatin1String("; "));
}

// What differs between a picture resource and its format and size, empty when nothing; a picture
// that does not load is a difference too.
inline QString pictureMismatch(const QString &name, const QByteArray &format, const QSize &size)
{
    QImageReader reader(name);
    if (reader.format() != format)
        return QStringLiteral("%1: format %2, not %3").arg(name, QString::fromLatin1(reader.format()), QString::fromLatin1(format));
    if (reader.size() != size)
        return QStringLiteral("%1: %2 x %3, not %4 x %5")
            .arg(name)
            .arg(reader.size().width())
            .arg(reader.size().height())
            .arg(size.width())
            .arg(size.height());
    if (reader.read().isNull())
        return QStringLiteral("%1: %2").arg(name, reader.errorString());
    return QString();
}

} // namespace CorvaneTest
