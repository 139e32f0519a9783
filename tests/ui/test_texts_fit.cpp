// No text is cut anywhere: every window, dialog and palette of the program,
// opened in both menu languages with the widest value each of its fields
// can hold, shows every text whole in its control. Texts are measured with
// the font the control draws them in (a fitting label's narrowed font
// included) against the room its style leaves for text; for a label that
// wraps, the height of its lines too. Text fields are checked with what the
// program writes into them at the widest the settings and tables allow;
// what a person types beyond that scrolls, as in any text field.

#include "program_fixture.h"

#include "display/fitting_text.h"
#include "play/commands/menu_commands.h"
#include "play/ports/ports.h"
#include "play/records.h"
#include "play/settings.h"
#include "play/table_state.h"
#include "rules/game_catalogue.h"
#include "rules/rules_state.h"
#include "storage/preferences_file.h"
#include "storage/program_file_store.h"
#include "support/game_status_print.h"
#include "support/qt_test_app.h"
#include "tools/histogram.h"
#include "tools/number_text.h"
#include "tools/qt/tool_windows.h"
#include "tools/qt/window_bankrupt.h"
#include "tools/qt/window_promotion.h"
#include "tools/qt/window_short.h"
#include "tools/qt/window_statics.h"
#include "tutor/qt/window_freq.h"
#include "tutor/qt/window_stop.h"
#include "tutor/session_tallies.h"
#include "ui/card_palette.h"
#include "ui/mainwindow.h"
#include "ui/menu_bar.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

#include <sstream>

namespace {

using M = play::MenuItem;

// --- measuring -------------------------------------------------------------------------

// A text that does not fit: where, the text, what it needs and what it has.
struct Clip {
    std::string where;
    std::string text;
    QSize need;
    QSize room;
};

std::string describe(const QWidget* w)
{
    std::string name = w->objectName().toStdString();
    if (name.empty())
        name = w->metaObject()->className();
    const QRect g = w->geometry();
    std::ostringstream s;
    s << name << " at " << g.x() << "," << g.y() << " " << g.width() << "x" << g.height();
    return s.str();
}

class FitChecker {
public:
    // Every text of `window` and of the controls in it, each tab page as it
    // is shown.
    void checkWindow(QWidget* window, const std::string& context)
    {
        const std::string where = context + " / " + window->windowTitle().toStdString();
        QList<QTabWidget*> tabs = window->findChildren<QTabWidget*>();
        tabs.removeIf([window](QTabWidget* t) { return t->window() != window; });
        if (tabs.isEmpty()) {
            checkShown(window, where);
            return;
        }
        for (QTabWidget* t : tabs) {
            const int was = t->currentIndex();
            for (int i = 0; i < t->count(); ++i) {
                t->setCurrentIndex(i);
                checkShown(window, where + " / tab " + t->tabText(i).toStdString());
            }
            t->setCurrentIndex(was);
        }
    }

    // One control.
    void checkControl(QWidget* w, const std::string& where) { checkWidget(w, where); }

    std::vector<Clip> clips;
    int texts = 0;

private:
    void checkShown(QWidget* window, const std::string& where)
    {
        checkWidget(window, where);
        // Windows of their own (the tool windows are the main window's
        // children) are checked on their own; controls laid out beyond their
        // parent's edge (the main window's key buttons) are never seen.
        for (QWidget* w : window->findChildren<QWidget*>())
            if (w->window() == window && w->isVisibleTo(window)
                && (!w->parentWidget() || w->parentWidget()->rect().intersects(w->geometry())))
                checkWidget(w, where);
    }

    void need(const std::string& where, const QWidget* w, const QString& text, QSize need, QSize room)
    {
        ++texts;
        if (need.width() > room.width() || need.height() > room.height())
            clips.push_back({where + " / " + describe(w), text.toStdString(), need, room});
    }

    static QSize lineSize(const QFont& font, const QString& text)
    {
        return QFontMetrics(font).size(Qt::TextShowMnemonic, text);
    }

