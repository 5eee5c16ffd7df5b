#pragma once

// What a refresh redoes: read the log again, price the connections again, or only show them.
enum class RefreshMode { Reread, Recost, Views };
