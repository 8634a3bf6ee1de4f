// Not a test: makes the simulated VA16-100's image of a hardware version; a name ending in
// "-v2.json" is the second hardware:
//   CORVANE_STAGE_DIR=build/stage build/tests/va16100image tools/productsim/images/va16-100.json
//   CORVANE_STAGE_DIR=build/stage build/tests/va16100image tools/productsim/images/va16-100-v2.json
// The first goes through the image helper (see unitimage.h) on a bare product of the plug-in's
// model and interface. The second keeps the 36-byte header and its potentiometer level copies
// behind it, which only the second-hardware product class writes: until it exists the maker
// lays out the defaults itself, as that product's write leaves them.
#include "unitimage.h"
#include "va16100interface.h"
#include "va16100interfacev2.h"
#include "va16100model.h"
#include "va16100modelv2.h"
#include "vch16100dataheaderv2.h"

#include <QApplication>

#include <memory>

namespace {

// The version the first image's header names: from it on the header holds the build
// configuration.
const char *const Va16100ImageVersion = "1.70.0";
// A second-hardware serial number: its header has no build configuration, the serial decides.
const char *const Va16100SecondSerial = "4567";
constexpr quint8 Va16100Expander = 0xA0;

class Va16100ImageUnit : public CvnProduct
{
public:
    explicit Va16100ImageUnit(bool second) : m_second(second) {}

    CvnProduct *create() override
    {
        auto *product = new Va16100ImageUnit(m_second);
        product->afterCreated();
        return product;
    }
    void createModel() override
    {
        model = m_second ? new Va16100Modelv2(this) : new Va16100Model(this);
    }
    void createProductInterface() override
    {
        productInterface = m_second ? static_cast<ProductInterface *>(new Va16100Interfacev2(this))
                                    : new Va16100Interface(this);
    }

private:
    bool m_second;
};

// The row at a device place, -1 when none.
int va16RowAt(const CvnModel &model, const QString &address)
{
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.memoryDotAddress(row) == address)
            return row;
    }
    return -1;
}

QString makeSecond(CvnProduct &product, const QString &fileName)
{
    CvnModel &model = *product.model;
    model.newFile();
    Vch16100DataHeaderv2 header;
    header.setProductInfo(model.productModel(), QLatin1String(Va16100SecondSerial), 0, QString());
    ProductSim sim;
    const QString erased = UnitImage::Detail::buildErased(sim, product, header.data(), fileName);
    if (!erased.isEmpty())
        return erased;
    // The expander's bytes, and a copy of each used potentiometer wiper's level after the
    // header, in device order (the X9408s themselves are never read).
    int copy = Vch16100DataHeaderv2::HeaderSizev2;
    for (const Device *device : product.productInterface->devices()) {
        const int address = device->busAddress();
        if (device->type() == Device::TypeX9408) {
            for (int wiper = 0; wiper < 4; ++wiper) {
                const int row = va16RowAt(model, QStringLiteral("D:0.%1.%2").arg(address, 2, 16, QLatin1Char('0'))
                                                     .arg(wiper, 2, 16, QLatin1Char('0')).toUpper());
                if (row < 0)
                    continue;
                if (!sim.writeMemory(0, Va16100Expander, copy++, model.toEmbedded(row)))
                    return QStringLiteral("The expander took no level copy.");
            }
        }
    }
    for (int row = 0; row < model.rowCount(); ++row) {
        const QString place = model.memoryDotAddress(row);
        if (place.startsWith(QLatin1String("B:0.A0."))
            && !sim.writeMemory(0, Va16100Expander, place.mid(7).toInt(nullptr, 16), model.toEmbedded(row)))
            return QStringLiteral("The expander took no byte for row %1.").arg(row);
    }
    return sim.saveImage(fileName) ? QString() : sim.errorString();
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QLatin1String(Va16100ImageVersion));
    if (argc < 2)
        return UnitImage::finish(QStringLiteral("usage: va16100image <va16-100.json | va16-100-v2.json>"));
    UnitImage::Workshop workshop(&app);
    if (!workshop.error().isEmpty())
        return UnitImage::finish(workshop.error());
    const QString image = QString::fromLocal8Bit(argv[1]);
    const bool second = image.endsWith(QLatin1String("-v2.json"));
    std::unique_ptr<CvnProduct> product(Va16100ImageUnit(second).create());
    if (second)
        return UnitImage::finish(makeSecond(*product, image));
    const UnitImage::Unit unit{UnitImage::erasedHeader(QStringLiteral("VA16-100"), QStringLiteral("A")), {}};
    return UnitImage::finish(UnitImage::make(*product, unit, image));
}
