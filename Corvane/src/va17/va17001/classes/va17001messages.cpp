// The message operations of the VA17-001: erase, write and read of the three message flashes,
// each command run by the flash programmer on its worker thread while the product link has
// given up the COM port.
#include "va17001.h"

#include "cvncom.h"
#include "cvnoptions.h"
#include "cvnproductwidgets.h"
#include "cvnwav.h"
#include "logger.h"
#include "serialport.h"
#include "tserial.h"
#include "va17001dataheader.h"
#include "va17001flashprogrammer.h"
#include "va17001model.h"
#include "va17001selectmessagesdialog.h"
#include "va17messageheader.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFont>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QStatusBar>
#include <QTextStream>
#include <QThread>
#include <QTime>
#include <QTimer>
#include <QtEndian>

#include <cmath>

// True from writeMessages() until onCommandFinished() has stored the result; a waiting
// writeMessages() loops on it.
bool g_flashBusy = false;

namespace {
const char *const va17FlashLogFile = "va17flashio.txt";
constexpr int va17DefaultReadPageSize = 8;

bool va17ShowMessages()
{
    return g_cvnOptions && (g_cvnOptions->flags() & CvnOptions::ShowMessages);
}

// Fills up with 0xFF, the value of erased flash, so the filler changes no bits. With a unit of
// 256, 600 bytes have a remainder of 88 and get 168 more, giving 768; empty input and whole
// multiples stay as they are. The unit must not be 0.
QByteArray va17Padded(QByteArray bytes, int unit)
{
    const int remainder = bytes.size() % unit;
    if (remainder != 0)
        bytes.append(QByteArray(unit - remainder, char(0xFF)));
    return bytes;
}

QString va17Seconds(double seconds)
{
    return QString::number(seconds, 'f', 2);
}

// What reading 2 seconds of message (16-bit samples at 22050 a second) takes at a read speed and
// page size: per page its request ('S', address, count, slave select, opcode, 3 address bytes,
// the page's filler, 'P'), the read ('S', address, count, 'P') and the reply (opcode, address,
// page), at 10 bits a byte, and what a read measured beside that floor (bench_va17001 on a
// busy machine).
constexpr int va17MessageBytesPer2Seconds = 2 * 22050 * 2;
constexpr double va17ReadMeasuredOverFloor = 2.3;
constexpr int va17EstimateStepSeconds = 5;
constexpr int va17EstimateSecondsLimit = 120;

// At 115200 baud and 8-byte pages, 88200 bytes make 11025 pages of 33 wire bytes, 363825 in all:
// 31.6 s on the wire, 72.6 s with the measured factor, shown as 75 seconds. At 9600 baud the same
// sum gives about 872 s, which is over the limit and shown as 15 minutes.
QString va17ReadEstimate(int baud, int pageSize)
{
    // Rounds up, so a last partial page counts as a whole one.
    const int pages = (va17MessageBytesPer2Seconds + pageSize - 1) / pageSize;
    const double wireBytes = double(pages) * (9 + pageSize + 4 + 4 + pageSize);
    const double seconds = wireBytes * 10.0 / double(qMax(baud, 1)) * va17ReadMeasuredOverFloor;
    const int rounded = int(std::ceil(seconds / va17EstimateStepSeconds)) * va17EstimateStepSeconds;
    if (rounded < va17EstimateSecondsLimit)
        return Va17001::tr("%1 seconds").arg(rounded);
    const int minutes = int(std::lround(seconds / 60.0));
    return minutes == 1 ? Va17001::tr("1 minute") : Va17001::tr("%1 minutes").arg(minutes);
}

// The box text of a message that the flash holds, from its header.
QString va17ProgrammedText(const Va17MessageHeader *header)
{
    return QStringLiteral("%1 [%2 secs]").arg(header->readFileName(), va17Seconds(header->wavDuration()));
}
} // namespace

// Null when the current model is of another type; the accessors below pass that on as null or 0.
Va17001Model *Va17001::messageModel() const
{
    return qobject_cast<Va17001Model *>(model);
}

Va17MessageHeader *Va17001::messageHeader(int message) const
{
    auto *header = qobject_cast<Va17001DataHeader *>(productDataHeader(ProductDataHeader::CurrentHeader));
    return header ? header->messageHeaders.value(message) : nullptr;
}

