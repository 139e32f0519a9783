#pragma once

// The program's menu bar, built into a QMenuBar from the table of
// ui/menu_items.h, and every item of it reached by its play::MenuItem (the
// item's name is its QAction's and QMenu's object name).
//
// Check marks are kept here, not left to Qt: choosing an item that carries
// a mark does not turn it over by itself; the command's handler changes the
// option and sets the marks from it (several handlers mark one item and
// clear others).
//
// Enabling: whenever a menu opens, and whenever EnableMenuItems() is called,
// each command item first takes its automatic-enabling flag and then every
// registered enabling hook sets the items its window handles. With no hook
// registered the items keep their states.

#include "ui/menu_items.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <map>
#include <string_view>

class QAction;
class QMenu;
class QMenuBar;

namespace ui {

class MenuBar final : public QObject {
    Q_OBJECT
public:
    // Fills `bar`, which must be empty, with the seven menus, their captions
    // in `language` (0 Japanese, anything else English). The object is a
    // child of `bar` and lives as long as it.
    MenuBar(QMenuBar* bar, int language);

    QMenuBar* bar() const { return bar_; }

    // The action of a menu, submenu heading, command item or separator.
    QAction* item(play::MenuItem item) const;
    // A menu or submenu; nullptr for any other item.
    QMenu* menu(play::MenuItem item) const;

    // Captions of every language-dependent item; an item that shows its
    // "hide" caption keeps it, in the new language.
    void setLanguage(int language);
    int language() const { return language_; }

    void setCaption(play::MenuItem item, std::string_view caption);
    QString caption(play::MenuItem item) const;
    // Only the items of the table that carry a mark take one.
    void setChecked(play::MenuItem item, bool checked);
    bool isChecked(play::MenuItem item) const;
    void setEnabled(play::MenuItem item, bool enabled);
    bool isEnabled(play::MenuItem item) const;

    using EnablingHook = std::function<void(MenuBar&)>;
    int addEnablingHook(EnablingHook hook);
    void removeEnablingHook(int id);
    // The enabling pass (see above).
    void EnableMenuItems();

signals:
    // A command item was chosen.
    void command(play::MenuItem item);
    // The Ctrl+Shift shortcut of a command with a Shift variant was pressed
    // while its item is enabled: the variant is wanted.
    void shiftCommand(play::MenuItem item);

private:
    void add(const MenuEntry& entry);
    void chosen(const MenuEntry& entry);
    // After a menu has closed: the keyboard back to the window's keys.
    void giveKeysBack();

    QMenuBar* bar_;
    int language_;
    template <typename T>
    using PerItem = std::array<T, play::kMenuItemCount>;
    PerItem<QAction*> items_{};
    PerItem<QMenu*> menus_{};
    PerItem<bool> marks_{};
    std::map<int, EnablingHook> hooks_;
    int nextHook_ = 1;
    bool enabling_ = false;
};

// Builds the program's menu bar into `bar` (see MenuBar).
MenuBar* buildMenuBar(QMenuBar* bar, int language);

}  // namespace ui
