// How long the table takes to draw: the whole table from the game state
// into the controls' backing images (what a full repaint costs), the pay
// table alone, and the composition of those images into the window as the
// paint events do it. Runs offscreen.

#include "display/colours_and_fonts.h"
#include "display/resources.h"
#include "platform/qt/backdrop_widget.h"
#include "platform/qt/canvas_widget.h"
#include "platform/services.h"
#include "play/ports/ports.h"
#include "play/startup.h"
#include "play/table_state.h"
#include "rules/count_shared.h"
#include "rules/rules_state.h"
#include "ui/mainwindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

namespace {

ui::Mainwindow* window = nullptr;

// A dealt hand with a win on the table, so every layer is drawn.
void setUpTable()
{
    static display::Resources resources("/nonexistent");
    window = new ui::Mainwindow(resources);
    play::ports::ports().display = &window->table();
    Module1::Main();
    window->Event_Open();
    Module1::table().GameStatus = Module1::game_status::WinPending;
    Module1::table().N_Wager = 5;
    Module1::table().N_Win = 20;
    Module1::table().N_Credits = 123456;
    const int hand[] = {0, 1, 14, 27, 40, 5};
    for (int i = 1; i <= 5; ++i)
        Module_Count::shared().D_Cards[i] = hand[i];
    Module1::rules().HRank = 7;
}

void flush()
{
    for (const char* name : {"Canvas2", "Canvas3", "Canvas4", "Canvas5", "Canvas6", "Canvas7"})
        benchmark::DoNotOptimize(window->canvas(name)->image().constBits());
    for (int i = 0; i < 5; ++i)
        benchmark::DoNotOptimize(window->Canvas1(i)->image().constBits());
}

void BM_FullRepaint(benchmark::State& state)
{
    for (auto _ : state) {
        window->repaintTable();
        flush();
    }
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);

void BM_PayTable(benchmark::State& state)
{
    for (auto _ : state) {
        window->Canvas6_Paint();
        benchmark::DoNotOptimize(window->canvas("Canvas6")->image().constBits());
    }
}
BENCHMARK(BM_PayTable)->Unit(benchmark::kMillisecond);

void BM_ComposeWindow(benchmark::State& state)
{
    QImage screen(800, 600, QImage::Format_RGB32);
    for (auto _ : state) {
        window->tableArea()->render(&screen);
        benchmark::DoNotOptimize(screen.constBits());
    }
}
BENCHMARK(BM_ComposeWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    display::installFontSubstitutions();
    setUpTable();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    play::ports::ports() = play::ports::Ports{};
    delete window;
    return 0;
}
