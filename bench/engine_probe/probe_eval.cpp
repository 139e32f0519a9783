/*
 * The eval command, passed whole to rules::runEvalProbe with the kind and all three streams.
 */
#include "probe.h"

#include "rules/probe_eval.h"

int probeEval(int kind, std::istream& in, std::ostream& out, std::ostream& err)
{
    return rules::runEvalProbe(kind, in, out, err);
}
