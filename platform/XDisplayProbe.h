#pragma once
// A look at whether an X server answers, before Qt connects to one.

#include <string>

/// True when the X server of display accepts a connection (which is closed again at once).
bool XDisplayReachable(const std::string& display);
