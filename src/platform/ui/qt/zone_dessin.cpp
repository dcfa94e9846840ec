/*
 * Provides a drawing surface widget whose pixels live in off-screen images that the widget
 * repaints from. Drawing calls convert user-scale coordinates to pixels and draw onto image_.
 * One-pixel solid lines and fills are traced by hand in the current raster mode; other shapes go
 * through a cached QPainter. Each call then posts the touched rectangle through Rafraichir, and
 * paintEvent copies the images to the screen. With AutoRedraw on, image_ is the persistent picture
 * and calque_ an optional transparent layer; turning it off swaps them, so drawing lands on a
 * layer shown over the picture, which Cls clears only where it was drawn. Mouse events become
 * signals in scale units, and a module-wide pointer marks the surface being dragged so drag-over
 * and drop signals reach the surface under the cursor.
 */
#include "platform/ui/qt/zone_dessin.h"

#include <QApplication>
#include <QCursor>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/ui/qt/clavier.h"
#include "platform/ui/qt/couleurs.h"

namespace korvane {

namespace {

// At most one surface drags at a time; QPointer nulls itself when that surface is destroyed, so
// EnGlisser then reads false everywhere.
QPointer<ZoneDessin> sourceGlisser;

// Pixel coordinates far outside the surface are clamped so that a wild value
// cannot overflow; the drawing is clipped anyway.
int PixelEntier(double v) {
    // A NaN or infinite coordinate maps to pixel 0 instead of reaching an undefined cast.
    if (!std::isfinite(v)) return 0;
    // Example: 1.5e9 clamps to 1000000, well inside int; under the default rounding mode 2.5
    // becomes 2.
    return static_cast<int>(std::nearbyint(std::clamp(v, -1.0e6, 1.0e6)));
}

// A single Qt button becomes the button code of the mouse signals; any other button gives 0.
int Bouton(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton: return vbLeftButton;
        case Qt::RightButton: return vbRightButton;
        case Qt::MiddleButton: return vbMiddleButton;
        default: return 0;
    }
}

// The held buttons become one bit set for MouseMove, e.g. left and right held gives vbLeftButton |
// vbRightButton.
int Boutons(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? vbLeftButton : 0) | (b & Qt::RightButton ? vbRightButton : 0) |
           (b & Qt::MiddleButton ? vbMiddleButton : 0);
}

int Shift(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? vbShiftMask : 0) | (m & Qt::ControlModifier ? vbCtrlMask : 0) |
           (m & Qt::AltModifier ? vbAltMask : 0);
}

}  // namespace

ZoneDessin::ZoneDessin(QWidget* parent) : QWidget(parent) {
    // Every pixel of the rect is painted from the images, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Sizes the images from construction on, so drawing before the first resize has a target.
    AjusterImage();
}

ZoneDessin::~ZoneDessin() = default;

// ---- scale ----

void ZoneDessin::Scale(double x1, double y1, double x2, double y2) {
    gauche_ = x1;
    haut_ = y1;
    largeur_ = x2 - x1;
    hauteur_ = y2 - y1;
    // A zero span becomes 1 so the pixel conversions never divide by zero; a negative span flips
    // the axis, e.g. Scale(0, 100, 100, 0) puts y = 100 at the top.
    if (largeur_ == 0) largeur_ = 1;
    if (hauteur_ == 0) hauteur_ = 1;
    echellePixels_ = false;
}

void ZoneDessin::ScalePixels() {
    gauche_ = 0;
    haut_ = 0;
    echellePixels_ = true;
}

// An image brought to a new size: its drawing kept, the new parts in fond.
static void Redimensionner(QImage& image, QSize taille, QImage::Format format, const QColor& fond) {
    QImage nouvelle(taille, format);
    nouvelle.fill(fond);
    QPainter p(&nouvelle);
    // Source mode copies the old pixels as they are, alpha included, instead of blending them onto
    // the fill; only the part outside the old image keeps the fill colour.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, image);
    p.end();
    image = std::move(nouvelle);
}

// Changes image_ and calque_ from a const method, so const readers such as Point and ImageAffichee
// also see images of the current size.
void ZoneDessin::AjusterImage() const {
    const QSize taille(LargeurPixels(), HauteurPixels());
    // The roles follow persistant_: with AutoRedraw on, image_ is the persistent picture and
    // calque_ the layer; off, they are swapped.
    QImage& persistante = persistant_ ? image_ : calque_;
    QImage& temporaire = persistant_ ? calque_ : image_;
    // A layer never created stays null and is not grown here.
    if (persistante.size() == taille && (temporaire.isNull() || temporaire.size() == taille)) return;
    // Both painters end first, since an active painter would still target the image about to be
    // replaced.
    Fermer();
    // The persistent picture is opaque RGB32 and grows in the back colour; the layer keeps
    // premultiplied alpha and grows transparent.
    if (persistante.size() != taille) Redimensionner(persistante, taille, QImage::Format_RGB32, CouleurQt(fond_));
    if (!temporaire.isNull() && temporaire.size() != taille)
        Redimensionner(temporaire, taille, QImage::Format_ARGB32_Premultiplied, Qt::transparent);
}

