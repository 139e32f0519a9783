#pragma once

// The program's own headers named in angle brackets, each a fault whatever
// layer it names, beside headers of the host, which are not.

#include <play/machine.h>
#include <rules/game_kind.h>

#include <QString>
#include <sys/stat.h>
#include <vector>
