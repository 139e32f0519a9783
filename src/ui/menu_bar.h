#pragma once

// The program's menu bar, built into a QMenuBar from the table of
// ui/menu_items.h, and every item of it reached by name.
//
// Check marks are kept here, not left to Qt: choosing an item that carries
// a mark does not turn it over by itself; the command's handler sets the mark it
// wants (several handlers mark one item and clear others, and the mark of
// "Tutor_Stop" is read as that option's state).
//
// Enabling: whenever a menu opens, and whenever EnableMenuItems() is called,
// each command item first takes its automatic-enabling flag and then every
// registered enabling hook sets the items its window handles. With no hook
// registered the items keep their states.

#include "ui/menu_items.h"

#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <string>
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

    // The action of a menu, submenu heading, command item or separator by
    // name; nullptr for a name not in the bar.
    QAction* item(std::string_view name) const;
    // A menu or submenu by name; nullptr otherwise.
    QMenu* menu(std::string_view name) const;

    // Captions of every language-dependent item; an item that shows its
    // "hide" caption keeps it, in the new language.
    void setLanguage(int language);
    int language() const { return language_; }

    void setCaption(std::string_view name, std::string_view caption);
    QString caption(std::string_view name) const;
    void setChecked(std::string_view name, bool checked);
    bool isChecked(std::string_view name) const;
    void setEnabled(std::string_view name, bool enabled);
    bool isEnabled(std::string_view name) const;

    using EnablingHook = std::function<void(MenuBar&)>;
    int addEnablingHook(EnablingHook hook);
    void removeEnablingHook(int id);
    // The enabling pass (see above).
    void EnableMenuItems();

signals:
    // A command item was chosen; `name` is the item's name.
    void command(const QString& name);
    // The Ctrl+Shift shortcut of a command with a Shift variant was pressed
    // while its item is enabled: the variant is wanted.
    void shiftCommand(const QString& name);

private:
    void add(const MenuEntry& entry);
    void chosen(const MenuEntry& entry);
    // After a menu has closed: the keyboard back to the window's keys.
    void giveKeysBack();

    QMenuBar* bar_;
    int language_;
    std::map<std::string, QAction*, std::less<>> items_;
    std::map<std::string, QMenu*, std::less<>> menus_;
    std::map<std::string, bool, std::less<>> marks_;
    std::map<int, EnablingHook> hooks_;
    int nextHook_ = 1;
    bool enabling_ = false;
};

// Builds the program's menu bar into `bar` (see MenuBar).
MenuBar* buildMenuBar(QMenuBar* bar, int language);

}  // namespace ui
