// The projects of the design window without its controls: the 2D project
// made into a 4-axis design (and the files it refuses), the reset in its
// three kinds with the cutting window's placement, the comment rules, what
// Save does, and the questions before leaving the 4-axis mode.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/fenetres_conception.h"
#include "core/gestion_ini.h"
#include "core/nombres.h"
#include "core/projet_lecture.h"
#include "cut4x/etat.h"
#include "design4x/etat.h"
#include "design4x/projets_cpx.h"
#include "machine/etat.h"
#include "messages/messages.h"
#include "platform/ini/profil.h"
#include "platform/ui/dialogues.h"
#include "shell/enfants_conteneur.h"
#include "shell/etat.h"
#include "support/dossier_temporaire.h"

using namespace korvane;

namespace {

// The cutting window and the container as stand-ins that keep the order of
// what they are asked.
struct Journal {
    std::vector<std::string> lignes;
};

// Records button choices as "bouton <group> <index>" and position texts as "position <index>
// <text>", then forwards each call to FenetreD4XMemoire so its in-memory state still changes and
// can be read back.
class D4XJournal : public FenetreD4XMemoire {
public:
    explicit D4XJournal(Journal& j) : j_(j) {}
    void ChoisirBouton(GroupeD4X g, int16_t i) override {
        j_.lignes.push_back("bouton " + std::to_string(static_cast<int>(g)) + " " + std::to_string(i));
        FenetreD4XMemoire::ChoisirBouton(g, i);
    }
    void DefinirTextePositionBloc(int16_t i, const std::string& t) override {
        j_.lignes.push_back("position " + std::to_string(i) + " " + t);
        FenetreD4XMemoire::DefinirTextePositionBloc(i, t);
    }

private:
    // A reference: the Journal must outlive this object. In the fixture, journal is declared
    // before d4x and conteneur, so it is built first and destroyed last.
    Journal& j_;
};

// Records each tab shown as "onglet <n>" before forwarding it, so tab changes interleave with the
// window's calls in the same journal.
class ConteneurJournal : public ConteneurKRVNMemoire {
public:
    explicit ConteneurJournal(Journal& j) : j_(j) {}
    void AfficherOnglet(int16_t n) override {
        j_.lignes.push_back("onglet " + std::to_string(n));
        ConteneurKRVNMemoire::AfficherOnglet(n);
    }

private:
    Journal& j_;
};

class ProjetsCPX : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test gets an empty INI in its own temporary folder.
        CheminINI = dossier / "Korvane.ini";
        dossier.ecrire("Korvane.ini", "");
        // The profile cache is forgotten here, and again in the loops below before each file
        // rewritten under the same name, so stale content from an earlier read is not reused.
        OublierProfilsEnCache();
        ReinitialiserEtatGeometrie();
        ReinitialiserEtatProjet();
        ReinitialiserEtatShell();
        ReinitialiserFenetresConception();
        // "." is the default. One test switches to "," and TearDown puts "." back.
        DefinirSeparateurDecimal(".");
        TraduireMessages({});
        InstallerFenetreD4X(&d4x);
        InstallerConteneurKRVN(&conteneur);
        InstallerDecoupeConteneur(&decoupe);
        InstallerConceptionConteneur(&conception);
    }
    // The separator and the machine are reset because the cutting-window test changes both.
    void TearDown() override {
        ReinitialiserFenetresConception();
        InstallerDecoupeConteneur(nullptr);
        InstallerConceptionConteneur(nullptr);
        DefinirSeparateurDecimal(".");
        ReinitialiserEtatMachine();
    }
    // Writes a file whose TypeProjet tab is KV2D, followed by the given sections, and returns its
    // path.
    std::string Fichier2D(const std::string& nom, const std::string& sequences) {
        return dossier.ecrire(nom, "[TypeProjet]\r\nOnglet=KV2D\r\n" + sequences);
    }

    test::DossierTemporaire dossier;
    DialoguesDeTest d;
    Journal journal;
    D4XJournal d4x{journal};
    ConteneurJournal conteneur{journal};
    DecoupeConteneurMemoire decoupe;
    ConceptionConteneurMemoire conception;
};

