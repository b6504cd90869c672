// The Wintab interface under the name Qt's Windows platform plugin looks for: Wine's LGPL
// header, copied beside this one as wine-wintab.h when the sources are fetched.
#pragma once
#include <windows.h>
#include "wine-wintab.h"
#ifndef API
#define API WINAPI
#endif
