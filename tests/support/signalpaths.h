#pragma once

// The signal paths of a block diagram as its description draws them (resources/*.json, drawn by
// scripts/make_pictures.py), each with the model rows whose controls set it, and the check that
// every such control of a page stands on its path. Header only; the page tests share it.

#include "cutcaptions.h"

#ifndef Q_MOC_RUN
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsProxyWidget>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineF>
#include <QList>
#include <QMap>
#include <QPair>
#include <QRectF>
#include <QStringList>
#include <QXmlStreamReader>
#include <QtMath>
#endif

#include <limits>

namespace CorvaneTest {

// One line of a signal path (a path of several lines repeats its name), and the rows whose
// controls stand on the path.
struct SignalPath
{
    QString name;
    QLineF line;
    QList<int> rows;
};

// What the descriptions say of one picture: whether one draws it, and its signal paths.
struct DescribedPicture
{
    bool described = false;
    QList<SignalPath> paths;
};

// How far a control may stand from its path's line: just above or below it, or beside it, its
// caption counted as part of it.
constexpr qreal PathReach = 12;

namespace SignalPathsDetail {

// The signal path of one link of a description: [x1, y1, x2, y2, name], then optionally "below"
// and the list of rows. A link of four numbers is a plain wire: none.
inline bool signalPath(const QJsonArray &link, SignalPath *path)
{
    if (link.size() <= 4)
        return false;
    path->line = QLineF(link.at(0).toDouble(), link.at(1).toDouble(), link.at(2).toDouble(), link.at(3).toDouble());
    path->name = link.at(4).toString();
    for (int i = 5; i < link.size(); ++i) {
        if (!link.at(i).isArray())
            continue;
        for (const QJsonValue row : link.at(i).toArray())
            path->rows << row.toInt();
    }
    return true;
}

// The shortest distance between the line and the box: 0 where they meet.
inline qreal distance(const QLineF &line, const QRectF &box)
{
    if (box.contains(line.p1()) || box.contains(line.p2()))
        return 0;
    const QLineF edges[] = {{box.topLeft(), box.topRight()},
                            {box.topRight(), box.bottomRight()},
                            {box.bottomRight(), box.bottomLeft()},
                            {box.bottomLeft(), box.topLeft()}};
    for (const QLineF &edge : edges) {
        if (line.intersects(edge, nullptr) == QLineF::BoundedIntersection)
            return 0;
    }
    const auto toLine = [](const QPointF &point, const QLineF &segment) {
        const QPointF d = segment.p2() - segment.p1();
        const qreal length2 = QPointF::dotProduct(d, d);
        const qreal t = length2 > 0 ? qBound(0.0, QPointF::dotProduct(point - segment.p1(), d) / length2, 1.0) : 0;
        return QLineF(point, segment.p1() + t * d).length();
    };
    qreal nearest = std::numeric_limits<qreal>::max();
    for (const QLineF &edge : edges) {
        nearest = qMin(nearest, toLine(edge.p1(), line));
        nearest = qMin(nearest, toLine(line.p1(), edge));
        nearest = qMin(nearest, toLine(line.p2(), edge));
    }
    return nearest;
}

// Where along the line the box's middle stands: 0 at its start, 1 at its end.
inline qreal along(const QLineF &line, const QRectF &box)
{
    const QPointF d = line.p2() - line.p1();
    const qreal length2 = QPointF::dotProduct(d, d);
    return length2 > 0 ? QPointF::dotProduct(box.center() - line.p1(), d) / length2 : 0;
}

// A control with its caption: the caption is a child item of the control's.
inline QRectF withCaption(const QGraphicsProxyWidget *control)
{
    QRectF box = control->sceneBoundingRect();
    for (const QGraphicsItem *child : control->childItems()) {
        if (child->isVisible())
            box |= child->sceneBoundingRect();
    }
    return box;
}

inline QString rectText(const QRectF &rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

} // namespace SignalPathsDetail

// Every resource named in the resource lists (*.qrc) of the folders under root, with the folder of
// its list and its file there; read once for each root.
inline const QHash<QString, QPair<QString, QString>> &resourceFiles(const QString &root)
{
    static QHash<QString, QHash<QString, QPair<QString, QString>>> roots;
    const auto known = roots.constFind(root);
    if (known != roots.constEnd())
        return *known;
    QHash<QString, QPair<QString, QString>> &files = roots[root];
    QDirIterator lists(root, {QStringLiteral("*.qrc")}, QDir::Files, QDirIterator::Subdirectories);
    while (lists.hasNext()) {
        const QString list = lists.next();
        QFile file(list);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QXmlStreamReader xml(&file);
        QString prefix;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("qresource")) {
                prefix = xml.attributes().value(QLatin1String("prefix")).toString();
            } else if (xml.name() == QLatin1String("file")) {
                const QString alias = xml.attributes().value(QLatin1String("alias")).toString();
                const QString path = xml.readElementText();
                const QString name = QStringLiteral(":%1/%2").arg(prefix, alias.isEmpty() ? path : alias);
                files.insert(QDir::cleanPath(name), {QFileInfo(list).absolutePath(), path});
            }
        }
    }
    return files;
}

