// Opens each input as a cartridge image; when it opens, loads both region maps and every
// area's location from it, as the editor does, then paints and moves an area in memory.

#include "editor/area_names.h"
#include "editor/editing.h"
#include "fuzz/fuzz_input.h"
#include "rom/rom_file.h"

using namespace zol;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    SilenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static FuzzInputFile input;
    auto opened = OpenRom(input.hold(data, size));
    auto *rom = std::get_if<RomImage>(&opened);
    if (!rom)
        return 0;
    EditorState state;
    state.Game = rom->version();
    state.Rom.emplace(std::move(*rom));
    for (Region region : {Johto, Kanto}) {
        LoadRegionMap(state, region);
        StartStroke(state, QPoint(0, 0));
        ContinueStroke(state, QPoint(MapPixelSize.width() - 1, MapPixelSize.height() - 1));
        EndStroke(state);
        WriteMap(*state.Rom, state.MapPos, state.Map);
    }
    const int areas = int(AreaNames(*state.Rom).size());
    for (int item = 0; item < areas; ++item)
        ChooseArea(state, item);
    PlaceArea(state, areas - 1, LocationFromPress(QPoint(100, 100)));
    return 0;
}
