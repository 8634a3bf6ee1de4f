#pragma once

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>
#endif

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

// Stand-ins for the sheet tools (pdftk and Ghostscript) where only which sheet is filled or drawn
// counts, not what: the filler passes the form on as the filled PDF (and fails, as pdftk does,
// without one); Ghostscript "draws" a blank page of the given size. Both go when this does, and
// the outside tools are found again.
class StandInSheetTools
{
public:
    // gated: the drawer waits (up to about ten seconds) until the gate is opened.
    StandInSheetTools(const ProgramFolder &folder, const QSize &page, bool gated = false);
    ~StandInSheetTools();
    StandInSheetTools(const StandInSheetTools &) = delete;
    StandInSheetTools &operator=(const StandInSheetTools &) = delete;

    // Whether the page to draw was written.
    bool ready() const { return m_ready; }
    const RecordingTool &filler() const { return m_filler; }
    const RecordingTool &drawer() const { return m_drawer; }
    void setGateOpen(bool open) const;

private:
    RecordingTool m_filler;
    RecordingTool m_drawer;
    bool m_ready = false;
};

} // namespace CorvaneTest
