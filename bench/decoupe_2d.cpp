// The program's side of a 2D cut on the board: one sending pass per record
// (against the time the board spends on a record), and the records built
// then streamed up to the first record packet.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "cut2d/decoupe_2d.h"
#include "cut2d/deplacements_2d.h"
#include "cut2d/etat.h"
#include "cut2d/fenetre_decoupe_2d.h"
#include "machine/etat.h"
#include "machine/lien_qtr5x.h"
#include "machine/tables_predefinies.h"
#include "materials/etat.h"
#include "platform/board/board.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/evenements.h"
#include "reinitialisation/reinitialisation.h"

namespace {

using namespace korvane;

// A board that takes every record at once and reports the record in
// execution as the last one received, the stream ending with the closing one.
class CarteInstantanee : public Board {
public:
    int32_t Dll_Version() override { return 16; }
    int32_t IsConnected() override { return 1; }
    int32_t Send(TamponQTR5X& t, int32_t&) override {
        if (echecApresPremier && premier) return QTR5X_ErreurEnvoi;
        TamponQTR5X r{};
        switch (t[1]) {
            case 'B': if (t[2] == 0) recus = 0, fini = false; break;
            case 'D':
                premier = true;
                ++recus;
                fini = fini || (t[2] & 0x80);
                r[2] = 1;
                break;
            case 'P': r[2] = t[2]; r[4] = t[3]; break;
            default: break;
        }
        r[4] = r[4] ? r[4] : uint8_t(recus);
        r[5] = uint8_t(recus >> 8);
        r[6] = uint8_t(recus >> 16);
        r[12] = fini ? 0x82 : 0;
        t = r;
        return QTR5X_OK;
    }
    uint32_t recus = 0;
    bool fini = false;
    bool premier = false;
    bool echecApresPremier = false;
};

struct Cut {
    Cut(int n) {
        AppliquerTablePredefinie(MachineCourante, "(Defaut)");
        MachineCourante.Nom = "(Defaut)";
        MachineCourante.SwitchsActifs = false;
        ChauffeUtilisee = 40;
        TrajetFinal2D = {};
        for (int i = 1; i <= n; ++i) {
            TypePoint p;
            p.X = 100 + 80 * std::cos(i * 0.01);
            p.Y = 100 + 60 * std::sin(i * 0.013);
            p.Vitesse = 5;
            TrajetFinal2D.Points.push_back(p);
        }
        TrajetFinal2D.NombrePoints = n;
        chemin = TrajetFinal2D;
        precedente = InstallerBoard(&carte);
        InstallerDoEvents({});
        InstallerDialogues(&dialogues);
    }
    ~Cut() {
        InstallerBoard(precedente);
        InstallerDialogues(nullptr);
        ReinitialiserEtatDecoupe2D();
        MouvementsDecoupe2D.Erase();
        ReinitialiserFenetreDecoupe2DMemoire();
    }
    CarteInstantanee carte;
    TypeSequence chemin;
    Board* precedente;
    DialoguesScriptes dialogues;
};

void BM_PassagesEnvoi(benchmark::State& state) {
    ReinitialiserProgramme();
    const int n = static_cast<int>(state.range(0));
    Cut cut(n);
    PreparerDeplacements2D("Normal");
    double secondesCarte = 0;
    for (int i = 1; i < MouvementsDecoupe2D.UBound(); ++i) secondesCarte += MouvementsDecoupe2D[i].Duree;
    for (auto _ : state) {
        state.PauseTiming();
        ReinitialiserFenetreDecoupe2DMemoire();
        TrajetFinal2D = cut.chemin;  // a normal end erases the cut path
        PreparerDeplacements2D("Normal");
        cut.dialogues.Effacer();
        state.ResumeTiming();
        benchmark::DoNotOptimize(LancerDecoupe2D(false));
    }
    state.counters["paquets"] = cut.carte.recus;
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["ms_carte_par_record"] = 1000 * secondesCarte / n;
}
BENCHMARK(BM_PassagesEnvoi)->Arg(20000)->Unit(benchmark::kMillisecond);

// From the records' preparation to the first record packet on the link.
void BM_JusquAuPremierPaquet(benchmark::State& state) {
    ReinitialiserProgramme();
    const int n = static_cast<int>(state.range(0));
    Cut cut(n);
    for (auto _ : state) {
        cut.carte.premier = false;
        cut.carte.echecApresPremier = true;
        PreparerDeplacements2D("Normal");
        benchmark::DoNotOptimize(LancerDecoupe2D(false));
        cut.dialogues.Effacer();
    }
}
BENCHMARK(BM_JusquAuPremierPaquet)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
