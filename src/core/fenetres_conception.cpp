/*
 * Gives each of the four windows a slot built on first use. Its accessor returns the installed
 * window, else the one its creator makes, else an in-memory object. The in-memory windows store
 * control values in bounded arrays: out-of-range indices are ignored on write and read back as
 * neutral values.
 */
#include "core/fenetres_conception.h"

#include <memory>

#include "core/dimensions_cpx.h"

namespace korvane {

// The qualified name calls the free refresh function rather than recursing into this member.
void InterfaceFenetreCPX::ActualiserAffichageCPX() { ::korvane::ActualiserAffichageCPX(); }

// --- stand-ins -------------------------------------------------------------

namespace {
// True when both the control's enum value and the element index fall inside the in-memory arrays.
bool dansLimites(ControleCPX c, int16_t index, int controles, int elements) {
    const int i = static_cast<int>(c);
    return i >= 0 && i < controles && index >= 0 && index < elements;
}
}  // namespace

int16_t FenetreCPXMemoire::Valeur(ControleCPX c, int16_t index) const {
    // An out-of-range read gives 0, like an unset control.
    if (!dansLimites(c, index, kControles, kElements)) return 0;
    return valeurs_[static_cast<int>(c)][index];
}

void FenetreCPXMemoire::DefinirValeur(ControleCPX c, int16_t index, int16_t valeur) {
    if (!dansLimites(c, index, kControles, kElements)) return;
    // Value 1 would press the reset button; nothing is stored, so it always reads 0.
    if (c == ControleCPX::cmdRAZVueCote) return;  // a button does not stay pressed
    // Setting a button of the group clears the other buttons first; setting 0 clears only that
    // one. Example: with element 1 set, setting element 3 to 1 leaves only element 3 at 1.
    if (c == ControleCPX::optSelection && valeur != 0) {
        for (auto& v : valeurs_[static_cast<int>(c)]) v = 0;  // one button of the group
    }
    valeurs_[static_cast<int>(c)][index] = valeur;
}

bool FenetreCPXMemoire::Actif(ControleCPX c, int16_t index) const {
    // Out of range reads as enabled. inactifs_ starts all false, so every control starts enabled.
    if (!dansLimites(c, index, kControles, kElements)) return true;
    return !inactifs_[static_cast<int>(c)][index];
}

void FenetreCPXMemoire::DefinirActif(ControleCPX c, int16_t index, bool actif) {
    if (!dansLimites(c, index, kControles, kElements)) return;
    inactifs_[static_cast<int>(c)][index] = !actif;
}

int32_t FenetreCPXMemoire::ValeurBarre(BarreCPX b) const {
    // Any bar other than hscOmega is the vertical one.
    return b == BarreCPX::hscOmega ? omega_ : alpha_;
}

void FenetreCPXMemoire::DefinirValeurBarre(BarreCPX b, int32_t valeur) {
    (b == BarreCPX::hscOmega ? omega_ : alpha_) = valeur;
}

int16_t FenetreD4XMemoire::BoutonChoisi(GroupeD4X g) const { return boutons_[static_cast<int>(g)]; }

void FenetreD4XMemoire::ChoisirBouton(GroupeD4X g, int16_t index) {
    // An index outside the group's button count leaves the choice unchanged. Example: 3 for
    // optEntrerBloc, which has 3 buttons.
    if (index < 0 || index >= NombreBoutons(g)) return;
    boutons_[static_cast<int>(g)] = index;
}

std::string FenetreD4XMemoire::TextePositionBloc(int16_t index) const {
    // The boxes are numbered 0..3. Other indices read empty, and writes to them are dropped.
    return index >= 0 && index < 4 ? positionBloc_[index] : std::string();
}

void FenetreD4XMemoire::DefinirTextePositionBloc(int16_t index, const std::string& texte) {
    if (index >= 0 && index < 4) positionBloc_[index] = texte;
}

int32_t FenetreD4XMemoire::PositionSortieIntermediaire(int16_t element) const {
    // The elements are 1 and 2, and slot 0 is unused; any other element reads 0.
    return element >= 1 && element <= 2 ? positionSortie_[element] : 0;
}

int32_t FenetreD4XMemoire::MaxPositionSortieIntermediaire(int16_t element) const {
    return element >= 1 && element <= 2 ? maxSortie_[element] : 0;
}

void FenetreD4XMemoire::DefinirPositionSortieIntermediaire(int16_t element, int32_t valeur) {
    if (element >= 1 && element <= 2) positionSortie_[element] = valeur;
}

void FenetreD4XMemoire::DefinirMaxPositionSortieIntermediaire(int16_t element, int32_t maximum) {
    if (element < 1 || element > 2) return;
    maxSortie_[element] = maximum;
    // Lowering the maximum pulls the position down to it. Example: position 5 with maximum 3
    // becomes 3; a larger maximum leaves the position alone.
    if (positionSortie_[element] > maximum) positionSortie_[element] = maximum;
}

std::string FenetreD4XMemoire::LegendeNumPtSortieIntermediaire(int16_t element) const {
    return element >= 1 && element <= 2 ? legendeSortie_[element] : std::string();
}

void FenetreD4XMemoire::DefinirLegendeNumPtSortieIntermediaire(int16_t element, const std::string& legende) {
    if (element >= 1 && element <= 2) legendeSortie_[element] = legende;
}

// --- installation ----------------------------------------------------------

namespace {

// One window slot. installee is not owned. creee is made by createur and never freed here.
// remplacante is owned and is used when neither of the others exists.
template <typename I, typename Memoire>
struct Emplacement {
    I* installee = nullptr;
    std::function<I*()> createur;
    I* creee = nullptr;  // made by the creator, owned by the window layer
    std::unique_ptr<Memoire> remplacante = std::make_unique<Memoire>();

