#pragma once

// The Sound Test window: each game sound on demand, and the sound switch.
// Its "Sound Play" box shows the switch as it is and follows it while the
// window is open, whoever changes it; opening the window changes nothing.

#include "play/ports/sound_port.h"

#include <QDialog>

#include <array>
#include <string_view>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace display {

struct SoundTestEntry {
    std::string_view caption;
    play::ports::Sound sound;
};

// The popup's entries in order. The bet sound has none, and "Hold a card"
// plays the payout's player, as in the game's own test.
extern const std::array<SoundTestEntry, 16> kSoundTestEntries;

// Plays entry `index` through the installed sound port while sound is on;
// false when nothing was asked (sound off, or no such entry).
bool playSoundTestEntry(int index);

class Window_SoundTest final : public QDialog {
    Q_OBJECT
public:
    explicit Window_SoundTest(QWidget* parent = nullptr);
    ~Window_SoundTest() override;

    // What the window's Open did in the game: the first entry selected, the
    // box showing the switch.
    void Event_Open();

    void PushButton1_Action();  // "Play"
    void CheckBox1_Action();    // "Sound Play": turns sound over

    QComboBox* PopupMenu1() const { return popup_; }
    QCheckBox* CheckBox1() const { return box_; }
    QPushButton* PushButton1() const { return play_; }

protected:
    bool event(QEvent* event) override;

private:
    void showSwitch(bool on);

    QComboBox* popup_;
    QCheckBox* box_;
    QPushButton* play_;
    int listener_;
};

// Shows the one Sound Test window, created on first use; when it is already
// open it only comes to the front.
Window_SoundTest* openSoundTestWindow(QWidget* parent = nullptr);

}  // namespace display
