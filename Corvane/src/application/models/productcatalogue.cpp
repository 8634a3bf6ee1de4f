/*
 * Lists the products as one constant table and fills the products tree from it. Each row pairs
 * plain data with a function that registers its class, so a product enters the tree through its
 * header and one row here. ProductsTreeModel::setupModelData calls registerProducts, which takes
 * the rows from entries() in turn and lets each row's function call back into the model. entry()
 * serves single lookups by class name instead. Both accessors build their container from the table
 * on first use and keep it until the program ends.
 */
#include "productcatalogue.h"

#include "outsideproducts.h"
#include "pendingproducts.h"
#include "v516c001.h"
#include "va12001.h"
#include "va12070.h"
#include "va13001.h"
#include "va14001.h"
#include "va14001v2.h"
#include "va15001.h"
#include "va15805.h"
#include "va15bt1.h"
#include "va16100.h"
#include "va16100v2.h"
#include "va17001.h"
#include "va17300.h"
#include "va17600j1.h"
#include "va17600j3.h"
#include "va18002.h"
#include "va19001.h"
#include "va20001.h"
#include "va27610.h"
#include "va28610.h"
#include "va38001.h"
#include "va38001v2.h"
#include "va38002.h"
#include "va38002v2.h"
#include "va38044.h"
#include "va38044v2.h"
#include "va38n01.h"
#include "va38n01v2.h"
#include "va38r62a.h"
#include "va39001.h"
#include "va39001v2.h"
#include "va39002.h"
#include "va39002v2.h"
#include "va39043.h"
#include "va39043v2.h"
#include "va39060.h"
#include "va39070.h"
#include "va39070v2.h"
#include "va39071.h"
#include "va39090.h"
#include "va39091.h"
#include "va39092.h"
#include "va39n01.h"
#include "va39n01v2.h"
#include "va39n02.h"
#include "va39n02v2.h"
#include "va39n11.h"
#include "va39n11v2.h"
#include "va39n22.h"
#include "va39n22v2.h"
#include "va39n32.h"
#include "va39n32v2.h"
#include "va39n42.h"
#include "va39n43.h"
#include "va39n60.h"
#include "va39n70.h"
#include "va39n70v2.h"
#include "va39r03.h"
#include "va39r03v2.h"
#include "va39r04.h"
#include "va39r04v2.h"
#include "va40002.h"
#include "va40002v2.h"
#include "va41001.h"
#include "vch3001.h"
#include "vch3070.h"
#include "vch3n70.h"
#include "vrx001.h"
#include "vrx001v2.h"
#include "vrx002.h"
#include "vrx090.h"
#include "vrx2001.h"
#include "vrx2001v2.h"
#include "vrx2002.h"
#include "vrx2004.h"
#include "vrx2004v2.h"
#include "vrx2av1.h"

#include <QHash>