    void checkLabel(QLabel* label, const std::string& where)
    {
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
            return;
        const int margin = label->margin();
        const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        const auto* fitting = dynamic_cast<const display::FittingLabel*>(label);
        const QFontMetrics m(fitting ? fitting->drawnFont() : label->font());
        if (label->wordWrap()) {
            const QSize size = m.boundingRect(QRect(0, 0, room.width(), 100000),
                                              static_cast<int>(label->alignment()) | Qt::TextWordWrap, label->text())
                                   .size();
            need(where, label, label->text(), size, room.size());
            return;
        }
        // One line: its width, and the ink of its letters within the label
        // at the line's place (a font with a tall line box may still show
        // every letter whole).
        const QSize line = m.size(0, label->text());
        int baseline = room.top() + m.ascent();
        if (fitting)
            baseline = fitting->baseline();
        else if (label->alignment() & Qt::AlignBottom)
            baseline = room.bottom() + 1 - m.descent();
        else if (!(label->alignment() & Qt::AlignTop))
            baseline = room.top() + (room.height() - line.height()) / 2 + m.ascent();
        const QRect ink = m.tightBoundingRect(label->text()).translated(0, baseline);
        const int above = std::max(0, room.top() - ink.top());
        const int below = std::max(0, ink.bottom() - room.bottom());
        need(where, label, label->text(), QSize(line.width(), room.height() + above + below), room.size());
    }

    void checkButton(QAbstractButton* button, QStyle::SubElement contents, const std::string& where)
    {
        if (button->text().isEmpty())
            return;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room = button->style()->subElementRect(contents, &option, button);
        need(where, button, button->text(), lineSize(button->font(), button->text()), room.size());
    }

    void checkPopup(QComboBox* combo, const std::string& where)
    {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.frame = combo->hasFrame();
        const QRect field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        // Every item, since any of them can be the one shown.
        for (int i = 0; i < combo->count(); ++i)
            need(where, combo, combo->itemText(i), QFontMetrics(combo->font()).size(0, combo->itemText(i)),
                 field.size());
    }

    void checkField(QLineEdit* field, const std::string& where)
    {
        if (field->text().isEmpty())
            return;
        const int frame =
            field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field) : 0;
        const QMargins margins = field->textMargins();
        const QSize room(display::textRoom(field), field->height() - 2 * frame - margins.top() - margins.bottom());
        need(where, field, field->text(), QFontMetrics(field->font()).size(0, field->text()), room);
    }

    void checkGroup(QGroupBox* group, const std::string& where)
    {
        if (group->title().isEmpty())
            return;
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect label =
            group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        need(where, group, group->title(), lineSize(group->font(), group->title()),
             QSize(group->width() - label.left() - 8, label.height()));
    }

    void checkTabs(QTabBar* bar, const std::string& where)
    {
        const int padding = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
        for (int i = 0; i < bar->count(); ++i) {
            const QSize size = lineSize(bar->font(), bar->tabText(i));
            need(where, bar, bar->tabText(i), QSize(size.width() + padding, size.height()), bar->tabRect(i).size());
        }
    }

    void checkMenuBar(QMenuBar* bar, const std::string& where)
    {
        // Every menu's title on the bar itself, none moved behind its
        // extension button.
        for (QAction* menu : bar->actions()) {
            const QRect title = bar->actionGeometry(menu);
            const bool shown = !title.isEmpty() && bar->rect().contains(title);
            need(where, bar, menu->text(), lineSize(bar->font(), menu->text()), shown ? title.size() : QSize(0, 0));
        }
    }

    void checkList(QTreeWidget* tree, const std::string& where)
    {
        const int margin = 2 * (tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1);
        QTreeWidgetItem* header = tree->headerItem();
        for (int c = 0; c < tree->columnCount(); ++c) {
            const int width = tree->header()->sectionSize(c);
            const QSize heading = QFontMetrics(tree->header()->font()).size(0, header->text(c));
            need(where, tree->header(), header->text(c), QSize(heading.width() + margin, heading.height()),
                 QSize(width, tree->header()->height()));
            for (int r = 0; r < tree->topLevelItemCount(); ++r) {
                QTreeWidgetItem* item = tree->topLevelItem(r);
                const QSize cell = QFontMetrics(item->font(c)).size(0, item->text(c));
                need(where, tree, item->text(c), QSize(cell.width() + margin, cell.height()),
                     QSize(width, tree->visualItemRect(item).height()));
            }
        }
    }

