# A tool that writes a demo cartridge image, to try the editor without a game. Its maps
# and locations stay out of the editor itself.
add_library(zoldemo STATIC rom/demo_rom.cpp rom/demo_maps.cpp rom/demo_locations.cpp)
target_link_libraries(zoldemo PUBLIC zolcore)

add_executable(ZOLDemoRom rom/demo_rom_main.cpp)
target_link_libraries(ZOLDemoRom PRIVATE zoldemo)
