#pragma once

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#endif

// The WT32 Bluetooth module that some adapter products carry on the product link, beside the
// bridge. It takes text command lines (lower case, ending in CR LF) at 115200 baud, where the
// bridge's commands are binary frames that start with an upper-case letter. Like the real
// module it echoes each line, then answers:
//   volume [n]         VOLUME n
//   set                one "SET ..." line per setting, then "SET" alone
//   set <setting> ...  stores the setting (the echo is the only answer)
//   pio get            PIO GET <hex>
//   pio set m s        the PIO bits of mask m take the states s (both hex; the echo only)
//   reset, info        a banner, then READY.
//   anything else      SYNTAX ERROR
// "set profile hfp" and "set profile a2dp" without a role switch the profile off. A reset
// keeps the settings (the module stores them) and sets the volume to its power-on value.
// "set control bind ..." and "set control baud ..." bind the module's serial port; the
// module lists the two on one line. "set bt security normal|secure" chooses how a device may
// connect.
//
// A product image fits the module with its "bluetooth" object:
//   "bluetooth": { "name": "VA15-BT1", "address": "00:07:80:00:00:01", "class": "200404",
//                  "volume": 8, "initVolume": 8, "gain": "", "hfp": true, "a2dp": "",
//                  "ringtone": "", "pio": "0", "pairs": [ "00:11:22:33:44:55 <key>" ],
//                  "bind": "7 2 R", "baud": "115200,8N1", "security": "NORMAL" }
// Keys left out are those of a new module.
class SimWt32
{
public:
    static constexpr int BaudRate = 115200;
    static constexpr int MaxVolume = 15;
    // Longer lines are thrown away, as the module's input buffer overflows.
    static constexpr int MaxLineLength = 256;

    SimWt32();

    // Whether the product has the module.
    bool isFitted() const { return m_fitted; }
    void setFitted(bool fitted) { m_fitted = fitted; }

    // A byte can start a command line when it is a lower-case letter.
    static bool startsLine(quint8 byte);
    // Between the first byte of a line and its LF.
    bool inLine() const { return !m_line.isEmpty(); }
    // One byte from the host; at the end of a line, the echo and the answer.
    QByteArray receive(quint8 byte);
    // Forgets a line in progress (the port was reopened).
    void abortLine() { m_line.clear(); }

    // Every line the module took, in order (without CR LF).
    QStringList commands() const { return m_commands; }

    QString name() const { return m_name; }
    QString deviceClass() const { return m_class; }
    int volume() const { return m_volume; }
    int initVolume() const { return m_initVolume; }
    QString gain() const { return m_gain; }
    bool hfp() const { return m_hfp; }
    // "SINK", "SOURCE", or empty when A2DP is off.
    QString a2dp() const { return m_a2dp; }
    QString ringtone() const { return m_ringtone; }
    QStringList pairs() const { return m_pairs; }
    quint16 pio() const { return m_pio; }
    // Upper case as listed; empty while not set.
    QString bind() const { return m_bind; }
    QString baud() const { return m_baud; }
    // "NORMAL", "SECURE", or empty while not set.
    QString security() const { return m_security; }

    QJsonObject toJson() const;
    // Fits the module with the object's settings; false with a message on bad contents.
    bool fromJson(const QJsonObject &object, QString *error);

private:
    QStringList answer(const QString &line);
    QStringList settingsListing() const;
    bool storeSetting(const QStringList &words);
    void clearSettings();
    bool setPio(const QStringList &words);

    bool m_fitted = false;
    QByteArray m_line;
    QStringList m_commands;

    QString m_name;
    QString m_address;
    QString m_class;
    int m_volume = 0;
    int m_initVolume = 0;
    QString m_gain;
    bool m_hfp = false;
    QString m_a2dp;
    QString m_ringtone;
    quint16 m_pio = 0;
    QStringList m_pairs;
    QString m_bind;
    QString m_baud;
    QString m_security;
};
