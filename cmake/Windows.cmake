# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build (cross-built with MinGW, see tools/windows/build.sh): the program's icon and
# version resource, and the two deliverables, a zip that runs wherever it is unpacked and an
# NSIS setup, both in the build folder.

set(TRIVANE_WINDOWS_ICONS)
foreach(size 16 24 32 48 64 128 256)
    list(APPEND TRIVANE_WINDOWS_ICONS ${PROJECT_SOURCE_DIR}/data/icons/trivane-${size}.png)
endforeach()
find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(trivane_add_windows_resources target)
    set(TRIVANE_ICO ${PROJECT_BINARY_DIR}/trivane.ico)
    add_custom_command(OUTPUT ${TRIVANE_ICO}
                       COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/windows/make_ico.py
                               ${TRIVANE_ICO} ${TRIVANE_WINDOWS_ICONS}
                       DEPENDS ${PROJECT_SOURCE_DIR}/tools/windows/make_ico.py ${TRIVANE_WINDOWS_ICONS}
                       VERBATIM)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/trivane.rc.in ${PROJECT_BINARY_DIR}/trivane.rc
                   @ONLY)
    set_source_files_properties(${PROJECT_BINARY_DIR}/trivane.rc PROPERTIES OBJECT_DEPENDS ${TRIVANE_ICO})
    target_sources(${target} PRIVATE ${PROJECT_BINARY_DIR}/trivane.rc)
endfunction()

# The MinGW runtime the program and Qt link against.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE TRIVANE_MINGW_STDCXX OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(TRIVANE_MINGW_GCC_DIR ${TRIVANE_MINGW_STDCXX} DIRECTORY)
set(TRIVANE_MINGW_RUNTIME ${TRIVANE_MINGW_GCC_DIR}/libstdc++-6.dll ${TRIVANE_MINGW_GCC_DIR}/libgcc_s_seh-1.dll
                          /usr/${TRIVANE_MINGW_TRIPLET}/lib/libwinpthread-1.dll)
foreach(dll ${TRIVANE_MINGW_RUNTIME})
    if(NOT EXISTS ${dll})
        message(FATAL_ERROR "The MinGW runtime ${dll} is missing")
    endif()
endforeach()
# Where the tests find the Qt and MinGW DLLs under Wine.
set(TRIVANE_WINDOWS_DLL_DIRS ${QT6_INSTALL_PREFIX}/bin ${TRIVANE_MINGW_GCC_DIR} /usr/${TRIVANE_MINGW_TRIPLET}/lib)

set(TRIVANE_WINDOWS_STAGE ${PROJECT_BINARY_DIR}/Trivane-${PROJECT_VERSION})
set(TRIVANE_WINDOWS_ZIP ${PROJECT_BINARY_DIR}/Trivane-${PROJECT_VERSION}-windows-x64.zip)
set(TRIVANE_WINDOWS_SETUP ${PROJECT_BINARY_DIR}/Trivane-${PROJECT_VERSION}-setup.exe)
find_program(TRIVANE_MAKENSIS makensis REQUIRED)
add_custom_target(trivane_windows_deliverables ALL
    COMMAND bash ${PROJECT_SOURCE_DIR}/tools/windows/stage.sh ${TRIVANE_WINDOWS_STAGE} $<TARGET_FILE:trivane>
            ${QT6_INSTALL_PREFIX} ${PROJECT_SOURCE_DIR} ${TRIVANE_MINGW_RUNTIME}
            $<TARGET_FILE:trivane_season_chart>
    COMMAND ${CMAKE_COMMAND} -E rm -f ${TRIVANE_WINDOWS_ZIP}
    COMMAND ${CMAKE_COMMAND} -E chdir ${PROJECT_BINARY_DIR} zip -qrX ${TRIVANE_WINDOWS_ZIP}
            Trivane-${PROJECT_VERSION}
    COMMAND ${TRIVANE_MAKENSIS} -V2 -INPUTCHARSET UTF8 -DVERSION=${PROJECT_VERSION}
            -DSTAGE=${TRIVANE_WINDOWS_STAGE} -DOUTFILE=${TRIVANE_WINDOWS_SETUP}
            ${PROJECT_SOURCE_DIR}/packaging/windows/trivane.nsi
    BYPRODUCTS ${TRIVANE_WINDOWS_ZIP} ${TRIVANE_WINDOWS_SETUP}
    COMMENT "The zip and the setup for Windows"
    VERBATIM)
add_dependencies(trivane_windows_deliverables trivane trivane_season_chart)

# CTest and the test discovery run the Windows programs under Wine, in a prefix of the build's.
set(TRIVANE_WINEPREFIX ${PROJECT_BINARY_DIR}/wine)
list(JOIN TRIVANE_WINDOWS_DLL_DIRS ":" trivane_dll_path)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/tools/windows/wine-run.sh ${TRIVANE_WINEPREFIX}
                                  ${trivane_dll_path})