CvnWav *Va17001::messageWave(int message) const
{
    Va17001Model *messages = messageModel();
    return messages ? messages->messageWaves.value(message) : nullptr;
}

// The model cell is the one place for the name: an empty one means no file is assigned, and a
// ReadData step fills it from the flash's header.
QString Va17001::messageFileName(int message) const
{
    return model->data(model->index(Va17001Model::FirstAudioFileRow + message, CvnModel::CurrentValueColumn),
                       Qt::EditRole)
        .toString();
}

int Va17001::messageCount() const
{
    Va17001Model *messages = messageModel();
    return messages ? messages->messageCount() : 0;
}

// The header lies right behind the audio area and is read from page capacity / size, so the size
// must divide the capacity. With a capacity of 1000 and pages of 7, page 142 would begin at 994,
// six bytes too early.
int Va17001::flashReadPageSize() const
{
    const int size = messageModel()->flashReadPageSize;
    if (size < 1 || size > Va17001FlashProgrammer::LargestReadPageSize
        || Va17001Model::MessageAudioCapacity % size != 0) {
        LOG_WARNING() << "Read page size" << size << "does not divide the header address; using"
                      << va17DefaultReadPageSize;
        return va17DefaultReadPageSize;
    }
    return size;
}

// Yields 256 in either case, since writeFlash() works in fixed pages; a different setting is only
// logged.
int Va17001::flashWritePageSize() const
{
    const int size = messageModel()->flashWritePageSize;
    if (size != Va17001FlashProgrammer::WritePageSize) {
        LOG_WARNING() << "Write page size" << size << "is not supported; using" << Va17001FlashProgrammer::WritePageSize;
        return Va17001FlashProgrammer::WritePageSize;
    }
    return size;
}

void Va17001::flashInit()
{
    // Makes repeated calls harmless: the programmer, its thread and its connections are set up
    // once until flashShutdown().
    if (flashProgrammer)
        return;
    // Created without a parent, because moveToThread() refuses an object that has one.
    flashProgrammer = new Va17001FlashProgrammer;
    flashThread = new QThread(this);
    flashProgrammer->moveToThread(flashThread);

    const Va17001Model *messages = messageModel();
    // Truncating here starts a new log for each programmer; flashLog() then appends to it.
    if (messages->flashLogData != 0) {
        QFile file(QString::fromLatin1(va17FlashLogFile));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
            QTextStream stream(&file);
            stream << QLocale::c().toString(QDate::currentDate(), QStringLiteral("MMM dd, yyyy")) << "\n\n";
        }
    }
    flashProgrammer->portName = g_cvnCom->serialPort()->portName();
    flashProgrammer->traceEnabled = messages->flashLogData != 0 ? 1 : 0;
    // The receive settings are taken once, here, whereas baud rates, page sizes and write timeouts
    // are fetched from the model at each step.
    flashProgrammer->rxPollInterval = messages->flashReceiveCheckTime;
    flashProgrammer->rxTimeout = messages->flashReceiveTimeout;

    connect(flashProgrammer, &AbstractMemoryProgrammer::messageGenerated, this, &Va17001::flashLog);
    connect(flashProgrammer, &AbstractMemoryProgrammer::pageNumberChanged, this, &Va17001::flashProgress);
    // Starting the thread is what runs an operation: start() is invoked in the worker by the
    // thread's started signal, with the fields set beforehand.
    connect(flashThread, &QThread::started, flashProgrammer, &AbstractMemoryProgrammer::start);
    // The QThread object belongs to the GUI thread, so a queued quit() would wait for that
    // thread's event loop. Called directly from the worker it ends the worker's loop at once, and
    // quit() may be called from any thread.
    connect(flashProgrammer, &AbstractMemoryProgrammer::finished, flashThread, &QThread::quit, Qt::DirectConnection);
}

