# Completes the site after the game is linked into it: copies the page's
# files, takes an unload listener out of sachy.js and gives its data package a
# fixed identity, cuts the captions' font down to the characters the game
# draws, writes the service worker with the list of every file and a hash of
# their contents, the name of its cache, and puts compressed copies beside the
# files.
# cmake -DSITE=dir -DVERZE=x.y.z -DSTRANKA="file;file" -DSABLONA=sw.js.in
#   -DPISMO=free.ttf -DPISMO_FIGUREK=DejaVuSans.ttf -DLICENCE_FIGUREK=copyright
#   -DTEXTY="source;source" -DPYFTSUBSET=pyftsubset -DGZIP=zopfli|gzip
#   [-DBROTLI=brotli] -P web_site.cmake
file(COPY ${STRANKA} DESTINATION ${SITE})

# Emscripten's SDL_Init listens for "unload" to queue SDL_QUIT, but queues it
# only for a program that runs as Emscripten's main loop, which the game does
# not: the listener does nothing but keep the page out of the browser's
# back/forward cache, and browsers warn that "unload" is going away. It is
# taken out of the linked sachy.js; an Emscripten that adds it otherwise stops
# the build here, to be looked at again.
set(UNLOAD "window.addEventListener(\"unload\",SDL.receiveEvent);")
file(READ ${SITE}/sachy.js hra)
string(FIND "${hra}" "${UNLOAD}" kde)
string(FIND "${hra}" "\"unload\",SDL.receiveEvent" kde_vse REVERSE)
math(EXPR kde_posledni "${kde_vse} - 24")
if(kde LESS 0 OR NOT kde EQUAL kde_posledni)
  message(FATAL_ERROR "sachy.js: Emscripten's unload listener is not where it was expected")
endif()
string(REPLACE "${UNLOAD}" "" hra "${hra}")

# Emscripten 3.1.6's file packager gives sachy.data a random identity, read
# only by its IndexedDB cache, which the game does not use. Left random, it
# would make every build's sachy.js, and so the service worker's cache name,
# differ, and players would download an unchanged game again after each
# rebuild; it is taken from the data's own hash instead. Later packagers write
# none without that cache, or one made of the data's hash.
string(REGEX MATCHALL "\"package_uuid\":\"[^\"]*\"" identita "${hra}")
if(identita MATCHES "^\"package_uuid\":\"[0-9a-f]+-[0-9a-f]+-[0-9a-f]+-[0-9a-f]+-[0-9a-f]+\"$")
  file(SHA256 ${SITE}/sachy.data otisk_dat)
  string(REGEX REPLACE "^(........)(....)(....)(....)(............).*$" "\\1-\\2-\\3-\\4-\\5"
    stala "${otisk_dat}")
  string(REPLACE "${identita}" "\"package_uuid\":\"${stala}\"" hra "${hra}")
elseif(identita AND NOT identita MATCHES "^\"package_uuid\":\"sha256-[0-9a-f]+\"$")
  message(FATAL_ERROR "sachy.js: the data package's identity is not what was expected: ${identita}")
endif()
file(WRITE ${SITE}/sachy.js "${hra}")

# The characters of every caption the game draws: the literals it passes to
# napis() and vypistext().
set(znaky "")
foreach(zdroj ${TEXTY})
  file(READ ${zdroj} obsah)
  string(REGEX MATCHALL "(napis|vypistext)\\(\"[^\"]*\"" texty "${obsah}")
  foreach(text ${texty})
    string(REGEX REPLACE "^[a-z]+\\(\"(.*)\"$" "\\1" text "${text}")
    if(text MATCHES "\\\\")
      message(FATAL_ERROR "a caption with an escape sequence in ${zdroj}: the font subset needs its characters")
    endif()
    string(APPEND znaky "${text}")
  endforeach()
endforeach()
if(znaky STREQUAL "")
  message(FATAL_ERROR "no captions found in ${TEXTY}")
