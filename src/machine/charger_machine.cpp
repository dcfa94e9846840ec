/*
 * Loads the current machine's definition. ChargerMachine sets the fixed board parameters first,
 * then reads the INI section "Machine_" + name when AppliquerTablePredefinie returns false. The
 * reader checks every numeric key against its field's range and stops at the first value that does
 * not fit. Impossible values are replaced, in memory and in the file, after a waiting box. The
 * derived fields (output codes, micro steps per turn, origin steps, PWM maximum, useful spacing)
 * are computed as soon as their inputs are read. ComparerMachine checks only the fields compared
 * against the board.
 */
#include "machine/charger_machine.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "core/arrondi.h"
#include "core/gestion_ini.h"
#include "core/nombres.h"
#include "machine/etat.h"
#include "machine/table_carte.h"
#include "machine/tables_predefinies.h"
#include "messages/adresses.h"
#include "platform/ui/dialogues.h"

namespace korvane {

namespace {

// Reads the keys of one machine section. Once a value does not fit its field
// the reader stops: every later call leaves its field alone, so the record
// keeps what was read before the failing key.
class LecteurTable {
public:
    explicit LecteurTable(std::string section) : section_(std::move(section)) {}

    bool ok() const { return ok_; }
    const std::string& section() const { return section_; }

    // A value beyond float's range, such as 1e39, fails the reader instead of becoming infinity.
    void reel(const char* cle, float& champ) {
        double v;
        if (!nombre(cle, v)) return;
        if (std::fabs(v) > std::numeric_limits<float>::max()) return echouer();
        champ = static_cast<float>(v);
    }
    // The value is rounded with ArrondiPair before the range check. The check is written as a
    // negation, so anything not within 0..255 fails: 256 fails, while 254.6 stores 255.
    void octet(const char* cle, uint8_t& champ) {
        double v;
        if (!nombre(cle, v)) return;
        const double r = ArrondiPair(v);
        if (!(r >= 0 && r <= 255)) return echouer();
        champ = static_cast<uint8_t>(r);
    }
    // CIntOpt gives no value when the number does not fit 16 bits, and stocker16 then fails the
    // reader.
    void entier16(const char* cle, int16_t& champ) {
        double v;
        if (!nombre(cle, v)) return;
        stocker16(CIntOpt(v), champ);
    }
    void entier32(const char* cle, int32_t& champ) {
        double v;
        if (!nombre(cle, v)) return;
        auto r = CLngOpt(v);
        if (!r) return echouer();
        champ = *r;
    }
    // Heat limit: the whole number below.
    void entier16Plancher(const char* cle, int16_t& champ) {
        double v;
        if (!nombre(cle, v)) return;
        stocker16(CIntOpt(Int(v)), champ);
    }
    // True only for exactly 1.
    void drapeau(const char* cle, bool& champ) {
        double v;
        if (!nombre(cle, v)) return;
        champ = v == 1.0;
    }
    // Signal inversions: rounded to a 16-bit integer first.
    void drapeauInversion(const char* cle, bool& champ) {
        double v;
        if (!nombre(cle, v)) return;
        auto r = CIntOpt(v);
        if (!r) return echouer();
        champ = *r == 1;
    }
    // Text is not checked, so it never fails the reader. It is skipped once an earlier key has
    // failed.
    void texte(const char* cle, std::string& champ, const char* defaut) {
        if (!ok_) return;
        champ = LireINI(section_, cle, defaut);
    }
    // Public because the PWM computation passes an empty result here to fail the reader.
    void stocker16(std::optional<int16_t> r, int16_t& champ) {
        if (!ok_) return;
        if (!r) return echouer();
        champ = *r;
    }
    void echouer() { ok_ = false; }

private:
    // Returns false only after a failure, which turns every reading method into a no-op from then
    // on.
    bool nombre(const char* cle, double& v) {
        if (!ok_) return false;
        v = ValeurNombre(NormaliserNombre(LireINI(section_, cle, "")));
        return true;
    }

