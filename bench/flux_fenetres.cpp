// The run loop of each cutting window on a dense path: the real window of
// the mode, as large as the screen (1600 x 1200), with a 2 x 20,000-point
// design (4 axes) or a 20,000-point drawing (2D) in its view, streams its
// records through the loop that feeds the board, draws the wire and writes
// the progress. Reported: the records a second the loop takes through.
//
// The board speaks the protocol of the software board (which answers every
// command before and after the stream), but models a board that is never the
// limit: before the start its queue of 64 records refuses when full, as a
// real one does, so the first fill takes 64 records; after the start each
// exchange finds its queue freed at once, so every other record goes through
// the run loop's turns, and the loop's own cost is what is measured (a real
// board frees a place when a move ends: a loop slower than the moves starves
// it). The stream ends once the last record has been taken.
//
// Run under a real X server the size of the screen, e.g.
//   xvfb-run -s "-screen 0 1600x1200x24" build/bench/bench_flux_fenetres
// (the xcb platform, unless QT_QPA_PLATFORM says otherwise). The board runs
// on a virtual clock; the link's clock, which paces the display, is the wall
// clock as in the program.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "core/octets.h"
#include "cut4x/preparation_d4x.h"
#include "cutwindow4x/ui/aile_dense_d4x.h"
#include "cutwindow4x/ui/environnement_d4x.h"
#include "fenetres_ecran.h"
#include "design2d/ui/banc_decoupe_2d.h"
#include "platform/board/carte_logicielle.h"
#include "platform/ui/evenements.h"

namespace {

using namespace korvane;

using bench::ApplicationEcran;
using bench::Ellipse;

// See the header: the software board before the start ('B' 128), a board that
// takes every record at once after it.
class CarteSansLimite : public Board {
public:
    explicit CarteSansLimite(Board& carte) : carte_(carte) { precedente_ = InstallerBoard(this); }
    ~CarteSansLimite() override { InstallerBoard(precedente_); }
    int32_t Dll_Version() override { return carte_.Dll_Version(); }
    int32_t IsConnected() override { return carte_.IsConnected(); }
    int32_t Send(TamponQTR5X& t, int32_t& z) override {
        const uint8_t lettre = t[1];
        if (lettre == 'B' && t[2] == 128) {
            lance_ = true;
        } else if (lettre == 'B') {
            lance_ = false;
            pris_ = 0;
        }
        if (!lance_ || (lettre != 'D' && lettre != 'I')) {
            const int32_t r = carte_.Send(t, z);
            if (lettre == 'D' && r == 1 && t[2] == 1) ++pris_;
            return r;
        }
        if (lettre == 'D') ++pris_;
        // A status reply as the board gives it, the record counted here; the
        // stream ends once every record was taken.
        const bool fin = lettre == 'I' && pris_ >= attendus;
        TamponQTR5X r{};
        r[1] = lettre;
        r[2] = 1;
        const int32_t numero = std::min(pris_, attendus);
        r[4] = Octet0(numero);
        r[5] = Octet1(numero);
        r[6] = Octet2(numero);
        r[12] = fin ? 0x82 : 0x00;
        if (fin) {
            // The software board still runs the records of the first fill: stopped.
            lance_ = false;
            TamponQTR5X arret{};
            arret[1] = 'S';
            carte_.Send(arret, z);
        }
        t = r;
        ++echanges;
        return 1;
    }
    int32_t attendus = 0;  // the records of the stream (the last one's number)
    int64_t echanges = 0;

private:
    Board& carte_;
    Board* precedente_;
    bool lance_ = false;
    int32_t pris_ = 0;  // records taken since 'B' 0
};

constexpr int kPoints = 20000;

// ---- 4 axes ----

void BM_FluxFenetreD4X(benchmark::State& state) {
    ApplicationEcran();
    test::EnvironnementD4X e;
    e.Preparer();
    MatieresMachine.ReDim(1);
    MatieresMachine[1] = {"Polystyrène", 45, 3, 0.25f, 0.4f, "(Defaut)"};
    InstallerDoEvents([] { QCoreApplication::processEvents(); });
    const std::string projet = e.dossier.ecrire("aile_dense.kvx", test::ProjetAileDense(kPoints, 200));
    auto carte = std::make_unique<CarteDeTest>();
    frmD4X_Principale* fenetre = bench::OuvrirDecoupeAEcran(e, projet, "60");
    if (!fenetre) {
        state.SkipWithError("project not loaded");
        return;
    }
    frmD4X_Principale& f = *fenetre;
    int64_t records = 0, echanges = 0;
    for (auto _ : state) {
        state.PauseTiming();
        carte = std::make_unique<CarteDeTest>();
        carte->horloge.DefinirPasParEchange(1'000);
        InstallerHorlogeLien(nullptr);  // the display's pace on the wall clock, as in the program
        CarteSansLimite board(carte->carte);
        // The summary accepted; the records of the stream known once it is prepared.
        e.d->surBoite = [&board](const DialoguesScriptes::Boite&) {
            if (NombreLotsSalves >= 1) board.attendus = LotsSalves[1].Mouvements.UBound() + 1;
        };
        state.ResumeTiming();
        QTest::mouseClick(f.cmdDecouperD4X, Qt::LeftButton);
        state.PauseTiming();
        if (board.attendus < kPoints || f.lblStatusBarD4X->text().toStdString() != Messages[172]) {
            state.SkipWithError("the cut did not run to its end");
            break;
        }
        records += board.attendus - 64;
        echanges += board.echanges;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(records);
    state.counters["vue_px"] = double(f.pctDecoupe4X->width() * f.pctDecoupe4X->height());
    state.counters["records"] = double(records) / double(state.iterations()) + 64;
    e.d->surBoite = {};
    InstallerDoEvents({});
    e.Fermer();
}
BENCHMARK(BM_FluxFenetreD4X)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// ---- 2D ----

void BM_FluxFenetre2D(benchmark::State& state) {
    ApplicationEcran();
    test::Banc2D banc(true);
    banc.Machine([](TypeMachine& m) { m.OrigineAutomatique = false; });
    InstallerHorlogeLien(nullptr);  // the display's pace on the wall clock, as in the program
    frmKorvane2D& f = banc.OngletDecoupe({Ellipse(kPoints, 150, 75, 120, 60, 0.15)});
    InstallerDoEvents([] { QCoreApplication::processEvents(); });
    bench::AEcran(f);
    int64_t records = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.cmdDecouper->click();
        QCoreApplication::processEvents();
        if (!f.cmdLancerLaDecoupeKV2D->isEnabled()) {
            state.SkipWithError("the cut was not prepared");
            break;
        }
        CarteSansLimite board(banc.carte->carte);
        board.attendus = MouvementsDecoupe2D.UBound() + 1;
        state.ResumeTiming();
        f.cmdLancerLaDecoupeKV2D->click();
        state.PauseTiming();
        if (banc.Boites().empty() || banc.Boites().back() != MessagesEtTitres[1][39]) {
            state.SkipWithError("the cut did not run to its end");
            break;
        }
        records += board.attendus - 64;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(records);
    state.counters["vue_px"] = double(f.pctDecoupe->width() * f.pctDecoupe->height());
    state.counters["records"] = double(records) / double(state.iterations()) + 64;
    InstallerDoEvents({});
}
BENCHMARK(BM_FluxFenetre2D)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
