#pragma once

#include <string>

namespace gen {

// Synthesises every sound of the program into the folder as 16-bit mono
// PCM WAV; false when one cannot be written.
bool writeSounds(const std::string& folder);

}  // namespace gen
