#pragma once

// The control head's simulated unit as it leaves the factory, made by the program itself
// (unitimage.h): the erased unit read, the defaults written with verify, and then the example
// configuration file that the build installs in the program folder's data written to the
// Commands and Pots memories through the product's own action, as a user writes a
// configuration file. Header only: the VCH3-001's tool and its variants' tools use it.

#include "cvnfilechooser.h"
#include "modalanswerer.h"
#include "productsim.h"
#include "stagedfiles.h"
#include "unitimage.h"
#include "vch3001.h"
#include "vch3001configdataheader.h"
#include "vch3001model.h"
#include "vch3001selectconfigfiledialog.h"
#include "vcore.h"

#ifndef Q_MOC_RUN
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QPushButton>
#endif

#include <cstdio>
#include <memory>

namespace Vch3001UnitImage {

// In the program folder, where the build installs it.
inline const char *const ExampleConfigurationFile = "data/vch3-example-configuration.txt";
inline const quint8 Vch3001DataMemories[] = {0x01, 0x02};

// The example file written by the head's "Write VCH3 Config Data..." action, its dialog answered
// as a user does; the memories then hold what the model makes of the file.
inline QString vch3001WriteExample(Vch3001 &head, ProductSim &sim)
{
    // The file as the build installs it, in the workshop's program folder.
    if (!StagedFiles::install(QLatin1String(ExampleConfigurationFile)))
        return QStringLiteral("The build installed no %1.").arg(QLatin1String(ExampleConfigurationFile));
    const QString file = VCore::programPath(QLatin1String(ExampleConfigurationFile));
    // The configuration headers carry the time they were written: every image's one time.
    auto *rows = qobject_cast<Vch3001Model *>(head.model);
    for (int block = 0; rows && block < 2; ++block) {
        Vch3001ConfigDataHeader *header = rows->configDataHeader(ProductDataHeader::ReadHeader, block);
        if (!header)
            return QStringLiteral("The model has no configuration data header %1.").arg(block);
        header->setTimeSource([] { return qint64(UnitImage::MadeTime); });
    }
    CorvaneTest::ModalAnswerer answer([file](QWidget *modal) {
        auto *dialog = qobject_cast<Vch3001SelectConfigFileDialog *>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        dialog->fileChooser->setFileName(file);
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    head.writeEepromTriggered();
    if (!answer.answered())
        return QStringLiteral("The configuration file dialog did not show.");
    if (!QTest::qWaitFor([&head] { return !head.isFlashRunning(); }, UnitImage::WaitMs))
        return QStringLiteral("The flash run did not end.");
    // The proof is in the memories themselves.
    for (int block = 0; block < 2; ++block) {
        const QByteArray expected = head.model->toEmbedded(Vch3001Model::CommandsDataRow + block);
        if (expected.count(char(0xFF)) == expected.size())
            return QStringLiteral("The example file gives no data for memory %1.").arg(block);
        if (sim.readMemory(0, Vch3001DataMemories[block], 0, expected.size()) != expected)
            return QStringLiteral("Memory %1 does not hold the example data.").arg(block);
    }
    return QString();
}

// Makes fileName the image of a unit of the head.
inline QString vch3001WriteImage(Vch3001 &head, const QString &fileName)
{
    const QString model = head.model->productModel();
    UnitImage::Unit unit;
    unit.header = UnitImage::erasedHeader(model, QStringLiteral("A"));
    unit.settled = [&head] { return !head.isFlashRunning(); };
    unit.programmed = [&head](ProductSim &sim) { return vch3001WriteExample(head, sim); };
    return UnitImage::make(head, unit, fileName);
}

// The tool's command line: one argument, the image file; the head is made as the program makes it.
inline int vch3001ImageMain(int argc, char *argv[], const std::function<Vch3001 *()> &makeHead, const char *usage)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s image.json\n", usage);
        return 2;
    }
    const QString fileName = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    UnitImage::Workshop workshop(QCoreApplication::instance());
    if (!workshop.error().isEmpty())
        return UnitImage::finish(workshop.error());
    std::unique_ptr<Vch3001> head(makeHead());
    head->afterCreated();
    const QString failed = vch3001WriteImage(*head, fileName);
    head.reset();
    return UnitImage::finish(failed);
}

} // namespace Vch3001UnitImage
