#pragma once
#include <QFont>
#include <functional>

// The font itself when fits(font) holds; else condensed in steps of 5 per cent
// down to 70 per cent, then half a point smaller at a time down to 5 points,
// until it does. When nothing fits, the smallest tried.
QFont FittedFont(QFont font, const std::function<bool(const QFont&)>& fits);
