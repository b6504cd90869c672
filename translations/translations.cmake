# The program's texts are written in French; each zoltownmap_LL.ts here gives them in another
# language. At build time the check below refuses a file that leaves a text untranslated, and
# lrelease compiles each file into the core library's resources, as :/i18n/zoltownmap_LL.qm,
# so every program carries its languages inside it.
set(ZOL_TS_FILES ${CMAKE_SOURCE_DIR}/translations/zoltownmap_en.ts)

# The Windows cross-build compiles with this machine's lrelease.
if(ZOL_WINDOWS)
  find_program(ZOL_LRELEASE lrelease HINTS ${QT_HOST_PATH}/lib/qt6/bin /usr/lib/qt6/bin REQUIRED NO_CMAKE_FIND_ROOT_PATH)
else()
  find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
  set(ZOL_LRELEASE $<TARGET_FILE:Qt6::lrelease>)
endif()

set(ZOL_QM_DIR ${CMAKE_BINARY_DIR}/translations)
set(ZOL_QM_FILES)
foreach(ts IN LISTS ZOL_TS_FILES)
  get_filename_component(name ${ts} NAME_WE)
  set(qm ${ZOL_QM_DIR}/${name}.qm)
  add_custom_command(OUTPUT ${qm}
    COMMAND ${CMAKE_COMMAND} -DTS_FILE=${ts} -P ${CMAKE_SOURCE_DIR}/translations/check_complete.cmake
    COMMAND ${ZOL_LRELEASE} -silent ${ts} -qm ${qm}
    DEPENDS ${ts} ${CMAKE_SOURCE_DIR}/translations/check_complete.cmake
    COMMENT "Compiling ${name}.ts"
    VERBATIM)
  list(APPEND ZOL_QM_FILES ${qm})
endforeach()
qt_add_resources(zolcore zol_translations PREFIX /i18n BASE ${ZOL_QM_DIR} FILES ${ZOL_QM_FILES})

# cmake --build build --target zol_update_translations: gathers the texts of the sources into
# the .ts files again, keeping their translations; new texts come unfinished, for the check
# above to point out until they are translated.
if(NOT ZOL_WINDOWS)
  add_custom_target(zol_update_translations
    COMMAND Qt6::lupdate -silent -locations none -no-obsolete -source-language fr
            ${CMAKE_SOURCE_DIR}/rom ${CMAKE_SOURCE_DIR}/editor ${CMAKE_SOURCE_DIR}/shell
            ${CMAKE_SOURCE_DIR}/cli ${CMAKE_SOURCE_DIR}/demo ${CMAKE_SOURCE_DIR}/wording -ts ${ZOL_TS_FILES}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Gathering the texts to translate"
    VERBATIM)
endif()
