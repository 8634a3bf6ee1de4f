/*
 * Shows the first unit's three messages as 4 to 6 by rewriting text on its way out of the base
 * model. Rows and keys are not touched, so the renumbering affects captions and connector texts
 * only.
 */
#include "va17600j3model.h"

#include <QRegularExpression>

namespace {

// The base's text with each "MESSAGE n" or "Message n" of messages 1 to 3 moved on by the offset.
QString va17600j3Renumbered(const QString &text)
{
    // Compiled once and reused. The word boundaries keep longer numbers out: "MESSAGE 12" does not
    // match, nor does a key such as "Message1Trigger1", which has no space.
    static const QRegularExpression message(QStringLiteral("\\b(MESSAGE|Message) ([1-3])\\b"));
    QString renumbered;
    int from = 0;
    QRegularExpressionMatchIterator matches = message.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        // Copies up to the digit and goes on after it. In "Pin 2: MESSAGE 1 TRIGGER A" the pin
        // number is copied as it stands, the 1 becomes 4, and " TRIGGER A" is left for the tail.
        renumbered += text.mid(from, match.capturedStart(2) - from);
        renumbered += QString::number(match.captured(2).toInt() + Va17600J3Model::MessageOffset);
        from = match.capturedEnd(2);
    }
    return renumbered + text.mid(from);
}

// The rows whose captions name a message: triggers, message settings, audio files, sensors.
bool va17600j3NamesMessage(int row)
{
    // Row 24 falls between the first two ranges and keeps its caption.
    return CvnModel::rowInRange(row, Va17600J3Model::FirstTriggerRow, 23)
           || CvnModel::rowInRange(row, 25, 30)
           || CvnModel::rowInRange(row, Va17600J3Model::FirstAudioFileRow, Va17600J3Model::FirstAudioFileRow + 2)
           || CvnModel::rowInRange(row, Va17600J3Model::FirstSensorTypeRow, Va17600J3Model::LastSensorTypeRow);
}

} // namespace

Va17600J3Model::Va17600J3Model(QObject *parent)
    : Va17600J1Model(parent)
{
    setObjectName(QStringLiteral("Va17600J3Model"));
}

QString Va17600J3Model::productModel() const
{
    return QStringLiteral("VA17-600 J3");
}

QString Va17600J3Model::levelTableFile() const
{
    return QStringLiteral("Va17600/Va17600j3.dat");
}

QVariant Va17600J3Model::nameDisplayRole(const int &row) const
{
    const QVariant caption = Va17600J1Model::nameDisplayRole(row);
    // Other rows return the base's variant itself, so an invalid caption stays invalid and does
    // not turn into an empty string.
    return va17600j3NamesMessage(row) ? QVariant(va17600j3Renumbered(caption.toString())) : caption;
}

QString Va17600J3Model::connectorText(const int &sheet, const int &pin) const
{
    return va17600j3Renumbered(Va17600J1Model::connectorText(sheet, pin));
}
