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

// The entry's text for the row's value; "Undefined" for another sheet or a number not listed.
template <size_t Count>
QString va17001PairTextOf(const Va17001PairText (&table)[Count], bool ownSheet, int number, const CvnModel &model)
{
    if (!ownSheet)
        return va17001Undefined;
    for (const Va17001PairText &text : table) {
        if (text.number == number)
            return QString::fromLatin1(
                model.data(model.index(text.row, CvnModel::CurrentValueColumn), Qt::EditRole).toInt() ? text.whenOn
                                                                                                       : text.whenOff);
    }
    return va17001Undefined;
}

} // namespace

QString Va17001Model::connectorText(const int &sheet, const int &pin) const
{
    return va17001PairTextOf(va17001PinTexts, sheet == va17001PinTextSheet, pin, *this);
}

QString Va17001Model::interfaceText(const int &sheet, const int &item) const
{
    return va17001PairTextOf(va17001OptionTexts, sheet == va17001OptionTextSheet, item, *this);
}

