#pragma once

// SIGTERM, SIGINT and SIGHUP (a session that ends, Ctrl+C in the terminal
// that started the program, a kill from a task manager) end the program the
// way its Quit command does: the windows are asked to close, so the hand is
// settled and the resume file written, instead of the process dying with
// the session's credits unsaved.

class QCoreApplication;

namespace platform::qt {

// Call once, after the application object exists.
void quitOnTerminationSignals(QCoreApplication& app);

}  // namespace platform::qt
