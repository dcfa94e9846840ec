#include "core/projet_lecture.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <exception>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/arrondi.h"
#include "core/chemins.h"
#include "core/conception4x.h"
#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/fenetres_conception.h"
#include "core/fichier_outils.h"
#include "core/nombres.h"
#include "core/sequences.h"
#include "messages/messages.h"
#include "platform/ini/profil.h"
#include "platform/ui/dialogues.h"

namespace korvane {

namespace {

// One project file, parsed once; values are looked up by section and key
// with the settings store's rules (letter case and blanks around a key name
// do not count). Values are taken whole.
class Lecteur {
public:
    explicit Lecteur(const std::string& chemin, ErreurFichier* erreur = nullptr) : profil_(chemin, erreur) {}
    // False when the file could not be opened (gone, a folder, unreadable).
    bool lu() const { return profil_.Lu(); }

    // The value; "" when the key is missing.
    std::string texte(const std::string& section, const std::string& cle) const {
        return profil_.Lire(section, cle, "");
    }
    // The same, std::nullopt when the key is missing or its value empty.
    std::optional<std::string> texteSiPresent(const std::string& section, const std::string& cle) const {
        std::string v = texte(section, cle);
        if (v.empty()) return std::nullopt;
        return v;
    }

private:
    ProfilLu profil_;
};

// Why a file could not be opened at all, in the user's language.
std::string raisonFichierIllisible(const ErreurFichier& e) {
    switch (e.systeme) {
        case ENOENT:
        case ENOTDIR: return TexteAjoute("lecture_fichier_absent");
        case EISDIR: return TexteAjoute("lecture_fichier_dossier");
        case EACCES:
        case EPERM: return TexteAjoute("lecture_fichier_permission");
        case 0: return e.description.empty() ? TexteAjoute("lecture_fichier_absent") : e.description;
        default: return std::strerror(e.systeme);
    }
}

// A failed parse: the description for the caller. Never leaves this file.
struct Echec : std::exception {
    explicit Echec(std::string r) : raison(std::move(r)) {}
    std::string raison;
};

// Where a value was read, for the description of a failure (built only then).
struct Ou {
    std::string_view section;
    std::string_view cle;
};

std::string operator+(const std::string& raison, const Ou& ou) {
    return raison + TexteAjoute("lecture_section") + std::string(ou.section) + TexteAjoute("lecture_cle") +
           std::string(ou.cle) + ")";
}

// "number": a decimal with "." as separator read from the start of the text,
// up to the first character that cannot continue it; empty or non-numeric
// gives 0. std::nullopt when the value is too large for a double.
std::optional<double> nombre(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    bool negatif = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negatif = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty() || !((s.front() >= '0' && s.front() <= '9') || s.front() == '.')) return 0.0;
    double v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        // A tiny value underflows to 0; a huge one does not fit.
        const auto e = s.find_first_of("eE");
        if (e != std::string_view::npos && e + 1 < s.size() && s[e + 1] == '-') return 0.0;
        return std::nullopt;
    }
    if (r.ec != std::errc()) return 0.0;
    return negatif ? -v : v;
}

double nombreOuEchec(std::string_view s, const Ou& ou) {
    const auto v = nombre(s);
    if (!v) throw Echec{TexteAjoute("lecture_nombre_trop_grand") + ou};
    return *v;
}

// v, refused when it lies beyond the range of a 32-bit float.
double dansPlageSimpleOuEchec(double v, const Ou& ou) {
    if (std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max())) {
        throw Echec{TexteAjoute("lecture_nombre_trop_grand") + ou};
    }
    return v;
}

float simpleOuEchec(double v, const Ou& ou) { return static_cast<float>(dansPlageSimpleOuEchec(v, ou)); }

// "whole number": the number rounded half to even, in a 16-bit integer.
int16_t entier16(std::string_view s, const Ou& ou) {
    const auto v = CIntOpt(nombreOuEchec(s, ou));
    if (!v) throw Echec{TexteAjoute("lecture_entier_hors_limites") + ou};
    return *v;
}

