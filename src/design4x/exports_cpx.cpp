/*
 * Writes the current design, or one of its profiles, to a file. ExporterCPX first checks there is
 * something to export, then opens a save dialog set up by DialogueExport. It passes the chosen
 * path and filter to ExecuterExportCPX. The index (0 root, 1 tip, 2 whole design, 3 intermediate
 * profile) and the filter map through ActionExport to one action. That action saves the project,
 * writes text polylines or faces, or writes a point file through the tools library. Each refusal
 * or write failure is reported in a message box, and the result keeps its defaults.
 */
#include "design4x/exports_cpx.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <filesystem>

#include "core/chemins.h"
#include "core/echec_ecriture.h"
#include "core/conception4x.h"
#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/gestion_ini.h"
#include "core/nombres.h"
#include "core/projet.h"
#include "design4x/commandes_cpx.h"
#include "design4x/insertion_commandes_cpx.h"
#include "design4x/insertion_cpx.h"
#include "messages/messages.h"
#include "platform/text/texte.h"
#include "platform/toolslib/toolslib.h"
#include "platform/ui/dialogues.h"
#include "shell/etat.h"

namespace korvane {

namespace {

// At least one integer digit and exactly three decimals, so coordinates are written to the
// thousandth of a millimetre.
constexpr const char* kFormat = "#####0.000";
// Ends closer than this (mm, in X and in Y) make a profile closed.
constexpr double kToleranceFermeture = 0.001;

// The cast to unsigned char keeps std::tolower defined for bytes above 127. The result serves
// case-insensitive extension tests.
std::string Minuscules(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string Ligne(const TypePoint& p, const std::string& z) { return LignePointTexte(p.X, p.Y, z); }

// Compares the first and last points, so n must be at least 1. Ends at (0,0) and (0.0005,0) count
// as closed; (0,0) and (0.002,0) count as open. With n = 1 a point is compared with itself, which
// is closed.
bool ProfilOuvert(const Tableau<TypePoint, 1>& p, int32_t n) {
    return std::fabs(p[1].X - p[n].X) > kToleranceFermeture || std::fabs(p[1].Y - p[n].Y) > kToleranceFermeture;
}

// The one key supplies both the message text and its title.
void Refuser(const char* cle) { MsgBox(TexteAjoute(cle), vbOKOnly + vbExclamation, TitreAjoute(cle)); }

// The failure line naming the path is appended to the standard text.
void EchecEcriture(const std::string& chemin) {
    MsgBox(TexteAjoute("fichier_non_enregistre") + LigneEchecEcriture(chemin), vbOKOnly + vbCritical,
           TitreAjoute("fichier_non_enregistre"));
}

void MemoriserDossier(const std::string& chemin) { EcrireINI("Fichiers", "DernierRepertoire", ExtraireDossier(chemin)); }

// What must exist for the index's export; false after saying it does not.
bool ExportPossible(int16_t index, ActionExportCPX action) {
    const TypeConception4X& c = ConceptionCourante;
    switch (index) {
        case 0:
        case 1:
            if ((index == 0 ? c.NombrePointsE : c.NombrePointsS) < 1) {
                Refuser("c4x_export_profil_vide");
                return false;
            }
            return true;
        case 2:
            if (action != ActionExportCPX::SauvegardeProjet && c.NombrePointsE < 1 && c.NombrePointsS < 1) {
                Refuser("c4x_export_conception_vide");
                return false;
            }
            return true;
        case 3:
            // Only the section of the design on screen, not one left from
            // another design or from this one before it changed.
            if (!EstSectionDe(CommandesEdition().ProfilIntermediaire(), c)) {
                Refuser("c4x_export_intermediaire_absent");
                return false;
            }
            return true;
        default: return false;
    }
}

bool ExporterParOutils(const std::vector<TypePointImport>& points, const std::string& chemin, const std::string& titre) {
    if (EcrireFichier(points, chemin, titre) != 1) {
        EchecEcriture(chemin);
        return false;
    }
    return true;
}

bool ExporterTexte(const std::vector<std::string>& lignes, const std::string& chemin) {
    if (!EcrireLignesTexte(chemin, lignes)) {
        EchecEcriture(chemin);
        return false;
    }
    return true;
}

// Calls the callback with true on construction and false on destruction. The busy state is
// therefore cleared on every exit from the scope, including early returns and exceptions. An empty
// callback is never called. Only a reference is held, so the caller's std::function must outlive
// the object.
class Occupe {
public:
    explicit Occupe(const std::function<void(bool)>& f) : f_(f) {
        if (f_) f_(true);
    }
    ~Occupe() {
        if (f_) f_(false);
    }

private:
    const std::function<void(bool)>& f_;
};

}  // namespace

// ---- text polylines and faces ----------------------------------------------

std::string LignePointTexte(double x, double y, const std::string& z) {
    // Each line is "x:y:z"; z arrives already formatted, so one formatted Z string serves a whole
    // profile.
    return FormatFichier(x, kFormat) + ":" + FormatFichier(y, kFormat) + ":" + z;
}

// The root lies at Z 0; the tip lies at Z equal to the spacing.
std::string ZEmplanture() { return FormatFichier(0.0, kFormat); }

std::string ZSaumon(float ecartement) { return FormatFichier(ecartement, kFormat); }

// One point per line between the opening and closing markers. A count of 0 gives just the two
// markers.
std::vector<std::string> LignesProfilTexte(const Tableau<TypePoint, 1>& points, int32_t nombre, const std::string& z,
                                           bool face) {
    std::vector<std::string> l;
    l.emplace_back(face ? "FACE" : "POLYLINE");
    for (int32_t i = 1; i <= nombre; ++i) l.push_back(Ligne(points[i], z));
    l.emplace_back(face ? "END_FACE" : "END_POLYLINE");
    return l;
}

// Gives the root polyline, then the tip polyline. With equal counts, a third polyline zigzags
// between matching points: for 3 points it runs E1, S1, E2, S2, E3, S3.
std::vector<std::string> LignesPolylignesConception(const TypeConception4X& c) {
    const std::string zE = ZEmplanture(), zS = ZSaumon(c.Ecartement);
    std::vector<std::string> l = LignesProfilTexte(c.PointsE, c.NombrePointsE, zE, false);
    const std::vector<std::string> s = LignesProfilTexte(c.PointsS, c.NombrePointsS, zS, false);
    l.insert(l.end(), s.begin(), s.end());
    if (c.NombrePointsE == c.NombrePointsS) {
        l.emplace_back("POLYLINE");
        for (int32_t i = 1; i <= c.NombrePointsE; ++i) {
            l.push_back(Ligne(c.PointsE[i], zE));
            l.push_back(Ligne(c.PointsS[i], zS));
        }
        l.emplace_back("END_POLYLINE");
    }
    return l;
}

// The root face is written in point order and the tip face in reverse order. Then each band
// between points i and i+1 is split into two triangles, (t(i), r(i+1), r(i)) and (t(i), t(i+1),
// r(i+1)). That gives 2(n-1) triangles for n points.
std::vector<std::string> LignesFacesConception(const TypeConception4X& c) {
    const std::string zE = ZEmplanture(), zS = ZSaumon(c.Ecartement);
    std::vector<std::string> l = LignesProfilTexte(c.PointsE, c.NombrePointsE, zE, true);
    l.emplace_back("FACE");
    for (int32_t i = c.NombrePointsS; i >= 1; --i) l.push_back(Ligne(c.PointsS[i], zS));
    l.emplace_back("END_FACE");
    const int32_t n = c.NombrePointsE;
    // With unequal counts or empty profiles, only the two end faces are written.
    if (n != c.NombrePointsS || n < 1) return l;
    auto r = [&](int32_t i) { return Ligne(c.PointsE[i], zE); };
    auto t = [&](int32_t i) { return Ligne(c.PointsS[i], zS); };
    auto face = [&](std::string a, std::string b, std::string d) {
        l.emplace_back("FACE");
        l.push_back(std::move(a));
        l.push_back(std::move(b));
        l.push_back(std::move(d));
        l.emplace_back("END_FACE");
    };
    for (int32_t i = 1; i < n; ++i) {
        face(t(i), r(i + 1), r(i));
        face(t(i), t(i + 1), r(i + 1));
    }
    // The band between the last and first points gets its first triangle when the root's ends are
    // apart, and its second when the tip's ends are apart.
    if (ProfilOuvert(c.PointsE, n)) face(t(n), r(1), r(n));
    if (ProfilOuvert(c.PointsS, n)) face(t(n), t(1), r(1));
    return l;
}

// CRLF follows every line, the last included. An exception becomes false, so callers report it
// like any other write failure.
bool EcrireLignesTexte(const std::string& chemin, const std::vector<std::string>& lignes) {
    std::string texte;
    for (const std::string& l : lignes) texte += l + "\r\n";
    try {
        return EcrireFichierAtomique(chemin, texte);
    } catch (const std::exception&) {
        return false;
    }
}

// ---- through the tools library ---------------------------------------------

std::vector<TypePointImport> TableauExportProfil(const Tableau<TypePoint, 1>& points, int32_t nombre, float xmin,
                                                 float xmax) {
    // X is mirrored about the middle of [xmin, xmax] as x' = xmin + xmax - x; Y is kept. With xmin
    // 0 and xmax 100, x = 10 becomes 90. The output is 0-based, a negative count gives an empty
    // vector, and both codes of each point are zeroed.
    std::vector<TypePointImport> r(static_cast<std::size_t>(std::max(nombre, 0)));
    const double somme = static_cast<double>(xmin) + static_cast<double>(xmax);
    for (int32_t i = 1; i <= nombre; ++i) {
        TypePointImport& p = r[static_cast<std::size_t>(i - 1)];
        p.X = static_cast<float>(somme - points[i].X);
        p.Y = static_cast<float>(points[i].Y);
        p.Code = {'\0', '\0'};
        p.CodeSequence = {'\0', '\0'};
    }
    return r;
}

// The title written in the point file is the chord with three decimals, after VirguleEnPoint.
std::string TitreCorde(float corde) { return "Corde: " + VirguleEnPoint(Format(corde, kFormat)); }

// ---- the dialog ------------------------------------------------------------

DialogueExportCPX DialogueExport(int16_t index, const std::string& libelle) {
    DialogueExportCPX d;
    switch (index) {
        case 0:
        case 1: {
            // Messages 84 and 85 are the titles for root and tip. Filter 2 is chosen when the
            // label's extension is dat in any case, else 1. "naca.DAT" gives 2. A label with no
            // dot is taken whole as the extension, so "naca" gives 1.
            d.message = index == 0 ? 84 : 85;
            d.filtre = FiltreExportProfil;
            d.nomInitial = ExtraireNomSansExtension(libelle);
            const std::size_t point = libelle.rfind('.');
            const std::string ext = point == std::string::npos ? libelle : libelle.substr(point + 1);
            d.filtreInitial = Minuscules(ext) == "dat" ? 2 : 1;
            break;
        }
        case 2:
            d.message = 80;
            d.filtre = FiltreExportConception;
            break;
        case 3:
            d.message = 86;
            d.filtre = FiltreExportIntermediaire;
            break;
        default: break;
    }
    return d;
}

// Several filters can share one action. For a profile, filters 1, 2 and 5 all go through the tools
// library. For the design, 1 and 4 both save the project. Any unlisted pair gives Aucune, and
// ExecuterExportCPX then returns without writing.
ActionExportCPX ActionExport(int16_t index, int16_t filtre) {
    using A = ActionExportCPX;
    switch (index) {
        case 0:
        case 1:
            switch (filtre) {
                case 1:
                case 2:
                case 5: return A::ProfilOutils;
                case 3: return A::PolyligneProfil;
                case 4: return A::FaceProfil;
                default: return A::Aucune;
            }
        case 2:
            switch (filtre) {
                case 1:
                case 4: return A::SauvegardeProjet;
                case 2: return A::PolylignesConception;
                case 3: return A::FacesConception;
                default: return A::Aucune;
            }
        case 3: return filtre >= 1 && filtre <= 3 ? A::ProfilOutils : A::Aucune;
        default: return A::Aucune;
    }
}

// ---- the actions -----------------------------------------------------------

bool AccepterSauvegardeProjetCPX(const std::string& chemin, const std::string& fichierProjet2D) {
    // File names are compared without their folders, so a file named like the 2D project is
    // refused in any folder. Next, an extension other than kvx in any case is refused. Only then
    // is the user asked before overwriting an existing file whose ini marks it as a KV2D project.
    // A missing file, or an error reported through ec, skips that question.
    if (!fichierProjet2D.empty() && ExtraireNomFichier(chemin) == ExtraireNomFichier(fichierProjet2D)) {
        MsgBox(Messages[81], vbOKOnly + vbCritical, Titres[81]);
        return false;
    }
    if (Minuscules(ExtraireExtension(chemin)) != "kvx") {
        MsgBox(Messages[82], vbOKOnly + vbCritical, Titres[82]);
        return false;
    }
    std::error_code ec;
    if (std::filesystem::exists(chemin, ec) && LireValeurFichierINI("TypeProjet", "Onglet", chemin, "") == "KV2D" &&
        MsgBox(Messages[83], vbYesNo, Titres[83]) != vbYes)
        return false;
    return true;
}

ResultatExportCPX ExecuterExportCPX(int16_t index, const std::string& chemin, int16_t filtre,
                                    const std::string& fichierProjet2D, const std::function<void(bool)>& occupe) {
    ResultatExportCPX r;
    // An empty path returns the default result: nothing written, no message.
    if (chemin.empty()) return r;
    const ActionExportCPX action = ActionExport(index, filtre);
    if (action == ActionExportCPX::Aucune) return r;
    // The profile exports keep the folder whatever follows.
    if (index != 2) MemoriserDossier(chemin);
    // The action is passed so that index 2 can still save an empty design as a project.
    if (!ExportPossible(index, action)) return r;
    TypeConception4X& c = ConceptionCourante;
    const bool racine = index == 0;
    bool ecrit = false;
    switch (action) {
        case ActionExportCPX::SauvegardeProjet: {
            if (!AccepterSauvegardeProjetCPX(chemin, fichierProjet2D)) return r;
            // During the profile insertion, the project is the design set aside.
            const ConceptionReelleEnPlace reelle;
            int16_t resultat;
            {
                // The busy state covers only the folder memo and the save; it ends before any
                // failure message.
                Occupe o(occupe);
                MemoriserDossier(chemin);
                resultat = EnregistrerProjet(chemin);
            }
            // Only 1 counts as success.
            if (resultat != 1) {
                MsgBox(Messages[87] + LigneEchecEcriture(chemin), vbOKOnly + vbExclamation, Titres[87]);
                return r;
            }
            // The design now has a file at this path, and r.projet tells the caller a project was
            // saved.
            ConceptionAvecFichier = true;
            c.CheminFichier = chemin;
            r.projet = true;
            ecrit = true;
            break;
        }
        case ActionExportCPX::PolylignesConception: {
            Occupe o(occupe);
            ecrit = ExporterTexte(LignesPolylignesConception(c), chemin);
            break;
        }
        case ActionExportCPX::FacesConception: {
            Occupe o(occupe);
            ecrit = ExporterTexte(LignesFacesConception(c), chemin);
            break;
        }
        case ActionExportCPX::PolyligneProfil:
        case ActionExportCPX::FaceProfil: {
            const bool face = action == ActionExportCPX::FaceProfil;
            ecrit = racine ? ExporterTexte(LignesProfilTexte(c.PointsE, c.NombrePointsE, ZEmplanture(), face), chemin)
                           : ExporterTexte(LignesProfilTexte(c.PointsS, c.NombrePointsS, ZSaumon(c.Ecartement), face),
                                           chemin);
            break;
        }
        case ActionExportCPX::ProfilOutils: {
            // The intermediate profile is read with the root count, and its own X range gives both
            // the mirror span and the chord. For example, X from 5 to 45 gives a chord of 40.
            if (index == 3) {
                const Tableau<TypePoint, 1>& p = CommandesEdition().ProfilIntermediaire().PointsE;
                const int32_t n = c.NombrePointsE;
                float xmin = static_cast<float>(p[1].X), xmax = xmin;
                for (int32_t i = 2; i <= n; ++i) {
                    const auto x = static_cast<float>(p[i].X);
                    xmin = std::min(xmin, x);
                    xmax = std::max(xmax, x);
                }
                ecrit = ExporterParOutils(TableauExportProfil(p, n, xmin, xmax), chemin, TitreCorde(xmax - xmin));
                break;
            }
            // Dimensions are recomputed so XminE, XmaxE, CordeE and their tip counterparts are
            // current. A failure there is reported as a write failure and nothing is written.
            try {
                CalculerDimensionsProfilsCPX(c);
            } catch (const std::exception&) {
                EchecEcriture(chemin);
                return r;
            }
            ecrit = racine ? ExporterParOutils(TableauExportProfil(c.PointsE, c.NombrePointsE, c.XminE, c.XmaxE),
                                               chemin, TitreCorde(c.CordeE))
                           : ExporterParOutils(TableauExportProfil(c.PointsS, c.NombrePointsS, c.XminS, c.XmaxS),
                                               chemin, TitreCorde(c.CordeS));
            break;
        }
        case ActionExportCPX::Aucune: break;
    }
    // r.ecrit and r.chemin are set only after a write succeeds; otherwise the result keeps its
    // defaults.
    if (!ecrit) return r;
    r.ecrit = true;
    r.chemin = chemin;
    return r;
}

ResultatExportCPX ExporterCPX(int16_t index, const std::string& libelle, const std::string& fichierProjet2D,
                              const std::function<void(bool)>& occupe) {
    // An index outside 0..3 returns an empty result without opening the dialog.
    if (index < 0 || index > 3) return {};
    // Nothing to write: said before the dialog opens.
    if (index != 2 && !ExportPossible(index, ActionExportCPX::ProfilOutils)) return {};
    const DialogueExportCPX t = DialogueExport(index, libelle);
    DemandeFichier d;
    d.titre = Messages[t.message];
    d.filtre = t.filtre;
    d.nomFichier = t.nomInitial;
    d.filtreInitial = t.filtreInitial;
    // The dialog opens in the last folder stored, or in the library folder when none is.
    d.dossierInitial = LireINI("Fichiers", "DernierRepertoire", DossierBibliotheque);
    // The dialog reports the chosen filter through this pointer; the value starts at the initial
    // filter.
    int filtre = t.filtreInitial;
    d.filtreChoisi = &filtre;
    const std::string chemin = dialogues().ChoisirFichierEnregistrer(d);
    if (chemin.empty()) return {};
    return ExecuterExportCPX(index, chemin, static_cast<int16_t>(filtre), fichierProjet2D, occupe);
}

}  // namespace korvane
