# Where the built resources go. Programs find them relative to themselves.
set(LORAMEL_RESOURCE_DIR ${PROJECT_BINARY_DIR}/share/loramel)

# Clang keeps the templates that these instantiate in the precompiled header, which makes a file compile several times
# faster than with GCC. That is why the presets choose it.
set(LORAMEL_ENGINE_PRECOMPILED_HEADERS
  <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <set> <span>
  <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/vec2.hpp> <glm/geometric.hpp> <engine/base/json.h>
  <engine/base/signal.h> <engine/scene/node.h>)
set(LORAMEL_PRECOMPILED_HEADERS ${LORAMEL_ENGINE_PRECOMPILED_HEADERS}
  <engine/render/image.h> <engine/scene/scene.h> <engine/templates/template_library.h> <engine/templates/view.h>
  <engine/text/text.h> <engine/tween/routine.h> <core/services/event_bus.h> <core/services/game_loop.h>)

# Every .cpp file under the given folders: adding a file never means editing a build file.
function(loramel_sources variable)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# loramel_program(NAME FOLDER [LIBRARY...]): a program made of one folder's sources and the game's library.
function(loramel_program name folder)
  loramel_sources(sources ${folder})
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE loramel_game ${ARGN})
  target_precompile_headers(${name} PRIVATE ${LORAMEL_PRECOMPILED_HEADERS})
endfunction()

# loramel_tool(NAME LIBRARY): a program in the calling folder. All of its sources but main.cpp make the library, so that
# tests and other programs can use its parts too.
function(loramel_tool name library)
  loramel_sources(sources .)
  list(FILTER sources EXCLUDE REGEX /main\\.cpp$)
  add_library(${library} STATIC ${sources})
  target_include_directories(${library} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/..)
  target_link_libraries(${library} PUBLIC loramel_game)
  target_precompile_headers(${library} PRIVATE ${LORAMEL_PRECOMPILED_HEADERS})

  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${library} CLI11::CLI11)
endfunction()
