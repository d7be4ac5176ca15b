// Loading a 20 MB master document into the tables, against cJSON's bare parse of
// the same bytes. The figure is our load throughput over cJSON's.
#include <benchmark/benchmark.h>
#include <cjson/cJSON.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MasterDataManager.h"
#include "Classes/pelmora/data/PelmoraGameDataRegistrar.h"
#include "Classes/zelklib/data/GameDataDao.h"
#include "engine/base/Log.h"

namespace {

enum class BenchKind { None = 0, Fire = 1, Water = 2, Wind = 3 };

// A card-like master row: the column mix of the big master tables.
class MBenchRow {
public:
    int id = 0;
    std::int64_t cardId = 0;
    int type = 0;
    int rarity = 0;
    int cost = 0;
    int hp = 0;
    int atk = 0;
    std::string name;
    std::string description;
    std::string imageId;
    std::string startDate;
    std::string endDate;
    bool openFlg = false;
    BenchKind kind = BenchKind::None;
    std::vector<int> tagJson;
    int sortNo = 0;
    PELMORA_GAME_RECORD(MBenchRow)
};
const RecordSchema<MBenchRow>& MBenchRow::schema() {
    static const RecordSchema<MBenchRow> s{
        column<&MBenchRow::id>("id"),
        column<&MBenchRow::cardId>("cardId"),
        column<&MBenchRow::type>("type"),
        column<&MBenchRow::rarity>("rarity"),
        column<&MBenchRow::cost>("cost"),
        column<&MBenchRow::hp>("hp"),
        column<&MBenchRow::atk>("atk"),
        column<&MBenchRow::name>("name"),
        column<&MBenchRow::description>("description"),
        column<&MBenchRow::imageId>("imageId"),
        column<&MBenchRow::startDate>("startDate"),
        column<&MBenchRow::endDate>("endDate"),
        column<&MBenchRow::openFlg>("openFlg"),
        column<&MBenchRow::kind>("kind"),
        column<&MBenchRow::tagJson>("tagJson"),
        column<&MBenchRow::sortNo>("sortNo"),
    };
    return s;
}

template <int N> class MBenchDao : public GameDataDao<MBenchDao<N>, MBenchRow, int> {
public:
    using Key = typename GameDataDao<MBenchDao<N>, MBenchRow, int>::Key;
    static Key keyOf(const MBenchRow& r) { return Key(r.id); }
};

constexpr int kBenchTables = 24;

template <int... N> void registerBenchTables(std::integer_sequence<int, N...>) {
    (MasterDataManager::getInstance()->registRepository("MBench" + std::to_string(N),
                                                        MBenchDao<N>::getInstance()),
     ...);
}

std::string benchTable(int table, int rows) {
    std::string t =
        R"({"meta":["id","cardId","type","rarity","cost","hp","atk","name","description","imageId",)"
        R"("startDate","endDate","openFlg","kind","tagJson","sortNo","unusedColumn"],"records":[)";
    char buf[768];
    for (int i = 1; i <= rows; ++i) {
        std::snprintf(
            buf, sizeof buf,
            R"(%s[%d,"%lld",%d,%d,%d,%d,%d,"王子%d号 Prince %d","%s","img_%06d","2025-12-%02d 15:06:26",)"
            R"("2026-01-%02d 04:59:59",%s,"%d",{"l":[%d,%d,%d]},%d,null])",
            i > 1 ? "," : "", i, 100000000000000000LL + table * 1000000LL + i, i % 7, i % 5 + 1, i % 20,
            1000 + i % 3000, 500 + i % 2000, i, table,
            (i % 3) ? "A short description of the card, with a few words." : "", i, i % 28 + 1, i % 28 + 1,
            (i % 2) ? "true" : "false", i % 4, i % 9, i % 11, i % 13, i);
        t += buf;
    }
    return t + "]}";
}

std::string makeDocument(std::size_t targetBytes) {
    std::string groups;
    // The tables every build registers, with modest contents.
    groups +=
        R"("MMasterVersion":{"meta":["versionId","versionName","versionCode"],"records":[[1,"m1",1],[2,"m2",2]]})";
    groups += R"(,"MAppConfig":{"meta":["name","val"],"records":[)";
    for (int i = 0; i < 180; ++i)
        groups += (i ? "," : "") + std::string("[\"config_key_") + std::to_string(i) + "\",\"" +
                  std::to_string(i * 7) + "\"]";
    groups += "]}";
    groups +=
        R"(,"MMasterOption":{"meta":["id","tableName","optionType"],"records":[[1,"MBench0",2],[2,"MBench1",1]]})";
    const std::size_t perTable = targetBytes / kBenchTables;
    const int rows = static_cast<int>(perTable / 300);
    for (int t = 0; t < kBenchTables; ++t)
        groups += ",\"MBench" + std::to_string(t) + "\":" + benchTable(t, rows);
    return "{\"master\":{" + groups + "}}";
}

const std::string& document() {
    static const std::string doc = makeDocument(20u << 20);
    return doc;
}

void setUp() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::setLogLevel(engine::LogLevel::Warn);
    PelmoraGameDataRegistrar::getInstance()->registAll();
    registerBenchTables(std::make_integer_sequence<int, kBenchTables>{});
}

void BM_CJsonParse(benchmark::State& state) {
    const std::string& doc = document();
    for (auto _ : state) {
        cJSON* j = cJSON_ParseWithLength(doc.data(), doc.size());
        benchmark::DoNotOptimize(j);
        cJSON_Delete(j);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * doc.size()));
}

void BM_MasterLoad(benchmark::State& state) {
    setUp();
    const std::string& doc = document();
    for (auto _ : state) {
        bool ok = MasterDataManager::getInstance()->setTableData(doc.c_str(), "master", true);
        if (!ok) state.SkipWithError("load failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * doc.size()));
    state.counters["rows"] = static_cast<double>(MBenchDao<0>::countAll() * kBenchTables);
}

BENCHMARK(BM_CJsonParse)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_MasterLoad)->Unit(benchmark::kMillisecond)->MinTime(2.0);

class FigureReporter : public benchmark::ConsoleReporter {
public:
    // No colours: the figure line must come out plain.
    FigureReporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration) continue;
            double seconds = r.GetAdjustedRealTime(); // per iteration, in the run's unit (ms)
            if (r.benchmark_name().find("BM_CJsonParse") == 0) cjson = seconds;
            if (r.benchmark_name().find("BM_MasterLoad") == 0) ours = seconds;
        }
    }
    double cjson = 0, ours = 0;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::printf("document: %zu bytes\n", document().size());
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // Same bytes on both sides: throughput ratio = cJSON time / our time.
    std::printf("master_load_vs_cjson_ratio: %.3f\n",
                reporter.ours > 0 ? reporter.cjson / reporter.ours : 0.0);
    return 0;
}
