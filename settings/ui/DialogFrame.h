#pragma once
// What the settings dialogs and the about box share: a fixed frame laid out in
// twips, centred on the screen, and the look of boxes that are switched off.
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QString>

#include "platform/MessageBoxes.h"

// Client area of widthTwips x heightTwips, no minimise or maximise button, no
// resizing (unless a DialogGrowth lets it grow); centred on the screen once the size is set.
void SetUpFixedDialog(QDialog& dialog, const QString& caption, int widthTwips, int heightTwips);
void CentreOnScreen(QWidget& window);

// A child widget with its object name at a place given in twips.
template <class W>
W* PlaceTwips(W* widget, const char* name, int left, int top, int width, int height);

QLabel* NewLabel(QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height);

// Captions wider than their place (the places were made for a narrower font)
// are condensed until they fit (FittedFont); wrapping labels until their lines
// fit the height, drop-down lists until their longest entry fits. Run once the
// captions and entries are set.
void FitCaptions(QWidget& window);

// The width a closed drop-down list gives its chosen entry: its edit field, less the
// pixel the text keeps from either side.
int ListEntryRoom(const QComboBox& list);

// Tab reaches a group of options at its chosen one, as it does on Windows, the arrows
// the others; Qt would stop at the group's first. Run once the options are set.
void TabToChosenOptions(QWidget& window);

// Text boxes and lists of a switched-off group take the button-face colour.
void ShowSwitchedOn(QWidget& box, bool on);

// The message of an invalid value (a constant of the settings, shown through
// Tr("Settings", text)), then the focus to its box when the box can take it.
void ReportInvalid(MessageBoxes& boxes, const char* text, QWidget* box);

#include "widgets/Twips.h"

template <class W>
W* PlaceTwips(W* widget, const char* name, int left, int top, int width, int height) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(TwipsRect(left, top, width, height));
  return widget;
}
