#pragma once

#include "cvnproduct_export.h"
#include "devicecommand.h"
#include "fieldtypes.h"
#include "productdataheader.h"

#ifndef Q_MOC_RUN
#include <QHash>
#include <QIcon>
#include <QList>
#include <QModelIndex>
#include <QSet>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#endif

#include <functional>

struct LatchingRelayPulse;
class AbstractRemoteControl;
class ConnectorMapPanel;
class CvnDataTablePanel;
class CvnCom;
class CvnModel;
class CvnProductWidgets;
class CvnWidget;
class Device;
class DeviceCommand;
class Field;
class MainSectionPanel;
class ProductInterface;
class QAction;
class QWidget;
class QProgressBar;
class QStatusBar;
class QUndoStack;
class SectionPanel;

// The abstract product every product plug-in derives from: it ties together the product's
// model, its widgets object, its bus interface with the fields that bind rows to device memory,
// and its section panels. Product classes are registered with VClassFactory under their class
// name and made with createProduct, which runs the fixed set-up (afterCreated).
class CVNPRODUCT_EXPORT CvnProduct : public QObject
{
    Q_OBJECT

public:
    CvnProduct();
    ~CvnProduct() override;

    // By the class id the class factory gave the class name; null for an unknown id.
    static CvnProduct *createProduct(const int &id);
    static CvnProduct *createProduct(const char *className);
    // False (and the product kept) when its class was never registered.
    static bool destroyProduct(CvnProduct *product);

