# Third-party libraries, all from Debian packages (scripts/setup installs them).
find_package(PkgConfig REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(Freetype REQUIRED)
find_package(EXPAT REQUIRED)
find_path(CJSON_INCLUDE_DIR cjson/cJSON.h REQUIRED)
find_library(CJSON_LIBRARY cjson REQUIRED)
find_path(PICOJSON_INCLUDE_DIR picojson.h PATH_SUFFIXES picojson REQUIRED)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

add_library(pelmora_cjson INTERFACE)
target_include_directories(pelmora_cjson SYSTEM INTERFACE ${CJSON_INCLUDE_DIR})
target_link_libraries(pelmora_cjson INTERFACE ${CJSON_LIBRARY})

add_library(pelmora_picojson INTERFACE)
target_include_directories(pelmora_picojson SYSTEM INTERFACE ${PICOJSON_INCLUDE_DIR})

# Debian builds cpp-httplib as a library with OpenSSL, so it also serves HTTPS.
add_library(pelmora_httplib INTERFACE)
target_link_libraries(pelmora_httplib INTERFACE PkgConfig::HTTPLIB OpenSSL::SSL OpenSSL::Crypto Threads::Threads)

add_library(pelmora_deps_engine INTERFACE)
target_link_libraries(pelmora_deps_engine INTERFACE
  CURL::libcurl OpenSSL::SSL OpenSSL::Crypto PNG::PNG JPEG::JPEG Freetype::Freetype EXPAT::EXPAT
  pelmora_cjson)

add_library(pelmora_deps_middleware INTERFACE)
target_link_libraries(pelmora_deps_middleware INTERFACE CURL::libcurl OpenSSL::Crypto)

add_library(pelmora_deps_system INTERFACE)
target_link_libraries(pelmora_deps_system INTERFACE pelmora_cjson pelmora_picojson OpenSSL::Crypto)

if(PELMORA_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
if(PELMORA_BENCH)
  find_package(benchmark REQUIRED)
endif()
