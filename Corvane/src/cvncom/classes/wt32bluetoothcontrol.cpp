/*
 * Runs text commands against the Bluetooth module over a borrowed serial link. A run stores its
 * queue, raises g_busy, sends the first command and then turns an event loop. From there received
 * bytes drive it: onReceivedData cuts them into lines, feeds the cache, and on the awaited keyword
 * calls writeNextCommand for the next command. An empty queue, a closed link or a time-out lowers
 * g_busy, which ends the loop and lets `finished` go out. The link has to be open by the time the
 * `starting` handlers return, or the run ends with nothing sent.
 */
#include "wt32bluetoothcontrol.h"

#include "consolewidget.h"
#include "cvncom.h"
#include "logger.h"
#include "serialport.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QProgressBar>
#include <QSerialPort>
#include <QStatusBar>
#include <QThread>
#include <QTimer>

namespace {

// One run at a time in the whole program, whichever control started it.
bool g_busy = false;

const QByteArray LineEnd("\r\n");
const QString VolumeReply = QStringLiteral("VOLUME");
const QString SetReply = QStringLiteral("SET");
const QString ReadyReply = QStringLiteral("READY.");

// A missing word gives an empty string, since value() does not assert on an index past the end as
// at() does.
QString upper(const QStringList &words, int index)
{
    return words.value(index).toUpper();
}

} // namespace

WT32BlueToothControl::WT32BlueToothControl(CvnModel *model, QObject *parent)
    : QObject(parent),
      console(new ConsoleWidget),
      model(model),
      timer(new QTimer(this))
{
    console->setObjectName(QStringLiteral("bluetoothconsole"));
    console->setPrompt(QString());
    console->setVisible(false);
    connect(timer, &QTimer::timeout, this, &WT32BlueToothControl::waitForTimeout);
}

WT32BlueToothControl::~WT32BlueToothControl()
{
    // The console has no parent, so it is deleted here. If a page deleted it earlier, the QPointer
    // is null and this does nothing.
    delete console;
}

bool WT32BlueToothControl::open(CvnCom *link)
{
    if (!link)
        return false;
    com = link;
    com->setBaudRate(ModuleBaudRate);
    com->setDtr(1);
    com->setRts(1);
    msSleep(ulong(m_openWait));
    // Unique, so that a second open without a close does not connect the slot twice and append the
    // same bytes to rxBuffer two times.
    connect(com, &CvnCom::receivedData, this, &WT32BlueToothControl::onReceivedData, Qt::UniqueConnection);
    const QString text = QStringLiteral("Bluetooth Connection Open.");
    console->append(text);
    LOG_INFO(text);
    return true;
}

void WT32BlueToothControl::close()
{
    if (!com)
        return;
    com->setBaudRate(LinkBaudRate);
    com->setDtr(0);
    com->setRts(0);
    msSleep(ulong(m_closeWait));
    // Drops what is still queued either way at the old speed, so that module text is not taken for
    // a protocol reply once the link goes back.
    if (QSerialPort *port = com->serialPort()->port())
        port->clear(QSerialPort::AllDirections);
    disconnect(com, nullptr, this, nullptr);
    com = nullptr;
    const QString text = QStringLiteral("Bluetooth Connection Closed.");
    console->append(text);
    LOG_INFO(text);
}

void WT32BlueToothControl::openInDirectMode(CvnCom *link)
{
    if (com || !link)
        return;
    link->setComMode(CvnCom::DirectMode);
    open(link);
}

void WT32BlueToothControl::closeToProtocolMode()
{
    if (!com)
        return;
    // Kept because close() sets com to null. The mode changes last, when the line is back at
    // LinkBaudRate and this control no longer listens.
    CvnCom *link = com;
    close();
    link->setComMode(CvnCom::ProtocolMode);
}

void WT32BlueToothControl::showRunStarting(QProgressBar *progress, QStatusBar *status, const int &count)
{
    if (progress) {
        progress->setRange(0, count);
        progress->setValue(0);
        progress->show();
    }
    if (status)
        status->showMessage(tr("Accessing Bluetooth Module..."));
}

