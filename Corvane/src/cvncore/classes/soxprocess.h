#pragma once

#include "cvncore_export.h"
#include "vprocess.h"

#ifndef Q_MOC_RUN
#include <QString>
#endif

// Runs the SoX sound tool for one conversion or information report and waits for it to end.
class CVNCORE_EXPORT SoxProcess : public VProcess
{
    Q_OBJECT

public:
    explicit SoxProcess(QObject *parent = nullptr);

    QString exe() const;

    // SoX's information report of the file; empty when the run failed.
    QString metadata(const QString &file);
    bool resample(const QString &in, const QString &out, const unsigned int &channels, const unsigned int &rate,
                  const unsigned int &bits);
    // As above, keeping the first seconds only.
    bool resample(const QString &in, const QString &out, const unsigned int &channels, const unsigned int &rate,
                  const unsigned int &bits, const unsigned int &seconds);
    bool trim(const QString &in, const QString &out, const unsigned int &seconds);

    QString output() const { return m_output; }

private slots:
    void readFromStdOutput();

private:
    QString m_output;
};
