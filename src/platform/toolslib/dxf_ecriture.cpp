// Writing a DXF (AutoCAD 2000 text) through dxflib: one LWPOLYLINE per
// polyline on layer 0, closed when its ends meet. Numbers are written by us
// with "." whatever the locale, in the shortest form that reads back exactly.

#include <charconv>

#include <dxflib/dl_dxf.h>
#include <dxflib/dl_writer_ascii.h>

#include "platform/text/texte.h"
#include "platform/toolslib/dessin.h"

namespace korvane::outils {

namespace {

class EcrivainDxf : public DL_WriterA {
public:
    EcrivainDxf(const char* chemin, std::string entete)
        : DL_WriterA(chemin, DL_VERSION_2000), entete_(std::move(entete)) {}

    // The comment dxflib puts first (its own name) becomes our header, or
    // goes: a reader would take it for the drawing's comment.
    void dxfString(int gc, const char* value) const override { dxfString(gc, std::string(value)); }
    void dxfString(int gc, const std::string& value) const override {
        if (gc == 999 && value.rfind("dxflib", 0) == 0) {
            if (!entete_.empty()) DL_WriterA::dxfString(gc, entete_);
            return;
        }
        DL_WriterA::dxfString(gc, value);
    }

    void dxfReal(int gc, double value) const override {
        char tampon[40];
        const auto r = std::to_chars(tampon, tampon + sizeof tampon, value);
        std::string texte(tampon, r.ptr);
        if (texte.find_first_of(".eEn") == std::string::npos) texte += ".0";
        DL_WriterA::dxfString(gc, texte);
    }

private:
    std::string entete_;
};

}  // namespace

bool EcrireDxf(const std::vector<Polyligne>& polylignes, const std::string& entete,
               const std::string& cheminTemporaire, std::string& octets) {
    {
        const LocaleClassique locale;
        EcrivainDxf dw(cheminTemporaire.c_str(), entete);
        if (dw.openFailed()) return false;
        DL_Dxf dxf;
        dxf.writeHeader(dw);
        dw.sectionEnd();

        dw.sectionTables();
        dxf.writeVPort(dw);
        dw.tableLinetypes(3);
        dxf.writeLinetype(dw, DL_LinetypeData("BYBLOCK", "BYBLOCK", 0, 0, 0.0));
        dxf.writeLinetype(dw, DL_LinetypeData("BYLAYER", "BYLAYER", 0, 0, 0.0));
        dxf.writeLinetype(dw, DL_LinetypeData("CONTINUOUS", "Continuous", 0, 0, 0.0));
        dw.tableEnd();
        dw.tableLayers(1);
        dxf.writeLayer(dw, DL_LayerData("0", 0), DL_Attributes("", 7, 0x00ffffff, 0, "CONTINUOUS"));
        dw.tableEnd();
        dw.tableStyle(1);
        // Named so that dxflib keeps its handle for the dimension style below.
        dxf.writeStyle(dw, DL_StyleData("Standard", 0, 2.5, 1.0, 0.0, 0, 2.5, "txt", ""));
        dw.tableEnd();
        dxf.writeView(dw);
        dxf.writeUcs(dw);
        dw.tableAppid(1);
        dxf.writeAppid(dw, "ACAD");
        dw.tableEnd();
        dxf.writeDimStyle(dw, 2.5, 0.625, 0.625, 0.625, 2.5);
        dxf.writeBlockRecord(dw);
        dw.tableEnd();
        dw.sectionEnd();

        dw.sectionBlocks();
        for (const char* nom : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
            dxf.writeBlock(dw, DL_BlockData(nom, 0, 0.0, 0.0, 0.0));
            dxf.writeEndBlock(dw, nom);
        }
        dw.sectionEnd();

        dw.sectionEntities();
        const DL_Attributes attributs("0", 256, -1, "BYLAYER", 1.0);
        for (const Polyligne& p : polylignes) {
            std::size_t n = p.size();
            const bool fermee = n >= 3 && p.front() == p.back();  // exactly: it reads back the same
            if (fermee) --n;  // the closing vertex is the flag
            dxf.writePolyline(dw, DL_PolylineData(static_cast<int>(n), 0, 0, fermee ? 1 : 0), attributs);
            for (std::size_t i = 0; i < n; ++i) dxf.writeVertex(dw, DL_VertexData(p[i].x, p[i].y, 0, 0));
            dxf.writePolylineEnd(dw);
        }
        dw.sectionEnd();

        dxf.writeObjects(dw);
        dxf.writeObjectsEnd(dw);
        dw.dxfEOF();
        dw.close();
    }
    // dxflib does not report a failed write: the file must end as a DXF ends.
    if (!LireOctetsFichier(cheminTemporaire, octets)) return false;
    const std::size_t fin = octets.find_last_not_of(" \r\n");
    return fin != std::string::npos && fin >= 2 && octets.compare(fin - 2, 3, "EOF") == 0;
}

}  // namespace korvane::outils
