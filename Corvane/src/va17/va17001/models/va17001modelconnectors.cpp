/*
 * Supplies the texts of the J1 pins and options whose meaning depends on two configuration rows.
 * Both lookups scan a small table for the number asked, then read the row it names through data().
 * The row is read on each call and nothing is cached, so a text asked for again after an edit
 * follows the new value.
 */
#include "va17001model.h"

namespace {

// One text that follows a J1 pin pair row: the high isolation output at 0, the RX input else.
struct Va17001PairText {
    int number; // the pin or the item
    int row;
    const char *whenOff;
    const char *whenOn;
};

const Va17001PairText va17001PinTexts[] = {
    {10, Va17001Model::J1Pin10Row, "HIGH ISOLATION 1 OUTPUT HI", "RX 1 INPUT HI"},
    {22, Va17001Model::J1Pin10Row, "HIGH ISOLATION 1 OUTPUT LO", "RX 1 INPUT LO"},
    {13, Va17001Model::J1Pin13Row, "HIGH ISOLATION 2 OUTPUT HI", "RX 2 INPUT HI"},
    {25, Va17001Model::J1Pin13Row, "HIGH ISOLATION 2 OUTPUT LO", "RX 2 INPUT LO"},
};

// Items 0 to 2 follow J1Pin10Row, 3 to 5 J1Pin13Row. Item 4 reads CO-PILOT'S PHONES while its row
// is 0 and AUDIO INPUT once it is 1.
const Va17001PairText va17001OptionTexts[] = {
    {0, Va17001Model::J1Pin10Row, "OPTIONAL CONNECTION TO", "OPTIONAL"},
    {1, Va17001Model::J1Pin10Row, "PILOT'S PHONES", "AUDIO INPUT"},
    {2, Va17001Model::J1Pin10Row, "PHONES", "AUDIO SOURCE 1"},
    {3, Va17001Model::J1Pin13Row, "OPTIONAL CONNECTION TO", "OPTIONAL"},
    {4, Va17001Model::J1Pin13Row, "CO-PILOT'S PHONES", "AUDIO INPUT"},
    {5, Va17001Model::J1Pin13Row, "PHONES", "AUDIO SOURCE 2"},
};

constexpr int va17001PinTextSheet = 0;
constexpr int va17001OptionTextSheet = 2;

const QString va17001Undefined = QStringLiteral("Undefined");

} // namespace

QString Va17001Model::connectorText(const int &sheet, const int &pin) const
{
    // The number alone does not tell the sheets apart: without this check, pin 10 of another sheet
    // would get J1's text.
    if (sheet != va17001PinTextSheet)
        return va17001Undefined;
    for (const Va17001PairText &text : va17001PinTexts) {
        // toInt() gives 0 for a value that is no number, which selects whenOff.
        if (text.number == pin)
            return QString::fromLatin1(data(index(text.row, CurrentValueColumn), Qt::EditRole).toInt() ? text.whenOn : text.whenOff);
    }
    return va17001Undefined;
}

QString Va17001Model::interfaceText(const int &sheet, const int &item) const
{
    if (sheet != va17001OptionTextSheet)
        return va17001Undefined;
    for (const Va17001PairText &text : va17001OptionTexts) {
        if (text.number == item)
            return QString::fromLatin1(data(index(text.row, CurrentValueColumn), Qt::EditRole).toInt() ? text.whenOn : text.whenOff);
    }
    return va17001Undefined;
}