// More fields are set here than in a bare design (file name, block thickness 55, margin 3, a face
// point, chord 100), so the reset test can tell which parts it keeps.
TypeConception4X UneConception() {
    TypeConception4X c;
    c.CheminFichier = "/p/aile.kvx";
    c.NomFichierE = "a.dat";
    c.NombrePointsE = c.NombrePointsS = 2;
    c.PointsE.ReDim(2);
    c.PointsS.ReDim(2);
    c.PointsE[2].X = c.PointsS[2].X = 100;
    c.Ecartement = 420;
    c.Bloc.Epaisseur = 55;
    c.Bloc.MargeBaE = 3;
    c.Bloc.FaceBlocE[2].X = 7;
    c.CordeE = 100;
    return c;
}

}  // namespace

// ---- the 2D project --------------------------------------------------------------

TEST_F(ProjetsCPX, ATwoDProjectBecomesOneProfileOnBothSides) {
    const std::string fichier = test::CheminDonneesTest("design4x/aile_2d.kvx");
    EXPECT_EQ(GenreFichierProjet(fichier), GenreFichierProjetCPX::Kvx);
    EXPECT_EQ(GenreProjetKvxFichier(fichier), GenreProjetKvx::Projet2D);
    // Returns an optional; an empty one means the file was refused.
    const std::optional<TypeConception4X> c = ConvertirProjet2DEn4Axes(fichier);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->CheminFichier, "");  // no project file of ours
    EXPECT_EQ(c->NomFichierE, "aile_2d.kvx - 2D");
    EXPECT_EQ(c->NomFichierS, "aile_2d.kvx - 2D");
    ASSERT_EQ(c->NombrePointsE, 9);
    ASSERT_EQ(c->NombrePointsS, 9);
    // The sequences joined in file order; fields beyond the second ignored, flags 0.
    const double x[9] = {0, 60, 60, 0, 100, 140.5, 140.5, 100, 100.5};
    const double y[9] = {0, 0, 30, 30, 0, 0, 20.25, 20.25, -2.75};
    for (int j = 1; j <= 9; ++j) {
        EXPECT_EQ(c->PointsE[j].X, x[j - 1]) << j;
        EXPECT_EQ(c->PointsE[j].Y, y[j - 1]) << j;
        // The root lies at Z = +30 and the tip at Z = -30, half of the spacing of 60 on each side.
        EXPECT_EQ(c->PointsE[j].Z, 30.0) << j;
        EXPECT_EQ(c->PointsE[j].Drapeaux, 0) << j;
        EXPECT_EQ(c->PointsS[j].X, c->PointsE[j].X) << j;
        EXPECT_EQ(c->PointsS[j].Y, c->PointsE[j].Y) << j;
        EXPECT_EQ(c->PointsS[j].Z, -30.0) << j;
        EXPECT_EQ(c->PointsS[j].Drapeaux, 0) << j;
    }
    EXPECT_EQ(c->Ecartement, 60.0f);
    // The same default block that the reset builds: thickness 40, margins 10.
    EXPECT_EQ(c->Bloc.Epaisseur, 40.0f);
    for (float m : {c->Bloc.MargeBaE, c->Bloc.MargeBaS, c->Bloc.MargeBfE, c->Bloc.MargeBfS, c->Bloc.DistProfilDessousE})
        EXPECT_EQ(m, 10.0f);
    // The dimensions are computed on the new record.
    EXPECT_EQ(c->XmaxE, 140.5f);
    // 140.5 matches the largest X, 140.5, less the smallest X, 0.
    EXPECT_EQ(c->CordeE, 140.5f);
    // -10 matches the smallest X, 0, less the margin of 10.
    EXPECT_EQ(c->Bloc.FaceBlocE[1].X, -10.0);
}

