/*
 * Resolves each command port from the installed slots, an empty slot falling back to a default
 * object; the default host also flips the sound.
 */
#include "play/commands/command_ports.h"

#include "play/option_marks.h"
#include "play/settings.h"

namespace play::commands {

void CommandHost::flipSound()
{
    Module1::settings().SoundPlay = !Module1::settings().SoundPlay;
    play::showOptionMark(play::MenuItem::Option_sound);
}

CommandPorts& commandPorts()
{
    static CommandPorts installed;
    return installed;
}

WindowSeams& windowSeams()
{
    static WindowSeams none;
    // Read on every call, so assigning or clearing a slot later takes effect at the next lookup.
    WindowSeams* w = commandPorts().windows;
    return w ? *w : none;
}

CommandHost& commandHost()
{
    static CommandHost none;
    CommandHost* h = commandPorts().host;
    return h ? *h : none;
}

DefaultPaySource& defaultPaySource()
{
    static DefaultPaySource none;
    DefaultPaySource* p = commandPorts().pays;
    return p ? *p : none;
}

}  // namespace play::commands