void Va17001::flashShutdown()
{
    // quit() takes effect when the running operation returns to the event loop, so wait() can
    // block for as long as that operation lasts.
    if (flashThread) {
        flashThread->quit();
        flashThread->wait();
    }
    // Deleting an object that lives in another thread is allowed only once that thread has
    // stopped. The null pointer lets flashInit() build a new programmer and makes
    // executeFlashCommands() refuse until then.
    delete flashProgrammer;
    flashProgrammer = nullptr;
}

// Runs in the GUI thread, also for messages emitted by the worker, because the connection is
// queued across threads. The log file is written only while flashLogData is set.
void Va17001::flashLog(const QString &text)
{
    LOG_DEBUG() << qPrintable(text);
    const Va17001Model *messages = messageModel();
    if (!messages || messages->flashLogData == 0)
        return;
    appendFlashLog(QString::fromLatin1(va17FlashLogFile), text);
}

void Va17001::flashProgress(int page, int totalPages)
{
    showFlashProgress(page, totalPages);
}

void Va17001::showFlashStatus(const QString &text) const
{
    if (statusBar)
        statusBar->showMessage(text);
}

// Starts the run and returns; true means started, not succeeded. The steps follow one another
// through commandFinished and onCommandFinished(), which also takes back what is set up here: the
// held COM port, the disabled widgets and the closed product link.
bool Va17001::executeFlashCommands()
{
    if (!connected || !flashProgrammer) {
        LOG_WARNING() << "The" << model->productModel() << "is not connected: no message run";
        return false;
    }
    if (m_flashRun) {
        LOG_WARNING() << "A message run is under way: no other started";
        return false;
    }
    if (flashMessages.isEmpty() || flashCommands.isEmpty())
        return false;
    // All messages are checked before the first command, so one that is too long stops the run
    // before any flash has been erased.
    if (flashCommands.contains(WriteData)) {
        const int unit = flashWritePageSize();
        for (int message : qAsConst(flashMessages)) {
            const CvnWav *wave = messageWave(message);
            // The padded size counts because whole pages are written: anything beyond the capacity
            // would run into the header behind the audio. A missing wave counts as 0 bytes here.
            const int padded = va17Padded(wave ? wave->audioData() : QByteArray(), unit).size();
            if (padded > Va17001Model::MessageAudioCapacity) {
                const QString text = tr("Message %1 is too long for the %2: %3 bytes of audio, the flash holds %4.")
                                         .arg(message + 1)
                                         .arg(model->productModel())
                                         .arg(padded)
                                         .arg(Va17001Model::MessageAudioCapacity);
                LOG_ERROR() << text;
                if (va17ShowMessages())
                    QMessageBox::warning(nullptr, tr("Error"), text, QMessageBox::Ok);
                return false;
            }
        }
    }

    m_flashRun = true;
    // The run has the product port from here to its end, the port's close and reopen included:
    // every other road's operation waits for it or is refused.
    g_cvnCom->beginOperation();
    emit availableStatusChanged(false);
    if (widgets)
        widgets->setEnable(false);
    // The port may have been reopened under another name since the first connect.
    if (g_cvnCom->serialPort()->isOpen())
        flashProgrammer->portName = g_cvnCom->serialPort()->portName();
    comClose();
    // Leftovers of an earlier run would make the new one fail at its first command, or compare its
    // headers with old data.
    m_flashFailure.clear();
    m_writtenAudio.clear();
    m_writtenHeader.clear();
    messageIndex = 0;
    commandIndex = 0;
    // Connected per run and removed at its end; the unique connection keeps a step from being
    // advanced twice.
    connect(this, &Va17001::commandFinished, this, &Va17001::onCommandFinished, Qt::UniqueConnection);
    flashExec(flashMessages.first(), flashCommands.first());
    return true;
}

