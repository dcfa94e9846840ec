#pragma once
// The material panel of the 2D window: the handlers of its material list, its
// four management buttons and its speed and kerf sliders, bound by name to the
// controls the 2D window creates (comboMatieres, cmdGestionMatiere_0..3,
// hscChauffeDecoupe, hscVitesseBDD, hscVitesseManuel, lblVitesseDecoupe,
// hscSaigneeBDD, lblValeurSaignee), with the list filler and the slider
// initialisers the window and the table saving call.
//
// A material stands for its heat in the normal layout; in the expert layout it
// also gives the speed and the kerf. The heat slider's own Change (the value in
// use, its label, the other heat sliders) stays the window's.

#include <QAbstractSlider>
#include <QComboBox>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QPushButton>

#include <array>
#include <cstdint>
#include <functional>

namespace korvane {

// What the panel reads of the program's settings (kept by the shell, above
// this folder): the interface mode and the largest kerf of the sliders.
struct ReglagesPanneau2D {
    bool Expert = false;
    int16_t SaigneeMaxiSoft = 6;
};
using LecteurReglagesPanneau2D = std::function<ReglagesPanneau2D()>;

class PanneauMatieres2D : public QObject {
    Q_OBJECT

public:
    // Binds the panel to the controls of hote (found by name) and makes it the
    // panel the import dialog refreshes. The panel lives as long as hote.
    PanneauMatieres2D(QWidget* hote, LecteurReglagesPanneau2D reglages);
    ~PanneauMatieres2D() override;

    // The panel bound last, while its window lives.
    static PanneauMatieres2D* Installe();

    // Clears and refills comboMatieres from MatieresMachine and selects the
    // material in use, or the default material when the base has none of that
    // name; the list's Click runs.
    void RemplirComboMatieres2D();
    // hscVitesseBDD and hscVitesseManuel: 1 to VmaxSansAccXY x 10; hscSaigneeBDD:
    // 0 to the largest kerf x 10.
    void InitialiserCurseursVitesseSaignee2D();
    // The window's heat sliders: 0 to twice the machine's maximum heat, steps 1 and 10.
    void InitialiserCurseursChauffe2D();

    // The handlers.
    void comboMatieres_Click();
    // 0 new, 1 update (the cut offers it), 2 delete, 3 import; others do nothing.
    void cmdGestionMatiere_Click(int index);
    void hscVitesseBDD_Change();
    void hscSaigneeBDD_Change();

    QComboBox* comboMatieres() const { return combo_; }

private:
    // Selects entry index of the list; its Click runs.
    void Selectionner(int index);
    QAbstractSlider* Curseur(const char* nom) const;

    QWidget* hote_;
    LecteurReglagesPanneau2D reglages_;
    QComboBox* combo_;
    std::array<QAbstractButton*, 4> gestion_{};
    QAbstractSlider* chauffe_;
    QAbstractSlider* vitesse_;
    QAbstractSlider* vitesseManuel_;
    QAbstractSlider* saignee_;
    QLabel* etiquetteVitesse_;
    QLabel* etiquetteSaignee_;

    static inline QPointer<PanneauMatieres2D> installe_;
};

}  // namespace korvane