void WT32BlueToothControl::showRunCommand(QProgressBar *progress)
{
    if (progress)
        progress->setValue(progress->value() + 1);
}

void WT32BlueToothControl::showRunFinished(QProgressBar *progress, QStatusBar *status)
{
    if (progress)
        progress->hide();
    if (status)
        status->showMessage(tr("Ready."));
}

void WT32BlueToothControl::msSleep(const unsigned long &ms)
{
    QThread::msleep(ms);
}

// Control characters include CR, LF, tab and DEL. A name such as "Box\r\nreset" would otherwise
// reach the module as two lines.
bool WT32BlueToothControl::hasControlCharacters(const QString &text)
{
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

// Characters are removed, not replaced by a space: "My\tBox" becomes "MyBox".
QString WT32BlueToothControl::withoutControlCharacters(const QString &text)
{
    QString clean;
    for (const QChar c : text) {
        if (c.category() != QChar::Other_Control)
            clean += c;
    }
    return clean;
}

void WT32BlueToothControl::run(const QStringList &queue)
{
    commands = queue;
    writeCommands();
}

void WT32BlueToothControl::writeCommands(const QStringList &list)
{
    if (list.isEmpty())
        return;
    run(list);
}

// Blocks the caller until g_busy drops, while timers and serial data are still served. `finished`
// is emitted however the run ended, so a handler that closes the link also runs after a time-out.
void WT32BlueToothControl::writeCommands()
{
    g_busy = true;
    emit starting(commands.size());
    // May lower g_busy at once when the link is closed or the queue is empty; the loop below is
    // then skipped.
    writeNextCommand();
    while (g_busy)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    emit finished();
}

// Returns 0 whatever became of the run; a time-out does not show in the result.
int WT32BlueToothControl::write(const QString &command)
{
    run({command});
    return 0;
}

void WT32BlueToothControl::clearPairingInfo()
{
    write(QStringLiteral("set bt pair *"));
}

void WT32BlueToothControl::setDeviceName(const QString &name)
{
    write(setDeviceNameCommand(name));
}

void WT32BlueToothControl::readAll()
{
    // Emptied first, so that a setting the module no longer reports does not linger from an
    // earlier read.
    cache.clear();
    run(readAllCommands());
}

void WT32BlueToothControl::writeAll()
{
    run(setVolumeCommands() + setProfileCommands());
}

void WT32BlueToothControl::setDefaults()
{
}

void WT32BlueToothControl::onValueChanged(const CacheDataValues &key)
{
    switch (key) {
    case InputGain:
        write(setInputGainCommand());
        break;
    // Either profile key rewrites the whole profile set, as setProfileCommands chooses between two
    // complete lists.
    case HfpProfile:
    case A2dpSinkProfile:
        // The module takes a new profile set only when it starts again.
        run(setProfileCommands() << QStringLiteral("reset"));
        break;
    case Volume:
        run(setVolumeCommands());
        break;
    // Other keys send nothing from here, DeviceName among them: the name goes out through
    // setDeviceName.
    default:
        break;
    }
}

// Gives the first word of the line that will end the wait. "volume 9" waits for VOLUME, "pio get"
// for PIO, and "set bt pair *" for "set" in the case it was sent. The later comparison is
// case-sensitive. Not a pure lookup: a reset also empties the cache.
QString WT32BlueToothControl::awaitedKeyword(const QStringList &words)
{
    const QString first = words.value(0);
    if (first == QLatin1String("volume"))
        return VolumeReply;
    if (words.size() == 2 && first.toLower() == QLatin1String("pio")
        && words.at(1).toLower() == QLatin1String("get"))
        return QStringLiteral("PIO");
    // A bare "set" is answered by many lines that start with SET. Only a line holding SET alone
    // ends that wait, which onReceivedData checks by the word count.
    if (words.size() == 1 && first == QLatin1String("set"))
        return SetReply;
    if (words.size() == 1 && first.toLower() == QLatin1String("reset")) {
        cache.clear();
        return ReadyReply;
    }
    if (words.size() == 1 && first.toLower() == QLatin1String("info"))
        return ReadyReply;
    return first;
}

void WT32BlueToothControl::writeNextCommand()
{
    if (!com || !com->serialPort()->isOpen()) {
        // Nothing can go out or come back: a run ends here rather than wait for ever.
        if (g_busy) {
            LOG_ERROR("BT: The link is not open; the commands are not sent.");
            g_busy = false;
        }
        return;
    }
    LOG_DEBUG() << "WT32BlueToothControl::writeNextCommand() count=" << commands.size();
    // The answer to the last command also leads here, so the three commands of readAll take four
    // calls: three that send and one that ends the run.
    if (commands.isEmpty()) {
        console->result(QString());
        g_busy = false;
        return;
    }

    QString command = commands.takeFirst();
    emit sendingCommand();
    // Done before the keyword is derived: "set\n" would not equal "set" and would wait for the
    // wrong reply.
    command.remove(QLatin1Char('\n'));
    response = awaitedKeyword(command.split(QLatin1Char(' ')));

    LOG_DEBUG() << "Tx:" << QString::fromLatin1(command.toLatin1().toHex().toUpper()) << command
                << " Wait for response command:" << response;
    console->append(QStringLiteral("> %1").arg(command));
    LOG_TRACE(QStringLiteral("BT> %1").arg(command));
    LOG_TRACE() << "BT: wait for response command:" << response;

    command += QString::fromLatin1(LineEnd);
    // Leftovers of the previous exchange must not be joined to the first line of this reply. The
    // reply state and the timer are ready before the bytes go out.
    rxBuffer.clear();
    m_skippingLine = false;
    timer->start(m_replyTimeout);
    com->directWrite(command, 0);
}

void WT32BlueToothControl::onReceivedData(const QByteArray &bytes)
{
    rxBuffer.append(bytes);
    // Still inside an overlong line: nothing is parsed until its end has arrived.
    if (m_skippingLine) {
        const int end = rxBuffer.indexOf(LineEnd);
        if (end < 0) {
            // A CR kept: its LF may be the first byte of the next receipt.
            rxBuffer = rxBuffer.endsWith('\r') ? QByteArray(1, '\r') : QByteArray();
            return;
        }
        rxBuffer.remove(0, end + LineEnd.size());
        m_skippingLine = false;
    }
    for (;;) {
        const int end = rxBuffer.indexOf(LineEnd);
        // Measures the line up to its end, or the whole buffer when no end is there yet, so the
        // buffer cannot grow without bound.
        if ((end < 0 ? rxBuffer.size() : end) > MaxLineBytes) {
            LOG_ERROR() << "BT:" << (end < 0 ? rxBuffer.size() : end)
                        << "bytes from the module without a line end; dropped up to the next line end.";
            // The overlong line is complete: only that line goes, and the lines behind it are
            // still read.
            if (end >= 0) {
                rxBuffer.remove(0, end + LineEnd.size());
                continue;
            }
            rxBuffer = rxBuffer.endsWith('\r') ? QByteArray(1, '\r') : QByteArray();
            m_skippingLine = true;
            return;
        }
        if (end < 0)
            return;
        QByteArray raw = rxBuffer.left(end);
        const int zero = raw.indexOf('\0');
        // Text from the first zero byte on is cut off, so "READY.\0" still matches READY.
        if (zero >= 0)
            raw.truncate(zero);
        rxBuffer.remove(0, end + LineEnd.size());
        const QString line = QString::fromLatin1(raw);
        console->append(line);
        LOG_TRACE(line);

        const QStringList words = line.split(QLatin1Char(' '));
        // Stored before the match is tested, so the final reply line is in the cache when the next
        // command goes out or the run ends. Lines nobody waits for are stored too.
        setCacheValueFromReceivedCommand(words);
        // Only a command in flight is answered: a reply that comes after its time-out must
        // not send the commands left in the queue outside any run.
        if (timer->isActive() && words.first() == response
            && (response != SetReply || words.size() == 1)) {
            LOG_TRACE() << "BT: Finished waiting for " << response;
            timer->stop();
            writeNextCommand();
            // Leaves the loop because sending the next command has cleared rxBuffer.
            return;
        }
    }
}

void WT32BlueToothControl::waitForTimeout()
{
    LOG_ERROR() << "BT: Read Time Out waiting for " << response;
    // The timer repeats, and the box below turns its own event loop: left running, it would time
    // out again and stack up boxes. Stopped, it also marks that no command is in flight.
    timer->stop();
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Bluetooth Module"),
                    QStringLiteral("Error: Timed out reading from the Bluetooth Module."), QMessageBox::Ok);
    box.exec();
    // Lowered only after the box is dismissed, so the caller of the run stays blocked until then.
    // Unsent commands stay in the queue until the next run replaces it.
    g_busy = false;
}

