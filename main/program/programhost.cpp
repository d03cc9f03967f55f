#include "main/program/programhost.h"

namespace {
// Like qApp: the one application object, known while it lives.
ProgramHost *g_host = nullptr;
}

ProgramHost *ProgramHost::current() { return g_host; }

ProgramHost::ProgramHost()
    : m_previous(g_host)
{
    g_host = this;
}

ProgramHost::~ProgramHost()
{
    if (g_host == this)
        g_host = m_previous;
}