TEST_F(ProjetsCPX, TwoDProjectsThatCannotBeConverted) {
    // A valid two-point sequence section with no parameters section. The count cases below put
    // their own parameters in front of it.
    const std::string ok = "[Decoupe2D_Sequence1]\r\nNombrePoints=2\r\n1=0:0\r\n2=1:1\r\n";
    struct Cas {
        const char* nom;
        std::string contenu;
    };
    const std::vector<Cas> cas = {
        {"a point line without ':'", "[Decoupe2D_ParametresSequences]\r\nNombreSequences=1\r\n"
                                     "[Decoupe2D_Sequence1]\r\nNombrePoints=2\r\n1=0:0\r\n2=15\r\n"},
        {"no sequence count", ok},
        {"no sequence", "[Decoupe2D_ParametresSequences]\r\nNombreSequences=0\r\n" + ok},
        {"a negative sequence count", "[Decoupe2D_ParametresSequences]\r\nNombreSequences=-3\r\n" + ok},
        {"a sequence count beyond 16 bits", "[Decoupe2D_ParametresSequences]\r\nNombreSequences=40000\r\n" + ok},
        {"more sequences than sections", "[Decoupe2D_ParametresSequences]\r\nNombreSequences=2\r\n" + ok},
        {"more points than lines", "[Decoupe2D_ParametresSequences]\r\nNombreSequences=1\r\n"
                                   "[Decoupe2D_Sequence1]\r\nNombrePoints=3\r\n1=0:0\r\n2=1:1\r\n"},
        {"a huge point count", "[Decoupe2D_ParametresSequences]\r\nNombreSequences=1\r\n"
                               "[Decoupe2D_Sequence1]\r\nNombrePoints=2000000000\r\n1=0:0\r\n"},
        {"a negative point count", "[Decoupe2D_ParametresSequences]\r\nNombreSequences=1\r\n"
                                   "[Decoupe2D_Sequence1]\r\nNombrePoints=-1\r\n1=0:0\r\n"},
        {"no point at all", "[Decoupe2D_ParametresSequences]\r\nNombreSequences=1\r\n"
                            "[Decoupe2D_Sequence1]\r\nNombrePoints=0\r\n"},
        {"a coordinate beyond a float", "[Decoupe2D_ParametresSequences]\r\nNombreSequences=1\r\n"
                                        "[Decoupe2D_Sequence1]\r\nNombrePoints=1\r\n1=1" + std::string(40, '0') + ":0\r\n"},
    };
    for (const Cas& c : cas) {
        const std::string f = Fichier2D("casse.kvx", c.contenu);
        OublierProfilsEnCache();
        // Each case is written to the same name; the cache is forgotten first so the previous
        // case's content is not read back.
        EXPECT_FALSE(ConvertirProjet2DEn4Axes(f)) << c.nom;
    }
    // The total of all sequences is bounded too.
    std::string deux = "[Decoupe2D_ParametresSequences]\r\nNombreSequences=2\r\n";
    for (int i = 1; i <= 2; ++i)
        deux += "[Decoupe2D_Sequence" + std::to_string(i) + "]\r\nNombrePoints=" + std::to_string(MaxPointsProjet) +
                "\r\n1=0:0\r\n" + std::to_string(MaxPointsProjet) + "=0:0\r\n";
    OublierProfilsEnCache();
    EXPECT_FALSE(ConvertirProjet2DEn4Axes(Fichier2D("gros.kvx", deux)));
}

