/*
 * Builds the G-code text of the 2D cut and saves it. EcrireEnteteGcode2D writes the fixed header;
 * LignesGcode2D appends one G01 per accumulated stretch of the path with an inverse-time feed,
 * fills the summary line, then adds the heat-off and end lines. ExporterGcode2D chains the save
 * dialog, the line building and the Windows-1252 write, reporting each failure in a message box.
 */
#include "cut2d/gcode_2d.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/arrondi.h"
#include "core/chemins.h"
#include "core/echec_ecriture.h"
#include "core/gestion_ini.h"
#include "core/nombres.h"
#include "cut2d/deplacements_2d.h"
#include "messages/adresses.h"
#include "messages/messages.h"
#include "platform/text/texte.h"
#include "platform/ui/dialogues.h"

namespace korvane {

namespace {

// A comment ends at its first ")": what is placed in one keeps no
// parenthesis and no line break.
std::string Commentaire(const std::string& texte) {
    // Each parenthesis becomes a bracket and CR or LF a blank, so "a (b)" gives "(a [b])" and the
    // closing ")" added below is the only one.
    std::string s = texte;
    for (char& c : s) {
        if (c == '(') c = '[';
        else if (c == ')') c = ']';
        else if (c == '\r' || c == '\n') c = ' ';
    }
    return "(" + s + ")";
}

// Four decimals: 12.5 is written 12.5000.
std::string Coordonnee(double v) { return FormatFichier(v, "###0.0000"); }

// The four axes of a point: side 2 takes side 1's coordinates; Y counts from
// where the wire is stored below the origin.
std::string Axes(const TypeMachine& m, const TypePoint& p) {
    const std::string x = Coordonnee(p.X);
    // Only Y takes the storage offset: with an offset of 10 and Y 5, Y is written 15.0000.
    const std::string y = Coordonnee(m.DistanceRangementFilSousOrigine + p.Y);
    // X2 and Y2 repeat the X1 and Y1 values under their own axis names.
    return m.NomAxeGcodeX1 + x + " " + m.NomAxeGcodeY1 + y + " " + m.NomAxeGcodeX2 + x + " " + m.NomAxeGcodeY2 + y;
}

std::string Nombre(double n) {
    // Truncated toward zero; a non-negative value gets a leading blank and a negative one keeps
    // its minus: 5 gives " 5", -3 gives "-3".
    const auto entier = static_cast<int64_t>(n);
    return entier < 0 ? std::to_string(entier) : " " + std::to_string(entier);
}

float VitesseCoupe(const TypeMachine& m, const DonneesGcode2D& d) {
    // Expert mode uses the speed in use; any other mode uses the machine's default cutting speed.
    return ModeExpert(d.Mode) ? d.VitesseUtilisee : m.VitesseDecoupeParDefaut;
}

std::string EnMinuscules(std::string s) {
    // Each char is cast to unsigned char first, since tolower is undefined for negative values
    // other than EOF.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

}  // namespace

std::vector<std::string> EcrireEnteteGcode2D(const TypeSequence& trajet, const TypeMachine& m,
                                             const DonneesGcode2D& d) {
    const std::string_view site = LangueAnglaise(Langue) ? SiteWebAnglais : SiteWebFrancais;
    const std::string largeur = Format(d.LargeurTrajet, "###0.0");
    TypePoint depart;
    // Points are indexed from 1; an empty path leaves depart default-constructed.
    if (trajet.NombrePoints >= 1 && trajet.Points.UBound() >= 1) depart = trajet.Points[1];
    // Index 7 of this list is the empty line that LignesGcode2D overwrites with the summary;
    // inserting a line before it shifts that index.
    return {
        Commentaire(Messages[176]),
        Commentaire(Titres[176] + " v" + std::string(VersionProgramme()) + " : " + std::string(site)),
        d.FichierProjet2D.empty() ? Commentaire(Titres[177]) : Commentaire(Messages[177] + d.FichierProjet2D),
        Commentaire(Messages[178] + m.Nom),
        Commentaire(Titres[178] + largeur + "mm"),
        Commentaire(Messages[179] + largeur + "mm"),
        "(Projet 2D)",
        "",
        "(********* Gcode *********)",
        Commentaire(Titres[180]),
        "G21",
        Commentaire(Messages[181]),
        "G93",
        Commentaire(Titres[181] + " {S0;S5;S10;S15;...;S995;S1000}<=>{0%;0.5%;1%;...;99.5%;100%} "),
        // Tenths of a percent, computed in single precision as the heat is held:
        // 0.45 % is S5, as the "Chauffe : 0.5 %" of the same file.
        "M3 S" + FormatFichier(double(d.ChauffeUtilisee * 10.0f), "##0"),
        Commentaire(Messages[182]),
        "G4 P" + FormatFichier(double(m.TempoChauffe), "######0.0"),
        Commentaire(Titres[182]),
        Commentaire(Messages[183]),
        Commentaire(Titres[183]),
        "G90",
        Commentaire(TexteAjoute("d2d_gcode_depart") + Axes(m, depart) + TexteAjoute("d2d_gcode_depart_fin")),
    };
}

std::string TexteDureeGcode2D(double secondes) {
    // 90061 s gives 1 day (3661 s left), 1 h (61 s left), 1 min and 1 s.
    double S = Round(secondes);
    const double d = Int(S / 86400);
    S -= 86400 * d;
    const double h = Int(S / 3600);
    S -= 3600 * h;
    const double m = Int(S / 60);
    const double s = S - 60 * m;
    // With days every unit follows; with hours the minutes and seconds follow.
    if (d >= 1)
        return Nombre(d) + Titres[162] + Nombre(h) + Messages[163] + Nombre(m) + Titres[163] + Nombre(s) + Messages[164];
    if (h >= 1) return Nombre(h) + Messages[163] + Nombre(m) + Titres[163] + Nombre(s) + Messages[164];
    // m below 1 here means d and h are 0 as well, so only the seconds are written.
    if (m < 1) return Nombre(s) + Messages[164];
    return Nombre(m) + Titres[163] + Nombre(s) + Messages[164];
}

ResultatGcode2D LignesGcode2D(const TypeSequence& trajet, const TypeMachine& m, const DonneesGcode2D& d) {
    ResultatGcode2D r;
    r.Lignes = EcrireEnteteGcode2D(trajet, m, d);
    // Bounded by both the count and the array's upper index, so a count larger than the array
    // reads no further than its last point.
    const int32_t n = std::min(trajet.NombrePoints, trajet.Points.UBound());
    const float vCoupe = VitesseCoupe(m, d);

    // Runs of segments shorter than 0.01 s merge into one straight move to
    // the point where the line is finally written.
    double T = 0, total = 0;
    // Writes point j with feed 60/T, the G93 rate per minute for a stretch of T seconds: T = 0.5 s
    // gives F120.000000. T then restarts at 0.
    const auto ligne = [&](int32_t j) {
        r.Lignes.push_back("G01 " + Axes(m, trajet.Points[j]) + " F" + FormatFichier(60 / T, "######0.000000"));
        T = 0;
    };
    for (int32_t j = 2; j <= n; ++j) {
        const TypePoint& a = trajet.Points[j - 1];
        const TypePoint& b = trajet.Points[j];
        // A segment's speed comes from the Rapide flag of its start point.
        const float v = a.Rapide ? m.VitesseRapide : vCoupe;
        // Any speed under 0.05 mm/s refuses the whole file: the lines already built are dropped
        // and Refuse is set.
        if (v < 0.05f) {
            r.Refuse = true;
            r.Lignes.clear();
            return r;
        }
        // Computed in double, then narrowed to float before being added.
        const auto t = static_cast<float>(std::hypot(b.X - a.X, b.Y - a.Y) / v);
        T += t;
        total += t;
        // Short segments add up until their time passes 0.01 s: three of 0.004 s write one line,
        // at the third point, with T = 0.012 s.
        if (T > 0.01) ligne(j);
    }
    // What remains at the end still moves the wire to the last point.
    if (T > 0) ligne(n);

    // The duration includes the preheat.
    r.Secondes = m.TempoChauffe + total;
    const std::string D = TexteDureeGcode2D(r.Secondes);
    const std::string V = Format(vCoupe, "##0.0");
    const std::string chauffe = Format(d.ChauffeUtilisee, "##0.0");
    // Fills header index 7; the header has 22 lines and a refused path has already returned.
    r.Lignes[7] = Commentaire(Titres[164] + D + ", " + Messages[165] + V + " mm/s" + ", " + Titres[165] + chauffe + " %");
    r.Resume = Messages[162] + D + "\r\n" + Messages[165] + V + " mm/s" + "\r\n" + Titres[165] + chauffe + " %";
    // Appends the heat-off M5, then the program end M2, each after its comment, chosen by the
    // command's second character.
    for (const char* fin : {"M5", "M2"}) {
        r.Lignes.push_back(Commentaire(fin[1] == '5' ? Messages[167] : Titres[167]));
        r.Lignes.push_back(fin);
    }
    return r;
}

std::string ChoisirFichierGcode2D(const std::string& dossierBibliotheque) {
    DemandeFichier demande;
    demande.titre = Messages[174];
    demande.dossierInitial = LireINI("Fichiers", "DernierRepertoire", dossierBibliotheque);
    demande.filtre = "Fichier Gcode(*.gcode)|*.gcode|Tous les fichiers (*.*)|*.*";
    const std::string chemin = dialogues().ChoisirFichierEnregistrer(demande);
    // "-100" tells a cancel apart from a refused extension, which returns "".
    if (chemin.empty()) return "-100";
    // The extension is compared in lower case, so ".GCODE" is accepted.
    if (EnMinuscules(ExtraireExtension(chemin)) != "gcode") {
        MsgBox(Messages[175], vbOKOnly + vbCritical, Titres[175]);
        return "";
    }
    // Only an accepted path updates the last folder.
    EcrireINI("Fichiers", "DernierRepertoire", ExtraireDossier(chemin));
    return chemin;
}

bool ExporterGcode2D(const TypeSequence& trajet, const TypeMachine& m, const DonneesGcode2D& d,
                     const std::string& dossierBibliotheque) {
    const std::string fichier = ChoisirFichierGcode2D(dossierBibliotheque);
    // A refused name was already reported by the dialog step, and a cancel needs no message.
    if (fichier == "-100" || fichier.empty()) return false;
    // The lines are built after the file is chosen, so a refused speed is reported only then, and
    // nothing is written.
    const ResultatGcode2D r = LignesGcode2D(trajet, m, d);
    if (r.Refuse) {
        MsgBox(TexteAjoute("d2d_vitesse_gcode"), vbOKOnly);
        return false;
    }
    // The lines are joined with CR LF; the failure message names the file.
    if (!EcrireFichierTexte1252(fichier, JoindreLignesCRLF(r.Lignes))) {
        MsgBox(TexteAjoute("fichier_non_enregistre") + LigneEchecEcriture(fichier),
               vbOKOnly + vbCritical, TitreAjoute("fichier_non_enregistre"));
        return false;
    }
    // The success message gives the path and the duration, speed and heat summary.
    MsgBox(Messages[168] + fichier + "\r\n" + r.Resume, vbOKOnly + vbInformation);
    return true;
}

}  // namespace korvane