int32_t entier32(double v, const Ou& ou) {
    const auto r = CLngOpt(v);
    if (!r) throw Echec{TexteAjoute("lecture_entier_hors_limites") + ou};
    return *r;
}

// "tolerant number": NormaliserNombre, then the value in the user's form;
// infinity when it does not fit a double, so that every range check fails.
double tolerant(const std::string& s) { return LireNombreTolerant(s).value_or(HUGE_VAL); }

// A count of points or sequences: present, 0 or more, at most maxi.
int32_t compte(int32_t n, int32_t maxi, const Ou& ou) {
    if (n < 0) throw Echec{TexteAjoute("lecture_nombre_negatif") + ou};
    if (n > maxi) throw Echec{TexteAjoute("lecture_plus_de") + std::to_string(maxi) + TexteAjoute("lecture_elements") + ou};
    return n;
}

// Before an array is sized from a count read in the file, its last element
// must be there: a damaged count fails without reserving memory for it.
void dernierPresent(const Lecteur& l, const std::string& section, const std::string& cle, const Ou& ou) {
    if (!l.texteSiPresent(section, cle)) throw Echec{TexteAjoute("lecture_element") + cle + TexteAjoute("lecture_absent") + ou};
}

// Splits a point line at ":" into its first nb fields; fewer fields fail.
void champs(std::string_view ligne, std::string_view* sortie, int nb, const Ou& ou) {
    for (int k = 0; k < nb; ++k) {
        const auto p = ligne.find(':');
        if (p == std::string_view::npos) {
            if (k < nb - 1) throw Echec{TexteAjoute("lecture_ligne_incomplete") + ou};
            sortie[k] = ligne;
            return;
        }
        sortie[k] = ligne.substr(0, p);
        ligne.remove_prefix(p + 1);
    }
}

// One profile section of a 4-axis project: count, then points 1..n (X, Y, flags).
void lireProfil(const Lecteur& l, const std::string& section, int32_t& nombrePoints,
                Tableau<TypePoint, 1>& points) {
    const auto texteN = l.texteSiPresent(section, "NombrePoints");
    const Ou ouN{section, "NombrePoints"};
    if (!texteN) throw Echec{TexteAjoute("lecture_nombre_points_absent") + ouN};
    const int32_t n = compte(entier32(nombreOuEchec(*texteN, ouN), ouN), MaxPointsProjet, ouN);
    if (n > 0) dernierPresent(l, section, std::to_string(n), ouN);
    Tableau<TypePoint, 1> lus(n);
    for (int32_t j = 1; j <= n; ++j) {
        const std::string cle = std::to_string(j);
        const auto ligne = l.texteSiPresent(section, cle);
        const Ou ou{section, cle};
        if (!ligne) throw Echec{TexteAjoute("lecture_point_absent") + ou};
        std::string_view f[3];
        champs(*ligne, f, 3, ou);
        TypePoint& p = lus[j];
        p.X = nombreOuEchec(f[0], ou);
        p.Y = nombreOuEchec(f[1], ou);
        p.Drapeaux = entier16(f[2], ou);
    }
    nombrePoints = n;
    points = std::move(lus);
}

// Root, tip and span, with Z = +span/2 on the root and -span/2 on the tip.
void lireProfilsEtEcartement(const Lecteur& l, TypeConception4X& c) {
    lireProfil(l, "Conception4axes_Emplanture", c.NombrePointsE, c.PointsE);
    lireProfil(l, "Conception4axes_Saumon", c.NombrePointsS, c.PointsS);
    const Ou ou{"Conception4axes_Position", "Ecartement"};
    c.Ecartement = simpleOuEchec(nombreOuEchec(l.texte("Conception4axes_Position", "Ecartement"), ou), ou);
    const double z = static_cast<double>(c.Ecartement / 2);
    for (int32_t j = 1; j <= c.NombrePointsE; ++j) c.PointsE[j].Z = z;
    for (int32_t j = 1; j <= c.NombrePointsS; ++j) c.PointsS[j].Z = -z;
}

