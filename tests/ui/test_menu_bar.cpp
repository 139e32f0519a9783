// The menu bar: its seven menus and 103 items with names, captions in both
// languages, Ctrl shortcuts and separators, check marks that only handlers
// set, captions switched by language, the enabling pass, the window port
// over it, and a font that draws the Japanese captions.

#include "display/window_fonts.h"
#include "play/menu_texts.h"
#include "play/ports/ports.h"
#include "play/settings.h"
#include "support/fake_platform.h"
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

#include <set>
#include <sstream>

namespace {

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
const std::set<std::string> kMarked{
    "Game_1", "Game_2", "Game_3", "Game_4", "Game_5", "Game_6", "Game_7", "Game_8", "Game_9",
    "Game_10", "Game_11", "Game_12", "Game_13", "Game_14", "Game_15", "Game_16", "Game_17",
    "Game_20", "Game_21", "Game_22", "Game_23", "Game_b01", "Game_b02", "Game_b03", "Game_m01",
    "Game_m02", "Tutor_Deal_Random", "Tutor_Deal_Hardhand", "Tutor_ShowEV_off", "Tutor_ShowEV",
    "Tutor_ShowEV_beforeDraw", "Tutor_ShowBestPlay_off", "Tutor_ShowBestPlay",
    "Tutor_ShowBestPlay_beforeDraw", "Tutor_Pause_beforeDraw", "Tutor_Stop", "Option_Animation",
    "Option_sound", "Option_PayMusic", "Option_Notice", "Option_Direct"};

// The command items no window handles.
const std::set<std::string> kUnhandled{"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear",
                                       "Game_18", "Game_19", "Game_b04", "Game_b05", "Game_b06",
                                       "Game_b07", "Game_u01", "Tool_GameAnalisys"};
// clang-format on

std::string text(const QString& s) { return s.toStdString(); }

// The built bar written out in the outline's form, in one language.
void writeMenu(const QMenu* menu, int depth, int language, std::ostringstream& out);

void writeAction(const QAction* a, int depth, int language, std::ostringstream& out)
{
    out << std::string(2 * static_cast<std::size_t>(depth), ' ') << text(a->objectName());
    if (a->isSeparator()) {
        out << "|-\n";
        return;
    }
    out << '|' << text(a->text()) << '|' << text(a->shortcut().toString(QKeySequence::PortableText)) << '\n';
    if (a->menu())
        writeMenu(a->menu(), depth + 1, language, out);
}

void writeMenu(const QMenu* menu, int depth, int language, std::ostringstream& out)
{
    for (const QAction* a : menu->actions())
        writeAction(a, depth, language, out);
}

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
    std::istringstream in(kOutline);
    std::ostringstream out;
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> f;
        std::string field;
        std::istringstream parts(line);
        while (std::getline(parts, field, '|'))
            f.push_back(field);
        if (line.back() == '|')
            f.emplace_back();
        if (f.size() == 2) {
            out << line << '\n';
            continue;
        }
        const std::string caption = language == 0 || f[2].empty() ? f[1] : f[2];
        out << f[0] << '|' << caption << '|' << f[3] << '\n';
    }
    return out.str();
}

class MenuBarTest : public ::testing::Test {
protected:
    MenuBarTest() { testing_support::qtApp(); }
};

TEST_F(MenuBarTest, TheBarHoldsEveryMenuAndItemInOrderInBothLanguages)
{
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        QMenuBar bar;
        ui::buildMenuBar(&bar, language);
        EXPECT_EQ(builtOutline(bar, language), expectedOutline(language));
    }
}

