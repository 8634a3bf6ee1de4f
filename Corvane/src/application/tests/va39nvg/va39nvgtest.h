#pragma once

// What the NVG variant tests of this folder share.

#include "application.h"
#include "cvnmodel.h"
#include "cvnoptions.h"
#include "cvnproduct.h"
#include "productstreemodel.h"
#include "rtsfile.h"
#include "simulatedunit.h"
#include "stagedfiles.h"

#ifndef Q_MOC_RUN
#include <QList>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#endif

namespace Va39NvgTest {

// One line per row: key, caption, address, default ("-" for the rows named) and the flags of
// the current value.
inline QStringList rowDump(const CvnModel &model, const QList<int> &skipDefaults = {})
{
    QStringList lines;
    for (int row = 0; row < model.rowCount(); ++row) {
        lines << QStringLiteral("%1|%2|%3|%4|%5|%6")
                     .arg(row)
                     .arg(model.headerData(row, Qt::Vertical).toString(), model.nameDisplayRole(row).toString(),
                          model.memoryDotAddress(row),
                          skipDefaults.contains(row) ? QStringLiteral("-") : model.defaultValue(row).toString())
                     .arg(int(model.flags(model.index(row, CvnModel::CurrentValueColumn))));
    }
    return lines;
}

// Field (1 key, 2 caption, 3 address, 4 default, 5 flags) of a row's dump line.
inline void setDumpField(QStringList *lines, int row, int field, const QString &value)
{
    QStringList fields = (*lines)[row].split(QLatin1Char('|'));
    fields[field] = value;
    (*lines)[row] = fields.join(QLatin1Char('|'));
}

inline QString dumpField(const QStringList &lines, int row, int field)
{
    return lines.at(row).split(QLatin1Char('|')).value(field);
}

// Bus, chip, register and size of a byte place of the memory ("E:1.A8.30.04", "B:1.AA.14").
struct BytePlace
{
    int bus = -1;
    quint8 chip = 0;
    int reg = 0;
    int size = 1;
};

inline BytePlace bytePlace(const QString &address)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^[EB]:(\\d)\\.([0-9A-F]{2})\\.([0-9A-F]{2})(?:\\.([0-9A-F]{2}))?$"))
            .match(address);
    BytePlace place;
    if (match.hasMatch()) {
        place.bus = match.captured(1).toInt();
        place.chip = quint8(match.captured(2).toInt(nullptr, 16));
        place.reg = match.captured(3).toInt(nullptr, 16);
        if (!match.captured(4).isEmpty())
            place.size = match.captured(4).toInt(nullptr, 16);
    }
    return place;
}

// A simulated unit's image of tools/productsim/images.
inline QString unitImage(const QString &name)
{
    return QFINDTESTDATA(QStringLiteral("../../../../../tools/productsim/images/") + name);
}

// A row's edit value, as the panels read it.
inline QVariant editValue(const CvnProduct &product, int row)
{
    return product.model->data(product.model->index(row, 0), Qt::EditRole);
}

// The VA39-001 level tables and the staged files named, options that show no boxes, the radios
// read and the product classes registered by name, as the program does at start.
inline bool setUpCatalogue(QObject *owner, const QStringList &stagedFiles)
{
    bool installed = StagedFiles::installLevelTables();
    for (const QString &file : stagedFiles)
        installed = StagedFiles::install(file) && installed;
    g_cvnOptions = new CvnOptions(QStringList(), owner);
    g_cvnOptions->setShowMessages(false);
    RtsFile::instance()->openFiles();
    auto *tree = new ProductsTreeModel(owner);
    tree->refresh();
    return installed;
}

// The program of the simulated-unit tests, with the staged files named.
inline bool setUpUnits(QObject *owner, const QStringList &stagedFiles)
{
    // The program's version goes into the header with every write; a version before 0.70 would
    // make a second-revision unit's build configuration read as the first's.
    QCoreApplication::setApplicationVersion(QLatin1String(Application::Version));
    return SimulatedUnit::setUpProgram(owner, stagedFiles);
}

} // namespace Va39NvgTest
