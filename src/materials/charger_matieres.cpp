/*
 * Loads the current machine's material base from the main INI and turns material values into
 * slider steps. ChargerMatieres empties both bases, rebuilds element 0 through
 * ConstruireMatiereParDefaut, then appends each [Matiere_ section in file order to MatieresMachine
 * or MatieresAutresMachines by its Machine key. The selection functions copy one MatieresMachine
 * entry into MatiereUtilisee and pass each value through a slider, so they expect the base to be
 * loaded first.
 */
#include "materials/charger_matieres.h"

#include <cstdint>

#include <string>
#include <string_view>
#include <vector>

#include "core/arrondi.h"
#include "core/gestion_ini.h"
#include "core/nombres.h"
#include "machine/etat.h"
#include "machine/noms.h"
#include "materials/etat.h"
#include "messages/messages.h"
#include "platform/text/texte.h"
#include "platform/ui/dialogues.h"

namespace korvane {

namespace {

constexpr std::string_view kEnTeteMatiere = "[Matiere_";
// A first line longer than this many UTF-8 characters is taken as a file whose lines do not end
// with CR LF.
constexpr std::size_t kLongueurMaxiPremiereLigne = 300;

// The text after the last CR LF, when the file does not end with one.
std::string_view ResteApresDerniereFin(std::string_view texte) {
    // Used only when no CR LF-terminated line exists; with no CR LF at all the whole text comes
    // back, so a file with bare LF ends is measured as one long line.
    const std::size_t p = texte.rfind("\r\n");
    return p == std::string_view::npos ? texte : texte.substr(p + 2);
}

float LireReel(const std::string& section, const char* cle) {
    return static_cast<float>(ValeurNombre(NormaliserNombre(LireINI(section, cle, ""))));
}

std::string Rogner(std::string s) {
    const auto blanc = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blanc(s.back())) s.pop_back();
    std::size_t d = 0;
    while (d < s.size() && blanc(s[d])) ++d;
    return s.substr(d);
}

void LireMatiere(const std::string& nom, const std::string& machine, TypeMatiere& mat) {
    const std::string section = "Matiere_" + nom;
    mat.Nom = nom;
    mat.ChauffeDecoupe = LireReel(section, "ChauffeDecoupe");
    mat.VitesseDecoupe = LireReel(section, "VitesseDecoupe");
    // A zero speed becomes 4.0 both in memory and in the section, so the next load reads 4 without
    // the message.
    if (mat.VitesseDecoupe == 0.0f) {
        MsgBox("VitesseDecoupe de la matière " + nom +
                   " modifiée à 4 dans Korvane.ini pour éviter les erreurs de calcul.",
               vbOKOnly + vbInformation, "VitesseDecoupe=0, valeur impossible");
        EcrireINI(section, "VitesseDecoupe", "4.0");
        mat.VitesseDecoupe = 4.0f;
    }
    mat.SaigneeVD = LireReel(section, "SaigneeVD");
    mat.SaigneeVDsur2 = LireReel(section, "SaigneeVDsur2");
    mat.Machine = machine;
}

void Ajouter(Tableau<TypeMatiere, 0>& t, const std::string& nom, const std::string& machine) {
    t.ReDimPreserve(t.UBound() + 1);
    LireMatiere(nom, machine, t[t.UBound()]);
}

void MettreEnUsage(int index) {
    // A list never offers more entries than the base holds; fall back to the default.
    if (index < 0 || index > MatieresMachine.UBound()) index = 0;
    MatiereUtilisee = MatieresMachine[index];
}

}  // namespace