// Changing one property of a pixel scale keeps the others as they read.
void ZoneDessin::setScaleLeft(double v) { Scale(v, haut_, v + ScaleWidth(), haut_ + ScaleHeight()); }
void ZoneDessin::setScaleTop(double v) { Scale(gauche_, v, gauche_ + ScaleWidth(), v + ScaleHeight()); }
// A zero width is ignored here, where Scale would have turned it into 1.
void ZoneDessin::setScaleWidth(double v) {
    if (v != 0) Scale(gauche_, haut_, gauche_ + v, haut_ + ScaleHeight());
}
void ZoneDessin::setScaleHeight(double v) {
    if (v != 0) Scale(gauche_, haut_, gauche_ + ScaleWidth(), haut_ + v);
}

// Example: with gauche_ = 0, ScaleWidth() = 1000 and a 500-pixel width, x = 250 maps to pixel
// 125.0.
QPointF ZoneDessin::VersPixels(double x, double y) const {
    return {(x - gauche_) * LargeurPixels() / ScaleWidth(), (y - haut_) * HauteurPixels() / ScaleHeight()};
}

// The inverse of VersPixels, used to give mouse positions in scale units.
QPointF ZoneDessin::VersEchelle(QPointF pixel) const {
    return {gauche_ + pixel.x() * ScaleWidth() / LargeurPixels(), haut_ + pixel.y() * ScaleHeight() / HauteurPixels()};
}

// Lengths, not positions: the origin does not enter, and a flipped axis gives a negative result.
double ZoneDessin::ScaleX(double pixels) const { return pixels * ScaleWidth() / LargeurPixels(); }
double ZoneDessin::ScaleY(double pixels) const { return pixels * ScaleHeight() / HauteurPixels(); }

