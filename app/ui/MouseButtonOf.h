/*
 * Declares the translation from Qt's button values to the core's enum.
 */
#pragma once
#include <Qt>

#include "app/core/MouseButton.h"

MouseButton MouseButtonOf(Qt::MouseButton button);
