// The menu bar: its seven menus and 103 items with names, captions in both
// languages, Ctrl shortcuts and separators, check marks that only handlers
// set, captions switched by language, the enabling pass, the window port
// over it, and a font that draws the Japanese captions.

#include "display/window_fonts.h"
#include "play/commands/menu_commands.h"
#include "play/commands/menu_enabling.h"
#include "play/menu_texts.h"
#include "play/option_marks.h"
#include "play/ports/ports.h"
#include "play/settings.h"
#include "support/fake_platform.h"
#include "support/menu_item_output.h"
#include "support/qt_test_app.h"
#include "ui/menu_bar.h"
#include "ui/menu_items.h"
#include "ui/menu_window_port.h"

#include <QAction>
#include <QGlyphRun>
#include <QMenu>
#include <QMenuBar>
#include <QRawFont>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

namespace {

using M = play::MenuItem;

// The bar as it must be: one line per menu or item, indented two spaces per
// level: name|Japanese|English|shortcut. A separator is name|-. Items whose
// caption is the same in both languages give it once: name|caption||.
const char* const kOutline = R"(FileMenu|ファイル|File|
  File_Close|閉じる|Close|Ctrl+W
  UntitledMenu19|-
  File_Records|レコード...|Records...|Ctrl+R
  File_Preferences|初期設定...|Preferences...|Ctrl+,
  UntitledMenu17|-
  File_Quit|終了|Quit|Ctrl+Q
EditMenu|編集|Edit|
  EditUndo|取り消し|Undo|Ctrl+Z
  UntitledMenu15|-
  EditCut|カット|Cut|Ctrl+X
  EditCopy|コピー|Copy|Ctrl+C
  EditPaste|ペースト|Paste|Ctrl+V
  EditClear|クリア|Clear|
Game|ゲーム|Games|
  Game_1|Jacks or Better||
  Game_2|Double Bonus||
  Game_3|Triple Bonus Kings or Better||
  Game_4|Double Double Bonus||
  Game_5|Double Double Jackpot||
  Game_6|Triple Double Bonus||
  Game_More|more games...||
    Game_14|Aces and Eights||
    Game_15|Bonus Poker||
    Game_16|Double Double Bonus Plus||
    Game_17|Double Double Quads Bonus||
    UntitledSeparator4|-
    Game_23|9's and 6's Bonus||
  UntitledMenu13|-
  Game_7|Joker Anything||
  Game_8|Joker Wild||
  Game_9|Joker Doubles||
  Game_10|Bonus Joker Doubles||
  Game_more1|more Joker games...||
    Game_18|Joker Wild Kings or Better||
    Game_19|Joker Wild Aces or Better||
    Game_20|Bonus Joker Wild||
  UntitledMenu12|-
  Game_11|Double Jokers||
  Game_21|Bonus Double Jokers||
  Game_22|Joker Wild and Doubles||
  UntitledMenu11|-
  Game_12|Deuces Wild||
  Game_13|Bonus Deuces Wild||
  UntitledSeparator0|-
  Game_BonusDraw|Bonus Draw...||
    Game_b01|Bonus Draw Bonus Poker||
    Game_b02|Bonus Draw Double Bonus||
    Game_b03|Kicker Bonus Draw Quads Bonus||
    UntitledSeparator3|-
    Game_b04|Bonus Draw Joker Wild||
    Game_b05|Bonus Draw Bonus Joker||
    UntitledSeparator1|-
    Game_b06|Bonus Draw Double Jokers||
    UntitledSeparator2|-
    Game_b07|Kicker Bonus Draw Bonus Deuces||
  Game_MultiTimes|Multi-times...||
    Game_m01|Multi-times Joker Poker||
    Game_m02|Multi-times Double Jokers||
  Game_u01|User Defined||
Controlmenu|コントロール|Control|
  Control_Palette|コントロールパレットを表示|Show Control Palette|Ctrl+6
  UntitledMenu10|-
  Control_Mainwindow|メインウインドウを表示|Show Main Window|Ctrl+G
  UntitledMenu9|-
  Control_Insert|クレジット投入|Insert Credits|Ctrl+I
  Control_Clear|クレジットのクリア|Clear Credits|
Tutor|チュータ|Tutor|
  Tutor_DealMode|ディールモード|Deal Mode|
    Tutor_Deal_Random|ランダム|Random|
    Tutor_Deal_Hardhand|近接手|Hard-hand|
  UntitledMenu8|-
  Tutor_ShowEV_off|期待値を表示しない|Don't Show Expected Value|
  Tutor_ShowEV|期待値を表示|Show Expected Value|
  Tutor_ShowEV_beforeDraw|期待値をDraw前に表示|Show Expected Value Before Draw|
  UntitledMenu7|-
  Tutor_ShowBestPlay_off|最適戦略を表示しない|Don't Show Best Play|
  Tutor_ShowBestPlay|最適戦略を表示|Show Best Play|
  Tutor_ShowBestPlay_beforeDraw|最適戦略をDraw前に表示|Show Best Play Before Draw|
  UntitledMenu6|-
  Tutor_Pause_beforeDraw|ミスホールドで遅れ|Delay If Miss|
  Tutor_Stop|ミスホールドで停止|Show Dialog If Miss|
  UntitledMenu5|-
  Tutor_Detail|詳細を表示...|Show Detail...|Ctrl+D
  Tutor_History|履歴を表示...|Show History...|Ctrl+H
Tool|ツール|Tools|
  Tool_Short|ショートセッション...|Short Session Analysis...|
  Tool_Bankruptcy|破産...|Bankruptcy...|
  Tool_GameAnalisys|ゲーム解析...|Game Analysis...|
  UntitledMenu4|-
  Tool_ChangePay|配当の変更...|Change Pay Schedule...|Ctrl+O
  UntitledMenu3|-
  Tool_Background|背景の選択...|Select Background...|
Option|オプション|Option|
  Option_Animation|アニメーション|Animation|Ctrl+M
  Option_sound|サウンド|Sound|Ctrl+S
  Option_PayMusic|ペイミュージック|Pay Music|
  Option_Notice|予告|Notice|
  Option_Direct|演出|Direction|
  UntitledMenu2|-
  Option_showstatics|統計の表示|Show Statics|Ctrl+/
  Option_Clearstatics|統計値のクリア|Clear Statics|
  UntitledMenu1|-
  Option_Auto|自動モード...|Auto Play...|Ctrl+A
  Option_AutoFast|ファーストプレイ...|Auto Fast Play...|Ctrl+F
  Option_VeryFast|ベリーファーストプレイ...|Auto Very Fast Play...|Ctrl+T
  UntitledMenu0|-
  Option_Counter|ゲームカウンタを表示|Show Game Counter|Ctrl+K
  UntitledSeparator|-
  About|Kelvaneについて...|About Kelvane...|
)";