// The pixels between two corners given in any order, both included.
static QRect Entre(QPoint a, QPoint b) {
    // Example: corners (5,9) and (2,3) give the rect from (2,3) to (5,9), 4 by 7 pixels.
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

// Rounds to the nearest whole pixel through PixelEntier, so out-of-range scale values cannot
// overflow.
QPoint ZoneDessin::Pixel(double x, double y) const {
    const QPointF p = VersPixels(x, y);
    return {PixelEntier(p.x()), PixelEntier(p.y())};
}

// ---- state ----

void ZoneDessin::setDrawWidth(int w) { largeurTrait_ = std::max(1, w); }

void ZoneDessin::setBackColor(int32_t c) {
    // A new back colour clears the surface, since Cls fills the persistent picture with it.
    fond_ = c;
    Cls();
}

// The painter begins lazily on first use. Its cached state is reset to -1 so every setter applies
// again after a begin, and a painter still active keeps its cached state.
QPainter& ZoneDessin::Pinceau::Ouvrir(QImage& image) {
    if (!p.isActive()) {
        p.begin(&image);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        mode = largeurStylo = styleStylo = boutStylo = brosse = -1;
    }
    return p;
}

void ZoneDessin::Pinceau::Fermer() {
    if (p.isActive()) p.end();
}

void ZoneDessin::Pinceau::Mode(int drawMode) {
    // Skips setCompositionMode when unchanged; the cache holds only while the painter stays
    // active.
    if (drawMode == mode) return;
    mode = drawMode;
    switch (drawMode) {
        // Only these three modes have a raster counterpart; every other mode copies.
        case vbXorPen: p.setCompositionMode(QPainter::RasterOp_SourceXorDestination); break;
        case vbNotMaskPen: p.setCompositionMode(QPainter::RasterOp_NotSourceOrNotDestination); break;
        case vbMaskPen: p.setCompositionMode(QPainter::RasterOp_SourceAndDestination); break;
        default: p.setCompositionMode(QPainter::CompositionMode_Source); break;
    }
}

void ZoneDessin::Pinceau::Stylo(QRgb couleur, int largeur, Qt::PenStyle style, Qt::PenCapStyle bout) {
    // Rebuilds the pen only when one of its four parts changed; a part set to -1 elsewhere forces
    // the rebuild.
    if (couleur == couleurStylo && largeur == largeurStylo && style == styleStylo && bout == boutStylo) return;
    couleurStylo = couleur;
    largeurStylo = largeur;
    styleStylo = style;
    boutStylo = bout;
    QPen stylo(QColor::fromRgb(couleur), largeur, style, bout, Qt::RoundJoin);
    p.setPen(stylo);
}

void ZoneDessin::Pinceau::Brosse(bool pleine, QRgb couleur) {
    const int b = pleine ? 1 : 0;
    // An empty brush ignores its colour, so a colour change while empty costs nothing; a solid
    // brush is rebuilt when its colour changes.
    if (b == brosse && (!pleine || couleur == couleurBrosse)) return;
    brosse = b;
    couleurBrosse = couleur;
    p.setBrush(pleine ? QBrush(QColor::fromRgb(couleur)) : QBrush(Qt::NoBrush));
}

// Needed before any image the painters draw on is resized, swapped or opened by another painter.
void ZoneDessin::Fermer() const {
    pinceau_.Fermer();
    pinceauForme_.Fermer();
}

// The pen of the current width and style: a one-pixel line leaves out its
// last pixel, so joined lines drawn in XOR do not cancel at their joints;
// wider lines have round ends and are solid.
void ZoneDessin::StyloCourant(Pinceau& p, int32_t couleur) {
    Qt::PenStyle style = Qt::SolidLine;
    // vbInvisible draws no outline at any width.
    if (DrawStyle == vbInvisible) {
        style = Qt::NoPen;
    } else if (largeurTrait_ == 1) {
        switch (DrawStyle) {
            case vbDash: style = Qt::DashLine; break;
            case vbDot: style = Qt::DotLine; break;
            case vbDashDot: style = Qt::DashDotLine; break;
            case vbDashDotDot: style = Qt::DashDotDotLine; break;
            default: break;
        }
    }
    // Width 0 is Qt's one-pixel cosmetic pen.
    p.Stylo(Couleur(couleur), largeurTrait_ == 1 ? 0 : largeurTrait_, style,
            largeurTrait_ == 1 ? Qt::FlatCap : Qt::RoundCap);
}

// Clips the zone to the widget and merges update requests until the next paint resets the count.
void ZoneDessin::Rafraichir(QRect zone) {
    zone &= rect();
    if (zone.isEmpty()) return;
    // What is drawn on the temporary layer stays there until its Cls.
    if (!persistant_) calqueZone_ |= zone;
    // Only the largest single zone requested so far is checked, not their union.
    if (zoneDemandee_.contains(zone)) return;
    // A few zones of their own (a wire's move); past them, one box around
    // all, so that a redraw of many items asks little of the widget.
    if (++zonesDemandees_ > 8) zone |= zoneDemandee_;
    // Example: from the ninth request on, each zone is widened to include zoneDemandee_, so that
    // box grows into one covering them all.
    update(zone);
    // Areas are compared in 64 bits so a large zone's width times height cannot overflow int.
    if (zone.width() * qint64(zone.height()) > zoneDemandee_.width() * qint64(zoneDemandee_.height()))
        zoneDemandee_ = zone;
}

void ZoneDessin::RafraichirTout() { Rafraichir(rect()); }

// ---- drawing ----

void ZoneDessin::setAutoRedraw(bool persistant) {
    // Returns when unchanged, which also keeps the swap below from undoing itself.
    if (persistant == persistant_) return;
    // The images reach the current size first, so a layer created below matches image_.
    AjusterImage();
    Fermer();  // the painter follows the image, not the member
    // The layer is created once, transparent; later toggles reuse it with its contents.
    if (!persistant && calque_.isNull()) {
        calque_ = QImage(image_.size(), QImage::Format_ARGB32_Premultiplied);
        calque_.fill(Qt::transparent);
    }
    // After the swap image_ is where drawing goes: the persistent picture when on, the layer when
    // off.
    std::swap(image_, calque_);
    persistant_ = persistant;
    // From then on the layer is composited on top in paintEvent, ImageAffichee and Point, until a
    // Cls in persistent mode clears it.
    if (!persistant) calqueUtilise_ = true;
}

QImage ZoneDessin::ImageAffichee() const {
    // copy() detaches, so compositing the layer onto the result leaves the stored picture
    // untouched.
    QImage image = Image().copy();
    if (calqueUtilise_) {
        QPainter p(&image);
        // Drawn with the default SourceOver, as paintEvent does, so this matches what is on
        // screen.
        p.drawImage(0, 0, persistant_ ? calque_ : image_);
    }
    return image;
}

void ZoneDessin::Cls() {
    AjusterImage();
    // The whole picture takes the back colour, and the layer is emptied and no longer composited.
    if (persistant_) {
        image_.fill(CouleurQt(fond_));
        if (!calque_.isNull()) calque_.fill(Qt::transparent);
        calqueUtilise_ = false;
        calqueZone_ = {};
        RafraichirTout();
    } else {
        // Only where the layer holds something: a moving wire clears its
        // last place, not the whole surface.
        const QRect zone = calqueZone_ & image_.rect();
        if (!zone.isEmpty()) {
            // Rows are stepped by bytesPerLine, not by width.
            const qsizetype ligne = image_.bytesPerLine() / qsizetype(sizeof(QRgb));
            QRgb* const debut = reinterpret_cast<QRgb*>(image_.bits());
            // QRgb 0 is fully transparent, so the persistent picture shows through there again.
            for (int y = zone.top(); y <= zone.bottom(); ++y)
                std::fill_n(debut + y * ligne + zone.left(), zone.width(), QRgb(0));
            // Reset before and after Rafraichir: in non-persistent mode Rafraichir adds its zone
            // back to calqueZone_, and the second reset keeps the area just cleared from being
            // cleared again.
            calqueZone_ = {};
            Rafraichir(zone);
            calqueZone_ = {};
        }
    }
    // The drawing position returns to 0, 0 whatever the scale origin.
    CurrentX = 0;
    CurrentY = 0;
}

// Only one-pixel solid lines take the hand-traced path; every other width or style goes through
// QPainter.
bool ZoneDessin::TraitSimple() const {
    return largeurTrait_ == 1 && (DrawStyle == vbSolid || DrawStyle == vbInsideSolid);
}

namespace {

// The raster modes on one pixel.
struct Copie {
    QRgb c;
    // Copy writes the colour fully opaque.
    void operator()(QRgb& p) const { p = c | 0xFF000000; }
};
struct OuExclusif {
    QRgb c;
    // XOR changes only colour bits and keeps the pixel's alpha; drawn twice with the same colour,
    // a pixel returns to its first value.
    void operator()(QRgb& p) const { p ^= c & 0xFFFFFF; }
};
struct NonMasque {
    QRgb c;
    // Example: pixel 0xFF00FF00 with colour 0xFF0000FF: the AND gives 0xFF000000, its inverse
    // 0x00FFFFFF, made opaque 0xFFFFFFFF, white.
    void operator()(QRgb& p) const { p = ~(p & c) | 0xFF000000; }
};
struct Masque {
    QRgb c;
    // The colour bits are ANDed and alpha kept: a black colour gives black, a white one leaves the
    // pixel unchanged.
    void operator()(QRgb& p) const { p &= c | 0xFF000000; }
};

// The operation of the draw mode for colour c, applied by f.
template <class F>
void SelonMode(int mode, QRgb c, F f) {
    // f receives the concrete functor type, so loops inside f are built per operation with no
    // switch in them.
    switch (mode) {
        case vbXorPen: f(OuExclusif{c}); break;
        case vbNotMaskPen: f(NonMasque{c}); break;
        case vbMaskPen: f(Masque{c}); break;
        default: f(Copie{c}); break;
    }
}

// A raster operation on the temporary layer: it works on what is shown there
// (the layer's pixel where it holds one, else the persistent image's, which
// has the same layout) and leaves an opaque pixel on the layer.
template <class Op>
struct SurCalque {
    Op op;
    const QRgb* calque;
    const QRgb* dessous;
    void operator()(QRgb& p) const {
        // A layer pixel that is not fully opaque counts as empty, and the persistent pixel at the
        // same offset is read instead; this needs both images to share size and stride.
        QRgb d = qAlpha(p) == 255 ? p : dessous[&p - calque];
        op(d);
        // The result is made opaque, so later operations on this pixel read the layer's value.
        p = d | 0xFF000000;
    }
};

template <class Op>
SurCalque<Op> SurLeCalque(Op op, const QImage& calque, const QImage& dessous) {
    return {op, reinterpret_cast<const QRgb*>(calque.constBits()), reinterpret_cast<const QRgb*>(dessous.constBits())};
}

// From a to b, b left out (Bresenham), op on every pixel inside the image.
// A line that lies inside is walked with a pointer and no test per pixel.
template <class Op>
void Tracer(QImage& image, QPoint a, QPoint b, Op op) {
    const int w = image.width(), h = image.height();
    const auto dedans = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h; };
    // Integer Bresenham with err = dx + dy, dy negative. Example: (0,0) to (3,1) visits (0,0),
    // (1,0), (2,1), and stops before (3,1).
    const int dx = std::abs(b.x() - a.x()), sx = a.x() < b.x() ? 1 : -1;
    const int dy = -std::abs(b.y() - a.y()), sy = a.y() < b.y() ? 1 : -1;
    int err = dx + dy;
    int x = a.x(), y = a.y();
    uchar* const bits = image.bits();
    const qsizetype ligne = image.bytesPerLine() / qsizetype(sizeof(QRgb));
    // With both ends inside, every pixel between lies in their bounding box and so inside too; the
    // loop then needs no bounds test.
    if (dedans(a.x(), a.y()) && dedans(b.x(), b.y())) {
        QRgb* p = reinterpret_cast<QRgb*>(bits) + y * ligne + x;
        const qsizetype pasY = sy * ligne;
        // The loop stops on b without drawing it, so a == b draws nothing.
        while (x != b.x() || y != b.y()) {
            op(*p);
            const int e2 = 2 * err;
            if (e2 >= dy) err += dy, x += sx, p += sx;
            if (e2 <= dx) err += dx, y += sy, p += pasY;
        }
        return;
    }
    // Otherwise each pixel is tested; the walk still covers the parts of the segment outside the
    // image.
    while (x != b.x() || y != b.y()) {
        if (dedans(x, y)) op(reinterpret_cast<QRgb*>(bits)[y * ligne + x]);
        const int e2 = 2 * err;
        if (e2 >= dy) err += dy, x += sx;
        if (e2 <= dx) err += dx, y += sy;
    }
}

}  // namespace

