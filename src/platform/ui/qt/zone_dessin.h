#pragma once
// The drawing surface of the windows: a picture box with a user scale and a
// persistent drawing. Everything drawn goes into a backing image that repaints
// the widget; coordinates are in the user scale set by Scale (pixels until
// then). Colours are 0x00BBGGRR integers (see couleurs.h).
//
// With AutoRedraw off, drawing goes onto a temporary layer shown above the
// persistent image instead: it stays on screen until the next Cls, which then
// clears that layer only (Cls with AutoRedraw on erases both). The raster
// modes (XOR, mask) are meant for the persistent image; the temporary layer
// takes drawing in copy mode.
//
// A redraw is many items: one painter stays open on the image drawn on until
// the widget repaints (or the image is swapped or resized), and the widget
// is asked to repaint what the items touched, in few boxes, not once per
// item. A shape repaints its own box only; Cls of the temporary layer clears
// and repaints only what the layer holds.

#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QPolygonF>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <string>

namespace korvane {

// DrawMode values.
enum : int { vbXorPen = 7, vbNotMaskPen = 8, vbMaskPen = 9, vbCopyPen = 13 };
// DrawStyle values.
enum : int { vbSolid = 0, vbDash = 1, vbDot = 2, vbDashDot = 3, vbDashDotDot = 4, vbInvisible = 5, vbInsideSolid = 6 };
// FillStyle values.
enum : int { vbFSSolid = 0, vbFSTransparent = 1 };
// Mouse buttons of the handlers.
enum : int { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };
// Drag actions and DragOver states.
enum : int { vbCancelDrag = 0, vbBeginDrag = 1, vbEndDrag = 2 };
enum : int { vbEnter = 0, vbLeave = 1, vbOver = 2 };

class ZoneDessin : public QWidget {
    Q_OBJECT
public:
    explicit ZoneDessin(QWidget* parent = nullptr);
    ~ZoneDessin() override;

    // User scale: (x1, y1) is the top-left corner, (x2, y2) the bottom-right.
    // y2 < y1 gives an upward Y axis (a negative ScaleHeight).
    void Scale(double x1, double y1, double x2, double y2);
    // Back to pixels, following the widget's size.
    void ScalePixels();
    double ScaleLeft() const { return gauche_; }
    double ScaleTop() const { return haut_; }
    double ScaleWidth() const { return echellePixels_ ? LargeurPixels() : largeur_; }
    double ScaleHeight() const { return echellePixels_ ? HauteurPixels() : hauteur_; }
    void setScaleLeft(double v);
    void setScaleTop(double v);
    void setScaleWidth(double v);
    void setScaleHeight(double v);

    // Conversions between the user scale and pixels of the surface.
    QPointF VersPixels(double x, double y) const;
    QPointF VersEchelle(QPointF pixel) const;
    // A length in pixels as user units along each axis (signed).
    double ScaleX(double pixels) const;
    double ScaleY(double pixels) const;

    double CurrentX = 0;
    double CurrentY = 0;
    int DrawWidth() const { return largeurTrait_; }
    void setDrawWidth(int w);
    int DrawStyle = vbSolid;
    int DrawMode = vbCopyPen;
    int FillStyle = vbFSTransparent;
    int32_t ForeColor = 0;
    int32_t FillColor = 0;
    int32_t BackColor() const { return fond_; }
    void setBackColor(int32_t c);  // also clears, as a change of background does

    // Where drawing goes: the persistent image (true, the default) or the
    // temporary layer above it.
    bool AutoRedraw() const { return persistant_; }
    void setAutoRedraw(bool persistant);

    // Clears to BackColor; CurrentX and CurrentY go back to 0. With AutoRedraw
    // off only the temporary layer is cleared.
    void Cls();
    // A line from (x1, y1) to (x2, y2) (its last pixel excluded); the current
    // point moves to (x2, y2). couleur -1 = ForeColor.
    void Line(double x1, double y1, double x2, double y2, int32_t couleur = -1);
    // A line from the current point.
    void LineVers(double x2, double y2, int32_t couleur = -1);
    // Lines joining the points in order, as many Line calls would draw them
    // but in one go (a long path drawn wide stays fast); the current point
    // moves to the last point.
    void Polyline(const QPolygonF& points, int32_t couleur = -1);
    // A box outline, filled with FillColor when FillStyle is solid.
    void LineB(double x1, double y1, double x2, double y2, int32_t couleur = -1);
    // A box filled with the line colour.
    void LineBF(double x1, double y1, double x2, double y2, int32_t couleur = -1);
    // A circle whose radius is in units of the horizontal scale; filled with
    // FillColor when FillStyle is solid. The current point moves to the centre.
    void Circle(double x, double y, double rayon, int32_t couleur = -1);
    // One point (a dot of DrawWidth pixels); the current point moves there.
    void PSet(double x, double y, int32_t couleur = -1);
    // Text at the current point (its top-left corner) in ForeColor, whatever
    // DrawMode (which acts on lines, boxes, circles and points only). Then the
    // current point goes to the start of the next line, or just after the text
    // when nouvelleLigne is false.
    void Print(const std::string& texte, bool nouvelleLigne = true);
    // Size of a text in user units (positive).
    double TextWidth(const std::string& texte) const;
    double TextHeight(const std::string& texte) const;
    // Colour of the point as shown, -1 outside the surface.
    int32_t Point(double x, double y) const;