// The check-mark items: the 26 games and the tutor's and options' switches.
// clang-format off
const std::set<M> kMarked{
    M::Game_1, M::Game_2, M::Game_3, M::Game_4, M::Game_5, M::Game_6, M::Game_7, M::Game_8, M::Game_9,
    M::Game_10, M::Game_11, M::Game_12, M::Game_13, M::Game_14, M::Game_15, M::Game_16, M::Game_17,
    M::Game_20, M::Game_21, M::Game_22, M::Game_23, M::Game_b01, M::Game_b02, M::Game_b03, M::Game_m01,
    M::Game_m02, M::Tutor_Deal_Random, M::Tutor_Deal_Hardhand, M::Tutor_ShowEV_off, M::Tutor_ShowEV,
    M::Tutor_ShowEV_beforeDraw, M::Tutor_ShowBestPlay_off, M::Tutor_ShowBestPlay,
    M::Tutor_ShowBestPlay_beforeDraw, M::Tutor_Pause_beforeDraw, M::Tutor_Stop, M::Option_Animation,
    M::Option_sound, M::Option_PayMusic, M::Option_Notice, M::Option_Direct};

// The command items no window handles.
const std::set<M> kUnhandled{M::EditUndo, M::EditCut, M::EditCopy, M::EditPaste, M::EditClear,
                                       M::Game_18, M::Game_19, M::Game_b04, M::Game_b05, M::Game_b06,
                                       M::Game_b07, M::Game_u01, M::Tool_GameAnalisys};
// clang-format on

std::string text(const QString& s) { return s.toStdString(); }

// The built bar written out in the outline's form, in one language.
void writeMenu(const QMenu* menu, int depth, int language, std::ostringstream& out);

