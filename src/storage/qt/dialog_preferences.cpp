/*
 * Builds the Preferences dialog at fixed positions from the kPopups and kLimits tables and keeps
 * at most one of it, through instance_. Every control is a child of the dialog, not of a tab page,
 * so showTab switches tabs by hiding and showing the lists in onTab_. open() creates the dialog,
 * and only then does Event_Open reread the file into the controls. Done checks the typed limits,
 * stores everything and writes the file. Cancel and Escape only hide the dialog. Closing deletes
 * it through WA_DeleteOnClose and clears instance_.
 */
#include "storage/qt/dialog_preferences.h"

#include "platform/services.h"
#include "storage/limits.h"
#include "storage/program_files.h"
#include "storage/qt/dialog_look.h"
#include "storage/qt/table_host.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>

#include <algorithm>

namespace storage::qt {

namespace {

// The order matches the tab titles added in the constructor, so a Tab value is the tab's index and
// also the index into onTab_.
enum Tab { Display, Limits, Language };

// The distance between the rows of the Display tab.
constexpr int kRowSpacing = 28;

// One popup and its optional label. The label's top is given apart because it sits lower than its
// popup, for example 64 against 60.
struct PopupLayout {
    const char* name;
    const char* label;  // nullptr: none
    const char* labelName;
    int labelTop;
    int left, top;
    Tab tab;
    std::vector<const char*> items;
};

const PopupLayout kPopups[] = {
    {"PopupMenu1", "Deal/Draw Speed :", "StaticText1", 64, 180, 60, Display, {"Faster", "Fast", "Normal", "Slow"}},
    {"PopupMenu2", "Flip Speed :", "StaticText7", 92, 180, 88, Display, {"Fast", "Normal", "Slow"}},
    {"PopupMenu3", "Payout Speed :", "StaticText2", 120, 180, 116, Display, {"Skip", "Fast", "Normal", "Slow"}},
    {"PopupMenu4",
     "During Very Fast Play :",
     "StaticText8",
     148,
     180,
     144,
     Display,
     {"Show Topline Only", "Show 2nd-line or Better", "Show 3rd-line or Better", "Show 4th-line or Better",
      "Show 5th-line or Better"}},
    {"PopupMenu5", nullptr, nullptr, 0, 100, 80, Language, {"Japanese", "English"}},
};

struct LimitLayout {
    const char* name;
    const char* label;
    const char* labelName;
    const char* messageLabel;  // the limit's name in a message
    int top;
    const char* startText;
    LimitRange range;
};

const LimitLayout kLimits[] = {
    {"EditField1", "Max Bet :", "StaticText4", "Max Bet", 60, "50", kMaxBetRange},
    {"EditField2", "Max Ride Bet :", "StaticText5", "Max Ride Bet", 80, "500", kRideMaxRange},
    {"EditField3", "Max Double-game Bet :", "StaticText6", "Max Double-game Bet", 100, "5000", kDoubleMaxRange},
};

// The width a popup needs to show its longest choice whole.
int widthForLongestChoice(QComboBox* popup)
{
    // The edit field is the room the style leaves for text. The popup's width less that room, plus
    // the longest item's advance and the two pixels, is the width needed.
    QStyleOptionComboBox option;
    option.initFrom(popup);
    option.rect = popup->rect();
    const QRect text =
        popup->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, popup);
    int longest = 0;
    for (int i = 0; i < popup->count(); ++i)
        longest = std::max(longest, popup->fontMetrics().horizontalAdvance(popup->itemText(i)));
    // The label of a popup is drawn a pixel in from each side of its field.
    return popup->width() - text.width() + longest + 2;
}

// A popup too narrow for its longest choice grows to the left, keeping its
// right edge; where it would then cover its label's text it takes the line
// below the label instead.
void fitLongestChoice(QComboBox* popup, const QLabel* label)
{
    // Worked example: a 140-pixel popup at left 180 has right edge 319. If 200 is wanted, the left
    // becomes 319 + 1 - 200 = 120. If the label at 20 has text 130 wide, then 20 + 130 + 4 = 154 >
    // 120, so the popup moves 28 pixels down.
    const int wanted = widthForLongestChoice(popup);
    if (wanted <= popup->width())
        return;
    const QRect place = popup->geometry();
    QRect wider(place.right() + 1 - wanted, place.top(), wanted, place.height());
    if (label && wider.left() < label->x() + label->fontMetrics().horizontalAdvance(label->text()) + 4)
        wider.moveTop(place.top() + kRowSpacing);
    popup->setGeometry(wider);
}

}  // namespace

Dialog_Preferences* Dialog_Preferences::open(ProgramFiles& files, TableHost& host)
{
    if (!instance_) {
        // A dialog hidden by Cancel is reused as it is. The file is therefore reread only for a
        // new dialog, and a hidden dialog keeps its edits.
        instance_ = new Dialog_Preferences(files, host.parentWindow());
        instance_->Event_Open();
    }
    bringToFront(instance_);
    return instance_;
}