TEST_F(ProjetsCPX, TheOpenCommandsBranchByExtensionAndTab) {
    // The suffix is matched without regard to case, and only on the last path component:
    // "/x.y/b.kV" is Kv, while "/a.kvx/b" is Autre because its dot sits in a folder name.
    EXPECT_EQ(GenreFichierProjet("/a/b.KVX"), GenreFichierProjetCPX::Kvx);
    EXPECT_EQ(GenreFichierProjet("/a/b.Cpx"), GenreFichierProjetCPX::Cpx);
    EXPECT_EQ(GenreFichierProjet("/x.y/b.kV"), GenreFichierProjetCPX::Kv);
    EXPECT_EQ(GenreFichierProjet("/a/b.dxf"), GenreFichierProjetCPX::Autre);
    EXPECT_EQ(GenreFichierProjet("/a.kvx/b"), GenreFichierProjetCPX::Autre);
    // C4X and D4X both count as 4-axis; an unknown tab gives Inconnu.
    for (auto [onglet, genre] : {std::pair{"C4X", GenreProjetKvx::QuatreAxes}, {"D4X", GenreProjetKvx::QuatreAxes},
                                 {"KV2D", GenreProjetKvx::Projet2D}, {"X4", GenreProjetKvx::Inconnu}}) {
        OublierProfilsEnCache();
        EXPECT_EQ(GenreProjetKvxFichier(dossier.ecrire("t.kvx", std::string("[TypeProjet]\r\nOnglet=") + onglet + "\r\n")),
                  genre)
            << onglet;
    }
    // A missing file gives Inconnu rather than an error.
    EXPECT_EQ(GenreProjetKvxFichier(dossier / "absent.kvx"), GenreProjetKvx::Inconnu);
}

// ---- the reset -------------------------------------------------------------------

TEST_F(ProjetsCPX, TheResetEmptiesTheDesignAndKeepsBlockSpanAndCommentOnlyForAnInsertion) {
    // Each of the three kinds starts from the same full design, flags and comment.
    for (const char* type : {NouveauProjetC4X, NouveauProjetD4X, NouveauProjetInsertion}) {
        ConceptionCourante = UneConception();
        const TypeBloc4X bloc = ConceptionCourante.Bloc;
        ConceptionPresente = ConceptionAvecFichier = CoteD4XARegler = true;
        CommentaireProjet = "vieux";
        bool fenetre = false;
        // The callback stands in for the window's steps. The checks inside it show that the design
        // is emptied before those steps run.
        ReinitialiserProjet4X(type, [&] {
            fenetre = true;
            // The window's steps see the emptied design.
            EXPECT_FALSE(ConceptionPresente);
            EXPECT_EQ(ConceptionCourante.NombrePointsE, 0);
        });
        EXPECT_TRUE(fenetre);
        EXPECT_FALSE(ConceptionPresente || ConceptionAvecFichier || CoteD4XARegler) << type;
        const bool insertion = std::string(type) == NouveauProjetInsertion;
        // The insertion's design is set aside with its project: the comment stays.
        EXPECT_EQ(CommentaireProjet, insertion ? "vieux" : "") << type;
        const TypeConception4X& c = ConceptionCourante;
        EXPECT_TRUE(c.CheminFichier.empty() && c.NomFichierE.empty()) << type;
        EXPECT_EQ(c.NombrePointsE + c.NombrePointsS, 0);
        EXPECT_TRUE(c.PointsE.empty() && c.PointsS.empty());
        EXPECT_EQ(c.CordeE, 0.0f);
        // Only an insertion keeps the old block and spacing (420). The other kinds get a block of
        // thickness 40 with margins of 10, and a spacing of 0.
        if (insertion) {
            EXPECT_TRUE(c.Bloc == bloc);
            EXPECT_EQ(c.Ecartement, 420.0f);
        } else {
            TypeBloc4X attendu;
            attendu.Epaisseur = 40;
            attendu.MargeBaE = attendu.MargeBaS = attendu.MargeBfE = attendu.MargeBfS = attendu.DistProfilDessousE = 10;
            EXPECT_TRUE(c.Bloc == attendu) << type;
            EXPECT_EQ(c.Ecartement, 0.0f);
        }
    }
    // The reset never writes into ConceptionVide; it stays default-constructed.
    EXPECT_TRUE(ConceptionVide == TypeConception4X{});
}