void Va17001::flashExec(int message, int command)
{
    // Each step has its own handler on the finished signal. Without this, the handler of the step
    // before would run as well and emit commandFinished a second time.
    disconnect(flashThread, &QThread::finished, nullptr, nullptr);
    // Each step counts its own pages: until it reports its first, the bar shows it busy rather
    // than where the step before it ended.
    if (progressBar) {
        progressBar->setRange(0, 0);
        progressBar->setValue(0);
    }
    // The programmer's fields are set from the GUI thread without a lock. That holds because its
    // thread is idle between steps.
    flashProgrammer->setDevice(message);
    const Va17001Model *messages = messageModel();
    switch (command) {
    case EraseFlash:
        showFlashStatus(tr("Erasing Message %1.").arg(message + 1));
        flashProgrammer->writeTimeout = messages->flashWriteTimeout;
        flashProgrammer->operation = AbstractMemoryProgrammer::EraseFlashOperation;
        connect(flashThread, &QThread::finished, this, &Va17001::onEraseFinished);
        break;
    // Relies on a header read earlier: the audio's length, format and file name come from it, not
    // from the flash at this point.
    case ReadData: {
        const Va17MessageHeader *header = messageHeader(message);
        CvnWav *wave = messageWave(message);
        const int pageSize = flashReadPageSize();
        const Wav::wavheader_t wavHeader = header->readWavHeader();
        // WAV sizes are little-endian; the conversion gives the right number on any host.
        const quint32 dataSize = qFromLittleEndian(wavHeader.subChunk2Size);
        // Tested before the model and the wave are touched, so an implausible header leaves both
        // unchanged.
        if (dataSize > quint32(Va17001Model::MessageAudioCapacity)) {
            m_flashFailure = tr("The header of message %1 gives %2 bytes of audio, more than the flash holds.")
                                 .arg(message + 1)
                                 .arg(dataSize);
            flashLog(m_flashFailure);
            // The run ends as after a failed command, from the event loop like one.
            QTimer::singleShot(0, this, &Va17001::commandFinished);
            return;
        }
        model->setData(model->index(Va17001Model::FirstAudioFileRow + message, CvnModel::CurrentValueColumn),
                       header->readFileName(), Qt::EditRole);
        // Must precede the page count, which asks the wave for its data size; onReadDataFinished()
        // uses the same size to cut off the surplus.
        wave->setWavHeader(wavHeader);
        // Rounds up: 20 bytes in pages of 8 give 2 + 1 = 3 pages, or 24 bytes read. A size of 0
        // gives no pages, which readFlash() accepts.
        const int pages = int(wave->dataSize() / uint(pageSize)) + (wave->dataSize() % uint(pageSize) ? 1 : 0);
        showFlashStatus(tr("Reading Message %1 Audio.").arg(message + 1));
        flashLog(tr("Reading Device %1 Audio.").arg(message));
        flashProgrammer->baudRate = messages->flashReadBaudRate;
        flashProgrammer->firstPage = 0;
        flashProgrammer->lastPage = pages;
        flashProgrammer->pageSize = pageSize;
        flashProgrammer->operation = AbstractMemoryProgrammer::ReadFlashOperation;
        connect(flashThread, &QThread::finished, this, &Va17001::onReadDataFinished);
        break;
    }
    case ReadHeader: {
        const int pageSize = flashReadPageSize();
        // Exact, because flashReadPageSize() returns only sizes that divide the capacity;
        // multiplied by the page size again it is the header's address.
        const int first = Va17001Model::MessageAudioCapacity / pageSize;
        const int size = Va17MessageHeader::HeaderSize;
        showFlashStatus(tr("Reading Message %1 Header.").arg(message + 1));
        flashLog(tr("Reading Device %1 Header.").arg(message));
        flashProgrammer->baudRate = messages->flashReadBaudRate;
        flashProgrammer->firstPage = first;
        flashProgrammer->lastPage = first + size / pageSize + (size % pageSize ? 1 : 0);
        flashProgrammer->pageSize = pageSize;
        flashProgrammer->operation = AbstractMemoryProgrammer::ReadFlashOperation;
        connect(flashThread, &QThread::finished, this, &Va17001::onReadHeaderFinished);
        break;
    }
    // This command takes up to three thread runs: the audio here, the header from
    // onWriteDataFinished() and the read-back from onWriteHeaderFinished(). commandFinished comes
    // after the last of them, or at the first error.
    case WriteData: {
        const CvnWav *wave = messageWave(message);
        showFlashStatus(tr("Writing Message %1 Audio.").arg(message + 1));
        flashLog(tr("Writing Device %1 Audio.").arg(message));
        flashProgrammer->baudRate = messages->flashWriteBaudRate;
        flashProgrammer->firstPage = 0;
        flashProgrammer->writeTimeout = messages->flashWriteTimeout;
        // The flash holds the samples swapped; onReadDataFinished() swaps them back.
        flashProgrammer->data = va17Padded(CvnWav::swapSamples(wave->audioData()), flashWritePageSize());
        // Kept apart in the form the flash should hold, swapped and padded, because the read-back
        // replaces the programmer's data.
        m_writtenAudio.insert(message, flashProgrammer->data);
        flashProgrammer->operation = AbstractMemoryProgrammer::WriteFlashOperation;
        connect(flashThread, &QThread::finished, this, &Va17001::onWriteDataFinished);
        break;
    }
    default:
        flashProgrammer->operation = AbstractMemoryProgrammer::NoOperation;
        connect(flashThread, &QThread::finished, this, &Va17001::onEraseFinished);
        break;
    }
    LOG_DEBUG() << "Starting Thread...";
    startFlashThread();
}

