#pragma once

// The Game Counter palette: a small floating window that shows the number
// of games played since the statistics were last cleared.

#include "display/table_controls.h"

#include <QWidget>

namespace display {
class Table;
}

namespace ui {

class CounterPalette final : public QWidget {
public:
    CounterPalette(QWidget* owner, display::Table& table);
    ~CounterPalette() override;

    // Shows or hides the palette, with Module1::table().F_ShowCounter.
    void setShown(bool shown);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    display::Table& table_;
    display::CounterControls controls_;
};

}  // namespace ui
