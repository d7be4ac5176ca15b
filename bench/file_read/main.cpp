// Reading 1,000 small files (4-64 KB) through the file layer from a bound archive,
// against reading the same files as plain files with the engine's file utilities.
// Last line: archive_vs_plain_read_ratio (time through the archive / time as plain files).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "file-magic-pro/FileUtilsVireDarodAra.h"
#include "file-magic-pro/VireDarodAraCommon.h"
#include "middleware/fs/ArchiveFormat.h"
#include "tests/support/TempDir.h"

namespace {

namespace fsys = std::filesystem;
constexpr int kFiles = 1000;
constexpr int kRounds = 7;

// The bench's files. The process ends in _Exit, so the folder is let go by hand: at the
// end, or by stop().
std::optional<testsupport::TempDir> g_dir;
std::string g_root;
std::vector<std::string> g_names;
engine::FileUtils* g_plain = nullptr; // the engine's own object, searching the plain folder

// A failure stops the bench without leaving its files behind. It ends as the bench does
// (the file system's threads run for the life of the process).
[[noreturn]] void stop(const char* why) {
    std::fprintf(stderr, "bench_file_read: %s\n", why);
    g_dir.reset();
    std::fflush(stdout);
    std::_Exit(1);
}

void makeFiles() {
    g_dir.emplace("bench-file-read");
    g_root = g_dir->path();
    std::mt19937 rng(20261227);
    std::uniform_int_distribution<int> size(4 * 1024, 64 * 1024);
    for (int i = 0; i < kFiles; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "ui/part%02d/file%04d.bin", i % 20, i);
        g_names.push_back(name);
        std::string bytes(size_t(size(rng)), '\0');
        for (char& c : bytes)
            c = char(rng());
        const fsys::path p = fsys::path(g_root) / "plain" / name;
        fsys::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    }
    // The archive tool's own writer packs them.
    std::vector<middleware::archive::InputFile> inputs;
    for (const auto& n : g_names) {
        std::ifstream f(fsys::path(g_root) / "plain" / n, std::ios::binary);
        inputs.push_back({n, std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {}), "", {}});
    }
    std::string reason;
    if (!middleware::archive::writeArchive(g_root + "/files.cpk", inputs, reason)) {
        std::fprintf(stderr, "cannot pack the archive: %s\n", reason.c_str());
        stop("no archive to read");
    }
}

void setUp() {
    fsys::create_directories(g_root + "/empty");
    engine::FileUtils* fu = engine::FileUtils::getInstance();
    // The override's search finds nothing on disk: every read comes from the archive.
    fu->setDefaultResourceRootPath("");
    fu->setSearchPaths({});
    fu->setWritablePath(g_root + "/empty/");
    VireDarodAraCommon::getInstance()->initialize();
    FileUtilsVireDarodAra::overrideFileUtils();
    if (!VireDarodAraCommon::getInstance()->bind((g_root + "/files.cpk").c_str(), 0))
        stop("cannot bind the archive");
    // A second, plain engine object for the plain-file side.
    engine::FileUtils* installed = engine::FileUtils::setDelegate(nullptr);
    g_plain = engine::FileUtils::getInstance();
    g_plain->setDefaultResourceRootPath(g_root + "/plain/");
    engine::FileUtils::setDelegate(installed);
}

size_t readArchive() {
    size_t total = 0;
    engine::FileUtils* fu = engine::FileUtils::getInstance();
    for (const auto& n : g_names)
        total += size_t(fu->getDataFromFile(n).getSize());
    return total;
}

size_t readPlain() {
    size_t total = 0;
    for (const auto& n : g_names)
        total += size_t(g_plain->getDataFromFile(n).getSize());
    return total;
}

void BM_Archive(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(readArchive());
}
BENCHMARK(BM_Archive)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Plain(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(readPlain());
}
BENCHMARK(BM_Plain)->Unit(benchmark::kMillisecond)->Iterations(5);

template <typename F> double seconds(F f, size_t& bytes) {
    const auto start = std::chrono::steady_clock::now();
    bytes = f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv) {
    makeFiles();
    setUp();
    size_t a = 0, p = 0;
    seconds(readArchive, a); // warm both: names cached, files in the page cache
    seconds(readPlain, p);
    if (a != p || a == 0) {
        std::printf("the two reads differ: %zu against %zu bytes\n", a, p);
        stop("the archive and the plain files read differently");
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Alternate the two so a busy moment on the machine hits both alike.
    std::vector<double> ratios;
    for (int round = 0; round < kRounds; ++round) {
        const double archive = seconds(readArchive, a);
        const double plain = seconds(readPlain, p);
        ratios.push_back(archive / plain);
    }
    std::sort(ratios.begin(), ratios.end());
    g_dir.reset();
    std::printf("per-round ratios %.3f .. %.3f\n", ratios.front(), ratios.back());
    std::printf("archive_vs_plain_read_ratio: %.3f\n", ratios[ratios.size() / 2]);
    std::fflush(stdout);
    std::_Exit(0); // the file system's threads run for the life of the process
}
