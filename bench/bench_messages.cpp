// The receive path as the client runs it: bytes in at the socket, framing, JSON decode, the
// connection event, routing, and the table reply commands applied to the game model, for a
// recorded mix of table messages; against splitting and decoding the same bytes alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/ProcessState.h"
#include "commands/ConnectionMessageCmd.h"
#include "commands/response/TableMappings.h"
#include "events/ConnectionEvent.h"
#include "events/ServerResponse.h"
#include "models/GameManager.h"
#include "models/Lobby.h"
#include "models/MessageController.h"
#include "net/ConnectionManager.h"
#include "net/FrameBuffer.h"
#include "net/JsonRead.h"
#include "platform/core/Log.h"
#include "platform/mvc/CommandMap.h"
#include "platform/mvc/EventBus.h"
#include "platform/mvc/Injector.h"
#include "platform/services/Json.h"
#include "platform/services/TcpSocket.h"

namespace {

using Json = nlohmann::ordered_json;

// A socket whose bytes come from the benchmark.
class FeedSocket final : public platform::services::TcpSocket {
public:
    void connect(const std::string&, int) override {}
    void close() override { up_ = false; }
    bool connected() const override { return up_; }
    void write(std::span<const std::uint8_t>) override {}
    void flush() override {}
    std::size_t bytesAvailable() const override { return inbox_.size(); }
    std::vector<std::uint8_t> readAvailable() override {
        std::vector<std::uint8_t> out;
        readInto(out);
        return out;
    }
    // Copied out once, as a kernel's receive does.
    void readInto(std::vector<std::uint8_t>& into) override {
        into.resize(inbox_.size());
        std::memcpy(into.data(), inbox_.data(), inbox_.size());
        inbox_ = {};
    }
    void open() {
        up_ = true;
        onConnected.emit();
    }
    void arrive(std::string_view bytes) {
        inbox_ = bytes;
        onData.emit();
    }

private:
    bool up_ = false;
    std::string_view inbox_;
};

// Counts what reached the end of the path, after the table's own command for the type.
long gApplied = 0;

class CountCmd : public platform::mvc::CommandFor<okey::ServerResponse> {
public:
    void execute() override { ++gApplied; }
};

// A recorded mix: mostly moves, with chat, seats and an occasional join reply.
std::string recordedStream(int& messages) {
    const std::vector<std::string> mix = {
        R"({"k":"aac","result":0,"gameId":5512,"gameCost":1000,"riskAmount":0,"ownerPos":0,"pos":1,"players":[{"uid":"100002","name":"Ayşe K.","pos":0,"chips":54000,"status":1,"double":false},{"uid":"100001","name":"Zeynep A.","pos":1,"chips":8700,"status":1,"double":false},{"uid":"100003","name":"Mehmet Y.","pos":2,"chips":8700,"status":1,"double":false}],"spectators":[],"isQuick":false,"isPeered":false,"isSecure":false,"turnCount":1,"currentTurn":1,"isGostergeli":false,"gameActive":true,"gosterge":11,"pileCount":47})",
        R"({"k":"bab","result":0,"pileCount":47,"token":44,"nextPos":2})",
        R"({"k":"baa","result":0,"pileCount":46,"from":1})",
        R"({"k":"bab","result":0,"pileCount":46,"token":71,"nextPos":0})",
        R"({"k":"bac","result":0,"uid":"100003","name":"Mehmet Y.","text":"Hadi bakalım, çabuk oynayın!"})",
        R"({"k":"baa","result":0,"pileCount":46,"from":0})",
        R"({"k":"bab","result":0,"pileCount":46,"token":12,"nextPos":2})",
        R"({"k":"cad","player":{"uid":"100005","name":"Elif Ş.","pos":3,"chips":125000,"status":1,"double":false}})",
        R"({"k":"caa","player":{"uid":"100006","name":"Can D.","pos":-1,"chips":3300,"status":1,"double":false}})",
        R"({"k":"cab","pos":3,"ownerUid":"100002","uid":"100005"})",
    };
    std::string out;
    messages = 0;
    for (int r = 0; r < 100; ++r)
        for (const auto& m : mix) {
            out += m;
            out.push_back('\0');
            ++messages;
        }
    return out;
}

// Cut as a network would deliver it: segments of one MTU's payload.
std::vector<std::string> segments(const std::string& stream) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < stream.size(); i += 1448) out.push_back(stream.substr(i, 1448));
    return out;
}

struct Data {
    int messages = 0;
    std::string stream = recordedStream(messages);
    std::vector<std::string> parts = segments(stream);
};
const Data& data() {
    static const Data d;
    return d;
}

// One pass of the recorded stream split and decoded alone; returns the objects seen.
std::size_t decodePass(okey::FrameBuffer& frames) {
    std::size_t objects = 0;
    for (const auto& part : data().parts)
        frames.feed(part, [&](std::string_view text) {
            auto v = platform::services::json::decode(text);
            objects += v && v->is_object();
        });
    return objects;
}

