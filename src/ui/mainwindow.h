#pragma once

// The main window: the game table of 800 x 600 with the pay table at the
// top, the five cards in the middle and, along the bottom, the meters with
// their captions, the message strip, the tutor box and the instruction
// line. Every visible control but the labels is a canvas with a backing image
// that the table display draws into.

#include "display/table.h"
#include "display/table_controls.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

class QLabel;
class QMenuBar;
class QPushButton;
class QTimer;

namespace platform::qt {
class BackdropWidget;
class CanvasWidget;
}  // namespace platform::qt

namespace ui {

class Mainwindow final : public QMainWindow {
public:
    explicit Mainwindow(display::Resources& resources);
    ~Mainwindow() override;

    // ===== The window's events, handlers and controls by the game's names =====

    // --- the window's layout and events
    // Gives the window its menu bar (the window takes it; null: none). The
    // window keeps its table at 800 x 600 and grows by the bar's height.
    void Layout(QMenuBar* menu);
    // After the start-up: the settings' background colour and picture, then
    // the whole table drawn from the game state.
    void Event_Open();
    // The table's keys (holds and commands); true when the key was taken.
    bool Event_KeyDown(const QString& text);

    // --- paint handlers: each redraws its control from the game state
    void Canvas1_Paint();
    void Canvas2_Paint();
    void Canvas3_Paint();
    void Canvas4_Paint();
    void Canvas5_Paint();
    void Canvas6_Paint();
    void Canvas7_Paint();

    // --- control handlers
    void Canvas1_MouseDown(int i);
    void Canvas2_MouseDown();
    void Canvas3_MouseDown();
    void Canvas4_MouseDown();
    void Canvas5_MouseDown();
    void Canvas6_MouseDown();
    void PushButton1_Action();  // the Return key
    void PushButton2_Action();  // the Escape key
    void Timer1_Action();

    // --- the controls (ui/main_layout.h says which is what)
    platform::qt::CanvasWidget* Canvas1(int i) { return cards_.at(static_cast<std::size_t>(i)); }
    QPushButton* PushButton1() { return pushButton1_; }
    QPushButton* PushButton2() { return pushButton2_; }
    QTimer* Timer1() { return timer1_; }

    // ===== This program's own helpers ===========================================

    // The table display drawing on this window's controls.
    display::Table& table() { return *table_; }

    // Shows the card palette; run by the window's opening when Shift and
    // Alt are held at that moment (nothing until a palette is attached).
    std::function<void()> showCardPalette;

    // Every paint handler, as after the window's background has changed.
    void repaintTable();

    // The table behind the controls, and any control by its name.
    platform::qt::BackdropWidget* tableArea() { return area_; }
    platform::qt::CanvasWidget* canvas(const std::string& name) const;
    QLabel* label(const std::string& name, int index) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Every way of quitting ends here: the hand is settled and the resume
    // file written once. While a step, a run or the start-up is under way
    // the close waits for its end, which comes at once: nothing waits for
    // the clock any more, and the messages and dialogs open are closed.
    void closeEvent(QCloseEvent* event) override;
    // The Quit key while a dialog or a message has the keyboard.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    // After a click, a key or a tick: the menus follow the game at once.
    void inputHandled();
    // What the window system does before a paint: the canvas back to the
    // window's look behind it.
    void eraseCanvas(platform::qt::CanvasWidget* c);

    platform::qt::BackdropWidget* area_ = nullptr;
    std::array<platform::qt::CanvasWidget*, 5> cards_{};
    std::map<std::string, platform::qt::CanvasWidget*> canvases_;
    std::map<std::pair<std::string, int>, QLabel*> labels_;
    QPushButton* pushButton1_ = nullptr;
    QPushButton* pushButton2_ = nullptr;
    QTimer* timer1_ = nullptr;
    // Asks the close again while it waits for a step or a run to end.
    QTimer* closeAgain_ = nullptr;
    std::unique_ptr<display::Table> table_;
};

}  // namespace ui
