# The page (emcc): build/web/index.html with its .js, .wasm, worker and the data pack. Included for the
# game's target when the build is the web build. BD_WEB_PACKS names the folder holding art/ and sound/,
# drawn by the desktop build's generators (they run on the build machine).
set(BD_WEB_PACKS "" CACHE PATH "The generated art and sound packs (a desktop build's generated/ folder)")
set(BD_WEB_OUT ${CMAKE_BINARY_DIR}/page CACHE PATH "Where the page is written")
if(NOT IS_DIRECTORY "${BD_WEB_PACKS}/art" OR NOT IS_DIRECTORY "${BD_WEB_PACKS}/sound")
  message(FATAL_ERROR "BD_WEB_PACKS (${BD_WEB_PACKS}) must hold the generated art/ and sound/ packs")
endif()

# The libraries are archives here: each is linked whole, so every component's registration runs.
get_property(bd_libraries GLOBAL PROPERTY BD_LIBRARIES)
set(bd_whole "")
foreach(lib ${bd_libraries})
  list(APPEND bd_whole $<TARGET_FILE:${lib}>)
endforeach()

set(bd_font /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
# "SHELL:" keeps each option with its value (CMake would merge the repeated option names).
set(bd_preload
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/Assets/Scenes@/game/Assets/Scenes"
  "SHELL:--preload-file ${BD_WEB_PACKS}/art@/game/build/generated/art"
  "SHELL:--preload-file ${BD_WEB_PACKS}/sound@/game/build/generated/sound"
  "SHELL:--preload-file ${bd_font}@${bd_font}")
if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/Assets/Resources)
  list(APPEND bd_preload "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/Assets/Resources@/game/Assets/Resources")
endif()

set(bd_shell ${CMAKE_SOURCE_DIR}/platform/app/web/shell.html)
# The data pack is made again when a file it holds changes.
file(GLOB_RECURSE bd_packed CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Assets/Scenes/* ${CMAKE_SOURCE_DIR}/Assets/Resources/*
     ${BD_WEB_PACKS}/art/* ${BD_WEB_PACKS}/sound/*)
target_link_options(bridal-duel PRIVATE
  "LINKER:--whole-archive" ${bd_whole} "LINKER:--no-whole-archive"
  ${bd_preload}
  "SHELL:--shell-file ${bd_shell}"
  -sMINIFY_HTML=0
  # Band and decode workers, analytics uploads and web requests start without waiting for the page.
  -sPTHREAD_POOL_SIZE=16
  # Memory grows as pictures are decoded (JavaScript's views of it are then checked on each use, which
  # the page's little JavaScript does not feel).
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=268435456 -sMAXIMUM_MEMORY=2147483648 -Wno-pthreads-mem-growth
  -sFETCH=1 -lidbfs.js -sFORCE_FILESYSTEM=1
  # SDL2's audio calls these from its own JavaScript; the first one resumes audio at the first tap or key.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/platform/app/web/library_funcs.json
  -sINVOKE_RUN=0 "-sEXPORTED_RUNTIME_METHODS=[\"callMain\",\"ccall\",\"FS\",\"IDBFS\"]"
  "-sEXPORTED_FUNCTIONS=[\"_main\",\"_bd_run_lines\",\"_bd_time_frames_start\",\"_bd_time_frames_report\"]")
set_target_properties(bridal-duel PROPERTIES OUTPUT_NAME index SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY ${BD_WEB_OUT}
                      LINK_DEPENDS "${bd_shell};${bd_packed}")