// Writes one action as an outline line: two spaces per depth level, then the object name. A
// separator ends at "|-"; any other action adds its shown caption and its shortcut. Because the
// caption is whatever the built bar shows, the language comes from the build, not from the
// argument.
void writeAction(const QAction* a, int depth, int language, std::ostringstream& out)
{
    out << std::string(2 * static_cast<std::size_t>(depth), ' ') << text(a->objectName());
    // Separators are tested before the caption is read, so they come out as "UntitledMenu19|-", as
    // in the outline, with no caption or shortcut fields.
    if (a->isSeparator()) {
        out << "|-\n";
        return;
    }
    // PortableText writes shortcuts as "Ctrl+W" whatever the platform. An action without a
    // shortcut leaves the last field empty, so a heading comes out as "FileMenu|File|" and matches
    // the outline's trailing bar.
    out << '|' << text(a->text()) << '|' << text(a->shortcut().toString(QKeySequence::PortableText)) << '\n';
    // A heading's own line is written before its items, one level deeper: Game_More goes at depth
    // 1, then Game_14 to Game_23 at depth 2.
    if (a->menu())
        writeMenu(a->menu(), depth + 1, language, out);
}

// Walks the menu's actions in their shown order, so the written text also checks the order of the
// items, not just their presence.
void writeMenu(const QMenu* menu, int depth, int language, std::ostringstream& out)
{
    for (const QAction* a : menu->actions())
        writeAction(a, depth, language, out);
}

// The bar's own actions are the seven top-level menus, written at depth 0. The result is compared
// as one string, so any difference fails the whole outline.
std::string builtOutline(const QMenuBar& bar, int language)
{
    std::ostringstream out;
    for (const QAction* a : bar.actions())
        writeAction(a, 0, language, out);
    return out.str();
}

// The expected outline in the same form, in one language.
std::string expectedOutline(int language)
{
    // Builds the same text from kOutline: the leading spaces stay inside the first field, so the
    // indentation passes through unchanged.
    std::istringstream in(kOutline);
    std::ostringstream out;
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> f;
        std::string field;
        std::istringstream parts(line);
        // getline on '|' drops a trailing empty field. "FileMenu|ファイル|File|" gives three fields,
        // and "Game_1|Jacks or Better||" also gives three.
        while (std::getline(parts, field, '|'))
            f.push_back(field);
        // Restores the dropped empty last field, so every item line has four fields: name,
        // Japanese, English and shortcut.
        if (line.back() == '|')
            f.emplace_back();
        // Only a separator line, such as "  UntitledMenu19|-", is left with two fields; it is
        // copied as it stands.
        if (f.size() == 2) {
            out << line << '\n';
            continue;
        }
        // Language 0 takes the Japanese field. Language 1 takes the English one, or falls back to
        // the shared caption when it is empty: "Game_1|Jacks or Better||" in language 1 gives
        // "Jacks or Better".
        const std::string caption = language == 0 || f[2].empty() ? f[1] : f[2];
        out << f[0] << '|' << caption << '|' << f[3] << '\n';
    }
    return out.str();
}

// Every test here makes Qt widgets, so the constructor calls qtApp before any test body runs.
class MenuBarTest : public ::testing::Test {
protected:
    MenuBarTest() { testing_support::qtApp(); }
};

// Each language gets a fresh bar; SCOPED_TRACE tags a failure with the language that produced it.
TEST_F(MenuBarTest, TheBarHoldsEveryMenuAndItemInOrderInBothLanguages)
{
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        QMenuBar bar;
        ui::buildMenuBar(&bar, language);
        EXPECT_EQ(builtOutline(bar, language), expectedOutline(language));
    }
}

