#include "design4x/insertion_longeron.h"

#include <utility>

namespace korvane {

TypeInsertionLongeron InsertionLongeron;

namespace {
OuvreurDialogueLongeronsCPX*& Installe() {
    static OuvreurDialogueLongeronsCPX* o = nullptr;
    return o;
}
}  // namespace

OuvreurDialogueLongeronsFerme& DialogueLongeronsFerme() {
    static OuvreurDialogueLongeronsFerme f;
    return f;
}

OuvreurDialogueLongeronsCPX* InstallerOuvreurDialogueLongeronsCPX(OuvreurDialogueLongeronsCPX* o) {
    return std::exchange(Installe(), o);
}

OuvreurDialogueLongeronsCPX& DialogueLongeronsCPX() {
    if (OuvreurDialogueLongeronsCPX* o = Installe()) return *o;
    return DialogueLongeronsFerme();
}

bool ChoisirInsertionLongeron() {
    InsertionLongeron.TypeTrajet = 0;
    return DialogueLongeronsCPX().AfficherModal();
}

}  // namespace korvane
