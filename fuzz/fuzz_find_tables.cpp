// Looks for the town map's tables in each input taken as a whole image, reads the names of
// the areas it finds, and decodes the input itself as an area name in every language.

#include "editor/area_names.h"
#include "fuzz/fuzz_input.h"
#include "rom/area_text.h"
#include "rom/rom_file.h"

using namespace zol;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    SilenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::span<const quint8> image(data, size);
    for (const Language language : {Language::French, Language::English, Language::German, Language::Italian,
                                    Language::Spanish, Language::Other})
        DecodeAreaName(image.first(std::min<size_t>(size, 64)), language);
    auto layout = LayoutOf(image);
    if (const auto *found = std::get_if<ImageLayout>(&layout)) {
        const RomImage rom(QString(), QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), *found);
        AreaNames(rom);
    }
    return 0;
}
