// Started by bench_vectorisation: reads a page written as binary PBM into the
// picture the vectorisation window keeps (4 bytes a pixel), then vectorises it
// once, as a user does after opening it, and writes on its output
//   <ms of that run, real> <ms of CPU> <kB it added to the peak> <contours> <points>
// The peak is the process's resident peak from just before the run; what the
// run adds is that peak less the resident size before it.
//   bench_vectorisation_enfant <page.pbm>

#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "vectorisation/etat.h"
#include "vectorisation/vectoriser.h"

namespace {

using namespace korvane;

// A field of /proc/self/status in kB (VmRSS, VmHWM).
long ChampStatut(const char* nom) {
    std::ifstream f("/proc/self/status");
    std::string ligne;
    const std::string cle = std::string(nom) + ":";
    while (std::getline(f, ligne))
        if (ligne.rfind(cle, 0) == 0) return std::strtol(ligne.c_str() + cle.size(), nullptr, 10);
    return -1;
}

bool LirePbm(const char* chemin, ImageBitmap& image) {
    std::ifstream f(chemin, std::ios::binary);
    std::string magique;
    int w = 0, h = 0;
    f >> magique >> w >> h;
    f.get();
    if (magique != "P4" || w < 1 || h < 1) return false;
    image.Largeur = w;
    image.Hauteur = h;
    image.Octets.assign(static_cast<std::size_t>(4) * w * h, 255);
    const int octetsLigne = (w + 7) / 8;
    std::string ligne(static_cast<std::size_t>(octetsLigne), '\0');
    for (int y = 0; y < h; ++y) {
        if (!f.read(ligne.data(), octetsLigne)) return false;
        uint8_t* o = image.Octets.data() + static_cast<std::size_t>(4) * w * y;
        for (int x = 0; x < w; ++x, o += 4) {
            if (static_cast<uint8_t>(ligne[static_cast<std::size_t>(x / 8)]) & (0x80 >> (x % 8))) o[0] = o[1] = o[2] = 0;
            o[3] = 0;
        }
    }
    return true;
}

double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    ImageBitmap image;
    if (!LirePbm(argv[1], image)) return 3;
    // The peak from here on (writing 5 resets it).
    if (std::FILE* c = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", c);
        std::fclose(c);
    }
    const long avant = ChampStatut("VmRSS");
    const double cpu = CpuMs();
    const auto debut = std::chrono::steady_clock::now();
    const ResultatVectorisation r = VectoriserImage(image, 100, InterieurEffacer, LissageVectoDefaut);
    const std::chrono::duration<double, std::milli> duree = std::chrono::steady_clock::now() - debut;
    const double cpuMs = CpuMs() - cpu;
    const long pic = ChampStatut("VmHWM");
    if (r.Statut != StatutVectorisation::Terminee) return 4;
    long long points = 0;
    for (int32_t i = 1; i <= NbSequencesVecto; ++i) points += SequencesVecto[i].NombrePoints;
    std::printf("%.3f %.3f %ld %d %lld\n", duree.count(), cpuMs, pic - avant, NbSequencesVecto, points);
    return 0;
}
