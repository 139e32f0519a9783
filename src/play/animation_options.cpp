#include "play/animation_options.h"

namespace {

Module_Animation::Options theOptions;

}  // namespace

Module_Animation::Options& Module_Animation::options() { return theOptions; }
