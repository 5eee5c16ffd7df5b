#pragma once
// What a user reads on a window, control by control, and who answers each Alt key.
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class QWidget;

struct Caption {
  QString owner;  // the control, by object name and kind, the same in every language
  QString text;
};

// Every caption of the window and its menus: window title, labels, buttons, group
// boxes, tabs, menu titles and items, combo-box items, the grids' headings.
QList<Caption> CaptionsOf(QWidget& window);

// For each Alt key of one scope (the window's own controls and its menu bar's titles,
// or the items of one menu), the controls that answer it. The scopes are named by
// their owner.
QMap<QString, QMap<QString, QStringList>> AccessKeysOf(QWidget& window);

// The pairs of visible controls of one parent that cover each other, "a / b" by object
// name: a caption grown too long for its place pushes into its neighbour.
QStringList OverlappingControls(QWidget& window);

// The settings dialogs' menu items.
inline constexpr const char* kDialogItems[] = {"mnuSCosts", "mnuCCosts", "mnuOptions"};

// The visible controls of the window whose caption needs more room than they have:
// a label's or a check box's text, a button's, a group's title.
QStringList CutCaptions(QWidget& window);
