#pragma once

#include "cvncore_export.h"
#include "wav.h"

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QString>
#endif

// A product's recording: a WAV file that imports any sound file through SoX into the one format
// the products play, and saves under the program's own file suffix.
class CVNCORE_EXPORT CvnWav : public Wav
{
    Q_OBJECT

public:
    explicit CvnWav(QObject *parent = nullptr);

    bool saveFile(const QString &fileName) override;
    // Converts the file into the tmp folder beside the program and loads the result.
    virtual bool importFile(const QString &fileName);

    static QByteArray swapSamples(const QByteArray &bytes);
    static short ucharToShort(const unsigned char *p);
    static short BufferToShort(const QByteArray &bytes);

    int importSeconds = 11;
    int importBits = 16;
    int importRate = 22050;
    bool convertTo14Bit = false;
    QString fileSuffix = QStringLiteral("va17.wav");

private:
    bool hasPlainPcmHeader() const;
    void rewriteAs14Bit();
};