endif()
# Outlines, hinting, metrics, kerning and names as they are; only the glyphs
# of other characters go.
execute_process(COMMAND ${PYFTSUBSET} ${PISMO} "--text=${znaky}"
    --output-file=${SITE}/free.ttf --layout-features=* --name-IDs=* --name-languages=*
    --name-legacy --legacy-kern --hinting-tables=* --notdef-outline --notdef-glyph
    --no-prune-unicode-ranges
  RESULT_VARIABLE vysledek)
if(vysledek)
  message(FATAL_ERROR "fontTools could not cut ${PISMO} down")
endif()

# The pieces' glyphs, U+2654..U+265F of DejaVu Sans, from which the game
# draws the pieces at the size the device shows them (view/glyf_web.cpp),
# as on the desktop from the whole font.
execute_process(COMMAND ${PYFTSUBSET} ${PISMO_FIGUREK} --unicodes=U+2654-265F
    --output-file=${SITE}/figurky.ttf --layout-features= --no-hinting --desubroutinize --drop-tables+=FFTM
  RESULT_VARIABLE vysledek)
if(vysledek)
  message(FATAL_ERROR "fontTools could not cut ${PISMO_FIGUREK} down")
endif()
configure_file(${LICENCE_FIGUREK} ${SITE}/figurky.ttf.LICENSE COPYONLY)

set(soubory "")
set(obsah "")
set(VSECHNY index.html stranka.js rozvrzeni.js pristupnost.js manifest.webmanifest sachy.js sachy.wasm
  sachy.data free.ttf free.ttf.LICENSE figurky.ttf figurky.ttf.LICENSE sachy-64.png sachy-128.png sachy-192.png sachy-512.png)
foreach(jmeno ${VSECHNY})
  if(NOT EXISTS ${SITE}/${jmeno})
    message(FATAL_ERROR "the site lacks ${jmeno}")
  endif()
  file(SHA256 ${SITE}/${jmeno} otisk)
  string(APPEND obsah "${jmeno} ${otisk}\n")
  string(APPEND soubory "  \"${jmeno}\",\n")
endforeach()
string(SHA256 otisk "${obsah}")
string(SUBSTRING ${otisk} 0 16 otisk)
set(CACHE_JMENO "sachy-${VERZE}-${otisk}")
configure_file(${SABLONA} ${SITE}/sw.js @ONLY)

# Compressed copies, kept only where smaller; the icons are compressed
# already. The service worker (1.5 kB) has none: a host must never answer the
# browser's check for a new version with a stale copy.
get_filename_component(gzip_jmeno ${GZIP} NAME)
file(REMOVE ${SITE}/sw.js.gz ${SITE}/sw.js.br)
foreach(jmeno ${VSECHNY})
  set(soubor ${SITE}/${jmeno})
  file(REMOVE ${soubor}.gz ${soubor}.br)
  if(jmeno MATCHES "\\.png$")
    continue()
  endif()
  if(gzip_jmeno STREQUAL "zopfli")
    execute_process(COMMAND ${GZIP} --gzip -c ${soubor} OUTPUT_FILE ${soubor}.gz RESULT_VARIABLE v1)
  else()
    execute_process(COMMAND ${GZIP} -9 -n -c ${soubor} OUTPUT_FILE ${soubor}.gz RESULT_VARIABLE v1)
  endif()
  set(v2 0)
  if(BROTLI)
    execute_process(COMMAND ${BROTLI} -Z -f -o ${soubor}.br ${soubor} RESULT_VARIABLE v2)
  endif()
  if(v1 OR v2)
    message(FATAL_ERROR "compressing ${jmeno} failed")
  endif()
  file(SIZE ${soubor} velikost)
  foreach(kopie ${soubor}.gz ${soubor}.br)
    if(EXISTS ${kopie})
      file(SIZE ${kopie} zmenseno)
      if(NOT zmenseno LESS velikost)
        file(REMOVE ${kopie})
      endif()
    endif()
  endforeach()
endforeach()
