#pragma once

// The sanitizer options every executable of ours starts with; a main file writes
// PELMORA_SANITIZER_DEFAULTS once at namespace scope. Undefined-behaviour checks trap (the build
// links no message records), so the address sanitizer's handling of SIGILL is what prints the
// file and line of a failed check. Options given in ASAN_OPTIONS still win.
#define PELMORA_SANITIZER_DEFAULTS                                                                           \
    extern "C" __attribute__((used, visibility("default"))) const char* __asan_default_options() {           \
        return "handle_sigill=1";                                                                            \
    }
