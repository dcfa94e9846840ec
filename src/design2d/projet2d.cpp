/*
 * Handles the 2D window's project files and the board stop on close. DestinationOuverture routes
 * an opened type to the project or to the source importers. LireProjet2D reads a .kvx 2D project
 * (sections prefixed "Decoupe2D_") or a .wvo file (no prefix, no flags field) into a separate
 * Projet2DLu. It moves that into lu only when every value was valid. AppliquerProjet2D then bounds
 * the block to the current machine and replaces the global transfer sequences. Save-as and DXF
 * export share the dialog helper, the empty-project message and the recorded last folder.
 */
#include "design2d/projet2d.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

#include "core/arrondi.h"
#include "core/chemins.h"
#include "core/echec_ecriture.h"
#include "core/etat.h"
#include "core/fichier_outils.h"
#include "core/gestion_ini.h"
#include "core/nombres.h"
#include "core/projet.h"
#include "core/projet_lecture.h"
#include "core/sequences.h"
#include "design2d/importation.h"
#include "machine/etat.h"
#include "machine/lien_qtr5x.h"
#include "platform/board/board.h"
#include "messages/messages.h"
#include "platform/ini/profil.h"
#include "platform/toolslib/toolslib.h"
#include "platform/ui/dialogues.h"

namespace korvane {

namespace {

// A count read the tolerant way: 0 or more, at most maxi; nothing for a
// missing value when obligatoire, or for anything out of range.
std::optional<int32_t> compte(const std::string& texte, int32_t maxi, bool obligatoire) {
    // An empty text is 0 when optional. Any other text must convert through CLngOpt within
    // 0..maxi; e.g. "12" with maxi 5 fails.
    if (texte.empty()) return obligatoire ? std::nullopt : std::optional<int32_t>(0);
    const auto v = LireNombreTolerant(texte);
    const auto n = v ? CLngOpt(*v) : std::nullopt;
    if (!n || *n < 0 || *n > maxi) return std::nullopt;
    return n;
}

// An option index: the whole value one number, rounded half to even, 0..2;
// -1 for a missing value.
std::optional<int16_t> option(const std::string& texte) {
    // Example: "1" gives 1; "3" or "-1" fails; an empty text gives -1, read as unset.
    if (texte.empty()) return static_cast<int16_t>(-1);
    const auto v = LireNombreComplet(texte);
    const auto n = v ? CIntOpt(*v) : std::nullopt;
    if (!n || *n < 0 || *n > 2) return std::nullopt;
    return n;
}

std::optional<float> dimensionBloc(const std::string& texte) {
    const auto v = LireNombreTolerant(texte);
    // The value must fit a 32-bit float, since the block sizes are stored as float.
    if (!v || !TientEnSimple(*v)) return std::nullopt;
    return static_cast<float>(*v);
}

bool coordonnee(std::string_view champ, double& v) {
    const auto lu = LireNombreTolerant(std::string(champ));
    if (!lu || !TientEnSimple(*lu)) return false;
    // v is written only on success, so a failed field leaves the point as it was.
    v = *lu;
    return true;
}

// A save dialog of the 2D window, in [Fichiers] DernierRepertoire.
std::string choisirFichier(const std::string& titre, const std::string& filtre,
                           const std::string& dossierBibliotheque) {
    DemandeFichier d;
    d.titre = titre;
    d.filtre = filtre;
    d.dossierInitial = LireINI("Fichiers", "DernierRepertoire", dossierBibliotheque);
    return dialogues().ChoisirFichierEnregistrer(d);
}

bool projetVide(int32_t nbSequences) {
    if (nbSequences > 0) return false;
    // The message is shown here, so callers only return on true.
    MsgBox(Messages[198], vbOKOnly + vbInformation, Titres[198]);
    return true;
}

// Whether the file holds the sequence group or a sequence of a project
// (section names compared as the files compare them).
bool ContientGroupeDeSequences(const std::string& chemin, const std::string& prefixe) {
    const std::string groupe = NomProfilReplie(prefixe + "ParametresSequences");
    const std::string sequence = NomProfilReplie(prefixe + "Sequence");
    for (const std::string& nom : NomsSectionsProfil(chemin)) {
        const std::string n = NomProfilReplie(nom);
        if (n == groupe) return true;
        // A sequence section matches only when the prefix plus "Sequence" is followed by digits
        // alone: "Sequence12" matches, while "Sequence" and "SequenceX" do not.
        if (n.size() > sequence.size() && n.compare(0, sequence.size(), sequence) == 0 &&
            n.find_first_not_of("0123456789", sequence.size()) == std::string::npos)
            return true;
    }
    return false;
}

}  // namespace

DestinationFichier2D DestinationOuverture(const std::string& type) {
    if (type == "kvx2d" || type == "wvo") return DestinationFichier2D::Projet;
    if (type == "kvx4x" || type == "dxf" || type == "dat" || type == "plt" || type == "eps" || type == "kv" ||
        type == "cpx" || type == "txt")
        return DestinationFichier2D::Source;
    return DestinationFichier2D::Inconnue;
}

bool LireProjet2D(const std::string& chemin, Projet2DLu& lu) {
    const ProfilLu profil(chemin);
    if (!profil.Lu()) return false;
    // In .wvo files the third point field is not read as flags.
    const bool wvo = ExtensionMinuscule(chemin) == "wvo";
    const std::string prefixe = wvo ? "" : "Decoupe2D_";
    const auto lire = [&](const std::string& section, const std::string& cle) {
        return profil.Lire(prefixe + section, cle, "");
    };

    // Filled apart from lu, so any early false leaves the caller's project untouched.
    Projet2DLu p;
    const auto blocX = dimensionBloc(lire("Bloc", "BlocX"));
    const auto blocY = dimensionBloc(lire("Bloc", "BlocY"));
    if (!blocX || !blocY) return false;
    p.BlocX = *blocX;
    p.BlocY = *blocY;

    const std::string texteN = lire("ParametresSequences", "NombreSequences");
    // Only a file without any sequence group is an empty project; one whose
    // group lost its count or its header is damaged.
    if (texteN.empty() && ContientGroupeDeSequences(chemin, prefixe)) return false;
    const auto n = compte(texteN, MaxSequencesProjet, false);
    if (!n) return false;
    // A damaged count fails before the list is sized from it.
    if (*n > 0 && lire("Sequence" + std::to_string(*n), "NombrePoints").empty()) return false;
    p.Sequences.ReDim(*n);
    // 64-bit, so the running sum cannot overflow before it is compared with MaxPointsProjet.
    int64_t total = 0;
    for (int32_t i = 1; i <= *n; ++i) {
        const std::string section = "Sequence" + std::to_string(i);
        const auto m = compte(lire(section, "NombrePoints"), MaxPointsProjet, true);
        // Each sequence needs at least one point, and its last point key must exist before Points
        // is sized from the count.
        if (!m || *m < 1 || lire(section, std::to_string(*m)).empty()) return false;
        total += *m;
        if (total > MaxPointsProjet) return false;
        TypeSequence& s = p.Sequences[i];
        s.NombrePoints = *m;
        s.Points.ReDim(*m);
        for (int32_t j = 1; j <= *m; ++j) {
            const std::string valeur = lire(section, std::to_string(j));
            const auto champs = DecouperChamps(valeur, ':');
            TypePoint& pt = s.Points[j];
            // Fields beyond the third are ignored. Example: "12.5:3" gives X 12.5, Y 3.
            if (champs.size() < 2 || !coordonnee(champs[0], pt.X) || !coordonnee(champs[1], pt.Y)) return false;
            if (!wvo && champs.size() >= 3) {
                const auto f = LireNombreTolerant(std::string(champs[2]));
                const auto d = f ? CIntOpt(*f) : std::nullopt;
                if (!d) return false;
                pt.Drapeaux = *d;
            }
        }
        CalculerEncombrementSequence(s);
    }

    const auto entree = option(lire("Decoupe", "TypeEntree"));
    const auto sortie = option(lire("Decoupe", "TypeSortie"));
    if (!entree || !sortie) return false;
    p.TypeEntree = *entree;
    p.TypeSortie = *sortie;
    lu = std::move(p);
    return true;
}

void BornerBloc2D(float& blocX, float& blocY, int32_t courseX, int32_t courseY, float margeFilBloc,
                  float margeOrigineBloc) {
    // Limits are computed in double from the course and margins. Example: course 600, wire margin
    // 10, origin margin 20 give 570.
    const float limiteX = static_cast<float>(static_cast<double>(courseX) - margeFilBloc - margeOrigineBloc);
    const float limiteY = static_cast<float>(static_cast<double>(courseY) - margeFilBloc);
    // The block only shrinks; a size already inside the limit is kept.
    if (limiteX < blocX) blocX = limiteX;
    if (limiteY < blocY) blocY = limiteY;
}

void AppliquerProjet2D(Projet2DLu lu) {
    BornerBloc2D(lu.BlocX, lu.BlocY, MachineCourante.CourseX, MachineCourante.CourseY,
                 MachineCourante.MargeFilBloc, MachineCourante.MargeOrigineBloc);
    BlocX = lu.BlocX;
    BlocY = lu.BlocY;
    // The count comes from the list itself, so it matches the moved sequences.
    NbSequencesTransf = lu.Sequences.Count();
    SequencesTransf = std::move(lu.Sequences);
}

ResultatSauvegarde2D SauverProjet2DSous(int32_t nbSequences, const std::string& dossierBibliotheque,
                                        const std::string& cheminProjet4X) {
    ResultatSauvegarde2D r;
    // r.Chemin is set once the dialog returns a path. r.Fait is set only after the write returned
    // 1.
    if (projetVide(nbSequences)) return r;
    const std::string chemin = choisirFichier(
        Messages[146], "Projet Korvane(*.kvx)|*.kvx|Tous les fichiers (*.*)|*.*", dossierBibliotheque);
    if (chemin.empty()) return r;
    r.Chemin = chemin;
    // The project open in the 4X window cannot be overwritten from here.
    if (ExtraireNomFichier(chemin) == ExtraireNomFichier(cheminProjet4X)) {
        MsgBox(Messages[199], vbOKOnly + vbCritical, Titres[199]);
        return r;
    }
    if (ExtensionMinuscule(chemin) != "kvx") {
        MsgBox(Messages[148], vbOKOnly + vbCritical, Titres[148]);
        return r;
    }
    std::error_code ec;
    if (std::filesystem::exists(chemin, ec)) {
        const std::string onglet = LireValeurFichierINI("TypeProjet", "Onglet", chemin, "");
        // An existing file whose tab is C4X or D4X is overwritten only after a Yes.
        if ((onglet == "C4X" || onglet == "D4X") && MsgBox(Messages[200], vbYesNo, Titres[200]) != vbYes) return r;
    }
    // The folder is recorded before the write, so it is kept even when the write fails.
    EcrireINI("Fichiers", "DernierRepertoire", ExtraireDossier(chemin));
    if (EnregistrerProjet(chemin) != 1) {
        MsgBox(Messages[203] + LigneEchecEcriture(chemin), vbOKOnly + vbExclamation, Titres[203]);
        return r;
    }
    r.Fait = true;
    return r;
}

// All sequences are flattened into one point list in project order, narrowed to float.
std::vector<TypePointImport> PointsExportDXF(const Tableau<TypeSequence, 1>& projet, int32_t nombre) {
    std::vector<TypePointImport> points;
    for (int32_t i = 1; i <= nombre; ++i) {
        const TypeSequence& s = projet[i];
        for (int32_t j = 1; j <= s.NombrePoints; ++j) {
            TypePointImport p;
            p.X = static_cast<float>(s.Points[j].X);
            p.Y = static_cast<float>(s.Points[j].Y);
            points.push_back(p);
        }
    }
    return points;
}

ResultatSauvegarde2D ExporterProjet2DDXF(const Tableau<TypeSequence, 1>& projet, int32_t nombre,
                                         const std::string& dossierBibliotheque) {
    ResultatSauvegarde2D r;
    if (projetVide(nombre)) return r;
    const std::string chemin = choisirFichier(
        Messages[201], "Format d'échange DAO (*.dxf)|*.dxf|Tous les fichiers (*.*)|*.*", dossierBibliotheque);
    if (chemin.empty()) return r;
    r.Chemin = chemin;
    if (ExtensionMinuscule(chemin) != "dxf") {
        MsgBox(Messages[202], vbOKOnly + vbCritical, Titres[202]);
        return r;
    }
    EcrireINI("Fichiers", "DernierRepertoire", ExtraireDossier(chemin));
    // The DXF writer reports success as 1; anything else shows the write-failure message with the
    // path.
    if (EcrireFichier(PointsExportDXF(projet, nombre), chemin, "") != 1) {
        MsgBox(MessagesEtTitres[1][54] + LigneEchecEcriture(chemin), vbOKOnly + vbCritical, MessagesEtTitres[2][54]);
        return r;
    }
    r.Fait = true;
    return r;
}

bool ArreterCarteALaFermeture() {
    // Nothing is sent unless the board reports connected; the return value tells whether the stop
    // was sent.
    if (QTR5X_IsConnected() != 1) return false;
    // 'S' is accepted when bit 1 of reply byte 2 is set, then 'P' when byte 2 is zero.
    EnvoyerJusquAEcho('S', 0, 0, [](const TamponQTR5X& r) { return (r[2] & 2) != 0; }, "Form_QueryUnload");
    EnvoyerJusquAEcho('P', 0, 0, [](const TamponQTR5X& r) { return r[2] == 0; }, "Form_QueryUnload");
    return true;
}

}  // namespace korvane
