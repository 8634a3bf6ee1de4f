#pragma once

// The control head's simulated unit as it leaves the factory, on one bus: the header EEPROM
// with the product data header of the model's product, the configuration data headers of the
// default Commands and Pots data and the model's default legends, the Commands and Pots
// memories holding that data behind the I2C-to-SPI bridge, all stamped with the one time every
// image is made at, so that the image made again is the same file. Header only: the VCH3-001's
// tool and its variants' tools use it.

#include "productsim.h"
#include "unitimage.h"
#include "vch3001configdataheader.h"
#include "vch3001dataheader.h"
#include "vch3001model.h"
#include "vcrc.h"
#include "vhex.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace Vch3001UnitImage {

inline const quint8 Vch3001HeaderEeprom = 0xA0;
inline const int Vch3001EepromBytes = 256;
// The two configuration data headers follow the product data header.
inline const int Vch3001ConfigHeaderOffsets[] = {64, 112};
inline const int Vch3001FirstLegendOffset = Vch3001DataHeader::BlockSize;
inline const quint8 Vch3001SpiBridge = 0x58;
// The bridge's slave-select lines of the Commands and Pots memories.
inline const quint8 Vch3001DataMemories[] = {0x01, 0x02};

inline QString vch3001WriteImage(Vch3001Model &model, const QString &fileName)
{
    model.afterCreated();
    model.newFile();

    ProductSim sim;
    // A unit made again keeps what else the image it replaces holds (the control bridge).
    if (QFile::exists(fileName)) {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("%1: %2").arg(fileName, file.errorString());
        QJsonObject image = QJsonDocument::fromJson(file.readAll()).object();
        image.insert(QStringLiteral("devices"), QJsonArray());
        if (!sim.loadImageData(QJsonDocument(image).toJson()))
            return sim.errorString();
    }
    if (!sim.addDevice(0, QStringLiteral("CAT24AA02"), Vch3001HeaderEeprom))
        return sim.errorString();
    // One bus: no GPIO line switches it.
    sim.setBusSelect(0, 0);
    if (!sim.addDevice(0, QStringLiteral("SC18IS602"), Vch3001SpiBridge))
        return sim.errorString();
    for (int block = 0; block < 2; ++block) {
        const QByteArray data = model.toEmbedded(Vch3001Model::CommandsDataRow + block);
        if (!sim.addDevice(0, QStringLiteral("SPIMEMORY"), Vch3001DataMemories[block])
            || !sim.writeMemory(0, Vch3001DataMemories[block], 0, data))
            return sim.errorString();
    }
    QByteArray eeprom = sim.readMemory(0, Vch3001HeaderEeprom, 0, Vch3001EepromBytes);
    for (int block = 0; block < 2; ++block) {
        Vch3001ConfigDataHeader *header = model.configDataHeader(ProductDataHeader::ReadHeader, block);
        if (!header)
            return QStringLiteral("The model has no configuration data header %1.").arg(block);
        header->setTimeSource([] { return qint64(UnitImage::MadeTime); });
        const QByteArray image = model.toEmbedded(Vch3001Model::CommandsHeaderRow + block);
        eeprom.replace(Vch3001ConfigHeaderOffsets[block], image.size(), image);
    }
    for (int row = Vch3001Model::FirstLegendRow; row <= Vch3001Model::LastLegendRow; ++row) {
        const QByteArray legend = model.toEmbedded(row);
        eeprom.replace(Vch3001FirstLegendOffset + (row - Vch3001Model::FirstLegendRow) * Vch3001Model::LegendBytes,
                       legend.size(), legend);
    }

    Vch3001DataHeader header;
    header.setProductInfo(model.productModel(), QStringLiteral("1234"), 0, QStringLiteral("A"));
    header.setCreatedTime(UnitImage::MadeTime);
    // The data CRC as the program checks it: over what a product write sends from the block size
    // on, the legends and zeros after them, not over the erased bytes the unit holds there.
    QByteArray data = eeprom.mid(header.blockSize());
    const int legendsEnd = Vch3001FirstLegendOffset - header.blockSize()
        + (Vch3001Model::LastLegendRow - Vch3001Model::FirstLegendRow + 1) * Vch3001Model::LegendBytes;
    data.replace(legendsEnd, data.size() - legendsEnd, QByteArray(data.size() - legendsEnd, '\0'));
    const uint crc = VCrc::crc32(data, data.size());
    header.setProductDataCrc(crc);
    header.setFileDataCrc(crc);
    eeprom.replace(0, ProductDataHeader::HeaderSize, header.data());
    eeprom.replace(UnitImage::ProgrammedTimeOffset, 4, VHex::UintToBuffer(UnitImage::MadeTime));
    if (eeprom.size() != Vch3001EepromBytes || !sim.writeMemory(0, Vch3001HeaderEeprom, 0, eeprom))
        return sim.errorString();
    return sim.saveImage(fileName) ? QString() : sim.errorString();
}

// The tool's command line: one argument, the image file; the unit is made as the model describes it.
inline int vch3001ImageMain(int argc, char *argv[], Vch3001Model &model, const char *usage)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s image.json\n", usage);
        return 2;
    }
    const QString fileName = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    UnitImage::Workshop workshop(QCoreApplication::instance());
    if (!workshop.error().isEmpty())
        return UnitImage::finish(workshop.error());
    return UnitImage::finish(vch3001WriteImage(model, fileName));
}

} // namespace Vch3001UnitImage