Dialog_Preferences::Dialog_Preferences(ProgramFiles& files, QWidget* parent) : QDialog(parent), files_(files)
{
    setUpDialog(this, "Preferences", 340, 300);
    setAttribute(Qt::WA_DeleteOnClose);

    // The tab panel only switches; the controls sit at their places in the
    // window above it.
    tabs_ = place<QTabWidget>(this, "TabPanel1", 10, 10, 320, 240);
    for (const char* title : {"Display", "Limit Settings", "Language"})
        tabs_->addTab(new QWidget(tabs_), QString::fromUtf8(title));

    for (std::size_t i = 0; i < std::size(kPopups); ++i) {
        const PopupLayout& layout = kPopups[i];
        QLabel* label = nullptr;
        if (layout.label) {
            label = placeLabel(this, layout.labelName, 20, layout.labelTop, 150, 20, QString::fromUtf8(layout.label));
            onTab_[layout.tab].push_back(label);
        }
        auto* popup = place<QComboBox>(this, layout.name, layout.left, layout.top, 140, 20);
        for (const char* item : layout.items)
            popup->addItem(QString::fromUtf8(item));
        fitLongestChoice(popup, label);
        // Indices start at 1 to match PopupMenu1..5, leaving popups_[0] null. limits_ below
        // follows the same scheme for EditField1..3.
        popups_[i + 1] = popup;
        onTab_[layout.tab].push_back(popup);
    }
    for (std::size_t i = 0; i < std::size(kLimits); ++i) {
        const LimitLayout& layout = kLimits[i];
        QLabel* label =
            placeLabel(this, layout.labelName, 20, layout.top + 1, 150, 20, QString::fromUtf8(layout.label));
        auto* field = placeField(this, layout.name, 230, layout.top, 80, 16, QString::fromUtf8(layout.startText));
        field->setAlignment(Qt::AlignRight);
        limits_[i + 1] = field;
        onTab_[Limits].push_back(label);
        onTab_[Limits].push_back(field);
    }
    QLabel* note = placeLabel(this, "Label1", 40, 210, 260, 20, QStringLiteral("Changes valid after restart KLVN."));
    note->setAlignment(Qt::AlignCenter);
    onTab_[Language].push_back(note);

    auto* done = place<QPushButton>(this, "PushButton1", 250, 267, 80, 20, QStringLiteral("Done"));
    auto* cancel = place<QPushButton>(this, "PushButton2", 20, 267, 80, 20, QStringLiteral("Cancel"));
    done->setDefault(true);
    connect(done, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    connect(cancel, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) { showTab(tab); });
    showTab(Display);
}

void Dialog_Preferences::showTab(int tab)
{
    // Each control is shown only when its tab is the chosen one; those of the other two tabs are
    // hidden.
    for (int t = 0; t < 3; ++t)
        for (QWidget* control : onTab_[static_cast<std::size_t>(t)])
            control->setVisible(t == tab);
}

void Dialog_Preferences::Event_Open()
{
    files_.Reread_Preferences();
    const Preferences s = currentPreferences();
    popups_[1]->setCurrentIndex(s.P_DealSpeed);
    popups_[2]->setCurrentIndex(s.P_FlipSpeed);
    popups_[3]->setCurrentIndex(s.P_PayoutSpeed);
    popups_[4]->setCurrentIndex(s.P_DuringVFPlay);
    limits_[1]->setText(QString::number(s.N_MaxBet));
    limits_[2]->setText(QString::number(s.N_RideMax));
    limits_[3]->setText(QString::number(s.N_DoubleMax));
    // Any stored language other than 0 selects the second choice, English.
    popups_[5]->setCurrentIndex(s.P_Menu_Language == 0 ? 0 : 1);
}

void Dialog_Preferences::PushButton1_Action()
{
    Preferences s = currentPreferences();
    // A limit outside its range is refused before anything is stored: the
    // field gets the limit in force back, and the dialog stays open.
    const int current[] = {s.N_MaxBet, s.N_RideMax, s.N_DoubleMax};
    // All fields are checked before any is stored. The first one out of its range ends the action,
    // so the fields after it are not checked that time.
    int typed[3] = {};
    for (std::size_t i = 0; i < std::size(kLimits); ++i) {
        const std::optional<int> value = limitFromText(limits_[i + 1]->text().toStdString(), kLimits[i].range);
        if (!value) {
            tabs_->setCurrentIndex(Limits);
            platform::messageBox().show(limitMessage(kLimits[i].messageLabel, kLimits[i].range));
            limits_[i + 1]->setText(QString::number(current[i]));
            limits_[i + 1]->setFocus();
            return;
        }
        typed[i] = *value;
    }
    s.P_DealSpeed = popups_[1]->currentIndex();
    s.P_FlipSpeed = popups_[2]->currentIndex();
    s.P_PayoutSpeed = popups_[3]->currentIndex();
    s.P_DuringVFPlay = popups_[4]->currentIndex();
    s.N_MaxBet = typed[0];
    s.N_RideMax = typed[1];
    s.N_DoubleMax = typed[2];
    // The popup index is stored as it is: 0 for Japanese, 1 for English.
    s.P_Menu_Language = popups_[5]->currentIndex();
    setPreferences(s);
    files_.Write_Preferences();
    // close() runs closeEvent, which clears instance_, and WA_DeleteOnClose then deletes the
    // dialog, so the next open() builds it and rereads the file.
    close();
}

void Dialog_Preferences::PushButton2_Action() { hide(); }

void Dialog_Preferences::_File_Close_Action() { close(); }

// Escape and other rejects hide the dialog like Cancel instead of closing it.
void Dialog_Preferences::reject() { PushButton2_Action(); }

void Dialog_Preferences::closeEvent(QCloseEvent* event)
{
    // Not QDialog::closeEvent, which would reject() instead of closing.
    event->accept();
    // Cleared here so that open() finds no instance at once, before the deferred deletion happens.
    instance_ = nullptr;
}

}  // namespace storage::qt
