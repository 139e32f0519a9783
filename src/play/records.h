#pragma once

// The ten best records and the two running streaks. The files layer reads
// and writes the records file ("Records", one line per record in the order
// below); play updates five of them the moment they are beaten and has the
// file written at once through the files port. One object holds them for
// the whole run; `Module_Records::records() = {}` puts the start-up values
// back.

#include <array>
#include <string>

namespace Module_Records {

// A record: [0] the value as decimal text, [1] the date stamp it was set.
using Record = std::array<std::string, 2>;

struct Records {
    Record MaxWins_MainorFG;        // line 1, play: best win of a hand without a double-up
    Record MaxInt_FG;               // line 2
    Record MinInt_FG;               // line 3
    Record MaxTimes_SeqHits;        // line 4, play: longest run of hits
    Record MaxTimes_SeqNonHits;     // line 5, play: longest run without a hit
    Record MaxInt_Jackpot;          // line 6
    Record MinInt_Jackpot;          // line 7
    Record MaxWins_Doublegame;      // line 8, play: best win collected after a double-up
    Record MaxSucceeds_Doublegame;  // line 9, play: the double-up counter at such a collect
    Record MaxTimes_FG;             // line 10

    // Running streaks of finished hands with and without a hit; not saved.
    int R_Times_SeqHits = 0;
    int R_Times_SeqNonHits = 0;
};

// The program's one set of records.
// (The object itself; reach it through records(), which inlines to it.)
extern Records theRecords;
inline Records& records() { return theRecords; }

}  // namespace Module_Records

namespace play::ports {
struct LocalTime;
}

namespace play {

// The record date stamp: "year/month/day  hour:minute:second", numbers
// without leading zeros ("2024/3/7  7:5:3").
std::string recordDateStamp(const ports::LocalTime& t);

// The value of a record as a number: its leading decimal number, 0 for
// text that does not start with one.
double recordValue(const std::string& text);

// Sets the record to value with the current date stamp and has the records
// file written, when its stored value is strictly below value. True when
// the record was beaten.
bool updateRecord(Module_Records::Record& record, long long value);

}  // namespace play
