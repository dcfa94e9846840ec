/*
 * Builds what the start-up window shows of the board detection and sets TableTrouveeDansQTR5X. The
 * outcomes are an absent board, memories holding no table with the machine's name, same-name
 * memories with other parameters, or a matching memory whose activation the board accepted or
 * refused.
 */
#include "shell/detection.h"

#include "machine/etat.h"
#include "machine/lien_qtr5x.h"
#include "machine/memoires_qtr5x.h"
#include "messages/adresses.h"
#include "messages/messages.h"
#include "platform/board/board.h"
#include "platform/ui/dialogues.h"

namespace korvane {

AffichageDetection AffichageSplashEtTestsQTR5X() {
    AffichageDetection a;
    // Cleared before the detection and read right after it, so the presence tested is the one the
    // detection call reports.
    InterfaceQTR5XPresente = false;
    ResultatQTR5X = 1;
    a.DerniereMachine = MachineCourante.Nom;

    const int32_t statut = DetecterTableDansQTR5X();
    // Without the board the memories stay hidden and motion stays disabled.
    if (!InterfaceQTR5XPresente) {
        a.Detection = Messages[247];
        a.VerdictVisible = true;
        a.Verdict = Titres[247];
        TableTrouveeDansQTR5X = false;
        return a;
    }
    a.Detection = Messages[248];
    a.CouleurDetection = CouleurVerteDetection;
    a.MemoiresVisibles = true;
    for (int i = 0; i < 3; ++i) a.NomsMemoires[i] = TablesQTR5X[i].Nom;

    bool memeNom = false;
    // Example: memories 0 and 2 bear the machine's name and only 2 matches. Memory 0 gets a tick,
    // a link and a cross, memory 2 a tick and a link, and Titres[248] is replaced by Titres[249]
    // below.
    for (int i = 0; i < 3; ++i) {
        if (TablesQTR5X[i].Nom != MachineCourante.Nom) continue;
        memeNom = true;
        a.Cochees[i] = true;
        a.Liens[i] = true;
        // The memory the detection chose (or tried to activate) ends the loop.
        if (TableCorrespondAMemoireQTR5X(MachineCourante, TablesQTR5X[i])) {
            // The status is looked at only once a matching memory is found.
            if (statut != QTR5X_OK) {
                MsgBox(std::string("Erreur de réponse de l'interface lors du chargement de la table en RAM ") +
                           "dans la procédure AffichageSplashEtTestsQTR5X de la feuille frmSplashScreen\r\n" +
                           "Contactez l'auteur du logiciel en lui donnant les informations ci-dessus (mail de "
                           "contact : " +
                           std::string(AdresseCourrielSupport) + ").",
                       vbOKOnly, "");
                // The table is in the board but not active: motion stays disabled.
                a.VerdictVisible = true;
                a.Verdict = Titres[247];
                a.CouleurVerdict = CouleurRougeDetection;
                TableTrouveeDansQTR5X = false;
                return a;
            }
            a.Resultat = true;
            break;
        }
        a.Croix[i] = true;
        a.VerdictVisible = true;
        a.Verdict = Titres[248];
    }
    if (!memeNom) {
        a.VerdictVisible = true;
        a.Verdict = Messages[249];
    }
    if (a.Resultat) {
        a.VerdictVisible = true;
        a.Verdict = Titres[249];
        a.CouleurVerdict = CouleurVerteDetection;
    }
    TableTrouveeDansQTR5X = a.Resultat;
    return a;
}

}  // namespace korvane