// The signal paths of the picture named by its resource name (":/images/<alias>"), from the
// descriptions beside the resource list that names it, under root.
inline DescribedPicture describedPicture(const QString &resource, const QString &root)
{
    DescribedPicture picture;
    const auto found = resourceFiles(root).constFind(QDir::cleanPath(resource));
    if (found == resourceFiles(root).constEnd())
        return picture;
    const QDir folder(found->first);
    const QString drawn = QFileInfo(found->second).fileName();
    for (const QFileInfo &json : folder.entryInfoList({QStringLiteral("*.json")}, QDir::Files)) {
        QFile text(json.filePath());
        if (!text.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject pictures =
            QJsonDocument::fromJson(text.readAll()).object().value(QLatin1String("pictures")).toObject();
        for (const QJsonValue entry : pictures.value(QLatin1String("diagrams")).toArray()) {
            const QJsonObject diagram = entry.toObject();
            if (diagram.value(QLatin1String("file")).toString() != drawn)
                continue;
            picture.described = true;
            for (const QJsonValue link : diagram.value(QLatin1String("links")).toArray()) {
                SignalPath path;
                if (SignalPathsDetail::signalPath(link.toArray(), &path))
                    picture.paths << path;
            }
        }
    }
    return picture;
}

// Whether a line runs beside the box (within reach of it, the box's middle between the line's
// ends) or leads into or out of it (an end within reach of the box, the line pointing at it).
inline bool onLine(const QLineF &line, const QRectF &box)
{
    using namespace SignalPathsDetail;
    const qreal at = along(line, box);
    if (distance(line, box) <= PathReach && at >= 0 && at <= 1)
        return true;
    if (line.length() <= 0)
        return false;
    const QPointF direction = (line.p2() - line.p1()) / line.length();
    const qreal ahead = PathReach + qMax(box.width(), box.height());
    // Into it past the end, or out of it before the start.
    const QLineF into(line.p2(), line.p2() + direction * ahead);
    const QLineF outOf(line.p1(), line.p1() - direction * ahead);
    const auto near = [&box](const QPointF &end) {
        const qreal dx = qMax(qMax(box.left() - end.x(), end.x() - box.right()), 0.0);
        const qreal dy = qMax(qMax(box.top() - end.y(), end.y() - box.bottom()), 0.0);
        return qSqrt(dx * dx + dy * dy) <= PathReach;
    };
    return (near(line.p2()) && distance(into, box) == 0) || (near(line.p1()) && distance(outOf, box) == 0);
}

// Every row a path names has its control on the page, on one of the lines that name it: beside
// it, or leading into or out of it; its caption counts as part of it. One finding for each control
// that is not.
inline QStringList controlsOffTheirPaths(const QMap<int, QGraphicsProxyWidget *> &proxies,
                                         const QList<SignalPath> &paths)
{
    QMap<int, QList<SignalPath>> linesOfRow;
    for (const SignalPath &path : paths) {
        for (int row : path.rows)
            linesOfRow[row] << path;
    }
    QStringList off;
    for (auto row = linesOfRow.cbegin(); row != linesOfRow.cend(); ++row) {
        QStringList names;
        for (const SignalPath &path : row.value()) {
            if (!path.name.isEmpty() && !names.contains(path.name))
                names << path.name;
        }
        // A path without a name is told by its line.
        const QLineF first = row.value().first().line;
        const QString name = names.isEmpty() ? QStringLiteral("from %1,%2 to %3,%4")
                                                   .arg(first.x1()).arg(first.y1()).arg(first.x2()).arg(first.y2())
                                             : QLatin1Char('"') + names.join(QStringLiteral("\", \"")) + QLatin1Char('"');
        const QGraphicsProxyWidget *control = proxies.value(row.key());
        if (!control || !control->isVisible()) {
            off << QStringLiteral("row %1 sets the path %2 but has no control on the page").arg(row.key()).arg(name);
            continue;
        }
        const QRectF box = SignalPathsDetail::withCaption(control);
        qreal nearest = std::numeric_limits<qreal>::max();
        bool on = false;
        for (const SignalPath &path : row.value()) {
            nearest = qMin(nearest, SignalPathsDetail::distance(path.line, box));
            on = on || onLine(path.line, box);
        }
        if (!on)
            off << QStringLiteral("the control of row %1 at %2 is off its path %3: %4 px from its line, neither "
                                  "beside it nor where it leads")
                       .arg(row.key())
                       .arg(SignalPathsDetail::rectText(box), name)
                       .arg(qRound(nearest));
    }
    return off;
}

// What a picture page shows against the description of its picture, named by its resource name:
// every control a signal path names on that path; a block diagram (a drawing on a plain page)
// that no description under root draws is a finding too, since nothing then says its paths.
inline QStringList signalPathFindings(const QString &resource, const QImage &picture,
                                      const QMap<int, QGraphicsProxyWidget *> &proxies, const QString &root)
{
    const DescribedPicture described = describedPicture(resource, root);
    if (!described.described) {
        if (CutCaptionsDetail::plainPage(picture.convertToFormat(QImage::Format_RGB32)))
            return {QStringLiteral("no description draws the picture %1").arg(resource)};
        return {};
    }
    return controlsOffTheirPaths(proxies, described.paths);
}

} // namespace CorvaneTest