TEST_F(ProjetsCPX, AResetFromTheCuttingWindowPlacesANewBlock) {
    // With "," as the separator, numbers written to the boxes show a comma: 25.125 appears as
    // "25,125".
    DefinirSeparateurDecimal(",");
    MachineCourante.MargeOrigineBloc = 25.125f;
    MachineCourante.EcartementY1Plateau = 40;
    MachineCourante.EcartementUtile = 600.5f;
    // Afterwards these six values become {25.5, 25.125, 0, 600.5, 0, 1}: 25.5 from the ballast box
    // "25,5", 25.125 from MargeOrigineBloc and 600.5 from EcartementUtile.
    ParametresDecoupe4X = {12, 1, 2, 3, 1, 0};
    d4x.DefinirTexteEpaisseurLest("25,5");
    // The prior state gives the reset something to undo: exit button 2, intermediate position 2 at
    // 40, cutting side 1 and tab 1 shown.
    d4x.ChoisirBouton(GroupeD4X::optSortieBA, 2);
    d4x.DefinirPositionSortieIntermediaire(2, 40);
    decoupe.cote = 1;
    conteneur.AfficherOnglet(1);
    // Cleared so that only the reset's own calls are compared.
    journal.lignes.clear();
    ReinitialiserProjet4X(NouveauProjetD4X, [&] { journal.lignes.push_back("fenetre"); });

    const std::string sortie = std::to_string(static_cast<int>(GroupeD4X::optSortieBA));
    const std::string alignement = std::to_string(static_cast<int>(GroupeD4X::optAlignementBlocZ));
    // The exit button goes to 0 and tab 0 is shown before the window step; afterwards tab 1 comes
    // back and the block positions are written with the comma separator.
    EXPECT_EQ(journal.lignes, (std::vector<std::string>{"bouton " + sortie + " 0", "onglet 0", "fenetre", "onglet 1",
                                                        "position 0 25,125", "position 1 0,0",
                                                        "bouton " + alignement + " 1", "position 3 600,5",
                                                        "position 2 0,0"}));
    EXPECT_EQ(decoupe.cote, 0);
    // The ballast stays as its box shows it.
    EXPECT_TRUE((ParametresDecoupe4X == TypePlacementBlocD4X{25.5, 25.125f, 0, 600.5f, 0, 1}));
    // 640.5 is EcartementY1Plateau 40 plus EcartementUtile 600.5.
    EXPECT_EQ(ZFaceSaumonD4X, 640.5f);
    EXPECT_EQ(ZFaceEmplantureD4X, 640.5f);
    EXPECT_EQ(d4x.MaxPositionSortieIntermediaire(1), 7);
    EXPECT_EQ(d4x.MaxPositionSortieIntermediaire(2), 10);
    // Position 2 was 40 and now equals its new maximum, 10.
    EXPECT_EQ(d4x.PositionSortieIntermediaire(2), 10);
    EXPECT_EQ(d4x.LegendeNumPtSortieIntermediaire(1), "N\xC2\xB0   ");
    EXPECT_EQ(d4x.LegendeNumPtSortieIntermediaire(2), "N\xC2\xB0   ");

    // New from the design window: the cutting window's options only, already set ones untouched.
    journal.lignes.clear();
    ReinitialiserProjet4X(NouveauProjetC4X, {});
    EXPECT_TRUE(journal.lignes.empty());
    // An empty ballast box keeps the thickness in force.
    EXPECT_EQ(EpaisseurLestsDeLaBoite("", 30), 30);
    EXPECT_EQ(EpaisseurLestsDeLaBoite("  ", 30), 30);
    EXPECT_EQ(EpaisseurLestsDeLaBoite("12", 30), 12);
    // A number no single holds, refused by the box and left in it, is none.
    EXPECT_EQ(EpaisseurLestsDeLaBoite("1" + std::string(40, '0'), 30), 30);
    EXPECT_EQ(EpaisseurLestsDeLaBoite("35" + std::string(37, '0'), 30), 30);
}

TEST_F(ProjetsCPX, AnInsertionLeavesTheCuttingWindowAlone) {
    // Exit button 1 and cutting side 1 are set first. After the insertion the journal is empty and
    // the side is still 1.
    d4x.ChoisirBouton(GroupeD4X::optSortieBA, 1);
    decoupe.cote = 1;
    journal.lignes.clear();
    ReinitialiserProjet4X(NouveauProjetInsertion, {});
    EXPECT_TRUE(journal.lignes.empty());
    EXPECT_EQ(decoupe.cote, 1);
}