void lireBloc(const Lecteur& l, TypeBloc4X& b) {
    const std::string s = "Conception4axes_Bloc";
    auto valeur = [&](const char* cle) { return simpleOuEchec(tolerant(l.texte(s, cle)), Ou{s, cle}); };
    b.MargeBaE = valeur("MargeBaE");
    b.MargeBaS = valeur("MargeBaS");
    b.MargeBfE = valeur("MargeBfE");
    b.MargeBfS = valeur("MargeBfS");
    b.Epaisseur = valeur("Epaisseur");
    b.DistProfilDessousE = valeur("DistProfilDessousE");
}

// The extension of the file name, in lower case.
std::string extensionMinuscule(const std::string& chemin) {
    std::string ext = ExtraireExtension(chemin);
    for (auto& ch : ext) {
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    }
    return ext;
}

std::string decoderCommentaire(const std::string& valeur) {
    if (valeur.empty() || valeur == "0") return {};
    std::string r;
    r.reserve(valeur.size() + 16);
    for (char ch : valeur) {
        if (ch == ';') {
            r += "\r\n";
        } else {
            r += ch;
        }
    }
    return r;
}

// An option read from the cutting section: a whole number that names a button of its group.
int16_t option(const Lecteur& l, const char* cle, GroupeD4X groupe) {
    const Ou ou{"Decoupe4axes", cle};
    const int16_t v = entier16(l.texte("Decoupe4axes", cle), ou);
    if (v < 0 || v >= NombreBoutons(groupe)) throw Echec{TexteAjoute("lecture_option_inconnue") + std::to_string(v) + ou};
    return v;
}

int16_t angle(const Lecteur& l, const char* cle) {
    const Ou ou{"Conception4axes_Affichage", cle};
    const int16_t v = entier16(l.texte("Conception4axes_Affichage", cle), ou);
    if (v < 0 || v > 360) throw Echec{TexteAjoute("lecture_angle_hors_limites") + ou};
    return v;
}

void analyser4Axes(const std::string& fichier, const Lecteur& l, Projet4AxesLu& p) {
    TypeConception4X& c = p.Conception;
    c.CheminFichier = fichier;
    c.NomFichierE = l.texte("Conception4axes_Emplanture", "NomFichier");
    c.NomFichierS = l.texte("Conception4axes_Saumon", "NomFichier");
    lireProfilsEtEcartement(l, c);
    if (extensionMinuscule(fichier) == "kvx") {
        lireBloc(l, c.Bloc);
    } else {
        c.Bloc.Epaisseur = 40.0f;
        c.Bloc.MargeBaE = c.Bloc.MargeBaS = c.Bloc.MargeBfE = c.Bloc.MargeBfS = 10.0f;
        c.Bloc.DistProfilDessousE = 10.0f;
    }
    p.Omega = angle(l, "Omega");
    p.Alpha = angle(l, "Alpha");
    p.Commentaire = decoderCommentaire(l.texte("Conception4axes_Affichage", "Commentaire"));

    p.TypeEntree = option(l, "TypeEntree", GroupeD4X::optEntrerBloc);
    if (p.TypeEntree == 0) p.TypeApprocheBF = option(l, "TypeApprocheBF", GroupeD4X::optBFapproche);
    p.TypeSortie = option(l, "TypeSortie", GroupeD4X::optSortirBloc);
    if (p.TypeSortie == 0) p.TypeRetourBF = option(l, "TypeRetourBF", GroupeD4X::optBFretour);
    p.EpaisseurLests = l.texte("Decoupe4axes", "EpaisseurLests");
    p.OffsetBlocX = l.texte("Decoupe4axes", "OffsetBlocX");
    p.OffsetBlocY = l.texte("Decoupe4axes", "OffsetBlocY");
    p.TypePositionZ = option(l, "TypePositionZ", GroupeD4X::optAlignementBlocZ);
    p.AncienneVersion = l.texte("ParametresFichier", "NumeroMajorVersionKRVN").empty();
    p.PositionZ = l.texte("Decoupe4axes", p.AncienneVersion ? "ZFaceBloc1" : "OffsetBlocZ");
    p.CoteDecalage = option(l, "CoteDecalage", GroupeD4X::optCoteDecalageFilD4X);
    p.TypeAlgorithmeDecalage = option(l, "TypeAlgorithmeDecalage", GroupeD4X::optTypeDecalageFilD4X);
    p.SortieIntermediaire = option(l, "SortieIntermediaire", GroupeD4X::optSortieBA);
    if (p.SortieIntermediaire != 0) {
        for (int k = 0; k < 2; ++k) {
            const char* cle = k == 0 ? "CurseurSortieIntermediaire" : "CurseurSortieIntermediaire2";
            const Ou ou{"Decoupe4axes", cle};
            (k == 0 ? p.CurseurSortieIntermediaire : p.CurseurSortieIntermediaire2) =
                entier32(nombreOuEchec(l.texte("Decoupe4axes", cle), ou), ou);
        }
    }
}

