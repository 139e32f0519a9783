/*
 * Default files port: reading the resume state only installs the game through Module1::Set_Games,
 * and the time comes from the local clock.
 */
#include "play/ports/files_port.h"

#include "rules/game_rules.h"

#include <ctime>

namespace play::ports {

void FilesPort::Read_Resume() { Module1::Set_Games(); }

LocalTime FilesPort::now()
{
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

}  // namespace play::ports
