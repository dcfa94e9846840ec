/*
 * Draws named pictograms into transparent pixmaps of any size. Pictogramme looks the name up in a
 * table of painting functions that is built once, on first use. It scales a QPainter so that a 100
 * x 100 box fills the pixmap, then passes it to the function through Crayon, which sets pens and
 * brushes and draws shapes in that box. Pen and brush stay set between Crayon calls, so each
 * painting function sets its colours before each shape, in order. An unknown name yields the blank
 * pixmap.
 */
#include "platform/ui/qt/pictogrammes.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <functional>
#include <map>

namespace korvane {

namespace {

// Drawing in a 100 x 100 box, y downwards, scaled to the picture.
class Crayon {
public:
    // Keeps only a reference, so the QPainter must outlive the Crayon, as it does in Pictogramme,
    // where both are locals.
    Crayon(QPainter& p) : p_(p) {}
    // Sets a solid pen with round caps and joins and also clears the brush, so a fill wanted after
    // a colour change needs remplir after couleur. The width is in box units and scales with the
    // painter: a width of 7 on a 32-pixel-wide picture comes to about 2.2 pixels across.
    void couleur(QColor c, double largeur = 7) {
        QPen s(c, largeur, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p_.setPen(s);
        p_.setBrush(Qt::NoBrush);
    }
    // Sets a dashed pen with flat caps, so each dash keeps its drawn length; the brush is cleared
    // as in couleur.
    void pointille(QColor c, double largeur = 5) {
        QPen s(c, largeur, Qt::DashLine, Qt::FlatCap, Qt::RoundJoin);
        p_.setPen(s);
        p_.setBrush(Qt::NoBrush);
    }
    // The brush stays until it is replaced, and every polygon, rectangle or circle drawn later
    // fills with it.
    void remplir(QColor c) { p_.setBrush(c); }
    // Draws shapes made only of their fill, such as the triangle of "simuler" and the disc of
    // Croix.
    void sansTrait() { p_.setPen(Qt::NoPen); }
    void ligne(double x1, double y1, double x2, double y2) { p_.drawLine(QPointF(x1, y1), QPointF(x2, y2)); }
    // Polylines are never filled, whatever the brush; polygons join their last point to the first
    // and take the brush.
    void polyligne(std::initializer_list<QPointF> pts) { p_.drawPolyline(QPolygonF(QList<QPointF>(pts))); }
    void polygone(std::initializer_list<QPointF> pts) { p_.drawPolygon(QPolygonF(QList<QPointF>(pts))); }
    void rect(double x, double y, double l, double h) { p_.drawRect(QRectF(x, y, l, h)); }
    void cercle(double x, double y, double r) { p_.drawEllipse(QPointF(x, y), r, r); }
    // debut and etendue are degrees, counter-clockwise from the right, converted to Qt's
    // sixteenths of a degree and truncated: 290 becomes 4640.
    void arc(double x, double y, double r, double debut, double etendue) {
        p_.drawArc(QRectF(x - r, y - r, 2 * r, 2 * r), static_cast<int>(debut * 16), static_cast<int>(etendue * 16));
    }
    // An arrow from (x1, y1) to (x2, y2) with its head at the end.
    void fleche(double x1, double y1, double x2, double y2, double tete = 16) {
        ligne(x1, y1, x2, y2);
        // a is the direction of the shaft; the two back corners of the head lie tete units from
        // the tip, at 0.5 radian on each side of it. From (50, 12) to (50, 80) with tete 22, a is
        // pi/2 and the corners come to about (39.5, 60.7) and (60.5, 60.7).
        const double a = std::atan2(y2 - y1, x2 - x1);
        const QPointF b(x2, y2);
        const QPointF g(x2 - tete * std::cos(a - 0.5), y2 - tete * std::sin(a - 0.5));
        const QPointF d(x2 - tete * std::cos(a + 0.5), y2 - tete * std::sin(a + 0.5));
        // The head is filled with the pen's colour, then the caller's brush is put back, so an
        // arrow drawn between remplir and the shape meant to take that fill leaves the fill
        // unchanged.
        const QBrush ancien = p_.brush();
        p_.setBrush(p_.pen().color());
        p_.drawPolygon(QPolygonF({b, g, d}));
        p_.setBrush(ancien);
    }
    void texte(double x, double y, double l, double h, const QString& t, int taille, bool gras = true) {
        // The font set here stays on the painter for later text. The pixel size is in box units:
        // 60 on a 50-pixel-high picture draws at about 30 pixels. The text takes the pen's colour,
        // not the brush's.
        QFont f = p_.font();
        f.setPixelSize(taille);
        f.setBold(gras);
        p_.setFont(f);
        p_.drawText(QRectF(x, y, l, h), Qt::AlignCenter, t);
    }
    // Gives raw access for drawing that Crayon has no call for, such as the path of "chauffe".
    QPainter& p() { return p_; }

private:
    QPainter& p_;
};

// Colours shared by the painters; kBloc fills the block drawn in several pictures and kBordBloc
// outlines it.
const QColor kEncre(40, 40, 48);
const QColor kBleu(30, 90, 200);
const QColor kRouge(210, 40, 40);
const QColor kVert(20, 140, 60);
const QColor kOrange(235, 140, 20);
const QColor kBloc(150, 200, 240);
const QColor kBordBloc(90, 120, 150);
const QColor kGris(120, 120, 120);

// The block and the path of an entry or exit picture. forme: 0 straight across,
// 1 over the block (or along the top), 2 round the block's right side.
void DessinerEntreeSortie(Crayon& c, int forme, bool sortie, bool origineEnHaut) {
    // The block spans x 38..88 and y 40..90, outlined and filled before the path is drawn over it.
    c.couleur(kBordBloc, 3);
    c.remplir(kBloc);
    c.rect(38, 40, 50, 50);
    c.remplir(Qt::transparent);
    // The rest point sits in the left corner, at the top (y 6) or the bottom (y 94). haut is the
    // height the path reaches before it crosses: 6 with the origin at the top, 26 otherwise.
    const double yRepos = origineEnHaut ? 6 : 94;
    const QPointF repos(6, yRepos);
    const QPointF a(52, 66);  // the project's first (or last) point
    const double haut = origineEnHaut ? 6 : 26;
    QList<QPointF> chemin;
    chemin << repos;
    // Any forme other than 0 and 1 takes the path round the right side. With forme 1 and the
    // origin at the bottom, the path is (6, 94), (6, 26), (52, 26), (52, 66).
    if (forme == 0) {
        chemin << QPointF(6, a.y()) << a;
    } else if (forme == 1) {
        chemin << QPointF(6, haut) << QPointF(a.x(), haut) << a;
    } else {
        chemin << QPointF(6, haut) << QPointF(96, haut) << QPointF(96, a.y()) << a;
    }
    // An exit runs the same path backwards, so its arrow ends on the rest point instead of on a.
    if (sortie) std::reverse(chemin.begin(), chemin.end());
    c.couleur(sortie ? kVert : kRouge, 5);
    // Every segment but the last is a plain line, and the last becomes the arrow. For forme 0 the
    // path holds three points, so the loop draws only its first segment. Each path has at least
    // three points, so chemin.size() - 2 stays in range.
    for (int i = 0; i + 2 < chemin.size(); ++i) c.ligne(chemin[i].x(), chemin[i].y(), chemin[i + 1].x(), chemin[i + 1].y());
    const QPointF& p = chemin[chemin.size() - 2];
    const QPointF& q = chemin.back();
    c.fleche(p.x(), p.y(), q.x(), q.y(), 14);
    // The rest point is drawn last, as a filled ink disc of radius 5 over the path's end.
    c.couleur(kEncre, 3);
    c.remplir(kEncre);
    c.cercle(repos.x(), repos.y(), 5);
    c.remplir(Qt::transparent);
}

// Draws a disc of radius 44 with no outline, then two crossing strokes of width 11; fond and trait
// pick the two colours.
void Croix(Crayon& c, QColor fond, QColor trait) {
    c.sansTrait();
    c.remplir(fond);
    c.cercle(50, 50, 44);
    c.remplir(Qt::transparent);
    c.couleur(trait, 11);
    c.ligne(32, 32, 68, 68);
    c.ligne(32, 68, 68, 32);
}

using Peintre = std::function<void(Crayon&)>;

// Built once, on the first call, by the lambda that runs at once. C++ performs that initialisation
// a single time even when several threads call, and later calls return the same map.
const std::map<QString, Peintre>& Peintres() {
    static const std::map<QString, Peintre> m = [] {
        std::map<QString, Peintre> t;
        // Window size.
        t["agrandir"] = [](Crayon& c) {
            // A 40-unit square with an arrow from each of its corners out to the box's corner;
            // "retrecir" points the arrows from the box's corners in towards the square.
            c.couleur(kEncre, 6);
            c.rect(30, 30, 40, 40);
            c.fleche(30, 30, 8, 8, 14);
            c.fleche(70, 30, 92, 8, 14);
            c.fleche(30, 70, 8, 92, 14);
            c.fleche(70, 70, 92, 92, 14);
        };
        t["retrecir"] = [](Crayon& c) {
            c.couleur(kEncre, 6);
            c.rect(30, 30, 40, 40);
            c.fleche(6, 6, 26, 26, 14);
            c.fleche(94, 6, 74, 26, 14);
            c.fleche(6, 94, 26, 74, 14);
            c.fleche(94, 94, 74, 74, 14);
        };
        // One loop makes twelve entries: forme is i % 3, and every i from 3 up is an exit. So
        // "es_haut_4" draws forme 1 as an exit with the origin at the top. i is captured by value,
        // so each lambda keeps its own.
        for (int i = 0; i < 6; ++i) {
            t[QString("es_bas_%1").arg(i)] = [i](Crayon& c) { DessinerEntreeSortie(c, i % 3, i >= 3, false); };
            t[QString("es_haut_%1").arg(i)] = [i](Crayon& c) { DessinerEntreeSortie(c, i % 3, i >= 3, true); };
        }
        // The cut: a wire through the block, from an origin at the bottom or the top.
        auto decoupe = [](Crayon& c, bool haut) {
            // The block spans x 30..80 and y 30..86. The red path leaves the rest height y0 along
            // the left edge and zigzags into the block; the short orange cross sits above it at
            // (76, 14).
            c.couleur(kBordBloc, 3);
            c.remplir(kBloc);
            c.rect(30, 30, 50, 56);
            c.remplir(Qt::transparent);
            c.couleur(kRouge, 6);
            const double y0 = haut ? 8 : 92;
            c.polyligne({{8, y0}, {8, 58}, {40, 58}, {55, 40}, {70, 58}});
            c.couleur(kOrange, 4);
            c.ligne(76, 8, 76, 24);
            c.ligne(70, 14, 82, 14);
        };
        // Each entry holds its own copy of the decoupe lambda, which captures nothing.
        t["decoupe_bas"] = [decoupe](Crayon& c) { decoupe(c, false); };
        t["decoupe_haut"] = [decoupe](Crayon& c) { decoupe(c, true); };
        // The vertical origin search: an arrow towards the switch.
        t["retour_auto_y_bas"] = [](Crayon& c) {
            // Draws a bar and an arrow towards it: the _bas version points down to a bar at y 90,
            // the _haut version up to a bar at y 10.
            c.couleur(kEncre, 8);
            c.ligne(20, 90, 80, 90);
            c.couleur(kBleu, 8);
            c.fleche(50, 12, 50, 80, 22);
        };
        t["retour_auto_y_haut"] = [](Crayon& c) {
            c.couleur(kEncre, 8);
            c.ligne(20, 10, 80, 10);
            c.couleur(kBleu, 8);
            c.fleche(50, 88, 50, 20, 22);
        };
        t["origine_x"] = [](Crayon& c) {
            // A vertical bar at x 10, with an arrow pointing left towards it.
            c.couleur(kEncre, 8);
            c.ligne(10, 20, 10, 80);
            c.couleur(kBleu, 8);
            c.fleche(88, 50, 20, 50, 22);
        };
        t["annuler_origine"] = [](Crayon& c) {
            c.couleur(kRouge, 10);
            c.rect(28, 28, 44, 44);
        };
        // The letter is centred in the 80-unit square inside the circle of radius 40, in the pen's
        // colour.
        t["info_normal"] = [](Crayon& c) {
            c.couleur(kBleu, 7);
            c.cercle(50, 50, 40);
            c.texte(10, 10, 80, 80, "i", 60);
        };
        t["info_expert"] = [](Crayon& c) {
            c.couleur(kRouge, 7);
            c.cercle(50, 50, 40);
            c.texte(10, 10, 80, 80, "i+", 50);
        };
        // Both entries draw the same white cross, on a lighter or a darker disc.
        t["croix_claire"] = [](Crayon& c) { Croix(c, QColor(235, 120, 120), Qt::white); };
        t["croix_foncee"] = [](Crayon& c) { Croix(c, QColor(150, 20, 20), Qt::white); };
        t["simuler"] = [](Crayon& c) {
            c.sansTrait();
            c.remplir(kVert);
            c.polygone({{28, 18}, {84, 50}, {28, 82}});
        };
        t["stop_simulation"] = [](Crayon& c) {
            c.sansTrait();
            c.remplir(kRouge);
            c.rect(26, 26, 48, 48);
        };
        // Top strip.
        t["nouveau"] = [](Crayon& c) {
            // The white page is filled, with its top-right corner cut; the polyline then draws the
            // fold, unfilled.
            c.couleur(kEncre, 5);
            c.remplir(Qt::white);
            c.polygone({{22, 8}, {62, 8}, {80, 26}, {80, 92}, {22, 92}});
            c.polyligne({{62, 8}, {62, 26}, {80, 26}});
        };
        t["ouvrir"] = [](Crayon& c) {
            // Two filled polygons, with the lighter front flap drawn second so that it covers the
            // back.
            c.couleur(kEncre, 5);
            c.remplir(QColor(240, 200, 90));
            c.polygone({{8, 24}, {36, 24}, {44, 32}, {90, 32}, {90, 84}, {8, 84}});
            c.remplir(QColor(250, 220, 120));
            c.polygone({{8, 84}, {22, 46}, {98, 46}, {90, 84}});
        };
        // A shared shape: the blue-filled outline, then two white rectangles on top of it.
        auto disquette = [](Crayon& c) {
            c.couleur(kEncre, 5);
            c.remplir(QColor(70, 110, 190));
            c.polygone({{10, 10}, {78, 10}, {90, 22}, {90, 90}, {10, 90}});
            c.remplir(Qt::white);
            c.rect(26, 10, 44, 26);
            c.rect(22, 56, 56, 34);
        };
        // Stores a copy of disquette; "enregistrer_sous" draws the same shape and adds red dots
        // inside the lower white rectangle.
        t["enregistrer"] = disquette;
        t["enregistrer_sous"] = [disquette](Crayon& c) {
            disquette(c);
            c.couleur(kRouge, 6);
            c.texte(22, 56, 56, 34, "...", 26);
        };
        // The white frame is filled, then couleur clears the brush and sets blue for the text.
        t["dxf"] = [](Crayon& c) {
            c.couleur(kEncre, 5);
            c.remplir(Qt::white);
            c.rect(8, 20, 84, 60);
            c.couleur(kBleu, 5);
            c.texte(8, 20, 84, 60, "DXF", 34);
        };
        // The frame is filled white; the polyline and circle after it stay unfilled, because each
        // couleur clears the brush.
        t["importer_image"] = [](Crayon& c) {
            c.couleur(kEncre, 5);
            c.remplir(Qt::white);
            c.rect(8, 16, 84, 68);
            c.couleur(kVert, 6);
            c.polyligne({{14, 76}, {38, 44}, {56, 66}, {70, 50}, {86, 76}});
            c.couleur(kOrange, 5);
            c.cercle(70, 32, 8);
        };
        t["parametres"] = [](Crayon& c) {
            c.couleur(kEncre, 12);
            // Eight spokes, one every 45 degrees (i * pi / 4), run from radius 28 to radius 42
            // around (50, 50); spoke 0 runs from (78, 50) to (92, 50).
            for (int i = 0; i < 8; ++i) {
                const double a = i * M_PI / 4;
                c.ligne(50 + 28 * std::cos(a), 50 + 28 * std::sin(a), 50 + 42 * std::cos(a), 50 + 42 * std::sin(a));
            }
            c.couleur(kEncre, 8);
            c.cercle(50, 50, 24);
            c.cercle(50, 50, 8);
        };
        t["retour_choix"] = [](Crayon& c) {
            // An open bracket on the right, and a red arrow pointing left from x 74 to x 12.
            c.couleur(kEncre, 6);
            c.polyligne({{50, 12}, {86, 12}, {86, 88}, {50, 88}});
            c.couleur(kRouge, 8);
            c.fleche(74, 50, 12, 50, 22);
        };
        t["rafraichir"] = [](Crayon& c) {
            // An arc of 290 degrees starting at 40 degrees leaves a gap. The arrow head near (80,
            // 28) sits by the arc's start, at about (74.5, 29.4).
            c.couleur(kVert, 9);
            c.arc(50, 50, 32, 40, 290);
            c.fleche(72, 26, 80, 28, 20);
        };
        // Copies the function stored just above. The order matters: operator[] on a missing key
        // would store an empty std::function, and calling it from Pictogramme throws
        // std::bad_function_call.
        t["rafraichir_usb"] = t["rafraichir"];
        t["importer"] = [](Crayon& c) {
            // A filled box, and a green arrow down into it from y 6 to y 66.
            c.couleur(kEncre, 5);
            c.remplir(QColor(240, 200, 90));
            c.rect(10, 46, 80, 44);
            c.couleur(kVert, 9);
            c.fleche(50, 6, 50, 66, 22);
        };
        t["corbeille"] = [](Crayon& c) {
            // The tapered body is filled grey; the lines after it are strokes only.
            c.couleur(kEncre, 6);
            c.remplir(QColor(200, 200, 205));
            c.polygone({{22, 28}, {78, 28}, {72, 92}, {28, 92}});
            c.ligne(14, 22, 86, 22);
            c.ligne(40, 12, 60, 12);
            c.ligne(40, 40, 42, 80);
            c.ligne(60, 40, 58, 80);
        };
        t["supprimer"] = [](Crayon& c) {
            c.couleur(kRouge, 12);
            c.ligne(22, 22, 78, 78);
            c.ligne(22, 78, 78, 22);
        };
        // Tools.
        t["outil_deplacer"] = [](Crayon& c) {
            // Four arrows run from the centre to the middle of each edge.
            c.couleur(kEncre, 6);
            c.fleche(50, 50, 50, 6, 18);
            c.fleche(50, 50, 50, 94, 18);
            c.fleche(50, 50, 6, 50, 18);
            c.fleche(50, 50, 94, 50, 18);
        };
        t["outil_tourner"] = [](Crayon& c) {
            // An arc from 110 degrees over 270, an arrow head at its open end near (22, 30), and a
            // filled centre dot.
            c.couleur(kEncre, 7);
            c.arc(50, 52, 34, 110, 270);
            c.fleche(20, 36, 22, 30, 20);
            c.remplir(kEncre);
            c.cercle(50, 52, 5);
        };
        t["outil_etirer"] = [](Crayon& c) {
            // The smaller dashed square, then a larger solid square that shares its top-left
            // corner, and a diagonal arrow pointing outwards.
            c.pointille(kGris, 4);
            c.rect(12, 12, 50, 50);
            c.couleur(kEncre, 6);
            c.rect(12, 12, 76, 76);
            c.fleche(40, 40, 82, 82, 18);
        };
        t["outil_mesurer"] = [](Crayon& c) {
            c.couleur(kEncre, 5);
            c.remplir(QColor(250, 220, 120));
            c.polygone({{6, 62}, {62, 6}, {94, 38}, {38, 94}});
            // Five ticks run along the upper-left edge, 9.3 units apart. Odd i gives a short tick
            // of 10 units each way, and even i a long tick of 16. For i = 1 the tick runs from
            // (15.3, 52.7) to (25.3, 62.7).
            for (int i = 1; i < 6; ++i) {
                const double x = 6 + i * 9.3, y = 62 - i * 9.3;
                c.ligne(x, y, x + (i % 2 ? 10 : 16), y + (i % 2 ? 10 : 16));
            }
        };
        t["outil_couper"] = [](Crayon& c) {
            // Two rings, with lines that cross as they run from them up to the top edge.
            c.couleur(kEncre, 6);
            c.cercle(28, 74, 12);
            c.cercle(72, 74, 12);
            c.ligne(36, 64, 70, 10);
            c.ligne(64, 64, 30, 10);
        };
        t["outil_premier_point"] = [](Crayon& c) {
            // A polyline, then a filled red dot with no outline on its second point.
            c.couleur(kEncre, 6);
            c.polyligne({{10, 80}, {30, 30}, {70, 20}, {90, 70}});
            c.sansTrait();
            c.remplir(kRouge);
            c.cercle(30, 30, 12);
        };
        t["inserer_point"] = [](Crayon& c) {
            // A peak with a green plus above it and a red dot on the peak.
            c.couleur(kEncre, 6);
            c.polyligne({{8, 80}, {50, 40}, {92, 80}});
            c.couleur(kVert, 8);
            c.ligne(50, 8, 50, 32);
            c.ligne(38, 20, 62, 20);
            c.sansTrait();
            c.remplir(kRouge);
            c.cercle(50, 40, 9);
        };
        t["dupliquer"] = [](Crayon& c) {
            // The first square is an outline only; the second, filled white, hides the part of it
            // that overlaps.
            c.couleur(kEncre, 6);
            c.rect(10, 10, 50, 50);
            c.remplir(Qt::white);
            c.rect(38, 38, 50, 50);
        };
        t["miroir"] = [](Crayon& c) {
            // A dashed axis at x 50, with an outlined triangle on its left and a grey-filled
            // reflection on its right.
            c.pointille(kGris, 4);
            c.ligne(50, 6, 50, 94);
            c.couleur(kEncre, 6);
            c.polygone({{42, 20}, {42, 80}, {10, 80}});
            c.remplir(QColor(200, 200, 205));
            c.polygone({{58, 20}, {58, 80}, {90, 80}});
        };
        t["inverser"] = [](Crayon& c) {
            c.couleur(kEncre, 6);
            c.fleche(14, 34, 86, 34, 18);
            c.fleche(86, 66, 14, 66, 18);
        };
        t["defaire"] = [](Crayon& c) {
            // A 210-degree arc that starts at the bottom (-90 degrees) and turns
            // counter-clockwise, with the head on the left; "refaire" starts at 60 degrees and
            // puts its head on the right.
            c.couleur(kBleu, 9);
            c.arc(56, 58, 30, -90, 210);
            c.fleche(34, 42, 18, 40, 22);
        };
        t["refaire"] = [](Crayon& c) {
            c.couleur(kBleu, 9);
            c.arc(44, 58, 30, 60, 210);
            c.fleche(66, 42, 82, 40, 22);
        };
        t["echelle_bloc"] = [](Crayon& c) {
            // Two arrows cross inside the block's frame, pointing to opposite corners.
            c.couleur(kBordBloc, 4);
            c.rect(8, 8, 84, 84);
            c.couleur(kEncre, 6);
            c.fleche(30, 70, 86, 14, 18);
            c.fleche(70, 30, 14, 86, 18);
        };
        t["centrer_h"] = [](Crayon& c) {
            // Arrows come in from both sides towards the dashed centre line; "centrer_v" is the
            // same picture turned a quarter.
            c.couleur(kBordBloc, 4);
            c.rect(8, 20, 84, 60);
            c.pointille(kGris, 4);
            c.ligne(50, 8, 50, 92);
            c.couleur(kEncre, 6);
            c.fleche(12, 50, 40, 50, 16);
            c.fleche(88, 50, 60, 50, 16);
        };
        t["centrer_v"] = [](Crayon& c) {
            c.couleur(kBordBloc, 4);
            c.rect(20, 8, 60, 84);
            c.pointille(kGris, 4);
            c.ligne(8, 50, 92, 50);
            c.couleur(kEncre, 6);
            c.fleche(50, 12, 50, 40, 16);
            c.fleche(50, 88, 50, 60, 16);
        };
        // The preview's buttons and the view options.
        t["sens"] = [](Crayon& c) {
            // Both entries draw the same polyline. "sens" puts the arrow on its first segment,
            // pointing along it, while "inverser_sens" puts it on its last segment, pointing back.
            c.couleur(kEncre, 6);
            c.polyligne({{10, 80}, {40, 30}, {90, 40}});
            c.couleur(kRouge, 7);
            c.fleche(10, 80, 28, 50, 20);
        };
        t["inverser_sens"] = [](Crayon& c) {
            c.couleur(kEncre, 6);
            c.polyligne({{10, 80}, {40, 30}, {90, 40}});
            c.couleur(kRouge, 7);
            c.fleche(90, 40, 60, 34, 20);
        };
        // Copies "miroir", which was stored earlier in this function; the copy needs that order,
        // as "rafraichir_usb" does.
        t["miroir_source"] = t["miroir"];
        t["voir_points"] = [](Crayon& c) {
            // Unfilled circles mark each vertex of the polyline, since couleur cleared the brush.
            c.couleur(kEncre, 4);
            c.polyligne({{10, 80}, {36, 30}, {64, 62}, {90, 20}});
            c.couleur(QColor(144, 0, 82), 5);
            for (QPointF p : {QPointF(10, 80), QPointF(36, 30), QPointF(64, 62), QPointF(90, 20)}) c.cercle(p.x(), p.y(), 8);
        };
        t["couleurs"] = [](Crayon& c) {
            // Three strokes, with the middle one red.
            c.couleur(kEncre, 8);
            c.ligne(10, 30, 90, 30);
            c.couleur(kRouge, 8);
            c.ligne(10, 50, 90, 50);
            c.couleur(kEncre, 8);
            c.ligne(10, 70, 90, 70);
        };
        t["zoom_bloc"] = [](Crayon& c) {
            // A filled block, then a ring centred at (58, 38) with its handle reaching towards the
            // lower right.
            c.couleur(kBordBloc, 5);
            c.remplir(kBloc);
            c.rect(8, 30, 60, 60);
            c.remplir(Qt::transparent);
            c.couleur(kEncre, 7);
            c.cercle(58, 38, 22);
            c.ligne(74, 54, 92, 72);
        };
        t["zoom_info"] = [](Crayon& c) {
            // A ring and its handle, with a blue "?" centred in the 52-unit square around the
            // ring.
            c.couleur(kEncre, 7);
            c.cercle(42, 42, 26);
            c.ligne(60, 60, 88, 88);
            c.couleur(kBleu, 6);
            c.texte(16, 16, 52, 52, "?", 40);
        };
        t["ajout_point"] = [](Crayon& c) {
            // A black cross of width 10, off centre towards the upper left (x 20..65).
            c.couleur(Qt::black, 10);
            c.ligne(20, 25, 65, 70);
            c.ligne(20, 65, 65, 20);
        };
        // Cut tab.
        t["approche_lente"] = [](Crayon& c) {
            // A single arrow with a letter above it in the top 40 units; "approche_rapide"
            // overlaps two arrows instead, and the "retour" pair mirror both to point left.
            c.couleur(kEncre, 6);
            c.fleche(8, 50, 80, 50, 18);
            c.texte(0, 0, 100, 40, "V", 36);
        };
        t["approche_rapide"] = [](Crayon& c) {
            c.couleur(kEncre, 6);
            c.fleche(8, 50, 62, 50, 16);
            c.fleche(36, 50, 92, 50, 16);
        };
        t["retour_lent"] = [](Crayon& c) {
            c.couleur(kEncre, 6);
            c.fleche(92, 50, 20, 50, 18);
            c.texte(0, 0, 100, 40, "V", 36);
        };
        t["retour_rapide"] = [](Crayon& c) {
            c.couleur(kEncre, 6);
            c.fleche(92, 50, 38, 50, 16);
            c.fleche(64, 50, 8, 50, 16);
        };
        // Only the sign of cote matters. 0 draws the outline alone. Otherwise a red copy is drawn
        // with its sides moved 12 units (outwards for 1, inwards for -1) and its top raised to y
        // 18 in both cases. For -1 the sides land at x 32 and x 68.
        auto decalage = [](Crayon& c, int cote) {
            c.couleur(kEncre, 5);
            c.polyligne({{20, 90}, {20, 30}, {80, 30}, {80, 90}});
            if (cote == 0) return;
            const double d = cote < 0 ? -12 : 12;
            c.couleur(kRouge, 5);
            c.polyligne({{20 - d, 90}, {20 - d, 30 - std::fabs(d)}, {80 + d, 30 - std::fabs(d)}, {80 + d, 90}});
        };
        t["decalage_gauche"] = [decalage](Crayon& c) { decalage(c, -1); };
        t["decalage_sans"] = [decalage](Crayon& c) { decalage(c, 0); };
        t["decalage_droite"] = [decalage](Crayon& c) { decalage(c, 1); };
        t["trajet_diagonale"] = [](Crayon& c) {
            // Runs straight from the top right to the bottom left; "trajet_gauche" goes left along
            // the top, then down.
            c.couleur(kEncre, 6);
            c.fleche(86, 16, 16, 86, 18);
        };
        t["trajet_gauche"] = [](Crayon& c) {
            c.couleur(kEncre, 6);
            c.polyligne({{86, 16}, {16, 16}});
            c.fleche(16, 16, 16, 86, 18);
        };
        t["retour_origine"] = [](Crayon& c) {
            // Axes along the left and bottom edges, with an arrow pointing towards their corner.
            c.couleur(kEncre, 5);
            c.ligne(10, 90, 90, 90);
            c.ligne(10, 10, 10, 90);
            c.couleur(kBleu, 7);
            c.fleche(84, 20, 20, 82, 20);
        };
        t["rangement"] = [](Crayon& c) {
            c.couleur(kEncre, 5);
            c.ligne(10, 60, 90, 60);
            c.couleur(kBleu, 7);
            c.fleche(50, 14, 50, 86, 20);
        };
        t["piloter"] = [](Crayon& c) {
            // Four arrows leave the centre, with an orange ring over their meeting point.
            c.couleur(kEncre, 6);
            c.fleche(50, 50, 50, 8, 16);
            c.fleche(50, 50, 50, 92, 16);
            c.fleche(50, 50, 8, 50, 16);
            c.fleche(50, 50, 92, 50, 16);
            c.couleur(kOrange, 5);
            c.cercle(50, 50, 8);
        };
        t["chauffe"] = [](Crayon& c) {
            // Three cubic curves go from (50, 8) back to (50, 8) and form an outline filled orange
            // with a red edge. drawPath goes through c.p() because Crayon has no path call.
            c.couleur(kRouge, 6);
            c.remplir(kOrange);
            QPainterPath f;
            f.moveTo(50, 8);
            f.cubicTo(86, 46, 84, 92, 50, 92);
            f.cubicTo(16, 92, 14, 56, 36, 34);
            f.cubicTo(40, 52, 50, 40, 50, 8);
            c.p().drawPath(f);
        };
        t["vitesse"] = [](Crayon& c) {
            // An upper half-circle (0 to 180 degrees) around (50, 62), with a needle from its
            // centre.
            c.couleur(kEncre, 6);
            c.arc(50, 62, 38, 0, 180);
            c.couleur(kRouge, 7);
            c.ligne(50, 62, 76, 34);
        };
        t["saignee"] = [](Crayon& c) {
            // Two blocks with a gap between x 42 and x 58, and two small arrows in the gap
            // pointing out to each side.
            c.couleur(kBordBloc, 4);
            c.remplir(kBloc);
            c.rect(8, 20, 34, 70);
            c.rect(58, 20, 34, 70);
            c.couleur(kRouge, 5);
            c.fleche(50, 55, 44, 55, 10);
            c.fleche(50, 55, 56, 55, 10);
        };
        // Eight entries: the tail sits 34 units from the centre, opposite the direction, and the
        // tip 38 units along it. For "fleche_2" (dx 1, dy -1) the arrow runs from (16, 84) to (88,
        // 12).
        for (int i = 0; i < 8; ++i) {
            // 0 up-left, 1 up, 2 up-right, 3 left, 4 right, 5 down-left, 6 down, 7 down-right
            static const int dx[] = {-1, 0, 1, -1, 1, -1, 0, 1};
            static const int dy[] = {-1, -1, -1, 0, 0, 1, 1, 1};
            // The lambdas capture only i. dx and dy are static, so they outlive the loop and need
            // no capture.
            t[QString("fleche_%1").arg(i)] = [i](Crayon& c) {
                c.couleur(kEncre, 9);
                c.fleche(50 - 34 * dx[i], 50 - 34 * dy[i], 50 + 38 * dx[i], 50 + 38 * dy[i], 26);
            };
        }
        t["go"] = [](Crayon& c) {
            // Text-only pictures: the colour given to couleur is the text's colour, and the size
            // falls as the word gets longer (44 for GO, 30 for STOP).
            c.couleur(kVert, 6);
            c.texte(0, 0, 100, 100, "GO", 44);
        };
        t["stop"] = [](Crayon& c) {
            c.couleur(kRouge, 6);
            c.texte(0, 0, 100, 100, "STOP", 30);
        };
        t["chauffe_on"] = [](Crayon& c) {
            c.couleur(kRouge, 6);
            c.texte(0, 0, 100, 100, "ON", 44);
        };
        t["chauffe_off"] = [](Crayon& c) {
            c.couleur(kEncre, 6);
            c.texte(0, 0, 100, 100, "OFF", 36);
        };
        t["stop_urgence"] = [](Crayon& c) {
            // A red-filled octagon with no outline, then white text over it.
            c.sansTrait();
            c.remplir(kRouge);
            c.polygone({{30, 6}, {70, 6}, {94, 30}, {94, 70}, {70, 94}, {30, 94}, {6, 70}, {6, 30}});
            c.couleur(Qt::white, 6);
            c.texte(0, 0, 100, 100, "STOP", 28);
        };
        t["lancer"] = [](Crayon& c) {
            // A green triangle with no outline, slightly larger than the one in "simuler".
            c.sansTrait();
            c.remplir(kVert);
            c.polygone({{24, 14}, {86, 50}, {24, 86}});
        };
        t["annuler"] = [](Crayon& c) {
            // A full circle drawn as a 360-degree arc, and a diagonal from the lower left to the
            // upper right.
            c.couleur(kRouge, 10);
            c.arc(50, 50, 36, 0, 360);
            c.ligne(26, 74, 74, 26);
        };
        return t;
    }();
    return m;
}

}  // namespace

// Width and height need not be equal: the 100 x 100 box is stretched to fit, so a 64 x 32 picture
// halves every height, circles included.
QPixmap Pictogramme(const QString& nom, int largeur, int hauteur) {
    QPixmap image(largeur, hauteur);
    // The pixmap is filled transparent first, because a new QPixmap's contents are undefined. An
    // unknown name returns this empty picture.
    image.fill(Qt::transparent);
    const auto& peintres = Peintres();
    const auto it = peintres.find(nom);
    if (it == peintres.end()) return image;
    QPainter p(&image);
    // Antialiasing smooths the curves and diagonal strokes. The scale maps box units to pixels: a
    // 48 x 48 picture gives 0.48, so the box point (50, 50) lands on pixel (24, 24).
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(largeur / 100.0, hauteur / 100.0);
    Crayon c(p);
    it->second(c);
    return image;
}

}  // namespace korvane
