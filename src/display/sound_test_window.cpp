/*
 * Builds the Sound Test dialog: a list of sound captions, a Sound Play check box and a Play
 * button. Play sends the chosen entry to the program's sound port, and the box flips the shared
 * sound switch. A switch listener and the activation events keep the box matching the flag.
 * openSoundTestWindow keeps at most one window and reuses it while it exists.
 */
#include "display/sound_test_window.h"

#include "display/sound_switch.h"
#include "display/window_fonts.h"
#include "platform/qt/window_owner.h"
#include "play/ports/ports.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeySequence>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>

namespace display {

using play::ports::Sound;

// Payout and Hold a card both play Sound::Puwa.
const std::array<SoundTestEntry, 16> kSoundTestEntries{{
    {"Deal a card", Sound::DealACard},
    {"Insert credits", Sound::Itemget},
    {"Win", Sound::Attain},
    {"Double-game win", Sound::Join},
    {"Jackpot", Sound::Trimph},
    {"Payout", Sound::Puwa},
    {"Alert", Sound::Bubibubi},
    {"Double-game Push", Sound::Surprize},
    {"Triggered", Sound::Rescue},
    {"Pat hand", Sound::Pipipi},
    {"Pat big hand", Sound::Syarapon},
    {"Limitation", Sound::Newsintro},
    {"Fanfare", Sound::Fanfare},
    {"Multi-times", Sound::Switch},
    {"Hold a card", Sound::Puwa},
    {"Unhold a card", Sound::Poi},
}};

bool playSoundTestEntry(int index)
{
    // Returns false without playing when the index is outside the table, such as -1 from an empty
    // list, or when sound is off.
    if (index < 0 || index >= static_cast<int>(kSoundTestEntries.size()) || !soundOn())
        return false;
    play::ports::sound().play(kSoundTestEntries[static_cast<std::size_t>(index)].sound);
    return true;
}

Window_SoundTest::Window_SoundTest(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setWindowTitle("Sound Test");
    setFixedSize(220, 120);
    // Above the table, and one of its windows while in front.
    platform::qt::keepAboveOwner(*this);
    setFont(display::systemFont(12));

    popup_ = new QComboBox(this);
    popup_->setGeometry(10, 20, 200, 20);
    for (const display::SoundTestEntry& e : display::kSoundTestEntries)
        popup_->addItem(QString::fromUtf8(e.caption.data(), static_cast<int>(e.caption.size())));

    box_ = new QCheckBox("Sound Play", this);
    box_->setGeometry(10, 85, 120, 20);

    play_ = new QPushButton("Play", this);
    play_->setGeometry(130, 85, 80, 20);
    play_->setDefault(true);
    play_->setAutoDefault(true);

    // Tab order runs Play, then the box, then the list.
    setTabOrder(play_, box_);
    setTabOrder(box_, popup_);

    // Only a click turns sound over; the box set from code is no click.
    connect(box_, &QCheckBox::clicked, this, [this] { CheckBox1_Action(); });
    connect(play_, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    auto* close = new QShortcut(QKeySequence::Close, this);
    connect(close, &QShortcut::activated, this, &QWidget::close);

    // The listener captures this, so the destructor removes it before the window goes away.
    listener_ = display::addSoundListener([this](bool on) { showSwitch(on); });
    Event_Open();
}

Window_SoundTest::~Window_SoundTest() { display::removeSoundListener(listener_); }

void Window_SoundTest::Event_Open()
{
    showSwitch(display::soundOn());
    // Each reopening resets the list to its first entry.
    popup_->setCurrentIndex(0);
}

void Window_SoundTest::PushButton1_Action() { display::playSoundTestEntry(popup_->currentIndex()); }

void Window_SoundTest::CheckBox1_Action()
{
    // flipSound already tells this window's listener; the box is set again here from the flag as
    // read back.
    display::flipSound();
    showSwitch(display::soundOn());
}

void Window_SoundTest::showSwitch(bool on)
{
    // The box's signals are blocked while it is set from code, so showing the state sends out
    // nothing.
    const QSignalBlocker quiet(box_);
    box_->setChecked(on);
}

bool Window_SoundTest::event(QEvent* event)
{
    // Code that sets the flag without the switch (the start-up, the resume
    // file) is caught up with whenever the window comes to the front.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)
        showSwitch(display::soundOn());
    return QDialog::event(event);
}

Window_SoundTest* openSoundTestWindow(QWidget* parent)
{
    // QPointer clears itself when the window is destroyed, and a new one is made then. The parent
    // counts only when a window is created.
    static QPointer<Window_SoundTest> window;
    if (!window)
        window = new Window_SoundTest(parent);
    else if (!window->isVisible())
        window->Event_Open();
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

}  // namespace display
