// The receive path as the client runs it: bytes in at the socket, framing, JSON decode, the
// connection event, routing, and the reply command applied to a model, for a recorded mix of
// table messages; against splitting and decoding the same bytes alone.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "commands/ConnectionMessageCmd.h"
#include "events/ConnectionEvent.h"
#include "events/ServerResponse.h"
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
    std::vector<std::uint8_t> readAvailable() override { return std::move(inbox_); }
    void open() {
        up_ = true;
        onConnected.emit();
    }
    void arrive(const std::string& bytes) {
        inbox_.assign(bytes.begin(), bytes.end());
        onData.emit();
    }

private:
    bool up_ = false;
    std::vector<std::uint8_t> inbox_;
};

// A small table model, as the reply commands keep one.
struct Table {
    int seats[4] = {-1, -1, -1, -1};
    std::vector<int> piles[4];
    std::map<std::string, double> chips;
    std::vector<std::string> chat;
    long applied = 0;
};
Table* gTable = nullptr;

int seatOf(const Json& m) {
    const auto pos = okey::json::integer(m, "pos");
    return pos && *pos >= 0 && *pos < 4 ? static_cast<int>(*pos) : -1;
}

class ApplyCmd : public platform::mvc::CommandFor<okey::ServerResponse> {
public:
    void execute() override {
        const Json& m = event().message;
        Table& t = *gTable;
        ++t.applied;
        const std::string& type = event().type();
        const int seat = seatOf(m);
        if (type == okey::ServerResponse::THROW_TILE) {
            const auto token = okey::json::integer(m, "token");
            if (seat >= 0 && token && *token >= 0 && *token < 106) {
                auto& pile = t.piles[seat];
                pile.push_back(static_cast<int>(*token));
                if (pile.size() > 64) pile.erase(pile.begin());
            }
        } else if (type == okey::ServerResponse::TAKE_TILE) {
            const auto from = okey::json::integer(m, "from");
            if (seat >= 0 && from == 0 && !t.piles[(seat + 3) % 4].empty()) t.piles[(seat + 3) % 4].pop_back();
        } else if (type == okey::ServerResponse::GAME_CHAT) {
            t.chat.push_back(okey::json::text(m, "text", ""));
            if (t.chat.size() > 50) t.chat.erase(t.chat.begin());
        } else if (type == okey::ServerResponse::PLAYER_SIT || type == okey::ServerResponse::PLAYER_CAME) {
            if (seat >= 0) t.seats[seat] = 1;
            t.chips[okey::json::text(m, "uid", "")] = okey::json::number(m, "chips", 0);
        } else if (type == okey::ServerResponse::JOIN_GAME) {
            if (const Json* players = okey::json::array(m, "players"))
                for (const Json& p : *players) {
                    const int s = seatOf(p);
                    if (s >= 0) t.seats[s] = 1;
                    t.chips[okey::json::text(p, "uid", "")] = okey::json::number(p, "chips", 0);
                }
        }
    }
};

// A recorded mix: mostly moves, with chat, seats and an occasional join reply.
std::string recordedStream(int& messages) {
    const std::vector<std::string> mix = {
        R"({"k":"baa","result":0,"pos":1,"from":1,"tile":44,"pileCount":47,"uid":"100002"})",
        R"({"k":"bab","result":0,"pos":1,"token":44,"uid":"100002","nextPos":2,"tl":15})",
        R"({"k":"baa","result":0,"pos":2,"from":0,"pileCount":46,"uid":"100003"})",
        R"({"k":"bab","result":0,"pos":2,"token":71,"uid":"100003","nextPos":3,"tl":15})",
        R"({"k":"bac","result":0,"uid":"100003","name":"Mehmet Y.","text":"Hadi bakalım, çabuk oynayın!"})",
        R"({"k":"baa","result":0,"pos":3,"from":1,"pileCount":45,"uid":"100004"})",
        R"({"k":"bab","result":0,"pos":3,"token":12,"uid":"100004","nextPos":0,"tl":15})",
        R"({"k":"cad","uid":"100005","name":"Elif Ş.","pos":0,"chips":125000,"status":1,"double":false})",
        R"({"k":"aac","result":0,"gameId":5512,"uGameId":"g-5512-18","ownerPos":0,"myPos":1,"currentTurn":3,"gameCost":1000,"active":false,"players":[{"uid":"100002","name":"Ayşe K.","pos":0,"chips":54000,"status":1,"double":false},{"uid":"100003","name":"Mehmet Y.","pos":1,"chips":8700,"status":1,"double":false}],"spectators":[]})",
        R"({"k":"caa","uid":"100006","name":"Can D.","pos":-1,"chips":3300,"status":1,"double":false})",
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

void BM_DecodeOnly(benchmark::State& state) {
    const Data& d = data();
    okey::FrameBuffer frames;
    std::size_t objects = 0;
    for (auto _ : state) {
        for (const auto& part : d.parts)
            frames.feed(part, [&](std::string_view text) {
                auto v = platform::services::json::decode(text);
                objects += v && v->is_object();
            });
    }
    benchmark::DoNotOptimize(objects);
    state.SetItemsProcessed(state.iterations() * d.messages);
}
BENCHMARK(BM_DecodeOnly)->Unit(benchmark::kMillisecond);

void BM_FullReceivePath(benchmark::State& state) {
    const Data& d = data();
    platform::mvc::EventBus bus;
    platform::mvc::Injector injector;
    platform::mvc::CommandMap commands{bus, injector};
    injector.mapValue(bus);
    injector.mapSingleton<okey::ConnectionManager>();
    injector.mapSingleton<okey::MessageController>();
    commands.map<okey::ConnectionMessageCmd>(std::string(okey::ConnectionEvent::INCOMING_MESSAGE));
    for (auto t : {okey::ServerResponse::TAKE_TILE, okey::ServerResponse::THROW_TILE, okey::ServerResponse::GAME_CHAT,
                   okey::ServerResponse::PLAYER_SIT, okey::ServerResponse::PLAYER_CAME, okey::ServerResponse::JOIN_GAME})
        commands.map<ApplyCmd>(std::string(t));
    Table table;
    gTable = &table;
    auto owned = std::make_unique<FeedSocket>();
    FeedSocket* socket = owned.get();
    auto& cm = injector.get<okey::ConnectionManager>();
    cm.setSocketFactory([&owned]() -> std::unique_ptr<platform::services::TcpSocket> { return std::move(owned); });
    auto quiet = platform::core::setLogSink([](platform::core::LogLevel, std::string_view) {});
    cm.connect();
    socket->open();
    for (auto _ : state)
        for (const auto& part : d.parts) socket->arrive(part);
    platform::core::setLogSink(quiet);
    if (table.applied != static_cast<long>(state.iterations()) * d.messages) state.SkipWithError("messages lost");
    state.SetItemsProcessed(state.iterations() * d.messages);
    gTable = nullptr;
}
BENCHMARK(BM_FullReceivePath)->Unit(benchmark::kMillisecond);

// Keeps the rates of the two runs to print their ratio.
class RateReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> rates;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs) {
            auto it = r.counters.find("items_per_second");
            if (it != r.counters.end()) rates[r.benchmark_name()] = it->second;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RateReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double decode = reporter.rates["BM_DecodeOnly"];
    const double full = reporter.rates["BM_FullReceivePath"];
    std::printf("\ndecode only:       %12.0f messages/s\n", decode);
    std::printf("full receive path: %12.0f messages/s  (target >= 100000)\n", full);
    if (decode > 0) std::printf("full / decode:     %12.2f  (target >= 0.5)\n", full / decode);
    benchmark::Shutdown();
    return 0;
}