// Without an override the value is invalid, which reads as 0 or as an empty string:
// setVolumeCommands then gives "volume 0", and setProfileCommands takes its second list.
QVariant WT32BlueToothControl::getValue(const CacheDataValues &) const
{
    return QVariant();
}

QStringList WT32BlueToothControl::readAllCommands() const
{
    return {QStringLiteral("volume"), QStringLiteral("set"), QStringLiteral("pio get")};
}

QString WT32BlueToothControl::setDeviceNameCommand(const QString &name) const
{
    return QStringLiteral("set bt name %1").arg(name);
}

QString WT32BlueToothControl::setInputGainCommand() const
{
    return QStringLiteral("set control gain %1 a").arg(getValue(InputGain).toString());
}

// For a volume of 9 this gives "volume 9" and "set control init volume 9". They wait for different
// keywords, VOLUME and "set".
QStringList WT32BlueToothControl::setVolumeCommands() const
{
    const int volume = getValue(Volume).toInt();
    return {QStringLiteral("volume %1").arg(volume), QStringLiteral("set control init volume %1").arg(volume)};
}

QStringList WT32BlueToothControl::setProfileCommands() const
{
    // Only the value 1 selects the first list; an unset value counts as not 1.
    if (getValue(A2dpSinkProfile).toInt() == 1)
        return {QStringLiteral("set profile hfp"), QStringLiteral("set profile a2dp sink"),
                QStringLiteral("set bt class 240418")};
    return {QStringLiteral("set profile a2dp"), QStringLiteral("set profile hfp on"),
            QStringLiteral("set bt class 200404"),
            QStringLiteral("set control ringtone 6,gfgfgf__gfgfgf______gfgfgf__gfgfgf")};
}

