#pragma once
#include <string>

// The program's settings file: user scope, organisation and application "Tallexer"
// ($XDG_CONFIG_HOME/Tallexer/Tallexer.ini, normally ~/.config/Tallexer/Tallexer.ini).
std::string DefaultSettingsPath();
