-- Messages of the heat-loss element file's checks: what is refused and why.
INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (99000,
  'Il file delle dispersioni è rifiutato e lasciato com''è',
  'The heat-loss file is refused and left as it is',
  'El archivo de pérdidas de calor se rechaza y se deja como está',
  'Le fichier des déperditions est refusé et laissé tel quel',
  'Die Wärmeverlustdatei wird abgelehnt und bleibt unverändert',
  'O ficheiro de perdas de calor é recusado e deixado como está');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (99001,
  'non è un file regolare (una cartella, una pipe, un dispositivo o un collegamento che non porta a nulla)',
  'it is not a regular file (a folder, a pipe, a device or a link that leads nowhere)',
  'no es un archivo normal (una carpeta, una tubería, un dispositivo o un enlace que no lleva a ninguna parte)',
  'ce n''est pas un fichier ordinaire (un dossier, un tube, un périphérique ou un lien qui ne mène nulle part)',
  'keine gewöhnliche Datei (ein Ordner, eine Pipe, ein Gerät oder ein Verweis ins Leere)',
  'não é um ficheiro normal (uma pasta, um pipe, um dispositivo ou uma ligação que não leva a nada)');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (99002,
  'valore fuori dal suo campo fisico',
  'value outside its physical range',
  'valor fuera de su rango físico',
  'valeur hors de son domaine physique',
  'Wert außerhalb seines physikalischen Bereichs',
  'valor fora do seu intervalo físico');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (99003,
  'è atteso un numero intero',
  'whole number expected',
  'se espera un número entero',
  'nombre entier attendu',
  'ganze Zahl erwartet',
  'é esperado um número inteiro');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (99004,
  'le aperture sono più grandi della loro parete',
  'the openings are larger than their wall',
  'las aberturas son más grandes que su pared',
  'les ouvertures sont plus grandes que leur paroi',
  'die Öffnungen sind größer als ihre Wand',
  'as aberturas são maiores do que a sua parede');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (99005,
  'ID dell''elemento ripetuto',
  'element ID used twice',
  'ID de elemento repetido',
  'ID d''élément répété',
  'Element-ID mehrfach vergeben',
  'ID de elemento repetido');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (99006,
  'elemento superiore mancante, di un altro locale o non al livello sopra (esposizione, struttura, apertura)',
  'parent element missing, in another room or not one level up (exposure, structure, opening)',
  'elemento superior ausente, de otro local o no en el nivel de arriba (exposición, estructura, abertura)',
  'élément parent absent, d''une autre pièce ou pas au niveau au-dessus (exposition, structure, ouverture)',
  'übergeordnetes Element fehlt, in einem anderen Raum oder nicht eine Ebene höher (Angrenzung, Bauteil, Öffnung)',
  'elemento superior em falta, de outro compartimento ou não no nível acima (exposição, estrutura, abertura)');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (99007,
  'colonna mancante',
  'column missing',
  'falta la columna',
  'colonne absente',
  'Spalte fehlt',
  'coluna em falta');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (99008,
  'colonna ripetuta',
  'column listed twice',
  'columna repetida',
  'colonne répétée',
  'Spalte doppelt aufgeführt',
  'coluna repetida');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (99009,
  'Locale',
  'Room',
  'Local',
  'Pièce',
  'Raum',
  'Compartimento');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (99010,
  'elemento',
  'element',
  'elemento',
  'élément',
  'Element',
  'elemento');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (99011,
  'campo',
  'field',
  'campo',
  'champ',
  'Feld',
  'campo');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (99012,
  'Il fabbisogno calcolato non è un numero finito da zero in su: non viene memorizzato',
  'The computed heat load is not a finite number of zero or more: it is not stored',
  'La demanda térmica calculada no es un número finito mayor o igual que cero: no se guarda',
  'Le besoin thermique calculé n''est pas un nombre fini positif ou nul : il n''est pas enregistré',
  'Die berechnete Heizlast ist keine endliche Zahl ab null: sie wird nicht gespeichert',
  'As necessidades térmicas calculadas não são um número finito igual ou superior a zero: não são guardadas');
