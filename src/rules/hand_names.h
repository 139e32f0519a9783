#pragma once

// The names of the hands the pay table shows, read from the "Hands" file that
// ships beside the program.
//
// Format: one data line per hand-name index, from 0: the name, a comma, and
// a two-letter code ("Royal Flush,RF"). Lines starting with "//" are
// comments and take no index. A line without a comma is a name without a
// code. Data lines beyond index 90 are ignored. A UTF-8 byte-order mark
// before the first line is skipped. A line of more than 1024 bytes, or more
// than 64 KiB before the last name needed, makes the file a damaged one:
// it gives no names, as an unreadable file does, and the rest of it is
// never read.

#include <istream>

namespace Module1 {

// Reads "Hands" from the program's read-only data folder into HS and HSS.
// Without a readable file every name stays empty.
void Set_Hands();

}  // namespace Module1

namespace rules {

// Reads hand names from a stream into Module1::rules().HS and HSS, clearing
// every entry first; reads no more of the stream than the bounds above.
void readHandNames(std::istream& in);

}  // namespace rules