// ---- the comment -------------------------------------------------------------------

TEST_F(ProjetsCPX, TheFullCommentBoxRefusesOnlyWhatLengthensIt) {
    // longueur is the length as read back, selection the number of selected characters, touche the
    // key code.
    struct Cas {
        int32_t longueur, selection;
        int16_t touche;
        bool refusee;
    };
    // The limit is 256: 255 + 'a' fits and 256 + 'a' does not. A line break or ";" counts two, so
    // 254 + 2 = 256 fits while 255 + 2 = 257 does not. A selection is replaced: 256 - 2 + 1 = 255
    // fits, 256 - 2 + 2 = 256 fits, 256 - 1 + 2 = 257 does not.
    for (const Cas& c : std::vector<Cas>{{255, 0, 'a', false},
                                         {256, 0, 'a', true},
                                         {256, 0, 13, true},   // Enter adds a line
                                         {256, 0, 9, true},    // Tab
                                         {256, 0, 8, false},   // Backspace
                                         {256, 0, 127, false},  // Delete
                                         {256, 0, 3, false},   // copy
                                         {256, 0, 24, false},  // cut
                                         {256, 2, 'a', false}, // replaces a selection
                                         {300, 0, 0x7FFF, true},
                                         // A line break is read back as CR LF, and so is ";".
                                         {254, 0, 13, false},
                                         {255, 0, 13, true},
                                         {255, 0, ';', true},
                                         {256, 1, 13, true},
                                         {256, 2, 13, false}})
        EXPECT_EQ(ToucheCommentaireRefusee(c.longueur, c.selection, c.touche), c.refusee)
            << c.longueur << " " << c.selection << " " << c.touche;
    std::string long_;
    // 300 two-byte characters. The cut counts characters, not bytes, keeping 256 characters, which
    // is 512 bytes.
    for (int i = 0; i < 300; ++i) long_ += "\xC3\xA9";  // é
    bool coupe = false;
    const std::string debut = CouperCommentaire(long_, coupe);
    EXPECT_TRUE(coupe);
    EXPECT_EQ(NombreCaracteres(debut), 256);
    EXPECT_EQ(debut.size(), 512u);
    EXPECT_EQ(CouperCommentaire("court", coupe), "court");
    EXPECT_FALSE(coupe);
    // Line breaks count two, and are never cut in half.
    const std::string lignes = std::string(255, 'a') + "\nb";
    // 255 + 2 for the break + 1 = 258. The cut keeps the 255 a's and drops the break, since 255 +
    // 2 exceeds 256.
    EXPECT_EQ(LongueurCommentaireRelue(lignes), 258);
    EXPECT_EQ(CouperCommentaire(lignes, coupe), std::string(255, 'a'));
    EXPECT_TRUE(coupe);
    // 'a' counts 1, ';' counts 2 and the two-byte character counts 1, for 4.
    EXPECT_EQ(LongueurCommentaireRelue("a;\xC3\xA9"), 4);
    // Grey when there is no comment, light green when there is one.
    EXPECT_EQ(CouleurVoirCommentaires(""), CouleurRGB(224, 224, 224));
    EXPECT_EQ(CouleurVoirCommentaires("x"), CouleurRGB(192, 255, 192));
}

