// The texts the VRX2-001 model gives about its rows: captions, undo names, choices and values.
#include "vrx2001model.h"

#include "cvnwav.h"
#include "rtstablemodel.h"

namespace {

constexpr const char *vrx2001TextUndefinedLabel = "Undefined Label";

QString vrx2001EnabledText(int value)
{
    return value == 1 ? QStringLiteral("Enabled") : QStringLiteral("Disabled");
}

} // namespace

QString Vrx2001Model::rowName(const int &row) const
{
    return nameDisplayRole(row).toString();
}

QString Vrx2001Model::rtButtonLegend(const int &row) const
{
    if (CvnModel::rowInRange(row, 108, 121))
        return rowData(rtButtonLabelRow(row)).toString();
    if (CvnModel::rowInRange(row, 122, 125))
        return QStringLiteral("DIRECT%1").arg(row - 121);
    if (row == User1CvrRtRow)
        return QStringLiteral("USER1 CVR");
    if (row == User2CvrRtRow)
        return QStringLiteral("USER2 CVR");
    return QString();
}

QVariant Vrx2001Model::nameDisplayRole(const int &row) const
{
    if (CvnModel::rowInRange(row, 39, 52))
        return QStringLiteral("USER1 %1 Rx Enable").arg(rowName(assignedRtRow(row)));
    if (CvnModel::rowInRange(row, 55, 68))
        return QStringLiteral("USER2 %1 Rx Enable").arg(rowName(assignedRtRow(row)));
    if (CvnModel::rowInRange(row, 71, 84))
        return QStringLiteral("USER1 %1 Rx Vol").arg(rowName(assignedRtRow(row)));
    if (CvnModel::rowInRange(row, 89, 102))
        return QStringLiteral("USER2 %1 Rx Vol").arg(rowName(assignedRtRow(row)));
    if (CvnModel::rowInRange(row, 108, 121))
        return QStringLiteral("%1:").arg(rtButtonLegend(row));
    if (CvnModel::rowInRange(row, 122, 125))
        return QStringLiteral("DIRECT%1:").arg(row - 121);
    if (CvnModel::rowInRange(row, 126, 127))
        return QStringLiteral("CVR%1:").arg(row - 125);
    if (CvnModel::rowInRange(row, 128, 155))
        return rowName(assignedRtRow(row));
    if (CvnModel::rowInRange(row, 161, 164))
        return QStringLiteral("COM%1 Duplex").arg(row - 154);
    if (CvnModel::rowInRange(row, 165, 166))
        return QStringLiteral("USER%1 COM1 thru COM6 RX input Level on PHN output:").arg(row - 164);
    if (CvnModel::rowInRange(row, 167, 168))
        return QStringLiteral("USER%1 MIC output signal Level on PHN output:").arg(row - 166);
    if (CvnModel::rowInRange(row, 169, 172))
        return QStringLiteral("COM%1 Artificial Sidetone Enable").arg(row - 162);
    if (CvnModel::rowInRange(row, 213, 218))
        return QStringLiteral("Pin %1: MESSAGE %2 TRIGGER %3")
            .arg(row - 211)
            .arg((row - 213) / 2 + 1)
            .arg((row - 213) % 2 == 0 ? QStringLiteral("A") : QStringLiteral("B"));
    if (CvnModel::rowInRange(row, 219, 221))
        return QStringLiteral("Message %1:").arg(row - 218);
    if (CvnModel::rowInRange(row, 223, 228))
        return QStringLiteral("Message %1:").arg((row - 223) % 3 + 1);
    if (CvnModel::rowInRange(row, 229, 231)) {
        // Every wave has the same limit: the first one's.
        const int seconds = m_messageWavs.isEmpty() ? CvnWav().importSeconds : m_messageWavs.first()->importSeconds;
        return QStringLiteral("Message %1 (%2s max):").arg(row - 228).arg(seconds);
    }

    switch (row) {
    case 53:
        return QStringLiteral("USER1 EMER/NORM");
    case 54:
        return QStringLiteral("USER1 XMIT/ICS");
    case 69:
        return QStringLiteral("USER2 EMER/NORM");
    case 70:
        return QStringLiteral("USER2 XMIT/ICS");
    case 85:
        return QStringLiteral("USER1 ICS Vol");
    case 86:
        return QStringLiteral("USER1 RX Vol");
    case 87:
        return QStringLiteral("USER1 VOX Vol");
    case 88:
        return QStringLiteral("USER1 TX SELECT");
    case 103:
        return QStringLiteral("USER2 ICS Vol");
    case 104:
        return QStringLiteral("USER2 RX Vol");
    case 105:
        return QStringLiteral("USER2 VOX Vol");
    case 106:
        return QStringLiteral("USER2 TX SELECT");
    case LockButtonLegendsRow:
        return QStringLiteral("Lock Button Legends");
    case 156:
        return QStringLiteral("USER1/2 Level:");
    case 157:
    case 159:
        return QStringLiteral("USER1 Level:");
    case 158:
    case 160:
        return QStringLiteral("USER2 Level:");
    case 173:
        return QStringLiteral("USER3 to USER8 (Passengers) Assignment:");
    case 174:
        return QStringLiteral("Headset Impedance:");
    case 175:
        return QStringLiteral("USER3 to USER8 (Passengers) Listen to Direct Audio");
    case 176:
        return QStringLiteral("Mute Rx Audio");
    case 177:
        return QStringLiteral("Mute ICS Audio");
    case 178:
        return QStringLiteral("Mute Music Audio (Note: always enabled)");
    case 179:
    case 182:
        return QStringLiteral("Receive Only");
    case 180:
        return QStringLiteral("USER1 Mic Only");
    case 183:
        return QStringLiteral("USER2 Mic Only");
    case 181:
    case 184:
        return QStringLiteral("Music Only");
    case 185:
    case 187:
        return QStringLiteral("Output Level:");
    case 186:
    case 188:
        return QStringLiteral("Attenuation Level (During Mute Function):");
    case MusicLeftInputLevelRow:
        return QStringLiteral("Music Left (Front Panel & Rear Connector):");
    case MusicRightInputLevelRow:
        return QStringLiteral("Music Right (Front Panel & Rear Connector):");
    case IcsTypeRow:
        return QStringLiteral("Rated Input and Output Levels:");
    case IcsType1LoadsRow:
        return QStringLiteral("Type 1 External Loads:");
    case IcsType2LoadsRow:
        return QStringLiteral("Type 2 External Loads:");
    case VoxDelayRow:
        return QStringLiteral("VOX OFF Delay Time:");
    case User1ControlHeadRow:
        return QStringLiteral("USER1 Control Type:");
    case User2ControlHeadRow:
        return QStringLiteral("USER2 Control Type:");
    case J3Pin5Row:
        return QStringLiteral("Pin 5:");
    case J3Pin18Row:
        return QStringLiteral("Pin 18:");
    case J3Pin23Row:
        return QStringLiteral("Pin 23:");
    case MessageTriggerPriorityRow:
        return QStringLiteral("Message Trigger Priority");
    default:
        return QVariant();
    }
}

