#pragma once

// SIGTERM, SIGINT and SIGHUP (a session that ends, Ctrl+C in the terminal
// that started the program, a kill from a task manager) end the program the
// way its Quit command does, instead of the process dying with the
// session's credits unsaved: the signal is handed to the event loop, which
// runs the quit it was given. Any event loop will do, so a signal is heard
// also while a message of the start-up is up, before the application's own
// loop runs.

#include <functional>

class QCoreApplication;

namespace platform::qt {

// Call once, after the application object exists. `quit` runs on the
// thread of the event loop, once for every signal.
void quitOnTerminationSignals(QCoreApplication& app, std::function<void()> quit);

}  // namespace platform::qt
