#pragma once
// The room the running system's exec gives a new program for its arguments and environment.

#include "core/ExecLimits.h"

/// The limits of the running system.
TExecLimits SystemExecLimits();
