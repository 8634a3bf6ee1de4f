/*
 * Builds the ordered sheet list of three related connector map panels and gives each sheet its
 * drawing folder and revision. The base panel's init() drives the work through two virtual hooks,
 * createSheets() and sheetFolder(), which the derived panels override where they differ. The two
 * hooks are tied only by list position: 0 to 3 are connector sheets, 4 to 8 interconnect sheets.
 */
#include "va39090connectormappanels.h"

#include "va39090connectorsheets.h"

namespace {

const QString Va39090Folder = QStringLiteral("VA39090");
const QString Va39091Folder = QStringLiteral("VA39091");
const QString Va39092Folder = QStringLiteral("VA39092");
const QString Va39090Revision = QStringLiteral("REV A");
// The connector sheets come first; the interconnect sheets follow from this position.
const int Va39090FirstInterconnectSheet = 4;

} // namespace

VA39090ConnectorMapPanel::VA39090ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : ConnectorMapPanel(productWidgets, parent)
{
}

VA39090ConnectorMapPanel::~VA39090ConnectorMapPanel() = default;

// The hooks are virtual, so they are called here and not from the constructor, where a derived
// panel's overrides would not be reached.
void VA39090ConnectorMapPanel::init()
{
    // Appends, while the loop counts from the start of the whole list, so the folders match only
    // if the list was empty before.
    connectorMaps << createSheets();
    for (int position = 0; position < connectorMaps.size(); ++position) {
        connectorMaps.at(position)->drawing = sheetFolder(position);
        connectorMaps.at(position)->revision = Va39090Revision;
    }
    // Comes last so that the base finds the list filled and the sheets already marked.
    ConnectorMapPanel::init();
}

QList<ConnectorMapWidget *> VA39090ConnectorMapPanel::createSheets()
{
    return {new Va39090ConnectorSheet1(this),    new Va39090ConnectorSheet2(this),
            new Va39090ConnectorSheet3(this),    new Va39090ConnectorSheet4(this),
            new VA39090InterconnectSheet1(this), new VA39090InterconnectSheet2(this),
            new VA39090InterconnectSheet3(this), new VA39090InterconnectSheet4(this),
            new VA39090InterconnectSheet5(this)};
}

QString VA39090ConnectorMapPanel::sheetFolder(int) const
{
    return Va39090Folder;
}

VA39091ConnectorMapPanel::VA39091ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : VA39090ConnectorMapPanel(productWidgets, parent)
{
}

VA39091ConnectorMapPanel::~VA39091ConnectorMapPanel() = default;

QString VA39091ConnectorMapPanel::sheetFolder(int position) const
{
    // Position 3 still gives the VA39090 folder, position 4 the first VA39091 one.
    return position < Va39090FirstInterconnectSheet ? Va39090Folder : Va39091Folder;
}

VA39092ConnectorMapPanel::VA39092ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : VA39090ConnectorMapPanel(productWidgets, parent)
{
}

VA39092ConnectorMapPanel::~VA39092ConnectorMapPanel() = default;

QList<ConnectorMapWidget *> VA39092ConnectorMapPanel::createSheets()
{
    // Keeps four connector sheets in front, as sheetFolder() splits the list by position.
    return {new Va39092ConnectorSheet1(this),    new Va39092ConnectorSheet2(this),
            new Va39092ConnectorSheet3(this),    new Va39092ConnectorSheet4(this),
            new VA39090InterconnectSheet1(this), new VA39090InterconnectSheet2(this),
            new VA39090InterconnectSheet3(this), new VA39090InterconnectSheet4(this),
            new VA39090InterconnectSheet5(this)};
}

QString VA39092ConnectorMapPanel::sheetFolder(int position) const
{
    return position < Va39090FirstInterconnectSheet ? Va39090Folder : Va39092Folder;
}
