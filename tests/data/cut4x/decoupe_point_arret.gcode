(Fichier Gcode de decoupe)
(Fichier genere par Korvane v{version} : www.korvane.example.com)
(Fichier Korvane du projet : /home/u/Mes [ailes]/aile.kvx)
(Table de découpe : Table d'essai [2])
(Corde Cote 1 : 150,5mm)
(Corde Cote 2 : 100,25mm)
(Distance Cote1<-->Cote2 : 600mm)
(Duree de la decoupe : 20s, Vitesse découpe max : 5,0 mm/s, Chauffe : 42,5 %)
(********* Gcode *********)
(Unites en mm)
G21
(Mode inverse du temps - Plus precis pour les decoupes coniques)
G93
(Mise en route de la chauffe {S0;S5;S10;S15;...;S995;S1000}<=>{0%;0.5%;1%;...;99.5%;100%} )
M3 S425
(Delai de mise en chauffe du fil avant mouvement, en secondes)
G4 P5.0
(Deplacements des axes)
(Remarque: Si le fil est stocke dans une saignee, l'origine est plus bas que le plateau de la table et les Y en tiennent compte)
(Deplacements en absolu - Plus precis)
G90
(Point de depart: X0 Y0 A0 Z0 - Peut se situer sous le niveau du plateau si le fil se range dans une saignee)
G01 X10.0000 Y7.0000 A12.0000 Z7.0000 F30.000000
G01 X10.0200 Y7.0000 A12.0200 Z7.0000 F15000.000000
(Point d'arrêt, il faut relancer manuellement le mouvement)
M0
(Suite de la découpe)
G01 X20.0000 Y37.0000 A24.0000 Z47.0000 F7.496252
G01 X20.0100 Y37.0000 A24.0100 Z47.0000 F20000.000000
(Arret de la chauffe)
M5
(Fin du programme)
M2
