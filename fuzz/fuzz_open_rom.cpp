// Opens each input as a cartridge image; when it opens, loads both region maps and every
// area's location from it, as the editor does, then paints, undoes and moves an area in memory.

#include "editor/area_names.h"
#include "editor/document.h"
#include "editor/map_transform.h"
#include "fuzz/fuzz_input.h"

using namespace zol;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    SilenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static FuzzInputFile input;
    Document document;
    if (!std::holds_alternative<Version>(document.open(input.hold(data, size))))
        return 0;
    for (int region : {Johto, Kanto}) {
        document.loadRegion(region);
        document.startStroke(0, MapCell{quint8(1)});
        document.continueStroke(MapBytes - 1);
        document.endStroke();
        document.history().undo();
    }
    const int areas = int(AreaNames(document.rom()).size());
    for (int item = 0; item < areas; ++item)
        document.chooseArea(item);
    if (document.moveArea(areas - 1, MapTransform().locationAt(QPoint(100, 100))))
        __builtin_trap();  // every entry of an image that opens lies within it
    return 0;
}