// Counts the entries by kind over kMenuEntries and checks the per-entry flags on the way.
TEST_F(MenuBarTest, TheTableCountsAndFlags)
{
    int menus = 0, commands = 0, submenus = 0, separators = 0, handled = 0, shortcuts = 0;
    std::set<std::string> keys;
    std::set<M> marked, unhandled;
    for (const ui::MenuEntry& e : ui::kMenuEntries) {
        switch (e.kind) {
        case ui::MenuEntryKind::Menu: ++menus; break;
        case ui::MenuEntryKind::Command: ++commands; break;
        case ui::MenuEntryKind::Submenu: ++submenus; break;
        case ui::MenuEntryKind::Separator: ++separators; break;
        }
        // Only command entries are checked against the command handler; the main window's own item
        // is the one handled entry the handler does not claim.
        if (e.kind == ui::MenuEntryKind::Command) {
            if (e.handled)
                ++handled;
            else
                unhandled.insert(e.item);
            // The main window handles them all but the application's own.
            EXPECT_EQ(e.handled, play::commands::handlesCommand(e.item) || e.item == M::Control_Mainwindow) << e.name();
        }
        // Each shortcut's text must be new, so two entries sharing a key, say Ctrl+W, fail here.
        // The parent's name must not start with "Game", so no game item carries a shortcut.
        if (e.key) {
            ++shortcuts;
            EXPECT_TRUE(keys.insert(ui::menuEntryShortcut(e)).second) << e.name();
            // ASSERT stops the test before a null parent would be dereferenced on the next line.
            ASSERT_TRUE(e.parent) << e.name();
            EXPECT_FALSE(play::menuItemName(*e.parent).starts_with("Game")) << e.name();
        }
        if (e.checkable)
            marked.insert(e.item);
    }
    // 7 menus + 75 commands + 5 submenus + 23 separators make 110 entries, the same count the next
    // test requires of kMenuItemCount.
    EXPECT_EQ(menus, 7);
    EXPECT_EQ(commands, 75);
    EXPECT_EQ(submenus, 5);
    EXPECT_EQ(separators, 23);
    // 62 handled plus the 13 entries of kUnhandled make the 75 commands, so every command is
    // either handled or listed there.
    EXPECT_EQ(handled, 62);
    // The 21 are the four File keys, the four Edit keys, three Control, two Tutor, one Tools and
    // seven Option keys from the outline.
    EXPECT_EQ(shortcuts, 21);
    // kMarked holds 26 games, 10 tutor switches and 5 option switches: 41 items.
    EXPECT_EQ(marked, kMarked);
    EXPECT_EQ(unhandled, kUnhandled);
    EXPECT_EQ(ui::menuEntry(M::File_Quit).role, ui::MenuRole::Quit);
}

TEST_F(MenuBarTest, TheMenuAndEnablingTablesCoverEveryItem)
{
    // The menu table holds every item once, in the items' own order.
    ASSERT_EQ(ui::kMenuEntries.size(), play::kMenuItemCount);
    std::map<M, int> inMenus;
    for (std::size_t i = 0; i < ui::kMenuEntries.size(); ++i) {
        const ui::MenuEntry& e = ui::kMenuEntries[i];
        // An entry's position equals its item's index, and menuEntry returns the table's own entry
        // rather than another equal one, so a lookup can index the table directly.
        EXPECT_EQ(play::menuItemIndex(e.item), i) << e.name();
        ++inMenus[e.item];
        EXPECT_EQ(&ui::menuEntry(e.item), &e) << e.name();
    }
    // Together with the size check above, a count of one for every item means no item is missing
    // or repeated.
    for (M item : play::allMenuItems())
        EXPECT_EQ(inMenus[item], 1) << item;

    // The enabling pass sets every command item and submenu heading once;
    // the menus themselves and the separators it leaves to the window.
    std::map<M, int> enabling;
    // Counts how many enabling entries name each item; a duplicate would show as 2.
    for (const play::commands::EnablingEntry& entry : play::commands::kEnablingTable)
        ++enabling[entry.item];
    for (const ui::MenuEntry& e : ui::kMenuEntries) {
        // Commands and submenu headings need exactly one enabling entry; menus and separators must
        // have none.
        const bool set = e.kind == ui::MenuEntryKind::Command || e.kind == ui::MenuEntryKind::Submenu;
        EXPECT_EQ(enabling[e.item], set ? 1 : 0) << e.name();
    }

    // A mark outside the Games menu shows an option held in state, and each
    // option has an item that carries a mark.
    const std::set<M> options(play::kOptionItems.begin(), play::kOptionItems.end());
    // Equal sizes mean kOptionItems holds no item twice.
    EXPECT_EQ(options.size(), play::kOptionItems.size());
    for (const ui::MenuEntry& e : ui::kMenuEntries) {
        if (e.checkable) {
            // EXPECT_NE on two bools acts as an exclusive or: each checkable entry must be either
            // an option or an item with a game kind, never both and never neither.
            EXPECT_NE(options.count(e.item) == 1, play::gameKindOfItem(e.item) != 0) << e.name();
        }
    }
    // The converse: an option whose item could not show a mark fails here.
    for (M item : options)
        EXPECT_TRUE(ui::menuEntry(item).checkable) << item;
}

