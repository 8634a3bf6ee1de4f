#include "singleinstance.h"

const char *const SingleInstance::Key = "6F1C3A52-9B4E-4D07-A8C2-35E1B7D90F64";

SingleInstance::SingleInstance(const QString &key) : m_memory(key)
{
}

bool SingleInstance::claim()
{
    // On Linux the block of a run that crashed outlives it. Attaching and detaching removes a
    // block that no process holds any more; one that a running instance holds stays.
    if (m_memory.attach())
        m_memory.detach();
    return m_memory.create(BlockSize, QSharedMemory::ReadWrite);
}