    // The persistent drawing.
    const QImage& Image() const {
        AjusterImage();
        return persistant_ ? image_ : calque_;
    }
    // What the surface shows: the persistent drawing with the temporary layer over it.
    QImage ImageAffichee() const;
    // Replaces the drawing with an image (scaled to the surface when etirer).
    void DefinirImage(const QImage& image, bool etirer = false);

    // Manual drag: vbBeginDrag starts dragging this surface (usually from
    // MouseDown); releasing the button over a surface raises its DragDrop with
    // this one as source. vbEndDrag drops where the pointer is; vbCancelDrag stops.
    void Drag(int action = vbBeginDrag);
    bool EnGlisser() const;
    // The surface being dragged, or nullptr.
    static ZoneDessin* SourceGlisser();

signals:
    void MouseDown(int bouton, int shift, double x, double y);
    void MouseMove(int bouton, int shift, double x, double y);
    void MouseUp(int bouton, int shift, double x, double y);
    // A left double click. A surface that handles it gets it in place of the
    // click's second press; the others get that press as a press.
    void DblClick(int shift, double x, double y);
    void DragOver(korvane::ZoneDessin* source, double x, double y, int etat);
    void DragDrop(korvane::ZoneDessin* source, double x, double y);
    // Raised on the dragged surface when its drag ends: cible is the surface
    // that received the drop, nullptr when the drag was released elsewhere or
    // cancelled.
    void GlisserTermine(korvane::ZoneDessin* cible);
    // The surface changed size (a user scale stays as set).
    void Resize();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;

private:
    int LargeurPixels() const { return std::max(1, width()); }
    int HauteurPixels() const { return std::max(1, height()); }
    // The backing image follows the widget's size (kept drawing, new parts cleared).
    void AjusterImage() const;
    bool TraitSimple() const;
    QRgb Couleur(int32_t couleur) const;
    // A raster mode (XOR, mask) while drawing on the temporary layer: it acts
    // on what is shown, the layer where it holds something, else the
    // persistent image, and leaves the result on the layer.
    bool RasterSurCalque() const;
    // A painter kept open across the items of a redraw, with the state it
    // was last given, so that items drawn alike set nothing again.
    struct Pinceau {
        QPainter p;
        int mode = -1;  // the DrawMode given, -1 unknown
        QRgb couleurStylo = 0;
        int largeurStylo = -1, styleStylo = -1, boutStylo = -1;  // -1 unknown
        int brosse = -1;  // 0 none, 1 solid, -1 unknown
        QRgb couleurBrosse = 0;
        QPainter& Ouvrir(QImage& image);
        void Fermer();
        void Mode(int drawMode);
        void Stylo(QRgb couleur, int largeur, Qt::PenStyle style, Qt::PenCapStyle bout);
        void Brosse(bool pleine, QRgb couleur = 0);
    };
    // Ends the painters (before the image drawn on is swapped or replaced).
    void Fermer() const;
    // The pen of the current width and style in this colour.
    void StyloCourant(Pinceau& p, int32_t couleur);
    // Paints a shape in the current mode: dessiner sets the pen or brush it
    // needs on the pinceau and draws; zone holds every pixel it may touch.
    template <class F>
    void Peindre(int32_t couleur, QRect zone, F dessiner);
    void Poser(int x, int y, QRgb c);
    void Segment(QPoint a, QPoint b, QRgb c);
    // Every pixel of r (clipped to the image) in the current mode.
    void Remplir(QRect r, QRgb c);
    // The widget repaints the zone (pixels) at its next paint, with all that
    // was drawn since its last one.
    void Rafraichir(QRect zone);
    void RafraichirTout();
    QPoint Pixel(double x, double y) const;
    ZoneDessin* CibleSous(QPointF global) const;
    void SuivreGlisser(QPointF global);
    void TerminerGlisser(QPointF global, bool deposer);

    // The image drawn on: the persistent one while AutoRedraw is on, the
    // temporary layer (transparent where nothing was drawn) while it is off;
    // calque_ holds the other one.
    mutable QImage image_;
    mutable QImage calque_;
    bool persistant_ = true;
    bool calqueUtilise_ = false;  // the temporary layer may hold something
    // The painter of the image drawn on, and the shape of a raster mode on
    // the temporary layer with its painter (see Peindre).
    mutable Pinceau pinceau_;
    mutable QImage forme_;
    mutable Pinceau pinceauForme_;
    // What the temporary layer may hold (pixels): the rest of it is clear.
    QRect calqueZone_;
    // The largest zone asked of the widget since its last paint, and how
    // many were asked.
    QRect zoneDemandee_;
    int zonesDemandees_ = 0;
    double gauche_ = 0, haut_ = 0, largeur_ = 1, hauteur_ = 1;
    bool echellePixels_ = true;
    int largeurTrait_ = 1;
    int32_t fond_ = 0xFFFFFF;
    QPointer<ZoneDessin> survolee_;
};

}  // namespace korvane
