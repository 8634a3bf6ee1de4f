#pragma once

#ifndef Q_MOC_RUN
#include <QString>
#include <QTemporaryDir>
#endif

namespace CorvaneTest {

// A temporary program folder for as long as the object lives: the core library's program
// folder and settings file point into it, and the previous ones come back afterwards.
class ProgramFolder
{
public:
    ProgramFolder();
    ~ProgramFolder();

    QString path() const;
    QString filePath(const QString &relative) const;
    // Creates a sub-folder and returns its path.
    QString mkdir(const QString &relative) const;
    // Copies a file into the folder (relative destination); returns the new path or empty.
    QString addFile(const QString &source, const QString &relative) const;
    QString writeFile(const QString &relative, const QByteArray &contents) const;

private:
    QTemporaryDir m_dir;
    QString m_previousFolder;
    QString m_previousSettings;
};

} // namespace CorvaneTest
