/*
 * Keeps a pointer to the installed port and falls back to one shared do-nothing port while it is
 * null.
 */
#include "rules/rules_port.h"

namespace rules {

namespace {

RulesPort& nullPort()
{
    static RulesPort port;
    return port;
}

RulesPort* installed = nullptr;

}  // namespace

RulesPort& rulesPort() { return installed ? *installed : nullPort(); }

void setRulesPort(RulesPort* port) { installed = port; }

}  // namespace rules
