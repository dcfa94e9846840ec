#include "design4x/undo_cpx.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/etat.h"
#include "design4x/etat.h"
#include "design4x/insertion_commandes_cpx.h"

namespace korvane {

namespace {

int16_t Booleen(bool b) { return b ? -1 : 0; }

void Ecrire(InterfaceFenetreEditionCPX& f, TypeUndoCPX& u) {
    u.Conception = ConceptionCourante;
    u.IndexPointE = IndexPointE;
    u.IndexPointS = IndexPointS;
    // Stop points, junctions and chord points leave the field as the entry had it.
    for (int16_t i = 0; i <= 2; ++i)
        if (f.ValeurControle("optSelection", i) == 1) u.OptionSelection = i;
    u.ProfilEAffiche = Booleen(f.ValeurControle("chkAfficherProfil", 0) == 1);
    u.ProfilSAffiche = Booleen(f.ValeurControle("chkAfficherProfil", 1) == 1);
    u.PointsEAffiches = Booleen(f.ValeurControle("chkAfficherPoints", 0) == 1);
    u.PointsSAffiches = Booleen(f.ValeurControle("chkAfficherPoints", 1) == 1);
}

}  // namespace

void MemoPourUndo(InterfaceFenetreEditionCPX& f) {
    // Every edit records the design it made: a section shown of the design
    // before ends here, before the snapshot takes the window's state.
    TerminerSectionPerimee(f);
    int32_t position;
    if (BufferUndoCPX.UBound() >= TailleMaxUndoCPX) {
        // Entries 2..40 move down to 1..39 without being copied; the dropped
        // entry 1 becomes entry 40, whose arrays take the new state in place.
        // Until written, entry 40 holds what the old entry 40 held.
        auto& v = BufferUndoCPX.donnees();
        std::rotate(v.begin(), v.begin() + 1, v.begin() + TailleMaxUndoCPX);
        v[TailleMaxUndoCPX - 1].OptionSelection = v[TailleMaxUndoCPX - 2].OptionSelection;
        position = TailleMaxUndoCPX;
    } else {
        position = static_cast<int32_t>(PositionUndoCPX) + 1;
        BufferUndoCPX.ReDimPreserve(position);
    }
    Ecrire(f, BufferUndoCPX[position]);
    PositionUndoCPX = static_cast<float>(position);
    f.ActiverControle("cmdUndoCPX", 1, false);
    f.ActiverControle("cmdUndoCPX", 0, PositionUndoCPX > 1);
}

void cmdUndoCPX_Click(InterfaceFenetreEditionCPX& f, int16_t index) {
    int32_t position = static_cast<int32_t>(PositionUndoCPX);
    // Nothing recorded yet: there is no entry to put back.
    if (position < 1 || position > BufferUndoCPX.UBound()) return;
    if (index == 0) {
        if (position >= 2) {
            --position;
            f.ActiverControle("cmdUndoCPX", 1, true);
            if (position == 1) f.ActiverControle("cmdUndoCPX", 0, false);
        }
    } else if (position < BufferUndoCPX.UBound()) {
        ++position;
        f.ActiverControle("cmdUndoCPX", 0, true);
        if (position == BufferUndoCPX.UBound()) f.ActiverControle("cmdUndoCPX", 1, false);
    }
    PositionUndoCPX = static_cast<float>(position);
    RestaurerUndo(f, position);
}

void RestaurerUndo(InterfaceFenetreEditionCPX& f, int32_t p) {
    const TypeUndoCPX& u = BufferUndoCPX[p];
    // The design comes back, not the file it was bound to then: a save-as
    // since then keeps its file, the one the caption names and Save writes.
    std::string chemin = std::move(ConceptionCourante.CheminFichier);
    ConceptionCourante = u.Conception;
    ConceptionCourante.CheminFichier = std::move(chemin);
    f.ActualiserAffichageCPX();
    // Its Click runs only when the option really changes.
    f.DefinirValeurControle("optSelection", u.OptionSelection, 1);
    const std::pair<const char*, int16_t> boites[] = {
        {"chkAfficherProfil", 0}, {"chkAfficherProfil", 1}, {"chkAfficherPoints", 0}, {"chkAfficherPoints", 1}};
    const int16_t champs[] = {u.ProfilEAffiche, u.ProfilSAffiche, u.PointsEAffiches, u.PointsSAffiches};
    for (int i = 0; i < 4; ++i)
        if (champs[i] != 0) f.DefinirValeurControle(boites[i].first, boites[i].second, 1);
    if (ConceptionCourante.NombrePointsE != ConceptionCourante.NombrePointsS) {
        f.ActiverControle("chkFil", 0, false);
        f.ActiverControle("chkSurface", 0, false);
        f.ActiverControle("optSelection", 3, false);
    }
    f.CalculerCoordonneesPerspectiveCPX(false);
    f.InitialiserScrollbarsSuivantNbPoints();
    // A section shown of the design stepped from ends as unticking ends it;
    // the two steps are then as the history has them.
    if (TerminerSectionPerimee(f)) {
        f.ActiverControle("cmdUndoCPX", 0, p > 1);
        f.ActiverControle("cmdUndoCPX", 1, p < BufferUndoCPX.UBound());
    }
}

void ReinitialiserUndoCPX() {
    BufferUndoCPX.ReDim(1);
    PositionUndoCPX = 0;
}

}  // namespace korvane
