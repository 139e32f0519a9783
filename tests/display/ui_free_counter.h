#pragma once

// A stand-in for the Game Counter palette: its white window and canvas,
// the canvas first painted in a colour no drawing uses.

#include "display/table.h"
#include "platform/qt/backdrop_widget.h"
#include "platform/qt/canvas_widget.h"

#include <memory>

namespace display_test {

struct CounterFixture {
    explicit CounterFixture(display::Table& t) : table(t)
    {
        window->setBackColor(Qt::white);
        canvas->painter().fillRect(0, 0, 120, 20, QColor(1, 2, 3));
        controls.window = window.get();
        controls.canvas = canvas;
        table.setCounter(&controls);
    }
    ~CounterFixture() { table.setCounter(nullptr); }

    display::Table& table;
    std::unique_ptr<platform::qt::BackdropWidget> window =
        std::make_unique<platform::qt::BackdropWidget>(nullptr, QSize(160, 75));
    platform::qt::CanvasWidget* canvas = new platform::qt::CanvasWidget(window.get(), QRect(20, 40, 120, 20));
    display::CounterControls controls;
};

}  // namespace display_test