    void checkWidget(QWidget* w, const std::string& where)
    {
        if (auto* label = qobject_cast<QLabel*>(w))
            checkLabel(label, where);
        else if (auto* button = qobject_cast<QPushButton*>(w))
            checkButton(button, QStyle::SE_PushButtonContents, where);
        else if (auto* box = qobject_cast<QCheckBox*>(w))
            checkButton(box, QStyle::SE_CheckBoxContents, where);
        else if (auto* radio = qobject_cast<QRadioButton*>(w))
            checkButton(radio, QStyle::SE_RadioButtonContents, where);
        else if (auto* combo = qobject_cast<QComboBox*>(w))
            checkPopup(combo, where);
        else if (auto* field = qobject_cast<QLineEdit*>(w))
            checkField(field, where);
        else if (auto* group = qobject_cast<QGroupBox*>(w))
            checkGroup(group, where);
        else if (auto* bar = qobject_cast<QTabBar*>(w))
            checkTabs(bar, where);
        else if (auto* menus = qobject_cast<QMenuBar*>(w))
            checkMenuBar(menus, where);
        else if (auto* tree = qobject_cast<QTreeWidget*>(w))
            checkList(tree, where);
    }
};

std::string report(const std::vector<Clip>& clips)
{
    std::ostringstream s;
    for (const Clip& c : clips)
        s << c.where << ": \"" << c.text << "\" needs " << c.need.width() << "x" << c.need.height() << ", has "
          << c.room.width() << "x" << c.room.height() << "\n";
    return s.str();
}

using testing_support::onNextModal;

// The widest figures of the program's counters and limits.
constexpr int kWidestCount = 2147483647;
constexpr int kLowestCount = -2147483647 - 1;

// --- the program -----------------------------------------------------------------------

class TextsFit : public ui_test::ProgramFixture {
protected:
    TextsFit() { play::ports::ports().files = nullptr; }  // the program's own files

    // The program as it starts with the widest limits the settings allow.
    void startProgram(int language)
    {
        stopProgram();
        storage::Preferences saved;
        saved.P_Menu_Language = language;
        saved.N_MaxBet = 1000;
        saved.N_RideMax = 10000000;
        saved.N_DoubleMax = 10000000;
        ASSERT_TRUE(store.write(storage::kPreferencesFile, storage::preferenceLines(saved)));
        ProgramFixture::startProgram();
        window().show();
        menus().EnableMenuItems();
        context = language == 0 ? "Japanese" : "English";
    }
    // The Games menu item of a game.
    void choose(const rules::GameRecord& game) { ProgramFixture::choose(play::gameMenuItem(game.kind).value()); }
    using ProgramFixture::choose;

    // The instruction line with every text it can show, in every text
    // style the settings allow the table.
    void checkInstructionLine()
    {
        QLabel* line = window().label("StaticText9", -1);
        ASSERT_NE(line, nullptr);
        const M games[] = {M::Game_1, M::Game_9, M::Game_12, M::Game_22, M::Game_b03, M::Game_m01};
        for (const char* font : {"Gill Sans", "Verdana", "Palatino"}) {
            for (const bool bold : {false, true}) {
                Module1::settings().DrawTextFont[1] = font;
                window().table().setItalic(play::ports::StyledControl::InstructionLine, true);
                window().table().setBold(play::ports::StyledControl::InstructionLine, bold);
                for (const M game : games) {
                    choose(game);
                    for (const Module1::GameStatusCode status : testing_support::kAllStatuses) {
                        for (const int win : {0, 10000001}) {
                            for (const double draw : {0.05, 0.2, 0.4, 0.7}) {
                                Module1::table().GameStatus = status;
                                Module1::table().N_Win = win;
                                platform.random.script.assign(16, draw);
                                window().table().Draw_Instruction();
                                fit.checkControl(line,
                                                 context + " / instruction line, " + font + (bold ? " bold" : ""));
                            }
                        }
                    }
                }
                Module1::table().AutoFast = true;
                window().table().Draw_Instruction();
                fit.checkControl(line, context + " / instruction line, " + font + (bold ? " bold" : ""));
                Module1::table().AutoFast = false;
            }
        }
        Module1::table().GameStatus = Module1::game_status::Ready;
        Module1::table().N_Win = 0;
        platform.random.script.clear();
        choose(M::Game_1);
    }

