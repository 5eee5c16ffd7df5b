/*
 * Walks the widget tree of a window and reports what its controls say, which Alt keys they answer,
 * which siblings cover each other and which captions lack room. The functions only read the
 * widgets and share no state, so they can be called in any order. Captions are gathered from
 * hidden controls too, while the checks of overlap and room look only at controls visible relative
 * to the window. Those two read the current geometry, so the layout must have been applied first;
 * an empty list means that nothing was found.
 */
#include "CaptionWalk.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>

namespace {

// Built without the caption's text, so one control keeps its owner across languages. An unnamed
// object gets its number instead, as in "label:#3", which holds only while the widgets are made in
// the same order.
QString Owner(const QObject& object, const char* kind, int n) {
  const QString name = object.objectName().isEmpty() ? QStringLiteral("#%1").arg(n) : object.objectName();
  return QString::fromLatin1(kind) + QLatin1Char(':') + name;
}

// The menu bar's own menu of the titles that do not fit beside each other: it repeats them.
bool Overflow(const QMenu& menu) { return menu.objectName().isEmpty() && qobject_cast<QMenuBar*>(menu.parentWidget()); }

// Goes down into submenus, so a submenu's text comes twice: as an item of its parent and as its
// own title.
void AddMenu(QList<Caption>& captions, const QMenu& menu) {
  captions.append({Owner(menu, "menu", 0), menu.title()});
  int n = 0;
  for (QAction* action : menu.actions()) {
    // Separators are counted though not listed: after one item and a separator, an unnamed item is
    // "#3".
    ++n;
    if (action->isSeparator()) continue;
    captions.append({Owner(*action, "item", n) + QLatin1Char('@') + menu.objectName(), action->text()});
    if (action->menu()) AddMenu(captions, *action->menu());
  }
}

// "E&xit" is filed under "Alt+X"; a caption without a mnemonic adds nothing. More than one owner
// under a key means that they share it.
void AddKey(QMap<QString, QStringList>& scope, const QString& caption, const QString& owner) {
  const QKeySequence key = QKeySequence::mnemonic(caption);
  if (!key.isEmpty()) scope[key.toString()] << (owner.isEmpty() ? caption : owner);
}

}  // namespace

QList<Caption> CaptionsOf(QWidget& window) {
  QList<Caption> captions{{QStringLiteral("title"), window.windowTitle()}};
  int n = 0;
  for (QWidget* w : window.findChildren<QWidget*>()) {
    // Pop-ups (a list's drop-down) are made when first needed and show only what their owner holds.
    if (w->window() != &window && !qobject_cast<QMenu*>(w)) continue;
    // Counted after the skip above, so a pop-up made in the meantime does not shift the numbers of
    // unnamed controls.
    ++n;
    if (auto* label = qobject_cast<QLabel*>(w)) captions.append({Owner(*w, "label", n), label->text()});
    if (auto* button = qobject_cast<QAbstractButton*>(w)) captions.append({Owner(*w, "button", n), button->text()});
    if (auto* box = qobject_cast<QGroupBox*>(w)) captions.append({Owner(*w, "group", n), box->title()});
    if (auto* tabs = qobject_cast<QTabWidget*>(w))
      for (int i = 0; i < tabs->count(); ++i) captions.append({Owner(*w, "tab", i), tabs->tabText(i)});
    if (auto* combo = qobject_cast<QComboBox*>(w))
      for (int i = 0; i < combo->count(); ++i)
        captions.append({Owner(*w, "choice", n) + QString::number(i), combo->itemText(i)});
    // A table's header is itself an item view on the same model, so its headings are listed under
    // the header as well.
    if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
      if (const QAbstractItemModel* model = view->model())
        for (int c = 0; c < model->columnCount(); ++c)
          captions.append({Owner(*w, "heading", n) + QString::number(c),
                           model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString()});
    }
    if (!w->toolTip().isEmpty()) captions.append({Owner(*w, "tooltip", n), w->toolTip()});
    // Submenus are left to AddMenu's recursion, which would otherwise list them twice.
    if (auto* menu = qobject_cast<QMenu*>(w); menu && !qobject_cast<QMenu*>(menu->parentWidget()) && !Overflow(*menu))
      AddMenu(captions, *menu);
  }
  return captions;
}