// One pixel in the current draw mode. Qt's painter handles raster operations
// far more slowly than plain copies, so one-pixel lines are traced here.
void ZoneDessin::Poser(int x, int y, QRgb c) {
    // A pixel outside the image is dropped silently.
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return;
    QRgb& p = reinterpret_cast<QRgb*>(image_.scanLine(y))[x];
    // On the layer, a raster op reads through to the persistent picture; otherwise it acts on
    // image_ alone.
    if (RasterSurCalque())
        SelonMode(DrawMode, c, [&](auto op) { SurLeCalque(op, image_, calque_)(p); });
    else
        SelonMode(DrawMode, c, [&](auto op) { op(p); });
}

// From a to b, b left out, in the current draw mode.
void ZoneDessin::Segment(QPoint a, QPoint b, QRgb c) {
    if (RasterSurCalque())
        SelonMode(DrawMode, c, [&](auto op) { Tracer(image_, a, b, SurLeCalque(op, image_, calque_)); });
    else
        SelonMode(DrawMode, c, [&](auto op) { Tracer(image_, a, b, op); });
}

// Only these raster modes on the layer need the combined view; in persistent mode image_ holds
// everything shown, and copy needs nothing below.
bool ZoneDessin::RasterSurCalque() const {
    return !persistant_ && (DrawMode == vbXorPen || DrawMode == vbNotMaskPen || DrawMode == vbMaskPen);
}

