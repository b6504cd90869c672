// The Wintab interface under the name Qt's Windows platform plugin looks for: Wine's LGPL
// header, copied beside this one as wine-wintab.h when the sources are fetched, with the two
// Wine macros it names.
#pragma once
#include <windows.h>
#ifdef UNICODE
#define DECL_WINELIB_TYPE_AW(type) typedef type##W type;
#define WINELIB_NAME_AW(name) name##W
#else
#define DECL_WINELIB_TYPE_AW(type) typedef type##A type;
#define WINELIB_NAME_AW(name) name##A
#endif
#include "wine-wintab.h"
#ifndef API
#define API WINAPI
#endif
