// The sea's work, as component figures: a session moving and publishing a
// world of 200 ships once a second, a station taking it, and the range
// check a station makes for every call it receives.
#include "SampleCall.h"
#include "core/dsc/DatagramWriter.h"
#include "core/sea/SeaWorld.h"
#include "core/station/Station.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

SeaWorld world_of(int ships)
{
    SeaWorld w;
    for (int i = 0; i < ships; ++i) {
        Vessel v;
        v.mmsi = QString::number(211000000 + i);
        v.position = {38.0 + 0.02 * (i % 50), 4.0 + 0.05 * (i / 50)};
        v.course = (i * 37) % 360;
        v.speed = 5 + i % 15;
        w.vessels.append(v);
    }
    return w;
}

void moveAndPublish(benchmark::State &state)
{
    SeaWorld w = world_of(int(state.range(0)));
    for (auto _ : state) {
        w.advance(1.0);
        benchmark::DoNotOptimize(w.encode());
    }
    state.counters["bytes"] = double(w.encode().size());
}

void takeTheWorld(benchmark::State &state)
{
    const QByteArray message = world_of(int(state.range(0))).encode();
    for (auto _ : state)
        benchmark::DoNotOptimize(SeaWorld::decode(message));
}

// A call received and logged, with the sea (the sender in range) or without.
void receiveACall(benchmark::State &state)
{
    Station station;
    station.configureWith(StationSettings());
    if (state.range(0)) {
        SeaWorld w = world_of(200);
        w.vessels.last().mmsi = QStringLiteral("274111001"); // the station itself
        w.vessels.last().position = w.vessels.first().position;
        station.setWorld(w);
    }
    const QByteArray datagram =
        datagram_text(DscWriter::Full,
                      sample_call("211000000", "274111001", "INDIVIDUAL", "ROUTINE", "F3E/G3E TP", "03", "06"),
                      QString(), KeyOrder::Standard)
            .toLatin1();
    for (auto _ : state)
        station.receive(datagram);
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(moveAndPublish)->Arg(200);
BENCHMARK(takeTheWorld)->Arg(200);
BENCHMARK(receiveACall)->Arg(0)->Arg(1);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
