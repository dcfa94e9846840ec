#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <locale>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/toolslib/toolslib.h"
#include "support/dossier_temporaire.h"

namespace korvane {
namespace {

using test::DossierTemporaire;

TypePointImport P(float x, float y, std::string_view tag) {
    TypePointImport r;
    r.X = x;
    r.Y = y;
    r.CodeSequence = {tag.size() > 0 ? tag[0] : ' ', tag.size() > 1 ? tag[1] : ' '};
    return r;
}

std::vector<TypePointImport> Relire(const std::string& chemin, std::string* commentaire = nullptr) {
    std::vector<TypePointImport> points;
    float a, b, c, d;
    std::string texte;
    const int32_t n = LireFichier(points, chemin, a, b, c, d, texte);
    EXPECT_EQ(n, static_cast<int32_t>(points.size()));
    if (commentaire) *commentaire = texte;
    return points;
}

// Points and polyline boundaries, whatever the tags are called.
void ExpectMemesPolylignes(const std::vector<TypePointImport>& a, const std::vector<TypePointImport>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].X, b[i].X) << i;
        EXPECT_EQ(a[i].Y, b[i].Y) << i;
        if (i > 0) {
            EXPECT_EQ(a[i].CodeSequence != a[i - 1].CodeSequence, b[i].CodeSequence != b[i - 1].CodeSequence) << i;
        }
    }
}

// A closed square, an open run with values that need every digit, and a
// single segment.
std::vector<TypePointImport> Dessin() {
    return {P(0, 0, "1"), P(10, 0, "1"), P(10, 10, "1"), P(0, 10, "1"), P(0, 0, "1"),
            P(20.125f, -3.3f, "2"), P(1e-5f, 123456.7f, "2"), P(0.1f, 1.0f / 3, "2"),
            P(-5, -5, "3"), P(-6, -7, "3")};
}

TEST(ToolslibEcriture, DxfRelu) {
    DossierTemporaire d;
    const auto points = Dessin();
    ASSERT_EQ(EcrireFichier(points, d / "dessin.dxf", ""), 1);
    std::string commentaire;
    ExpectMemesPolylignes(Relire(d / "dessin.dxf", &commentaire), points);
    EXPECT_EQ(commentaire, "");  // nothing of the writer's own
    // The header is the file's comment, one line, accents kept.
    ASSERT_EQ(EcrireFichier(points, d / "corde.dxf", "Corde: 200.000\r\nd\xC3\xA9" "but"), 1);
    Relire(d / "corde.dxf", &commentaire);
    EXPECT_EQ(commentaire, "Corde: 200.000  d\xC3\xA9" "but");
    // The square is written as a closed LWPOLYLINE of four vertices.
    const std::string texte = DossierTemporaire::lire(d / "dessin.dxf");
    EXPECT_NE(texte.find("LWPOLYLINE"), std::string::npos);
    EXPECT_NE(texte.find("\n 90\n4\n 70\n1\n"), std::string::npos);
}

// The dimension style names its text style by the handle of the style
// written in the table, not by whatever the writer's memory held: two saves
// of the same drawing are the same bytes.
TEST(ToolslibEcriture, DxfStyleDeCotationPointeSurLeStyleDeTexte) {
    DossierTemporaire d;
    ASSERT_EQ(EcrireFichier(Dessin(), d / "dessin.dxf", ""), 1);
    // The file as (group code, value) pairs.
    std::vector<std::pair<int, std::string>> groupes;
    {
        std::istringstream texte(DossierTemporaire::lire(d / "dessin.dxf"));
        std::string code, valeur;
        while (std::getline(texte, code) && std::getline(texte, valeur)) groupes.emplace_back(std::stoi(code), valeur);
    }
    std::string entite, poigneeStyle, styleCotation;
    for (const auto& [code, valeur] : groupes) {
        if (code == 0) entite = valeur;
        if (entite == "STYLE" && code == 5) poigneeStyle = valeur;  // the table's then the record's
        if (entite == "DIMSTYLE" && code == 340) styleCotation = valeur;
    }
    ASSERT_FALSE(poigneeStyle.empty());
    EXPECT_EQ(styleCotation, poigneeStyle);
}

