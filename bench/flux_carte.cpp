// Streaming move records to the board: the cost per packet of the program's
// side of the exchange (buffer, library call, reply), alone and with the
// software board executing 100,000 records on its virtual clock. A USB
// full-speed report takes 1 ms; the exchange must cost far less.

#include <benchmark/benchmark.h>

#include <vector>

#include "machine/lien_qtr5x.h"
#include "platform/board/carte_logicielle.h"
#include "reinitialisation/reinitialisation.h"

namespace korvane {
namespace {

constexpr int NombreRecords = 100'000;

// Records of 50 ticks (1 ms at 50 kHz), X1 and X2 going 10 steps back and forth,
// then the closing record.
std::vector<TypeMouvement> Records() {
    std::vector<TypeMouvement> r(NombreRecords + 1);
    for (int k = 0; k < NombreRecords; ++k) {
        auto& p = r[k].Paquet;
        p[0] = k % 2 ? 0x0A : 0x0F;
        p[1] = 50;
        p[5] = 20;
        p[13] = 20;
    }
    r[NombreRecords].Paquet[0] = 0x80;
    return r;
}

// A board that takes everything at once: what is left is the program side.
class BoardImmediate : public Board {
public:
    int32_t Dll_Version() override { return 16; }
    int32_t IsConnected() override { return 1; }
    int32_t Send(TamponQTR5X& t, int32_t&) override {
        t.fill(0);
        t[2] = 1;
        return 1;
    }
};

void BM_PaquetCoteProgramme(benchmark::State& state) {
    ReinitialiserProgramme();
    const auto records = Records();
    BoardImmediate board;
    Board* precedente = InstallerBoard(&board);
    std::size_t k = 0;
    for (auto _ : state) {
        NbPasMouvementEnCours = PreparerPaquetMouvement(records[k]);
        EnvoyerBufferQTR5X();
        benchmark::DoNotOptimize(BufferQTR5X[2] == 1);
        k = (k + 1) % records.size();
    }
    InstallerBoard(precedente);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PaquetCoteProgramme);

// The whole road of a cut's stream: packets sent while the board's queue takes
// them, status polls between, until the board reports the end of the stream.
void BM_Flux100000RecordsCarteLogicielle(benchmark::State& state) {
    ReinitialiserProgramme();
    const auto records = Records();
    int64_t echanges = 0;
    for (auto _ : state) {
        CarteDeTest carte;  // 1 ms of board time per exchange, as over USB
        EnvoiBytes('B', 0, 0);
        EnvoiBytes('B', 1, 0);
        std::size_t suivant = 0;
        auto envoyerTantQueAcceptes = [&] {
            while (suivant < records.size()) {
                RemplirBufferMouvement(records[suivant]);
                EnvoyerBufferQTR5X();
                ++echanges;
                if (ResultatQTR5X != 1 || BufferQTR5X[2] != 1) break;
                ++suivant;
            }
            return true;
        };
        envoyerTantQueAcceptes();
        EnvoiBytes('B', 128, 0);
        if (AttendreArretMouvement(envoyerTantQueAcceptes) != FinAttenteQTR5X::Arret || BufferQTR5X[12] != 0x82 ||
            suivant != records.size())
            state.SkipWithError("the stream did not run to its end");
        echanges += 3;
    }
    state.SetItemsProcessed(state.iterations() * NombreRecords);
    state.counters["echanges_par_record"] =
        benchmark::Counter(double(echanges) / double(state.iterations()) / NombreRecords);
}
BENCHMARK(BM_Flux100000RecordsCarteLogicielle)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane
