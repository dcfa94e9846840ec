#include "core/import_profil.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "core/apercu.h"
#include "core/chemins.h"
#include "core/conception4x.h"
#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/fenetres_conception.h"
#include "core/fichier_sequences.h"
#include "core/import_dessin.h"
#include "core/nombres.h"
#include "core/projet.h"
#include "core/projet_lecture.h"
#include "core/simplification.h"
#include "platform/toolslib/toolslib.h"
#include "platform/ui/dialogues.h"

namespace korvane {

std::string CoteImport;
std::string ExtensionFichierImporte;
bool SequencesCPXValidees = false;
TypeConception4X ConceptionAvantInsertion;

namespace {

// Until the real window is installed (tests of the import alone): a window
// closed with an empty final list.
class FenetreSequencesSansValidation : public InterfaceFenetreSequencesCPX {
public:
    void MontrerModal() override {}
};

FenetreSequencesSansValidation fenetreParDefaut;
InterfaceFenetreSequencesCPX* fenetreInstallee = nullptr;

std::string Minuscules(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The flag word as the two-character code: digits, blank for 0.
std::array<char, 2> CodeDrapeaux(int16_t drapeaux) {
    std::array<char, 2> code{' ', ' '};
    if (drapeaux == 0) return code;
    const std::string t = std::to_string(drapeaux);
    for (std::size_t i = 0; i < 2 && i < t.size(); ++i) code[i] = t[i];
    return code;
}

// The flag word a code holds; blanks and NULs read as nothing.
int16_t DrapeauxDuCode(const std::array<char, 2>& code) {
    std::string t;
    for (char c : code) t += c == '\0' ? ' ' : c;
    return static_cast<int16_t>(ValeurNombre(NormaliserNombre(t)));
}

// PointsBruts rebuilt from sequences, one raw point per point, each sequence
// tagged apart from its neighbours.
void PointsBrutsDesSequences(const Tableau<TypeSequence, 1>& sequences, bool avecDrapeaux) {
    std::vector<TypePointImport>& bruts = PointsBruts.donnees();
    bruts.clear();
    const auto n = static_cast<std::size_t>(sequences.Count());
    for (int s = 1; s <= sequences.UBound(); ++s) {
        const auto tag = EtiquettePolyligne(static_cast<std::size_t>(s - 1), n);
        const TypeSequence& seq = sequences[s];
        for (int i = 1; i <= std::min(seq.NombrePoints, seq.Points.UBound()); ++i) {
            TypePointImport r;
            r.X = static_cast<float>(seq.Points[i].X);
            r.Y = static_cast<float>(seq.Points[i].Y);
            if (avecDrapeaux) r.Code = CodeDrapeaux(seq.Points[i].Drapeaux);
            r.CodeSequence = tag;
            bruts.push_back(r);
        }
    }
}

void EncadrerPointsBruts() {
    XMinPointsBruts = XMaxPointsBruts = PointsBruts[0].X;
    YMinPointsBruts = YMaxPointsBruts = PointsBruts[0].Y;
    for (const TypePointImport& p : PointsBruts) {
        if (p.X < XMinPointsBruts) XMinPointsBruts = p.X;
        if (p.X > XMaxPointsBruts) XMaxPointsBruts = p.X;
        if (p.Y < YMinPointsBruts) YMinPointsBruts = p.Y;
        if (p.Y > YMaxPointsBruts) YMaxPointsBruts = p.Y;
    }
}

float EcartementPourCorde(float corde) {
    if (corde < 6) return 5;
    if (corde < 11) return 10;
    if (corde < 51) return 50;
    return 100;
}

}  // namespace

InterfaceFenetreSequencesCPX& FenetreSequencesCPX() {
    return fenetreInstallee ? *fenetreInstallee : fenetreParDefaut;
}

InterfaceFenetreSequencesCPX* InstallerFenetreSequencesCPX(InterfaceFenetreSequencesCPX* f) {
    InterfaceFenetreSequencesCPX* avant = fenetreInstallee;
    fenetreInstallee = f;
    return avant;
}

void ReinitialiserImportProfil() {
    CoteImport.clear();
    ExtensionFichierImporte.clear();
    SequencesCPXValidees = false;
    ConceptionAvantInsertion = TypeConception4X{};
    fenetreInstallee = nullptr;
}

int16_t ImporterProfilCPX(const std::string& cote, const std::string& fichier) {
    if (fichier.empty()) return ImportProfilEchec;
    const std::string ext = Minuscules(ExtraireExtension(fichier));
    const bool racine = cote == "E";

    // 1. The points, into PointsBruts.
    std::string commentaireFichier;
    int32_t nombre = 0;
    const bool parOutils = ext == "dxf" || ext == "dat" || ext == "plt" || ext == "eps";
    if (parOutils) {
        nombre = LirePointsBruts(fichier, commentaireFichier);
        if (nombre <= EchecOutils) return static_cast<int16_t>(std::max<int32_t>(nombre, INT16_MIN));
    } else {
        Tableau<TypeSequence, 1> sequences;
        bool avecDrapeaux = false;
        if (ext == "txt") {
            if (LireFichierTexteSequences(sequences, fichier) < 0) return ImportProfilEchec;
            avecDrapeaux = true;
        } else if (ext == "kvx" && TypeProjetApercu == "2D") {
            if (LireSequencesDecoupe2D(sequences, fichier) < 0) return ImportProfilEchec;
        } else if (ext == "cpx" || ext == "kv" || ext == "kvx") {
            // The root and the tip of the design the library viewer built.
            for (int s = 1; s <= std::min(2, SequencesImportees.UBound()); ++s)
                sequences.push_back(SequencesImportees[s]);
        } else if (ext == "wvo") {
            if (LireSequencesTrimora(sequences, fichier) < 0) return ImportProfilEchec;
        } else {
            return ImportProfilEchec;
        }
        PointsBrutsDesSequences(sequences, avecDrapeaux);
        // A file without any point leaves nothing to import.
        if (PointsBruts.empty()) return ImportProfilEchec;
        nombre = PointsBruts.Count();
        EncadrerPointsBruts();
    }

    // 2. Several polylines: the user orders them into one profile.
    if (PointsBruts[0].CodeSequence != PointsBruts[nombre - 1].CodeSequence) {
        CoteImport = cote;
        ExtensionFichierImporte = ext;
        SequencesCPXValidees = false;
        FenetreSequencesCPX().MontrerModal();
        // However the window closed, an empty final list hands nothing back.
        if (!SequencesCPXValidees || PointsBruts.empty()) return ImportProfilNonValide;
        nombre = PointsBruts.Count();
    }

    // 3. Orientation: a profile whose points lie mostly left of its first
    // point is mirrored within its box.
    double somme = 0;
    for (int i = 0; i < nombre; ++i) somme += PointsBruts[i].X;
    const auto moyenne = static_cast<float>(somme / nombre);
    if (moyenne < PointsBruts[0].X) {
        for (int i = 0; i < nombre; ++i)
            PointsBruts[i].X = static_cast<float>(static_cast<double>(XMaxPointsBruts) + XMinPointsBruts -
                                                  PointsBruts[i].X);
    }

    // 4. Origin at the box's lower left corner.
    for (int i = 0; i < nombre; ++i) {
        PointsBruts[i].X = static_cast<float>(static_cast<double>(PointsBruts[i].X) - XMinPointsBruts);
        PointsBruts[i].Y = static_cast<float>(static_cast<double>(PointsBruts[i].Y) - YMinPointsBruts);
    }
    XMaxPointsBruts = static_cast<float>(static_cast<double>(XMaxPointsBruts) - XMinPointsBruts);
    YMaxPointsBruts = static_cast<float>(static_cast<double>(YMaxPointsBruts) - YMinPointsBruts);
    XMinPointsBruts = 0;
    YMinPointsBruts = 0;

    // 5. Drawn contours are thinned.
    int32_t n = nombre;
    if (ext == "dxf" || ext == "plt" || ext == "eps") {
        PointsBruts.ReDimPreserve(nombre - 1);
        n = SimplifierPoints(PointsBruts);
    }

    // 6. The new side, built on a copy: a DAT profile without chord is
    // refused before anything changes.
    TypeConception4X c = ConceptionCourante;
    const float cordeAvant = racine ? c.CordeE : c.CordeS;
    Tableau<TypePoint, 1> points(n);
    for (int i = 1; i <= n; ++i) {
        points[i].X = PointsBruts[i - 1].X;
        points[i].Y = PointsBruts[i - 1].Y;
        points[i].Drapeaux = DrapeauxDuCode(PointsBruts[i - 1].Code);
    }
    (racine ? c.NombrePointsE : c.NombrePointsS) = n;
    (racine ? c.PointsE : c.PointsS) = std::move(points);
    CalculerDimensionsProfilsCPX(c);

    if (ext == "dat") {
        const float corde = racine ? c.CordeE : c.CordeS;
        if (!(corde > 0)) return ImportProfilEchec;
        // The chord its side had, or 100 in an empty work area (or when that
        // chord was nil, which would crush the profile to a point).
        const float k = ConceptionPresente && cordeAvant > 0 ? cordeAvant : 100.0f;
        const float facteur = k / corde;
        for (TypePoint& p : racine ? c.PointsE : c.PointsS) {
            p.X = p.X * facteur;
            p.Y = p.Y * facteur;
            // A chord so small that the scaled profile leaves the range of
            // coordinates is refused like a nil one.
            if (!std::isfinite(static_cast<float>(p.X)) || !std::isfinite(static_cast<float>(p.Y)))
                return ImportProfilEchec;
        }
    }
    ConceptionCourante = std::move(c);

    // 7. The file's comment joins the project's.
    CommentaireProjet = FenetreCPX().TexteCommentaire();
    if (!commentaireFichier.empty()) {
        if (!CommentaireProjet.empty()) {
            MsgBox("Le commentaire du fichier va \xC3\xAAtre ajout\xC3\xA9 au commentaire du projet "
                   "(limit\xC3\xA9 \xC3\xA0 256 caract\xC3\xA8res).",
                   vbOKOnly + vbInformation, "Pr\xC3\xA9sence d'un commentaire dans le fichier profil");
            CommentaireProjet += "\r\n" + commentaireFichier;
        } else {
            CommentaireProjet = commentaireFichier;
        }
        // Counted as the comment box counts it: what is saved is read back whole.
        bool coupe = false;
        CommentaireProjet = CouperCommentaire(CommentaireProjet, coupe);
        FenetreCPX().DefinirTexteCommentaire(CommentaireProjet);
    }

    CalculerDimensionsProfilsCPX(ConceptionCourante);
    (racine ? ConceptionCourante.NomFichierE : ConceptionCourante.NomFichierS) = ExtraireNomFichier(fichier);

    // 8. A first profile: the other side is its copy, and the span follows
    // its chord.
    if (!ConceptionPresente) {
        TypeConception4X& d = ConceptionCourante;
        if (racine) {
            d.NombrePointsS = d.NombrePointsE;
            d.PointsS = d.PointsE;
            d.NomFichierS = d.NomFichierE;
        } else {
            d.NombrePointsE = d.NombrePointsS;
            d.PointsE = d.PointsS;
            d.NomFichierE = d.NomFichierS;
        }
        if (FenetreCPX().Valeur(ControleCPX::chkInsertionProfils) == 0)
            d.Ecartement = EcartementPourCorde(racine ? d.CordeE : d.CordeS);
        else
            d.Ecartement = ConceptionAvantInsertion.Ecartement;
        for (TypePoint& p : d.PointsE) p.Z = d.Ecartement / 2;
        for (TypePoint& p : d.PointsS) p.Z = -d.Ecartement / 2;
    }
    CalculerDimensionsProfilsCPX(ConceptionCourante);
    return ImportProfilReussi;
}

}  // namespace korvane