// The thread's finished signal comes from the thread just before it ends; a start before the end
// would be ignored.
void Va17001::startFlashThread()
{
    flashThread->wait();
    flashThread->start();
}

// Errors are not handled in the step handlers: they emit commandFinished all the same, and
// onCommandFinished() looks at the programmer's error and m_flashFailure.
void Va17001::onEraseFinished()
{
    if (flashProgrammer->error == AbstractMemoryProgrammer::NoError)
        flashLog(tr("Erasing Device %1 finished. Time=%2ms.\n").arg(flashProgrammer->device).arg(flashProgrammer->elapsedMs));
    emit commandFinished();
}

void Va17001::onReadHeaderFinished()
{
    if (flashProgrammer->error == AbstractMemoryProgrammer::NoError) {
        flashLog(tr("Reading Device %1 Header finished. Time=%2ms Rate=%3Bytes/sec")
                     .arg(flashProgrammer->device)
                     .arg(flashProgrammer->elapsedMs)
                     .arg(flashProgrammer->operationByteRate()));
        const int device = flashProgrammer->device;
        // The header takes what the flash returned even if the comparison below fails, so it shows
        // the flash's real content.
        if (Va17MessageHeader *header = messageHeader(device))
            header->setData(flashProgrammer->data);
        // After a write: the header the flash holds is the one written.
        if (m_writtenHeader.contains(device)
            && flashProgrammer->data.left(Va17MessageHeader::HeaderSize) != m_writtenHeader.take(device)) {
            // Reached when the first HeaderSize bytes differ; the rest of the last page is left
            // out of the comparison. take() removes the expected header whether or not it matches,
            // so it serves for one read.
            m_flashFailure = tr("The header of message %1 does not read back as written.").arg(device + 1);
            flashLog(m_flashFailure);
        }
    }
    emit commandFinished();
}

void Va17001::onReadDataFinished()
{
    if (flashProgrammer->error == AbstractMemoryProgrammer::NoError) {
        flashLog(tr("Reading Device %1 Data finished. Time=%2ms Rate=%3Bytes/sec.")
                     .arg(flashProgrammer->device)
                     .arg(flashProgrammer->elapsedMs)
                     .arg(flashProgrammer->operationByteRate()));
        const int device = flashProgrammer->device;
        CvnWav *wave = messageWave(device);
        // Whole pages were read, so the bytes past the header's data size are cut off before the
        // samples are swapped back: of 24 bytes read for 20 of audio, 4 go.
        wave->setAudioData(CvnWav::swapSamples(flashProgrammer->data.left(int(wave->dataSize()))));
        const Va17MessageHeader *header = messageHeader(device);
        // The CRC covers the audio as the wave holds it, swapped back and without filler, the same
        // state from which onWriteDataFinished() computes it. The wave keeps the audio on a
        // mismatch, but the run ends as failed.
        if (header && wave->calculateCrc() != header->readWavDataCrc()) {
            m_flashFailure = tr("The audio of message %1 does not match the CRC in its header.").arg(device + 1);
            flashLog(m_flashFailure);
        }
    }
    emit commandFinished();
}

