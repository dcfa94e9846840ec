/*
 * Edits the current machine's material base from the materials window: it checks new names, then
 * adds, replaces, deletes or imports materials, writing each change to the INI under the current
 * machine's name. Additions go at the end of MatieresMachine and return their index, so a list
 * position stays equal to an index. Deletion works on the INI and then reloads the whole base
 * through ChargerMatieres.
 */
#include "materials/gestion_matieres.h"

#include "core/gestion_ini.h"
#include "core/nombres.h"
#include "machine/etat.h"
#include "machine/noms.h"
#include "materials/charger_matieres.h"
#include "materials/etat.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"

namespace korvane {

namespace {

void MessagePaire(int entree, int boutons) {
    MsgBox(MessagesEtTitres[1][entree], boutons, MessagesEtTitres[2][entree]);
}

void Ecrire(const TypeMatiere& m) {
    EcrireMatiereINI(m.Nom, m.ChauffeDecoupe, m.VitesseDecoupe, m.SaigneeVD, m.SaigneeVDsur2, MachineCourante.Nom);
}

}  // namespace

ValeursMatiere ValeursEnUsage4Axes() {
    return {ChauffeUtilisee, VitesseUtilisee, SaigneeUtilisee, SaigneeVsur2Utilisee};
}

ValeursMatiere ValeursEnUsage2D(bool expert) {
    // In the expert layout the kerf at V/2 is twice the kerf at V (0.3 mm gives 0.6 mm); otherwise
    // only the heat comes from the sliders and the rest from the machine defaults.
    if (expert) return {ChauffeUtilisee, VitesseUtilisee, SaigneeUtilisee, 2 * SaigneeUtilisee};
    const TypeMachine& m = MachineCourante;
    return {ChauffeUtilisee, m.VitesseDecoupeParDefaut, m.SaigneeVDParDefaut, m.SaigneeVDsur2ParDefaut};
}

NomMatiere VerifierNomMatiere(std::string& nom) {
    if (!ValiderNom(nom)) return NomMatiere::Refuse;  // trims it first
    // Vide is reported only once ValiderNom has accepted the name and left it empty after
    // trimming.
    if (nom.empty()) return NomMatiere::Vide;
    if (!NomDansPageDeCode(nom)) return NomMatiere::Refuse;
    // Names differing only in letter case would share one INI section.
    if (NomMatiereDejaPris(nom)) return NomMatiere::Pris;
    return NomMatiere::Accepte;
}

std::string DemanderNomNouvelleMatiere() {
    std::string nom = InputBox(Messages[104], Titres[104], "");
    switch (VerifierNomMatiere(nom)) {
        case NomMatiere::Accepte: return nom;
        case NomMatiere::Pris: MessagePaire(18, vbOKOnly + vbCritical); break;
        case NomMatiere::Vide:
        case NomMatiere::Refuse: break;
    }
    // Every outcome other than Accepte returns an empty name; only Pris shows a message here.
    return {};
}

int AjouterMatiere(const std::string& nom, const ValeursMatiere& v) {
    MatieresMachine.push_back({nom, v.Chauffe, v.Vitesse, v.Saignee, v.SaigneeVsur2, MachineCourante.Nom});
    Ecrire(MatieresMachine[MatieresMachine.UBound()]);
    return MatieresMachine.UBound();
}

bool RemplacerMatiere(int index, const ValeursMatiere& v) {
    // Index 0, the default rebuilt from the machine table, is never replaced, nor is an index out
    // of range; false means nothing was written.
    if (index < 1 || index > MatieresMachine.UBound()) return false;
    TypeMatiere& m = MatieresMachine[index];
    m.ChauffeDecoupe = v.Chauffe;
    m.VitesseDecoupe = v.Vitesse;
    m.SaigneeVD = v.Saignee;
    m.SaigneeVDsur2 = v.SaigneeVsur2;
    Ecrire(m);
    return true;
}

bool SupprimerMatiereEnUsage() {
    if (MatiereUtilisee.Nom == NomMatiereParDefaut) {
        MessagePaire(19, vbOKOnly);
        return false;
    }
    if (MsgBox(MessagesEtTitres[1][20], vbYesNo, MessagesEtTitres[2][20]) != vbYes) return false;
    const std::string section = "Matiere_" + MatiereUtilisee.Nom;
    EffacerSectionINI(section);
    SupprimerLignesINI("[" + section + "]");
    // ChargerMatieres leaves MatiereUtilisee alone, so it is moved to the default here before the
    // reload drops the deleted entry.
    MatiereUtilisee = MatieresMachine[0];
    // The INI was just rewritten with its CR LF ends: the reload cannot meet
    // the bare line ends that make it refuse.
    (void)ChargerMatieres();
    return true;
}

bool ImportPossible() {
    // Element 0 of MatieresAutresMachines is always empty, so a UBound above 0 means at least one
    // material to import.
    if (MatieresAutresMachines.UBound() > 0) return true;
    MessagePaire(62, vbOKOnly + vbInformation);
    return false;
}

std::string TexteEntreeImport(const TypeMatiere& m) {
    return m.Nom + Messages[212] + m.Machine + "), " + NombreEnTexte(m.VitesseDecoupe) + "mm/s, " +
           NombreEnTexte(m.ChauffeDecoupe) + "%, S(V) " + NombreEnTexte(m.SaigneeVD) + "mm, S(V/2) " +
           NombreEnTexte(m.SaigneeVDsur2) + "mm";
}

std::vector<std::string> EntreesImport() {
    std::vector<std::string> e;
    // List entry k matches source k + 1 of ImporterMatiere.
    for (int j = 1; j <= MatieresAutresMachines.UBound(); ++j) e.push_back(TexteEntreeImport(MatieresAutresMachines[j]));
    return e;
}

IssueImport ImporterMatiere(int source, std::string nom, int& index) {
    switch (VerifierNomMatiere(nom)) {
        case NomMatiere::Vide: return IssueImport::SansNom;
        case NomMatiere::Refuse: return IssueImport::NomRefuse;
        case NomMatiere::Pris:
            // The name the dialog proposes, the source's own, always lands here.
            MsgBox(Messages[209], vbOKOnly + vbInformation, Titres[209]);
            return IssueImport::NomRefuse;
        case NomMatiere::Accepte: break;
    }
    // source is 1-based into MatieresAutresMachines; index is set only on Importee.
    if (source < 1 || source > MatieresAutresMachines.UBound()) return IssueImport::SansNom;

    TypeMatiere m = MatieresAutresMachines[source];
    m.Nom = nom;
    m.Machine = MachineCourante.Nom;
    const int16_t maxi = MachineCourante.ChauffeMaxiSur100;
    // A heat above the current machine's maximum is lowered to it: a source heat of 85 with a
    // maximum of 70 gives 70.
    if (m.ChauffeDecoupe > maxi) {
        MsgBox(Messages[210] + NombreEnTexte(m.ChauffeDecoupe) + Titres[210] + std::to_string(maxi) + "%).\r\n" +
                   Messages[211],
               vbOKOnly + vbInformation, Titres[211]);
        m.ChauffeDecoupe = maxi;
    }
    MatieresMachine.push_back(m);
    Ecrire(m);
    index = MatieresMachine.UBound();
    return IssueImport::Importee;
}

}  // namespace korvane