// A program that sets a French global locale (decimal comma, grouped
// thousands) still writes and reads the same DXF.
TEST(ToolslibEcriture, DxfIndependantDeLaLocale) {
    struct Virgule : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return ' '; }
        std::string do_grouping() const override { return "\3"; }
    };
    DossierTemporaire d;
    const auto points = Dessin();
    ASSERT_EQ(EcrireFichier(points, d / "reference.dxf", ""), 1);
    const std::locale avant = std::locale::global(std::locale(std::locale::classic(), new Virgule));
    const int32_t ecrit = EcrireFichier(points, d / "virgule.dxf", "");
    const auto relus = Relire(d / "virgule.dxf");
    std::locale::global(avant);
    ASSERT_EQ(ecrit, 1);
    auto entites = [](const std::string& texte) {
        const std::size_t debut = texte.find("ENTITIES");
        return texte.substr(debut, texte.find("ENDSEC", debut) - debut);
    };
    EXPECT_EQ(entites(DossierTemporaire::lire(d / "virgule.dxf")),
              entites(DossierTemporaire::lire(d / "reference.dxf")));
    ExpectMemesPolylignes(relus, points);
}

TEST(ToolslibEcriture, DatRelu) {
    DossierTemporaire d;
    const std::vector<TypePointImport> profil{P(100, 0.5f, "1"), P(50, 6.25f, "1"), P(0, 0, "1"),
                                              P(50, -4.125f, "1"), P(100, -0.5f, "1")};
    ASSERT_EQ(EcrireFichier(profil, d / "profil.DAT", "Corde: 100.000"), 1);
    std::string commentaire;
    ExpectMemesPolylignes(Relire(d / "profil.DAT", &commentaire), profil);
    EXPECT_EQ(commentaire, "Corde: 100.000");
    EXPECT_EQ(DossierTemporaire::lire(d / "profil.DAT").substr(0, 16), "Corde: 100.000\r\n");

    // A profile in mm whose first point reads like the two counts that open
    // the other layout (100 + 2 = the points that follow) stays as written.
    std::vector<TypePointImport> mm;
    for (int i = 0; i <= 51; ++i) mm.push_back(P(100.0f * (51 - i) / 51, 2.0f * (51 - i) / 51, "1"));
    for (int i = 1; i <= 51; ++i) mm.push_back(P(100.0f * i / 51, -2.0f * i / 51, "1"));
    ASSERT_EQ(mm.size(), 103u);
    ASSERT_EQ(EcrireFichier(mm, d / "mm.dat", "Corde: 100.000"), 1);
    ExpectMemesPolylignes(Relire(d / "mm.dat"), mm);
}

