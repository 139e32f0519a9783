#pragma once

// The program's windows put together and joined to the play controller: the
// main window with its menu bar, the window host (palettes, small windows,
// the menus' commands and enabling), and the rules' bridge to the
// table's pictures and the Games menu's check marks. It installs the
// table display, the window port, the rules port, the tutor and the
// commands' host and seams, the program's files (unless the caller installed
// files of its own) and the stored default pays, and puts the previous ones
// back when it goes. The sound port is the caller's.

#include <memory>

namespace display {
class Resources;
}

namespace ui {

class FilesWiring;
class Mainwindow;
class MenuBar;
class RulesBridge;
class ToolsWiring;
class TutorWiring;
class WindowHost;

class Program {
public:
    explicit Program(display::Resources& resources);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The start-up of the play controller, then the main window's Open
    // event (with Shift and Alt held, it shows the card palette).
    void start();

    Mainwindow& window() { return *window_; }
    MenuBar& menus() { return *menus_; }
    WindowHost& windows() { return *windows_; }
    FilesWiring& files() { return *files_; }

private:
    struct Previous;
    std::unique_ptr<Previous> previous_;
    std::unique_ptr<Mainwindow> window_;
    std::unique_ptr<TutorWiring> tutor_;
    MenuBar* menus_ = nullptr;  // owned by the window's menu bar
    std::unique_ptr<WindowHost> windows_;
    std::unique_ptr<RulesBridge> rulesBridge_;
    std::unique_ptr<ToolsWiring> tools_;
    std::unique_ptr<FilesWiring> files_;
};

}  // namespace ui
