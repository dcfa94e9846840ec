#include "design4x/insertion_commandes_cpx.h"

#include <optional>
#include <utility>

#include "core/conception4x.h"
#include "core/depassement.h"
#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/fenetres_conception.h"
#include "core/fichier_outils.h"
#include "core/import_profil.h"
#include "core/nombres.h"
#include "design4x/insertion_cpx.h"
#include "design4x/insertion_longeron.h"
#include "design4x/projets_cpx.h"
#include "design4x/undo_cpx.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"

namespace korvane {

int32_t IndexInsertionE = 0;
int32_t IndexInsertionS = 0;
bool LongeronInsere = false;
bool ModeInsertionProfils = false;
Tableau<TypeUndoCPX, 1> BufferUndoAvantInsertion;
float PositionUndoAvantInsertion = 0;
TypeConception4X ProfilIntermediaire;
float DistanceProfilIntermediaire = 0;

namespace {

// True while a box is unticked from here with nothing to do.
bool DecocherSansEffet = false;

// During the mode: whether the design set aside is bound to its project file
// (ConceptionAvecFichier belongs meanwhile to the profile being built).
bool AvecFichierAvantInsertion = false;

// The profile being built, while the real design stands in its place for a
// way out's question.
struct InsertionDeCote {
    bool active = false;
    TypeConception4X conception;
    bool presente = false, avecFichier = false;
};
InsertionDeCote& DeCote() {
    static InsertionDeCote d;
    return d;
}

// The controls the section locks besides the tool set.
const char* const VerrousSection[] = {"chkPlusCPX", "cmdVectorisation", "comboPlugins", "cmdLancerPlugin"};

void DecocherSansSuite(InterfaceFenetreEditionCPX& f, const char* boite) {
    DecocherSansEffet = true;
    f.DefinirValeurControle(boite, 0, 0);
    DecocherSansEffet = false;
}

void DecocherInsertion(InterfaceFenetreEditionCPX& f) { DecocherSansSuite(f, "chkInsertionProfils"); }

void OngletConceptionLibre() {
    Conteneur4X().ActiverOnglets(true);
    Conteneur4X().DefinirLegendeOnglet(0, Messages[90]);
}

// The design and the undo history set aside come back.
void RemettreConceptionDeCote(InterfaceFenetreEditionCPX& f, TypeConception4X conception) {
    ConceptionPresente = true;
    ConceptionCourante = std::move(conception);
    ConceptionAvecFichier = AvecFichierAvantInsertion;
    AvecFichierAvantInsertion = false;
    f.Activer();
    f.ActiverControle("cmdSauverCPX", 0, ConceptionAvecFichier);
    ConceptionAvantInsertion = ConceptionVide;
    BufferUndoCPX = BufferUndoAvantInsertion;
    BufferUndoAvantInsertion.Erase();
    PositionUndoCPX = PositionUndoAvantInsertion;
    PositionUndoAvantInsertion = 0;
}

// The window after an insertion, a merge or the mode left: view refitted,
// pair controls by the counts, every display box ticked, one snapshot.
void RafraichirApresInsertion(InterfaceFenetreEditionCPX& f) {
    LongeronInsere = false;
    f.ActualiserAffichageCPX();
    f.CalculerCoordonneesPerspectiveCPX(true);
    f.InitialiserScrollbarsSuivantNbPoints();
    AfficherConceptionLue(f, ConceptionCourante.NombrePointsE, ConceptionCourante.NombrePointsS);
    f.AfficherControle("lblInsertionProfils", 0, false);
    f.AfficheCompteurs();
    MemoPourUndo(f);
}

void DebuterModeInsertion(InterfaceFenetreEditionCPX& f) {
    if (f.Valeur(ControleCPX::chkVoirBlocCPX) != 0) f.DefinirValeur(ControleCPX::chkVoirBlocCPX, 0, 0);
    Conteneur4X().DefinirLegendeOnglet(0, Messages[89]);
    Conteneur4X().ActiverOnglets(false);
    ModeInsertionProfils = true;
    f.AfficherControle("lblInsertionProfils", 0, true);
    MemoPourUndo(f);
    CalculerDimensionsProfilsCPX(ConceptionCourante);
    ConceptionAvantInsertion = ConceptionCourante;
    AvecFichierAvantInsertion = ConceptionAvecFichier;
    BufferUndoAvantInsertion = BufferUndoCPX;
    PositionUndoAvantInsertion = PositionUndoCPX;
    BufferUndoCPX.ReDim(1);
    PositionUndoCPX = 0;
    // The project's comment, title and file stay; the box stays enabled.
    f.NouveauProjet4X(NouveauProjetInsertion);
}

void FinInsertion(InterfaceFenetreEditionCPX& f) {
    const bool enMode = ModeInsertionProfils;
    if (!enMode && !LongeronInsere) return;  // nothing was under way
    ModeInsertionProfils = false;
    OngletConceptionLibre();
    if (!LongeronInsere) {
        TypeConception4X base = ConceptionAvantInsertion;
        if (ConceptionPresente)
            FusionnerInsertionCPX(base, ConceptionCourante, IndexInsertionE, IndexInsertionS);
        RemettreConceptionDeCote(f, std::move(base));
    }
    RafraichirApresInsertion(f);
}

void DebutInsertion(InterfaceFenetreEditionCPX& f) {
    IndexInsertionE = PremierPointSelectionneCPX(ConceptionCourante.PointsE, ConceptionCourante.NombrePointsE);
    IndexInsertionS = PremierPointSelectionneCPX(ConceptionCourante.PointsS, ConceptionCourante.NombrePointsS);
    LongeronInsere = false;
    // The insertion needs one selected point on each side.
    if (IndexInsertionE == 0 || IndexInsertionS == 0) {
        MsgBox(TexteAjoute("insertion_sans_point"), vbOKOnly + vbExclamation, TitreAjoute("insertion_sans_point"));
        DecocherInsertion(f);
        return;
    }
    // Closed without validating: nothing is inserted.
    if (!ChoisirInsertionLongeron()) {
        DecocherInsertion(f);
        return;
    }
    const TypeInsertionLongeron& l = InsertionLongeron;
    if (l.TypeTrajet == TrajetProfilQuelconque) {
        DebuterModeInsertion(f);
        return;
    }
    TypeConception4X avecForme = ConceptionCourante;
    if (!InsererFormeCPX(avecForme, IndexInsertionE, IndexInsertionS, l.TypeTrajet, l.DimensionE, l.DimensionH,
                         l.DimensionD)) {
        DecocherInsertion(f);
        return;
    }
    // A shape whose points the design cannot hold is refused as the boxes
    // refuse a number: message 10, nothing inserted.
    if (!ConceptionTenue(avecForme)) {
        MsgBox(Messages[10], vbOKOnly + vbCritical, Titres[10]);
        DecocherInsertion(f);
        return;
    }
    ConceptionCourante = std::move(avecForme);
    LongeronInsere = true;
    f.DefinirValeurControle("chkInsertionProfils", 0, 0);
}

// The box of the distance shows the section's distance.
void AfficherDistance(InterfaceFenetreEditionCPX& f, const char* boite, float valeur) {
    f.DefinirTexteBoite(boite, 0, VirguleEnPoint(Format(valeur, "#####0.0##")));
}

void Refuser(InterfaceFenetreEditionCPX&) { MsgBox(Messages[11], vbOKOnly + vbCritical, Titres[11]); }

// Root and tip have the same number of points, which the section pairs one
// by one.
bool PointsAppaires(const TypeConception4X& k) {
    return k.NombrePointsE == k.NombrePointsS && k.PointsE.UBound() >= k.NombrePointsE &&
           k.PointsS.UBound() >= k.NombrePointsS;
}

// The distance last typed beside root and tip of different point counts, and
// those counts: leaving the box does not say it again.
struct DistanceSansSection {
    std::string texte;
    int32_t nombreE = -1, nombreS = -1;
};
DistanceSansSection& DerniereDistanceSansSection() {
    static DistanceSansSection d;
    return d;
}

// The section at distance d, or nothing once the user is told why not: root
// and tip of different point counts, a span of zero that leaves no body
// between them, and a distance that would put a point beyond what a single
// holds (the box's input error).
std::optional<TypeConception4X> SectionPossible(InterfaceFenetreEditionCPX& f, float d) {
    const TypeConception4X& k = ConceptionCourante;
    if (!PointsAppaires(k)) {
        MsgBox(TexteAjoute("section_nombres_points"), vbOKOnly + vbExclamation, TitreAjoute("section_nombres_points"));
        return std::nullopt;
    }
    if (k.Ecartement == 0) {
        MsgBox(MessagesEtTitres[1][16], vbOKOnly + vbCritical, MessagesEtTitres[2][16]);
        return std::nullopt;
    }
    TypeConception4X section = SectionIntermediaireCPX(k, d);
    if (!SectionTenue(section)) {
        RefuserSaisieCPX(f, "txtEcartementIntermediaire", 0);
        return std::nullopt;
    }
    return section;
}

void MontrerSection(InterfaceFenetreEditionCPX& f) {
    // Ticked by hand beside a distance no single holds: refused as the box
    // refuses it, and unticked again with nothing else changed; so is a
    // section that cannot be built.
    const std::optional<double> lu = LireNombreTolerant(f.TexteBoite("txtEcartementIntermediaire"));
    if (!lu || !TientEnSimple(*lu)) {
        RefuserSaisieCPX(f, "txtEcartementIntermediaire", 0);
        DecocherSansSuite(f, "chkProfilIntermediaire");
        return;
    }
    const auto d = static_cast<float>(*lu);
    std::optional<TypeConception4X> section = SectionPossible(f, d);
    if (!section) {
        DecocherSansSuite(f, "chkProfilIntermediaire");
        return;
    }
    f.Desactiver();
    for (const char* nom : {"cmdIntermediaireToEmplanture", "cmdIntermediaireToSaumon", "chkProfilIntermediaire"})
        f.ActiverControle(nom, 0, true);
    f.ActiverControle("cmdOuvrirProfil", 0, false);
    for (const char* nom : VerrousSection) f.ActiverControle(nom, 0, false);

    DistanceProfilIntermediaire = d;
    AfficherDistance(f, "txtEcartementIntermediaire", d);
    f.ActiverControle("txtEcartementIntermediaire", 0, false);
    ProfilIntermediaire = std::move(*section);
    f.CalculerCoordonneesPerspectiveCPX(false);
    f.DessinerProfilsCPX();
    f.ActiverControle("cmdSauveProfil", 3, true);
}

// What the section locked besides the tool set, and its export, as they were.
void LeverVerrousSection(InterfaceFenetreEditionCPX& f) {
    f.ActiverControle("cmdOuvrirProfil", 0, true);
    f.ActiverControle("txtEcartementIntermediaire", 0, true);
    for (const char* nom : VerrousSection) f.ActiverControle(nom, 0, true);
    f.ActiverControle("cmdSauveProfil", 3, false);
}

void QuitterSection(InterfaceFenetreEditionCPX& f) {
    f.Activer();
    LeverVerrousSection(f);
    f.AfficheCompteurs();
}

// The shown section in place of the root or the tip (by remplacer), then the
// display and the bars; false when there is no section or the replacement is
// refused (message 11).
bool RemplacerParSection(InterfaceFenetreEditionCPX& f,
                         bool (*remplacer)(TypeConception4X&, const TypeConception4X&)) {
    if (DistanceProfilIntermediaire == 0) return false;
    if (f.ValeurControle("chkProfilIntermediaire") != 0) {
        // Only the section of the design on screen goes in: one left from a
        // design changed since ends the mode, as unticking does, and nothing
        // else changes.
        if (!EstSectionDe(ProfilIntermediaire, ConceptionCourante)) {
            f.DefinirValeurControle("chkProfilIntermediaire", 0, 0);
            return false;
        }
        // Done on a copy: a result beyond what a single holds is refused
        // with the distance box's input error, and nothing changes.
        TypeConception4X k = ConceptionCourante;
        bool tenue = false;
        try {
            if (!remplacer(k, ProfilIntermediaire)) {
                Refuser(f);
                return false;
            }
            tenue = ConceptionTenue(k);
        } catch (const DepassementCapacite&) {
        }
        if (!tenue) {
            RefuserSaisieCPX(f, "txtEcartementIntermediaire", 0);
            return false;
        }
        ConceptionCourante = std::move(k);
        AfficherDistance(f, "txtEcartementZ", ConceptionCourante.Ecartement);
        f.DefinirValeurControle("chkProfilIntermediaire", 0, 0);
    }
    f.ActualiserAffichageCPX();
    f.InitialiserScrollbarsSuivantNbPoints();
    return true;
}

}  // namespace

void ReinitialiserInsertionCPX() {
    IndexInsertionE = IndexInsertionS = 0;
    LongeronInsere = false;
    ModeInsertionProfils = false;
    ConceptionAvantInsertion = ConceptionVide;
    BufferUndoAvantInsertion.Erase();
    PositionUndoAvantInsertion = 0;
    ProfilIntermediaire = TypeConception4X{};
    DistanceProfilIntermediaire = 0;
    DecocherSansEffet = false;
    AvecFichierAvantInsertion = false;
    DeCote() = {};
    DerniereDistanceSansSection() = {};
}

void chkInsertionProfils_Click(InterfaceFenetreEditionCPX& f, bool coche) {
    if (DecocherSansEffet) return;
    if (coche)
        DebutInsertion(f);
    else
        FinInsertion(f);
}

void AbandonnerModeInsertion(InterfaceFenetreEditionCPX& f) {
    if (!ModeInsertionProfils) return;
    ModeInsertionProfils = false;
    OngletConceptionLibre();
    DecocherInsertion(f);
    RemettreConceptionDeCote(f, ConceptionAvantInsertion);
    f.AfficherControle("lblInsertionProfils", 0, false);
    f.ActualiserAffichageCPX();
    f.CalculerCoordonneesPerspectiveCPX(true);
    f.InitialiserScrollbarsSuivantNbPoints();
    f.AfficheCompteurs();
}

bool MettreInsertionDeCote() {
    InsertionDeCote& d = DeCote();
    if (!ModeInsertionProfils || d.active) return false;
    d = {true, std::move(ConceptionCourante), ConceptionPresente, ConceptionAvecFichier};
    // As the mode's end puts it back.
    ConceptionCourante = ConceptionAvantInsertion;
    ConceptionPresente = true;
    ConceptionAvecFichier = AvecFichierAvantInsertion;
    return true;
}

void ReprendreInsertion() {
    InsertionDeCote& d = DeCote();
    if (!d.active) return;
    ConceptionAvantInsertion = std::move(ConceptionCourante);
    AvecFichierAvantInsertion = ConceptionAvecFichier;
    ConceptionCourante = std::move(d.conception);
    ConceptionPresente = d.presente;
    ConceptionAvecFichier = d.avecFichier;
    d = {};
}

ConceptionReelleEnPlace::ConceptionReelleEnPlace() : mise_(MettreInsertionDeCote()) {}

ConceptionReelleEnPlace::~ConceptionReelleEnPlace() {
    if (mise_) ReprendreInsertion();
}

void AbandonnerProfilIntermediaire(InterfaceFenetreEditionCPX& f) {
    if (f.ValeurControle("chkProfilIntermediaire") == 0) return;
    DecocherSansSuite(f, "chkProfilIntermediaire");
    LeverVerrousSection(f);
    ProfilIntermediaire = TypeConception4X{};
}

bool TerminerSectionPerimee(InterfaceFenetreEditionCPX& f) {
    if (f.ValeurControle("chkProfilIntermediaire") == 0) return false;
    if (EstSectionDe(ProfilIntermediaire, ConceptionCourante)) return false;
    f.DefinirValeurControle("chkProfilIntermediaire", 0, 0);
    ProfilIntermediaire = TypeConception4X{};
    return true;
}

void txtEcartementIntermediaire_KeyUp(InterfaceFenetreEditionCPX& f, const std::string& texte) {
    const std::optional<float> d = LireBoiteCPX(f, "txtEcartementIntermediaire", 0, texte);
    if (!d) return;
    // A section that cannot be shown is said before the box is ticked, which
    // stays as it is (greyed beside root and tip of different point counts),
    // and the distance stays typed.
    const TypeConception4X& k = ConceptionCourante;
    if (!SectionPossible(f, *d)) {
        if (!PointsAppaires(k)) DerniereDistanceSansSection() = {texte, k.NombrePointsE, k.NombrePointsS};
        return;
    }
    f.DefinirValeurControle("chkProfilIntermediaire", 0, 1);
}

bool txtEcartementIntermediaire_SortieApplique(const std::string& texte) {
    const TypeConception4X& k = ConceptionCourante;
    const DistanceSansSection& d = DerniereDistanceSansSection();
    return PointsAppaires(k) || d.texte != texte || d.nombreE != k.NombrePointsE || d.nombreS != k.NombrePointsS;
}

void chkProfilIntermediaire_Click(InterfaceFenetreEditionCPX& f, bool coche) {
    if (DecocherSansEffet) return;
    if (coche)
        MontrerSection(f);
    else
        QuitterSection(f);
}

void cmdIntermediaireToEmplanture_Click(InterfaceFenetreEditionCPX& f) {
    // Refused when nothing would be left on the tip side.
    if (!RemplacerParSection(f, SectionVersEmplanture)) return;
    f.ActualiserAffichage();
    MemoPourUndo(f);
}

void cmdIntermediaireToSaumon_Click(InterfaceFenetreEditionCPX& f) {
    // Refused when the section behind the root leaves no span.
    if (!RemplacerParSection(f, SectionVersSaumon)) return;
    f.CalculerCoordonneesPerspectiveCPX(true);
    f.AfficheCompteurs();
    MemoPourUndo(f);
}

}  // namespace korvane