bool ChargerMatieres() {
    int16_t numero = 0;
    std::string description;
    const std::string texte = LireFichierTexte(CheminINI, numero, description);
    const std::vector<std::string_view> lignes = LignesTermineesCRLF(texte);
    const std::string_view premiere = lignes.empty() ? ResteApresDerniereFin(texte) : lignes.front();
    if (NombreCaracteresUtf8(premiere) > kLongueurMaxiPremiereLigne) {
        MsgBox(std::string("Erreur sur la structure du fichier Korvane.ini, il semblerait que les caractères de "
                           "retour chariot CR ne sont pas présents. ") +
                   "Les lignes doivent se terminer par les caractères invisibles CR (retour chariot) et LF (saut "
                   "de ligne). " +
                   "Cela peut être corrigé en ouvrant le fichier avec Wordpad (attention, pas avec le "
                   "bloc-notes) et en faisant Fichier > Enregistrer.",
               vbOKOnly + vbCritical, "Problème de fichier .ini");
        return false;
    }

    // Both bases shrink to one element: element 0 of MatieresMachine is then filled as the
    // default, while element 0 of MatieresAutresMachines stays empty, which is why loops over the
    // latter start at 1.
    MatieresMachine.ReDim(0);
    MatieresAutresMachines.ReDim(0);
    ConstruireMatiereParDefaut();

    const std::string& machineCourante = MachineCourante.Nom;
    bool parDefautTrouvee = false;
    for (std::string_view ligne : lignes) {
        std::string nom;
        if (!NomDepuisEnTete(ligne, kEnTeteMatiere, nom)) continue;
        std::string machine = LireINI("Matiere_" + nom, "Machine", "");
        // A stored default section is never loaded, since element 0 is rebuilt from the machine
        // table; it is only noted for removal after the loop.
        if (nom == NomMatiereParDefaut) {
            parDefautTrouvee = true;
            continue;
        }
        // A material with no Machine key is adopted by the current machine, and the key is written
        // so it stays adopted on the next load.
        if (machine.empty()) {
            EcrireINI("Matiere_" + nom, "Machine", machineCourante);
            machine = machineCourante;
        }
        Ajouter(machine == machineCourante ? MatieresMachine : MatieresAutresMachines, nom, machine);
    }

    if (parDefautTrouvee) {
        const std::string section = std::string("Matiere_") + NomMatiereParDefaut;
        EffacerSectionFichierINI(section, CheminINI);
        SupprimerLignesINI("[" + section + "]");
    }
    return true;
}

void ConstruireMatiereParDefaut(bool messageDesTables) {
    TypeMachine& m = MachineCourante;
    // A zero default speed is corrected in the machine table itself and in its Machine_ section
    // before being copied into the default material.
    if (m.VitesseDecoupeParDefaut == 0.0f) {
        if (messageDesTables)
            MsgBox(Messages[228], vbOKOnly + vbInformation, Titres[228]);
        else
            MsgBox("VitesseDecoupeParDefaut de la table en cours modifiée à 4 dans Korvane.ini pour éviter les "
                   "erreurs de calcul.",
                   vbOKOnly + vbInformation, "VitesseDecoupeParDefaut=0, valeur impossible");
        EcrireINI("Machine_" + m.Nom, "VitesseDecoupeParDefaut", "4.0");
        m.VitesseDecoupeParDefaut = 4.0f;
    }
    // Creates element 0 only when the base is empty; otherwise element 0 is overwritten in place.
    if (MatieresMachine.UBound() < 0) MatieresMachine.ReDim(0);
    TypeMatiere& d = MatieresMachine[0];
    d.Nom = NomMatiereParDefaut;
    d.ChauffeDecoupe = static_cast<float>(m.ChauffeParDefaut);
    d.VitesseDecoupe = m.VitesseDecoupeParDefaut;
    d.SaigneeVD = m.SaigneeVDParDefaut;
    d.SaigneeVDsur2 = m.SaigneeVDsur2ParDefaut;
    d.Machine.clear();
}

bool NomMatiereDejaPris(const std::string& nom) {
    std::vector<std::string> noms;
    for (const auto& m : MatieresMachine) noms.push_back(m.Nom);
    // The default at element 0 of MatieresMachine is included; the empty element 0 of
    // MatieresAutresMachines is skipped.
    for (int i = 1; i <= MatieresAutresMachines.UBound(); ++i) noms.push_back(MatieresAutresMachines[i].Nom);
    return NomDejaPris(nom, noms) || SectionPresenteDansIni("Matiere_" + nom);
}

int PositionCurseur(float valeur, const Curseur& c) {
    // Heat 37.25 % on a scale of 2 gives v = 74.5, rounded half to even to 74.
    const float v = valeur * c.Echelle;
    if (!(v <= static_cast<float>(c.Max))) return c.Max;  // NaN too
    if (v < static_cast<float>(c.Min)) return c.Min;
    return static_cast<int>(ArrondiPair(v));
}

float ValeurCurseur(int position, const Curseur& c) {
    return static_cast<float>(position / static_cast<double>(c.Echelle));
}

int PositionVitesse2D(float vitesse, const Curseur& c) {
    // Only the maximum test uses the float product; the position comes from the speed's text, so
    // the float error of the speed does not shift the rounding.
    if (!(vitesse * c.Echelle < static_cast<float>(c.Max))) return c.Max;  // NaN too
    const double position = ArrondiPair(ValeurNombre(NormaliserNombre(NombreEnTexte(vitesse))) * c.Echelle);
    return position < c.Min ? c.Min : static_cast<int>(position);
}