    // The creator is called only while creee is null, so a creator that returns nullptr is called
    // again on the next access.
    I& acceder() {
        if (installee) return *installee;
        if (!creee && createur) creee = createur();
        if (creee) return *creee;
        return *remplacante;
    }
    // creee is left as it is, so installing nullptr falls back to the created window if there is
    // one.
    I* installer(I* f) {
        I* precedente = installee;
        installee = f;
        return precedente;
    }
    // Forgets the created window without deleting it and builds a fresh in-memory object holding
    // start values.
    void reinitialiser() {
        installee = nullptr;
        createur = nullptr;
        creee = nullptr;
        remplacante = std::make_unique<Memoire>();
    }
};

// A function-local static is built on the first call, so the slot exists whenever an accessor
// runs, even during other statics' initialisation.
Emplacement<InterfaceFenetreCPX, FenetreCPXMemoire>& emplacementCPX() {
    static Emplacement<InterfaceFenetreCPX, FenetreCPXMemoire> e;
    return e;
}
Emplacement<InterfaceFenetreD4X, FenetreD4XMemoire>& emplacementD4X() {
    static Emplacement<InterfaceFenetreD4X, FenetreD4XMemoire> e;
    return e;
}
Emplacement<InterfaceFenetreKV2D, FenetreKV2DMemoire>& emplacementKV2D() {
    static Emplacement<InterfaceFenetreKV2D, FenetreKV2DMemoire> e;
    return e;
}
Emplacement<InterfaceConteneurKRVN, ConteneurKRVNMemoire>& emplacementConteneur() {
    static Emplacement<InterfaceConteneurKRVN, ConteneurKRVNMemoire> e;
    return e;
}

}  // namespace

// Each accessor returns a reference chosen by Emplacement::acceder.
InterfaceFenetreCPX& FenetreCPX() { return emplacementCPX().acceder(); }
InterfaceFenetreD4X& FenetreD4X() { return emplacementD4X().acceder(); }
InterfaceFenetreKV2D& FenetreKV2D() { return emplacementKV2D().acceder(); }
InterfaceConteneurKRVN& Conteneur4X() { return emplacementConteneur().acceder(); }

// Returns the window installed before, or nullptr when there was none.
InterfaceFenetreCPX* InstallerFenetreCPX(InterfaceFenetreCPX* f) { return emplacementCPX().installer(f); }
InterfaceFenetreD4X* InstallerFenetreD4X(InterfaceFenetreD4X* f) { return emplacementD4X().installer(f); }
InterfaceFenetreKV2D* InstallerFenetreKV2D(InterfaceFenetreKV2D* f) {
    return emplacementKV2D().installer(f);
}
InterfaceConteneurKRVN* InstallerConteneurKRVN(InterfaceConteneurKRVN* c) {
    return emplacementConteneur().installer(c);
}

// Only replaces the creator; a window it already made keeps being returned until the slot is
// reset.
void DefinirCreateurFenetreCPX(std::function<InterfaceFenetreCPX*()> creer) {
    emplacementCPX().createur = std::move(creer);
}
void DefinirCreateurFenetreD4X(std::function<InterfaceFenetreD4X*()> creer) {
    emplacementD4X().createur = std::move(creer);
}
void DefinirCreateurFenetreKV2D(std::function<InterfaceFenetreKV2D*()> creer) {
    emplacementKV2D().createur = std::move(creer);
}
void DefinirCreateurConteneurKRVN(std::function<InterfaceConteneurKRVN*()> creer) {
    emplacementConteneur().createur = std::move(creer);
}

// Resets all four slots: installed windows, creators, created windows and in-memory objects.
void ReinitialiserFenetresConception() {
    emplacementCPX().reinitialiser();
    emplacementD4X().reinitialiser();
    emplacementKV2D().reinitialiser();
    emplacementConteneur().reinitialiser();
}

}  // namespace korvane