TEST_F(MenuBarTest, TheTableCountsAndFlags)
{
    int menus = 0, commands = 0, submenus = 0, separators = 0, handled = 0, shortcuts = 0;
    std::set<std::string> names, keys, marked, unhandled;
    for (const ui::MenuEntry& e : ui::kMenuEntries) {
        EXPECT_TRUE(names.insert(std::string(e.name)).second) << e.name;
        switch (e.kind) {
        case ui::MenuEntryKind::Menu: ++menus; break;
        case ui::MenuEntryKind::Command: ++commands; break;
        case ui::MenuEntryKind::Submenu: ++submenus; break;
        case ui::MenuEntryKind::Separator: ++separators; break;
        }
        if (e.kind == ui::MenuEntryKind::Command) {
            if (e.handled)
                ++handled;
            else
                unhandled.insert(std::string(e.name));
        }
        if (e.key) {
            ++shortcuts;
            EXPECT_TRUE(keys.insert(ui::menuEntryShortcut(e)).second) << e.name;
            EXPECT_NE(e.parent.substr(0, 4), "Game") << e.name;
        }
        if (e.checkable)
            marked.insert(std::string(e.name));
    }
    EXPECT_EQ(menus, 7);
    EXPECT_EQ(commands, 75);
    EXPECT_EQ(submenus, 5);
    EXPECT_EQ(separators, 23);
    EXPECT_EQ(handled, 62);
    EXPECT_EQ(shortcuts, 21);
    EXPECT_EQ(marked, kMarked);
    EXPECT_EQ(unhandled, kUnhandled);

    // The game each game item selects is the number in its name, or 31..33,
    // 41, 42 for the bonus-draw and multi-times items.
    EXPECT_EQ(ui::findMenuEntry("Game_17")->gameKind, 17);
    EXPECT_EQ(ui::findMenuEntry("Game_b03")->gameKind, 33);
    EXPECT_EQ(ui::findMenuEntry("Game_m02")->gameKind, 42);
    EXPECT_EQ(ui::findMenuEntry("Game_18")->gameKind, 0);
    EXPECT_EQ(ui::findMenuEntry("File_Quit")->role, ui::MenuRole::Quit);
    EXPECT_EQ(ui::findMenuEntry("nothing"), nullptr);
}

TEST_F(MenuBarTest, EveryNameReachesOneActionAndShortcutsAreCtrlKeys)
{
    QMenuBar bar;
    ui::MenuBar* menus = ui::buildMenuBar(&bar, 1);
    for (const ui::MenuEntry& e : ui::kMenuEntries) {
        QAction* a = menus->item(e.name);
        ASSERT_NE(a, nullptr) << e.name;
        EXPECT_EQ(text(a->objectName()), e.name);
        EXPECT_EQ(bar.findChildren<QAction*>(a->objectName()).size(), 1) << e.name;
    }
    EXPECT_EQ(menus->item("Option_showstatics")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Slash));
    EXPECT_EQ(menus->item("File_Preferences")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Comma));
    EXPECT_EQ(menus->item("Control_Palette")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_6));
    EXPECT_EQ(menus->item("nothing"), nullptr);
    ASSERT_NE(menus->menu("Game_BonusDraw"), nullptr);
    EXPECT_EQ(menus->menu("Game_BonusDraw")->actions().size(), 10);
}

TEST_F(MenuBarTest, ChoosingAnItemSendsItsNameAndLeavesTheMarkToTheHandler)
{
    QMenuBar bar;
    ui::MenuBar* menus = ui::buildMenuBar(&bar, 0);
    std::vector<std::string> sent;
    QObject::connect(menus, &ui::MenuBar::command, [&](const QString& n) { sent.push_back(text(n)); });

    menus->setChecked("Tutor_Stop", true);
    menus->item("Tutor_Stop")->trigger();
    EXPECT_TRUE(menus->isChecked("Tutor_Stop"));
    EXPECT_TRUE(menus->item("Tutor_Stop")->isChecked());
    menus->item("Tutor_ShowEV")->trigger();
    EXPECT_FALSE(menus->isChecked("Tutor_ShowEV"));
    EXPECT_FALSE(menus->item("Tutor_ShowEV")->isChecked());
    menus->item("File_Quit")->trigger();
    EXPECT_EQ(sent, (std::vector<std::string>{"Tutor_Stop", "Tutor_ShowEV", "File_Quit"}));

    // Items without a mark never get one.
    menus->setChecked("File_Quit", true);
    EXPECT_FALSE(menus->isChecked("File_Quit"));
    EXPECT_FALSE(menus->item("File_Quit")->isChecked());
}

