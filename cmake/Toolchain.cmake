# Compiler cache, fast linker, warnings and sanitizers for every target of ours.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  # Units built with a precompiled header (cmake/Layers.cmake) are cached only with this
  # sloppiness.
  set(CMAKE_C_COMPILER_LAUNCHER "${CMAKE_COMMAND};-E;env;CCACHE_SLOPPINESS=pch_defines,time_macros;${CCACHE_PROGRAM}")
  set(CMAKE_CXX_COMPILER_LAUNCHER "${CMAKE_C_COMPILER_LAUNCHER}")
endif()

find_program(MOLD_PROGRAM mold)
find_program(LLD_PROGRAM ld.lld)
if(MOLD_PROGRAM)
  add_link_options(-fuse-ld=mold)
elseif(LLD_PROGRAM)
  add_link_options(-fuse-ld=lld)
endif()

# Thin archives: a static library names its objects instead of copying them, which keeps a
# sanitizer build folder gigabytes smaller.
foreach(lang C CXX)
  set(CMAKE_${lang}_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
  set(CMAKE_${lang}_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
endforeach()

# Our own code is built with warnings as errors; third-party headers come in as SYSTEM.
# GCC 12 reports false positives of these at -O3 inside the standard library: they
# stay warnings, not errors.
set(PELMORA_WARNINGS -Wall -Wextra -Werror -Wno-unused-parameter -Wno-restrict
  -Wno-error=array-bounds -Wno-error=stringop-overflow -Wno-error=maybe-uninitialized)

if(PELMORA_SANITIZE)
  # The sanitizer build compiles at -Og (CMakePresets.json), where gcc knows less of a value's
  # range: its guesses at a truncated snprintf stay warnings there; -O2 and -O3 keep them errors.
  list(APPEND PELMORA_WARNINGS -Wno-error=format-truncation)
  # An undefined-behaviour check traps instead of calling a reporter: no source-location record
  # per check (they were most of a test binary), and the address sanitizer prints where the trap
  # was (handle_sigill, engine/platform/SanitizerDefaults.h). Executables are linked without PIE so
  # that a process starts without resolving a relocation per sanitizer record.
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined
    -fsanitize-undefined-trap-on-error)
  add_link_options(-fsanitize=address,undefined)
  set(CMAKE_EXE_LINKER_FLAGS "${CMAKE_EXE_LINKER_FLAGS} -no-pie")
endif()
if(PELMORA_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
if(PELMORA_FUZZ)
  # Every object is instrumented for coverage; only the fuzz executables get libFuzzer's main.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  # Warnings are the gcc builds' business; clang's differ and must not stop a fuzz run.
  set(PELMORA_WARNINGS -w)
endif()
