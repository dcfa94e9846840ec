/*
 * Replays the display lists of the cutting view onto a ZoneDessin scaled in twips and places its
 * two dimension labels. It also forwards each view operation to the free korvane function of the
 * same name. Each of those functions gets its settings from Reglages, which reads the window's
 * controls through a callback and adds the picture's size in twips. The persistent image and the
 * temporary layer are chosen by switching the surface's AutoRedraw. The whole view is drawn with
 * it on and the wire with it off, so a Cls can redraw the wire without touching the view.
 */
#include "cutwindow4x/ui/vue_decoupe_d4x_qt.h"

#include <cmath>

#include "platform/ui/qt/aides_fenetres.h"
#include "platform/ui/qt/zone_dessin.h"

namespace korvane {

namespace {

int Style(StyleTraitD4X s) {
    switch (s) {
        case StyleTraitD4X::Pointille: return vbDot;
        case StyleTraitD4X::TiretPoint: return vbDashDot;
        case StyleTraitD4X::TiretPointPoint: return vbDashDotDot;
        default: return vbSolid;
    }
}

// Style and width are set before each element, because the surface keeps them between calls. A
// disc is filled with its own outline colour, and the fill style stays as the last circle left it.
void Peindre(ZoneDessin& z, const ElementDessinD4X& e) {
    z.DrawStyle = Style(e.Style);
    z.setDrawWidth(e.Largeur);
    switch (e.Forme) {
        case FormeD4X::Segment: z.Line(e.X1, e.Y1, e.X2, e.Y2, e.Couleur); break;
        case FormeD4X::Cercle:
            z.FillStyle = vbFSTransparent;
            z.Circle(e.X1, e.Y1, e.Rayon, e.Couleur);
            break;
        case FormeD4X::Disque:
            z.FillStyle = vbFSSolid;
            z.FillColor = e.Couleur;
            z.Circle(e.X1, e.Y1, e.Rayon, e.Couleur);
            break;
    }
}

// Rounds to the nearest pixel: with 15 twips a pixel, 150 twips give 10 pixels.
int Pixels(double twips) { return static_cast<int>(std::nearbyint(twips / TwipsPerPixelX())); }

void Placer(ZoneDessin& zone, QLabel& l, const EtiquetteD4X& e) {
    switch (e.Action) {
        case ActionEtiquetteD4X::Laisser: return;
        case ActionEtiquetteD4X::Masquer: l.hide(); return;
        case ActionEtiquetteD4X::Afficher: break;
    }
    l.setText(QString::fromStdString(e.Texte));
    l.adjustSize();
    QPoint p(Pixels(e.Gauche), Pixels(e.Haut));
    QWidget* parent = l.parentWidget();
    // The position is in the picture's pixels. A label with another parent is mapped through
    // screen coordinates into that parent's.
    if (parent && parent != &zone) p = parent->mapFromGlobal(zone.mapToGlobal(p));
    l.move(p);
    l.show();
    l.raise();
}

}  // namespace

void EchelleTwipsD4X(ZoneDessin& zone) {
    // At least one pixel each way, so a zero-size widget still gets a non-zero scale.
    zone.Scale(0, 0, double(std::max(1, zone.width())) * TwipsPerPixelX(),
               double(std::max(1, zone.height())) * TwipsPerPixelY());
}

TraitsD4X TraitsPixelsD4X() { return {PixelsEnTwips(1), PixelsEnTwips(2), PixelsEnTwips(4)}; }

void PeindreFilD4X(ZoneDessin& zone, const FilD4X& fil) {
    if (!fil.Dessiner) return;
    EchelleTwipsD4X(zone);
    for (const ElementDessinD4X& e : fil.Elements) Peindre(zone, e);
    zone.DrawStyle = vbSolid;
    zone.setDrawWidth(1);
    zone.FillStyle = vbFSSolid;
    zone.FillColor = fil.Remplissage;
}

void PeindreDessinD4X(ZoneDessin& zone, const std::array<QLabel*, 2>& etiquettes, const ListeDessinD4X& liste) {
    if (!liste.Dessiner) return;
    EchelleTwipsD4X(zone);
    zone.FillStyle = vbFSTransparent;
    zone.setAutoRedraw(true);
    // Clears only the persistent image. The wire's temporary layer is cleared separately below.
    zone.Cls();
    for (const ElementDessinD4X& e : liste.Vue) Peindre(zone, e);
    zone.DrawStyle = vbSolid;
    zone.setDrawWidth(1);
    for (std::size_t k = 0; k < etiquettes.size(); ++k)
        if (etiquettes[k]) Placer(zone, *etiquettes[k], liste.Etiquettes[k]);
    if (liste.AvecFil) {
        zone.setAutoRedraw(false);
        zone.Cls();
        PeindreFilD4X(zone, liste.Fil);
        zone.setAutoRedraw(true);
    }
}

void EffacerDessinTableD4X(ZoneDessin& zone) {
    zone.setAutoRedraw(true);
    zone.Cls();
    zone.setAutoRedraw(false);
    // A Cls in each mode clears that mode's layer: persistent first, then temporary.
    zone.Cls();
    zone.setAutoRedraw(true);
}

ReglagesVueD4X VueDecoupeD4XQt::Reglages() const {
    // Without a callback the settings are defaults. The picture's size then overwrites LargeurVue
    // and HauteurVue.
    ReglagesVueD4X r = c_.Reglages ? c_.Reglages() : ReglagesVueD4X{};
    if (c_.pctDecoupe4X) {
        r.LargeurVue = static_cast<float>(c_.pctDecoupe4X->width() * TwipsPerPixelX());
        r.HauteurVue = static_cast<float>(c_.pctDecoupe4X->height() * TwipsPerPixelY());
    }
    return r;
}

void VueDecoupeD4XQt::CalculerPerspectiveD4X(bool CadrerVue, bool CadrerAvecChariots, bool CadrerAvecTable) {
    korvane::CalculerPerspectiveD4X(Reglages(), CadrerVue, CadrerAvecChariots, CadrerAvecTable);
}

void VueDecoupeD4XQt::PreparerDessinD4X() { korvane::PreparerDessinD4X(Reglages()); }

bool VueDecoupeD4XQt::DessinerDecoupeD4X() {
    if (!c_.pctDecoupe4X) return false;
    ZoneDessin& zone = *c_.pctDecoupe4X;
    return korvane::DessinerDecoupeD4X(
        Reglages(), TraitsPixelsD4X(),
        [&](const ListeDessinD4X& l) { PeindreDessinD4X(zone, c_.lblCotationDepouille, l); }, c_.cmdZoomD4X2);
}

void VueDecoupeD4XQt::DessinerPositionFilD4X(int32_t i) {
    if (!c_.pctDecoupe4X) return;
    PeindreFilD4X(*c_.pctDecoupe4X, ListePositionFilD4X(i, SceneD4XCourante(), Reglages(), ImageD4X, TraitsPixelsD4X()));
}

void VueDecoupeD4XQt::DeplacerFilD4X(int32_t i) {
    if (!c_.pctDecoupe4X) return;
    ZoneDessin& zone = *c_.pctDecoupe4X;
    zone.setAutoRedraw(false);
    zone.Cls();
    DessinerPositionFilD4X(i);
    zone.setAutoRedraw(true);
}

void VueDecoupeD4XQt::EffacerCalqueTemporaireD4X() {
    if (!c_.pctDecoupe4X) return;
    c_.pctDecoupe4X->setAutoRedraw(false);
    c_.pctDecoupe4X->Cls();
}

void VueDecoupeD4XQt::DessinerFilD4X(int32_t k, float f) {
    if (!c_.pctDecoupe4X) return;
    ZoneDessin& zone = *c_.pctDecoupe4X;
    // The mode is restored afterwards, unlike DeplacerFilD4X, which always ends in persistent
    // mode.
    const bool persistant = zone.AutoRedraw();
    zone.setAutoRedraw(false);
    zone.Cls();
    PeindreFilD4X(zone, ListeFilEnCoursD4X(k, f, ImageD4X, TraitsPixelsD4X()));
    zone.setAutoRedraw(persistant);
}

void VueDecoupeD4XQt::EffacerDessinTableD4X() {
    if (c_.pctDecoupe4X) korvane::EffacerDessinTableD4X(*c_.pctDecoupe4X);
}

}  // namespace korvane
