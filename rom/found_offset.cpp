/*
 * Gives the translated label for how an offset was learnt; anything but GameCode reads as known.
 */
#include "rom/found_offset.h"

#include <QCoreApplication>

namespace zol {

QString FoundByText(FoundBy how)
{
    return how == FoundBy::GameCode ? QCoreApplication::translate("FoundOffset", "code du jeu")
                                    : QCoreApplication::translate("FoundOffset", "offset connu");
}

}  // namespace zol
