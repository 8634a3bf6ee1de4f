/*
 * Turns model texts into the name and value pairs that fill the wiring forms. At each render a
 * sheet asks its own fields() for a fresh list and hands it to the base class as replacements.
 * Connector sheets give a title block and then their contacts; interconnect sheets give a document
 * name and then the pins and boxes chosen in their constructors. The numbered classes at the end
 * hold just the data that sets one sheet apart. Without a model the names are still listed, with
 * empty values.
 */
#include "va12001connectorsheets.h"

#include "cvnmodel.h"

namespace {

// Total shown in the SHEET field, so the second connector sheet reads 2/5. The interconnect sheets
// are not counted.
const int Va12001ConnectorSheetCount = 5;

// The connector numbers the model's text tables answer for the sheets.
enum Va12001SheetConnector {
    // These are the model's own numbers, not the P numbers: P1 is asked for as 0 and P3 as 2.
    Va12001ReceiveConnector = 0,
    Va12001TransmitConnector = 1,
    Va12001ControlConnector = 2,
    Va12001AuralConnector = 5,
    Va12001J1Connector = 8,
    Va12001J2Connector = 9
};

// Joins ranges, both ends included, in the order given: {1, 10} and {21, 32} give 22 pins.
// Overlapping ranges would list a pin twice.
QList<int> va12001Pins(std::initializer_list<std::pair<int, int>> ranges)
{
    QList<int> pins;
    for (const auto &range : ranges)
        pins += CvnModel::rowRange(range.first, range.second);
    return pins;
}

} // namespace

Va12001FormSheet::Va12001FormSheet(QWidget *parent) : ConnectorMapWidget(parent)
{
}

bool Va12001FormSheet::render()
{
    // Set before the base render, and replaced whole, so that no text from an earlier render stays
    // in the list.
    replacements = fields();
    return ConnectorMapWidget::render();
}

QStringList Va12001FormSheet::pinFields(int connector, const QList<int> &pins) const
{
    QStringList list;
    // Adds two entries for each pin even without a model; a skipped value would shift every later
    // name and value.
    for (const int pin : pins)
        list << QString::number(pin) << (model ? model->connectorText(connector, pin) : QString());
    return list;
}

Va12001ConnectorSheet::Va12001ConnectorSheet(int number, const QString &sheetTitle, int connector, int lastPin,
                                             QWidget *parent)
    : Va12001FormSheet(parent), m_number(number), m_connector(connector), m_lastPin(lastPin)
{
    title = sheetTitle;
    imageName = QStringLiteral("connectorsheet%1").arg(number);
}

QStringList Va12001ConnectorSheet::fields() const
{
    QStringList list{QStringLiteral("PNO"),
                     QStringLiteral("P%1").arg(m_number),
                     QStringLiteral("PREPARED"),
                     QStringLiteral("Corvane"),
                     QStringLiteral("TITLE1"),
                     QStringLiteral("Audio Controller - Ten Transceiver"),
                     QStringLiteral("TITLE2"),
                     title,
                     QStringLiteral("PARTNO"),
                     model ? model->productModel() : QString(),
                     QStringLiteral("SHEET"),
                     QStringLiteral("%1/%2").arg(m_number).arg(Va12001ConnectorSheetCount),
                     QStringLiteral("DOCNO"),
                     connectorDocName()};
    // For P1 this gives 14 title block entries and 62 pairs, 138 strings in all. A last pin of 0
    // goes on to the jack's contacts below.
    if (m_lastPin > 0)
        return list + pinFields(m_connector, CvnModel::rowRange(1, m_lastPin));
    // The audio configuration jack has named contacts, not numbered pins.
    return list + QStringList{QStringLiteral("TIP"),      QStringLiteral("CONFIG DATA TO AUDIO"),
                              QStringLiteral("1ST RING"), QStringLiteral("CONFIG DATA FROM AUDIO"),
                              QStringLiteral("2ND RING"), QStringLiteral("CONFIG COMMON"),
                              QStringLiteral("3RD RING"), QStringLiteral("CONFIG MODE SELECT")};
}