QMap<QString, QMap<QString, QStringList>> AccessKeysOf(QWidget& window) {
  QMap<QString, QMap<QString, QStringList>> scopes;
  // This reference into scopes is filled completely before the menus add their own entries.
  QMap<QString, QStringList>& own = scopes[QStringLiteral("window")];
  if (auto* bar = window.findChild<QMenuBar*>())
    for (QAction* menu : bar->actions()) AddKey(own, menu->text(), menu->text());
  // Buttons on a tab page that is not in front are not visible to the window, so two pages may use
  // the same letter without appearing as a clash.
  for (QAbstractButton* b : window.findChildren<QAbstractButton*>())
    if (b->isVisibleTo(&window)) AddKey(own, b->text(), b->objectName());
  for (QGroupBox* g : window.findChildren<QGroupBox*>())
    if (g->isCheckable() && g->isVisibleTo(&window)) AddKey(own, g->title(), g->objectName());
  // A label answers an Alt key only on behalf of its buddy.
  for (QLabel* l : window.findChildren<QLabel*>())
    if (l->buddy() && l->isVisibleTo(&window)) AddKey(own, l->text(), l->objectName());
  for (QTabWidget* tabs : window.findChildren<QTabWidget*>())
    for (int i = 0; i < tabs->count(); ++i) AddKey(own, tabs->tabText(i), tabs->objectName());
  for (QMenu* menu : window.findChildren<QMenu*>()) {
    if (Overflow(*menu)) continue;
    // Each menu, submenus included, is a scope of its own, so two menus may both use X.
    QMap<QString, QStringList>& items = scopes[QStringLiteral("menu ") + menu->objectName()];
    for (QAction* action : menu->actions())
      if (!action->isSeparator()) AddKey(items, action->text(), action->objectName());
  }
  return scopes;
}

namespace {

// Where a control shows something: a label only where its text is drawn, since the
// labels' places may overlap where their texts do not.
QRect Shown(const QWidget& w) {
  const auto* label = qobject_cast<const QLabel*>(&w);
  if (!label || label->text().isEmpty() || label->wordWrap() || label->textFormat() == Qt::RichText)
    return w.geometry();
  const QSize text = label->fontMetrics().size(Qt::TextShowMnemonic, label->text());
  const QRect drawn = QStyle::alignedRect(label->layoutDirection(), label->alignment(), text, label->contentsRect());
  // Moved into the parent's coordinates, to compare with the siblings' geometry. In a 100 x 20
  // label at (10, 5) without margins, a 40 x 14 text aligned left and centred vertically gives 40
  // x 14 at (10, 8).
  return drawn.intersected(label->rect()).translated(label->pos());
}

}  // namespace

QStringList OverlappingControls(QWidget& window) {
  QStringList overlaps;
  QList<QWidget*> parents = window.findChildren<QWidget*>();
  // findChildren leaves out the window itself, whose direct children must be compared too.
  parents.prepend(&window);
  for (QWidget* parent : parents) {
    if (!parent->isVisibleTo(&window) && parent != &window) continue;
    QList<QWidget*> children;
    for (QObject* o : parent->children())
      if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow() && w->isVisibleTo(&window)) children << w;
    for (qsizetype i = 0; i < children.size(); ++i)
      for (qsizetype j = i + 1; j < children.size(); ++j)
        if (Shown(*children[i]).intersects(Shown(*children[j])))
          overlaps << children[i]->objectName() + QLatin1String(" / ") + children[j]->objectName();
  }
  return overlaps;
}

QStringList CutCaptions(QWidget& window) {
  QStringList cut;
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (!w->isVisibleTo(&window) || w->window() != &window) continue;
    // Stays 0 for other kinds of control, which are therefore never reported.
    int needed = 0;
    if (auto* label = qobject_cast<QLabel*>(w)) {
      if (label->text().isEmpty() || label->wordWrap()) continue;
      needed = label->sizeHint().width();
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      if (button->text().isEmpty()) continue;
      // The caption itself with the room a button's frame leaves it, not the style's
      // wish for a wider button.
      const QString text = QString(button->text()).remove(QLatin1Char('&'));
      // A push button with a 60 pixel text needs 64, so at 62 wide it is listed as "(62 of 64
      // px)". Other buttons use the size hint, which includes a check box's indicator.
      needed = qobject_cast<QPushButton*>(w) ? button->fontMetrics().horizontalAdvance(text) + 4
                                             : button->sizeHint().width();
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
      needed = group->fontMetrics().horizontalAdvance(group->title()) + 8;
    }
    if (needed > w->width()) cut << QStringLiteral("%1 (%2 of %3 px)").arg(w->objectName()).arg(w->width()).arg(needed);
  }
  return cut;
}
