/*
 * Keeps one shared Seams object, built on the first call.
 */
#include "platform/seams.h"

namespace vex {

Seams &seams()
{
    static Seams s;
    return s;
}

} // namespace vex