QVariant Vrx2001Model::name2DisplayRole(const int &row) const
{
    if (CvnModel::rowInRange(row, 128, 155) || CvnModel::rowInRange(row, 179, 184)) {
        const QModelIndex radio = index(assignedRtRow(row), CurrentValueColumn);
        return QStringLiteral("%1 %2:").arg(data(radio, RtNameRole).toString(), data(radio, RtModelRole).toString());
    }
    if (CvnModel::rowInRange(row, 213, 218)) {
        if (rowInteger(MessageTriggerPriorityRow) == 1)
            return QStringLiteral("PRIORITY %1").arg((row - 213) / 2 + 1);
        return QStringLiteral("EQUAL PRIORITY");
    }
    return QVariant();
}

QVariant Vrx2001Model::undoNameDisplayRole(const int &row) const
{
    if (row == MessageTriggerPriorityRow)
        return QStringLiteral("Message Trigger Priority");
    if (CvnModel::rowInRange(row, 223, 225))
        return QStringLiteral("USER1 %1 Level").arg(nameString(row));
    if (CvnModel::rowInRange(row, 226, 228))
        return QStringLiteral("USER2 %1 Level").arg(nameString(row));
    if (CvnModel::rowInRange(row, 229, 231))
        return QStringLiteral("Message %1 Audio File").arg(row - 228);
    return nameString(row);
}

