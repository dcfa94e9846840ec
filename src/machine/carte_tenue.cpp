/*
 * Keeps one flag per kind of board hold and answers whether the board is held, by what, and
 * whether a command or a way out must be refused. TenirCarte raises a flag for a scope and puts it
 * back after, while MarquerCarteTenue sets one directly. The queries read the same flags, plus
 * ChauffeManuelleActive for the hand heat. Each refusal shows one box that does not wait, naming
 * the first holder in enum order.
 */
#include "machine/carte_tenue.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "machine/manuel.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"

namespace korvane {

namespace {

// The count follows ChauffeManuelle being the last enumerator, so a new kind placed after it would
// have no mark.
constexpr int kTenues = static_cast<int>(TenueCarte::ChauffeManuelle) + 1;
std::array<bool, kTenues> marques{};

// Returns a reference so that setting and reading go through the same slot.
bool& Marque(TenueCarte t) { return marques[static_cast<int>(t)]; }

// The key of the texts that say what holds the board.
const char* Cle(TenueCarte t) {
    switch (t) {
        case TenueCarte::Decoupe: return "decoupe_en_cours";
        case TenueCarte::DecoupeArretee: return "carte_tenue_decoupe_arretee";
        case TenueCarte::Nettoyage: return "carte_tenue_nettoyage";
        case TenueCarte::RechercheOrigine: return "carte_tenue_origine";
        case TenueCarte::RetourOrigine: return "carte_tenue_retour_origine";
        case TenueCarte::Rangement: return "carte_tenue_rangement";
        case TenueCarte::DeplacementManuel: return "carte_tenue_deplacement";
        case TenueCarte::ChauffeManuelle: break;
    }
    // ChauffeManuelle leaves the switch to reach this key.
    return "carte_tenue_chauffe";
}

// A box that waited would hold the loop that drives the wire under the
// caller's handler, and the wire with it.
void Refuser(TenueCarte t) { MsgBoxSansAttendre(TexteAjoute(Cle(t)), vbOKOnly + vbInformation, TitreAjoute(Cle(t))); }

}  // namespace

// std::exchange raises the mark and keeps the old one, so nested holds of one kind unwind
// correctly: the outer keeps false, the inner keeps true, and only the outer's end takes the mark
// down.
TenirCarte::TenirCarte(TenueCarte t) : t_(t), avant_(std::exchange(Marque(t), true)) {}

TenirCarte::~TenirCarte() { Marque(t_) = avant_; }

void MarquerCarteTenue(TenueCarte t, bool tenue) { Marque(t) = tenue; }

bool CarteTenuePar(TenueCarte t) {
    // The hand heat counts as held while ChauffeManuelleActive is set, even with its mark down.
    return Marque(t) || (t == TenueCarte::ChauffeManuelle && ChauffeManuelleActive);
}

bool CarteTenue() {
    for (int k = 0; k < kTenues; ++k)
        if (CarteTenuePar(static_cast<TenueCarte>(k))) return true;
    return false;
}

// Only the first held kind not in sauf is named, so there is one box even when several hold the
// board.
bool RefuserCarteTenue(std::initializer_list<TenueCarte> sauf) {
    for (int k = 0; k < kTenues; ++k) {
        const auto t = static_cast<TenueCarte>(k);
        if (!CarteTenuePar(t) || std::find(sauf.begin(), sauf.end(), t) != sauf.end()) continue;
        Refuser(t);
        return true;
    }
    return false;
}

bool RefuserSortiePendantMouvement(bool boucleEnCours) {
    bool enMouvement = boucleEnCours;
    // The loop stops at the first holder; the hand heat is skipped, so it alone never blocks a way
    // out.
    for (int k = 0; k < kTenues && !enMouvement; ++k) {
        const auto t = static_cast<TenueCarte>(k);
        enMouvement = t != TenueCarte::ChauffeManuelle && CarteTenuePar(t);
    }
    if (!enMouvement) return false;
    MsgBoxSansAttendre(TexteAjoute("d2d_fermeture_en_cours"), vbOKOnly + vbInformation,
                       TitreAjoute("d2d_fermeture_en_cours"));
    return true;
}

bool DecoupeTientLaCarte() { return CarteTenuePar(TenueCarte::Decoupe) || CarteTenuePar(TenueCarte::Nettoyage); }

bool RefuserPendantDecoupe() {
    if (!DecoupeTientLaCarte()) return false;
    // When a cut and a cleaning both hold the board, the cut is named.
    Refuser(CarteTenuePar(TenueCarte::Decoupe) ? TenueCarte::Decoupe : TenueCarte::Nettoyage);
    return true;
}

// Only the marks are cleared; ChauffeManuelleActive is left as it is.
void ReinitialiserCarteTenue() { marques = {}; }

}  // namespace korvane