namespace {

// Slider limits are 32-bit (a 16-bit product overflowed on large machines
// and settings); a value beyond stops at the 32-bit ends.
int LimiteCurseur(double v) {
    if (!(v >= -2147483648.0)) return INT32_MIN;  // NaN too
    if (v > 2147483647.0) return INT32_MAX;
    return static_cast<int>(v);
}

}  // namespace

CurseursMatiere CurseursMatiere4Axes(int16_t saigneeMaxiSoft) {
    const TypeMachine& m = MachineCourante;
    // The speed times 10 in double (a single product rounds 33.35 up), then rounded.
    const int vitesseMaxi = LimiteCurseur(ArrondiPair(static_cast<double>(m.VmaxSansAccXY) * 10.0));
    const int saigneeMaxi = LimiteCurseur(saigneeMaxiSoft * 100.0);
    // Heat runs to twice ChauffeMaxiSur100 at scale 2 (100 gives 200 half percents); the speed
    // slider starts at 1, that is 0.1 mm/s.
    return {{0, LimiteCurseur(2.0 * m.ChauffeMaxiSur100), 2},
            {1, vitesseMaxi, 10},
            {0, saigneeMaxi, 100},
            {0, saigneeMaxi, 100}};
}

CurseursMatiere CurseursMatiere2D(int16_t saigneeMaxiSoft) {
    CurseursMatiere c = CurseursMatiere4Axes(saigneeMaxiSoft);
    // Only the kerf scale differs: a software maximum of 30 mm gives 300 positions of 0.1 mm, and
    // the kerf at V/2 copies it.
    c.Saignee = {0, LimiteCurseur(saigneeMaxiSoft * 10.0), 10};
    c.SaigneeVsur2 = c.Saignee;
    return c;
}

int IndexMatiereMachine(const std::string& nom) {
    for (int i = 0; i <= MatieresMachine.UBound(); ++i)
        if (MatieresMachine[i].Nom == nom) return i;
    return 0;
}

void ChoisirMatiereDemarrage() {
    // A saved name with spaces or tabs around it still matches; an unknown or empty name falls to
    // entry 0.
    MettreEnUsage(IndexMatiereMachine(Rogner(LireINI("Parametres", "MatiereUtilisee", ""))));
    ChauffeUtilisee = MatiereUtilisee.ChauffeDecoupe;
    VitesseUtilisee = MatiereUtilisee.VitesseDecoupe;
    SaigneeUtilisee = MatiereUtilisee.SaigneeVD;
    SaigneeVsur2Utilisee = MatiereUtilisee.SaigneeVDsur2;
}

void SelectionnerMatiere4Axes(int index, const CurseursMatiere& c) {
    MettreEnUsage(index);
    const TypeMatiere& m = MatiereUtilisee;
    // The round trip through a position snaps each value to the slider step and range: a heat of
    // 37.25 becomes 37.0, a kerf above the maximum becomes the maximum.
    ChauffeUtilisee = ValeurCurseur(PositionCurseur(m.ChauffeDecoupe, c.Chauffe), c.Chauffe);
    VitesseUtilisee = ValeurCurseur(PositionCurseur(m.VitesseDecoupe, c.Vitesse), c.Vitesse);
    SaigneeUtilisee = ValeurCurseur(PositionCurseur(m.SaigneeVD, c.Saignee), c.Saignee);
    SaigneeVsur2Utilisee = ValeurCurseur(PositionCurseur(m.SaigneeVDsur2, c.SaigneeVsur2), c.SaigneeVsur2);
}

void SelectionnerMatiere2D(int index, const CurseursMatiere& c, bool expert) {
    MettreEnUsage(index);
    const TypeMatiere& m = MatiereUtilisee;
    ChauffeUtilisee = ValeurCurseur(PositionCurseur(m.ChauffeDecoupe, c.Chauffe), c.Chauffe);
    // Outside the expert layout, the speed and kerf in use keep their previous values.
    if (!expert) return;
    VitesseUtilisee = ValeurCurseur(PositionVitesse2D(m.VitesseDecoupe, c.Vitesse), c.Vitesse);
    SaigneeUtilisee = ValeurCurseur(PositionCurseur(m.SaigneeVD, c.Saignee), c.Saignee);
}

}  // namespace korvane
