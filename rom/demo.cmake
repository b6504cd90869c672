# A tool that writes a demo cartridge image, to try the editor without a game.
add_executable(ZOLDemoRom rom/demo_rom_main.cpp)
target_link_libraries(ZOLDemoRom PRIVATE zolcore)
