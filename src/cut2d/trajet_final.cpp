/*
 * Builds, in shared state, the 2D path that is actually cut, in two stages.
 * PreparerTrajetAssemble2D assembles and clips TrajetAssemble2D and builds the preview entry and
 * exit paths. CalculerTrajetFinal2D works from that assembled path: it offsets it by the signed
 * half kerf, clips it again, has AjusterExtremitesDecalage build PartieEntree2D and
 * PartieSortie2D, joins the three pieces and sets every point's speed. Each refusal shows a box
 * and goes through AbandonnerTrajetFinal2D, so no half-built offset, part or final path remains.
 * CalculerTrajetFinal2D therefore needs a prior successful preparation.
 */
#include "cut2d/trajet_final.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/etat.h"
#include "cut2d/assemblage.h"
#include "cut2d/depassements.h"
#include "cut2d/entree_sortie.h"
#include "cut2d/etat.h"
#include "machine/etat.h"
#include "materials/etat.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"

namespace korvane {

namespace {

// Entries of MessagesEtTitres shown when clipping removed points of the assembled path and of the
// offset path.
constexpr int MessageDepassementAssemble = 17;
constexpr int MessageDepassementDecale = 52;

std::string TitreDecoupeImpossible() {
    return LangueAnglaise(Langue) ? "Cutting not possible" : "Découpe impossible";
}

void RefuserTrajetTropCourt() {
    MsgBox(LangueAnglaise(Langue)
               ? "Fewer than two points of the cut path are left inside the machine's useful "
                 "area: there is nothing to cut."
               : "Il reste moins de deux points du trajet de découpe dans la zone utile de la "
                 "machine : il n'y a rien à découper.",
           vbOKOnly + vbExclamation, TitreDecoupeImpossible());
}

void RefuserSansEntreeSortie() {
    MsgBox(LangueAnglaise(Langue) ? "Choose how the wire enters and leaves the block."
                                  : "Choisissez comment le fil entre dans le bloc et en sort.",
           vbOKOnly + vbExclamation, TitreDecoupeImpossible());
}

void SignalerDepassement(int entree) {
    // Row 1 of MessagesEtTitres holds the message and row 2 the title of the same entry.
    MsgBox(MessagesEtTitres[1][entree], vbOKOnly + vbInformation, MessagesEtTitres[2][entree]);
}

// Clips trajet to the current machine's zone and tells the user: the overrun
// message when points were cut away, the refusal when fewer than 2 are left
// (then returns false).
bool TronquerEtSignaler(TypeSequence& trajet, int messageDepassement) {
    TronquerDepassements(trajet);
    // TronquerDepassements reports an overrun through the shared flag DepassementDecoupe2D. The
    // flag is read and reset here so that the next clipping starts from false.
    const bool depassement = DepassementDecoupe2D;
    DepassementDecoupe2D = false;
    // The length check comes before the overrun message, so a refused path shows only the refusal.
    if (trajet.NombrePoints < 2) {
        RefuserTrajetTropCourt();
        return false;
    }
    if (depassement) SignalerDepassement(messageDepassement);
    return true;
}

// Nothing half-built stays for the run, the export or the view.
bool AbandonnerTrajetFinal2D() {
    TrajetDecale2D = {};
    PartieEntree2D = {};
    PartieSortie2D = {};
    TrajetFinal2D = {};
    // Returning false lets callers write return AbandonnerTrajetFinal2D() directly.
    return false;
}

// Appends points depuis..n of piece, counted from 1, to the raw storage of s, and leaves
// NombrePoints of s for the caller to set. A depuis past n adds nothing: a one-point piece read
// from point 2 contributes no point.
void Ajouter(TypeSequence& s, const TypeSequence& piece, int32_t depuis) {
    auto& pts = s.Points.donnees();
    const auto& source = piece.Points.donnees();
    const int32_t n = std::min(piece.NombrePoints, piece.Points.Count());
    // depuis - 1 turns the 1-based index into an offset into the 0-based storage.
    if (depuis <= n) pts.insert(pts.end(), source.begin() + (depuis - 1), source.begin() + n);
}

}  // namespace

float CalculerDemiSaignee2D(const OptionsDecoupe2D& o, float saigneeUtilisee,
                            float saigneeParDefaut) {
    // Left is tested before right, so it wins if both flags are set. fabs makes the sign of k
    // irrelevant: k = -0.8 or 0.8 with "Décaler à gauche" both give -0.4.
    const float k = o.ModeNormalExpert == "Expert" ? saigneeUtilisee : saigneeParDefaut;
    if (o.optDecalage[1]) return -std::fabs(k) / 2;
    if (o.optDecalage[3]) return std::fabs(k) / 2;
    return 0;
}

TypeSequence AssemblerTrajetFinal2D(const TypeSequence& entree, const TypeSequence& decale,
                                    const TypeSequence& sortie) {
    TypeSequence trajet;
    trajet.Points.donnees().reserve(static_cast<std::size_t>(entree.NombrePoints) +
                                   static_cast<std::size_t>(decale.NombrePoints) +
                                   static_cast<std::size_t>(sortie.NombrePoints));
    // The entry's last point stands for the offset path's first, and the
    // offset path's last for the exit's first.
    Ajouter(trajet, entree, 1);
    Ajouter(trajet, decale, 2);
    Ajouter(trajet, sortie, 2);
    // The count is taken from the points actually copied: pieces of 3, 10 and 4 points give 3 + 9
    // + 3 = 15.
    trajet.NombrePoints = trajet.Points.Count();
    return trajet;
}

void AssemblerTrajetFinal2D() {
    TrajetFinal2D = AssemblerTrajetFinal2D(PartieEntree2D, TrajetDecale2D, PartieSortie2D);
}

void AffecterVitesses2D(TypeSequence& trajet, const VitessesDecalage& v, float vitesseRapide) {
    // The cutting speed is chosen once, then every point gets either it or the rapid speed
    // according to its own Rapide flag.
    const float coupe = v.ModeNormalExpert == "Expert" ? v.VitesseUtilisee : v.VitesseDecoupeParDefaut;
    for (TypePoint& p : trajet.Points) p.Vitesse = p.Rapide ? vitesseRapide : coupe;
}

bool PreparerTrajetAssemble2D(const OptionsDecoupe2D& options) {
    const auto abandonner = [] {
        TrajetEntree2D = {};
        TrajetSortie2D = {};
        return AbandonnerTrajetFinal2D();
    };
    // An empty project empties every path without a message.
    if (NbSequencesTransf < 1) {
        TrajetAssemble2D = {};
        return abandonner();
    }
    AssemblageSequencesTransfPourDecoupe();
    // Clipping reports an overrun or refuses a path with fewer than 2 points left. A refusal also
    // empties the preview paths.
    if (!TronquerEtSignaler(TrajetAssemble2D, MessageDepassementAssemble)) return abandonner();
    // The preview paths are built only from an assembled path that has passed the clipping.
    CreationTrajetsEntreeSortie(options);
    return true;
}

bool CalculerTrajetFinal2D(const OptionsDecoupe2D& options) {
    // Emptied first, so a refused or interrupted computation never leaves an older final path in
    // place.
    TrajetFinal2D = {};
    const VitessesDecalage vitesses{options.ModeNormalExpert, VitesseUtilisee,
                                    MachineCourante.VitesseDecoupeParDefaut};

    // DemiSaignee2D takes its new value even when the steps below refuse.
    DemiSaignee2D =
        CalculerDemiSaignee2D(options, SaigneeUtilisee, MachineCourante.SaigneeVDParDefaut);
    if (TrajetAssemble2D.NombrePoints < 2) {
        RefuserTrajetTropCourt();
        return AbandonnerTrajetFinal2D();
    }
    TrajetDecale2D = CalculerDecalageSaignee(TrajetAssemble2D, DemiSaignee2D, vitesses);
    if (TrajetDecale2D.NombrePoints < 1)  // the offset has shown why
        return AbandonnerTrajetFinal2D();

    // The offset can push points outside the zone, so the offset path is clipped with its own
    // overrun message.
    if (!TronquerEtSignaler(TrajetDecale2D, MessageDepassementDecale))
        return AbandonnerTrajetFinal2D();

    AjusterExtremitesDecalage(options.optApproche[1], options.optRetour[1], options);
    // Either part being empty means no entry or no exit shape gave a path, and the final path
    // would have an open end.
    if (PartieEntree2D.NombrePoints < 1 || PartieSortie2D.NombrePoints < 1) {
        RefuserSansEntreeSortie();
        return AbandonnerTrajetFinal2D();
    }
    AssemblerTrajetFinal2D();
    // Speeds are set after joining, so the entry and exit points get them too.
    AffecterVitesses2D(TrajetFinal2D, vitesses, MachineCourante.VitesseRapide);
    return true;
}

}  // namespace korvane
