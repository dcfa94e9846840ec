/*
 * Drawing calls that make up the cut view (lines, boxes, circles, clears and layer switches) are
 * each appended to appels as one text line. Trait and DessinPersistant set state that the later
 * lines carry, so a test can check each stroke's width, style and layer. Filtrer then picks out
 * the calls of one kind by their prefix.
 */
#pragma once
// A cut view that records what is drawn on it, one line of text per call,
// with the layer each drawing goes to.

#include <cstdio>
#include <string>
#include <vector>

#include "cut2d/dessin_table.h"

namespace korvane::test {

class SurfaceEspion : public SurfaceDecoupe2D {
public:
    void DessinPersistant(bool actif) override {
        persistant = actif;
        appels.push_back(actif ? "persistant" : "calque");
    }
    void Effacer() override { appels.push_back("effacer"); }
    // Trait appends nothing. Its width and style show only in the text of the drawing calls that
    // follow it.
    void Trait(int l, StyleTrait2D s) override {
        largeur = l;
        style = s;
    }
    void Ligne(double x1, double y1, double x2, double y2, int32_t couleur) override {
        appels.push_back(Texte("ligne", couleur) + Nombres({x1, y1, x2, y2}));
    }
    void Boite(double x1, double y1, double x2, double y2, int32_t couleur, bool rempli,
               int32_t remplissage) override {
        appels.push_back(Texte("boite", couleur) + Nombres({x1, y1, x2, y2}) +
                         (rempli ? Hex(" plein ", remplissage) : ""));
    }
    void Cercle(double x, double y, double r, int32_t couleur, bool rempli, int32_t remplissage) override {
        appels.push_back(Texte("cercle", couleur) + Nombres({x, y, r}) +
                         (rempli ? Hex(" plein ", remplissage) : ""));
    }

    // The calls whose text starts with debut.
    std::vector<std::string> Filtrer(const std::string& debut) const {
        std::vector<std::string> v;
        for (const auto& a : appels)
            if (a.rfind(debut, 0) == 0) v.push_back(a);
        return v;
    }

    std::vector<std::string> appels;
    // Starts true, so anything drawn before the first DessinPersistant call is tagged "image".
    bool persistant = true;
    int largeur = 1;
    StyleTrait2D style = TraitPlein;

private:
    // "ligne #RRGGBB w1 plein|tirets|points calque|image"
    std::string Texte(const char* quoi, int32_t bgr) const {
        static const char* styles[] = {"plein", "tirets", "points"};
        return std::string(quoi) + Hex(" ", bgr) + " w" + std::to_string(largeur) + " " + styles[style] +
               (persistant ? " image" : " calque");
    }
    static std::string Hex(const char* avant, int32_t bgr) {
        char t[16];
        // The low byte is printed first, so a colour held as blue-green-red reads as RGB: 0x0000FF
        // gives "#FF0000".
        std::snprintf(t, sizeof t, "#%02X%02X%02X", bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
        return avant + std::string(t);
    }
    static std::string Nombres(std::initializer_list<double> v) {
        std::string s;
        for (double d : v) {
            char t[32];
            // %g drops trailing zeros: 40.0 prints as " 40" and 0.5 as " 0.5".
            std::snprintf(t, sizeof t, " %g", d);
            s += t;
        }
        return s;
    }
};

}  // namespace korvane::test
