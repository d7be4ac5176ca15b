# The whole app through the host: the host library and its fixture server.
target_link_libraries(bench_${name} PRIVATE host)
