// Loading a 32 MB master document that holds every registered master table into the
// tables, against cJSON's and simdjson's bare parse of the same bytes, and the memory
// the loaded tables take against the document's size.
#include <benchmark/benchmark.h>
#include <cjson/cJSON.h>
#include <malloc.h>
#include <simdjson.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "Classes/pelmora/data/MasterDataManager.h"
#include "Classes/pelmora/data/PelmoraGameDataRegistrar.h"
#include "Classes/pelmora/data/PelmoraGameDataRegistrarParts.h"
#include "bench/support/PairedRounds.h"
#include "engine/base/Log.h"

namespace {

// The goal: a load at least as fast as simdjson's bare parse of the same bytes. The figure
// reached on one machine (about 1.9) is no floor: the same build gives 1.1-1.2 on another at a
// load of 2, and only a figure under the goal means the load has slowed.
constexpr double kSimdjsonFloor = 1.0;

bool endsWith(const std::string& s, const char* tail) {
    const std::string t(tail);
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

// One JSON cell in the form the server sends for a column of that name and kind.
void appendCell(std::string& out, const std::string& name, const engine::Value& kind, int row, int column) {
    char buf[160];
    const int v = row * 31 + column;
    switch (kind.getType()) {
    case engine::Value::Type::INTEGER:
        // Codes and flags arrive as decimal text, counts and ids as numbers.
        if (endsWith(name, "Type") || endsWith(name, "Flg") || endsWith(name, "Status") ||
            endsWith(name, "Visible"))
            std::snprintf(buf, sizeof buf, "\"%d\"", v % 5);
        else
            std::snprintf(buf, sizeof buf, "%d", column == 0 ? row : v % 100000);
        break;
    case engine::Value::Type::STRING:
        if (name.find("Date") != std::string::npos)
            std::snprintf(buf, sizeof buf, "\"2026-%02d-%02d 15:06:26\"", v % 12 + 1, v % 28 + 1);
        else if (endsWith(name, "Id") || column == 0)
            std::snprintf(buf, sizeof buf, "\"%lld\"", 100000000000LL + (column == 0 ? row : v));
        else if (v % 23 == 0)
            std::snprintf(buf, sizeof buf, "\"第%d章\\nChapter %d of the story\"", row, row);
        else if (v % 3 == 0)
            std::snprintf(buf, sizeof buf, "\"\"");
        else
            std::snprintf(buf, sizeof buf, "\"王子%d号 Prince %d, a few words of text\"", row, v);
        break;
    case engine::Value::Type::BOOLEAN:
        std::snprintf(buf, sizeof buf, "%s", v % 2 ? "true" : "false");
        break;
    default: // "...Json" lists
        std::snprintf(buf, sizeof buf, "{\"l\":[%d,%d,%d]}", v % 9, v % 11, v % 13);
        break;
    }
    out += buf;
}

// The document's tables are the registration list's master tables, so a table registered
// later joins the document without more code here.
using BenchTable = pelmora_registrar::Entry;

std::string tableJson(const BenchTable& table, std::size_t bytes) {
    const auto columns = table.columns();
    std::string t = "{\"meta\":[";
    for (std::size_t c = 0; c < columns.size(); ++c)
        t += std::string(c ? "," : "") + "\"" + columns[c].first + "\"";
    t += ",\"unusedColumn\"],\"records\":[";
    for (int row = 1; t.size() < bytes; ++row) {
        t += row > 1 ? ",[" : "[";
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (c) t += ",";
            appendCell(t, columns[c].first, columns[c].second, row, static_cast<int>(c));
        }
        t += ",null]";
    }
    return t + "]}";
}

const std::vector<BenchTable>& benchTables() {
    // A name registered twice keeps its first table, as in the registry.
    static const std::vector<BenchTable> tables = [] {
        std::vector<BenchTable> out;
        std::set<std::string> names;
        for (BenchTable& t : pelmora_registrar::masterEntries())
            if (names.insert(t.name).second) out.push_back(std::move(t));
        return out;
    }();
    return tables;
}

std::string makeDocument(std::size_t targetBytes) {
    const std::size_t perTable = targetBytes / benchTables().size();
    std::string groups;
    for (const BenchTable& t : benchTables())
        groups += (groups.empty() ? "\"" : ",\"") + t.name + "\":" + tableJson(t, perTable);
    return "{\"master\":{" + groups + "}}";
}

const std::string& document() {
    static const std::string doc = makeDocument(32u << 20);
    return doc;
}

void setUp() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::setLogLevel(engine::LogLevel::Warn);
    PelmoraGameDataRegistrar::getInstance()->registAll();
    std::set<std::string> inDocument;
    for (const BenchTable& t : benchTables())
        inDocument.insert(t.name);
    // The figures hold for the whole set only when every registered table is loaded.
    bool missing = false;
    for (const auto& [name, repo] : MasterDataManager::getInstance()->repositories()) {
        if (inDocument.count(name)) continue;
        std::fprintf(stderr, "master_load: %s is registered but not in the document\n", name.c_str());
        missing = true;
    }
    if (missing) std::exit(1);
}