    // A new complete object of the same class (afterCreated has run).
    virtual CvnProduct *create() = 0;
    virtual void afterCreated();
    virtual void createModel() = 0;
    virtual void createWidgets();
    virtual void createProductInterface();
    virtual void createPanels();
    virtual void createPanel(const int &index);
    virtual int panelCount();
    virtual void createFields();
    // Keeps a copy of every potentiometer level field in the user memory of the target device,
    // one byte each from the first register on, in the order of the interface's devices: nothing
    // can read the X9408 chips, so a read restores their levels from the copies.
    static void createPotentiometerProxyFields(CvnProduct *product, Device *target, const int &firstRegister);
    virtual ConnectorMapPanel *connectorMapPanel() const;
    virtual QString diff(CvnProduct *other);
    // The configuration report once the out-of-date connector sheets are drawn, off the window's
    // thread: a box over window tells how far the drawing is and offers Cancel, which drops the
    // report. done hears the report (at once when nothing is to be drawn); never when cancelled
    // or when the product goes first.
    void printWhenSheetsDrawn(QWidget *window, std::function<void(const QString &report)> done);
    virtual QString iconName() const;
    virtual bool isProgrammable();
    // Whether a class's products can be programmed, told without making one: a class that
    // cannot says Q_CLASSINFO("Programmable", "false") (inherited by its subclasses).
    static bool isProgrammableClass(const QMetaObject *meta);
    virtual void setConnected(const bool &on);
    virtual QList<DeviceCommand *> readUpdatedFieldsCommands();
    virtual QList<DeviceCommand *> updateHeaderCommands();
    virtual QList<DeviceCommand *> updateFieldsCommands();
    virtual QList<DeviceCommand *> writeCommands();
    virtual QList<DeviceCommand *> writeHeaderCommands();

public slots:
    virtual bool afterInitialize();
    virtual bool afterRead();
    virtual bool afterVerify();
    virtual bool afterWrite();
    virtual bool beforeRead();
    virtual bool beforeWrite();
    virtual void eraseProduct();
    virtual void initialize();
    // The configuration report as the sheets stand: sheets out of date are left out.
    virtual QString print();
    virtual void readProduct();
    virtual void reconnect();
    virtual QVariant runCommand(const QStringList &words);
    // The command words runCommand knows, in lower case; none in the base. The command server
    // tells a client's log which command the product lacks.
    virtual QStringList commandNames() const;
    virtual void writeProperties();
    virtual void writeProduct();
    virtual void writeFields();
    virtual void readDataHeader();
    virtual void writeDataHeader();
    // False only when the user cancels (or a save it asked for did not happen).
    bool askToSave(const bool &allowCancel = true);
    void copyRxData(CvnProduct *other);
    QString dump();
    bool editProperties();
    bool newFile();
    bool openFile();
    bool openFile(const QString &fileName);
    virtual bool readFile(const QString &fileName);
    // readFile, all or nothing: a file with any refused value changes nothing in the model or
    // the product (the model's readWholeFile logs the refused keys).
    bool readWholeFile(const QString &fileName);
    bool saveFile();
    bool saveFileAs();
    virtual bool writeFile(const QString &fileName);

signals:
    void readDataHeaderFinished(const bool &ok, const QByteArray &data);
    void writeDataHeaderFinished(const bool &ok);
    void availableStatusChanged(const bool &available);
    void connectStatusChanged(const CvnProduct *product);
    void gotoPanel(const QString &productName, const QString &panelName);
    void modelDataChanged(const CvnProduct *product);
    void modelStatusChanged(const CvnProduct *product);

protected slots:
    void afterReadDataHeader(const bool &ok);
    void afterWriteDataHeader(const bool &ok);
    virtual void onModelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    virtual void onWidgetValueChanged(const int &row);
    void emitModelStatusChanged();
    void eraseProductFinished(const bool &ok);
    void executeCommandsProgressUpdate(const int &value);
    void executePluginCommandsFinished(const bool &ok);
    void initializeFinished(const bool &ok);
    void onlinkActivated(const QString &link);
    void onWidgetValueChangeFinished(const int &row);
    void readProductFinished(const bool &ok);
    void verifyWriteFieldsFinished(const bool &ok);
    void verifyWriteProductFinished(const bool &ok);
    void verifyWritePropertiesFinished(const bool &ok);
    void writePropertiesFinished(const bool &ok);
    void writeProductFinished(const bool &ok);
    void writeFieldsFinished(const bool &ok);

protected:
    // A flash run's hand-over of the product link's port: the link gives the port up in direct
    // mode (its closing is no loss of the product, which stays connected) and takes it back at
    // the link's speed, the bridge's greeting of the reopen dropped, in protocol mode again.
    // comOpen is false when the reopen failed: that is shown, then the link is closed.
    void comClose();
    bool comOpen();
    // A flash run's progress on the status bar's bar, shown while the run goes.
    void showFlashProgress(int page, int totalPages);
    // Appends a timed line of a flash run's traffic to the product's log file.
    static void appendFlashLog(const QString &fileName, const QString &text);
    // The end of a flash run: its failure (empty when none) logged and, with boxes on, shown; else
    // the finished message shown, unless the link's port did not come back (linkBack false).
    void reportFlashRunEnd(const QString &failure, const QString &finishedMessage, bool linkBack) const;
    // A relay row changed while connected (its field update has ended): the relays pulsed, a
    // pulse that did not land shown as the update's error.
    void updateLatchingRelays();
    // The control-cable link whose write of all values ends a product write (afterWrite() waits
    // for it, afterWriteFailure() tells why it failed); none in the base.
    virtual AbstractRemoteControl *afterWriteControlLink() const { return nullptr; }

public:
    virtual void processReceivedData();
    virtual void mapFromEmbeddedData();
    virtual void mapToEmbeddedData();