// What does not fit of an edit is taken from what the edit brought, as it
// reports it, wherever it went in and whatever it looks like, on whole
// characters and line breaks; the text around it stays whole, and an edit
// that brought nothing cuts nothing.
TEST_F(ProjetsCPX, ThePartOfAnEditBeyondTheCommentIsTakenFromWhatItBrought) {
    const std::string u(250, 'u');
    std::string e250;
    for (int i = 0; i < 250; ++i) e250 += "\xC3\xA9";  // é
    // 21 + 166 + 13 = 200 characters. Brought again after itself, it makes 400, so 256 - 200 = 56
    // of what was brought is kept.
    const std::string texte = "Debut du commentaire " + std::string(166, 'x') + " FIN-DU-TEXTE";
    struct Cas {
        const char* nom;
        std::string avant, apporte, apres;  // the text after the edit: avant + apporte + apres
        std::string garde;                  // what is kept of apporte
    };
    // Worked cases: 250 + 6 fits exactly. 10 + 250 keeps "PASTE1". Over a selection, 100 + 20 +
    // 145 keeps 11. The copied text is 17 + 171 + 12 = 200 against 200 after it, so 17 + 39 is
    // kept. For "abcde\nfg", 250 + 5 + 2 would reach 257, so the break is dropped.
    const Cas cas[] = {
        {"fits", u.substr(0, 100), "abcdef", u.substr(100), "abcdef"},
        {"at the start", "", "PASTE12345", u, "PASTE1"},
        {"in the middle", u.substr(0, 100), "PASTE12345", u.substr(100), "PASTE1"},
        {"at the end", u, "PASTE12345", "", "PASTE1"},
        {"over a selection", u.substr(0, 100), std::string(20, 'P'), u.substr(105), std::string(11, 'P')},
        // What looks like the text around it is cut all the same.
        {"begins like the text after", "", "Debut du collage " + std::string(171, 'y') + " FIN-COLLAGE", texte,
         "Debut du collage " + std::string(39, 'y')},
        {"ends like the text before", texte, std::string(100, 'y') + "FIN-DU-TEXTE", "", std::string(56, 'y')},
        {"the text itself, at its start", "", texte, texte, texte.substr(0, 56)},
        {"the text itself, in its middle", texte.substr(0, 100), texte, texte.substr(100), texte.substr(0, 56)},
        // A line break counts two: one that would only half fit is left out.
        {"line break", u.substr(0, 10), "abcde\nfg", u.substr(10), "abcde"},
        {"line break kept", u.substr(0, 10), "abcd\nfg", u.substr(10), "abcd\n"},
        // "è" and "é" share their first byte: no cut in a character.
        {"two-byte characters", "", "\xC3\xA8\xC3\xA8\xC3\xA8\xC3\xA8\xC3\xA8\xC3\xA8\xC3\xA8", e250,
         "\xC3\xA8\xC3\xA8\xC3\xA8\xC3\xA8\xC3\xA8\xC3\xA8"},
        // Too long already (put in from code): a deletion cuts nothing more.
        {"deletion", std::string(299, 'u'), "", "", ""},
    };
    for (const Cas& c : cas) {
        const std::string nouveau = c.avant + c.apporte + c.apres;
        // Offsets are in bytes: the edit starts at avant's size and ends after apporte. The result
        // is a [debut, fin) byte range to erase.
        const SurplusCommentaire surplus =
            SurplusSaisieCommentaire(nouveau, c.avant.size(), c.avant.size() + c.apporte.size());
        ASSERT_LE(surplus.debut, surplus.fin) << c.nom;
        std::string reste = nouveau;
        reste.erase(surplus.debut, surplus.fin - surplus.debut);
        EXPECT_EQ(reste, c.avant + c.garde + c.apres) << c.nom;
    }
}

// ---- save ------------------------------------------------------------------------

TEST_F(ProjetsCPX, WhatSaveDoes) {
    const std::string projet4x = dossier.ecrire("a.kvx", "[TypeProjet]\r\nOnglet=C4X\r\n");
    const std::string projet2d = dossier.ecrire("b.kvx", "[TypeProjet]\r\nOnglet=KV2D\r\n");
    struct Cas {
        bool avecFichier;
        std::string chemin;
        DecisionSauverCPX decision;
    };
    // Without a file, even a 4-axis path leads to SauverSous. An empty name gives NomVide. A bare
    // name, or a 2D project, leads to SauverSous. An existing 4-axis project, or a new path in a
    // real folder, gives Ecrire.
    for (const Cas& c : std::vector<Cas>{{false, projet4x, DecisionSauverCPX::SauverSous},
                                         {true, "", DecisionSauverCPX::NomVide},
                                         {true, "aile.cpx", DecisionSauverCPX::SauverSous},  // a bare name
                                         {true, projet2d, DecisionSauverCPX::SauverSous},
                                         {true, projet4x, DecisionSauverCPX::Ecrire},
                                         {true, dossier / "nouveau.kvx", DecisionSauverCPX::Ecrire}})
        EXPECT_EQ(DecisionSauvegardeCPX(c.avecFichier, c.chemin), c.decision) << c.chemin;
}