void BM_DecodeOnly(benchmark::State& state) {
    okey::FrameBuffer frames;
    std::size_t objects = 0;
    for (auto _ : state) objects += decodePass(frames);
    benchmark::DoNotOptimize(objects);
    state.SetItemsProcessed(state.iterations() * data().messages);
}
BENCHMARK(BM_DecodeOnly)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The client's receive path, wired as the app wires it, fed by the benchmark's socket. withModel:
// the table's reply commands applied to the game model; without, the path up to and including
// routing (every type ends in the counting command), to tell plumbing from the model.
class ReceivePath {
public:
    explicit ReceivePath(bool withModel) {
        okey::resetProcessState();
        injector_.mapValue(bus_);
        injector_.mapSingleton<okey::ConnectionManager>();
        injector_.mapSingleton<okey::MessageController>();
        commands_.map<okey::ConnectionMessageCmd>(std::string(okey::ConnectionEvent::INCOMING_MESSAGE));
        injector_.mapSingleton<okey::Lobby>();
        injector_.mapSingleton<okey::GameManager>();
        if (withModel) okey::TableMappings::mapCommands(commands_);
        for (auto t :
             {okey::ServerResponse::TAKE_TILE, okey::ServerResponse::THROW_TILE, okey::ServerResponse::GAME_CHAT,
              okey::ServerResponse::PLAYER_SIT, okey::ServerResponse::PLAYER_CAME, okey::ServerResponse::PLAYER_LEAVE,
              okey::ServerResponse::JOIN_GAME})
            commands_.map<CountCmd>(std::string(t));
        gApplied = 0;
        auto owned = std::make_unique<FeedSocket>();
        socket_ = owned.get();
        auto& cm = injector_.get<okey::ConnectionManager>();
        cm.setSocketFactory([&owned]() -> std::unique_ptr<platform::services::TcpSocket> { return std::move(owned); });
        quiet_ = platform::core::setLogSink([](platform::core::LogLevel, std::string_view) {});
        cm.connect();
        socket_->open();
    }
    ~ReceivePath() {
        platform::core::setLogSink(quiet_);
        okey::resetProcessState();
    }
    ReceivePath(const ReceivePath&) = delete;
    ReceivePath& operator=(const ReceivePath&) = delete;

    void pass() {
        for (const auto& part : data().parts) socket_->arrive(part);
        ++passes_;
    }
    // Whether every message of every pass reached its command.
    bool whole() const { return gApplied == passes_ * data().messages; }

private:
    platform::mvc::EventBus bus_;
    platform::mvc::Injector injector_;
    platform::mvc::CommandMap commands_{bus_, injector_};
    FeedSocket* socket_ = nullptr;
    platform::core::LogSink quiet_;
    long passes_ = 0;
};

void receivePath(benchmark::State& state, bool withModel) {
    ReceivePath path(withModel);
    for (auto _ : state) path.pass();
    if (!path.whole()) state.SkipWithError("messages lost");
    state.SetItemsProcessed(state.iterations() * data().messages);
}
void BM_FullReceivePath(benchmark::State& state) { receivePath(state, true); }
BENCHMARK(BM_FullReceivePath)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_ReceivePathNoModel(benchmark::State& state) { receivePath(state, false); }
BENCHMARK(BM_ReceivePathNoModel)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The ratio again, from passes of the two taken in turn a few milliseconds apart (which goes
// first alternates), so a machine whose speed changes from second to second (a shared host)
// weighs on both alike: the median over pairs of decode time / full-path time.
double pairedRatio(int pairs) {
    using Clock = std::chrono::steady_clock;
    okey::FrameBuffer frames;
    ReceivePath path(true);
    std::size_t objects = 0;
    for (int i = 0; i < 20; ++i) {  // warm both up
        objects += decodePass(frames);
        path.pass();
    }
    auto timed = [](auto&& run) {
        const auto t0 = Clock::now();
        run();
        return std::chrono::duration<double>(Clock::now() - t0).count();
    };
    std::vector<double> ratios;
    ratios.reserve(static_cast<std::size_t>(pairs));
    for (int i = 0; i < pairs; ++i) {
        double decode = 0, full = 0;
        if (i % 2 == 0) {
            decode = timed([&] { objects += decodePass(frames); });
            full = timed([&] { path.pass(); });
        } else {
            full = timed([&] { path.pass(); });
            decode = timed([&] { objects += decodePass(frames); });
        }
        ratios.push_back(decode / full);
    }
    benchmark::DoNotOptimize(objects);
    if (!path.whole()) return 0;
    std::nth_element(ratios.begin(), ratios.begin() + pairs / 2, ratios.end());
    return ratios[static_cast<std::size_t>(pairs / 2)];
}

// Keeps the median rate of each benchmark's repetitions (the single run's rate without them),
// to print their ratio.
class RateReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> rates;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs) {
            auto it = r.counters.find("items_per_second");
            if (it == r.counters.end()) continue;
            const std::string name = r.run_name.function_name;
            if (r.aggregate_name == "median" || (r.run_type == Run::RT_Iteration && r.repetitions <= 1))
                rates[name] = it->second;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    // The repetitions of the benchmarks take turns, so a shared machine's load changes weigh on
    // each alike and the ratio of their medians holds (a flag on the command line still wins).
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    RateReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double decode = reporter.rates["BM_DecodeOnly"];
    const double full = reporter.rates["BM_FullReceivePath"];
    std::printf("\nmedians of the repetitions\n");
    std::printf("decode only:       %12.0f messages/s\n", decode);
    std::printf("full receive path: %12.0f messages/s  (target >= 250000)\n", full);
    if (decode > 0) std::printf("full / decode:     %12.2f  (target >= 0.8)\n", full / decode);
    const double plumbing = reporter.rates["BM_ReceivePathNoModel"];
    if (decode > 0 && plumbing > 0)
        std::printf("without the model: %12.0f messages/s, %.2f of decode only\n", plumbing, plumbing / decode);
    std::printf("paired passes:     %12.3f  full / decode, median of 2000 pairs\n", pairedRatio(2000));
    benchmark::Shutdown();
    return 0;
}