// Every pixel of r in the current draw mode, as Qt fills a rectangle with
// the mode's raster operation.
void ZoneDessin::Remplir(QRect r, QRgb c) {
    r &= image_.rect();
    if (r.isEmpty()) return;
    const qsizetype ligne = image_.bytesPerLine() / qsizetype(sizeof(QRgb));
    QRgb* const debut = reinterpret_cast<QRgb*>(image_.bits());
    const auto parcourir = [&](auto op) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            QRgb* p = debut + y * ligne + r.left();
            for (int n = r.width(); n > 0; --n) op(*p++);
        }
    };
    if (RasterSurCalque())
        SelonMode(DrawMode, c, [&](auto op) { parcourir(SurLeCalque(op, image_, calque_)); });
    else
        SelonMode(DrawMode, c, parcourir);
}

template <class F>
void ZoneDessin::Peindre(int32_t couleur, QRect zone, F dessiner) {
    // Otherwise the shape goes straight to image_ with the cached painter, which stays open
    // between calls until Fermer.
    if (!RasterSurCalque()) {
        pinceau_.Ouvrir(image_);
        pinceau_.Mode(DrawMode);
        StyloCourant(pinceau_, couleur);
        dessiner(pinceau_);
        return;
    }
    // The shape alone in plain colours on a transparent image of its own,
    // then its pixels combined one by one. That image is kept from shape to
    // shape: only the zone is cleared, and drawing is held inside it.
    zone &= image_.rect();
    if (zone.isEmpty()) return;
    // forme_ is re-created only when the surface size changes, its painter ended first since it
    // still targets the old image.
    if (forme_.size() != image_.size()) {
        pinceauForme_.Fermer();
        forme_ = QImage(image_.size(), QImage::Format_ARGB32);
    }
    const qsizetype ligneForme = forme_.bytesPerLine() / qsizetype(sizeof(QRgb));
    QRgb* const formeDebut = reinterpret_cast<QRgb*>(forme_.bits());
    // Only the zone is cleared; pixels outside it may still hold an earlier shape, which the clip
    // and the loop below never touch.
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        std::fill_n(formeDebut + y * ligneForme + zone.left(), zone.width(), QRgb(0));
    QPainter& p = pinceauForme_.Ouvrir(forme_);
    p.setClipRect(zone);
    // The shape is drawn with plain copy so its coverage is exact; the raster op is applied per
    // pixel afterwards.
    pinceauForme_.Mode(vbCopyPen);
    StyloCourant(pinceauForme_, couleur);
    dessiner(pinceauForme_);
    // Every pixel the shape touched, alpha not 0, is combined with its colour; antialiasing is off
    // in Ouvrir, so edges do not leave faint partial pixels.
    for (int y = zone.top(); y <= zone.bottom(); ++y) {
        const QRgb* source = formeDebut + y * ligneForme;
        QRgb* ligne = reinterpret_cast<QRgb*>(image_.scanLine(y));
        for (int x = zone.left(); x <= zone.right(); ++x)
            if (qAlpha(source[x]) != 0)
                SelonMode(DrawMode, source[x], [&](auto op) { SurLeCalque(op, image_, calque_)(ligne[x]); });
    }
}

// A negative colour means the current ForeColor.
QRgb ZoneDessin::Couleur(int32_t couleur) const { return CouleurQt(couleur < 0 ? ForeColor : couleur).rgb(); }

void ZoneDessin::Line(double x1, double y1, double x2, double y2, int32_t couleur) {
    AjusterImage();
    const QPoint a = Pixel(x1, y1), b = Pixel(x2, y2);
    const int l = largeurTrait_;
    // The bounding box is widened by the pen width, enough for round caps.
    const QRect zone = Entre(a, b).adjusted(-l, -l, l, l);
    if (TraitSimple()) {
        // Segment leaves b itself untouched.
        Segment(a, b, Couleur(couleur));
    } else {
        Peindre(couleur, zone, [&](Pinceau& p) { p.p.drawLine(a, b); });
    }
    // The position ends at the second point in scale units, which LineVers starts from.
    CurrentX = x2;
    CurrentY = y2;
    Rafraichir(zone);
}

