find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
# Its macros would keep the layers that use it from sharing the precompiled header.
set_target_properties(PkgConfig::SDL PROPERTIES INTERFACE_COMPILE_OPTIONS "")
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
find_package(box2d REQUIRED)
find_package(glm REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(CURL REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# What every file may use. All layers share one precompiled header, which needs equal flags.
add_library(basics INTERFACE)
target_include_directories(basics INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(basics INTERFACE _REENTRANT GLM_FORCE_CTOR_INIT)
target_link_libraries(basics INTERFACE
  Threads::Threads glm::glm nlohmann_json::nlohmann_json Boost::headers fmt::fmt)

# Not the JSON library itself: its templates would cost every file a second.
set(PRECOMPILED_HEADERS
  <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional>
  <map> <memory> <mutex> <optional> <ranges> <span> <string> <thread> <unordered_map> <vector>
  <boost/describe.hpp> <boost/mp11.hpp> <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp>
  <glm/vec2.hpp> <nlohmann/json_fwd.hpp>)