    // Runs the list on the product link and returns when the run's finished step (finished, with
    // this list's own result, or a step it started) has cleared busy; user input stays out while
    // it waits. The boxes that tell how the run ended come once it has released the link: no
    // other road's operation waits on the user's click.
    void executeCommands(const DeviceCommandList &commands, const bool &ping,
                         const std::function<void(bool)> &finished);
    // While one lives, the boxes that tell how a run ended are shown without waiting for their
    // answer: the caller goes on at once (a command-server line, whose client and the lines
    // behind it would otherwise wait on a click in the window). The answer to the read's retry
    // question still reconnects. Nests.
    class CVNPRODUCT_EXPORT EndBoxesLeftOpen
    {
    public:
        EndBoxesLeftOpen();
        ~EndBoxesLeftOpen();
        EndBoxesLeftOpen(const EndBoxesLeftOpen &) = delete;
        EndBoxesLeftOpen &operator=(const EndBoxesLeftOpen &) = delete;
    };
    // Runs one list and returns its own result; nothing to connect. Called while a run of the
    // product is under way (from a timer or the user's action; never from the run's finished
    // slot), it waits for the run's end; called while another such list waits, its list queues on
    // the link behind that one. The caller keeps the commands. sending, when given, sees each
    // command of the list as it goes.
    bool runCommandList(const DeviceCommandList &commands, const bool &ping,
                        const std::function<void(const DeviceCommand *)> &sending = {});
    // The product's latching relays as the model asks for them: one pulse per expander, in the
    // order they go; none for a product without relays.
    virtual QList<LatchingRelayPulse> latchingRelayPulses() const;
    // Whether a change of the row moves a latching relay: its field update is done once the
    // relays are proven, as a full write is.
    virtual bool isLatchingRelayRow(int row) const;
    // Sends the pulses, each expander write read back; a release read back with coils driven
    // that it leaves off is followed by the pulse again. False, with latchingRelayFailure()
    // naming the relays that did not take their pulse or may have moved, when one did not land.
    // True without relays or while not connected. A read pulses within afterRead, a write after
    // its verify.
    bool pulseLatchingRelays();
    // After a write that failed before its pulse: the coils released as the model asks, each
    // write read back, since a write that went astray may have driven one.
    void releaseLatchingRelays();
    QString latchingRelayFailure() const { return m_relayFailure; }
    // One transfer of a write as it went on the line: the chip's bus and write address, the
    // register byte and the data behind it.
    struct WrittenFrame
    {
        int bus = 0;
        quint8 chip = 0;
        QByteArray bytes;
        // The bytes the link sent after it, its own command's and the commands' after it, as far
        // as a count may reach: what the chip takes for more data when the frame's count arrives
        // larger.
        QByteArray tail;
        // Whether bytes the program does not know may have followed the tail into the frame (the
        // list's end, where nothing proved the bridge done with the frame before what went next).
        bool open = true;
    };
    // Edits made while the product link had lost the product (or that a write lost with it did
    // not take): the model keeps them for the next write, and a product found again is not read
    // over them.
    bool hasUnwrittenChanges() const { return m_unwrittenChanges; }
    // A unit identified for the product by its header (or none, null: the unit let go): nothing
    // is known of what it holds but its header, which the product shows, and changes kept for an
    // earlier unit are no longer meant for any.
    void takeUnit(const ProductDataHeader *header);
    // The header of the unit taken last; cleared while none.
    const ProductDataHeader &unitHeader() const { return m_unitHeader; }
    // Whether the receive buffers hold what the unit taken holds: read from it (or a full write's
    // read-back) since it was taken. An update of a unit not known so reads it first.
    bool knowsUnitBytes() const { return m_unitBytesKnown; }
    // Whether the model holds what the connected unit holds: read from it, or written to it and
    // verified, and unchanged since.
    bool holdsUnitData() const;
    // Whether a header's data CRC is what the unit held as the program last identified, read
    // or wrote it (or what a write that did not end stamped): else the unit changed meanwhile.
    bool isUnitDataCrc(quint32 headerDataCrc) const;
    // Why afterWrite() failed (a control link's write of all values, say); the write's status
    // and box end with it.
    virtual QString afterWriteFailure() const;
    // For tests against a simulated unit: every product's coils driven this long (still no
    // shorter than the expander's store time); below 0, each product's own pulse again.
    // Process-wide.
    static void setLatchingRelayPulseMs(int ms);
    // Header 1 takes the data CRC of the transmit buffers and the program time, and its image
    // goes into the first device's transmit buffer.
    void updateDataCrc();
    // CRC-32 of the joined receive (transmit) buffers after the header block.
    quint32 readDataCrc() const;
    quint32 writeDataCrc() const;