    // The statistics window with the longest hand names of every game and
    // the widest counts and figures.
    void checkStatisticsWindow()
    {
        choose(M::Option_showstatics);
        tutor::qt::Window_Freq* statistics = tutor::qt::Window_Freq::current();
        ASSERT_NE(statistics, nullptr);
        for (const rules::GameRecord& game : rules::kCatalogue) {
            choose(game);
            Module1::Table& t = Module1::table();
            for (int r = 1; r <= 17; ++r) {
                t.S0_FREQ[r] = 999999999999.0;  // counts are cut to twelve characters
                t.S1_FREQ[r] = 0;
                t.S2_FREQ[r] = 0;
            }
            t.S0_FREQ[1] = 1;  // a payback and a hit share of many decimals
            auto& tallies = Module_StatSession::tallies();
            tallies.N_Error = {1, kWidestCount, kWidestCount, kWidestCount, kWidestCount, kWidestCount};
            tallies.Your_E_po = tallies.Best_E_po = 1e-9;
            tallies.Your_E_hit = tallies.Best_E_hit = 1.0 / 3.0;
            statistics->drawfreq();
            statistics->draw_statsession();
            fit.checkWindow(statistics, context + " / " + std::string(game.caption));
        }
        choose(M::Game_1);
        choose(M::Option_Clearstatics);
        statistics->close();
    }

    // The pay-schedule editor with the names and pays of every game, then
    // with the widest pays.
    void checkPayEditor()
    {
        for (const rules::GameRecord& game : rules::kCatalogue) {
            choose(game);
            for (const double pay : {-1.0, 999999.75}) {
                if (pay > 0)
                    for (int r = 1; r < Module1::rules().N_HandswithReturn; ++r)
                        Module1::rules().RHO[static_cast<std::size_t>(r)] = pay;
                choose(M::Tool_ChangePay);
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->isVisible() && w->windowTitle() == "Change Pay Schedule") {
                        fit.checkWindow(w, context + " / " + std::string(game.caption));
                        w->close();
                    }
            }
        }
        choose(M::Game_1);
    }

    // The bonus-deal statistics in every view and mode, with pays of a
    // million, counts of a million million and the widest bet size.
    void checkBonusDealWindow()
    {
        // "Show Statics" of the bankruptcy window.
        tools::qt::openStaticsWindow();
        tools::qt::Window_Statics* w = tools::qt::staticsWindow();
        ASSERT_NE(w, nullptr);
        w->PopupMenu1()->setCurrentIndex(2);  // "10 Bet"
        for (int r = 1; r <= 11; ++r)
            w->EditField1(r)->setText("10000000");
        for (int b = 1; b <= 5; ++b)
            w->EditField2(b)->setText("1000000");
        Module1::Table& t = Module1::table();
        t.N_GamePlayed = 3;
        t.N_GamePlayed_FG = 7;
        for (int r = 1; r <= 16; ++r) {
            t.S0_FREQ[r] = 1e12 / 3.0;
            t.S0_FFREQ[r] = r;
        }
        for (int mode = 0; mode < 3; ++mode) {
            for (int measure = 0; measure < 4; ++measure) {
                w->PopupMenu2()->setCurrentIndex(mode);
                w->PopupMenu3()->setCurrentIndex(measure);
                w->PushButton1_Action();
                fit.checkWindow(w,
                                context + " / mode " + std::to_string(mode) + ", measure " + std::to_string(measure));
            }
        }
        platform.messages.messages.clear();
        w->close();
        choose(M::Option_Clearstatics);
    }

    // The two simulators and the promotions with the widest settings and
    // results their figures can have.
    void checkToolWindows()
    {
        choose(M::Tool_Short);
        tools::qt::Window_Short* shortRuns = tools::qt::shortSessionWindow();
        shortRuns->settingField(0)->setText(QString::number(tools::kMostGamesPerSession));
        shortRuns->settingField(1)->setText(QString::number(tools::kMostSamples));
        shortRuns->result(0)->setText(QString::number(tools::kMostPerRun));
        // A session's return up to a million per credit, in per cent.
        const std::string widestReturn = tools::statisticText(1e6, tools::kSessionReturnScale);
        for (int k = 2; k <= 8; ++k)
            shortRuns->result(k)->setText(QString::fromStdString(widestReturn));

        choose(M::Tool_Bankruptcy);
        tools::qt::Window_Bankrupt* bankruptcy = tools::qt::bankruptcyWindow();
        bankruptcy->settingField(0)->setText(QString::number(tools::kMostBankroll));
        bankruptcy->settingField(1)->setText(QString::number(tools::kMostSamples));
        bankruptcy->result(0)->setText(QString::number(tools::kMostPerRun));
        bankruptcy->result(2)->setText(QString::fromStdString(tools::shortNumberText(123456.789, 8) + "%"));
        const std::string widestGames = tools::statisticText(double(tools::kMostPerRun), tools::kBankrollScale);
        for (int k = 3; k <= 8; ++k)
            bankruptcy->result(k)->setText(QString::fromStdString(widestGames));

        // The promotions analysed with the widest payouts a person may type
        // and the shortest periods; the fields then show what the window
        // writes into them itself.
        play::commands::Tool_Promotion_Action();  // no menu item carries it
        tools::qt::Window_Promotion* promotions = tools::qt::promotionWindow();
        std::vector<QString> written;
        for (int row = 1; row <= 2; ++row) {
            for (int i = 0; i < 4; ++i) {
                written.push_back(promotions->field(row, i)->text());
                promotions->field(row, i)->setText(i % 2 == 0 ? "1000000" : "0.001");
            }
        }
        promotions->Calc_Prom();
        for (int row = 1; row <= 2; ++row)
            for (int i = 0; i < 4; ++i)
                promotions->field(row, i)->setText(written[static_cast<std::size_t>((row - 1) * 4 + i)]);
        platform.messages.messages.clear();
    }

    storage::ProgramFileStore store;
    std::string context;
    FitChecker fit;
};