namespace {

// Builds one ProductCatalogueEntry by position, so the order here must follow the struct's fields.
// #Class turns the type name into the className text, and registerProduct<Class> uses the same
// token as template argument, so the two cannot drift apart. The type has to be fixed at compile
// time, hence one lambda for each row. It captures nothing, as only then does it convert to the
// plain function pointer registerWith; texts, category and version therefore come from the entry
// passed in. The Va14001v2 row yields className "Va14001v2", modelCode "VA14-001", type
// ProductsTreeModel::UniversalRadioAdapters and hardwareVersion 2.
#define CATALOGUE_ROW(Class, code, text, category, version)                          \
    {                                                                                                 \
        #Class, code, text, ProductsTreeModel::category, version,                     \
            [](ProductsTreeModel *model, const ProductCatalogueEntry &entry) {                        \
                return model->registerProduct<Class>(QString::fromUtf8(entry.modelCode),              \
                                                     QString::fromUtf8(entry.description), entry.type, \
                                                     entry.hardwareVersion);                          \
            }                                                                                         \
    }

// Within a category the rows stand in this order; a model code with two hardware versions has
// its version 1 row first.
const ProductCatalogueEntry catalogueRows[] = {
    CATALOGUE_ROW(V516C001, "V516C-001", "Audio Controller", AudioControllers, 1),
    CATALOGUE_ROW(V516CN01, "V516C-N01", "Audio Controller - NVG", AudioControllers, 1),
    CATALOGUE_ROW(Va12001, "VA12-001", "Audio Controller - Ten Transceiver", AudioControllers, 1),
    CATALOGUE_ROW(Va12N01, "VA12-N01", "Audio Controller - Ten Transceiver - NVG", AudioControllers, 1),
    CATALOGUE_ROW(Va12070, "VA12-070", "Audio Controller - Ten Transceiver with RX Volume Control", AudioControllers, 1),
    CATALOGUE_ROW(Va12N70, "VA12-N70", "Audio Controller - Ten Transceiver with RX Volume Control - NVG", AudioControllers, 1),
    CATALOGUE_ROW(Va13001, "VA13-001", "Intercom Bus Selector", IntercomAccessories, 1),
    CATALOGUE_ROW(Va14001, "VA14-001", "Universal Radio Adapter - Bluetooth Transceiver and Music Receiver", UniversalRadioAdapters, 1),
    CATALOGUE_ROW(Va14001v2, "VA14-001", "Universal Radio Adapter - Bluetooth Transceiver and Music Receiver", UniversalRadioAdapters, 2),
    CATALOGUE_ROW(Va15001, "VA15-001", "Universal Radio Adapter - Radio", UniversalRadioAdapters, 1),
    CATALOGUE_ROW(Va15805, "VA15-805", "Low Impedance Intercom Adapter - Remote Mount", UniversalRadioAdapters, 1),
    CATALOGUE_ROW(Va15BT1, "VA15-BT1", "Universal Radio Adapter - Radio and Bluetooth", UniversalRadioAdapters, 1),
    CATALOGUE_ROW(Va18002, "VA18-002", "Radio Interface Panel", UniversalRadioAdapters, 1),
    CATALOGUE_ROW(Va16100, "VA16-100", "Audio Summing Amplifier - Remote Mount", AudioSummingAmplifiers, 1),
    CATALOGUE_ROW(Va16100v2, "VA16-100", "Audio Summing Amplifier - Remote Mount", AudioSummingAmplifiers, 2),
    CATALOGUE_ROW(Va17001, "VA17-001", "Aural Message Generator - 3 Channel", AlertGenerators, 1),
    CATALOGUE_ROW(Va17002, "VA17-002", "Aural Message Generator - 3 Channel - Cabin Briefing System", AlertGenerators, 1),
    CATALOGUE_ROW(Va17300, "VA17-300", "Aural Message Generator - 3 Channel - Analog Inputs", AlertGenerators, 1),
    CATALOGUE_ROW(Va17600J1, "VA17-600 J1", "Aural Message Generator - 6 Channel - Analog Inputs", AlertGenerators, 1),
    CATALOGUE_ROW(Va17600J3, "VA17-600 J3", "Aural Message Generator - 6 Channel - Analog Inputs", AlertGenerators, 1),
    CATALOGUE_ROW(Va19001, "VA19-001", "Wireless Aircraft Headset Adapter - N America", WirelessIntercoms, 1),
    CATALOGUE_ROW(Va19002, "VA19-002", "Wireless Aircraft Headset Adapter - Europe", WirelessIntercoms, 1),
    CATALOGUE_ROW(Va20001, "VA20-001", "Wireless Aircraft Intercom Adapter - N America", WirelessIntercoms, 1),
    CATALOGUE_ROW(Va20002, "VA20-002", "Wireless Aircraft Intercom Adapter - Europe", WirelessIntercoms, 1),
    CATALOGUE_ROW(Va21001, "VA21-001", "Wireless Stand-Alone Intercom Headset Adapter Slave - N America", WirelessIntercoms, 1),
    CATALOGUE_ROW(Va21002, "VA21-002", "Wireless Stand-Alone Intercom Headset Adapter Slave - Europe", WirelessIntercoms, 1),
    CATALOGUE_ROW(Va22001, "VA22-001", "Wireless Stand-Alone Intercom Headset Adapter Master - N America", WirelessIntercoms, 1),
    CATALOGUE_ROW(Va22002, "VA22-002", "Wireless Stand-Alone Intercom Headset Adapter Master - Europe", WirelessIntercoms, 1),
    CATALOGUE_ROW(Va23001, "VA23-001", "Wireless Stand-Alone Intercom Headset Adapter with TX PTT - N America", WirelessIntercoms, 1),
    CATALOGUE_ROW(Va24001, "VA24-001", "Wireless Transceiver Adapter with TX PTT - N America", WirelessIntercoms, 1),
    CATALOGUE_ROW(Va25001, "VA25-001", "Wireless Aircraft Headset Adapter with TX PTT - N America", WirelessIntercoms, 1),
    CATALOGUE_ROW(Va26001, "VA26-001", "Wireless Aircraft Headset Adapter with TX PTT - N America", WirelessIntercoms, 1),
    CATALOGUE_ROW(Va27610, "VA27-610", "Glove Box with Dual USB-C Charger and Bluetooth - 10 Dzus", UniversalRadioAdapters, 1),
    CATALOGUE_ROW(Va28610, "VA28-610", "Dual USB-C Charger and Bluetooth", UniversalRadioAdapters, 1),
    CATALOGUE_ROW(Va38001, "VA38-001", "Eight User - 6 Transceivers - Dual Audio Controller", DualAudioControllers, 1),
    CATALOGUE_ROW(Va38001v2, "VA38-001", "Eight User - 6 Transceivers - Dual Audio Controller", DualAudioControllers, 2),
    CATALOGUE_ROW(Va38001A, "VA38-001A", "Eight User - 6 Transceivers - Dual Audio Controller", DualAudioControllers, 1),
    CATALOGUE_ROW(Va38001Av2, "VA38-001A", "Eight User - 6 Transceivers - Dual Audio Controller", DualAudioControllers, 2),
    CATALOGUE_ROW(Va38N01, "VA38-N01", "Dual Audio Controller - NVG", DualAudioControllers, 1),
    CATALOGUE_ROW(Va38N01v2, "VA38-N01", "Dual Audio Controller - NVG", DualAudioControllers, 2),
    CATALOGUE_ROW(Va38N01A, "VA38-N01A", "Dual Audio Controller - NVG", DualAudioControllers, 1),
    CATALOGUE_ROW(Va38N01Av2, "VA38-N01A", "Dual Audio Controller - NVG", DualAudioControllers, 2),
    CATALOGUE_ROW(Va38R62A, "VA38-R62A", "Dual Audio Controller - Remote Mount - Six Channel", RemoteAudioControllers, 1),
    CATALOGUE_ROW(Va38044, "VA38-044", "Dual Audio Controller - AMS44 Compatible", DualAudioControllers, 1),
    CATALOGUE_ROW(Va38044v2, "VA38-044", "Dual Audio Controller - AMS44 Compatible", DualAudioControllers, 2),
    CATALOGUE_ROW(Va38044A, "VA38-044A", "Dual Audio Controller - AMS44 Compatible", DualAudioControllers, 1),
    CATALOGUE_ROW(Va38044Av2, "VA38-044A", "Dual Audio Controller - AMS44 Compatible", DualAudioControllers, 2),
    CATALOGUE_ROW(Va38N44A, "VA38-N44A", "Dual Audio Controller - AMS44 Compatible - NVG", DualAudioControllers, 1),
    CATALOGUE_ROW(Va38N44Av2, "VA38-N44A", "Dual Audio Controller - AMS44 Compatible - NVG", DualAudioControllers, 2),
    CATALOGUE_ROW(Va38002, "VA38-002", "Dual Audio Controller - Front Panel ICS ISO", DualAudioControllers, 1),
    CATALOGUE_ROW(Va38002v2, "VA38-002", "Dual Audio Controller - Front Panel ICS ISO", DualAudioControllers, 2),
    CATALOGUE_ROW(Va38002A, "VA38-002A", "Dual Audio Controller - Front Panel ICS ISO", DualAudioControllers, 1),
    CATALOGUE_ROW(Va38002Av2, "VA38-002A", "Dual Audio Controller - Front Panel ICS ISO", DualAudioControllers, 2),
    CATALOGUE_ROW(Va38N02A, "VA38-N02A", "Dual Audio Controller - Front Panel ICS ISO - NVG", DualAudioControllers, 1),
    CATALOGUE_ROW(Va38N02Av2, "VA38-N02A", "Dual Audio Controller - Front Panel ICS ISO - NVG", DualAudioControllers, 2),
    CATALOGUE_ROW(Va39001, "VA39-001", "Seven User - 5 Transceivers + PA - Audio Controller", AudioControllers, 1),
    CATALOGUE_ROW(Va39001v2, "VA39-001", "Seven User - 5 Transceivers + PA - Audio Controller", AudioControllers, 2),
    CATALOGUE_ROW(Va39002, "VA39-002", "Seven User - 6 Transceivers - Audio Controller", AudioControllers, 1),
    CATALOGUE_ROW(Va39002v2, "VA39-002", "Seven User - 6 Transceivers - Audio Controller", AudioControllers, 2),
    CATALOGUE_ROW(Va39N01, "VA39-N01", "Audio Controller - NVG", AudioControllers, 1),
    CATALOGUE_ROW(Va39N01v2, "VA39-N01", "Audio Controller - NVG", AudioControllers, 2),
    CATALOGUE_ROW(Va39N02, "VA39-N02", "Audio Controller - Six Transceiver - NVG", AudioControllers, 1),
    CATALOGUE_ROW(Va39N02v2, "VA39-N02", "Audio Controller - Six Transceiver - NVG", AudioControllers, 2),
    CATALOGUE_ROW(Va39N11, "VA39-N11", "Audio Controller - RX Mute - NVG", AudioControllers, 1),
    CATALOGUE_ROW(Va39N11v2, "VA39-N11", "Audio Controller - RX Mute - NVG", AudioControllers, 2),
    CATALOGUE_ROW(Va39N22, "VA39-N22", "Audio Controller - Flight Crew - NVG", AudioControllers, 1),
    CATALOGUE_ROW(Va39N22v2, "VA39-N22", "Audio Controller - Flight Crew - NVG", AudioControllers, 2),
    CATALOGUE_ROW(Va39N32, "VA39-N32", "Audio Controller - Med Crew - NVG", AudioControllers, 1),
    CATALOGUE_ROW(Va39N32v2, "VA39-N32", "Audio Controller - Med Crew - NVG", AudioControllers, 2),
    CATALOGUE_ROW(Va39N42, "VA39-N42", "Audio Controller - Passenger RX ISO - NVG", AudioControllers, 1),
    CATALOGUE_ROW(Va39N43, "VA39-N43", "Audio Controller - AMS43 Compatible - NVG", AudioControllers, 1),
    CATALOGUE_ROW(Va39N60, "VA39-N60", "Audio Controller - 5 Transceiver - Expander - NVG", AudioControllers, 1),
    CATALOGUE_ROW(Va39N70, "VA39-N70", "Audio Controller with RX Volumes - NVG", AudioControllers, 1),
    CATALOGUE_ROW(Va39N70v2, "VA39-N70", "Audio Controller with RX Volumes - NVG", AudioControllers, 2),
    CATALOGUE_ROW(Va39R03, "VA39-R03", "Audio Controller - Remote Mount - One Transceiver", RemoteAudioControllers, 1),
    CATALOGUE_ROW(Va39R03v2, "VA39-R03", "Audio Controller - Remote Mount - One Transceiver", RemoteAudioControllers, 2),
    CATALOGUE_ROW(Va39R04, "VA39-R04", "Audio Controller - Remote Mount - One Transceiver - ICS Tie Mute", RemoteAudioControllers, 1),
    CATALOGUE_ROW(Va39R04v2, "VA39-R04", "Audio Controller - Remote Mount - One Transceiver - ICS Tie Mute", RemoteAudioControllers, 2),
    CATALOGUE_ROW(Va39R12, "VA39-R12", "Audio Controller - Remote Mount - 12 Receiver", RemoteAudioControllers, 1),
    CATALOGUE_ROW(Va39043, "VA39-043", "Audio Controller - AMS43 Compatible", AudioControllers, 1),
    CATALOGUE_ROW(Va39043v2, "VA39-043", "Audio Controller - AMS43 Compatible", AudioControllers, 2),
    CATALOGUE_ROW(Va39060, "VA39-060", "Audio Controller - 5 Transceiver - Expander", AudioControllers, 1),
    CATALOGUE_ROW(Va39070, "VA39-070", "Audio Controller with RX Volume Controls", AudioControllers, 1),
    CATALOGUE_ROW(Va39070v2, "VA39-070", "Audio Controller with RX Volume Controls", AudioControllers, 2),
    CATALOGUE_ROW(Va39071, "VA39-071", "Audio Controller with RX Volume Controls - Dual ICS Inputs", AudioControllers, 1),
    CATALOGUE_ROW(Va39090, "VA39-090", "Audio Controller - Dual ICS Input", AudioControllers, 1),
    CATALOGUE_ROW(Va39091, "VA39-091", "Audio Controller - Dual ICS Input", AudioControllers, 1),
    CATALOGUE_ROW(Va39092, "VA39-092", "Audio Controller - Dual ICS Input with Call Switch", AudioControllers, 1),
    CATALOGUE_ROW(Va40002, "VA40-002", "Audio Controller with RX Volume Controls", AudioControllers, 1),
    CATALOGUE_ROW(Va40002v2, "VA40-002", "Audio Controller with RX Volume Controls", AudioControllers, 2),
    CATALOGUE_ROW(Va40N02, "VA40-N02", "Audio Controller with RX Volume Controls - NVG", AudioControllers, 1),
    CATALOGUE_ROW(Va40N02v2, "VA40-N02", "Audio Controller with RX Volume Controls - NVG", AudioControllers, 2),
    CATALOGUE_ROW(Va41001, "VA41-001", "Remote Mount Audio Controller", RemoteAudioControllers, 1),
    CATALOGUE_ROW(Vch3001, "VCH3-001", "Reduced Depth Control Panel", RemoteAudioControllers, 1),
    CATALOGUE_ROW(Vch3070, "VCH3-070", "Control Panel with RX Volume Controls", RemoteAudioControllers, 1),
    CATALOGUE_ROW(Vch3N70, "VCH3-N70", "Control Panel with RX Volume Controls - NVG", RemoteAudioControllers, 1),
    CATALOGUE_ROW(Vrx001, "VRX-001", "Remote Audio Controller", RemoteAudioControllers, 1),
    CATALOGUE_ROW(Vrx001v2, "VRX-001", "Remote Audio Controller", RemoteAudioControllers, 2),
    CATALOGUE_ROW(Vrx002, "VRX-002", "Remote Audio Controller - Discrete COM Select & TX PTT", RemoteAudioControllers, 1),
    CATALOGUE_ROW(Vrx090, "VRX-090", "Remote Audio Controller - Dual ICS Input", RemoteAudioControllers, 1),
    CATALOGUE_ROW(Vrx2001, "VRX2-001", "Dual Remote Audio Controller", RemoteAudioControllers, 1),
    CATALOGUE_ROW(Vrx2001v2, "VRX2-001", "Dual Remote Audio Controller", RemoteAudioControllers, 2),
    CATALOGUE_ROW(Vrx2002, "VRX2-002", "Dual Remote Audio Controller - Speaker Amp", RemoteAudioControllers, 2),
    CATALOGUE_ROW(Vrx2004, "VRX2-004", "Dual Remote Audio Controller", RemoteAudioControllers, 1),
    CATALOGUE_ROW(Vrx2004v2, "VRX2-004", "Dual Remote Audio Controller", RemoteAudioControllers, 2),
    CATALOGUE_ROW(Vrx2AV1, "VRX2-AV1", "Dual Remote Audio Controller", RemoteAudioControllers, 2),
};

#undef CATALOGUE_ROW

} // namespace

