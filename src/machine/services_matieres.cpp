#include "machine/services_matieres.h"

namespace korvane {

namespace {

ServicesMatieresEnregistres& Remplacant() {
    static ServicesMatieresEnregistres r;
    return r;
}

ServicesMatieres*& Installes() {
    static ServicesMatieres* s = nullptr;
    return s;
}

}  // namespace

ServicesMatieres& Matieres() {
    ServicesMatieres* s = Installes();
    return s ? *s : Remplacant();
}

ServicesMatieres* InstallerServicesMatieres(ServicesMatieres* s) {
    ServicesMatieres* precedent = Installes();
    Installes() = s;
    return precedent;
}

}  // namespace korvane
