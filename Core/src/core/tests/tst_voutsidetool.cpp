#ifndef Q_MOC_RUN
#include "programfolder.h"
#include "testmain.h"
#include "voutsidetool.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#endif

namespace {

const QString ToolName = QStringLiteral("corvane-test-tool");

// An executable (or, with executable false, a plain) file named after the tool in folder.
QString placeTool(const QString &folder, bool executable = true)
{
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(ToolName);
    QFile file(path);
    // An empty result means the file could not be created, which callers check with isEmpty().
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write("#!/bin/sh\n");
    file.close();
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (executable)
        permissions |= QFile::ExeOwner;
    file.setPermissions(permissions);
    return path;
}

// Sets PATH for as long as it lives.
class PathVariable
{
public:
    // The initializer saves the old value before the body overwrites it.
    explicit PathVariable(const QString &value) : m_previous(qgetenv("PATH")) { qputenv("PATH", value.toLocal8Bit()); }
    ~PathVariable() { qputenv("PATH", m_previous); }

private:
    QByteArray m_previous;
};

} // namespace

class tst_VOutsideTool : public QObject
{
    Q_OBJECT

private slots:
    void binBesideProgram_comesBeforePath();
    void path_usedWhenBinHasNoExecutable();
    void workingDirectory_neverSearched_data();
    void workingDirectory_neverSearched();
    void toolFoundNowhere_givesItsPlaceInBin();
    void fileArgument_data();
    void fileArgument();
};

void tst_VOutsideTool::binBesideProgram_comesBeforePath()
{
    CorvaneTest::ProgramFolder folder;
    QTemporaryDir pathFolder;
    const QString inBin = placeTool(folder.filePath(QStringLiteral("bin")));
    // Without a second copy on PATH the test would pass whatever the search order, so a failed
    // write has to stop it here.
    QVERIFY(!placeTool(pathFolder.path()).isEmpty());
    PathVariable path(pathFolder.path());

    QCOMPARE(VOutsideTool::program(ToolName), inBin);
}

void tst_VOutsideTool::path_usedWhenBinHasNoExecutable()
{
    CorvaneTest::ProgramFolder folder;
    QTemporaryDir emptyFolder;
    QTemporaryDir pathFolder;
    // A file that cannot be run does not count.
    QVERIFY(!placeTool(folder.filePath(QStringLiteral("bin")), false).isEmpty());
    const QString onPath = placeTool(pathFolder.path());
    // The empty folder comes first, so the search must go on past an entry without the tool to
    // reach the second.
    PathVariable path(emptyFolder.path() + QLatin1Char(':') + pathFolder.path());

    QCOMPARE(VOutsideTool::program(ToolName), onPath);
}

void tst_VOutsideTool::workingDirectory_neverSearched_data()
{
    QTest::addColumn<QString>("pathValue");

    QTest::newRow("dot") << QStringLiteral(".");
    // On Unix an empty PATH entry, here the one before the colon, stands for the current
    // directory.
    QTest::newRow("empty entry") << QStringLiteral(":/nonexistent");
    QTest::newRow("relative") << QStringLiteral("tools");
}

void tst_VOutsideTool::workingDirectory_neverSearched()
{
    QFETCH(QString, pathValue);

    CorvaneTest::ProgramFolder folder;
    QTemporaryDir workingFolder;
    QVERIFY(!placeTool(workingFolder.path()).isEmpty());
    // This copy is what the relative entry "tools" would reach from the working folder; the one
    // above serves the other two rows.
    QVERIFY(!placeTool(QDir(workingFolder.path()).filePath(QStringLiteral("tools"))).isEmpty());
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(workingFolder.path()));
    PathVariable path(pathValue);

    const QString found = VOutsideTool::program(ToolName);
    // Restored before the comparison, because a failing QCOMPARE returns at once and would leave
    // later tests in a folder that is about to be deleted.
    QDir::setCurrent(previous);
    QCOMPARE(found, folder.filePath(QStringLiteral("bin/") + ToolName));
}

void tst_VOutsideTool::toolFoundNowhere_givesItsPlaceInBin()
{
    CorvaneTest::ProgramFolder folder;
    QTemporaryDir emptyFolder;
    PathVariable path(emptyFolder.path());

    const QString program = VOutsideTool::program(ToolName);
    QCOMPARE(program, folder.filePath(QStringLiteral("bin/") + ToolName));
    // A path comes back even when no file is there, so a non-empty result does not show that the
    // tool exists.
    QVERIFY(!QFile::exists(program));
}

void tst_VOutsideTool::fileArgument_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("argument");

    QTest::newRow("plain") << QStringLiteral("out.pdf") << QStringLiteral("out.pdf");
    // The name starts with a slash, so the dash further on cannot be taken for an option and
    // nothing is added.
    QTest::newRow("absolute") << QStringLiteral("/tmp/-x.pdf") << QStringLiteral("/tmp/-x.pdf");
    QTest::newRow("blanks and quotes") << QStringLiteral("my \"best\" form.pdf") << QStringLiteral("my \"best\" form.pdf");
    // A leading "./" still names the same file but keeps the dash from coming first.
    QTest::newRow("option look-alike") << QStringLiteral("-dNOSAFER") << QStringLiteral("./-dNOSAFER");
    QTest::newRow("standard input") << QStringLiteral("-") << QStringLiteral("./-");
    QTest::newRow("pipe") << QStringLiteral("|touch pwned") << QStringLiteral("./|touch pwned");
    QTest::newRow("argument file") << QStringLiteral("@args") << QStringLiteral("./@args");
    QTest::newRow("device") << QStringLiteral("%pipe%ls") << QStringLiteral("./%pipe%ls");
    // Empty stays empty; with the prefix it would name the current directory.
    QTest::newRow("empty") << QString() << QString();
}

void tst_VOutsideTool::fileArgument()
{
    QFETCH(QString, fileName);
    QFETCH(QString, argument);
    QCOMPARE(VOutsideTool::fileArgument(fileName), argument);
}

CORVANE_TEST_MAIN(tst_VOutsideTool)
#include "tst_voutsidetool.moc"