namespace ProductCatalogue {

// Gives the rows for walking in order. The reference is to one shared vector, so repeated calls
// copy nothing. Its elements are copies of the table's rows: the address of an element here
// differs from the pointer entry() returns for the same class, so compare entries by class name,
// not by address.
const QVector<ProductCatalogueEntry> &entries()
{
    // A function-local static is filled on the first call, and C++ makes that happen once even
    // when threads race for it. std::begin and std::end take the bounds from the array itself, so
    // a row added to or removed from the table is picked up without a count to adjust. Copying an
    // entry copies only its pointers and numbers; the texts are string literals, which live as
    // long as the program.
    static const QVector<ProductCatalogueEntry> all(std::begin(catalogueRows), std::end(catalogueRows));
    return all;
}

// Looks up a row by the exact, case-sensitive C++ class name. The model code could not serve as
// the key, since two hardware versions of a product share it: "Va14001" and "Va14001v2" give the
// version 1 and version 2 rows, both with modelCode "VA14-001", while asking for "VA14-001" gives
// null. The pointer refers to the constant table, so the caller must not delete it, but has to
// test it for null before use.
const ProductCatalogueEntry *entry(const QString &className)
{
    // The lambda is called on the spot, by the parentheses after its body, and its result
    // initialises a const static. The index is thus built by the first lookup and only read
    // afterwards, which makes each later lookup a hash access instead of a scan through the table.
    static const QHash<QString, const ProductCatalogueEntry *> byClassName = [] {
        QHash<QString, const ProductCatalogueEntry *> hash;
        // row has to be a reference: &row is then the address of the element in catalogueRows,
        // which stays put for the whole run. With a copy in its place, the stored pointers would
        // refer to a loop variable that is gone after each pass. Class names must stay unique in
        // the table, because QHash::insert replaces the value of an existing key; a repeated name
        // would make the earlier row unreachable through entry(), though entries() would still
        // list both.
        for (const ProductCatalogueEntry &row : catalogueRows)
            hash.insert(QString::fromLatin1(row.className), &row);
        // Returning the hash by value leaves the stored pointers intact, since they point to the
        // table and not into the hash.
        return hash;
    }();
    // value() with a default neither inserts nor fails on an unknown name: "Va39N43v2", for
    // example, has no row, so the result is null.
    return byClassName.value(className, nullptr);
}

} // namespace ProductCatalogue

// Defined here and not beside the model's other methods, because the rows need the complete type
// of each product class and so the long list of headers above; the model's own source does without
// them. setupModelData calls it after inserting the category rows and before ending the model
// reset. Both matter: a product row looks for its category when it is appended, and views learn of
// the new rows through the reset.
void ProductsTreeModel::registerProducts()
{
    // registerWith is a bare function pointer with no state of its own, so the row is used twice:
    // to pick the function and as the argument from which it reads texts, category and version.
    // The table order decides the place within a category, not across the tree. Va27610 comes
    // after the wireless intercom rows in the table but stands under Universal Radio Adapters,
    // behind Va18002, the previous row of that category. The class id each call returns is
    // dropped.
    for (const ProductCatalogueEntry &row : ProductCatalogue::entries())
        row.registerWith(this, row);
}
