/*
 * Holds the captions of the menu items in Japanese and English and applies them to the window.
 * kMenuCaptions lists each captioned item once with both texts. menuCaption looks up one caption
 * for a caller-chosen language, while Set_Menu_Language walks the whole table and sets every
 * caption from the P_Menu_Language preference. Items absent from the table, such as the separators
 * and the individual game items, are never relabelled here.
 */
#include "play/menu_texts.h"

#include "play/ports/ports.h"
#include "play/settings.h"

namespace play {

namespace {
using M = MenuItem;
}

// In the order of the items in the menu bar.
const std::array<MenuCaption, 50> kMenuCaptions{{
    {M::FileMenu, "ファイル", "File"},
    {M::File_Close, "閉じる", "Close"},
    {M::File_Records, "レコード...", "Records..."},
    {M::File_Preferences, "初期設定...", "Preferences..."},
    {M::File_Quit, "終了", "Quit"},
    {M::EditMenu, "編集", "Edit"},
    {M::EditUndo, "取り消し", "Undo"},
    {M::EditCut, "カット", "Cut"},
    {M::EditCopy, "コピー", "Copy"},
    {M::EditPaste, "ペースト", "Paste"},
    {M::EditClear, "クリア", "Clear"},
    {M::Game, "ゲーム", "Games"},
    {M::Controlmenu, "コントロール", "Control"},
    {M::Control_Palette, "コントロールパレットを表示", "Show Control Palette"},
    {M::Control_Mainwindow, "メインウインドウを表示", "Show Main Window"},
    {M::Control_Insert, "クレジット投入", "Insert Credits"},
    {M::Control_Clear, "クレジットのクリア", "Clear Credits"},
    {M::Tutor, "チュータ", "Tutor"},
    {M::Tutor_DealMode, "ディールモード", "Deal Mode"},
    {M::Tutor_Deal_Random, "ランダム", "Random"},
    {M::Tutor_Deal_Hardhand, "近接手", "Hard-hand"},
    {M::Tutor_ShowEV_off, "期待値を表示しない", "Don't Show Expected Value"},
    {M::Tutor_ShowEV, "期待値を表示", "Show Expected Value"},
    {M::Tutor_ShowEV_beforeDraw, "期待値をDraw前に表示", "Show Expected Value Before Draw"},
    {M::Tutor_ShowBestPlay_off, "最適戦略を表示しない", "Don't Show Best Play"},
    {M::Tutor_ShowBestPlay, "最適戦略を表示", "Show Best Play"},
    {M::Tutor_ShowBestPlay_beforeDraw, "最適戦略をDraw前に表示", "Show Best Play Before Draw"},
    {M::Tutor_Pause_beforeDraw, "ミスホールドで遅れ", "Delay If Miss"},
    {M::Tutor_Stop, "ミスホールドで停止", "Show Dialog If Miss"},
    {M::Tutor_Detail, "詳細を表示...", "Show Detail..."},
    {M::Tutor_History, "履歴を表示...", "Show History..."},
    {M::Tool, "ツール", "Tools"},
    {M::Tool_Short, "ショートセッション...", "Short Session Analysis..."},
    {M::Tool_Bankruptcy, "破産...", "Bankruptcy..."},
    {M::Tool_GameAnalisys, "ゲーム解析...", "Game Analysis..."},
    {M::Tool_ChangePay, "配当の変更...", "Change Pay Schedule..."},
    {M::Tool_Background, "背景の選択...", "Select Background..."},
    {M::Option, "オプション", "Option"},
    {M::Option_Animation, "アニメーション", "Animation"},
    {M::Option_sound, "サウンド", "Sound"},
    {M::Option_PayMusic, "ペイミュージック", "Pay Music"},
    {M::Option_Notice, "予告", "Notice"},
    {M::Option_Direct, "演出", "Direction"},
    {M::Option_showstatics, "統計の表示", "Show Statics"},
    {M::Option_Clearstatics, "統計値のクリア", "Clear Statics"},
    {M::Option_Auto, "自動モード...", "Auto Play..."},
    {M::Option_AutoFast, "ファーストプレイ...", "Auto Fast Play..."},
    {M::Option_VeryFast, "ベリーファーストプレイ...", "Auto Very Fast Play..."},
    {M::Option_Counter, "ゲームカウンタを表示", "Show Game Counter"},
    {M::About, "Kelvaneについて...", "About Kelvane..."},
}};

// Linear scan of kMenuCaptions. Language 0 picks Japanese and every other value, 1 or -1 alike,
// picks English. An item without a row, such as UntitledMenu19 or Game_1, falls through to the
// empty view.
std::string_view menuCaption(MenuItem item, int language)
{
    for (const MenuCaption& c : kMenuCaptions)
        if (c.item == item)
            return language == 0 ? c.japanese : c.english;
    return {};
}

}  // namespace play

namespace Module1 {

// Relabels only the rows of kMenuCaptions, in table order. The hide captions kHideControlPalette
// and kHideGameCounter are not applied, so Control_Palette and Option_Counter receive their show
// captions from this call.
void Set_Menu_Language()
{
    // Follows the same rule as menuCaption: only 0 selects Japanese, so any other stored
    // preference value produces English captions.
    const bool japanese = settings().P_Menu_Language == 0;
    for (const play::MenuCaption& c : play::kMenuCaptions)
        play::ports::window().setCaption(c.item, japanese ? c.japanese : c.english);
}

}  // namespace Module1