// Second part of WriteData. Writing the header after the audio means that a failed audio write
// leaves no new header describing it.
void Va17001::onWriteDataFinished()
{
    if (flashProgrammer->error != AbstractMemoryProgrammer::NoError) {
        emit commandFinished();
        return;
    }
    const int device = flashProgrammer->device;
    flashLog(tr("Writing Device %1 Audio finished. Time=%3ms Rate=%4Bytes/sec.")
                 .arg(device)
                 .arg(flashProgrammer->elapsedMs)
                 .arg(flashProgrammer->operationByteRate()));
    const CvnWav *wave = messageWave(device);
    const int unit = flashWritePageSize();
    const QByteArray image = messageHeader(device)->data(wave->calculateCrc(), wave->wavHeader(), messageFileName(device));
    // The baud rate, timeout, device and write operation still stand from flashExec(); only the
    // target page and the data change.
    flashProgrammer->firstPage = Va17001Model::MessageAudioCapacity / unit;
    flashProgrammer->data = va17Padded(image, unit);
    // Stored without padding, since onReadHeaderFinished() compares just the header's own bytes.
    m_writtenHeader.insert(device, image);
    // Swaps the handler for the next run of the thread; otherwise this one would be called again
    // and write the header without end.
    disconnect(flashThread, &QThread::finished, nullptr, nullptr);
    connect(flashThread, &QThread::finished, this, &Va17001::onWriteHeaderFinished);
    showFlashStatus(tr("Writing Message %1 Header.").arg(device + 1));
    startFlashThread();
}

// Third part of WriteData: turns the programmer round from writing to reading at the read speed,
// over the pages the audio covers.
void Va17001::onWriteHeaderFinished()
{
    const int device = flashProgrammer->device;
    const QByteArray audio = m_writtenAudio.value(device);
    if (flashProgrammer->error != AbstractMemoryProgrammer::NoError) {
        emit commandFinished();
        return;
    }
    flashLog(tr("Writing Device %1 Header finished. Time=%2ms Rate=%3Bytes/sec.")
                 .arg(device)
                 .arg(flashProgrammer->elapsedMs)
                 .arg(flashProgrammer->operationByteRate()));
    // With no audio written there is nothing to compare, and the command ends here.
    if (audio.isEmpty()) {
        emit commandFinished();
        return;
    }
    // A page program can lose bytes that the flash never reports: the audio is read back, the
    // header with the header read that follows.
    const int pageSize = flashReadPageSize();
    flashProgrammer->baudRate = messageModel()->flashReadBaudRate;
    flashProgrammer->firstPage = 0;
    // Counted in read pages, not write pages: 512 bytes written as 2 pages of 256 are read back as
    // 64 pages of 8.
    flashProgrammer->lastPage = audio.size() / pageSize + (audio.size() % pageSize ? 1 : 0);
    flashProgrammer->pageSize = pageSize;
    flashProgrammer->operation = AbstractMemoryProgrammer::ReadFlashOperation;
    disconnect(flashThread, &QThread::finished, nullptr, nullptr);
    connect(flashThread, &QThread::finished, this, &Va17001::onVerifyDataFinished);
    showFlashStatus(tr("Verifying Message %1 Audio.").arg(device + 1));
    startFlashThread();
}

void Va17001::onVerifyDataFinished()
{
    if (flashProgrammer->error == AbstractMemoryProgrammer::NoError) {
        const int device = flashProgrammer->device;
        flashLog(tr("Verifying Device %1 Audio finished. Time=%2ms Rate=%3Bytes/sec.")
                     .arg(device)
                     .arg(flashProgrammer->elapsedMs)
                     .arg(flashProgrammer->operationByteRate()));
        const QByteArray written = m_writtenAudio.value(device);
        const QByteArray held = flashProgrammer->data.left(written.size());
        // Bytes that did not come back count as differing: 504 held of 512 written start the count
        // at 8, and mismatches in the common part are added.
        int differing = qAbs(written.size() - held.size());
        for (int i = 0; i < qMin(written.size(), held.size()); ++i)
            differing += written.at(i) != held.at(i) ? 1 : 0;
        if (differing > 0) {
            m_flashFailure = tr("Message %1 does not read back as written: %2 bytes differ.").arg(device + 1).arg(differing);
            flashLog(m_flashFailure);
        }
    }
    emit commandFinished();
}

