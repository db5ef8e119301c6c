/*
 * Times the world's core loop and scene loading. The frame benchmarks share one setup, which fills
 * a world with updating, idle and sequence-running components and runs one frame before the timed
 * loop begins. The loading benchmark instead writes its own scene file to the temp directory and
 * builds a new world for every iteration.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/core/World.h"

using namespace engine;

namespace {

class Ticker : public Component {
public:
    float value = 0;
    void update() override { value += 1.0f; }
};

// The await comes before the increment, so each resume costs one trip round the loop and the
// sequence never finishes.
class Waiter : public Component {
public:
    int resumes = 0;
    Sequence loop() {
        for (;;) {
            co_await nextFrame();
            ++resumes;
        }
    }
};

class Still : public Component {};

// Both limits count from index 0, so the groups overlap: with 1000, 300, 100, objects 0-99 carry a
// Ticker and a Waiter, 100-299 a Ticker, and 300-999 a Still.
void populate(World& w, int objects, int updaters, int sequences) {
    for (int i = 0; i < objects; ++i) {
        auto& o = w.createObject("Obj" + std::to_string(i));
        if (i < updaters) {
            o.addComponent<Ticker>();
        } else {
            o.addComponent<Still>();
        }
        if (i < sequences) {
            auto& h = o.addComponent<Waiter>();
            h.startSequence(h.loop());
        }
    }
    w.frame(1.0 / 60);
}

// A whole frame: 1,000 objects, 300 updating components, 100 running sequences.
void BM_FrameHouseSized(benchmark::State& state) {
    World w;
    populate(w, 1000, 300, 100);
    for (auto _ : state) {
        w.frame(1.0 / 60);
    }
    // Inverted rate: frame time divided by 300, sequences and idle objects included, so a 30 us
    // frame reads as 100 ns.
    state.counters["per_update_ns"] = benchmark::Counter(
        300, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameHouseSized)->Unit(benchmark::kMicrosecond);

// Update calls alone: frames with 300 updaters and nothing else, per call.
void BM_UpdateCall(benchmark::State& state) {
    World w;
    populate(w, 300, 300, 0);
    for (auto _ : state) {
        w.frame(0); // no physics step, no time: the update phase dominates
    }
    state.SetItemsProcessed(state.iterations() * 300);
}
BENCHMARK(BM_UpdateCall);

// Sequence resumes alone, per resume.
void BM_SequenceResume(benchmark::State& state) {
    World w;
    populate(w, 100, 0, 100);
    for (auto _ : state) {
        w.frame(0);
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_SequenceResume);

// Loading a 5,000-object scene file.
void BM_LoadScene5000(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "vexa_bench_scene";
    std::filesystem::create_directories(dir / "scenes");
    {
        // The inner scope closes the stream, so the file is complete before the first load.
        std::ofstream out(dir / "scenes" / "big.json");
        out << "{\"objects\": [";
        for (int i = 0; i < 5000; ++i) {
            // Rows of 50: object 123 lands at x 23, z 2.
            out << (i ? "," : "") << "{\"name\": \"Box" << i << "\", \"tag\": \"golv\", "
                << "\"position\": [" << i % 50 << ", 0, " << i / 50
                << "], \"rotation\": [0, 90, 0],"
                << " \"components\": [{\"type\": \"Ticker\", \"value\": " << i << "}]}";
        }
        out << "]}";
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<World>(WorldConfig{dir, 1});
        // Each new world needs the type registered before the load, since the scene names it.
        w->types().add<Ticker>("Ticker").field("value", &Ticker::value);
        state.ResumeTiming();
        if (!w->loadSceneNow("big")) {
            state.SkipWithError("load failed");
        }
        benchmark::DoNotOptimize(w->objectCount());
        state.PauseTiming();
        w.reset(); // tearing the world down is not part of loading
        state.ResumeTiming();
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LoadScene5000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
