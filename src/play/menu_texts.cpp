#include "play/menu_texts.h"

#include "play/ports/ports.h"
#include "play/settings.h"

namespace play {

// In the order of the items in the menu bar.
const std::array<MenuCaption, 50> kMenuCaptions{{
    {"FileMenu", "ファイル", "File"},
    {"File_Close", "閉じる", "Close"},
    {"File_Records", "レコード...", "Records..."},
    {"File_Preferences", "初期設定...", "Preferences..."},
    {"File_Quit", "終了", "Quit"},
    {"EditMenu", "編集", "Edit"},
    {"EditUndo", "取り消し", "Undo"},
    {"EditCut", "カット", "Cut"},
    {"EditCopy", "コピー", "Copy"},
    {"EditPaste", "ペースト", "Paste"},
    {"EditClear", "クリア", "Clear"},
    {"Game", "ゲーム", "Games"},
    {"Controlmenu", "コントロール", "Control"},
    {"Control_Palette", "コントロールパレットを表示", "Show Control Palette"},
    {"Control_Mainwindow", "メインウインドウを表示", "Show Main Window"},
    {"Control_Insert", "クレジット投入", "Insert Credits"},
    {"Control_Clear", "クレジットのクリア", "Clear Credits"},
    {"Tutor", "チュータ", "Tutor"},
    {"Tutor_DealMode", "ディールモード", "Deal Mode"},
    {"Tutor_Deal_Random", "ランダム", "Random"},
    {"Tutor_Deal_Hardhand", "近接手", "Hard-hand"},
    {"Tutor_ShowEV_off", "期待値を表示しない", "Don't Show Expected Value"},
    {"Tutor_ShowEV", "期待値を表示", "Show Expected Value"},
    {"Tutor_ShowEV_beforeDraw", "期待値をDraw前に表示", "Show Expected Value Before Draw"},
    {"Tutor_ShowBestPlay_off", "最適戦略を表示しない", "Don't Show Best Play"},
    {"Tutor_ShowBestPlay", "最適戦略を表示", "Show Best Play"},
    {"Tutor_ShowBestPlay_beforeDraw", "最適戦略をDraw前に表示", "Show Best Play Before Draw"},
    {"Tutor_Pause_beforeDraw", "ミスホールドで遅れ", "Delay If Miss"},
    {"Tutor_Stop", "ミスホールドで停止", "Show Dialog If Miss"},
    {"Tutor_Detail", "詳細を表示...", "Show Detail..."},
    {"Tutor_History", "履歴を表示...", "Show History..."},
    {"Tool", "ツール", "Tools"},
    {"Tool_Short", "ショートセッション...", "Short Session Analysis..."},
    {"Tool_Bankruptcy", "破産...", "Bankruptcy..."},
    {"Tool_GameAnalisys", "ゲーム解析...", "Game Analysis..."},
    {"Tool_ChangePay", "配当の変更...", "Change Pay Schedule..."},
    {"Tool_Background", "背景の選択...", "Select Background..."},
    {"Option", "オプション", "Option"},
    {"Option_Animation", "アニメーション", "Animation"},
    {"Option_sound", "サウンド", "Sound"},
    {"Option_PayMusic", "ペイミュージック", "Pay Music"},
    {"Option_Notice", "予告", "Notice"},
    {"Option_Direct", "演出", "Direction"},
    {"Option_showstatics", "統計の表示", "Show Statics"},
    {"Option_Clearstatics", "統計値のクリア", "Clear Statics"},
    {"Option_Auto", "自動モード...", "Auto Play..."},
    {"Option_AutoFast", "ファーストプレイ...", "Auto Fast Play..."},
    {"Option_VeryFast", "ベリーファーストプレイ...", "Auto Very Fast Play..."},
    {"Option_Counter", "ゲームカウンタを表示", "Show Game Counter"},
    {"About", "Kelvaneについて...", "About Kelvane..."},
}};

std::string_view menuCaption(std::string_view item, int language)
{
    for (const MenuCaption& c : kMenuCaptions)
        if (c.item == item)
            return language == 0 ? c.japanese : c.english;
    return {};
}

}  // namespace play

namespace Module1 {

void Set_Menu_Language()
{
    const bool japanese = settings().P_Menu_Language == 0;
    for (const play::MenuCaption& c : play::kMenuCaptions)
        play::window().setCaption(c.item, japanese ? c.japanese : c.english);
}

}  // namespace Module1