// The run's state machine: all commands for one message, then all for the next. With messages 0
// and 2 and the commands erase, write, read header, it erases, writes and reads message 0 before
// it touches message 2.
void Va17001::onCommandFinished()
{
    LOG_DEBUG() << "Va17001::onCommandFinished()";
    const bool failed = !m_flashFailure.isEmpty() || flashProgrammer->error != AbstractMemoryProgrammer::NoError;
    // A failure skips the advance altogether, so the remaining commands and messages are dropped
    // and the run is closed below.
    if (!failed) {
        ++commandIndex;
        if (commandIndex < flashCommands.size() && messageIndex < flashMessages.size()) {
            flashExec(flashMessages.at(messageIndex), flashCommands.at(commandIndex));
            return;
        }
        // The message is done: the next one begins at the first command again.
        commandIndex = 0;
        ++messageIndex;
        if (messageIndex < flashMessages.size() && !flashCommands.isEmpty()) {
            flashExec(flashMessages.at(messageIndex), flashCommands.first());
            return;
        }
    }

    disconnect(this, &Va17001::commandFinished, nullptr, nullptr);
    // The product link is reopened before the result is reported, because the report includes
    // whether it came back.
    const bool linkBack = flashClose();
    QString failure;
    if (failed)
        failure = m_flashFailure.isEmpty() ? Va17001FlashProgrammer::errorMessage(flashProgrammer->error) : m_flashFailure;
    reportFlashRunEnd(failure, finishedMessage, linkBack);
    // A run whose flash commands all worked still counts as failed when the product link does not
    // reopen.
    m_flashRunSucceeded = !failed && linkBack;
    if (progressBar)
        progressBar->hide();
    showFlashStatus(tr("Ready."));
    if (widgets)
        widgets->setEnable(true);
    // Cleared after m_flashRunSucceeded is set, because a waiting writeMessages() returns that
    // value as soon as its loop ends.
    g_flashBusy = false;
    m_flashRun = false;
    emit availableStatusChanged(true);
    // Matches beginOperation() in executeFlashCommands(); the port stays reserved until the link
    // is open again and the state is reset.
    g_cvnCom->endOperation();
}

bool Va17001::flashClose()
{
    // The programmer is the GUI thread's again once its thread has ended.
    flashThread->wait();
    // The programmer and the product link use the same COM port, so it must be released before
    // comOpen().
    if (flashProgrammer->serial->isConnected())
        flashProgrammer->close();
    return comOpen();
}

// Reads every message's header, which the selection dialogs and the ReadData step depend on. The
// cleared finishedMessage keeps the text of an earlier run out of this one's report.
void Va17001::readMessageHeadersTriggered()
{
    flashMessages.clear();
    for (int message = 0; message < messageCount(); ++message)
        flashMessages << message;
    flashCommands = {ReadHeader};
    finishedMessage.clear();
    executeFlashCommands();
}

// Offers all messages, programmed or not, since erasing needs no valid header.
void Va17001::eraseMessagesTriggered()
{
    const int count = messageCount();
    Va17001SelectMessagesDialog dialog(count);
    dialog.setWindowTitle(tr("Select Messages to Erase"));
    for (int message = 0; message < count; ++message) {
        const Va17MessageHeader *header = messageHeader(message);
        dialog.checkBoxes().at(message)->setText(header && header->isValid() ? va17ProgrammedText(header)
                                                                              : tr("Message Not Programmed"));
    }
    if (dialog.exec() != QDialog::Accepted)
        return;
    flashMessages.clear();
    for (int message = 0; message < count; ++message) {
        if (dialog.checkBoxes().at(message)->isChecked())
            flashMessages << message;
    }
    // Reading the header after the erase replaces the old one in memory, so the erased message no
    // longer shows as programmed.
    flashCommands = {EraseFlash, ReadHeader};
    finishedMessage = tr("Finished erasing messages in the %1.").arg(model->productModel());
    executeFlashCommands();
}