void ZoneDessin::LineVers(double x2, double y2, int32_t couleur) { Line(CurrentX, CurrentY, x2, y2, couleur); }

void ZoneDessin::Polyline(const QPolygonF& points, int32_t couleur) {
    // An empty list does nothing. A single point draws nothing but moves the position to it; its
    // empty zone refreshes nothing.
    if (points.isEmpty()) return;
    AjusterImage();
    QRect zone;
    if (points.size() >= 2) {
        if (TraitSimple()) {
            const QRgb c = Couleur(couleur);
            QPoint a = Pixel(points[0].x(), points[0].y());
            // The box is tracked while tracing, then widened by one pixel for the refresh.
            int gauche = a.x(), droite = a.x(), haut = a.y(), bas = a.y();
            for (qsizetype i = 1; i < points.size(); ++i) {
                const QPoint b = Pixel(points[i].x(), points[i].y());
                Segment(a, b, c);
                gauche = std::min(gauche, b.x()), droite = std::max(droite, b.x());
                haut = std::min(haut, b.y()), bas = std::max(bas, b.y());
                a = b;
            }
            zone = QRect(QPoint(gauche, haut), QPoint(droite, bas)).adjusted(-1, -1, 1, 1);
        } else {
            QPolygon pixels;
            pixels.reserve(points.size());
            for (const QPointF& p : points) pixels << Pixel(p.x(), p.y());
            // A raster mode on the temporary layer acts on what is shown, as
            // for the other shapes.
            const int l = largeurTrait_;
            zone = pixels.boundingRect().adjusted(-l, -l, l, l);
            Peindre(couleur, zone, [&](Pinceau& p) {
                if (l <= 2) {
                    // Round ends cost far more than they show at this width:
                    // a 2-pixel pen gets square ends, which cover the joints.
                    if (l == 2) p.Stylo(p.couleurStylo, p.largeurStylo, Qt::PenStyle(p.styleStylo), Qt::SquareCap);
                    // drawLines draws separate segments, each with its own ends, instead of
                    // joining them as drawPolyline would.
                    std::vector<QLine> lignes;
                    lignes.reserve(static_cast<std::size_t>(pixels.size()));
                    for (qsizetype i = 1; i < pixels.size(); ++i) lignes.emplace_back(pixels[i - 1], pixels[i]);
                    p.p.drawLines(lignes.data(), static_cast<int>(lignes.size()));
                } else {
                    // Wider pens use drawPolyline so the joints take the pen's round join.
                    p.p.drawPolyline(pixels);
                }
            });
        }
    }
    CurrentX = points.last().x();
    CurrentY = points.last().y();
    Rafraichir(zone);
}

void ZoneDessin::LineB(double x1, double y1, double x2, double y2, int32_t couleur) {
    AjusterImage();
    const QRect r = Entre(Pixel(x1, y1), Pixel(x2, y2));
    // The fill covers only the inside, one pixel in from each side, and only when there is one: a
    // box 5 wide gets a 3-wide fill, and one 2 wide or less is all outline.
    if (FillStyle == vbFSSolid && r.width() > 2 && r.height() > 2) Remplir(r.adjusted(1, 1, -1, -1), Couleur(FillColor));
    if (TraitSimple()) {
        // The outline runs through both corners, each pixel once.
        const QRgb c = Couleur(couleur);
        // A box one pixel thin has no inside; each of its pixels is set once, where four
        // overlapping segments would cancel under XOR.
        if (r.width() == 1 || r.height() == 1) {
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) Poser(x, y, c);
        } else {
            // Each segment leaves out its end, which the next one starts from, so each corner is
            // drawn exactly once.
            Segment(r.topLeft(), r.topRight(), c);
            Segment(r.topRight(), r.bottomRight(), c);
            Segment(r.bottomRight(), r.bottomLeft(), c);
            Segment(r.bottomLeft(), r.topLeft(), c);
        }
    } else {
        Peindre(couleur, r.adjusted(-largeurTrait_, -largeurTrait_, largeurTrait_, largeurTrait_), [&](Pinceau& p) {
            p.Brosse(false);
            p.p.drawRect(r.adjusted(0, 0, -1, -1));  // Qt counts a rectangle one pixel larger
        });
    }
    CurrentX = x2;
    CurrentY = y2;
    Rafraichir(r.adjusted(-largeurTrait_, -largeurTrait_, largeurTrait_, largeurTrait_));
}

void ZoneDessin::LineBF(double x1, double y1, double x2, double y2, int32_t couleur) {
    AjusterImage();
    const QRect zone = Entre(Pixel(x1, y1), Pixel(x2, y2));
    // Fills the whole box, outline included, in the given colour and draw mode; FillStyle is not
    // consulted.
    Remplir(zone, Couleur(couleur));
    CurrentX = x2;
    CurrentY = y2;
    Rafraichir(zone);
}