QVariant Vrx2001Model::labelDisplayRole(const int &row, const int &value) const
{
    auto pick = [&value](std::initializer_list<const char *> texts) -> QVariant {
        if (value < 0 || value >= int(texts.size()))
            return QString::fromLatin1(vrx2001TextUndefinedLabel);
        return QString::fromLatin1(*(texts.begin() + value));
    };
    if (CvnModel::rowInRange(row, 213, 218))
        return pick({"ACTIVE LO", "ACTIVE HI"});
    if (CvnModel::rowInRange(row, 219, 221))
        return pick({"CONTINUAL", "ONE-SHOT"});
    switch (row) {
    case 173:
        return value == 0 ? QStringLiteral("Passengers Assigned to USER1's Controls")
                          : QStringLiteral("Passengers Assigned to USER2's Controls");
    case 174:
        return value == 0 ? QStringLiteral("Low Impedance Headsets for All Users")
                          : QStringLiteral("High Impedance Headsets for All Users");
    case IcsTypeRow:
        return pick({"Type 1 (NAT Original: 340 mVrms)", "Type 2 (NAT Super Tie: 1.2 Vrms)"});
    case IcsType1LoadsRow:
    case IcsType2LoadsRow:
        return value;
    case J3Pin5Row:
        return pick({"USER1 RESET OUTPUT", "USER1 RESET INPUT"});
    case J3Pin18Row:
        return pick({"USER1 ICS ISOLATE MODE", "USER2 ICS ISOLATE MODE", "CREW ICS ISOLATE MODE"});
    case J3Pin23Row:
        return pick({"USER2 RESET OUTPUT", "USER2 RESET INPUT"});
    default:
        return QString::fromLatin1(vrx2001TextUndefinedLabel);
    }
}

QVariant Vrx2001Model::valueDisplayRole(const int &row, const QVariant &value) const
{
    if (audioDataRows().contains(row))
        return QStringLiteral("Binary Data");
    const int v = value.toInt();
    const double f = double(value.toFloat());

    if (CvnModel::rowInRange(row, 39, 52) || CvnModel::rowInRange(row, 55, 68))
        return v == 0 ? rtButtonLegend(assignedRtRow(row)) : QStringLiteral("OFF");
    if (CvnModel::rowInRange(row, 71, 87) || CvnModel::rowInRange(row, 89, 105))
        return QString::number(v);
    if (CvnModel::rowInRange(row, 108, 127)) {
        // The radio of the value shown, which need not be the current one.
        const RtsTableModel *radios = RtsTableModel::instance();
        const QModelIndex radio = radios->locateRtId(unsigned(v));
        if (!radio.isValid())
            return QStringLiteral(" ");
        return QStringLiteral("%1 %2").arg(radios->rtName(radio), radios->rtModel(radio));
    }
    if (CvnModel::rowInRange(row, 128, 145) || row == 157 || row == 158 || row == MusicLeftInputLevelRow
        || row == MusicRightInputLevelRow)
        return QString::asprintf("%04.2f Vrms", f);
    if (CvnModel::rowInRange(row, 146, 155) || CvnModel::rowInRange(row, 179, 184))
        return QString::asprintf("%05.3f Vrms", f);
    if (row == 156 || row == 159 || row == 160 || CvnModel::rowInRange(row, 165, 168)
        || CvnModel::rowInRange(row, 185, 188) || CvnModel::rowInRange(row, 223, 228))
        return QStringLiteral("%1 dB").arg(value.toString());
    if (row == LockButtonLegendsRow || CvnModel::rowInRange(row, 161, 164) || CvnModel::rowInRange(row, 169, 172)
        || CvnModel::rowInRange(row, 175, 178) || row == MessageTriggerPriorityRow)
        return vrx2001EnabledText(v);
    if (row == 173 || row == 174 || CvnModel::rowInRange(row, IcsTypeRow, IcsType2LoadsRow)
        || CvnModel::rowInRange(row, J3Pin5Row, J3Pin23Row) || CvnModel::rowInRange(row, 213, 221))
        return labelDisplayRole(row, v);
    if (row == VoxDelayRow)
        return QString::asprintf("%4.2f s", f);
    if (row == User1ControlHeadRow || row == User2ControlHeadRow) {
        const QStringList types = data(index(row, CurrentValueColumn), LookupValuesRole).toStringList();
        return v >= 0 && v < types.size() ? QVariant(types.at(v)) : value;
    }

    switch (row) {
    case 53:
        return rowData(v == 0 ? 15 : 16);
    case 54:
        return rowData(v == 0 ? 17 : 18);
    case 69:
        return rowData(v == 0 ? 34 : 35);
    case 70:
        return rowData(v == 0 ? 36 : 37);
    case 88:
    case 106:
        return rtButtonLegend(v + 108);
    default:
        return value;
    }
}