    void addPanel(SectionPanel *panel);
    // Logs a memory overlap with an earlier field of the same device and memory type; the
    // field is kept either way.
    void appendField(Field *field);
    Field *field(const int &row) const;
    Field *field(Device *device, const Corvane::FieldTypes &type, const int &index) const;
    QStringList sections() const;
    SectionPanel *sectionWidget(const int &index) const;
    QIcon sectionIcon(const int &index) const;
    // The main panel for the product's class name, else the panel of that object name.
    SectionPanel *sectionWidget(const QString &name) const;
    QIcon icon() const;
    CvnWidget *widget(const QString &name) const;
    QUndoStack *undoStack() const;
    bool cmp(CvnProduct *other) const;
    bool isReadOnly() const;
    bool isNew() const;
    bool isModified() const;
    QString fileName() const;

    // The overwrite question before data goes into a connected product; false means stop.
    bool warnOverwrite() const;
    // Whether the file holds what the connected unit holds (holdsUnitData, and the file holds
    // what the model holds): opening it overwrites nothing, so nothing is asked or written.
    bool holdsShownData(const QString &fileName) const;
    void readModelData();
    // Sets one row from outside; it does not count as an unsaved edit, unless it is kept for a
    // unit that is away.
    void setData(const int &row, const QVariant &value);
    ProductDataHeader *productDataHeader(const ProductDataHeader::DataHeaders &kind) const;
    // Sends a plug-in's own list without a ping and without transmit delay; returns at once.
    void executePluginCommands(const QList<DeviceCommand *> &commands, const int &argument);
    // The folder of the data-file dialogs, remembered per model code.
    void readSettings();
    void saveSettings();

    QProgressBar *progressBar = nullptr;
    QStatusBar *statusBar = nullptr;
    bool connected = false;
    CvnDataTablePanel *dataPanel = nullptr;
    ProductInterface *productInterface = nullptr;
    qint32 pluginCommandArgument = 0;
    QList<Field *> fields;
    MainSectionPanel *mainPanel = nullptr;
    CvnModel *model = nullptr;
    QString propertiesModelCode;
    quint32 modStatus = 0;
    QString dataFolder;
    bool busy = false;
    bool reconnectRequested = false;
    QList<SectionPanel *> panels;
    QString serialNumber;
    QString buildConfiguration = QStringLiteral("A");
    CvnProductWidgets *widgets = nullptr;
    // The product's own operations (recording alerts, for one) that the application offers while
    // the product is connected; their owners are the product's panels.
    QList<QAction *> actions;

private:
    void clearUndoHistory();
    // After a file was read into the model: the file shown, and written to a connected product
    // with its verify (whose result is returned; true when not connected, or when the unit held
    // the file's data already, which writes nothing).
    bool takeReadFile(bool heldByUnit);
    // The model's values as the unit now holds them (a read, or a verified write or update).
    void noteUnitHoldsModel();
    QVariantList modelValues() const;
    // The model's values when the unit was last known to hold them; empty while not known.
    QVariantList m_unitValues;
    quint32 m_unitDataCrc = 0;
    ProductDataHeader m_unitHeader;
    bool m_unitBytesKnown = false;
    // Rows edited since the unit was taken while its bytes were not known: what an update puts
    // over the unit's own data once it has read them.
    QSet<int> m_editedRows;
    // Each row of a field as the receive buffers last showed it (a read, or a write's read-back):
    // its value and the bytes it is written as. An update sends only the rows that differ.
    struct ShownRow
    {
        QVariant value;
        QByteArray bytes;
    };
    QHash<int, ShownRow> m_shownRows;
    // What the receive buffers held at each field's place then: a place written since is no
    // longer what the row showed.
    QHash<const Field *, QByteArray> m_shownPlaces;
    void noteShownRows();
    // The fields of the rows changed since the receive buffers were taken in whose bytes the
    // unit does not hold: what an update writes.
    QList<Field *> changedFields() const;
    // What the update under way leaves in each chip: the unit's bytes with the changed rows'
    // bytes over them. Empty after a full write.
    QHash<const Device *, QByteArray> m_updateImage;
    // Reads the unit the update goes to, takes what it holds into the model and puts the edited
    // rows over it; false, said on the status bar, when it could not (the edit kept where the unit
    // is away) or another unit answers.
    bool readUnitBeforeUpdate();
    // Hands a list to the link as the run's current list; a list the product built itself is
    // freed when the wait ends. finished hears this list's end.
    void runOnLink(const DeviceCommandList &commands, const bool &ping, const bool &owned,
                   const std::function<void(bool)> &finished);
    // Hands the list, with the bus set-up it needs (always, when asked), to the link; finished
    // hears this list's own end, and the set-up goes with it. Returns the list's number; the list
    // as sent goes into linkCommands, when given, before it starts.
    int startOnLink(const DeviceCommandList &commands, bool ping, bool alwaysSetUp,
                    const std::function<void(bool)> &finished, DeviceCommandList *linkCommands = nullptr);
    QString modelCode() const;
    void showStatus(const QString &text, const bool &ok);
    // update: a field update's run, whose failure says so.
    void failWriteRun(const QString &boxTitle, bool update = false);
    // Whether every potentiometer wiper that a field fills is to take a code its chip holds;
    // logs each code that does not fit (product, row, chip and code).
    bool wipersHoldTheirCodes() const;
    // A write run that a wiper's code stopped before anything was sent.
    void refuseWriteRun(const QString &boxTitle);
    quint32 dataCrc(const QByteArray &image) const;
    // The read-back's header against the one written, and its data CRC; logs what differs.
    bool verifyReadBack() const;
    // The list with the bridge's port set-up and the select of its first bus in front, where the
    // product selects buses and the link has not set the port up since it last opened (always,
    // when asked). The set-up commands made (the product's) go into setUp.
    DeviceCommandList withBusSetUp(const DeviceCommandList &commands, bool always, DeviceCommandList *setUp);
    void nameChipsOffBus(const DeviceCommandList &sent) const;
    // What a write sends, device by device, as it starts; a full write reads every page back.
    void noteSent(bool all);
    // Every byte of the read-back against the transmit bytes; logs the pages that differ.
    bool readBackAsSent(const DeviceCommandList &readBack) const;
    // Every page the read list looked at twice (ProductInterface::secondLookCommands) held the
    // same bytes both times; logs each page that differs.
    bool secondLookAgrees(const DeviceCommandList &read) const;
    // The bridge's I2C status after every transfer to a chip that cannot be read back: logs each
    // one the chip did not acknowledge, and one line for the write when all were.
    bool transfersAcknowledged(const DeviceCommandList &written) const;