void ZoneDessin::Circle(double x, double y, double rayon, int32_t couleur) {
    AjusterImage();
    // The radius is scaled on the horizontal axis only, so the circle stays round on an unequal
    // scale; abs keeps a flipped axis from giving a negative radius.
    const int r = PixelEntier(std::abs(rayon * LargeurPixels() / ScaleWidth()));
    const QPoint c = Pixel(x, y);
    const int d = r + largeurTrait_;
    // Example: r = 10 and width 1 give d = 11 and a 23-pixel square around the centre.
    const QRect zone(c.x() - d, c.y() - d, 2 * d + 1, 2 * d + 1);
    Peindre(couleur, zone, [&](Pinceau& p) {
        // The interior is filled only when FillStyle is solid.
        p.Brosse(FillStyle == vbFSSolid, Couleur(FillColor));
        p.p.drawEllipse(c, r, r);
    });
    CurrentX = x;
    CurrentY = y;
    Rafraichir(zone);
}

void ZoneDessin::PSet(double x, double y, int32_t couleur) {
    AjusterImage();
    const QPoint c = Pixel(x, y);
    const int d = largeurTrait_;
    const QRect zone(c.x() - d, c.y() - d, 2 * d + 1, 2 * d + 1);
    // Width 1 sets a single pixel; wider pens draw a filled disc whose diameter is the width.
    if (largeurTrait_ <= 1) {
        Poser(c.x(), c.y(), Couleur(couleur));
    } else {
        Peindre(couleur, zone, [&](Pinceau& p) {
            // The pen is turned off so the disc has no outline ring; Stylo's cache lets the next
            // StyloCourant restore the line pen.
            p.Stylo(0, 0, Qt::NoPen, Qt::FlatCap);
            p.Brosse(true, Couleur(couleur));
            p.p.drawEllipse(QPointF(c), largeurTrait_ / 2.0, largeurTrait_ / 2.0);
        });
    }
    CurrentX = x;
    CurrentY = y;
    Rafraichir(zone);
}

void ZoneDessin::Print(const std::string& texte, bool nouvelleLigne) {
    QString t = QString::fromStdString(texte);
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    {
        AjusterImage();
        QPainter& p = pinceau_.Ouvrir(image_);
        // The raster mode leaves text alone; the painter's state is set
        // again for the next shape.
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.setFont(font());
        p.setPen(CouleurQt(ForeColor));
        // The mode and pen width are marked unknown so Mode and Stylo apply again on the next
        // shape, since this painter state no longer matches them.
        pinceau_.mode = pinceau_.largeurStylo = -1;
        const QPoint coin = Pixel(CurrentX, CurrentY);
        // Text starts at the current position's pixel; the huge rect with TextDontClip lets it run
        // unbounded.
        p.drawText(QRect(coin, QSize(100000, 100000)), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, t);
    }
    // Example: "a\nb" has one break; with nouvelleLigne the position moves down two line heights,
    // otherwise one, and X goes past "b" from the left edge.
    const auto sauts = t.count('\n');
    if (nouvelleLigne) {
        CurrentX = gauche_;
        CurrentY += ScaleY(double(fontMetrics().height()) * (sauts + 1));
    } else {
        CurrentX = sauts ? gauche_ + ScaleX(fontMetrics().horizontalAdvance(t.section('\n', -1)))
                         : CurrentX + ScaleX(fontMetrics().horizontalAdvance(t));
        CurrentY += ScaleY(double(fontMetrics().height()) * sauts);
    }
    // Text can reach anywhere, so the whole widget is refreshed.
    RafraichirTout();
}

double ZoneDessin::TextWidth(const std::string& texte) const {
    // abs keeps a flipped scale from giving a negative width.
    return std::abs(ScaleX(fontMetrics().horizontalAdvance(QString::fromStdString(texte))));
}

double ZoneDessin::TextHeight(const std::string& texte) const {
    // Each line break adds a line; an empty string still counts as one line.
    const auto lignes = std::max<qsizetype>(1, QString::fromStdString(texte).count('\n') + 1);
    return std::abs(ScaleY(double(fontMetrics().height()) * lignes));
}

int32_t ZoneDessin::Point(double x, double y) const {
    const QPoint c = Pixel(x, y);
    const QImage& persistante = Image();
    // A point outside the surface gives -1.
    if (!persistante.rect().contains(c)) return -1;
    if (calqueUtilise_) {
        const QRgb dessus = (persistant_ ? calque_ : image_).pixel(c);
        if (qAlpha(dessus) == 255) return CouleurVB(QColor(dessus));
    }
    return CouleurVB(QColor(persistante.pixel(c)));
}

void ZoneDessin::DefinirImage(const QImage& image, bool etirer) {
    AjusterImage();
    // The cached painter ends because a separate QPainter opens on image_ below. In non-persistent
    // mode image_ is the layer, so the picture lands on it opaque and hides the persistent one.
    Fermer();
    image_.fill(CouleurQt(fond_));
    QPainter p(&image_);
    // Stretched fills the whole surface; otherwise the image sits at the top-left corner, clipped,
    // over the back colour.
    if (etirer)
        p.drawImage(image_.rect(), image);
    else
        p.drawImage(0, 0, image);
    p.end();
    // The whole layer is marked, so the next Cls clears it all.
    if (!persistant_) calqueZone_ = image_.rect();
    RafraichirTout();
}

