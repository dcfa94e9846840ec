// What a cut costs the machine it runs on: the real cutting window of each
// mode, as large as the screen (1600 x 1200), cuts a dense path on the
// software board running on the wall clock in real time, as in the program,
// with the program's waits on Qt's events. The path is prepared to last
// about 6 s on the board, its 2 s preheat included: a wing of 2 x 700 points
// whose records last 1.1 ms and next to nothing in turn (the board's queue of
// 64 records holds about 40 ms of moves), and a 2D outline of 300 points
// whose records last 5.6 ms (median).
//
// Reported, from the start of the stream ('B' 128) to the board's first
// reply that says it ended:
//   part_coeur     the process's CPU seconds (every thread) over those wall
//                  seconds: 1 is a processor core spun for the whole cut;
//   rapport_duree  those wall seconds over the time the cut announced
//                  (unrounded): above 1 the board waited for the program;
//   echanges_s     the exchanges with the board a second.
// Not a timed test: the figures depend on the machine, and other programs
// running at the same time raise them.
//
// BM_CpuDecoupeD4XAvecApercu3D runs the same 4-axis cut with the design
// window's 3D preview open: the cut is started from inside the preview's
// loop, as a click on "Découper" is while the preview is open, and before
// each cut the preview's window is brought in front and given an event, as a
// user's click on it does, which its connection holds unread until the cut
// has ended.
//
// Run under a real X server the size of the screen with a window manager,
// e.g. Xvfb :74 -screen 0 1600x1200x24 & DISPLAY=:74 openbox &
//      DISPLAY=:74 build/bench/bench_cpu_decoupe
// (the xcb platform, unless QT_QPA_PLATFORM says otherwise).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <memory>
#include <algorithm>
#include <numbers>
#include <string>

#include "core/arrondi.h"
#include "cut2d/etat.h"
#include "cut4x/preparation_d4x.h"
#include "cutwindow4x/ui/aile_dense_d4x.h"
#include "cutwindow4x/ui/environnement_d4x.h"
#include "design4x/etat.h"
#include "design4x/ui/frmCPX_Principale.h"
#include "fenetres_ecran.h"
#include "machine/trajet_pas.h"
#include "design2d/ui/banc_decoupe_2d.h"
#include "platform/board/carte_logicielle.h"
#include "platform/ui/evenements.h"
#include "platform/ui/evenements_lecture.h"
#include "platform/ui/qt/attentes_qt.h"

// The X and GL headers come last: their macros clash with Qt's names.
#include "design4x/ui/fenetre_x_vue3d.h"

#include "design4x/ui/fin_entetes_x.h"

namespace {

using namespace korvane;

using bench::ApplicationEcran;
using bench::Ellipse;

double SecondesMurales() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double SecondesProcesseur() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The software board on the wall clock in real time, installed with the
// wall clock as the link's, as the program has them; its exchanges watched
// for the start and the end of the stream.
class CarteMurale : public Board {
public:
    explicit CarteMurale(ReglagesMachineCarte reglages = {}) : carte(horloge, {}, reglages) {
        precedente_ = InstallerBoard(this);
        horlogePrecedente_ = InstallerHorlogeLien(nullptr);
    }
    ~CarteMurale() override {
        InstallerBoard(precedente_);
        InstallerHorlogeLien(horlogePrecedente_);
    }
    int32_t Dll_Version() override { return carte.Dll_Version(); }
    int32_t IsConnected() override { return carte.IsConnected(); }
    int32_t Send(TamponQTR5X& t, int32_t& z) override {
        const bool lancement = t[1] == 'B' && t[2] == 128;
        const int32_t r = carte.Send(t, z);
        if (lancement) {
            debutMur = SecondesMurales();
            debutProcesseur = SecondesProcesseur();
            finMur = -1;
            echanges = 0;
        } else if (debutMur >= 0 && finMur < 0) {
            ++echanges;
            if (r == QTR5X_OK && t[1] != 'P' && t[1] != 'S' && (t[12] & 0x02)) {
                finMur = SecondesMurales();
                finProcesseur = SecondesProcesseur();
            }
        }
        return r;
    }
    void Oublier() { debutMur = finMur = -1; }