// Returns whether the line was stored; onReceivedData ignores the result. Profile entries are only
// ever set to 1 here, so a missing key means not reported. "SET PROFILE A2DP SINK" sets
// A2dpSinkProfile to 1.
bool WT32BlueToothControl::setCacheValueFromReceivedCommand(const QStringList &words)
{
    if (words.size() >= 2 && words.at(0) == VolumeReply) {
        cache[Volume] = words.at(1);
        return true;
    }
    if (words.size() == 4 && upper(words, 0) == SetReply) {
        const QString group = upper(words, 1);
        const QString setting = upper(words, 2);
        const QString value = upper(words, 3);
        if (group == QLatin1String("PROFILE")) {
            if (setting == QLatin1String("A2DP") && value == QLatin1String("SINK")) {
                cache[A2dpSinkProfile] = 1;
                return true;
            }
            if (setting == QLatin1String("A2DP") && value == QLatin1String("SOURCE")) {
                cache[A2dpSourceProfile] = 1;
                return true;
            }
            if (setting == QLatin1String("HFP") && value == QLatin1String("HANDS-FREE")) {
                cache[HfpProfile] = 1;
                return true;
            }
        }
        if (group == QLatin1String("BT") && setting == QLatin1String("NAME")) {
            // Taken from the original words, as `value` is in upper case and would change the
            // name.
            cache[DeviceName] = words.at(3);
            return true;
        }
        return false;
    }
    if (words.size() == 3 && upper(words, 0) == QLatin1String("PIO") && upper(words, 1) == QLatin1String("GET")) {
        cache[PioState] = words.at(2);
        return true;
    }
    return false;
}