TEST_F(MenuBarTest, EveryNameReachesOneActionAndShortcutsAreCtrlKeys)
{
    QMenuBar bar;
    // The bar is built in English here; names and shortcuts do not depend on the language.
    ui::MenuBar* menus = ui::buildMenuBar(&bar, 1);
    for (const ui::MenuEntry& e : ui::kMenuEntries) {
        QAction* a = menus->item(e.item);
        ASSERT_NE(a, nullptr) << e.name();
        EXPECT_EQ(text(a->objectName()), e.name());
        // findChildren searches every action below the bar, so a count of one proves the name is
        // unique across all menus, not just within one.
        EXPECT_EQ(bar.findChildren<QAction*>(a->objectName()).size(), 1) << e.name();
        const bool opens = e.kind == ui::MenuEntryKind::Menu || e.kind == ui::MenuEntryKind::Submenu;
        // Only Menu and Submenu entries open a menu; commands and separators must return null.
        EXPECT_EQ(menus->menu(e.item) != nullptr, opens) << e.name();
    }
    EXPECT_EQ(menus->item(M::Option_showstatics)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Slash));
    EXPECT_EQ(menus->item(M::File_Preferences)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Comma));
    EXPECT_EQ(menus->item(M::Control_Palette)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_6));
    ASSERT_NE(menus->menu(M::Game_BonusDraw), nullptr);
    // Ten actions: the seven Bonus Draw games and the three separators between them.
    EXPECT_EQ(menus->menu(M::Game_BonusDraw)->actions().size(), 10);
}

TEST_F(MenuBarTest, ChoosingAnItemSendsItsNameAndLeavesTheMarkToTheHandler)
{
    QMenuBar bar;
    ui::MenuBar* menus = ui::buildMenuBar(&bar, 0);
    std::vector<M> sent;
    // Records each item sent by the command signal, in order.
    QObject::connect(menus, &ui::MenuBar::command, [&](M item) { sent.push_back(item); });

    // The mark is set first, so the trigger below is the only thing that could change it.
    menus->setChecked(M::Tutor_Stop, true);
    menus->item(M::Tutor_Stop)->trigger();
    // A checkable action triggered would toggle its own check; it stays checked here, so only
    // setChecked, as a handler calls it, changes a mark.
    EXPECT_TRUE(menus->isChecked(M::Tutor_Stop));
    EXPECT_TRUE(menus->item(M::Tutor_Stop)->isChecked());
    menus->item(M::Tutor_ShowEV)->trigger();
    // The unmarked item stays unmarked after its trigger.
    EXPECT_FALSE(menus->isChecked(M::Tutor_ShowEV));
    EXPECT_FALSE(menus->item(M::Tutor_ShowEV)->isChecked());
    menus->item(M::File_Quit)->trigger();
    // Every trigger sends its item, whether the item is marked or not, in the order of the
    // triggers.
    EXPECT_EQ(sent, (std::vector<M>{M::Tutor_Stop, M::Tutor_ShowEV, M::File_Quit}));

    // Items without a mark never get one.
    menus->setChecked(M::File_Quit, true);
    // File_Quit is not checkable, so setChecked on it changes neither the menu bar's answer nor
    // the action's.
    EXPECT_FALSE(menus->isChecked(M::File_Quit));
    EXPECT_FALSE(menus->item(M::File_Quit)->isChecked());
}

TEST_F(MenuBarTest, TheLanguageSwitchesAtRunTimeAndKeepsAShownPalettesCaption)
{
    QMenuBar bar;
    ui::MenuBar* menus = ui::buildMenuBar(&bar, 0);
    // Sets the Japanese caption of the palette's hide state, as shown while the palette is open.
    menus->setCaption(M::Control_Palette, play::kHideControlPalette.japanese);
    menus->setLanguage(1);
    // Switching the language translates the caption the item has now, and does not go back to the
    // built "Show Control Palette".
    EXPECT_EQ(menus->caption(M::Control_Palette), "Hide Control Palette");
    EXPECT_EQ(menus->caption(M::Option_Counter), "Show Game Counter");
    EXPECT_EQ(menus->caption(M::About), "About Kelvane...");
    // A caption shared by both languages stays the same in English.
    EXPECT_EQ(menus->caption(M::Game_More), "more games...");
    EXPECT_EQ(menus->caption(M::Tutor_Stop), "Show Dialog If Miss");
    menus->setLanguage(0);
    // Switching back still keeps the hide caption, now in Japanese.
    EXPECT_EQ(menus->caption(M::Control_Palette), QString::fromUtf8("コントロールパレットを隠す"));
    EXPECT_EQ(menus->caption(M::About), QString::fromUtf8("Kelvaneについて..."));
}

