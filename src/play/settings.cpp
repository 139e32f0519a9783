#include "play/settings.h"

namespace {

Module1::Settings theSettings;

}  // namespace

Module1::Settings& Module1::settings() { return theSettings; }
