# The frame step of the engine alone: the engine layer and the benchmark library.
target_link_libraries(bench_${name} PRIVATE engine benchmark::benchmark)