void Va17001::readMessagesTriggered()
{
    const int count = messageCount();
    Va17001SelectMessagesDialog dialog(count);
    dialog.setWindowTitle(tr("Select Messages to Read"));
    // Uses the checked page size, as the read itself does, so the estimate matches what will run.
    dialog.noteLabel()->setText(tr("Note: reading messages is a lengthy process, expect approximately %1 to "
                                   "read each 2 seconds of message.")
                                    .arg(va17ReadEstimate(messageModel()->flashReadBaudRate, flashReadPageSize())));
    for (int message = 0; message < count; ++message) {
        const Va17MessageHeader *header = messageHeader(message);
        const bool valid = header && header->isValid();
        // A check box shows its text as it is: the words go in, the italics in its font.
        QCheckBox *box = dialog.checkBoxes().at(message);
        box->setText(valid ? va17ProgrammedText(header) : tr("Message Not Programmed"));
        QFont font = box->font();
        font.setItalic(!valid);
        box->setFont(font);
        dialog.setMessageValid(message, valid);
    }
    if (dialog.exec() != QDialog::Accepted)
        return;
    flashMessages.clear();
    for (int message = 0; message < count; ++message) {
        // The header is tested again after the dialog: without a valid one, ReadData would have no
        // usable length or name.
        const Va17MessageHeader *header = messageHeader(message);
        if (header && header->isValid() && dialog.checkBoxes().at(message)->isChecked())
            flashMessages << message;
    }
    flashCommands = {ReadData};
    finishedMessage = tr("Finished reading messages from the %1.").arg(model->productModel());
    executeFlashCommands();
}

// A message can be chosen only if a file is assigned. Where the flash already holds one, the box
// shows both, as in "new.wav [2.00 secs] --> old.wav [1.50 secs]".
void Va17001::writeMessagesTriggered()
{
    const int count = messageCount();
    Va17001SelectMessagesDialog dialog(count);
    dialog.setWindowTitle(tr("Select Messages to Write"));
    bool anyFile = false;
    for (int message = 0; message < count; ++message) {
        const QString fileName = messageFileName(message);
        QCheckBox *box = dialog.checkBoxes().at(message);
        if (fileName.isEmpty()) {
            box->setText(tr("Audio file not selected."));
            dialog.setMessageValid(message, false);
            continue;
        }
        anyFile = true;
        const Va17MessageHeader *header = messageHeader(message);
        const CvnWav *wave = messageWave(message);
        const QString assigned = QStringLiteral("%1 [%2 secs]").arg(fileName, va17Seconds(wave->duration()));
        box->setText(header && header->isValid()
                         ? QStringLiteral("%1 --> %2").arg(assigned, va17ProgrammedText(header))
                         : assigned);
    }
    if (!anyFile)
        dialog.noteLabel()->setText(tr("<b><center>Nothing to do, no Audio Files have been selected on the Messages "
                                       "panel!</center></b>"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    QList<int> messages;
    for (int message = 0; message < count; ++message) {
        if (!messageFileName(message).isEmpty() && dialog.checkBoxes().at(message)->isChecked())
            messages << message;
    }
    writeMessages(messages, false);
}

// Without wait, true means that the run has started; with wait, that it ended well and the product
// link is open again.
bool Va17001::writeMessages(const QList<int> &messages, bool wait)
{
    // Tested before the lists are replaced, because a run under way still steps through
    // flashMessages and flashCommands.
    if (messages.isEmpty() || m_flashRun) {
        if (m_flashRun)
            LOG_WARNING() << "A message run is under way: no messages written";
        return false;
    }
    flashMessages = messages;
    // Programming can only turn 1 bits into 0, so the erase must come first. The closing header
    // read compares the header with the one written.
    flashCommands = {EraseFlash, WriteData, ReadHeader};
    finishedMessage = tr("Finished writing messages to the %1.").arg(model->productModel());
    // Set before the start so that the loop below finds it set; a refused start never reaches
    // onCommandFinished(), so it is cleared here instead.
    g_flashBusy = true;
    if (!executeFlashCommands()) {
        g_flashBusy = false;
        return false;
    }
    if (!wait)
        return true;
    // The steps reach this thread as queued signals, so events must keep running or the run would
    // stall. User input is held back meanwhile, and WaitForMoreEvents sleeps between events
    // instead of spinning.
    while (g_flashBusy)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    return m_flashRunSucceeded;
}
