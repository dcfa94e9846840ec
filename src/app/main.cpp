#include <QApplication>
#include <QLocale>

#include "core/import_profil.h"
#include "core/nombres.h"
#include "cutwindow4x/ui/frmD4X_Principale.h"
#include "design2d/ui/frmKorvane2D.h"
#include "design4x/edition_cpx.h"
#include "design4x/ui/frmCPX_Bloc.h"
#include "design4x/ui/frmCPX_Principale.h"
#include "design4x/ui/frmCPX_Sequences.h"
#include "machine/ui/frmParametresTables.h"
#include "materials/listes_matieres_4axes.h"
#include "platform/ui/qt/dialogues_qt.h"
#include "shell/ui/ConteneurKRVN.h"
#include "shell/ui/application_korvane.h"
#include "shell/ui/demarrage_programme.h"
#include "shell/ui/frmListeModifications.h"
#include "vectorisation/ui/frmVectorisation.h"

int main(int argc, char** argv) {
    // The pointer can only be placed by the program on X11: prefer it.
    korvane::PreparerPlateformeAffichage();
    // An exception escaping an event handler reaches the crash handler.
    korvane::ApplicationKorvane app(argc, argv);
    QApplication::setApplicationName("Korvane");
    // Message boxes, choosers, DoEvents and the keyboard state on Qt.
    korvane::InstallerServicesQt();
    // The user's decimal separator comes from the system locale, once.
    korvane::DefinirSeparateurDecimal(QLocale::system().decimalPoint().toStdString());
    // The windows the chooser opens install their openers; a mode without one
    // has its button disabled.
    korvane::InstallerConteneurKRVN();
    // The design window on the container's tab 0; its share of the settings
    // window goes in before the 2D window's, which forwards it.
    korvane::InstallerFenetreConceptionCPX();
    // The block window and the spar dialog behind the design window's openers.
    korvane::InstallerFenetresBlocEtLongeronsCPX();
    // The profile editing behind the design window's commands.
    korvane::InstallerEditionCPX();
    // The cutting window on tab 1. RemplirListeFichiersCPX of the design window
    // goes in its hook when it lands:
    //   korvane::DefinirRemplirListePluginsD4X([] { ...RemplirListeFichiersCPX(); });
    korvane::InstallerFenetreDecoupeD4X();
    // The cutting window's initialisation fills the design window's plug-in list.
    korvane::DefinirRemplirListePluginsD4X([] {
        if (auto* f = korvane::frmCPX_Principale::InstanceChargee()) f->RemplirListeFichiersCPX();
    });
    korvane::InstallerListeModifications();
    korvane::InstallerFenetre2D();
    korvane::InstallerFenetreVectorisation();
    korvane::InstallerFenetreParametresTables();
    korvane::InstallerFenetreSequencesCPX(korvane::FenetreSequencesCPXQt());
    korvane::BrancherServicesMatieres();
    // One instance, the start-up, then the mode chooser.
    if (!korvane::DemarrerKorvane()) return 0;
    return app.exec();
}
