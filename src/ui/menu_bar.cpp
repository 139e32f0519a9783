#include "ui/menu_bar.h"

#include "display/window_fonts.h"
#include "play/menu_texts.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QSignalBlocker>

#include <cstdlib>
#include <iostream>

namespace ui {

namespace {

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QAction::MenuRole qtRole(MenuRole role)
{
    switch (role) {
    case MenuRole::Preferences: return QAction::PreferencesRole;
    case MenuRole::Quit: return QAction::QuitRole;
    case MenuRole::About: return QAction::AboutRole;
    case MenuRole::Plain: break;
    }
    return QAction::NoRole;
}

// The window's own colours (the table's dark background) must not reach the
// menus: every role is set from the desktop's palette, so none is inherited.
QPalette desktopPalette()
{
    const QPalette desktop = QApplication::palette("QMenuBar");
    QPalette own;
    for (int g = 0; g < QPalette::NColorGroups; ++g)
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto group = static_cast<QPalette::ColorGroup>(g);
            const auto role = static_cast<QPalette::ColorRole>(r);
            own.setBrush(group, role, desktop.brush(group, role));
        }
    return own;
}

// For the end-to-end tests, with KELVANE_TRACE_WINDOWS set: where each
// menu's title stands in the window, whenever the bar lays its titles out
// (shown, resized), so that a test clicks a title wherever the fonts put it.
class TitlesTrace final : public QObject {
public:
    explicit TitlesTrace(QMenuBar* bar) : QObject(bar), bar_(bar)
    {
        setObjectName(kName);
        bar_->installEventFilter(this);
    }
    static constexpr const char* kName = "kelvane-menu-titles-trace";

    void trace() const
    {
        for (QAction* action : bar_->actions()) {
            const QRect r = bar_->actionGeometry(action);
            if (!action->menu() || r.isEmpty())
                continue;
            const QPoint at = bar_->mapTo(bar_->window(), r.topLeft());
            std::cerr << "kelvane: menu " << action->text().remove('&').toStdString() << " at " << at.x() << ' '
                      << at.y() << ' ' << r.width() << ' ' << r.height() << '\n';
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == bar_ && (event->type() == QEvent::Show || event->type() == QEvent::Resize))
            trace();
        return false;
    }

private:
    QMenuBar* bar_;
};

}  // namespace

MenuBar::MenuBar(QMenuBar* bar, int language) : QObject(bar), bar_(bar), language_(language)
{
    bar_->setFont(display::menuFont());
    bar_->setPalette(desktopPalette());
    bar_->setAutoFillBackground(true);
    for (const MenuEntry& entry : kMenuEntries)
        add(entry);
    if (std::getenv("KELVANE_TRACE_WINDOWS"))
        new TitlesTrace(bar_);
}

void MenuBar::add(const MenuEntry& entry)
{
    const QString caption = qs(menuEntryCaption(entry, language_));
    QMenu* parent = nullptr;
    if (entry.parent) {
        parent = menu(*entry.parent);
        if (!parent)
            return;  // the table lists every parent before its items
    }

    QAction* action = nullptr;
    switch (entry.kind) {
    case MenuEntryKind::Menu:
    case MenuEntryKind::Submenu: {
        QMenu* m = parent ? parent->addMenu(caption) : bar_->addMenu(caption);
        m->setFont(display::menuFont());
        m->setPalette(desktopPalette());
        m->setObjectName(qs(entry.name()));
        // The enabling pass runs whenever a menu of the bar opens; once it
        // has closed, the keys go back to the table.
        if (entry.kind == MenuEntryKind::Menu) {
            connect(m, &QMenu::aboutToShow, this, [this] { EnableMenuItems(); });
            connect(m, &QMenu::aboutToHide, this,
                    [this] { QMetaObject::invokeMethod(this, &MenuBar::giveKeysBack, Qt::QueuedConnection); });
        }
        menus_[play::menuItemIndex(entry.item)] = m;
        action = m->menuAction();
        break;
    }
    case MenuEntryKind::Separator: action = parent->addSeparator(); break;
    case MenuEntryKind::Command:
        action = parent->addAction(caption);
        action->setShortcut(QKeySequence(qs(menuEntryShortcut(entry))));
        action->setMenuRole(qtRole(entry.role));
        connect(action, &QAction::triggered, this, [this, &entry] { chosen(entry); });
        // Shift with the item's own shortcut asks for its Shift variant, as
        // Shift held with a click on it does; like the item's shortcut, it
        // acts only while the item is enabled.
        if (const std::string shifted = menuEntryShiftShortcut(entry); !shifted.empty()) {
            auto* shortcut = new QShortcut(QKeySequence(qs(shifted)), bar_);
            shortcut->setObjectName(qs(entry.name()) + "_Shift");
            connect(shortcut, &QShortcut::activated, this, [this, &entry, action] {
                if (action->isEnabled())
                    emit shiftCommand(entry.item);
            });
        }
        break;
    }
    action->setObjectName(qs(entry.name()));
    items_[play::menuItemIndex(entry.item)] = action;
}

