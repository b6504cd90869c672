// zol_soak_saver: saves an image again and again, as the editor does, until it is killed.
// Each round opens the image, paints the whole Johto map with whichever soak tile it does
// not hold and saves, so the file alternates between two images. Writes one byte to its
// standard output after each save, so its killer can time its kills.

#include "editor/document.h"
#include "tests/soak/soak_tiles.h"
#include "wording/file_errors.h"

#include <csignal>
#include <cstdio>
#include <sys/prctl.h>
#include <unistd.h>

using namespace zol;

int main(int argc, char **argv)
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlive the test that started it
    if (argc != 2) {
        std::fprintf(stderr, "usage: zol_soak_saver <image>\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    for (;;) {
        Document document;
        if (!std::holds_alternative<Version>(document.open(path))) {
            std::fprintf(stderr, "zol_soak_saver: %s cannot be opened\n", argv[1]);
            return 1;
        }
        document.loadRegion(Johto);
        MapBlock painted;
        painted.fill(document.map()[0].tile == SoakFirstTile ? SoakSecondTile : SoakFirstTile);
        document.importMap(painted);
        if (const SaveOutcome outcome = document.save(); outcome.error) {
            std::fprintf(stderr, "zol_soak_saver: %s\n", qPrintable(FileErrorText(*outcome.error)));
            return 1;
        }
        if (write(STDOUT_FILENO, ".", 1) != 1)
            return 1;
    }
}
