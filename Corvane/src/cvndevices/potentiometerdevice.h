#pragma once

#include "cvndevices_export.h"
#include "fixedlayoutdevice.h"

// A quad digital potentiometer: bytes 0-3 are its wipers. The dumps write one line or row per
// wiper from the chip's texts; a chip with more in its image adds it after the wipers.
class CVNDEVICES_EXPORT PotentiometerDevice : public FixedLayoutDevice
{
    Q_OBJECT

public:
    static constexpr int WiperCount = 4;

    // In each text, %1 stands for the wiper number from 0 and %2 for the number from 1.
    struct WiperTexts
    {
        // Text dump: what comes before the wiper's byte.
        const char *label;
        // Text dump: the register name after the byte.
        const char *name;
        // HTML dump: the address and description cells.
        const char *address;
        const char *description;
    };

    QTextStream &output(QTextStream &stream) override;
    QTextStream &toHtml(QTextStream &stream) override;

    // How many positions a wiper of the chip has: it holds the codes 0 to taps() - 1 and no
    // other, so a code past them must never be written.
    virtual int taps() const = 0;
    bool holdsCode(int code) const { return code >= 0 && code < taps(); }

protected:
    PotentiometerDevice(int busNumber, int busAddress, const QString &name, const Layout &layout,
                        const WiperTexts &texts, QObject *parent);

    // Lines and rows of the image after the wipers; none by default.
    virtual void outputTail(QTextStream &stream, const QByteArray &buffer);
    virtual void htmlTail(QTextStream &stream, const QByteArray &rx, const QByteArray &tx);

private:
    const WiperTexts m_texts;
};