void MenuBar::chosen(const MenuEntry& entry)
{
    // Qt has turned the mark over already; put it back, the handler decides.
    if (entry.checkable) {
        setChecked(entry.item, isChecked(entry.item));
    }
    emit command(entry.item);
}

void MenuBar::giveKeysBack()
{
    // A menu closed with Escape leaves the bar holding the keyboard, its
    // title lit, so that the next space or Return would open the menu again
    // instead of reaching the table. Unless another menu of the bar has
    // opened meanwhile (the mouse or the arrow keys moved on), the bar lets
    // go: losing the focus ends its keyboard navigation.
    if (QApplication::activePopupWidget() || bar_->window()->focusWidget() != bar_)
        return;
    bar_->clearFocus();
}

QAction* MenuBar::item(play::MenuItem item) const { return items_[play::menuItemIndex(item)]; }

QMenu* MenuBar::menu(play::MenuItem item) const { return menus_[play::menuItemIndex(item)]; }

void MenuBar::setLanguage(int language)
{
    language_ = language;
    const play::MenuCaption hidden[] = {play::kHideControlPalette, play::kHideGameCounter};
    for (const MenuEntry& entry : kMenuEntries) {
        if (entry.kind == MenuEntryKind::Separator || !entry.caption.empty())
            continue;
        std::string_view text = menuEntryCaption(entry, language);
        for (const play::MenuCaption& h : hidden) {
            const QString now = caption(entry.item);
            if (h.item == entry.item && (now == qs(h.japanese) || now == qs(h.english)))
                text = language == 0 ? h.japanese : h.english;
        }
        setCaption(entry.item, text);
    }
    // The titles in the other language are laid out anew.
    if (auto* trace = static_cast<TitlesTrace*>(bar_->findChild<QObject*>(TitlesTrace::kName)))
        trace->trace();
}

void MenuBar::setCaption(play::MenuItem item, std::string_view caption)
{
    if (QAction* action = this->item(item))
        action->setText(qs(caption));
}

QString MenuBar::caption(play::MenuItem item) const
{
    QAction* action = this->item(item);
    return action ? action->text() : QString();
}

void MenuBar::setChecked(play::MenuItem item, bool checked)
{
    QAction* action = this->item(item);
    if (!action || !menuEntry(item).checkable)
        return;  // items without a check mark keep none
    marks_[play::menuItemIndex(item)] = checked;
    // Only a marked item is checkable, so that unmarked ones show no empty
    // box beside them, as menus of this kind usually look.
    const QSignalBlocker quiet(action);
    action->setCheckable(checked);
    action->setChecked(checked);
}

bool MenuBar::isChecked(play::MenuItem item) const { return marks_[play::menuItemIndex(item)]; }

void MenuBar::setEnabled(play::MenuItem item, bool enabled)
{
    if (QAction* action = this->item(item))
        action->setEnabled(enabled);
}

bool MenuBar::isEnabled(play::MenuItem item) const
{
    QAction* action = this->item(item);
    return action && action->isEnabled();
}

int MenuBar::addEnablingHook(EnablingHook hook)
{
    const int id = nextHook_++;
    hooks_.emplace(id, std::move(hook));
    return id;
}

void MenuBar::removeEnablingHook(int id) { hooks_.erase(id); }

void MenuBar::EnableMenuItems()
{
    if (hooks_.empty() || enabling_)
        return;
    enabling_ = true;
    for (const MenuEntry& entry : kMenuEntries)
        if (entry.kind == MenuEntryKind::Command)
            setEnabled(entry.item, entry.autoEnable);
    const auto hooks = hooks_;
    for (const auto& [id, hook] : hooks)
        hook(*this);
    enabling_ = false;
}

MenuBar* buildMenuBar(QMenuBar* bar, int language) { return new MenuBar(bar, language); }

}  // namespace ui
