#pragma once

#include "vbasedialog.h"

class PixMapWidget;
class QLabel;
class QPushButton;
class QVBoxLayout;
class SerialPort;

// Checks a programming cable by loop-back: with the plug's tip joined to its first ring, the
// text sent out of the cable's port must come back. The product link is closed while the
// dialog is open, so that the configuration cable's port is free, and reopened afterwards.
class CableTestDialog : public VBaseDialog
{
    Q_OBJECT

public:
    enum Cable { ConfigurationCable = 1, ControlCable = 2 };
    static constexpr int DefaultStatusClearDelay = 5000;
    static constexpr int DefaultReplyWindow = 500;

    CableTestDialog();
    ~CableTestDialog() override;

    // How long a test's last text stays on the label.
    void setStatusClearDelay(int ms) { m_statusClearDelay = ms; }
    // How long a test waits for its text to come back.
    void setReplyWindow(int ms) { m_replyWindow = ms; }

public slots:
    void test1();
    void test2();
    void test(const int &cable);

private:
    QLabel *m_statusLabel;
    QPushButton *m_configurationButton;
    QPushButton *m_controlButton;
    PixMapWidget *m_pixMapWidget;
    QVBoxLayout *m_pictureLayout;
    SerialPort *m_serialPort;
    bool m_productPortWasOpen = false;
    int m_statusClearDelay = DefaultStatusClearDelay;
    int m_replyWindow = DefaultReplyWindow;
};
