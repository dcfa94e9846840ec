// The 4-axis design window's roads for a 2D project and for a drawing of
// several polylines: the project converted into a 4-axis design, then the
// same input imported as a profile, as a 2D project and as a DXF, through the
// sequence editor's list building (its bound first, as the editor's import
// refuses a larger drawing), every sequence appended and handed back.
#include <algorithm>
#include <string>
#include <vector>

#include "commun.h"
#include "core/apercu.h"
#include "core/etat.h"
#include "core/import_profil.h"
#include "design4x/etat.h"
#include "design4x/projets_cpx.h"
#include "design4x/sequences_etat.h"
#include "design4x/sequences_listes.h"
#include "design4x/sequences_pointeur.h"

namespace {

using namespace korvane;

// Below the editor's own bound: under the sanitizers the lists of that many
// polylines take longer than the fuzzer allows one input. A larger drawing
// takes the editor's refusal.
constexpr int32_t SequencesMaxi = std::min<int32_t>(MaxSequencesEditeur, 20000);

// The editor without its window: its refusal of a drawing beyond the bound,
// then what its opening and an OK with every sequence selected do to the
// lists.
class EditeurSansFenetre : public InterfaceFenetreSequencesCPX {
public:
    void MontrerModal() override {
        if (NombreSequencesBrutes() > SequencesMaxi) {
            std::vector<TypePointImport>().swap(PointsBruts.donnees());
            PointsBruts.ReDim(0);
            return;
        }
        EtatSequencesCPX e;
        ChargerEtatSequences(e, 10500, 4500, 10500, 5100);
        ConstruireSequencesCPX(e);
        SelectionnerTout(e.SequencesInitiales, e.NbSequencesInitiales, true);
        AjouterSequencesSelectionnees(e);
        RenvoyerSequencesFinales(e);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, std::size_t taille) {
    using namespace korvane;
    fuzz::Reinitialiser();
    ReinitialiserEtatDesign4X();
    static EditeurSansFenetre editeur;
    const std::string projet = fuzz::Ecrire(donnees, taille, "entree.kvx");
    ConvertirProjet2DEn4Axes(projet);


    InstallerFenetreSequencesCPX(&editeur);
    TypeProjetApercu = "2D";
    ImporterProfilCPX("E", projet);
    ImporterProfilCPX("S", fuzz::Ecrire(donnees, taille, "entree.dxf"));
    return 0;
}
