#include "shell/fin_programme.h"

#include <cstdio>
#include <cstdlib>

namespace korvane {

namespace {

std::function<void()>& Fin() {
    static std::function<void()> f;
    return f;
}

}  // namespace

std::function<void()> InstallerFinProgramme(std::function<void()> fin) {
    std::function<void()> precedente = std::move(Fin());
    Fin() = std::move(fin);
    return precedente;
}

void TerminerProgramme() {
    if (Fin()) {
        Fin()();
        return;
    }
    // Every file of the program is complete on disk once written (settings
    // key by key, projects through the atomic save): nothing is left to close.
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

}  // namespace korvane
