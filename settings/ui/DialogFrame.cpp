/*
 * Helpers that the dialogs call in a set order: first the fixed frame, then the placed children,
 * and last the passes that adjust them. FitCaptions and TabToChosenOptions walk the finished
 * widget tree, so they miss anything added later. The fitting measures widgets at their present
 * size, so geometry and texts must be final by then.
 */
#include "settings/ui/DialogFrame.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionComboBox>

#include "platform/Translation.h"
#include "widgets/FittedFont.h"

void SetUpFixedDialog(QDialog& dialog, const QString& caption, int widthTwips, int heightTwips) {
  dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  dialog.setWindowTitle(caption);
  dialog.setFixedSize(Px(widthTwips), Px(heightTwips));
  CentreOnScreen(dialog);
}

void CentreOnScreen(QWidget& window) {
  const QScreen* screen = window.screen() ? window.screen() : QApplication::primaryScreen();
  if (!screen) return;
  // This is the whole screen, not just the part left free by panels. On a screen 1920 pixels wide
  // starting at 0, a window of 400 is moved to x = 760.
  const QRect area = screen->geometry();
  window.move(area.x() + (area.width() - window.width()) / 2, area.y() + (area.height() - window.height()) / 2);
}

QLabel* NewLabel(QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height) {
  return PlaceTwips(new QLabel(text, parent), name, left, top, width, height);
}

int ListEntryRoom(const QComboBox& list) {
  QStyleOptionComboBox option;
  option.initFrom(&list);
  option.editable = list.isEditable();
  option.frame = list.hasFrame();
  // Asks the style for the edit field, since frame and arrow widths differ between styles. The
  // rectangle comes from the list's present size, so the list must have its geometry already.
  return list.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list).width() - 2;
}

namespace {

bool EntriesFit(const QComboBox& list) {
  const int room = ListEntryRoom(list);
  const QFontMetrics metrics(list.font());
  for (int i = 0; i < list.count(); ++i)
    if (metrics.horizontalAdvance(list.itemText(i)) > room) return false;
  return true;
}

bool CaptionFits(const QWidget& w) {
  // A wrapping label can always break its lines to the width, so its height decides.
  if (const auto* label = qobject_cast<const QLabel*>(&w); label && label->wordWrap())
    return label->heightForWidth(label->width()) <= label->height();
  if (const auto* list = qobject_cast<const QComboBox*>(&w)) return EntriesFit(*list);
  return w.sizeHint().width() <= w.width();
}

}  // namespace

void FitCaptions(QWidget& window) {
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (!qobject_cast<QLabel*>(w) && !qobject_cast<QCheckBox*>(w) && !qobject_cast<QRadioButton*>(w) &&
        !qobject_cast<QComboBox*>(w))
      continue;
    w->setFont(FittedFont(w->font(), [w](const QFont& f) {
      // Each candidate font is set on the widget itself because the size hints and metrics in
      // CaptionFits read the widget's own font. The outer setFont then applies the font finally
      // picked.
      w->setFont(f);
      return CaptionFits(*w);
    }));
  }
}

void TabToChosenOptions(QWidget& window) {
  // Qt gives the Tab stop back to an option when the focus comes to it by the arrows or
  // a click; this follows a choice made without the focus too.
  const auto fix = [](QWidget* group) {
    // Direct children only: options under one parent form one exclusive group, and a nested box
    // has a group of its own.
    QList<QRadioButton*> options = group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    options.removeIf([](const QRadioButton* o) { return !o->autoExclusive(); });
    bool chosen = false;
    for (const QRadioButton* o : options) chosen |= o->isChecked();
    if (!chosen) return;  // a group with none chosen keeps Qt's stop
    // ClickFocus takes the other options out of the Tab order but still lets a click focus them.
    for (QRadioButton* o : options) o->setFocusPolicy(o->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
  };
  for (QRadioButton* option : window.findChildren<QRadioButton*>()) {
    if (!option->autoExclusive() || !option->parentWidget()) continue;
    QObject::connect(option, &QAbstractButton::toggled, option, [fix, option](bool on) {
      if (on) fix(option->parentWidget());
    });
    // Sets the stops for the present choice; the connection above handles later ones.
    fix(option->parentWidget());
  }
}

void ShowSwitchedOn(QWidget& box, bool on) {
  // Colours are taken from the application's palette, not the box's own, so switching on again
  // restores the normal base after an earlier call replaced it.
  const QPalette standard = QApplication::palette(&box);
  QPalette p = box.palette();
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    p.setColor(group, QPalette::Base, standard.color(group, on ? QPalette::Base : QPalette::Button));
  box.setPalette(p);
}

void ReportInvalid(MessageBoxes& boxes, const char* text, QWidget* box) {
  boxes.Show(Tr("Settings", text), MessageIcon::Exclamation, MessageButtons::Ok, MessageAnswer::Ok);
  // A box that is disabled, hidden or refuses focus is left alone, and so is a null one; the
  // message has been shown either way.
  if (box && box->isEnabled() && box->isVisible() && box->focusPolicy() != Qt::NoFocus) box->setFocus();
}
