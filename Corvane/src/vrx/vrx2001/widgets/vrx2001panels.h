/*
 * Declares the settings pages of the product, most of which are SectionPanel classes that do their
 * whole layout in the constructor. Their layouts and boxes are public members that start as null
 * and are filled in during construction; later code can reach a single box through them. The
 * radios and messages pages derive from more specialised panels and override functions that return
 * row lists. They take those rows from the model, so the model's class decides whether they list
 * anything.
 */
#pragma once

#include "messagespanel.h"
#include "rtspanel.h"
#include "sectionpanel.h"
#include "vrx2001_export.h"

// Forward declarations are enough, since the pages hold only pointers to these classes.
class QLabel;
class QVBoxLayout;
class ScrollableGroupBox;

// The VRX2-001 pages that lay out controls of fixed rows in titled boxes. The VRX2-004 and its
// variants show them too.

// The radios page: COM1 to COM10, then NAV1 to NAV4 and DIRECT1 to DIRECT4, then both CVRs.
class VRX2001_EXPORT Vrx2001RtsPanel : public RtsPanel
{
    Q_OBJECT

public:
    explicit Vrx2001RtsPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);

    // These three lists are empty when the panel's model is not a Vrx2001Model.
    QList<int> transceiverRows() const override;
    QList<int> receiverRows() const override;
    QList<int> cvrRows() const override;
};

// Receive input levels for all the model's radio types, followed by the audio detector, the
// composite outputs and the DIR RX volumes. The input box takes the spare height because its list
// is the long one.
class VRX2001_EXPORT Vrx2001RxvrsPanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit Vrx2001RxvrsPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);

    QVBoxLayout *inputLevelsLayout = nullptr;
    QVBoxLayout *audioDetectorLayout = nullptr;
    QVBoxLayout *compositeOutputLayout = nullptr;
    QVBoxLayout *dirRxVolumeLayout = nullptr;
    ScrollableGroupBox *inputLevelsBox = nullptr;
    ScrollableGroupBox *audioDetectorBox = nullptr;
    ScrollableGroupBox *compositeOutputBox = nullptr;
    ScrollableGroupBox *dirRxVolumeBox = nullptr;
};

// Transmit levels of the transceivers, with the rows from 161 to 164 in a settings box below. The
// level rows come from the model, the settings rows are fixed.
class VRX2001_EXPORT Vrx2001TxvrsPanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit Vrx2001TxvrsPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);

    QVBoxLayout *levelsLayout = nullptr;
    QVBoxLayout *settingsLayout = nullptr;
    ScrollableGroupBox *levelsBox = nullptr;
    ScrollableGroupBox *settingsBox = nullptr;
};

// Receive sidetone, artificial sidetone levels and their enable switches, each in a box of its own
// and all on fixed rows from 165 to 172.
class VRX2001_EXPORT Vrx2001SideTonesPanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit Vrx2001SideTonesPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);

    QVBoxLayout *receiveLayout = nullptr;
    QVBoxLayout *artificialLayout = nullptr;
    QVBoxLayout *enableLayout = nullptr;
    ScrollableGroupBox *receiveBox = nullptr;
    ScrollableGroupBox *artificialBox = nullptr;
    ScrollableGroupBox *enableBox = nullptr;
};

// The passenger's assignment and headset; the direct audio switch where the product has it.
class VRX2001_EXPORT Vrx2001UserSettingsPanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit Vrx2001UserSettingsPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);

    QVBoxLayout *passengerLayout = nullptr;
    ScrollableGroupBox *passengerBox = nullptr;
};

// One box with three switches, on rows 176 to 178.
class VRX2001_EXPORT Vrx2001AudioMutePanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit Vrx2001AudioMutePanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);

    QVBoxLayout *muteLayout = nullptr;
    ScrollableGroupBox *muteBox = nullptr;
};

// One box for each user, both built by the same steps from the first of three consecutive rows.
class VRX2001_EXPORT Vrx2001CvrPanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit Vrx2001CvrPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);

    QVBoxLayout *user1Layout = nullptr;
    QVBoxLayout *user2Layout = nullptr;
    ScrollableGroupBox *user1Box = nullptr;
    ScrollableGroupBox *user2Box = nullptr;
};

// An output box for each user and one box for the left and right inputs, which both users share.
class VRX2001_EXPORT Vrx2001MusicPanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit Vrx2001MusicPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);

    QVBoxLayout *user1Layout = nullptr;
    QVBoxLayout *user2Layout = nullptr;
    QVBoxLayout *inputLayout = nullptr;
    ScrollableGroupBox *user1Box = nullptr;
    ScrollableGroupBox *user2Box = nullptr;
    ScrollableGroupBox *inputBox = nullptr;
};

// The tie line type and the external loads for each of the two types, all shown together.
class VRX2001_EXPORT Vrx2001IcsPanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit Vrx2001IcsPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);

    QVBoxLayout *icsLayout = nullptr;
    ScrollableGroupBox *icsBox = nullptr;
};

// Holds a single control, the VOX delay.
class VRX2001_EXPORT Vrx2001VoxPanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit Vrx2001VoxPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);

    QVBoxLayout *voxLayout = nullptr;
    ScrollableGroupBox *voxBox = nullptr;
};

// The control heads of both users and the functions of the J3 pins.
class VRX2001_EXPORT Vrx2001PinConfigurationPanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit Vrx2001PinConfigurationPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);

    // Belongs to the page itself and not to a box, so it stands above both boxes.
    QLabel *warningLabel = nullptr;
    QVBoxLayout *controlHeadLayout = nullptr;
    QVBoxLayout *j3Layout = nullptr;
    ScrollableGroupBox *controlHeadBox = nullptr;
    ScrollableGroupBox *j3Box = nullptr;
};

// How the J6 triggers start each message and how each message plays.
class VRX2001_EXPORT Vrx2001MessagesPinConfigPanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit Vrx2001MessagesPinConfigPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);

    QVBoxLayout *triggerLayout = nullptr;
    QVBoxLayout *playbackLayout = nullptr;
    ScrollableGroupBox *triggerBox = nullptr;
    ScrollableGroupBox *playbackBox = nullptr;
};

// The three message files and both users' message levels; upload and download do nothing here.
class VRX2001_EXPORT Vrx2001MessagesPanel : public MessagesPanel
{
    Q_OBJECT

public:
    explicit Vrx2001MessagesPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);

    // Runs the base class first and then titles the two level groups by user.
    void init() override;
    QList<int> audioFileRows() const override;
    QList<int> phones1MessageLevelRows() const override;
    QList<int> phones2MessageLevelRows() const override;
    QList<CvnWav *> waveObjects() const override;
    // Description and name of the aural pin page; they match the title and name which
    // Vrx2001MessagesPinConfigPanel gives itself.
    QString pinConfigPanelDescription() const override;
    QString pinConfigPanelName() const override;
};
