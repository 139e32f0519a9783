#pragma once

#include <string>

namespace platform {

// A modal message with an OK button. The call returns once the user has
// dismissed it.
class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual void show(const std::string& text) = 0;
};

// Writes the message to standard error; used by the command-line tools and
// whenever no window system is there to show a box.
class StderrMessageBox final : public MessageBox {
public:
    void show(const std::string& text) override;
};

}  // namespace platform
