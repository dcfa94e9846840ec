// Vectorising a picture (reading, classing, tracing and fitting, from the
// image value) against potrace tracing the same bitmap written as PBM.
//  - PremiereVectorisation: what a user feels, who vectorises once after
//    opening a page. Each page is vectorised in a process of its own
//    (bench_vectorisation_enfant), beside potrace's whole process on the same
//    page, turn about. Goal on each 4000 x 4000 page: the first vectorisation
//    takes no longer than potrace (rapport_temps <= 1), and the memory it adds
//    beyond the picture the window keeps is no more than potrace's whole peak
//    (rapport_memoire <= 1); on the bar pages up to 16,000 pixels, the time
//    no longer than potrace's. Figures are medians of the runs.
//  - Vectoriser and Potrace on 3,000 filled blobs of mixed sizes in
//    4000 x 4000 pixels, vectorising again in one process with its arrays in
//    place. Both run at 1000², 2000² and 4000² with the same density of
//    blobs: the time per pixel (items/s) should hold.
// The pages: the blobs, large rectangles (every straight edge one long run of
// the fitting), a page of text, and for the first vectorisation bars of 5
// pixels 4,000 to 16,000 pixels long, a 16,000 x 200 page of 50 bars and a
// bar across the widest picture the window takes (65,536 pixels), where each
// long side is one run.
// potrace (Debian package potrace) is started without a shell, its output
// discarded; without it its benchmarks are skipped with a message.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <QFont>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "application_qt.h"
#include "reinitialisation/reinitialisation.h"
#include "support/dossier_temporaire.h"
#include "support/pages_vectorisation.h"
#include "vectorisation/etat.h"
#include "vectorisation/vectoriser.h"

extern char** environ;

