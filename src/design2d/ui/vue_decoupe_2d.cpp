#include "design2d/ui/vue_decoupe_2d.h"

#include "design2d/ui/frmKorvane2D.h"
#include "platform/ui/qt/zone_dessin.h"

namespace korvane {

namespace {

CreateurVueDecoupe2D& Createur() {
    static CreateurVueDecoupe2D c;
    return c;
}

class VueDecoupeVide : public VueDecoupe2D {
public:
    explicit VueDecoupeVide(frmKorvane2D& f) : f_(f) {}
    void ConstruireDessinTable() override {}
    void PreparerVueDecoupe2D() override {
        f_.pctDecoupe->Cls();
        f_.pctDecoupe->show();
    }
    void RedessinerVueDecoupe() override { f_.pctDecoupe->Cls(); }

private:
    frmKorvane2D& f_;
};

}  // namespace

void InstallerVueDecoupe2D(CreateurVueDecoupe2D creer) { Createur() = std::move(creer); }

std::unique_ptr<VueDecoupe2D> CreerVueDecoupe2D(frmKorvane2D& fenetre) {
    if (Createur()) {
        if (auto v = Createur()(fenetre)) return v;
    }
    return std::make_unique<VueDecoupeVide>(fenetre);
}

}  // namespace korvane
