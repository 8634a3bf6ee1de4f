#pragma once

#include "productdataheader.h"
#include "va17001_export.h"

#ifndef Q_MOC_RUN
#include <QList>
#endif

class Va17MessageHeader;

// The VA17-001's product data header: the 56-byte header with the headers of the three
// messages (flash devices 0-2) attached; its report adds a table of the messages. The message
// headers are filled by the message operations, never from the product header's image.
class VA17001_EXPORT Va17001DataHeader : public ProductDataHeader
{
    Q_OBJECT

public:
    static constexpr int MessageCount = 3;

    explicit Va17001DataHeader(QObject *parent = nullptr);

    bool isValid() const override;
    int size() const override;
    QTextStream &output(QTextStream &stream) const override;
    int blockSize() const override;

    QList<Va17MessageHeader *> messageHeaders;
};