    std::string section_;
    bool ok_ = true;
};

// Shows the repair, then writes the replacement into the key.
void Reparer(const std::string& section, const char* cle, const std::string& ecrit,
             const std::string& titre, const std::string& message) {
    // The box waits before the key is written; each caller then sets the field in memory.
    MsgBox(message, vbOKOnly + vbInformation, titre);
    EcrireINI(section, cle, ecrit);
}

std::string MessageCalcul(const char* cle, const std::string& valeur) {
    return std::string(cle) + " modifiée à " + valeur +
           " dans Korvane.ini pour éviter les erreurs de calcul.";
}

// A zero value (exactly) is impossible.
void ReparerZero(const LecteurTable& l, const char* cle, float& champ, float remplacement,
                 const char* ecrit, const char* valeurMessage) {
    // Only an exact zero is repaired. VitesseDecoupeParDefaut=0, for example, shows a box, writes
    // "4.0" to the file and stores 4.
    if (!l.ok() || champ != 0.0f) return;
    Reparer(l.section(), cle, ecrit, std::string(cle) + "=0, valeur impossible",
            MessageCalcul(cle, valeurMessage));
    champ = remplacement;
}

// A travel of zero or less would stop or reverse the hand moves computed from it.
void ReparerCourse(const LecteurTable& l, const char* cle, int32_t& champ, int32_t remplacement,
                   const char* ecrit) {
    // CourseX=-5, for example, is titled "CourseX=-5, valeur impossible"; the file gets "300.0"
    // and the field 300.
    if (!l.ok() || champ > 0) return;
    const std::string valeur = std::to_string(remplacement);
    Reparer(l.section(), cle, ecrit, std::string(cle) + "=" + std::to_string(champ) + ", valeur impossible",
            MessageCalcul(cle, valeur));
    champ = remplacement;
}

// One signal: its inversion flag, then its output number, then its output code.
// The code is the axis number, plus 128 for a step signal, plus 64 when the
// signal is inverted, whatever output carries it: SortieDirX1 3 with its
// inversion puts 65 at output 3.
void LireSortie(LecteurTable& l, TypeMachine& m, const char* cleInv, bool& inv, const char* cleSortie,
                uint8_t& sortie, Axe axe, bool step) {
    // The inversion is read first because the output code depends on it.
    l.drapeauInversion(cleInv, inv);
    l.octet(cleSortie, sortie);
    if (!l.ok()) return;
    // Outputs 1..10 use slots 0..9; 0 leaves the signal unassigned and 11..255 are accepted but
    // give no code. A later signal on the same output overwrites an earlier one, so the call order
    // decides.
    if (sortie > 0 && sortie < 11) {
        m.CodeDefinitionSortie[sortie - 1] = static_cast<uint8_t>(
            NumeroAxeSortie(axe) + (step ? CodeSortieStep : 0) + (inv ? CodeSortieInverse : 0));
    }
}

double PasDepuisOrigine(int16_t microPasParTour, float mmToOrigine, float mmParTour) {
    if (mmParTour == 0.0f) return 0;
    return ArrondiPair(static_cast<double>(microPasParTour) * mmToOrigine / mmParTour);
}

std::string MessageOrigineEnHaut(const std::string& nom) {
    return std::string("A partir de la version 4.1.15, Korvane n'accepte plus les machines avec une origine en "
                       "haut (comme la Trimora2D+).\n") +
           "Le paramètre n'est d'ailleurs plus disponible dans la fenêtre de paramétrage.\n" +
           "La machine " + nom + " est enregistrée avec l'origine en haut dans le fichier Korvane.ini.\n" +
           "Ce paramètre va être modifié dans Korvane.ini pour éviter le présent message, mais la machine ne "
           "sera plus utilisable dans Korvane avec l'origine en haut.\n" +
           "Pour utiliser une machine avec l'origine en haut, il faut utiliser le logiciel Korvane2D" +
           "(gratuit sur " + std::string(SiteWebFrancais) + ").";
}

// Reads the section in the order of its keys; false at the first value that
// does not fit.
bool LireTableINI(TypeMachine& m, const std::string& nom) {
    LecteurTable l("Machine_" + nom);

    // The signals are cleared first, so an output not read or not named in this section carries no
    // code.
    m.CodeDefinitionSortie.fill(0);
    m.SortieDirX1 = m.SortieDirY1 = m.SortieDirX2 = m.SortieDirY2 = m.SortieDirA = 0;
    m.SortieStepX1 = m.SortieStepY1 = m.SortieStepX2 = m.SortieStepY2 = m.SortieStepA = 0;
    m.InvSignalSortieDirX1 = m.InvSignalSortieDirY1 = m.InvSignalSortieDirX2 = m.InvSignalSortieDirY2 =
        m.InvSignalSortieDirA = false;
    m.InvSignalSortieStepX1 = m.InvSignalSortieStepY1 = m.InvSignalSortieStepX2 = m.InvSignalSortieStepY2 =
        m.InvSignalSortieStepA = false;

    LireSortie(l, m, "InvSignalSortieDirX1", m.InvSignalSortieDirX1, "SortieDirX1", m.SortieDirX1, AxeX1, false);
    LireSortie(l, m, "InvSignalSortieDirX2", m.InvSignalSortieDirX2, "SortieDirX2", m.SortieDirX2, AxeX2, false);
    LireSortie(l, m, "InvSignalSortieDirY1", m.InvSignalSortieDirY1, "SortieDirY1", m.SortieDirY1, AxeY1, false);
    LireSortie(l, m, "InvSignalSortieDirY2", m.InvSignalSortieDirY2, "SortieDirY2", m.SortieDirY2, AxeY2, false);
    LireSortie(l, m, "InvSignalSortieDirA", m.InvSignalSortieDirA, "SortieDirA", m.SortieDirA, AxeA, false);
    LireSortie(l, m, "InvSignalSortieStepX1", m.InvSignalSortieStepX1, "SortieStepX1", m.SortieStepX1, AxeX1, true);
    LireSortie(l, m, "InvSignalSortieStepX2", m.InvSignalSortieStepX2, "SortieStepX2", m.SortieStepX2, AxeX2, true);
    LireSortie(l, m, "InvSignalSortieStepY1", m.InvSignalSortieStepY1, "SortieStepY1", m.SortieStepY1, AxeY1, true);
    LireSortie(l, m, "InvSignalSortieStepY2", m.InvSignalSortieStepY2, "SortieStepY2", m.SortieStepY2, AxeY2, true);
    LireSortie(l, m, "InvSignalSortieStepA", m.InvSignalSortieStepA, "SortieStepA", m.SortieStepA, AxeA, true);

    l.reel("PasParTourMoteurX1", m.PasParTourMoteurX1);
    l.reel("PasParTourMoteurY1", m.PasParTourMoteurY1);
    l.reel("PasParTourMoteurX2", m.PasParTourMoteurX2);
    l.reel("PasParTourMoteurY2", m.PasParTourMoteurY2);
    l.reel("PasParTourMoteurA", m.PasParTourMoteurA);
    l.entier16("MicroPasX1", m.MicroPasX1);
    l.entier16("MicroPasY1", m.MicroPasY1);
    l.entier16("MicroPasX2", m.MicroPasX2);
    l.entier16("MicroPasY2", m.MicroPasY2);
    l.entier16("MicroPasA", m.MicroPasA);
    // Computed as soon as both counts are read. It fails the reader when a product does not fit 16
    // bits.
    if (l.ok() && !CalculerMicroPasParTour(m)) l.echouer();

    l.reel("MmParTourX1", m.MmParTourX1);
    l.reel("MmParTourY1", m.MmParTourY1);
    l.reel("MmParTourX2", m.MmParTourX2);
    l.reel("MmParTourY2", m.MmParTourY2);
    l.reel("DegParTourA", m.DegParTourA);
    l.drapeau("InversionSignalOnOffMoteurs", m.InversionSignalOnOffMoteurs);
    l.reel("VmaxSansAccXY", m.VmaxSansAccXY);
    l.reel("VmaxAvecAccXY", m.VmaxAvecAccXY);
    l.reel("OmegaMaxSansAccA", m.OmegaMaxSansAccA);
    l.reel("OmegaMaxAvecAccA", m.OmegaMaxAvecAccA);
    l.octet("PenteAcceleration", m.PenteAcceleration);
    l.entier32("FrequenceInterpolateur", m.FrequenceInterpolateur);
    l.entier16Plancher("ChauffeMaxiSur100", m.ChauffeMaxiSur100);
    // With ChauffeMaxiSur100=80, 80*255=20400 fits, and 20400/100 gives PWMmaxi0to255=204.
    if (l.ok()) {
        // The product is a 16-bit integer: above 128 % it does not fit.
        auto produit = CIntOpt(static_cast<double>(m.ChauffeMaxiSur100) * 255);
        l.stocker16(produit ? CIntOpt(*produit / 100.0) : std::nullopt, m.PWMmaxi0to255);
    }
    l.drapeau("AutoMoteursOff", m.AutoMoteursOff);
    l.octet("DelaiAutoMoteursOff", m.DelaiAutoMoteursOff);

    l.texte("NomAxeGcodeX1", m.NomAxeGcodeX1, "X");
    l.texte("NomAxeGcodeX2", m.NomAxeGcodeX2, "A");
    l.texte("NomAxeGcodeY1", m.NomAxeGcodeY1, "Y");
    l.texte("NomAxeGcodeY2", m.NomAxeGcodeY2, "Z");

    // Each travel is repaired right after it is read, before the next key.
    l.entier32("CourseX", m.CourseX);
    ReparerCourse(l, "CourseX", m.CourseX, 300, "300.0");
    l.entier32("CourseY", m.CourseY);
    ReparerCourse(l, "CourseY", m.CourseY, 200, "200.0");
    l.drapeau("OrigineEnHaut", m.OrigineEnHaut);
    // A top origin is repaired in the file with its box; in memory it is cleared either way.
    if (l.ok()) {
        if (m.OrigineEnHaut)
            Reparer(l.section(), "OrigineEnHaut", "0", "Machine avec origine en haut", MessageOrigineEnHaut(nom));
        m.OrigineEnHaut = false;
    }
    l.drapeau("TenirCompteEpaisseurPlateauRotatif", m.TenirCompteEpaisseurPlateauRotatif);
    l.reel("MargeFilPlateau", m.MargeFilPlateau);
    l.reel("MargeFilBloc", m.MargeFilBloc);
    l.reel("MargeOrigineBloc", m.MargeOrigineBloc);
    l.entier16("TempoChauffe", m.TempoChauffe);
    // A heating delay below 1 is raised to 1 in memory only; the file is not written.
    if (l.ok() && m.TempoChauffe < 1) m.TempoChauffe = 1;
    l.reel("VitesseDecoupeParDefaut", m.VitesseDecoupeParDefaut);
    ReparerZero(l, "VitesseDecoupeParDefaut", m.VitesseDecoupeParDefaut, 4, "4.0", "4");
    l.entier16("ChauffeParDefaut", m.ChauffeParDefaut);
    l.reel("SaigneeVDParDefaut", m.SaigneeVDParDefaut);
    l.reel("SaigneeVDsur2ParDefaut", m.SaigneeVDsur2ParDefaut);
    l.reel("VitesseRapide", m.VitesseRapide);
    ReparerZero(l, "VitesseRapide", m.VitesseRapide, 8, "8.0", "8");
    l.reel("EcartementY1Y2", m.EcartementY1Y2);
    ReparerZero(l, "EcartementY1Y2", m.EcartementY1Y2, 500, "500.0", "500");
    l.reel("EcartementY1Plateau", m.EcartementY1Plateau);
    l.reel("EcartementPlateauY2", m.EcartementPlateauY2);
    // For example, 500 between Y1 and Y2, less 20 and 30 to the plate, leaves 450 of useful
    // spacing.
    if (l.ok()) m.EcartementUtile = m.EcartementY1Y2 - m.EcartementY1Plateau - m.EcartementPlateauY2;
    l.reel("LongueurMaxiFil", m.LongueurMaxiFil);
    // EcartementY1Y2 has already been repaired from zero, so the replacement is never zero.
    if (l.ok() && m.LongueurMaxiFil == 0.0f) {
        Reparer(l.section(), "LongueurMaxiFil", FormatFichier(m.EcartementY1Y2, "#####0.0#"),
                "LongueurMaxiFil=0, valeur impossible",
                MessageCalcul("LongueurMaxiFil", "la valeur EcartementY1Y2"));
        m.LongueurMaxiFil = m.EcartementY1Y2;
    }

    // The origin is never at the top after a load, so the parking distance is always read.
    l.reel("DistanceRangementFilSousOrigine", m.DistanceRangementFilSousOrigine);
    l.reel("DistanceOrigineAxePlateauRotatif", m.DistanceOrigineAxePlateauRotatif);
    l.reel("DistanceX1AxePlateauRotatif", m.DistanceX1AxePlateauRotatif);
    l.reel("HauteurPlateauRotatif", m.HauteurPlateauRotatif);
    l.entier16("ChauffeNettoyage", m.ChauffeNettoyage);
    l.entier16("DecalageNettoyage", m.DecalageNettoyage);
    l.entier16("AttenteNettoyage", m.AttenteNettoyage);
    l.drapeau("SwitchsActifs", m.SwitchsActifs);
    l.drapeau("OrigineAutomatique", m.OrigineAutomatique);

    l.reel("MmToOrigineX1", m.MmToOrigineX1);
    l.reel("MmToOrigineX2", m.MmToOrigineX2);
    l.reel("MmToOrigineY1", m.MmToOrigineY1);
    l.reel("MmToOrigineY2", m.MmToOrigineY2);
    // Needs MicroPasParTour and the pitches, both read above.
    if (l.ok()) CalculerPasOrigine(m);
    l.drapeau("ActiverRangementAuto", m.ActiverRangementAuto);
    l.entier32("RangementSuivantX", m.RangementSuivantX);
    l.entier32("RangementSuivantY", m.RangementSuivantY);
    // After a failure the record keeps what was read before the failing key.
    return l.ok();
}

}  // namespace

// Only the four wire axes get origin steps; A is left as it is.
void CalculerPasOrigine(TypeMachine& m) {
    m.PasOrigine[AxeX1] = PasDepuisOrigine(m.MicroPasParTour[AxeX1], m.MmToOrigineX1, m.MmParTourX1);
    m.PasOrigine[AxeY1] = PasDepuisOrigine(m.MicroPasParTour[AxeY1], m.MmToOrigineY1, m.MmParTourY1);
    m.PasOrigine[AxeX2] = PasDepuisOrigine(m.MicroPasParTour[AxeX2], m.MmToOrigineX2, m.MmParTourX2);
    m.PasOrigine[AxeY2] = PasDepuisOrigine(m.MicroPasParTour[AxeY2], m.MmToOrigineY2, m.MmParTourY2);
}

// Products are computed in float and stored in axis order. At the first product that does not fit
// 16 bits it returns false, with the earlier axes already written; for example, 200 steps times 16
// micro steps stores 3200.
bool CalculerMicroPasParTour(TypeMachine& m) {
    const int16_t micro[5] = {m.MicroPasX1, m.MicroPasY1, m.MicroPasX2, m.MicroPasY2, m.MicroPasA};
    const float pas[5] = {m.PasParTourMoteurX1, m.PasParTourMoteurY1, m.PasParTourMoteurX2,
                          m.PasParTourMoteurY2, m.PasParTourMoteurA};
    for (int a = 0; a < 5; ++a) {
        const float produit = static_cast<float>(micro[a]) * pas[a];
        auto r = CIntOpt(produit);
        if (!r) return false;
        m.MicroPasParTour[a] = *r;
    }
    return true;
}

// Writes MachineCourante directly. The fixed board parameters and OrientationX are set before
// either source is read, so a definition that does not set them keeps these. On failure the partly
// written record stays, TableCouranteChangee is not called, and -100 is returned.
int16_t ChargerMachine(const std::string& nom) {
    TypeMachine& m = MachineCourante;
    m.ParametresFixesCarte = ParametresFixesCarteTable;
    m.OrientationX = 0;
    if (!AppliquerTablePredefinie(m, nom) && !LireTableINI(m, nom)) {
        MsgBox("Problème : impossible de charger la table " + nom + "\n" + "Merci de remonter le problème à " +
                   std::string(AdresseCourrielSupport),
               vbOKOnly + vbCritical, "");
        return -100;
    }
    TableCouranteChangee();
    return 1;
}

// Compares only the output codes, interpolator frequency, acceleration slope, PWM maximum, auto
// motor off and its delay, switches, X orientation and the on/off signal inversion. Travels,
// speeds and distances are not compared.
bool ComparerMachine(const TypeMachine& tableINI, const TypeMachine& tableCarte) {
    const TypeMachine& a = tableINI;
    const TypeMachine& b = tableCarte;
    return a.CodeDefinitionSortie == b.CodeDefinitionSortie &&
           a.FrequenceInterpolateur == b.FrequenceInterpolateur &&
           a.PenteAcceleration == b.PenteAcceleration && a.PWMmaxi0to255 == b.PWMmaxi0to255 &&
           a.AutoMoteursOff == b.AutoMoteursOff && a.DelaiAutoMoteursOff == b.DelaiAutoMoteursOff &&
           a.SwitchsActifs == b.SwitchsActifs && a.OrientationX == b.OrientationX &&
           a.InversionSignalOnOffMoteurs == b.InversionSignalOnOffMoteurs;
}

}  // namespace korvane
