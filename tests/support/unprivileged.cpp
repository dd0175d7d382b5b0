/*
 * Sets the file-system user id to nobody's for the object's life, restoring the previous id
 * afterwards.
 */
#include "support/unprivileged.h"

#include <sys/fsuid.h>
#include <unistd.h>

namespace {
constexpr int nobody = 65534;
}

Unprivileged::Unprivileged()
    : m_previousUid(setfsuid(nobody))
{
}

Unprivileged::~Unprivileged()
{
    setfsuid(m_previousUid);
}