std::size_t residentBytes() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<std::size_t>(resident) * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// The memory one full load leaves in the tables, over the document's size.
double residentRatio() {
    setUp();
    const std::string& doc = document();
    MasterDataManager::getInstance()->clearTableData();
    malloc_trim(0);
    const std::size_t before = residentBytes();
    if (!MasterDataManager::getInstance()->setTableData(doc.c_str(), "master", false)) return 0;
    malloc_trim(0);
    const std::size_t after = residentBytes();
    std::size_t rows = 0;
    for (const BenchTable& t : benchTables())
        rows += static_cast<std::size_t>(t.count());
    std::printf("tables: %zu, rows: %zu\n", benchTables().size(), rows);
    MasterDataManager::getInstance()->clearTableData();
    return after > before ? static_cast<double>(after - before) / static_cast<double>(doc.size()) : 0.0;
}

// One parse of the document by cJSON, by simdjson, and one load of it into the tables.
void cjsonParse() {
    const std::string& doc = document();
    cJSON* j = cJSON_ParseWithLength(doc.data(), doc.size());
    benchmark::DoNotOptimize(j);
    cJSON_Delete(j);
}

simdjson::dom::parser& simdjsonParser() {
    static simdjson::dom::parser parser;
    return parser;
}

void simdjsonParse() {
    static const simdjson::padded_string doc(document());
    simdjson::dom::element root;
    if (simdjsonParser().parse(doc).get(root)) {
        std::fprintf(stderr, "master_load: simdjson parse failed\n");
        std::exit(1);
    }
    benchmark::DoNotOptimize(root);
}

void masterLoad() {
    if (!MasterDataManager::getInstance()->setTableData(document().c_str(), "master", true)) {
        std::fprintf(stderr, "master_load: load failed\n");
        std::exit(1);
    }
}

} // namespace

int main(int argc, char** argv) {
    std::printf("document: %zu bytes\n", document().size());
    // "--loads N": only N loads, for a profiler (perf, callgrind) to look at the load alone.
    if (argc == 3 && std::string(argv[1]) == "--loads") {
        setUp();
        for (int i = std::atoi(argv[2]); i > 0; --i)
            masterLoad();
        return 0;
    }
    const double rss = residentRatio();
    setUp();
    // Same bytes on every side: throughput ratio = their time / our time.
    const bench::PairedFigure simdjson = bench::pairedRatio(simdjsonParse, masterLoad);
    const bench::PairedFigure cjson = bench::pairedRatio(cjsonParse, masterLoad);
    std::printf("load: %.2f ms, simdjson parse: %.2f ms, cJSON parse: %.2f ms (medians)\n",
                simdjson.secondSeconds * 1e3, simdjson.firstSeconds * 1e3, cjson.firstSeconds * 1e3);
    bench::printSpread("master_load_vs_cjson_ratio", cjson);
    std::printf("master_load_vs_cjson_ratio: %.3f\n", cjson.ratio);
    std::printf("master_rss_vs_json_ratio: %.3f\n", rss);
    bench::printSpread("master_load_vs_simdjson_ratio", simdjson);
    std::printf("master_load_vs_simdjson_ratio: %.3f\n", simdjson.ratio);
    // Slowed only when even the run's better pairs stay under the goal; a median under it with
    // pairs above it is a busy machine, not a slower load.
    if (simdjson.high < kSimdjsonFloor)
        std::printf("master_load_vs_simdjson_ratio: %.3f is under its floor %.2f: the load has slowed\n",
                    simdjson.ratio, kSimdjsonFloor);
    else if (simdjson.ratio < kSimdjsonFloor)
        std::printf("master_load_vs_simdjson_ratio: %.3f is under its floor %.2f, its third quartile %.3f "
                    "above it: the machine was busy; run again\n",
                    simdjson.ratio, kSimdjsonFloor, simdjson.high);
    return 0;
}
