// MD5 of a 256 MB buffer through our digest and through OpenSSL's. The last line
// is our throughput over OpenSSL's (the median of per-round ratios).
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "file-magic-pro/MD5.h"

namespace {

// 268,435,456 bytes. It must stay a multiple of 8, because the fill in buffer() writes eight bytes
// a step with no check at the end.
constexpr std::size_t kSize = 256u << 20;
// Odd, so the sorted ratios have a true middle: index 7 / 2 = 3, with three on each side.
constexpr int kRounds = 7;

// Filled once, on the first call; later calls return the same bytes, so both digests read
// identical input.
const std::vector<unsigned char>& buffer() {
    static const std::vector<unsigned char> data = [] {
        std::vector<unsigned char> d(kSize);
        // The fixed seed gives the same bytes on every run.
        std::mt19937_64 rng(42);
        for (std::size_t i = 0; i < kSize; i += 8) {
            auto v = rng();
            // Lowest byte first by shifting, so the content doesn't depend on the machine's byte
            // order.
            for (int k = 0; k < 8; ++k)
                d[i + k] = static_cast<unsigned char>(v >> (8 * k));
        }
        return d;
    }();
    return data;
}

void ours(unsigned char out[16]) {
    MD5_EX_CTX ctx;
    MD5_EX_Init(&ctx);
    MD5_EX_Update(&ctx, buffer().data(), buffer().size());
    MD5_EX_Final(out, &ctx);
}

void openssl(unsigned char out[16]) {
    unsigned int len = 0;
    // EVP_Digest gets room for its longest digest; MD5 fills 16 bytes of it, which are then copied
    // out.
    unsigned char full[EVP_MAX_MD_SIZE];
    EVP_Digest(buffer().data(), buffer().size(), full, &len, EVP_md5(), nullptr);
    std::copy(full, full + 16, out);
}

void BM_Ours(benchmark::State& state) {
    unsigned char out[16];
    for (auto _ : state) {
        ours(out);
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSize));
}
BENCHMARK(BM_Ours)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OpenSsl(benchmark::State& state) {
    unsigned char out[16];
    for (auto _ : state) {
        openssl(out);
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSize));
}
BENCHMARK(BM_OpenSsl)->Unit(benchmark::kMillisecond)->Iterations(3);

template <typename F> double seconds(F f) {
    unsigned char out[16];
    auto start = std::chrono::steady_clock::now();
    f(out);
    benchmark::DoNotOptimize(out);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv) {
    // Fills the buffer now, or the first timed digest would pay for it.
    buffer();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    unsigned char a[16], b[16];
    // A ratio means something only if both compute the same digest, so a mismatch ends the run
    // with status 1.
    ours(a);
    openssl(b);
    if (!std::equal(a, a + 16, b)) {
        std::printf("digests differ\n");
        return 1;
    }
    // Alternate the two so a busy moment on the machine hits both alike.
    std::vector<double> ratios;
    for (int round = 0; round < kRounds; ++round) {
        double mine = seconds(ours);
        double theirs = seconds(openssl);
        // Time inverts into throughput: 0.4 s theirs over 0.5 s ours gives 0.8, so above 1 ours is
        // faster.
        ratios.push_back(theirs / mine);
    }
    std::sort(ratios.begin(), ratios.end());
    std::printf("per-round ratios %.3f .. %.3f\n", ratios.front(), ratios.back());
    std::printf("md5_vs_openssl_ratio: %.3f\n", ratios[ratios.size() / 2]);
    return 0;
}