TEST(ToolslibEcriture, EchecsSansToucherAuFichierExistant) {
    DossierTemporaire d;
    const std::string ancien = d.ecrire("ancien.dxf", "contenu");
    EXPECT_EQ(EcrireFichier({}, ancien, ""), EchecOutils);
    const auto points = Dessin();
    EXPECT_EQ(EcrireFichier(points, d / "dessin.svg", ""), EchecOutils);
    EXPECT_EQ(EcrireFichier(points, d / "absent/dessin.dxf", ""), EchecOutils);
    EXPECT_EQ(EcrireFichier(points, d / "absent/profil.dat", ""), EchecOutils);
    std::vector<TypePointImport> infini = points;
    infini[3].X = INFINITY;
    EXPECT_EQ(EcrireFichier(infini, ancien, ""), EchecOutils);
    EXPECT_EQ(DossierTemporaire::lire(ancien), "contenu");
    EXPECT_FALSE(std::filesystem::exists(d / "dessin.svg"));
    // A good write replaces it, and leaves no temporary file behind.
    EXPECT_EQ(EcrireFichier(points, ancien, ""), 1);
    EXPECT_NE(DossierTemporaire::lire(ancien), "contenu");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(d.chemin()), {}), 1);
    // The file replaced keeps its permissions, in both formats.
    for (const char* nom : {"prive.dxf", "prive.dat"}) {
        SCOPED_TRACE(nom);
        const std::string f = d.ecrire(nom, "ancien");
        namespace fs = std::filesystem;
        fs::permissions(f, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(EcrireFichier(points, f, ""), 1);
        EXPECT_EQ(fs::status(f).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    }
}

// The DXF we write is accepted by a reader of its own (ezdxf). scripts/setup
// installs it: a machine without it fails here rather than passing unchecked.
TEST(ToolslibEcriture, DxfAccepteParUnLecteurIndependant) {
    ASSERT_EQ(std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1"), 0)
        << "the independent reader python3-ezdxf is missing (scripts/setup installs it)";
    DossierTemporaire d;
    ASSERT_EQ(EcrireFichier(Dessin(), d / "dessin.dxf", ""), 1);
    const std::string script =
        "import sys, ezdxf\n"
        "from ezdxf import recover\n"
        "doc = ezdxf.readfile(sys.argv[1])\n"
        "auditor = doc.audit()\n"
        "lw = doc.modelspace().query('LWPOLYLINE')\n"
        "assert len(lw) == 3, len(lw)\n"
        "assert lw[0].closed and len(lw[0]) == 4\n"
        "assert not lw[1].closed and len(lw[1]) == 3\n"
        "x, y = lw[1].get_points('xy')[1]\n"
        "assert abs(x - 1e-5) < 1e-9 and abs(y - 123456.7) < 0.01, (x, y)\n"
        "assert not auditor.has_errors, [str(e.message) for e in auditor.errors]\n";
    const std::string fichier = d.ecrire("verifier.py", script);
    EXPECT_EQ(std::system(("/usr/bin/python3 " + fichier + " " + (d / "dessin.dxf")).c_str()), 0);
}

TEST(ToolslibLissage, CourbeDeQ1AQ2EntreLesPointsExterieurs) {
    std::vector<TypePointImport> t{P(0, 0, ""), P(10, 0, ""), P(20, 10, ""), P(20, 20, "")};
    const auto origine = t;
    const int32_t n = LissageSequence(t);
    ASSERT_EQ(n, static_cast<int32_t>(t.size()));
    ASSERT_GE(t.size(), 5u);
    EXPECT_EQ(t.front(), origine[0]);
    EXPECT_EQ(t[1], origine[1]);
    EXPECT_EQ(t[t.size() - 2], origine[2]);
    EXPECT_EQ(t.back(), origine[3]);
    // Between Q1 and Q2 the curve bulges outward of the chord, towards the
    // corner (20, 0) the neighbours suggest, and moves steadily along.
    for (std::size_t i = 2; i + 2 < t.size(); ++i) {
        EXPECT_GT(t[i].X - t[i].Y, 10) << i;
        EXPECT_GT(t[i].X + t[i].Y, t[i - 1].X + t[i - 1].Y) << i;
    }
    // Points on a line stay on it.
    std::vector<TypePointImport> droite{P(0, 0, ""), P(1, 1, ""), P(2, 2, ""), P(3, 3, "")};
    LissageSequence(droite);
    for (const auto& p : droite) EXPECT_NEAR(p.X, p.Y, 1e-5);
    // Equal neighbours (an open end) and an empty segment are handled.
    std::vector<TypePointImport> bout{P(0, 0, ""), P(0, 0, ""), P(5, 1, ""), P(5, 1, "")};
    EXPECT_GE(LissageSequence(bout), 4);
    std::vector<TypePointImport> nul{P(0, 0, ""), P(1, 1, ""), P(1, 1, ""), P(2, 0, "")};
    EXPECT_EQ(LissageSequence(nul), 4);
    std::vector<TypePointImport> court{P(0, 0, ""), P(1, 1, ""), P(2, 2, "")};
    EXPECT_EQ(LissageSequence(court), EchecOutils);
    EXPECT_EQ(Version(), 30);
}

}  // namespace
}  // namespace korvane
