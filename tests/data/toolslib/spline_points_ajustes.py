#!/usr/bin/python3
# Writes spline_points_ajustes.dxf with an independent DXF writer (ezdxf):
# two SPLINE entities given only by their fit points, the first with start
# and end tangents, the second without; and spline_points_ajustes.txt, the
# interpolating cubic B-spline of each as ezdxf builds it: a line of knots,
# then a line of control points "x y x y ...", per curve. A reader must
# follow these curves within 0.01 mm.
# Run from this folder: /usr/bin/python3 spline_points_ajustes.py
import ezdxf
from ezdxf.math import fit_points_to_cad_cv

courbes = [
    ([(0, 0), (10, 15), (25, 5), (40, 20), (55, -5), (70, 10), (80, 0)], ((1, 2, 0), (1, -1, 0))),
    ([(100, 0), (110, 12), (130, 18), (145, 4), (160, 10), (180, -6)], None),
]
doc = ezdxf.new("R2000")
msp = doc.modelspace()
lignes = []
for points, tangentes in courbes:
    s = msp.add_spline(points)
    if tangentes:
        s.dxf.start_tangent, s.dxf.end_tangent = tangentes
    courbe = fit_points_to_cad_cv(points, tangents=tangentes, estimate="5-p")
    lignes.append(" ".join(repr(float(u)) for u in courbe.knots()))
    lignes.append(" ".join(f"{p.x!r} {p.y!r}" for p in courbe.control_points))
doc.saveas("spline_points_ajustes.dxf")
with open("spline_points_ajustes.txt", "w") as f:
    f.write("\n".join(lignes) + "\n")