TEST_F(MenuBarTest, TheLanguageSwitchesAtRunTimeAndKeepsAShownPalettesCaption)
{
    QMenuBar bar;
    ui::MenuBar* menus = ui::buildMenuBar(&bar, 0);
    menus->setCaption("Control_Palette", play::kHideControlPalette.japanese);
    menus->setLanguage(1);
    EXPECT_EQ(menus->caption("Control_Palette"), "Hide Control Palette");
    EXPECT_EQ(menus->caption("Option_Counter"), "Show Game Counter");
    EXPECT_EQ(menus->caption("About"), "About Kelvane...");
    EXPECT_EQ(menus->caption("Game_More"), "more games...");
    EXPECT_EQ(menus->caption("Tutor_Stop"), "Show Dialog If Miss");
    menus->setLanguage(0);
    EXPECT_EQ(menus->caption("Control_Palette"), QString::fromUtf8("コントロールパレットを隠す"));
    EXPECT_EQ(menus->caption("About"), QString::fromUtf8("Kelvaneについて..."));
}

TEST_F(MenuBarTest, TheEnablingPassStartsFromEachItemsFlagThenAsksTheHooks)
{
    QMenuBar bar;
    ui::MenuBar* menus = ui::buildMenuBar(&bar, 1);
    // Without hooks nothing is touched.
    menus->EnableMenuItems();
    EXPECT_TRUE(menus->isEnabled("File_Close"));

    int runs = 0;
    const int id = menus->addEnablingHook([&](ui::MenuBar& m) {
        ++runs;
        m.setEnabled("File_Close", true);
    });
    menus->EnableMenuItems();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(menus->isEnabled("File_Close"));
    EXPECT_FALSE(menus->isEnabled("File_Records"));  // no automatic enabling
    EXPECT_TRUE(menus->isEnabled("File_Quit"));      // automatic enabling
    EXPECT_TRUE(menus->isEnabled("Game_18"));
    EXPECT_FALSE(menus->isEnabled("EditCopy"));

    // Opening a menu runs the pass.
    emit menus->menu("Option")->aboutToShow();
    EXPECT_EQ(runs, 2);
    menus->removeEnablingHook(id);
    emit menus->menu("Option")->aboutToShow();
    EXPECT_EQ(runs, 2);
}

TEST_F(MenuBarTest, ThePlayControllerReachesTheItemsThroughTheWindowPort)
{
    testing_support::FakePlatform platform;
    QMenuBar bar;
    ui::MenuBar* menus = ui::buildMenuBar(&bar, 0);
    ui::MenuWindowPort port(*menus);
    const play::Ports previous = play::ports();
    play::ports().window = &port;

    Module1::settings().P_Menu_Language = 1;
    Module1::Set_Menu_Language();
    EXPECT_EQ(builtOutline(bar, 1), expectedOutline(1));
    Module1::settings().P_Menu_Language = 0;
    Module1::Set_Menu_Language();
    EXPECT_EQ(builtOutline(bar, 0), expectedOutline(0));

    play::window().setChecked("Tutor_Stop", true);
    EXPECT_TRUE(play::window().isChecked("Tutor_Stop"));
    EXPECT_TRUE(menus->item("Tutor_Stop")->isChecked());
    play::window().setEnabled("Tutor_History", false);
    EXPECT_FALSE(menus->isEnabled("Tutor_History"));
    play::ports() = previous;
}

// The family of the face that draws `text` in the menus' font.
std::set<std::string> facesDrawing(const QString& s)
{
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
    EXPECT_EQ(facesDrawing("Show Best Play"), std::set<std::string>{"DejaVu Sans"});
    QMenuBar bar;
    ui::MenuBar* menus = ui::buildMenuBar(&bar, 0);
    EXPECT_TRUE(menus->menu("Tutor")->font().families().contains("Noto Sans CJK JP"));
    EXPECT_TRUE(bar.font().families().contains("Noto Sans CJK JP"));
}

}  // namespace
