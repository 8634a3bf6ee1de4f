#include "idlelinkrequest.h"

#include "cvncom.h"
#include "cvnproduct.h"

IdleLinkRequest::IdleLinkRequest(CvnProduct *product, std::function<void()> run)
    : QObject(product)
    , m_product(product)
    , m_run(std::move(run))
{
}

IdleLinkRequest::~IdleLinkRequest() = default;

// The field write of an edit has finished when this runs (executeCommands returns only then);
// after a read or a write the finished slot of the link is still on the stack.
void IdleLinkRequest::request(const bool &deferred)
{
    m_pending = true;
    if (deferred || m_product->busy)
        QMetaObject::invokeMethod(this, &IdleLinkRequest::runPending, Qt::QueuedConnection);
    else
        runPending();
}

bool IdleLinkRequest::pending() const
{
    return m_pending;
}

void IdleLinkRequest::runPending()
{
    if (!m_pending)
        return;
    if (g_cvnCom && (m_product->busy || g_cvnCom->operationUnderWay())) {
        // Any list's end may be the run's last; its finished step may hand the link straight to
        // the next list of the run (a verify), so busy is looked at again after it. Another
        // road's operation (a flash run, a module run) ends with the link free.
        connect(g_cvnCom, &CvnCom::listFinished, this, &IdleLinkRequest::runPending,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
        connect(g_cvnCom, &CvnCom::operationsEnded, this, &IdleLinkRequest::runPending,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
        return;
    }
    if (g_cvnCom) {
        disconnect(g_cvnCom, &CvnCom::listFinished, this, &IdleLinkRequest::runPending);
        disconnect(g_cvnCom, &CvnCom::operationsEnded, this, &IdleLinkRequest::runPending);
    }
    m_pending = false;
    if (!m_product->connected || !m_run)
        return;
    // The pulse's lists (drive, release, read-backs) go on the line as one operation: nothing of
    // another road comes between them.
    if (g_cvnCom)
        g_cvnCom->beginOperation();
    m_run();
    if (g_cvnCom)
        g_cvnCom->endOperation();
}
