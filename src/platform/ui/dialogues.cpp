/*
 * Routes the program's message boxes, input boxes and choosers to whichever Dialogues object is
 * installed, and falls back to a scripted fake until one is. Each modal method holds a BoiteModale
 * for its whole call. Its constructor raises a shared count and calls the arrival hook, and its
 * destructor calls the departure hook. The fake records each request in a vector and answers from
 * queues taken front first. When a queue is empty it gives a default answer instead.
 */
#include "platform/ui/dialogues.h"

namespace korvane {

namespace {
// A function-local static, built on first use, so dialogues() has a target even before anything is
// installed.
DialoguesScriptes& fakeParDefaut() {
    static DialoguesScriptes f;
    return f;
}
// Not owned. InstallerDialogues swaps it, and nullptr means the fake.
Dialogues* courant = nullptr;
// Only ever increased, never lowered on departure, so it counts boxes shown, not boxes still open.
uint64_t boitesModales = 0;
void (*surVenueBoite)() = nullptr;
void (*surDepartBoite)() = nullptr;

template <typename T>
bool prendre(std::vector<T>& file, T& out) {
    if (file.empty()) return false;
    out = file.front();
    file.erase(file.begin());
    return true;
}
}  // namespace

Dialogues& dialogues() { return courant ? *courant : fakeParDefaut(); }

Dialogues* InstallerDialogues(Dialogues* d) {
    Dialogues* p = courant;
    courant = d;
    return p;
}

uint64_t BoitesModalesMontrees() { return boitesModales; }

BoiteModale::BoiteModale() {
    // Counted before the hook runs, so a listener already sees the new total.
    ++boitesModales;
    if (surVenueBoite) surVenueBoite();
}

BoiteModale::~BoiteModale() {
    if (surDepartBoite) surDepartBoite();
}

void InstallerSuiviBoitesModales(void (*venue)(), void (*depart)()) {
    surVenueBoite = venue;
    surDepartBoite = depart;
}

int MsgBox(const std::string& prompt, int boutons, const std::string& titre) {
    return dialogues().MsgBox(prompt, boutons, titre);
}

void MsgBoxSansAttendre(const std::string& prompt, int boutons, const std::string& titre) {
    dialogues().MsgBoxSansAttendre(prompt, boutons, titre);
}

std::string InputBox(const std::string& prompt, const std::string& titre, const std::string& defaut) {
    return dialogues().InputBox(prompt, titre, defaut);
}

int DialoguesScriptes::MsgBox(const std::string& prompt, int boutons, const std::string& titre) {
    // Held for the whole call, so surBoite runs while the box still counts as up.
    const BoiteModale boite;
    boites.push_back({prompt, boutons, titre});
    if (surBoite) surBoite(boites.back());
    int r;
    if (prendre(reponses, r)) return r;
    // The low three bits select the button set. For example, vbYesNo + vbQuestion = 36, and 36 & 7
    // = 4, so an empty queue answers vbYes, the first button.
    switch (boutons & 7) {
        case vbOKCancel: return vbOK;
        case vbAbortRetryIgnore: return vbAbort;
        case vbYesNoCancel:
        case vbYesNo: return vbYes;
        case vbRetryCancel: return vbRetry;
        // Reached by vbOKOnly and by the unnamed values 6 and 7 in these bits.
        default: return vbOK;
    }
}

void DialoguesScriptes::MsgBoxSansAttendre(const std::string& prompt, int boutons, const std::string& titre) {
    // No BoiteModale is held, so this box neither raises the count nor calls the hooks.
    boites.push_back({prompt, boutons, titre, true});
}

std::string DialoguesScriptes::InputBox(const std::string& prompt, const std::string& titre,
                                        const std::string&) {
    const BoiteModale boite;
    // Recorded among the message boxes, with boutons -1 marking an input box. defaut is ignored,
    // and an empty queue answers "".
    boites.push_back({prompt, -1, titre});
    std::string s;
    prendre(saisies, s);
    return s;
}

std::string DialoguesScriptes::ChoisirFichierOuvrir(const DemandeFichier& d) {
    const BoiteModale boite;
    demandes.push_back(d);
    std::string s;
    prendre(fichiers, s);
    return s;
}

std::string DialoguesScriptes::ChoisirFichierEnregistrer(const DemandeFichier& d) {
    const BoiteModale boite;
    demandes.push_back(d);
    std::string s;
    prendre(fichiers, s);
    int filtre = d.filtreInitial;
    // filtre keeps filtreInitial when the queue is empty. It is written back only when a path was
    // given, so a cancelled save leaves the caller's int alone.
    prendre(filtres, filtre);
    if (d.filtreChoisi && !s.empty()) *d.filtreChoisi = filtre;
    return s;
}

std::string DialoguesScriptes::ChoisirDossierDialogue(const std::string& dossierInitial,
                                                      const std::string& titre) {
    const BoiteModale boite;
    // Folder requests are recorded as file requests with only the title and starting folder set.
    // They take their answers from the same fichiers queue.
    demandes.push_back({titre, dossierInitial, "", ""});
    std::string s;
    prendre(fichiers, s);
    return s;
}

int32_t DialoguesScriptes::ChoisirCouleur(int32_t couleurInitiale) {
    const BoiteModale boite;
    demandesCouleur.push_back(couleurInitiale);
    int32_t c;
    // An empty queue gives back the starting colour, not -1.
    if (prendre(couleurs, c)) return c;
    return couleurInitiale;
}

// Empties every record and queue but keeps surBoite.
void DialoguesScriptes::Effacer() {
    boites.clear();
    reponses.clear();
    saisies.clear();
    fichiers.clear();
    demandes.clear();
    couleurs.clear();
    demandesCouleur.clear();
    filtres.clear();
}

}  // namespace korvane
