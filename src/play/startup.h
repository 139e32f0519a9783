#pragma once

// The start-up of the program proper and the application-level menu
// commands.

namespace Module1 {

// The start-up of the whole program, once, from the application's Open
// event: every module's state at its start-up values; hand names, pictures,
// colours, fonts; settings and records; menu texts; options and tutor modes
// with their check marks; the table engine made ready; the text style;
// default pays and the resume state; the first drawing of the pay table and
// the tutor box.
void Main();

}  // namespace Module1

namespace play {

// The application's menu enabling: About, Quit and Show Main Window are
// enabled in every state.
void App_EnableMenuItems();
void App_About();
void App_ShowMainWindow();

}  // namespace play
