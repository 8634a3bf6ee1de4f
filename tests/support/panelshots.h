#pragma once

// What the screenshot tools share. Not tests: each grabs some of a product's pages to pictures, to
// look at under Xvfb, e.g.
//   CORVANE_STAGE_DIR=build/stage xvfb-run -a build/tests/va39002shots front.png pins.png

#include "connectormappanel.h"
#include "cvnoptions.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "vcore.h"
#include "vprogramfont.h"

#ifndef Q_MOC_RUN
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QSize>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#endif

#include <cstdio>

namespace CorvaneTest {

// The picture files the tool was given, absolute since it works in a program folder of its own;
// none, after the usage line, when fewer than count were given.
inline QStringList shotFiles(int argc, char *argv[], int count, const char *usage)
{
    if (argc < count + 1) {
        std::fprintf(stderr, "usage: %s\n", usage);
        return {};
    }
    QStringList files;
    for (int i = 1; i < argc; ++i)
        files << QFileInfo(QString::fromLocal8Bit(argv[i])).absoluteFilePath();
    return files;
}

// The program folder (already made) with the VA39-001 level tables and the other staged files
// named, as the working folder; options that show no boxes; the radios read. False, after saying
// so, when the build has not staged a file.
inline bool prepareShotProgram(QObject *owner, const QStringList &stagedFiles = {})
{
    bool installed = StagedFiles::installLevelTables();
    for (const QString &file : stagedFiles)
        installed = StagedFiles::install(file) && installed;
    if (!installed) {
        std::fprintf(stderr, "The level tables or forms are not in CORVANE_STAGE_DIR.\n");
        return false;
    }
    QApplication::setFont(vProgramFont());
    // Sheet views convert their pictures in the working folder.
    QDir::setCurrent(VCore::programFolder());
    g_cvnOptions = new CvnOptions(QStringList(), owner);
    g_cvnOptions->setShowMessages(false);
    RtsFile::instance()->openFiles();
    return true;
}

// Lays the page out at size, shows it, lets it paint and saves it.
inline bool saveShot(QWidget *page, const QSize &size, const QString &file)
{
    page->resize(size);
    page->show();
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
    return page->grab().save(file);
}

// The same for the connector maps page, once its sheet is drawn (off the window's thread).
inline bool saveSheetShot(ConnectorMapPanel *maps, const QSize &size, const QString &file)
{
    QEventLoop drawn;
    QObject::connect(maps, &ConnectorMapPanel::sheetRendered, &drawn, &QEventLoop::quit);
    // The outside tools may hang; the picture then shows the page as it is.
    QTimer::singleShot(120000, &drawn, &QEventLoop::quit);
    maps->resize(size);
    maps->show();
    drawn.exec();
    return saveShot(maps, size, file);
}

} // namespace CorvaneTest
