# The renderer against cairo: the engine layer and cairo only (cairo for this benchmark alone).
find_package(PkgConfig REQUIRED)
pkg_check_modules(PELMORA_CAIRO REQUIRED IMPORTED_TARGET cairo)
target_link_libraries(bench_${name} PRIVATE engine PkgConfig::PELMORA_CAIRO)