constexpr int16_t kEntree = 13;

}  // namespace

bool AnalyserProjet4Axes(const std::string& fichier, Projet4AxesLu& projet, std::string& erreur) {
    erreur.clear();
    ErreurFichier illisible;
    const Lecteur l(fichier, &illisible);
    // A file that cannot be opened is a failed reading, never "not a project".
    if (!l.lu()) {
        erreur = raisonFichierIllisible(illisible);
        return false;
    }
    Projet4AxesLu p;
    p.Onglet = l.texte("TypeProjet", "Onglet");
    if (p.Onglet != "C4X" && p.Onglet != "D4X") return false;
    try {
        analyser4Axes(fichier, l, p);
        CalculerDimensionsProfilsCPX(p.Conception);
    } catch (const Echec& e) {
        erreur = e.raison;
        return false;
    } catch (const std::exception&) {
        erreur = TexteAjoute("lecture_valeurs_hors_limites");
        return false;
    }
    projet = std::move(p);
    return true;
}

void AppliquerProjet4Axes(Projet4AxesLu projet) {
    OmegaProjet = projet.Omega;
    AlphaProjet = projet.Alpha;
    CommentaireProjet = projet.Commentaire;
    ConceptionPresente = true;
    ConceptionCourante = std::move(projet.Conception);
    const TypeConception4X& c = ConceptionCourante;

    InterfaceFenetreCPX& cpx = FenetreCPX();
    cpx.Activer();
    cpx.CalculerCoordonneesPerspectiveCPX(true);
    cpx.InitialiserScrollbarsSuivantNbPoints();
    cpx.ActualiserAffichageCPX();
    cpx.DefinirValeurBarre(BarreCPX::hscOmega, OmegaProjet);
    cpx.DefinirValeurBarre(BarreCPX::vscAlpha, AlphaProjet);

    AfficherConceptionLue(c.NombrePointsE, c.NombrePointsS);
    cpx.ActualiserAffichage();

    if (!CommentaireProjet.empty()) {
        bool tronque = false;
        const std::string debut = PremiersCaracteres(CommentaireProjet, 256, &tronque);
        if (tronque) {
            MsgBox("Commentaire trop long, il sera limité à 256 caractères.", vbOKOnly + vbExclamation,
                   "Taille du commentaire");
            CommentaireProjet = debut;
        }
        cpx.DefinirTexteCommentaire(CommentaireProjet);
        cpx.DefinirCouleurVoirCommentaires(CouleurRGB(192, 255, 192));
    } else {
        cpx.DefinirTexteCommentaire("");
        cpx.DefinirCouleurVoirCommentaires(CouleurRGB(224, 224, 224));
    }

    Conteneur4X().AfficherOnglet(0);

    InterfaceFenetreD4X& d4x = FenetreD4X();
    d4x.ChoisirBouton(GroupeD4X::optEntrerBloc, projet.TypeEntree);
    if (projet.TypeEntree == 0) d4x.ChoisirBouton(GroupeD4X::optBFapproche, projet.TypeApprocheBF);
    d4x.ChoisirBouton(GroupeD4X::optSortirBloc, projet.TypeSortie);
    if (projet.TypeSortie == 0) d4x.ChoisirBouton(GroupeD4X::optBFretour, projet.TypeRetourBF);

    // A value the file does not hold (a project written without its cutting
    // section) leaves the box as it is rather than entering an empty text.
    int16_t touche = kEntree, shift = 0;
    if (!projet.EpaisseurLests.empty()) {
        d4x.DefinirTexteEpaisseurLest(projet.EpaisseurLests);
        d4x.txtEpaisseurLest_KeyUp(touche, shift);
    }
    for (int16_t i = 0; i <= 1; ++i) {
        const std::string& valeur = i == 0 ? projet.OffsetBlocX : projet.OffsetBlocY;
        if (valeur.empty()) continue;
        int16_t index = i;
        touche = kEntree;
        shift = 0;
        d4x.DefinirTextePositionBloc(i, valeur);
        d4x.txtPositionBloc_KeyUp(index, touche, shift);
    }
    d4x.ChoisirBouton(GroupeD4X::optAlignementBlocZ, projet.TypePositionZ);

    if (d4x.BoutonChoisi(GroupeD4X::optAlignementBlocZ) == 3) {
        d4x.DefinirTextePositionBloc(3, projet.PositionZ);
        if (projet.AncienneVersion) {
            MsgBox("Attention, ce fichier provient d'une ancienne version de Korvane, il peut y avoir un "
                   "erreur sur le placement en Z.\r\nUne fois le fichier ouvert, corrigez le placement et "
                   "réenregistrez (clic sur le bouton Enregistrer) pour supprimer ce message à la prochaine "
                   "ouverture.",
                   vbOKOnly + vbExclamation, "Ancienne version de fichier");
        }
        int16_t index = 3;
        touche = kEntree;
        shift = 0;
        d4x.txtPositionBloc_KeyUp(index, touche, shift);
    }

    d4x.ChoisirBouton(GroupeD4X::optCoteDecalageFilD4X, projet.CoteDecalage);
    d4x.ChoisirBouton(GroupeD4X::optTypeDecalageFilD4X, projet.TypeAlgorithmeDecalage);

    if (projet.SortieIntermediaire != 0) {
        NbPointsEDecoupe4X = c.NombrePointsE;
        d4x.DefinirMaxisScrollBarsSortiesBA();
        const int32_t curseurs[2] = {projet.CurseurSortieIntermediaire, projet.CurseurSortieIntermediaire2};
        for (int16_t element = 1; element <= 2; ++element) {
            const int32_t v = curseurs[element - 1];
            if (v >= 1 && v <= d4x.MaxPositionSortieIntermediaire(element)) {
                d4x.DefinirPositionSortieIntermediaire(element, v);
            }
        }
    }
    d4x.ChoisirBouton(GroupeD4X::optSortieBA, projet.SortieIntermediaire);

    if (projet.Onglet == "D4X") Conteneur4X().AfficherOnglet(1);
}

