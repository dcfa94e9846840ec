(Fichier Gcode de decoupe)
(Fichier genere par Korvane v{version} : www.korvane.example.com)
(Fichier Korvane du projet : inexistant, il n'y a pas eu de sauvegarde prealable a l'export du Gcode)
(Table de découpe : Essai)
(Corde Cote 1 : 50.0mm)
(Corde Cote 2 : 50.0mm)
(Projet 2D)
(Duree de la decoupe :  1min 17s, Vitesse découpe max : 5.0 mm/s, Chauffe : 45.5 %)
(********* Gcode *********)
(Unites en mm)
G21
(Mode inverse du temps - Plus precis pour les decoupes coniques)
G93
(Mise en route de la chauffe {S0;S5;S10;S15;...;S995;S1000}<=>{0%;0.5%;1%;...;99.5%;100%} )
M3 S455
(Delai de mise en chauffe du fil avant mouvement, en secondes)
G4 P20.0
(Deplacements des axes)
(Remarque: Si le fil est stocke dans une saignee, l'origine est plus bas que le plateau de la table et les Y en tiennent compte)
(Deplacements en absolu - Plus precis)
G90
(Point de depart: X0.0000 Y0.0000 A0.0000 Z0.0000 - Peut se situer sous le niveau du plateau si le fil se range dans une saignee)
G01 X0.0000 Y30.0000 A0.0000 Z30.0000 F40.000000
G01 X10.0000 Y30.0000 A10.0000 Z30.0000 F120.000000
G01 X39.0000 Y30.0000 A39.0000 Z30.0000 F10.344827
G01 X39.0000 Y81.0000 A39.0000 Z81.0000 F5.882353
G01 X91.0000 Y81.0000 A91.0000 Z81.0000 F5.769231
G01 X91.0000 Y29.0000 A91.0000 Z29.0000 F5.769231
G01 X40.0000 Y29.0000 A40.0000 Z29.0000 F5.882353
G01 X10.0000 Y29.0000 A10.0000 Z29.0000 F10.000000
G01 X0.0000 Y29.0000 A0.0000 Z29.0000 F120.000000
G01 X0.0000 Y0.0000 A0.0000 Z0.0000 F41.379309
(Arret de la chauffe)
M5
(Fin du programme)
M2