TEST_F(MenuBarTest, TheEnablingPassStartsFromEachItemsFlagThenAsksTheHooks)
{
    QMenuBar bar;
    ui::MenuBar* menus = ui::buildMenuBar(&bar, 1);
    // Without hooks nothing is touched.
    menus->EnableMenuItems();
    EXPECT_TRUE(menus->isEnabled(M::File_Close));

    int runs = 0;
    // The returned id is the handle removeEnablingHook takes below.
    const int id = menus->addEnablingHook([&](ui::MenuBar& m) {
        ++runs;
        m.setEnabled(M::File_Close, true);
    });
    menus->EnableMenuItems();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(menus->isEnabled(M::File_Close));
    // With a hook present, each item first takes its own flag: File_Records off, File_Quit on,
    // Game_18 on though no window handles it, EditCopy off. Then the hook enables File_Close.
    EXPECT_FALSE(menus->isEnabled(M::File_Records));  // no automatic enabling
    EXPECT_TRUE(menus->isEnabled(M::File_Quit));      // automatic enabling
    EXPECT_TRUE(menus->isEnabled(M::Game_18));
    EXPECT_FALSE(menus->isEnabled(M::EditCopy));

    // Opening a menu runs the pass.
    emit menus->menu(M::Option)->aboutToShow();
    EXPECT_EQ(runs, 2);
    menus->removeEnablingHook(id);
    // After the hook is removed, the same signal no longer reaches it and the count stays 2.
    emit menus->menu(M::Option)->aboutToShow();
    EXPECT_EQ(runs, 2);
}

TEST_F(MenuBarTest, ThePlayControllerReachesTheItemsThroughTheWindowPort)
{
    testing_support::FakePlatform platform;
    QMenuBar bar;
    ui::MenuBar* menus = ui::buildMenuBar(&bar, 0);
    ui::MenuWindowPort port(*menus);
    // The ports are saved here and restored at the end, so later tests do not reach a port that
    // pointed at this test's local menus.
    const play::ports::Ports previous = play::ports::ports();
    play::ports::ports().window = &port;

    // Set_Menu_Language reads P_Menu_Language and recaptions the bar through the window port. The
    // whole outline is compared after each switch.
    Module1::settings().P_Menu_Language = 1;
    Module1::Set_Menu_Language();
    EXPECT_EQ(builtOutline(bar, 1), expectedOutline(1));
    Module1::settings().P_Menu_Language = 0;
    Module1::Set_Menu_Language();
    EXPECT_EQ(builtOutline(bar, 0), expectedOutline(0));

    // Marks and enabling set through the port land on the same MenuBar that the test built.
    play::ports::window().setChecked(M::Tutor_Stop, true);
    EXPECT_TRUE(menus->isChecked(M::Tutor_Stop));
    EXPECT_TRUE(menus->item(M::Tutor_Stop)->isChecked());
    play::ports::window().setEnabled(M::Tutor_History, false);
    EXPECT_FALSE(menus->isEnabled(M::Tutor_History));
    play::ports::ports() = previous;
}

// The family of the face that draws `text` in the menus' font.
std::set<std::string> facesDrawing(const QString& s)
{
    // Lays the string out as one line in the menu font. Each glyph run carries the face that drew
    // it, so a string needing a fallback face gives more than one family.
    QTextLayout layout(s, display::menuFont());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    std::set<std::string> faces;
    for (const QGlyphRun& run : layout.glyphRuns())
        faces.insert(text(run.rawFont().familyName()));
    return faces;
}

TEST_F(MenuBarTest, JapaneseCaptionsAreDrawnWithAJapaneseFace)
{
    // Kanji take their Japanese forms only from the Japanese face; a Chinese
    // one would be picked by a plain fallback.
    EXPECT_EQ(facesDrawing(QString::fromUtf8("最適戦略を表示")), std::set<std::string>{"Noto Sans CJK JP"});
    // Latin text is drawn by DejaVu Sans alone, so the Japanese face does not take over plain
    // captions.
    EXPECT_EQ(facesDrawing("Show Best Play"), std::set<std::string>{"DejaVu Sans"});
    QMenuBar bar;
    ui::MenuBar* menus = ui::buildMenuBar(&bar, 0);
    // Both the menu and the bar must list the Japanese face among their families, so the captions
    // drawn in them reach it.
    EXPECT_TRUE(menus->menu(M::Tutor)->font().families().contains("Noto Sans CJK JP"));
    EXPECT_TRUE(bar.font().families().contains("Noto Sans CJK JP"));
}

}  // namespace
