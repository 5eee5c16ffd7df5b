#pragma once
#include <QLabel>

// A boxed, centred label of the kind that shows a computed value.
QLabel* MakeValueLabel(QWidget* parent, const char* name, const QRect& geometry, bool bold, bool white);
// A plain caption at a place.
QLabel* MakeCaption(QWidget* parent, const QString& text, const QRect& geometry, bool bold = false);
