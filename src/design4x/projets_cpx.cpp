/*
 * Resets, opens, converts, saves and empties the 4-axis design held in the shared
 * ConceptionCourante and its flags. ReinitialiserProjet4X empties the design. For the cutting
 * window's reset it then fills the placement from CalculerPlacementNouveauProjetD4X, using the
 * ballast thickness chosen by EpaisseurLestsDeLaBoite. The window's own steps run in between
 * through a callback. Opening picks a branch by extension, then by the INI tab of a .kvx file. A
 * 2D project goes through ConvertirProjet2DEn4Axes, which checks all counts before sizing
 * anything. The comment helpers count and trim text as it is read back.
 */
#include "design4x/projets_cpx.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

#include "core/arrondi.h"
#include "core/chemins.h"
#include "core/conception4x.h"
#include "core/etat.h"
#include "core/fichier_outils.h"
#include "core/gestion_ini.h"
#include "core/nombres.h"
#include "core/projet_lecture.h"
#include "cut4x/etat.h"
#include "design4x/etat.h"
#include "machine/etat.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"
#include "shell/conteneur.h"
#include "shell/enfants_conteneur.h"
#include "shell/etat.h"

namespace korvane {

// Value-initialised once; assigning it over ConceptionCourante (reset and exit) returns every
// field of the design to its default, points and counts included.
const TypeConception4X ConceptionVide{};

namespace {

// The cast to unsigned char is needed because std::tolower accepts only values representable as
// unsigned char (or EOF); a negative char would be undefined behaviour.
std::string Minuscules(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The block of a new design: 40 thick, every margin 10.
void BlocParDefaut(TypeBloc4X& b) {
    // The chained assignment on the next line gives the same 10 to all five margins and distances.
    b.Epaisseur = 40.0f;
    b.MargeBaE = b.MargeBaS = b.MargeBfE = b.MargeBfS = b.DistProfilDessousE = 10.0f;
}

}  // namespace

// ---- the reset ---------------------------------------------------------------

PlacementNouveauProjetD4X CalculerPlacementNouveauProjetD4X(const TypeMachine& machine, double epaisseurLests) {
    // Worked case: MargeOrigineBloc 15, EcartementUtile 500, EcartementY1Plateau 100 give block
    // offsets X 15, Y 0, Z 500, both face Z values 600, and boxes "15.0", "0.0", "0.0", "500.0".
    PlacementNouveauProjetD4X r;
    r.placement.OffsetBlocX = machine.MargeOrigineBloc;
    r.placement.OffsetBlocY = 0;
    r.placement.EpaisseurLests = epaisseurLests;
    r.placement.OffsetBlocZ = machine.EcartementUtile;
    r.placement.CoteDecalage = 0;
    r.placement.TypeAlgorithmeDecalage = 1;
    r.ZFaceBlocS = machine.EcartementY1Plateau + machine.EcartementUtile;
    r.ZFaceBlocE = r.ZFaceBlocS;
    r.txtPositionBloc[0] = Format(machine.MargeOrigineBloc, "#####0.0##");
    r.txtPositionBloc[1] = Format(0.0, "#####0.0##");
    r.txtPositionBloc[2] = Format(0.0, "#####0.0##");
    r.txtPositionBloc[3] = Format(machine.EcartementUtile, "#####0.0##");
    return r;
}

double EpaisseurLestsDeLaBoite(const std::string& texteBoite, double enVigueur) {
    // A blank box keeps the value in force, and so does text that cannot be read as a single,
    // through value_or.
    if (SansBlancs(texteBoite).empty()) return enVigueur;
    return LireSimpleTolerant(texteBoite).value_or(enVigueur);
}

// TypeProjet is compared by content with each constant; any other text sets none of the three, so
// it gets the default block and a cleared comment.
void ReinitialiserProjet4X(const std::string& TypeProjet, const std::function<void()>& etapesFenetre) {
    const bool c4x = TypeProjet == NouveauProjetC4X;
    const bool d4x = TypeProjet == NouveauProjetD4X;
    const bool insertion = TypeProjet == NouveauProjetInsertion;

    CoteD4XARegler = false;
    if (c4x || d4x) {
        // Selecting an option runs its handler in the cutting window.
        InterfaceFenetreD4X& d = FenetreD4X();
        // Each option is set back to 0 only when it is not already 0, so its handler runs only
        // when the choice actually changes.
        if (d.BoutonChoisi(GroupeD4X::optSortieBA) != 0) d.ChoisirBouton(GroupeD4X::optSortieBA, 0);
        if (DecoupeConteneur().optCoteD4X() != 0) DecoupeConteneur().ChoisirOptCoteD4X(0);
    }
    if (d4x) Conteneur4X().AfficherOnglet(0);

    // Block and span are saved before the design is overwritten, because assigning ConceptionVide
    // erases them; only the insertion puts them back.
    TypeBloc4X bloc = ConceptionCourante.Bloc;
    const float ecartement = ConceptionCourante.Ecartement;
    ConceptionCourante = ConceptionVide;
    if (insertion) {
        ConceptionCourante.Bloc = std::move(bloc);
        ConceptionCourante.Ecartement = ecartement;
    } else {
        BlocParDefaut(ConceptionCourante.Bloc);
    }
    ConceptionPresente = false;
    ConceptionAvecFichier = false;
    // The comment belongs to the project, which the insertion sets aside.
    if (!insertion) CommentaireProjet.clear();

    // The window's steps run after the design and flags are emptied, so they see the empty design;
    // an empty callback is skipped.
    if (etapesFenetre) etapesFenetre();

    if (d4x) {
        Conteneur4X().AfficherOnglet(1);
        InterfaceFenetreD4X& d = FenetreD4X();
        // The ballast box is read before ParametresDecoupe4X is replaced, so its fallback is the
        // thickness in force until now.
        const PlacementNouveauProjetD4X p = CalculerPlacementNouveauProjetD4X(
            MachineCourante, EpaisseurLestsDeLaBoite(d.TexteEpaisseurLest(), ParametresDecoupe4X.EpaisseurLests));
        ParametresDecoupe4X = p.placement;
        ZFaceSaumonD4X = p.ZFaceBlocS;
        ZFaceEmplantureD4X = p.ZFaceBlocE;
        d.DefinirTextePositionBloc(0, p.txtPositionBloc[0]);
        d.DefinirTextePositionBloc(1, p.txtPositionBloc[1]);
        d.ChoisirBouton(GroupeD4X::optAlignementBlocZ, 1);
        d.DefinirTextePositionBloc(3, p.txtPositionBloc[3]);
        d.DefinirTextePositionBloc(2, p.txtPositionBloc[2]);
        d.DefinirMaxPositionSortieIntermediaire(1, 7);
        d.DefinirMaxPositionSortieIntermediaire(2, 10);
        d.DefinirLegendeNumPtSortieIntermediaire(1, "N\xC2\xB0   ");
        d.DefinirLegendeNumPtSortieIntermediaire(2, "N\xC2\xB0   ");
    }
}

// ---- open ----------------------------------------------------------------------

GenreFichierProjetCPX GenreFichierProjet(const std::string& chemin) {
    // Lower-casing makes "KVX" and "kvx" the same branch; a path without extension yields an empty
    // text and Autre.
    const std::string ext = Minuscules(ExtraireExtension(chemin));
    if (ext == "kvx") return GenreFichierProjetCPX::Kvx;
    if (ext == "cpx") return GenreFichierProjetCPX::Cpx;
    if (ext == "kv") return GenreFichierProjetCPX::Kv;
    return GenreFichierProjetCPX::Autre;
}

GenreProjetKvx GenreProjetKvxFichier(const std::string& chemin) {
    // A missing file or key yields the default "", hence Inconnu; the tab value itself is compared
    // case-sensitively.
    const std::string onglet = LireValeurFichierINI("TypeProjet", "Onglet", chemin, "");
    if (onglet == "KV2D") return GenreProjetKvx::Projet2D;
    if (onglet == "C4X" || onglet == "D4X") return GenreProjetKvx::QuatreAxes;
    return GenreProjetKvx::Inconnu;
}

std::optional<TypeConception4X> ConvertirProjet2DEn4Axes(const std::string& fichier) {
    auto lire = [&](const std::string& section, const std::string& cle) {
        return LireValeurFichierINI(section, cle, fichier, "");
    };
    // A count: present, a whole number that fits, 0 or more.
    auto compte = [](const std::string& texte, int32_t maxi) -> std::optional<int32_t> {
        if (SansBlancs(texte).empty()) return std::nullopt;
        const std::optional<double> v = LireNombreTolerant(texte);
        if (!v) return std::nullopt;
        const std::optional<int32_t> n = CLngOpt(*v);
        if (!n || *n < 0 || *n > maxi) return std::nullopt;
        return n;
    };

    const std::string texteN = lire("Decoupe2D_ParametresSequences", "NombreSequences");
    if (SansBlancs(texteN).empty()) return std::nullopt;
    const std::optional<double> valeurN = LireNombreTolerant(texteN);
    if (!valeurN) return std::nullopt;
    // The sequence count must fit an int16_t and be at least 1.
    const std::optional<int16_t> n = CIntOpt(*valeurN);
    if (!n || *n <= 0) return std::nullopt;

    // Every count first, against the limits and the lines present, before
    // anything is sized from them.
    std::vector<int32_t> nombres(static_cast<std::size_t>(*n) + 1, 0);
    int64_t total = 0;
    for (int32_t i = 1; i <= *n; ++i) {
        const std::string section = "Decoupe2D_Sequence" + std::to_string(i);
        const std::optional<int32_t> nb = compte(lire(section, "NombrePoints"), MaxPointsProjet);
        if (!nb) return std::nullopt;
        // The running total is kept in 64 bits and refused as soon as it passes MaxPointsProjet,
        // so the arrays below are never sized beyond it. Example: sequences of 3 and 4 points give
        // 7.
        total += *nb;
        if (total > MaxPointsProjet) return std::nullopt;
        // Only the last point line of a non-empty sequence is checked here, to confirm the lines
        // reach its count; the other lines are checked while they are read.
        if (*nb > 0 && lire(section, std::to_string(*nb)).find(':') == std::string::npos) return std::nullopt;
        nombres[static_cast<std::size_t>(i)] = *nb;
    }
    // A file whose sequences are all empty has no point to convert.
    if (total == 0) return std::nullopt;

    // No path: the design has no project file of ours, and its save asks for
    // one rather than writing over the 2D project.
    TypeConception4X c;
    c.NomFichierE = ExtraireNomFichier(fichier) + " - 2D";
    c.NomFichierS = c.NomFichierE;
    c.NombrePointsE = c.NombrePointsS = static_cast<int32_t>(total);
    c.PointsE.ReDim(c.NombrePointsE);
    c.PointsS.ReDim(c.NombrePointsS);
    // Sequences are laid end to end: with 3 and 4 points, the second one fills points 4..7.
    int32_t decalage = 0;
    for (int32_t i = 1; i <= *n; ++i) {
        const std::string section = "Decoupe2D_Sequence" + std::to_string(i);
        const int32_t nb = nombres[static_cast<std::size_t>(i)];
        for (int32_t j = 1; j <= nb; ++j) {
            const std::string ligne = lire(section, std::to_string(j));
            // A line is "x:y" or "x:y:..." with X before the first colon and Y up to the second
            // colon or the end. Example: "1.5:2:7" gives X 1.5, Y 2; the rest is ignored.
            const std::size_t p1 = ligne.find(':');
            if (p1 == std::string::npos) return std::nullopt;
            const std::size_t p2 = ligne.find(':', p1 + 1);
            const std::optional<double> x = LireNombreTolerant(ligne.substr(0, p1));
            const std::optional<double> y =
                LireNombreTolerant(ligne.substr(p1 + 1, p2 == std::string::npos ? std::string::npos : p2 - p1 - 1));
            // Any bad line drops the whole conversion; c is local, so nothing partial leaves the
            // function.
            if (!x || !y || !TientEnSimple(*x) || !TientEnSimple(*y)) return std::nullopt;
            TypePoint& e = c.PointsE[decalage + j];
            e.X = *x;
            e.Y = *y;
            // Flags 0: no point starts selected or marked; the tip gets an identical copy.
            e.Drapeaux = 0;
            c.PointsS[decalage + j] = e;
        }
        decalage += nb;
    }

    c.Ecartement = 60.0f;
    // Half the span, computed in float: 60 / 2 gives root Z +30 and tip Z -30.
    const double z = static_cast<double>(c.Ecartement / 2);
    for (int32_t j = 1; j <= c.NombrePointsE; ++j) {
        c.PointsE[j].Z = z;
        c.PointsS[j].Z = -z;
    }
    BlocParDefaut(c.Bloc);
    // Runs last, once points and block are in place.
    CalculerDimensionsProfilsCPX(c);
    return c;
}

// ---- the comment ---------------------------------------------------------------

int32_t CouleurVoirCommentaires(const std::string& commentaire) {
    return commentaire.empty() ? CouleurCommentaireVide : CouleurCommentaireRempli;
}

// Counts UTF-8 code points: continuation bytes (10xxxxxx) are skipped. Example: "é" is two bytes
// and counts 1.
int32_t NombreCaracteres(const std::string& texte) {
    int32_t n = 0;
    for (unsigned char ch : texte)
        if ((ch & 0xC0) != 0x80) ++n;
    return n;
}

bool ToucheCommentaireRefusee(int32_t longueur, int32_t longueurSelection, int16_t KeyAscii) {
    int32_t ajout = 0;
    // Enter and ";" count two, printable keys and Tab one; a key adding 0 is never refused.
    // Example with a maximum of 256: length 255, no selection, Enter gives 257 and is refused.
    if (KeyAscii == 13 || KeyAscii == ';')
        ajout = 2;
    else if ((KeyAscii >= 32 && KeyAscii != 127) || KeyAscii == 9)
        ajout = 1;
    return ajout > 0 && longueur - longueurSelection + ajout > LongueurMaxiCommentaire;
}

SurplusCommentaire SurplusSaisieCommentaire(const std::string& texte, std::size_t apporteDebut,
                                            std::size_t apporteFin) {
    // Both bounds are clamped into the text and debut never passes fin, so out-of-range or
    // reversed bounds become an empty range and nothing is cut.
    const std::size_t fin = std::min(apporteFin, texte.size());
    const std::size_t debut = std::min(apporteDebut, fin);
    if (debut == fin || LongueurCommentaireRelue(texte) <= LongueurMaxiCommentaire) return {};
    // autour is what the text outside the inserted bytes counts as read back; the inserted part is
    // cut to what remains of the maximum.
    const int32_t autour =
        LongueurCommentaireRelue(texte.substr(0, debut)) + LongueurCommentaireRelue(texte.substr(fin));
    bool coupe = false;
    const std::string garde =
        CouperCommentaire(texte.substr(debut, fin - debut), LongueurMaxiCommentaire - autour, coupe);
    if (!coupe) return {};
    // The kept part ends at debut plus its size. Example: bytes 100..110 inserted and 4 kept give
    // {104, 110}.
    return {debut + garde.size(), fin};
}

// ---- save ----------------------------------------------------------------------

DecisionSauverCPX DecisionSauvegardeCPX(bool conceptionAvecFichier, const std::string& chemin) {
    // Order matters: no file gives the save-as before the path is even looked at, and an empty
    // path with a file gives NomVide.
    if (!conceptionAvecFichier) return DecisionSauverCPX::SauverSous;
    if (chemin.empty()) return DecisionSauverCPX::NomVide;
    // A bare name has no folder to write in; a 2D project (a file that
    // became one since) must not be replaced by the 4-axis design.
    if (ExtraireDossier(chemin).empty()) return DecisionSauverCPX::SauverSous;
    // The path is read as an INI file, so a path that is not a 2D project (Inconnu, QuatreAxes)
    // falls through to writing.
    if (GenreProjetKvxFichier(chemin) == GenreProjetKvx::Projet2D) return DecisionSauverCPX::SauverSous;
    return DecisionSauverCPX::Ecrire;
}

// ---- leaving the 4-axis mode ---------------------------------------------------

bool AccepterRetourAuChoix() {
    // Cancel stops at once; the save question is asked only after OK.
    if (MsgBox(Messages[170], vbOKCancel, Titres[170]) != vbOK) return false;
    return DemanderSauvegardeAvantSortie();
}

// Flags are cleared before the design and the view's point arrays are emptied.
void ViderConceptionApresRetour() {
    ConceptionPresente = false;
    ConceptionAvecFichier = false;
    ProjetD4XCharge = false;
    ConceptionCourante = ConceptionVide;
    PerspectiveE.Erase();
    PerspectiveS.Erase();
    EcranE.Erase();
    EcranS.Erase();
}

}  // namespace korvane
