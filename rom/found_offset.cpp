#include "rom/found_offset.h"

namespace zol {

QString FoundByText(FoundBy how)
{
    return how == FoundBy::GameCode ? QStringLiteral("code du jeu") : QStringLiteral("offset connu");
}

}  // namespace zol