TEST_F(TextsFit, EveryTextOfEveryWindowFitsItsControlInBothLanguages)
{
    for (const int language : {0, 1}) {
        startProgram(language);
        Module1::table().N_Credits = kLowestCount;

        checkInstructionLine();
        checkStatisticsWindow();
        checkPayEditor();
        checkBonusDealWindow();
        checkToolWindows();

        // The records at their widest.
        Module_Records::Records& records = Module_Records::records();
        for (Module_Records::Record* r :
             {&records.MaxWins_MainorFG, &records.MaxInt_FG, &records.MinInt_FG, &records.MaxTimes_SeqHits,
              &records.MaxTimes_SeqNonHits, &records.MaxInt_Jackpot, &records.MinInt_Jackpot,
              &records.MaxWins_Doublegame, &records.MaxSucceeds_Doublegame, &records.MaxTimes_FG}) {
            (*r)[0] = std::to_string(kWidestCount);
            (*r)[1] = "2088/12/28  23:58:58";
        }

        choose(M::Control_Palette);
        choose(M::Option_Counter);
        play::commands::Debug_Card_Action();  // no menu item carries it
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* cards = dynamic_cast<ui::Cardpalette*>(w))
                for (int i = 0; i < 13; ++i)
                    cards->EditField1(i)->setText("56");
        choose(M::File_Records);
        choose(M::File_Preferences);
        choose(M::Tool_Background);
        platform.keys.shiftHeld = true;
        choose(M::Option_sound);    // the Sound Test window
        choose(M::Control_Insert);  // Set Credits
        choose(M::About);           // its tall view, with the game's switches
        platform.keys.shiftHeld = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                fit.checkWindow(w, context);

        // The modal ones: the warning before an inferior draw, in each grade.
        for (int grade = 1; grade <= 5; ++grade) {
            onNextModal([&](QWidget* modal) {
                fit.checkWindow(modal, context);
                modal->close();
            });
            tutor::qt::Window_Stop::ask(static_cast<tutor::DecisionGrade>(grade), &window());
        }
        // The hand detail of a dealt hand.
        window().PushButton1()->click();
        program->menus().EnableMenuItems();
        onNextModal([&](QWidget* modal) {
            fit.checkWindow(modal, context);
            modal->close();
        });
        choose(M::Tutor_Detail);
    }
    EXPECT_GT(fit.texts, 1000);
    EXPECT_TRUE(fit.clips.empty()) << fit.clips.size() << " texts do not fit:\n" << report(fit.clips);
}

}  // namespace
