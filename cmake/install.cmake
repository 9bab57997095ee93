# The game finds its resources relative to itself, so any prefix will do.
install(TARGETS loramel DESTINATION bin)
# The content build's index of what it made is of no use to the game.
install(DIRECTORY ${LORAMEL_RESOURCE_DIR} DESTINATION share PATTERN .built EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/cmake/loramel.desktop DESTINATION share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/cmake/org.loramel.wordsearch.metainfo.xml DESTINATION share/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/cmake/loramel.6 DESTINATION share/man/man6)

# The content build draws the icon at each of these sizes.
set(LORAMEL_ICON_SIZES 32 48 64 128 256)
install(FILES ${LORAMEL_RESOURCE_DIR}/pictures/brand/icon.png
        DESTINATION share/icons/hicolor/512x512/apps RENAME loramel.png)
foreach(size IN LISTS LORAMEL_ICON_SIZES)
  install(FILES ${LORAMEL_RESOURCE_DIR}/pictures/brand/icon_${size}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME loramel.png)
endforeach()

# The packages that the content build takes fonts, samples and words from, as docs/content.md's credits name them.
# Their terms apply to what was built from them, so every installed copy carries each package's copyright file, and a
# list that says what came of it and where its source is. Each entry: package|what was built from it.
set(LORAMEL_THIRD_PARTY
  "fonts-roboto-unhinted|the fonts of all text: share/loramel/fonts/Roboto-*.ttf"
  "fonts-noto-color-emoji|the emoji: share/loramel/fonts/NotoColorEmoji.ttf"
  "timgm6mb-soundfont|the instruments of the music and the sounds: share/loramel/sound/*.ogg"
  "wamerican-large|the English words: share/loramel/Dictionaries/enwords"
  "aspell-es|the Spanish words: share/loramel/Dictionaries/eswords"
  "aspell-ru|the Russian words: share/loramel/Dictionaries/ruwords"
  "wportuguese|the European Portuguese words: share/loramel/Dictionaries/ptwords"
  "wbrazilian|the Brazilian Portuguese words: share/loramel/Dictionaries/pt-brwords"
  "hunspell-tr|the Turkish words: share/loramel/Dictionaries/trwords")
set(LORAMEL_TERMS_DIR share/doc/loramel)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${LORAMEL_TERMS_DIR})
# The build never takes a word list as it comes, and some of the lists' terms ask that a changed copy say so.
set(LORAMEL_WORDS_CHANGE "modified: the game's build leaves out names, abbreviations and rude words, adds everyday \
words and second spellings, and turns the rest into a word graph; content/dictionaries/ and content/levels/*/rude.txt \
of the game's source say which")
find_program(DPKG_QUERY dpkg-query)
string(REPEAT "-" 78 LORAMEL_RULE)

# loramel_whole_terms(PACKAGE OUT): a copy of the package's copyright file with the full text of each of the system's
# common licences that it names appended, since a copy of the game elsewhere has no /usr/share/common-licenses.
function(loramel_whole_terms package out)
  set(source /usr/share/doc/${package}/copyright)
  file(READ ${source} terms)
  string(REGEX MATCHALL "/usr/share/common-licenses/[A-Za-z0-9.+_-]*[A-Za-z0-9+]" named "${terms}")
  list(REMOVE_DUPLICATES named)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source} ${named})
  foreach(licence IN LISTS named)
    if(NOT EXISTS ${licence})
      message(FATAL_ERROR "The terms of ${package} refer to ${licence}, which this system lacks.")
    endif()
    file(READ ${licence} text)
    string(APPEND terms "\n${LORAMEL_RULE}\nThe full text of ${licence}, to which the terms above refer:\n\n${text}")
  endforeach()
  set(file ${PROJECT_BINARY_DIR}/terms/${package}.copyright)
  file(WRITE ${file} "${terms}")
  set(${out} ${file} PARENT_SCOPE)
endfunction()
set(terms_list "The resources of Loramel Word Search were made for the game, except what came of these Debian packages.\n")
string(APPEND terms_list "Each package's full terms are in <package>.copyright beside this file, and apply to what was built from it.\n")
foreach(entry IN LISTS LORAMEL_THIRD_PARTY)
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 package)
  list(GET fields 1 built)
  # The source package and its version are those of the build machine, which is what the resources came from.
  if(NOT DPKG_QUERY)
    message(WARNING "This is not a Debian system: the install leaves out the terms of ${package}, which must go with "
                    "any copy of the game. docs/content.md names them.")
    continue()
  endif()
  execute_process(COMMAND ${DPKG_QUERY} -W "-f=\${source:Package} \${Version}" ${package}
                  OUTPUT_VARIABLE source RESULT_VARIABLE missing ERROR_QUIET)
  if(missing)
    message(FATAL_ERROR "The package ${package} is not installed; scripts/packages.txt lists it.")
  endif()
  string(REPLACE " " ";" source "${source}")
  list(GET source 0 source_package)
  list(GET source 1 version)
  string(APPEND terms_list "\n${package} ${version}\n  built: ${built}\n")
  if(built MATCHES "/Dictionaries/")
    string(APPEND terms_list "  ${LORAMEL_WORDS_CHANGE}\n")
  endif()
  string(APPEND terms_list
         "  source: the Debian source package ${source_package} ${version} (apt-get source ${source_package}=${version})\n")
  loramel_whole_terms(${package} terms_file)
  install(FILES ${terms_file} DESTINATION ${LORAMEL_TERMS_DIR})
endforeach()
# Nothing of these is built into the game: the content check holds each word graph against them (content/lists/).
string(APPEND terms_list "\nThe content check, and nothing that ships, reads these public lists of rude words, at the versions"
       " that content/lists/package-lock.json pins:\n"
       "  naughty-words 1.2.0 (en, es, pt, ru and tr): CC BY 4.0\n"
       "  cuss 2.2.0 (en, es, pt for Brazil and pt-pt, with a sureness rating): MIT\n"
       "  russian-bad-words 0.5.0: MIT\n")
file(WRITE ${PROJECT_BINARY_DIR}/third-party.txt "${terms_list}")
install(FILES ${PROJECT_BINARY_DIR}/third-party.txt DESTINATION ${LORAMEL_TERMS_DIR})
