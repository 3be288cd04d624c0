# The game's sound, made at build time from the scores and recipes in assets/sound:
#   assets/sound/effects/*.sox    -> ${ALPENGLOW_SOUND_DIR}/effects.bank   (shipped)
#   assets/sound/ambience/*.sox   -> ${ALPENGLOW_SOUND_DIR}/ambience.bank  (shipped)
#   assets/sound/music/GROUP/*.abc -> ${ALPENGLOW_MUSIC_TREE}/music_GROUP.bank (downloaded by the
#                                    game from the music base URL) and the bank list music.list
# Every cue is its own build step, run again only when its score or recipe (or the renderer)
# changes; nothing here depends on the game's C++.
# The cue check runs in every build, rendered or not: a cue the code or tables ask for with no
# score or recipe fails the build, listed by name.

set(_sound_src ${PROJECT_SOURCE_DIR}/assets/sound)
file(GLOB ALPENGLOW_SOUND_RECIPES CONFIGURE_DEPENDS
  ${_sound_src}/effects/*.sox ${_sound_src}/ambience/*.sox ${_sound_src}/music/*/*.abc)
file(GLOB_RECURSE _sound_code CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h)
file(GLOB _sound_tables CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/master/*.csv)
add_custom_command(
  OUTPUT ${ALPENGLOW_SOUND_DIR}/cues.checked
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ALPENGLOW_SOUND_DIR}
  COMMAND alpenglow-sound check --recipes ${_sound_src} --tables ${PROJECT_SOURCE_DIR}/assets/master
          --sources ${PROJECT_SOURCE_DIR}/src --stamp ${ALPENGLOW_SOUND_DIR}/cues.checked
  DEPENDS alpenglow-sound ${ALPENGLOW_SOUND_RECIPES} ${_sound_code} ${_sound_tables}
  COMMENT "Checking that every cue the code and the tables ask for is in a bank"
  VERBATIM)
add_custom_target(alpenglow_cue_check ALL DEPENDS ${ALPENGLOW_SOUND_DIR}/cues.checked)

if(NOT ALPENGLOW_BUILD_AUDIO)
  return()
endif()

find_package(Python3 REQUIRED COMPONENTS Interpreter)
foreach(_tool abc2midi fluidsynth sox oggenc)
  find_program(ALPENGLOW_${_tool} ${_tool})
  if(NOT ALPENGLOW_${_tool})
    message(FATAL_ERROR "${_tool} is needed to make the game's sound (bash scripts/setup-deps.sh installs it), "
                        "or configure with -DALPENGLOW_BUILD_AUDIO=OFF for a silent build")
  endif()
endforeach()
if(NOT EXISTS ${ALPENGLOW_SOUNDFONT})
  message(FATAL_ERROR "The SoundFont ${ALPENGLOW_SOUNDFONT} is missing (Debian: fluid-soundfont-gm); "
                      "set ALPENGLOW_SOUNDFONT or configure with -DALPENGLOW_BUILD_AUDIO=OFF")
endif()

set(_render ${PROJECT_SOURCE_DIR}/tools/sound/render.py)
set(_cues ${ALPENGLOW_SOUND_DIR}/cues)
set(_work ${ALPENGLOW_SOUND_DIR}/work)

# alpenglow_render_cue(KIND SOURCE OUT_VAR): one cue's Ogg file.
function(alpenglow_render_cue kind source out_var)
  get_filename_component(_name ${source} NAME_WE)
  set(_ogg ${_cues}/${kind}/${_name}.ogg)
  if(kind STREQUAL "music")
    set(_how music ${source} ${_ogg} --soundfont ${ALPENGLOW_SOUNDFONT})
    set(_what "Rendering the music ${_name}")
  else()
    set(_how effect ${source} ${_ogg})
    set(_what "Making the sound ${_name}")
  endif()
  add_custom_command(
    OUTPUT ${_ogg}
    COMMAND ${Python3_EXECUTABLE} ${_render} ${_how} --work ${_work}
    DEPENDS ${source} ${_render}
    COMMENT "${_what}"
    VERBATIM)
  set(${out_var} ${_ogg} PARENT_SCOPE)
endfunction()

# alpenglow_pack_bank(BANK KIND SOURCES...): a bank of one cue per source.
function(alpenglow_pack_bank bank kind)
  set(_oggs)
  foreach(_source ${ARGN})
    if(_source MATCHES "\\.abc$")
      alpenglow_render_cue(music ${_source} _ogg)
    else()
      alpenglow_render_cue(effect ${_source} _ogg)
    endif()
    list(APPEND _oggs ${_ogg})
  endforeach()
  get_filename_component(_dir ${bank} DIRECTORY)
  add_custom_command(
    OUTPUT ${bank}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_dir}
    COMMAND alpenglow-sound pack --kind ${kind} -o ${bank} ${_oggs}
    DEPENDS alpenglow-sound ${_oggs}
    COMMENT "Packing the sound bank ${bank}"
    VERBATIM)
endfunction()

file(GLOB _effects CONFIGURE_DEPENDS ${_sound_src}/effects/*.sox)
file(GLOB _ambience CONFIGURE_DEPENDS ${_sound_src}/ambience/*.sox)
alpenglow_pack_bank(${ALPENGLOW_SOUND_DIR}/effects.bank effect ${_effects})
alpenglow_pack_bank(${ALPENGLOW_SOUND_DIR}/ambience.bank effect ${_ambience})
set(_sound_outputs ${ALPENGLOW_SOUND_DIR}/effects.bank ${ALPENGLOW_SOUND_DIR}/ambience.bank)

# One music bank per folder of scores, in name order; the bank list names them in that order.
file(GLOB _groups LIST_DIRECTORIES true CONFIGURE_DEPENDS ${_sound_src}/music/*)
list(SORT _groups)
set(_music_banks)
foreach(_group ${_groups})
  if(NOT IS_DIRECTORY ${_group})
    continue()
  endif()
  get_filename_component(_group_name ${_group} NAME)
  file(GLOB _scores CONFIGURE_DEPENDS ${_group}/*.abc)
  if(NOT _scores)
    continue()
  endif()
  set(_bank ${ALPENGLOW_MUSIC_TREE}/music_${_group_name}.bank)
  alpenglow_pack_bank(${_bank} stream ${_scores})
  list(APPEND _music_banks ${_bank})
endforeach()
add_custom_command(
  OUTPUT ${ALPENGLOW_SOUND_DIR}/music.list
  COMMAND alpenglow-sound list -o ${ALPENGLOW_SOUND_DIR}/music.list ${_music_banks}
  DEPENDS alpenglow-sound ${_music_banks}
  COMMENT "Listing the music banks with their sizes and SHA-256"
  VERBATIM)
list(APPEND _sound_outputs ${_music_banks} ${ALPENGLOW_SOUND_DIR}/music.list)
add_custom_target(alpenglow_sound_assets ALL DEPENDS ${_sound_outputs})