namespace {

using namespace korvane;

using test::Masque;

// A page of text: a title and lines of body text at about 11 points on a
// 400 dpi scan, black on white, its anti-aliased edges classed at mid-grey.
Masque Texte(int cote) {
    Application();
    QImage page(cote, cote, QImage::Format_Grayscale8);
    page.fill(Qt::white);
    {
        QPainter p(&page);
        p.setPen(Qt::black);
        const int marge = cote / 20;
        QFont titre(QStringLiteral("DejaVu Serif"));
        titre.setPixelSize(std::max(8, cote / 40));
        titre.setBold(true);
        p.setFont(titre);
        int y = marge + titre.pixelSize();
        p.drawText(marge, y, QStringLiteral("Découpe au fil chaud : mode d'emploi"));
        QFont corps(QStringLiteral("DejaVu Serif"));
        corps.setPixelSize(std::max(6, cote * 56 / 4000));
        p.setFont(corps);
        const QString mots = QStringLiteral(
            "Le fil chauffe la mousse et la coupe en suivant le profil dessiné ; la vitesse dépend de la "
            "matière, du diamètre du fil et de la chauffe choisie. Avant chaque découpe, vérifier l'origine "
            "des chariots, la tension du fil et la position du bloc sur la table (voir page 12). ");
        const int interligne = corps.pixelSize() * 6 / 5;
        const QFontMetrics mesure(corps);
        int debut = 0;
        for (y += 2 * interligne; y < cote - marge; y += interligne) {
            // As many characters as the line holds, from where the last line stopped.
            QString ligne;
            while (mesure.horizontalAdvance(ligne) < cote - 2 * marge) ligne += mots[debut++ % mots.size()];
            ligne.chop(1);
            --debut;
            p.drawText(marge, y, ligne);
        }
    }
    Masque m(cote, cote);
    for (int y = 0; y < cote; ++y) {
        const uchar* ligne = page.constScanLine(y);
        for (int x = 0; x < cote; ++x)
            if (ligne[x] < 128) m.at(x, y) = 1;
    }
    return m;
}

// The bitmap as binary PBM (P4): rows padded to whole bytes, first pixel in
// the high bit, 1 = black.
void EcrirePbm(const Masque& m, const std::string& chemin) {
    std::ofstream f(chemin, std::ios::binary);
    f << "P4\n" << m.largeur << ' ' << m.hauteur << '\n';
    const int octetsLigne = (m.largeur + 7) / 8;
    std::vector<char> ligne(static_cast<std::size_t>(octetsLigne));
    for (int y = 0; y < m.hauteur; ++y) {
        std::fill(ligne.begin(), ligne.end(), 0);
        for (int x = 0; x < m.largeur; ++x)
            if (m.at(x, y))
                ligne[static_cast<std::size_t>(x / 8)] |= static_cast<char>(0x80 >> (x % 8));
        f.write(ligne.data(), octetsLigne);
    }
}

enum Motif { MotifTaches = 0, MotifRectangles = 1, MotifTexte = 2, MotifBarre = 3, MotifPageDeBarres = 4 };

// The pages by number; the size is the side of the square pages and the
// length of the bar (the page of bars has its own size).
Masque Construire(int motif, int cote) {
    switch (motif) {
        case MotifTaches: return test::Taches(cote);
        case MotifRectangles: return test::Rectangles(cote);
        case MotifBarre: return test::Barre(cote);
        case MotifPageDeBarres: return test::PageDeBarres();
        default: return Texte(cote);
    }
}

void Vectoriser(benchmark::State& state) {
    ReinitialiserProgramme();
    const int motif = static_cast<int>(state.range(0));
    const int cote = static_cast<int>(state.range(1));
    const ImageBitmap image = test::ImageDe(Construire(motif, cote));
    ReinitialiserEtatVectorisation();
    // The first call also pays for the pages of fresh arrays (slow on a
    // virtual machine); it is shown apart, and the loop measures the window
    // vectorising again with its arrays in place.
    const auto debut = std::chrono::steady_clock::now();
    VectoriserImage(image, 100, InterieurEffacer, LissageVectoDefaut);
    const std::chrono::duration<double, std::milli> premier = std::chrono::steady_clock::now() - debut;
    state.counters["premier_ms"] = premier.count();
    for (auto _ : state) {
        const ResultatVectorisation r = VectoriserImage(image, 100, InterieurEffacer, LissageVectoDefaut);
        if (r.Statut != StatutVectorisation::Terminee) {
            state.SkipWithError("the vectorisation did not finish");
            break;
        }
    }
    int64_t points = 0;
    for (int i = 1; i <= NbSequencesVecto; ++i) points += SequencesVecto[i].NombrePoints;
    state.counters["contours"] = NbSequencesVecto;
    state.counters["points"] = static_cast<double>(points);
    state.SetItemsProcessed(state.iterations() * int64_t{cote} * cote);
    ReinitialiserEtatVectorisation();
}

void Potrace(benchmark::State& state) {
    ReinitialiserProgramme();
    const int motif = static_cast<int>(state.range(0));
    const int cote = static_cast<int>(state.range(1));
    test::DossierTemporaire dossier;
    const std::string pbm = dossier / "image.pbm";
    EcrirePbm(Construire(motif, cote), pbm);
    std::vector<std::string> args = {"potrace", "-o", "/dev/null", pbm};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawnp(&pid, "potrace", nullptr, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("potrace is not installed (Debian package potrace)");
            break;
        }
        int etat = 0;
        waitpid(pid, &etat, 0);
        if (!WIFEXITED(etat) || WEXITSTATUS(etat) != 0) {
            state.SkipWithError("potrace failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * int64_t{cote} * cote);
}

// A process started without a shell and waited for: its real time, its
// resident peak and what it wrote on its output.
struct Processus {
    bool reussi = false;
    double ms = 0;
    double picMo = 0;
    std::string sortie;
};

Processus Lancer(const std::string& programme, const std::vector<std::string>& args, const std::string& sortie) {
    std::vector<std::string> a{programme};
    a.insert(a.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& x : a) argv.push_back(x.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, sortie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    Processus p;
    const auto debut = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int lance = posix_spawnp(&pid, programme.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (lance != 0) return p;
    int etat = 0;
    rusage usage{};
    wait4(pid, &etat, 0, &usage);
    p.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count();
    p.picMo = static_cast<double>(usage.ru_maxrss) / 1024.0;
    p.reussi = WIFEXITED(etat) && WEXITSTATUS(etat) == 0;
    std::ifstream f(sortie);
    std::getline(f, p.sortie);
    return p;
}

double Mediane(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void PremiereVectorisation(benchmark::State& state) {
    ReinitialiserProgramme();
    const int motif = static_cast<int>(state.range(0));
    const int cote = static_cast<int>(state.range(1));
    test::DossierTemporaire dossier;
    const std::string pbm = dossier / "image.pbm";
    const std::string sortie = dossier / "sortie.txt";
    EcrirePbm(Construire(motif, cote), pbm);
    const std::string enfant =
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bench_vectorisation_enfant").string();
    std::vector<double> premier, cpu, ajout, potrace, potracePic;
    double contours = 0, points = 0;
    for (auto _ : state) {
        const Processus v = Lancer(enfant, {pbm}, sortie);
        std::istringstream l(v.sortie);
        double ms = 0, cpuMs = 0, ajoutKo = 0;
        if (!v.reussi || !(l >> ms >> cpuMs >> ajoutKo >> contours >> points)) {
            state.SkipWithError("the vectorisation process failed");
            break;
        }
        const Processus p = Lancer("potrace", {"-o", "/dev/null", pbm}, "/dev/null");
        if (!p.reussi) {
            state.SkipWithError("potrace failed or is not installed (Debian package potrace)");
            break;
        }
        premier.push_back(ms);
        cpu.push_back(cpuMs);
        ajout.push_back(ajoutKo / 1024.0);
        potrace.push_back(p.ms);
        potracePic.push_back(p.picMo);
    }
    state.counters["premier_ms"] = Mediane(premier);
    state.counters["premier_cpu_ms"] = Mediane(cpu);
    state.counters["potrace_ms"] = Mediane(potrace);
    state.counters["rapport_temps"] = Mediane(premier) / std::max(Mediane(potrace), 1e-9);
    state.counters["ajout_Mo"] = Mediane(ajout);
    state.counters["potrace_pic_Mo"] = Mediane(potracePic);
    state.counters["rapport_memoire"] = Mediane(ajout) / std::max(Mediane(potracePic), 1e-9);
    state.counters["contours"] = contours;
    state.counters["points"] = points;
}

void Pages(benchmark::internal::Benchmark* b) {
    for (int motif : {MotifTaches, MotifRectangles, MotifTexte}) b->Args({motif, 4000});
    for (int longueur : {4000, 8000, 16000}) b->Args({MotifBarre, longueur});
    b->Args({MotifPageDeBarres, 16000});
    b->ArgNames({"page", "cote"});
}

void Tailles(benchmark::internal::Benchmark* b) {
    for (int cote : {1000, 2000, 4000}) b->Args({MotifTaches, cote});
    b->Args({MotifRectangles, 4000});
    b->Args({MotifTexte, 4000});
    b->ArgNames({"page", "cote"});
}

BENCHMARK(PremiereVectorisation)->Apply(Pages)->Iterations(7)->Unit(benchmark::kMillisecond)->UseRealTime();
// The widest picture the window takes: a bar along all of it. Its figure is
// shown, not held to potrace's: along 65,536 pixels the 32-bit rounding of
// the fit's chord check adds up near its limit, so that past the first
// 48,000 points or so of each long side every chord is measured.
BENCHMARK(PremiereVectorisation)
    ->Args({MotifBarre, CoteMaxiImageBitmap})
    ->ArgNames({"page", "cote"})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(Vectoriser)->Apply(Tailles)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Potrace)->Apply(Tailles)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
