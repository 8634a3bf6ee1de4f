#pragma once

#include "cvnproduct_export.h"

#ifndef Q_MOC_RUN
#include <QObject>
#endif

#include <functional>

class CvnProduct;

// Work a product sends straight to its link, outside the command lists (a relay pulse): asked
// for at any time, it runs once no list of the product is in flight, and only while the product
// is connected. It waits, too, while anything else holds the product link, and holds it while
// it runs.
class CVNPRODUCT_EXPORT IdleLinkRequest : public QObject
{
    Q_OBJECT

public:
    IdleLinkRequest(CvnProduct *product, std::function<void()> run);
    ~IdleLinkRequest() override;

    // From a finished slot of the link (deferred) it waits for the next pass of the event loop;
    // while a list runs, for that list's end; else it runs now.
    void request(const bool &deferred);
    // True while the work waits for the link.
    bool pending() const;

private slots:
    void runPending();

private:
    CvnProduct *m_product;
    std::function<void()> m_run;
    bool m_pending = false;
};
