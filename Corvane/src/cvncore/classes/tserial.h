#pragma once

#include "cvncore_export.h"

enum serial_parity {
    parity_none = 0,
    parity_odd = 1,
    parity_even = 2
};

// A small blocking-free serial port for the flash programmers' worker threads. The first
// connect only opens the port; the following ones apply the line settings. Reads never wait
// for bytes that have not arrived: getArrayIfThere polls with a time-out instead.
// One thread at a time; nothing is locked.
class CVNCORE_EXPORT Tserial
{
public:
    // connect results
    static constexpr int ConnectOk = 0;
    static constexpr int OpenFailed = 8;
    static constexpr int NoPortName = 16;
    static constexpr int ConfigureFailed = 32;

    static constexpr int PortNameLength = 10;

    Tserial();
    ~Tserial();
    Tserial(const Tserial &) = delete;
    Tserial &operator=(const Tserial &) = delete;

    bool isConnected() const;
    // The rate given to the last connect with a name.
    int getRate() const { return rate; }
    // port_name is a port name ("COM3", resolved to its device when the port is opened) or a
    // device path. dtrMode and rtsMode take the usual line-control codes: 0 off, 1 on,
    // 2 handshake (DTR and RTS), 3 toggle (RTS).
    int connect(const char *port_name, int rate, int dtrMode, int rtsMode, serial_parity parity);
    void disconnect();

    void sendChar(char c);
    void sendArray(const char *buffer, int len);
    char getChar();
    int getArray(char *buffer, int len);
    int getNbrOfBytes();
    int flush_rx();
    // Waits for len bytes for steps times stepMs in all, looking at least every stepMs.
    int getArrayIfThere(char *buffer, int len, int stepMs, int steps);
    char getCharIfThere(int stepMs, int steps);

private:
    int configure(int dtrMode, int rtsMode);
    void setModemLine(int line, bool on);
    void closeHandle();
    // Waits up to ms for more input: with nothing waiting until a byte comes, with some the time
    // the rest of wanted takes at the line's rate.
    void awaitInput(int waiting, int wanted, qint64 ms);

    char port[PortNameLength + 1];
    int rate;
    serial_parity parityMode;
    int serial_handle;
    bool opened;
    bool modemLinesReported;
};