    HorlogeMurale horloge{1.0};
    CarteLogicielle carte;
    double debutMur = -1, finMur = -1, debutProcesseur = 0, finProcesseur = 0;
    int64_t echanges = 0;

private:
    Board* precedente_;
    Horloge* horlogePrecedente_;
};

// What the iterations add up.
struct Mesures {
    double mur = 0, processeur = 0, annonce = 0;
    int64_t echanges = 0;
    void Ajouter(const CarteMurale& c, double annonceS) {
        mur += c.finMur - c.debutMur;
        processeur += c.finProcesseur - c.debutProcesseur;
        annonce += annonceS;
        echanges += c.echanges;
    }
    void Rapporter(benchmark::State& state) const {
        state.counters["part_coeur"] = processeur / mur;
        state.counters["rapport_duree"] = mur / annonce;
        state.counters["echanges_s"] = double(echanges) / mur;
        state.counters["duree_s"] = mur / double(state.iterations());
    }
};

// The program's waits on events: Qt's, as the program installs them; the
// wait that also watches a descriptor tells whether it is under way.
struct AttentesDuProgramme {
    AttentesDuProgramme() {
        InstallerDoEvents([] { QCoreApplication::processEvents(); });
        precedente_ = InstallerAttendreEvenement(AttendreEvenementQt);
        precedenteLecture_ = InstallerAttendreEvenementOuLecture([this](int descripteur, int delaiMs) {
            ++dansAttenteLecture;
            AttendreEvenementOuLectureQt(descripteur, delaiMs);
            --dansAttenteLecture;
        });
    }
    ~AttentesDuProgramme() {
        InstallerAttendreEvenementOuLecture(precedenteLecture_);
        InstallerAttendreEvenement(precedente_);
        InstallerDoEvents({});
    }
    int dansAttenteLecture = 0;
    std::function<void(int)> precedente_;
    std::function<void(int, int)> precedenteLecture_;
};

// ---- 4 axes ----

// A small dense wing of n points a profile, the block close around it: short
// moves in and out of it.
std::string ProjetD4X(int n, double c) {
    std::string projet = test::ProjetAileDense(n, c);
    const std::size_t position = projet.find("[Conception4axes_Position]");
    for (const char* cle : {"Epaisseur=", "MargeBaE=", "MargeBaS=", "MargeBfE=", "MargeBfS=", "DistProfilDessousE="}) {
        const std::size_t debut = projet.find(std::string("\n") + cle, position) + 1 + std::strlen(cle);
        projet.replace(debut, projet.find('\n', debut) - debut, cle[0] == 'E' || cle[0] == 'D' ? "3" : "1");
    }
    return projet;
}

void CpuDecoupeD4X(benchmark::State& state, bool apercu3D) {
    ApplicationEcran();
    test::EnvironnementD4X e;
    e.Preparer();
    MatieresMachine.ReDim(1);
    MatieresMachine[1] = {"Polystyrène", 45, 5, 0.25f, 0.4f, "(Defaut)"};
    AttentesDuProgramme attentes;
    const std::string projet = e.dossier.ecrire("aile_dense.kvx", ProjetD4X(700, 2.4));
    auto carte = std::make_unique<CarteMurale>();
    frmD4X_Principale* fenetre = bench::OuvrirDecoupeAEcran(e, projet, "1");
    if (!fenetre) {
        state.SkipWithError("project not loaded");
        return;
    }
    frmD4X_Principale& f = *fenetre;
    Mesures m;
    int64_t records = 0;
    const auto decoupes = [&] {
        for (auto _ : state) {
            state.PauseTiming();
            // A fresh board each time: its carriages back at their start.
            carte.reset();
            carte = std::make_unique<CarteMurale>();
            double annonce = 0;
            e.d->surBoite = [&annonce](const DialoguesScriptes::Boite&) {
                annonce = 0;
                for (const TypeLotSalves& lot : LotsSalves) annonce += lot.Duree;
            };
            if (apercu3D) test::Vue3DAuPremierPlan();
            state.ResumeTiming();
            QTest::mouseClick(f.cmdDecouperD4X, Qt::LeftButton);
            state.PauseTiming();
            if (carte->finMur < 0 || f.lblStatusBarD4X->text().toStdString() != Messages[172]) {
                state.SkipWithError("the cut did not run to its end");
                break;
            }
            m.Ajouter(*carte, annonce);
            records += LotsSalves[1].Mouvements.UBound() + 1;
            state.ResumeTiming();
        }
    };
    if (!apercu3D) {
        decoupes();
    } else {
        // The preview opened from the design tab; once its loop sleeps on its
        // wait, the cuts run from the cutting tab, then the preview is closed.
        test::EnvironnementD4X::Onglet(0);
        frmCPX_Principale* conception = frmCPX_Principale::InstanceChargee();
        bool ouvert = false;
        QTimer depart;
        depart.setInterval(20);
        QObject::connect(&depart, &QTimer::timeout, [&] {
            if (FenetreVue3D == 0 || attentes.dansAttenteLecture == 0) return;
            depart.stop();
            ouvert = true;
            test::EnvironnementD4X::Onglet(1);
            decoupes();
            test::DemanderFermetureVue3D();
        });
        depart.start();
        QTest::mouseClick(conception->cmdVisu3DOpenGL, Qt::LeftButton);
        depart.stop();
        if (!ouvert) state.SkipWithError("the 3D preview did not open");
    }
    m.Rapporter(state);
    state.counters["records"] = double(records) / double(state.iterations());
    e.d->surBoite = {};
    carte.reset();
    e.Fermer();
}

void BM_CpuDecoupeD4X(benchmark::State& state) { CpuDecoupeD4X(state, false); }
BENCHMARK(BM_CpuDecoupeD4X)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_CpuDecoupeD4XAvecApercu3D(benchmark::State& state) { CpuDecoupeD4X(state, true); }
BENCHMARK(BM_CpuDecoupeD4XAvecApercu3D)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// ---- 2D ----

void BM_CpuDecoupe2D(benchmark::State& state) {
    ApplicationEcran();
    test::Banc2D banc(true);
    banc.Machine([](TypeMachine& m) {
        m.OrigineAutomatique = false;
        m.MargeOrigineBloc = 0;
        m.MargeFilPlateau = 0;
    });
    // The bench's board in real time in place of the virtual one, with the
    // same machine: the table in memory 0, the carriages away from their switches.
    const auto carteMurale = [] {
        ReglagesMachineCarte r;
        r.courseMm = {600, 300, 600, 300};
        auto c = std::make_unique<CarteMurale>(r);
        EcrireTableDansQTR5XEtChargerEnRam(0);
        const double mm[4] = {60, 40, 70, 30};
        for (int a = 0; a < 4; ++a) c->carte.DefinirPosition(a, int32_t(mm[a] * c->carte.PasParMm(a)));
        return c;
    };
    auto carte = carteMurale();
    frmKorvane2D& f = banc.OngletDecoupe({Ellipse(300, 3.6, 2.3, 2.5, 1.25, 0.03)});
    AttentesDuProgramme attentes;
    bench::AEcran(f);
    Mesures m;
    int64_t records = 0;
    for (auto _ : state) {
        state.PauseTiming();
        carte.reset();
        carte = carteMurale();
        f.cmdDecouper->click();
        QCoreApplication::processEvents();
        if (!f.cmdLancerLaDecoupeKV2D->isEnabled()) {
            state.SkipWithError("the cut was not prepared");
            break;
        }
        // The time the panel announces, unrounded: the preheat and the records.
        const double annonce = TempsPrechauffe2D + PreparerDecoupe2D(TrajetFinal2D, TempsPrechauffe2D,
                                                                     CIntOpt(ChauffeUtilisee).value_or(0));
        const int32_t nombre = MouvementsDecoupe2D.UBound() + 1;
        carte->Oublier();
        state.ResumeTiming();
        f.cmdLancerLaDecoupeKV2D->click();
        state.PauseTiming();
        if (carte->finMur < 0 || banc.Boites().empty() || banc.Boites().back() != MessagesEtTitres[1][39]) {
            state.SkipWithError("the cut did not run to its end");
            break;
        }
        m.Ajouter(*carte, annonce);
        records += nombre;
        state.ResumeTiming();
    }
    m.Rapporter(state);
    state.counters["records"] = double(records) / double(state.iterations());
}
BENCHMARK(BM_CpuDecoupe2D)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
