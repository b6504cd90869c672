// The Wintab packet layout under the name Qt's Windows platform plugin looks for: Wine's LGPL
// header, copied beside this one as wine-pktdef.h when the sources are fetched.
#include "wine-pktdef.h"