// ---- widget ----

void ZoneDessin::paintEvent(QPaintEvent* e) {
    // The redraw is over: what is drawn from now on asks for a new paint.
    Fermer();
    // The merge bookkeeping restarts, so requests after this paint are counted afresh.
    zoneDemandee_ = {};
    zonesDemandees_ = 0;
    QPainter p(this);
    // Only the damaged rectangle is copied: the persistent picture first, then the layer blended
    // over it.
    p.drawImage(e->rect(), Image(), e->rect());
    if (calqueUtilise_) p.drawImage(e->rect(), persistant_ ? calque_ : image_, e->rect());
}

void ZoneDessin::resizeEvent(QResizeEvent* e) {
    // The images follow the new size before Resize listeners draw on them.
    AjusterImage();
    QWidget::resizeEvent(e);
    emit Resize();
}

void ZoneDessin::mousePressEvent(QMouseEvent* e) {
    // During a drag, presses are swallowed; moves and the release drive the drag instead.
    if (EnGlisser()) return;
    const QPointF u = VersEchelle(e->position());
    emit MouseDown(Bouton(e->button()), Shift(e->modifiers()), u.x(), u.y());
}

void ZoneDessin::mouseMoveEvent(QMouseEvent* e) {
    if (EnGlisser()) {
        SuivreGlisser(e->globalPosition());
        return;
    }
    const QPointF u = VersEchelle(e->position());
    emit MouseMove(Boutons(e->buttons()), Shift(e->modifiers()), u.x(), u.y());
}

void ZoneDessin::mouseReleaseEvent(QMouseEvent* e) {
    if (EnGlisser()) {
        TerminerGlisser(e->globalPosition(), true);
        return;
    }
    const QPointF u = VersEchelle(e->position());
    emit MouseUp(Bouton(e->button()), Shift(e->modifiers()), u.x(), u.y());
}

void ZoneDessin::mouseDoubleClickEvent(QMouseEvent* e) {
    // A double click becomes DblClick only when something is connected to it; otherwise it is
    // handled as a second press and MouseDown fires.
    if (e->button() == Qt::LeftButton && !EnGlisser() &&
        isSignalConnected(QMetaMethod::fromSignal(&ZoneDessin::DblClick))) {
        const QPointF u = VersEchelle(e->position());
        emit DblClick(Shift(e->modifiers()), u.x(), u.y());
        return;
    }
    mousePressEvent(e);
}

// ---- drag and drop between surfaces ----

ZoneDessin* ZoneDessin::SourceGlisser() { return sourceGlisser.data(); }
bool ZoneDessin::EnGlisser() const { return sourceGlisser.data() == this; }

// vbBeginDrag makes this surface the source, replacing any previous one; vbEndDrag drops on what
// is under the cursor; any other action ends the drag with no drop.
void ZoneDessin::Drag(int action) {
    switch (action) {
        case vbBeginDrag:
            sourceGlisser = this;
            survolee_ = nullptr;
            setCursor(Qt::DragMoveCursor);
            break;
        case vbEndDrag:
            if (EnGlisser()) TerminerGlisser(QCursor::pos(), true);
            break;
        default:
            if (EnGlisser()) TerminerGlisser(QCursor::pos(), false);
            break;
    }
}

ZoneDessin* ZoneDessin::CibleSous(QPointF global) const {
    // Walks up from the widget under the point to the first ZoneDessin, so a child widget over a
    // surface still targets it; the source itself can be the target.
    for (QWidget* w = QApplication::widgetAt(global.toPoint()); w; w = w->parentWidget()) {
        if (auto* z = qobject_cast<ZoneDessin*>(w)) return z;
    }
    return nullptr;
}

void ZoneDessin::SuivreGlisser(QPointF global) {
    ZoneDessin* cible = CibleSous(global);
    // The surface left gets vbLeave in its own scale; the one entered gets vbEnter, and on later
    // moves vbOver.
    if (survolee_ && survolee_ != cible) {
        const QPointF u = survolee_->VersEchelle(survolee_->mapFromGlobal(global));
        emit survolee_->DragOver(this, u.x(), u.y(), vbLeave);
    }
    if (cible) {
        const QPointF u = cible->VersEchelle(cible->mapFromGlobal(global));
        emit cible->DragOver(this, u.x(), u.y(), cible == survolee_ ? vbOver : vbEnter);
    }
    survolee_ = cible;
}

void ZoneDessin::TerminerGlisser(QPointF global, bool deposer) {
    // The source is cleared before any signal, so handlers see no drag under way.
    sourceGlisser = nullptr;
    unsetCursor();
    survolee_ = nullptr;
    ZoneDessin* cible = deposer ? CibleSous(global) : nullptr;
    if (cible) {
        const QPointF u = cible->VersEchelle(cible->mapFromGlobal(global));
        emit cible->DragDrop(this, u.x(), u.y());
    }
    // Fires on every end, with the target, or null when the drag was cancelled or no surface lay
    // under the point.
    emit GlisserTermine(cible);
}

}  // namespace korvane
