#pragma once
// The script library's C API, from its C++ build. A script error unwinds as a C++ exception,
// so destructors of native frames run; never `catch (...)` where a script error can pass.
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
