#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace CorvaneTest {

class ProgramFolder;

// A stand-in for an outside tool (sox, gs, pdftk ...) in a program folder's "bin": it records the
// arguments it was started with, then runs a shell script (empty: exits 0).
//
//   CorvaneTest::RecordingTool gs(folder, "gs", "exit 1");
//   VPdf::combinePdfs(...);
//   QCOMPARE(gs.arguments(), expected);
class RecordingTool
{
public:
    RecordingTool(const ProgramFolder &folder, const QString &name, const QByteArray &script = QByteArray());

    QString path() const { return m_path; }
    bool ran() const;
    // The arguments of the last run, each whole.
    QStringList arguments() const;
    // Forgets the last run.
    void reset() const;

private:
    QString m_path;
};

} // namespace CorvaneTest