    DeviceCommandList m_linkCommands;
    // The link's port name, taken when it gave the port up.
    QString m_linkPortName;
    // Whether the last full write was verified.
    bool m_writeVerified = false;
    DeviceCommandList m_ownedCommands;
    // Set when the last write list was refused because a wiper's code does not fit its chip.
    bool m_codesRefused = false;
    // The transmit bytes of every device as the last write started, and the receive bytes: what
    // each chip was meant to hold after it, and what it held before.
    QHash<const Device *, QByteArray> m_sent;
    QHash<const Device *, QByteArray> m_before;
    bool m_readBackAll = false;
    // Whether the write run's transfers to write-only chips were all acknowledged.
    bool m_transfersAcknowledged = true;
    // runCommandList calls waiting for their lists, nested.
    int m_commandListDepth = 0;
    // A box that tells how a run ended (the read's retry question among them): kept until the
    // run has released the product link.
    struct RunEndBox
    {
        int icon = 0;
        QString title;
        QString text;
        bool retryQuestion = false;
    };
    QList<RunEndBox> m_runEndBoxes;
    // executeCommands calls under way.
    int m_runDepth = 0;
    // A box of a run's end (QMessageBox::Icon, an OK button): kept while a run is under way, else
    // shown at once.
    void showRunEndBox(int icon, const QString &title, const QString &text);
    void showRunEndBoxes();
    bool m_unwrittenChanges = false;
    // The failure's text, with why the link could not reach the product where it lost it.
    QString withLoss(const QString &failure) const;
    // What the last relay pulse that failed left undone; empty after one that landed.
    QString m_relayFailure;
    // Pulses the coils (drive, then release), or without the drive only releases them; each
    // write read back.
    bool sendLatchingRelays(bool withDrive);
    // Whether the link takes lists. One that went back to finding the unit (its port gone and
    // back, a greeting between lists) takes none before it has found it: it is waited for, a while.
    static bool linkTakesLists();
    // The judge's: a link that lost the unit is not waited for, as the unit is judged once it
    // answers again.
    static bool linkTakesJudgeLists();
    static bool linkTakesLists(bool unitLostEnds);
    // After a relay frame of the pulse's expander read back otherwise: every byte the program
    // holds an image of read back, what the frame may have changed written again and proven.
    // Empty when the memory is as meant, else the failure naming the expander and what differs.
    QString proveExpanderMemory(Device *expander, const LatchingRelayPulse &pulse,
                                const QList<WrittenFrame> &sent);
    // After a relay frame of the pulse's expander read back otherwise: the chips of its bus whose
    // address is one bit from the expander's, where the frame lands when its address byte arrives
    // so, read back; bytes the frame explains written again and proven, coils it drove named.
    // Empty when each is as meant, else the failures naming the chips and relays.
    QString proveRelayFrameNeighbours(const Device *expander, const LatchingRelayPulse &pulse,
                                      const QList<WrittenFrame> &sent);
    // The transfers of commands that went on the line in that order, each with what followed it.
    // endOpen: what went after the last command is not known to have left the bridge alone (a
    // reply answered as asked after it, or the bridge's reset, closes it).
    static QList<WrittenFrame> writtenFrames(const DeviceCommandList &commands, bool endOpen = true);
    // Marks the frames that end the write's list as followed by nothing unknown: the list after it
    // had its ping answered, which a bridge still taking a frame's data would have swallowed.
    void closeWrittenFrames();
    // A control register of the chip read back and, where it does not hold its meant bits,
    // written and proven (restored then true): an expander's configuration that keeps F0h-F3h
    // volatile keeps their writes out of the EEPROM a power-up reloads them from; a
    // potentiometer's access control register decides whether wiper writes are stored.
    // foundOtherwise takes the first reading of it that was not as meant (empty when none). Empty
    // when it holds meant, else what it holds and what a power-up may bring back.
    QString restoreControlRegister(Device *chip, const Device::ControlRegister &control,
                                   bool *restored, QByteArray *foundOtherwise);
    // After a potentiometer's access control register was found (holding found) keeping wiper
    // writes out of their stores, and restored: every wiper the frames wrote to the chip after
    // the first that can have left found there written again, now into both the wiper and its
    // store, and proven (repaired takes them). Empty when proven, else each wiper left with the
    // level it may play and the one its store holds.
    QString rewriteVolatileWipers(Device *chip, const Device::ControlRegister &control,
                                  quint8 found, const QByteArray &meant,
                                  const QList<WrittenFrame> &frames, QList<int> *repaired);
    // An expander's F0h-F3h as they run (copy), once its configuration is proven and they are
    // settled, written into its EEPROM with its coil pins released, where no write of the judge
    // already took them there (stored, by register from F0h), and proven with the configuration
    // they went under: its configuration kept them volatile for a while, so a power-up would have
    // brought back what was stored before. Empty when proven, else which coils a power-up may
    // drive.
    QString storeExpanderPowerUp(Device *chip, QByteArray copy, quint8 configuration,
                                 const QVector<bool> &stored, QList<int> *repaired);
    // The judge of a chip's memory after a write whose read-back differed or never came: every
    // page the program holds an image of is read; pages holding neither meant nor before (when
    // given) whose differences one stray frame of frames explains are written again and proven.
    // found takes what the first read saw (empty where nothing came back). Empty when every page
    // is as meant or as before, else failure (its %1 the chip, %2 what differs) filled in.
    // onlyWhereLanded: a chip whose difference no frame explains is left alone, unnamed (a chip
    // the frames were not sent to, which they reach only by a garbled address).
    // known (when given, a byte per byte of meant, not 0 where the program knows it): only the
    // pages holding a known byte or a place the frames' own bytes reach are read, and a byte the
    // program does not know is taken as the chip holds it, named where it holds the frames'
    // bytes, never written.
    QString judgeChipMemory(Device *chip, const QByteArray &meant, const QByteArray &before,
                            const QList<WrittenFrame> &frames, const QString &failure, QByteArray *found,
                            bool onlyWhereLanded = false, const QByteArray &known = QByteArray());
    // After a write or field update whose read-back differed or never came: every chip the write
    // reached that the program holds an image of is judged; coils found driven are released and
    // their relays pulsed to their meant side, or named. Empty when every chip is as before or as
    // meant, else what is not. A unit the link lost is judged once it answers again: meanwhile
    // the chips are named as not known. takeReadBack: the model takes what the chips hold.
    QString settleFailedWrite(bool judge, bool takeReadBack = true);
    // The chips the last write reached (a frame went to their bus) that the judge reads back.
    QList<Device *> chipsWriteReached() const;
    // A write that lost its unit owes the judgement of the chips it reached: it runs when the same
    // unit answers again, before anything else goes to it (unitAnswersAgain holds the link, and
    // a read or write of the product judges first), and is dropped when another unit answers or a
    // unit is taken anew.
    bool m_lostWriteOwed = false;
    ProductDataHeader m_lostWriteUnit;
    // The link held for the judge, until it has run.
    QPointer<CvnCom> m_lostWriteHeldLink;
    QMetaObject::Connection m_lostWriteFound;
    QMetaObject::Connection m_lostWriteIdentified;
    void oweLostWriteJudgement();
    void dropLostWriteJudgement();
    void unitAnswersAgain();
    void judgeLostWrite();
    void judgeLostWriteFirst();
    // What the judges of the last failed write wrote again and proved, chip by chip.
    QStringList m_judgeRepairs;
    // The write's frames, and its write-only chips left, as its list ended at reached.
    void noteWrittenFrames(int reached, bool listFailed);
    // After a read list that failed at the command at reached (1 the first): a read whose pointer
    // write's count arrived larger wrote the command's own next bytes into its chip. The chip is
    // judged for them: an expander's registers written again with its coils released, the header
    // of the unit taken written again, data nobody knows named. Empty when the chip holds none of
    // them, else what was repaired or is left.
    QString settleFailedRead(const DeviceCommandList &sent, int reached);

public:
    // After a header read of the link whose reply did not come as asked (requests, the bridge bytes
    // of each) found a header that fails its check: the product's header chip judged for those
    // requests against image, the header of the unit the link identified before, as read; written
    // back where the requests' own bytes explain what differs, and proven. Empty when the chip
    // holds the header again, else what is left (repairs in judgeRepairs()).
    QString restoreUnitHeader(const QByteArray &image, const QList<QByteArray> &requests);
    QStringList judgeRepairs() const { return m_judgeRepairs; }

private:
    // Adds the frames of the verify list that just ran (ended: it ran to its end) to the write's
    // frames the judge explains.
    void noteVerifyFrames(bool ended);
    // The write's frames, taken as its list ended.
    QList<WrittenFrame> m_writtenFrames;
    // The write-only chips (X9408s) of the list as sent, up to the command at reached (1 the
    // first; the ones after it never went), whose wiper may have taken a level its save did not
    // store: a level sent and its save not acknowledged. After a list that failed (at reached),
    // also a save whose acknowledgement no command ending after it showed in step.
    static QStringList writeOnlyChipsLeft(const DeviceCommandList &sent, int reached, bool listFailed);
    // Those of the last write, for its failure; and the last command the link started.
    QStringList m_writeOnlyLeft;
    int m_reachedCommand = 0;
    // The field update under way is of a relay row.
    bool m_relayRowUpdate = false;
    // Its relays were pulsed, or its failure reported, when its verify ended: the product's
    // request for the pulse that follows the change has nothing left to do.
    bool m_relaysSetByUpdate = false;
    // The status-bar text of a link operation.
    void showStatus(const QString &text) const;
    void resetProgress(int count) const;
    // The model code accepted in a properties dialog, else the model's.
    QString propertiesModelCodeOrModel() const;
    // Commands of a run of this product that nobody else owns, deleted when the run is over.
    void adoptCommands(const QList<DeviceCommand *> &commands);
    void releaseCommands();
    // Commands of one list that nobody else owns, deleted once the event loop is back.
    static void releaseLater(const QList<DeviceCommand *> &commands);
    QList<DeviceCommand *> m_runCommands;

    void showFileName();
    void refreshDataPanel();
    void discardChanges();
    QString settingsKey() const;
};
