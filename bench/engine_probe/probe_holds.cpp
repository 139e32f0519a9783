/*
 * The holds command: writes that it is not available and returns exit status 2.
 */
#include "probe.h"

int probeHolds(int kind, std::istream& in, std::ostream& out, std::ostream& err)
{
    err << "holds: not available\n";
    return 2;
}
