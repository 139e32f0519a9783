/*
 * The cycle command: writes that it is not available and returns exit status 2.
 */
#include "probe.h"

int probeCycle(int kind, std::ostream& out, std::ostream& err)
{
    err << "cycle: not available\n";
    return 2;
}
