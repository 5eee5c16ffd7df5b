#pragma once

// The mouse button that went down on a grid or the logging indicator.
enum class MouseButton { Other, Left, Right, Middle };
