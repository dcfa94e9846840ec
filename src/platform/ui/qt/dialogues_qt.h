#pragma once
// The Qt side of the dialogs and events seams.

#include <QMessageBox>
#include <QStringList>

#include "platform/ui/dialogues.h"

namespace korvane {

// Message boxes, input box and file/folder choosers on Qt Widgets. Each box is
// modal to the active window, but the one of MsgBoxSansAttendre: that box is
// not modal (the window under it keeps its STOP button) and goes once closed.
class DialoguesQt : public Dialogues {
public:
    int MsgBox(const std::string& prompt, int boutons, const std::string& titre) override;
    void MsgBoxSansAttendre(const std::string& prompt, int boutons, const std::string& titre) override;
    std::string InputBox(const std::string& prompt, const std::string& titre,
                         const std::string& defaut) override;
    std::string ChoisirFichierOuvrir(const DemandeFichier& d) override;
    std::string ChoisirFichierEnregistrer(const DemandeFichier& d) override;
    std::string ChoisirDossierDialogue(const std::string& dossierInitial,
                                       const std::string& titre) override;
    int32_t ChoisirCouleur(int32_t couleurInitiale) override;
};

// The width a window needs to show its whole title in its title bar: the text
// in the bold application font, with room for the frame's icon and buttons.
// Message and input boxes are at least that wide.
inline constexpr int kLargeurCadreTitre = 4 * 28 + 16;
int LargeurPourTitre(const QString& titre);

// Builds the message box that MsgBox shows (buttons, icon, default and escape
// buttons), so it can be checked without showing it.
void PreparerBoiteMessage(QMessageBox& boite, const std::string& prompt, int boutons, const std::string& titre);
// The box of MsgBoxSansAttendre while it is shown, else nullptr.
QMessageBox* BoiteSansAttendreAffichee();
// The answer (vbOK, vbYes, ...) for the button a box was closed with.
int ReponseBoiteMessage(const QMessageBox& boite);

// The answer of an open chooser for several files (see DemandeFichier): one
// path as it is; several as their folder, then the bare names, NUL-separated.
std::string ReponseChoixMultiple(const QStringList& chemins);

// "DXF (*.dxf)|*.dxf|Tous (*.*)|*.*" -> "DXF (*.dxf);;Tous (*.*)".
QString FiltreQt(const std::string& filtre);

// Before QApplication exists: prefers the X11 platform when both a Wayland and
// an X11 display are available (the pointer can only be placed on X11), unless
// the user chose a platform.
void PreparerPlateformeAffichage();

// Installs the Qt dialogs, DoEvents on Qt's event processing, and the keyboard
// tracking. Called once by the program's main, after QApplication exists.
void InstallerServicesQt();

// Qt's own texts (the choosers' and the message boxes' buttons) in the
// program's language: French unless anglais. Without Qt's translations
// installed they stay in English.
void TraduireTextesQt(bool anglais);

}  // namespace korvane