// ---- leaving the 4-axis mode -------------------------------------------------------

TEST_F(ProjetsCPX, TheQuestionsBeforeLeaving) {
    // reponses holds the answers given to the boxes in order, appels the expected calls on the
    // design container, and boites the number of boxes shown.
    struct Cas {
        const char* nom;
        bool presente, avecFichier;
        std::vector<int> reponses;
        bool sauvegardeReussie;
        bool accepte;
        std::vector<std::string> appels;
        std::size_t boites;
    };
    // The first box is message 170 with OK/Cancel, and Cancel stops there. Only when a design is
    // present does message 5 with Yes/No/Cancel follow.
    const std::vector<Cas> cas = {
        {"170 Cancel", true, true, {vbCancel}, true, false, {}, 1},
        {"no design", false, false, {vbOK}, true, true, {}, 1},
        {"Yes saves to the file", true, true, {vbOK, vbYes}, true, true, {"SauverConception"}, 2},
        {"a failed save stays", true, true, {vbOK, vbYes}, false, false, {"SauverConception"}, 2},
        {"Yes without a file asks for one", true, false, {vbOK, vbYes}, false, false, {"SauverConceptionSous"}, 2},
        {"No leaves", true, true, {vbOK, vbNo}, true, true, {}, 2},
        {"Cancel stays", true, true, {vbOK, vbCancel}, true, false, {}, 2},
    };
    for (const Cas& c : cas) {
        // Boxes, answers, calls and the save outcome are reset for each case.
        d->Effacer();
        d->reponses = c.reponses;
        conception.appels.clear();
        conception.sauvegardeReussie = c.sauvegardeReussie;
        ConceptionPresente = c.presente;
        ConceptionAvecFichier = c.avecFichier;
        EXPECT_EQ(AccepterRetourAuChoix(), c.accepte) << c.nom;
        // Past message 170, asked about the real design: a temporary mode set aside meanwhile.
        std::vector<std::string> appels = c.appels;
        // Once the first answer is OK, the expected calls are wrapped in setting aside and
        // resuming the temporary mode, even for the case with no design.
        if (c.reponses[0] == vbOK) {
            appels.insert(appels.begin(), "MettreModeTemporaireDeCote");
            appels.push_back("ReprendreModeTemporaire");
        }
        EXPECT_EQ(conception.appels, appels) << c.nom;
        ASSERT_EQ(d->boites.size(), c.boites) << c.nom;
        EXPECT_EQ(d->boites[0].prompt, Messages[170]);
        EXPECT_EQ(d->boites[0].titre, Titres[170]);
        EXPECT_EQ(d->boites[0].boutons, vbOKCancel);
        if (c.boites == 2) {
            EXPECT_EQ(d->boites[1].prompt, Messages[5]);
            EXPECT_EQ(d->boites[1].boutons, vbYesNoCancel + vbExclamation);
        }
    }
    ConceptionCourante = UneConception();
    PerspectiveE.ReDim(3);
    EcranS.ReDim(3);
    ConceptionPresente = ConceptionAvecFichier = ProjetD4XCharge = true;
    // Clears the three flags, sets the design back to ConceptionVide and empties the perspective
    // and screen arrays.
    ViderConceptionApresRetour();
    EXPECT_FALSE(ConceptionPresente || ConceptionAvecFichier || ProjetD4XCharge);
    EXPECT_TRUE(ConceptionCourante == ConceptionVide);
    EXPECT_TRUE(PerspectiveE.empty() && EcranS.empty());
}