Va12001InterconnectSheet::Va12001InterconnectSheet(int number, const QString &sheetTitle, QWidget *parent)
    : Va12001FormSheet(parent), m_number(number)
{
    title = sheetTitle;
    imageName = QStringLiteral("interconnectsheet%1").arg(number);
}

QStringList Va12001InterconnectSheet::fields() const
{
    // The notes belong with the connector drawings; the other sheets are the interconnect's.
    QStringList list{QStringLiteral("DOCNO"), m_number == 1 ? connectorDocName() : interconnectDocName()};
    // Pins use their bare number as field name and boxes the IF prefix, so pin 3 and box 3 stay
    // apart. Sheets that set neither list return DOCNO alone, and their connector of -1 is never
    // asked for.
    list += pinFields(connector, pins);
    for (const int box : boxes)
        list << QStringLiteral("IF%1").arg(box) << (model ? model->interfaceText(connector, box) : QString());
    return list;
}

Va12001ConnectorSheet1::Va12001ConnectorSheet1(QWidget *parent)
    : Va12001ConnectorSheet(1, QStringLiteral("P1 - Receive Connector"), Va12001ReceiveConnector, 62, parent)
{
}

Va12001ConnectorSheet2::Va12001ConnectorSheet2(QWidget *parent)
    : Va12001ConnectorSheet(2, QStringLiteral("P2 - Transmit Connector"), Va12001TransmitConnector, 62, parent)
{
}

Va12001ConnectorSheet3::Va12001ConnectorSheet3(QWidget *parent)
    : Va12001ConnectorSheet(3, QStringLiteral("P3 - Control Connector"), Va12001ControlConnector, 26, parent)
{
}

Va12001ConnectorSheet4::Va12001ConnectorSheet4(QWidget *parent)
    : Va12001ConnectorSheet(4, QStringLiteral("P4 - Chassis Ground Connector"), Va12001AuralConnector, 25, parent)
{
}

// The connector of -1 never reaches the model, because a last pin of 0 makes fields() take the
// jack branch.
Va12001ConnectorSheet5::Va12001ConnectorSheet5(QWidget *parent)
    : Va12001ConnectorSheet(5, QStringLiteral("P5 - Audio Configuration Connector"), -1, 0, parent)
{
}

Va12001InterconnectSheet1::Va12001InterconnectSheet1(QWidget *parent)
    : Va12001InterconnectSheet(1, QStringLiteral("Interconnect Notes"), parent)
{
}

Va12001InterconnectSheet2::Va12001InterconnectSheet2(QWidget *parent)
    : Va12001InterconnectSheet(2, QStringLiteral("P/O J1 Interconnect"), parent)
{
    connector = Va12001J1Connector;
    // Gives 10 + 12 + 11 + 4 = 37 pins; the 19 boxes come on top. These lists are read when
    // fields() runs, so filling them after the base constructor is early enough.
    pins = va12001Pins({{1, 10}, {21, 32}, {43, 53}, {58, 61}});
    boxes = CvnModel::rowRange(1, 19);
}

Va12001InterconnectSheet3::Va12001InterconnectSheet3(QWidget *parent)
    : Va12001InterconnectSheet(3, QStringLiteral("J1 (Continued) & P/O J2 Interconnect"), parent)
{
    connector = Va12001J2Connector;
    pins = va12001Pins({{1, 10}, {23, 32}, {44, 53}});
    boxes = CvnModel::rowRange(3, 12);
}

Va12001InterconnectSheet4::Va12001InterconnectSheet4(QWidget *parent)
    : Va12001InterconnectSheet(4, QStringLiteral("J2 (Continued) Interconnect "), parent)
{
}

Va12001InterconnectSheet5::Va12001InterconnectSheet5(QWidget *parent)
    : Va12001InterconnectSheet(5, QStringLiteral("J3 & J5 Interconnect"), parent)
{
}

Va12001InterconnectSheet6::Va12001InterconnectSheet6(QWidget *parent)
    : Va12001InterconnectSheet(6, QStringLiteral("J2 & J4 Interconnect Options"), parent)
{
}

Va12001InterconnectSheet7::Va12001InterconnectSheet7(QWidget *parent)
    : Va12001InterconnectSheet(7, QStringLiteral("J3 - Interconnect Options"), parent)
{
}
