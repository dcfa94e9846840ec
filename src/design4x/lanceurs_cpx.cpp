/*
 * Computes where the vectorisation and foam block windows sit over the 4-axis container and lays
 * out the block window's panels. Either window is opened through the opener installed in its
 * process-wide slot, and nothing happens while that slot is empty. Plug-ins are the executable
 * regular files of one folder. ListerPlugins offers their names, and LancerPlugin checks the name
 * and file again before handing the absolute path to the caller's launcher.
 */
#include "design4x/lanceurs_cpx.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "core/conception4x.h"
#include "core/etat.h"
#include "core/fenetres_conception.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"

namespace korvane {

namespace fs = std::filesystem;

RectTwips PlacementVectorisationCPX(const RectTwips& c) {
    // A container at (0, 0, 12000, 9000) gives (150, 1120, 11710, 7760).
    return {c.gauche + 150, c.haut + 1120, c.largeur - 290, c.hauteur - 1240};
}

RectTwips PlacementBlocCPX(const RectTwips& c) { return {c.gauche + 110, c.haut + 840, c.largeur - 260, c.hauteur - 900}; }

PanneauxBlocCPX DisposerPanneauxBloc(PanneauxBlocCPX p) {
    const int32_t SW = p.largeurInterieure;
    const int32_t SH = p.hauteurInterieure;
    RectTwips& emplanture = p.frameSaisieBlocEmplanture;
    RectTwips& saumon = p.frameSaisieBlocSaumon;
    RectTwips& dessin = p.pctRepresentationBloc;
    RectTwips& memo = p.frameMemoBloc;
    // With SW = 10000 and both input panels 3000 wide, the root panel starts at 6940, the tip
    // panel at 3860 and the presets panel at 1760.
    emplanture.gauche = SW - emplanture.largeur - 60;                           // a
    saumon.gauche = emplanture.gauche - saumon.largeur - 80;                    // b
    emplanture.haut = SH - emplanture.hauteur - 60;                             // c
    saumon.haut = emplanture.haut;                                              // d
    p.frameBlocAuto.gauche = saumon.gauche - 2100;                              // e
    p.frameBlocAuto.haut = emplanture.haut;                                     // f
    // The drawing's width must be set before steps i and k, which place the view box and the memo
    // panel from it, and the memo's top in step l needs the height from step h.
    dessin.largeur = SW - memo.largeur - 220;                                   // g
    dessin.hauteur = SH - emplanture.hauteur - 150;                             // h
    p.pcbVueBloc.gauche = dessin.largeur - 1145;                                // i
    p.imgCroixFermeClair.gauche = SW - p.imgCroixFermeClair.largeur - 40;       // j
    memo.gauche = dessin.gauche + dessin.largeur + 120;                         // k
    memo.haut = dessin.haut + dessin.hauteur - memo.hauteur;                    // l
    return p;
}

// ---- openers ------------------------------------------------------------------

namespace {
OuvreurVectorisationCPX*& Vectorisation() {
    static OuvreurVectorisationCPX* o = nullptr;
    return o;
}
OuvreurFenetreBlocCPX*& Bloc() {
    static OuvreurFenetreBlocCPX* o = nullptr;
    return o;
}
}  // namespace

OuvreurVectorisationCPX* InstallerOuvreurVectorisationCPX(OuvreurVectorisationCPX* o) {
    return std::exchange(Vectorisation(), o);
}
OuvreurVectorisationCPX* OuvreurVectorisationCPXInstalle() { return Vectorisation(); }
OuvreurFenetreBlocCPX* InstallerOuvreurFenetreBlocCPX(OuvreurFenetreBlocCPX* o) { return std::exchange(Bloc(), o); }
OuvreurFenetreBlocCPX* OuvreurFenetreBlocCPXInstalle() { return Bloc(); }

void LancerVectorisationCPX(const RectTwips& conteneur) {
    OuvreurVectorisationCPX* o = Vectorisation();
    if (!o) return;
    o->Placer(PlacementVectorisationCPX(conteneur));
    o->DefinirVectorisationSauvee(false);
    o->AfficherModal();
}

void LancerFenetreBlocCPX(const RectTwips& conteneur) {
    OuvreurFenetreBlocCPX* o = Bloc();
    if (!o) return;
    // No block around a design that lacks a profile.
    if (ConceptionCourante.NombrePointsE <= 0 || ConceptionCourante.NombrePointsS <= 0) return;
    CalculerDimensionsProfilsCPX(ConceptionCourante);
    Conteneur4X().DefinirLegendeOnglet(0, Messages[61]);
    Conteneur4X().ActiverOnglets(false);
    o->Placer(PlacementBlocCPX(conteneur));
    // The panels are read after Placer, so their inner size is that of the placed frame.
    o->DisposerPanneaux(DisposerPanneauxBloc(o->Panneaux()));
    o->AfficherModal();
}

// ---- plug-ins -----------------------------------------------------------------

namespace {

bool NomSimple(const std::string& nom) {
    // Refuses empty names, names starting with a dot (which covers "." and ".."), any slash or
    // NUL, and any "..". So "gen.sh" passes but "a..b" does not.
    return !nom.empty() && nom.front() != '.' && nom.find('/') == std::string::npos &&
           nom.find("..") == std::string::npos && nom.find('\0') == std::string::npos;
}

// A regular file with an execute bit, the entry itself (a link is not followed).
bool ProgrammeDuDossier(const fs::path& chemin) {
    std::error_code ec;
    // symlink_status examines the entry without following it, so a link is not a regular file and
    // is refused; any error refuses too.
    const fs::file_status s = fs::symlink_status(chemin, ec);
    if (ec || !fs::is_regular_file(s)) return false;
    constexpr fs::perms execution = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    // One execute bit suffices: mode 0744 passes through owner_exec, while 0644 fails.
    return (s.permissions() & execution) != fs::perms::none;
}

}  // namespace

std::vector<std::string> ListerPlugins(const std::string& dossier) {
    std::vector<std::string> noms;
    std::error_code ec;
    if (dossier.empty()) return noms;
    // The error-code forms never throw. A missing or unreadable folder gives an empty list, and a
    // failed step stops the walk while keeping the names found so far.
    fs::directory_iterator it(dossier, ec);
    if (ec) return noms;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        const std::string nom = it->path().filename().string();
        if (NomSimple(nom) && ProgrammeDuDossier(it->path())) noms.push_back(nom);
    }
    std::sort(noms.begin(), noms.end());
    return noms;
}

bool LancerPlugin(const std::string& dossier, const std::string& nom, const LanceurProgramme& lancer) {
    bool lance = false;
    if (!dossier.empty() && NomSimple(nom)) {
        std::error_code ec;
        // The file is checked again at launch time, since it may have changed after being listed;
        // an empty launcher is never called.
        const fs::path chemin = fs::absolute(fs::path(dossier) / nom, ec);
        if (!ec && ProgrammeDuDossier(chemin) && lancer) lance = lancer(chemin.string());
    }
    // Every failure, from a refused name to a launcher returning false, shows the same message 57.
    if (!lance) MsgBox(Messages[57], vbOKOnly + vbCritical, Titres[57]);
    return lance;
}

}  // namespace korvane