int16_t LireProjet4Axes(const std::string& fichier, std::string* erreur, bool* projetLu) {
    if (projetLu) *projetLu = false;
    Projet4AxesLu projet;
    std::string raison;
    if (!AnalyserProjet4Axes(fichier, projet, raison)) {
        if (raison.empty()) return 1;  // not a 4-axis project: nothing to do
        if (erreur) *erreur = raison;
        return -101;
    }
    AppliquerProjet4Axes(std::move(projet));
    if (projetLu) *projetLu = true;
    return 1;
}

int16_t LireApercuProjet4Axes(const std::string& fichier, TypeConception4X& conception) {
    const Lecteur l(fichier);
    TypeConception4X c = conception;
    try {
        lireProfilsEtEcartement(l, c);
        lireBloc(l, c.Bloc);
        CalculerDimensionsProfilsCPX(c);
    } catch (const std::exception&) {
        return -101;
    }
    conception = std::move(c);
    return 1;
}

int16_t LireSequencesDecoupe2D(Tableau<TypeSequence, 1>& sequences, const std::string& fichier) {
    const Lecteur l(fichier);
    try {
        const std::string s0 = "Decoupe2D_ParametresSequences";
        const auto texteN = l.texteSiPresent(s0, "NombreSequences");
        const Ou ouN{s0, "NombreSequences"};
        if (!texteN) throw Echec{TexteAjoute("lecture_nombre_sequences_absent") + ouN};
        const int32_t n = compte(entier32(tolerant(*texteN) + 1, ouN) - 1, MaxSequencesProjet, ouN);

        if (n > 0) dernierPresent(l, "Decoupe2D_Sequence" + std::to_string(n), "NombrePoints", ouN);
        Tableau<TypeSequence, 1> lues(n + 1);
        int64_t total = 0;
        for (int32_t i = 1; i <= n; ++i) {
            const std::string section = "Decoupe2D_Sequence" + std::to_string(i);
            const Ou ouP{section, "NombrePoints"};
            const auto texteP = l.texteSiPresent(section, "NombrePoints");
            if (!texteP) throw Echec{TexteAjoute("lecture_nombre_points_absent") + ouP};
            TypeSequence& seq = lues[i];
            seq.NombrePoints = compte(entier32(tolerant(*texteP), ouP), MaxPointsProjet, ouP);
            if (seq.NombrePoints > 0) dernierPresent(l, section, std::to_string(seq.NombrePoints), ouP);
            seq.Points.ReDim(seq.NombrePoints);
            for (int32_t j = 1; j <= seq.NombrePoints; ++j) {
                const std::string cle = std::to_string(j);
                const Ou ou{section, cle};
                const auto ligne = l.texteSiPresent(section, cle);
                if (!ligne) throw Echec{TexteAjoute("lecture_point_absent") + ou};
                std::string_view f[2];
                champs(*ligne, f, 2, ou);
                // The point keeps the double that was read; its box holds
                // 32-bit floats, so a coordinate beyond them is refused.
                seq.Points[j].X = dansPlageSimpleOuEchec(tolerant(std::string(f[0])), ou);
                seq.Points[j].Y = dansPlageSimpleOuEchec(tolerant(std::string(f[1])), ou);
            }
            CalculerEncombrementSequence(seq);
            total += seq.NombrePoints;
        }
        if (total > MaxPointsProjet) throw Echec{TexteAjoute("lecture_trop_de_points")};

        TypeSequence& fusion = lues[n + 1];
        fusion.NombrePoints = static_cast<int32_t>(total);
        fusion.Points.ReDim(fusion.NombrePoints);
        int32_t k = 0;
        for (int32_t i = 1; i <= n; ++i) {
            for (int32_t j = 1; j <= lues[i].NombrePoints; ++j) fusion.Points[++k] = lues[i].Points[j];
        }
        CalculerEncombrementSequence(fusion);
        const double largeur = fusion.Largeur;
        for (int32_t j = 1; j <= fusion.NombrePoints; ++j) {
            fusion.Points[j].X = (largeur + fusion.Points[j].X) + largeur * 0.1;
        }
        CalculerEncombrementSequence(fusion);
        if (!std::isfinite(fusion.Largeur)) throw Echec{TexteAjoute("lecture_copie_hors_limites")};
        sequences = std::move(lues);
    } catch (const Echec&) {
        return -101;
    }
    return 1;
}

}  // namespace korvane
