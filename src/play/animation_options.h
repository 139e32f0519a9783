#pragma once

// The Option menu's switches of the card animations. One object holds them
// for the whole run; they start on, as at start-up.

namespace Module_Animation {

struct Options {
    bool Animation = true;  // card-turn animations
    bool Notice = true;     // teasers before a reveal
    bool Direction = true;  // extra random staging of the teasers
};

// The program's one set.
// (The object itself; reach it through options(), which inlines to it.)
extern Options theOptions;
inline Options& options() { return theOptions; }

}  // namespace Module_Animation
