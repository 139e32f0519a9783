#include "display/colours_and_fonts.h"

#include "play/settings.h"
#include "rules/rules_state.h"

#include <QFontDatabase>
#include <QString>

#include <array>
#include <utility>

namespace display {

namespace {

struct ColourEntry {
    int index;
    rules::Rgb colour;
};

// The entries the table reads; the others are white.
constexpr std::array<ColourEntry, 6> kPenColours{{
    {1, {255, 63, 63}},     // the won row
    {12, {111, 207, 159}},  // the double-up box's three lines
    {13, {255, 111, 111}},
    {14, {207, 159, 63}},
    {16, {207, 111, 207}},  // the mark of the wager's column
    {20, {255, 255, 255}},  // meter digits
}};

constexpr std::array<rules::Rgb, 6> kDrawColours{{
    {255, 255, 255},  // 0 texts and frames
    {31, 31, 47},     // 1 meter boxes and header cells
    {127, 95, 0},     // 2 odd pay rows (each game sets its own)
    {95, 63, 0},      // 3 even pay rows
    {207, 207, 0},    // 4 the pay table's title
    {207, 207, 0},    // 5 the tutor's best-play mark
}};

struct Substitution {
    const char* name;
    std::array<const char*, 2> standIns;
};

constexpr std::array<Substitution, 4> kSubstitutions{{
    {"System", {"DejaVu Sans", "DejaVu Sans"}},
    {"Verdana", {"DejaVu Sans", "DejaVu Sans"}},
    {"Gill Sans", {"Linux Biolinum O", "DejaVu Sans"}},
    {"Palatino", {"P052", "DejaVu Serif"}},
}};

}  // namespace

void Set_Color()
{
    auto& PenColor = Module1::settings().PenColor;
    auto& DrawColor = Module1::rules().DrawColor;
    for (auto& c : PenColor)
        c = {255, 255, 255};
    for (const ColourEntry& e : kPenColours)
        PenColor[static_cast<std::size_t>(e.index)] = e.colour;
    for (std::size_t i = 0; i < kDrawColours.size(); ++i)
        DrawColor[i] = kDrawColours[i];
    for (std::size_t i = kDrawColours.size(); i < DrawColor.size(); ++i)
        DrawColor[i] = PenColor[20];
}

void Set_TextFont()
{
    Module1::Settings& set = Module1::settings();
    set.DrawTextFont[1] = "Gill Sans";
    set.DrawTextFont[2] = "Verdana";
    set.DrawTextSize[1] = 12;
    set.DrawTextSize[2] = 14;
    set.DrawTextSize[3] = 16;
    set.DrawTextSize[4] = 18;
    set.DrawTextSize[5] = 24;
    set.F_DrawTextItalic = true;
}

void installFontSubstitutions()
{
    for (const Substitution& s : kSubstitutions)
        QFont::insertSubstitutions(s.name, {s.standIns[0], s.standIns[1]});
}

QFont tableFont(std::string_view family, int points, bool italic, bool bold)
{
    QString name = QString::fromUtf8(family.data(), static_cast<int>(family.size()));
    // A family neither installed nor substituted (the settings may name any
    // font) gets the table's default sans rather than whatever Qt picks.
    if (name.isEmpty() || (!QFontDatabase::hasFamily(name) && QFont::substitutes(name).isEmpty()))
        name = "DejaVu Sans";
    QFont font(name);
    font.setPixelSize(points > 0 ? points : 12);
    font.setItalic(italic);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

}  // namespace display
