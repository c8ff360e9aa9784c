# The web version: `emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=MinSizeRel`
# builds the site, a folder of static files, into SACHY_WEB_SITE:
#
#   index.html, stranka.js, rozvrzeni.js our page, which loads the rest and lays out the game
#   pristupnost.js                        the squares and buttons for the keyboard and a screen reader
#   sachy.js, sachy.wasm                  the game, by Emscripten
#   sachy.data                            the bitmaps and a.txt, the game's working directory
#   free.ttf, free.ttf.LICENSE            the captions' font (the characters the game
#                                         draws), registered by the page, and its licence
#   figurky.ttf, figurky.ttf.LICENSE      the chess glyphs of DejaVu Sans, which the game
#                                         draws the pieces from at the device's resolution
#   manifest.webmanifest, sachy-*.png     installing the page like an app
#   sw.js                                 the service worker that keeps the site for offline play
#   *.gz, *.br                            compressed copies, for servers that send them
#
# tools/web.sh builds, serves and packs it. Tests, tools and benchmarks are
# desktop programs and are not built here.
set(SACHY_WEB_SITE "${CMAKE_BINARY_DIR}/site" CACHE PATH "Where the site is built")

file(GLOB SACHY_BITMAPY CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*.bmp)
set(SACHY_DATA ${SACHY_BITMAPY} ${PROJECT_SOURCE_DIR}/assets/a.txt)
set(SACHY_PRIBALIT "")
foreach(soubor ${SACHY_DATA})
  get_filename_component(jmeno ${soubor} NAME)
  # The game reads its files from its working directory, "/" in the page.
  list(APPEND SACHY_PRIBALIT "SHELL:--preload-file ${soubor}@/${jmeno}")
endforeach()

set_target_properties(sachy PROPERTIES
  SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY ${SACHY_WEB_SITE}
  LINK_DEPENDS "${SACHY_DATA}")
target_link_options(sachy PRIVATE
  # The game's loops block; Asyncify gives the browser its turn while the game
  # waits. No wait happens below an indirect call, so those need no instrumenting.
  -sASYNCIFY -sASYNCIFY_IGNORE_INDIRECT=1
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1
  # The browser decodes the bitmaps; without this SDL_LoadBMP finds none.
  --use-preload-plugins ${SACHY_PRIBALIT})

# The page's own files beside the game, and a service worker that knows them
# all and their contents' hash: a new build is a new cache.
set(SACHY_WEB_STRANKA
  ${PROJECT_SOURCE_DIR}/web/index.html ${PROJECT_SOURCE_DIR}/web/stranka.js
  ${PROJECT_SOURCE_DIR}/web/rozvrzeni.js ${PROJECT_SOURCE_DIR}/web/pristupnost.js
  ${PROJECT_SOURCE_DIR}/web/manifest.webmanifest
  ${PROJECT_SOURCE_DIR}/assets/free.ttf.LICENSE
  ${PROJECT_SOURCE_DIR}/tools/desktop/sachy-64.png ${PROJECT_SOURCE_DIR}/tools/desktop/sachy-128.png
  ${PROJECT_SOURCE_DIR}/tools/desktop/sachy-192.png ${PROJECT_SOURCE_DIR}/tools/desktop/sachy-512.png)
# The captions' font cut down to the characters the game draws (fontTools),
# and every file that compression makes smaller beside itself as .gz (zopfli
# or gzip) and .br (brotli), for servers that send such copies as they are.
# Tools of the host, not of Emscripten's sysroot.
find_program(SACHY_PYFTSUBSET pyftsubset NO_CMAKE_FIND_ROOT_PATH)
if(NOT SACHY_PYFTSUBSET)
  message(FATAL_ERROR "The web site needs fontTools' pyftsubset (Debian: fonttools)")
endif()
find_program(SACHY_GZIP NAMES zopfli gzip REQUIRED NO_CMAKE_FIND_ROOT_PATH)
find_program(SACHY_BROTLI brotli NO_CMAKE_FIND_ROOT_PATH)
if(NOT SACHY_BROTLI)
  message(WARNING "brotli not found (Debian: brotli): the site gets no .br copies")
endif()
# The pieces' font: Debian's DejaVu Sans (fonts-dejavu-core), its licence
# beside it on the site.
set(SACHY_PISMO_FIGUREK /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
set(SACHY_LICENCE_FIGUREK /usr/share/doc/fonts-dejavu-core/copyright)
foreach(soubor ${SACHY_PISMO_FIGUREK} ${SACHY_LICENCE_FIGUREK})
  if(NOT EXISTS ${soubor})
    message(FATAL_ERROR "The web site needs ${soubor} (Debian: fonts-dejavu-core)")
  endif()
endforeach()
set(SACHY_TEXTY ${PROJECT_SOURCE_DIR}/app/shell.cpp ${PROJECT_SOURCE_DIR}/view/promena.cpp)
add_custom_command(TARGET sachy POST_BUILD
  COMMAND ${CMAKE_COMMAND} -DSITE=${SACHY_WEB_SITE} -DVERZE=${PROJECT_VERSION}
    "-DSTRANKA=${SACHY_WEB_STRANKA}" -DSABLONA=${PROJECT_SOURCE_DIR}/web/sw.js.in
    -DPISMO=${PROJECT_SOURCE_DIR}/assets/free.ttf "-DTEXTY=${SACHY_TEXTY}"
    -DPISMO_FIGUREK=${SACHY_PISMO_FIGUREK} -DLICENCE_FIGUREK=${SACHY_LICENCE_FIGUREK}
    -DPYFTSUBSET=${SACHY_PYFTSUBSET} -DGZIP=${SACHY_GZIP} -DBROTLI=${SACHY_BROTLI}
    -P ${PROJECT_SOURCE_DIR}/cmake/web_site.cmake
  VERBATIM)
set_property(TARGET sachy APPEND PROPERTY LINK_DEPENDS
  "${SACHY_WEB_STRANKA};${PROJECT_SOURCE_DIR}/web/sw.js.in;${SACHY_TEXTY};${PROJECT_SOURCE_DIR}/assets/free.ttf;${PROJECT_SOURCE_DIR}/cmake/web_site.cmake")
