#pragma once
// The dialogs seam. Logic shows messages and asks for files through these
// functions; the program wires them to Qt (platform/ui/qt), tests to a
// scripted fake that records every text shown.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace korvane {

// Buttons and icons, combined by addition as the message boxes take them.
enum : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

// Answers.
enum : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// A file chooser request: title, starting folder, filter ("DXF (*.dxf)|*.dxf|All (*.*)|*.*"),
// proposed file name. The answer is the chosen path, or "" when cancelled.
// An open chooser with plusieurs lets several files of one folder be chosen:
// one file still gives its full path; several give the folder, then each
// bare file name, separated by NUL characters.
struct DemandeFichier {
    std::string titre;
    std::string dossierInitial;
    std::string filtre;
    std::string nomFichier;
    bool plusieurs = false;
    // The filter shown first (1-based), and where a save chooser writes the
    // filter the answer was given under (1-based), when asked.
    int filtreInitial = 1;
    int* filtreChoisi = nullptr;
    // A save chooser gives a name typed without an extension the one of the
    // filter shown; false returns it as typed.
    bool extensionParDefaut = true;
};

class Dialogues {
public:
    virtual ~Dialogues() = default;
    virtual int MsgBox(const std::string& prompt, int boutons, const std::string& titre) = 0;
    // A message that needs no answer, said while a run goes on: the box is
    // shown and the call returns at once, so the loop that called it keeps
    // running while the box stays up, until the user closes it. One such box
    // at a time: said again while it is still shown, it comes back to the front.
    virtual void MsgBoxSansAttendre(const std::string& prompt, int boutons, const std::string& titre) = 0;
    // Returns the text typed, or "" when cancelled.
    virtual std::string InputBox(const std::string& prompt, const std::string& titre,
                                 const std::string& defaut) = 0;
    virtual std::string ChoisirFichierOuvrir(const DemandeFichier& d) = 0;
    virtual std::string ChoisirFichierEnregistrer(const DemandeFichier& d) = 0;
    // Folder picker opening on dossierInitial; "" when cancelled.
    virtual std::string ChoisirDossierDialogue(const std::string& dossierInitial,
                                               const std::string& titre) = 0;
    // Colour chooser opening on couleurInitiale, without custom colours:
    // the colour chosen (0x00BBGGRR), or -1 when cancelled.
    virtual int32_t ChoisirCouleur(int32_t couleurInitiale) = 0;
};

// The dialogs in use. Never null: until the program installs its own, a
// scripted fake that answers the default button (vbOK / vbYes) is in place.
Dialogues& dialogues();
// Installs d (not owned) and returns the previous one; nullptr restores the fake.
Dialogues* InstallerDialogues(Dialogues* d);

// The modal boxes shown so far (message and input boxes, choosers), whichever
// dialogs are installed: each one counts its box as it comes up. A gesture
// that such a box interrupts compares the count before and after (a key held
// down, whose repeats and release the box takes).
uint64_t BoitesModalesMontrees();

// A modal box of the dialogs, from the moment it comes up to the moment it has
// gone: every dialogs implementation holds one for the life of each box. It
// counts the box, and tells the windowing layer, which ends the presses of the
// mouse under way (see InstallerSuiviBoitesModales).
class BoiteModale {
public:
    BoiteModale();
    ~BoiteModale();
    BoiteModale(const BoiteModale&) = delete;
    BoiteModale& operator=(const BoiteModale&) = delete;
};

// Called as each modal box comes up and once it has gone (boxes shown from
// within a box nest). One listener: the windowing layer; nullptr for none.
void InstallerSuiviBoitesModales(void (*venue)(), void (*depart)());

// Short forms of the calls the logic makes most.
int MsgBox(const std::string& prompt, int boutons = vbOKOnly, const std::string& titre = "");
void MsgBoxSansAttendre(const std::string& prompt, int boutons = vbOKOnly + vbInformation,
                        const std::string& titre = "");
std::string InputBox(const std::string& prompt, const std::string& titre = "",
                     const std::string& defaut = "");

// The scripted fake: answers are taken from the queues in order (when a queue is
// empty: the first button of the box, "" for choosers and input boxes), and every
// box shown is recorded.
class DialoguesScriptes : public Dialogues {
public:
    struct Boite {
        std::string prompt;
        int boutons;
        std::string titre;
        bool sansAttendre = false;  // shown by MsgBoxSansAttendre
    };
    std::vector<Boite> boites;            // every MsgBox shown, in order
    std::vector<int> reponses;            // next MsgBox answers (front first)
    std::vector<std::string> saisies;     // next InputBox answers
    std::vector<std::string> fichiers;    // next file/folder chooser answers
    std::vector<DemandeFichier> demandes; // every chooser request
    std::vector<int32_t> couleurs;        // next colour chooser answers (-1 = Cancel)
    std::vector<int32_t> demandesCouleur; // the starting colour of every colour chooser
    std::vector<int> filtres;             // filters of the next save answers (else the initial one)
    // Called when a MsgBox is shown, before its answer is taken (a test can
    // act then): the box holds its caller as long as this takes.
    std::function<void(const Boite&)> surBoite;

    int MsgBox(const std::string& prompt, int boutons, const std::string& titre) override;
    // Recorded among the boxes, and nothing else: no answer is taken and
    // surBoite is not called, as the box holds nobody.
    void MsgBoxSansAttendre(const std::string& prompt, int boutons, const std::string& titre) override;
    std::string InputBox(const std::string& prompt, const std::string& titre,
                         const std::string& defaut) override;
    std::string ChoisirFichierOuvrir(const DemandeFichier& d) override;
    std::string ChoisirFichierEnregistrer(const DemandeFichier& d) override;
    std::string ChoisirDossierDialogue(const std::string& dossierInitial,
                                       const std::string& titre) override;
    // An empty queue answers OK on the starting colour.
    int32_t ChoisirCouleur(int32_t couleurInitiale) override;
    void Effacer();
};

// Installs a fresh scripted fake for the lifetime of the object (tests).
class DialoguesDeTest {
public:
    DialoguesDeTest() { precedent_ = InstallerDialogues(&fake); }
    ~DialoguesDeTest() { InstallerDialogues(precedent_); }
    DialoguesScriptes fake;
    DialoguesScriptes* operator->() { return &fake; }

private:
    Dialogues* precedent_;
};

}  // namespace korvane
