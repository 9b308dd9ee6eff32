-- Messages of the heat-loss room table and its files.
INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (91000,
  'File delle dispersioni illeggibile; verrà conservato come .bak',
  'The heat-loss file cannot be read; it will be kept as .bak',
  'El archivo de pérdidas de calor no se puede leer; se conservará como .bak',
  'Le fichier des déperditions est illisible ; il sera conservé en .bak',
  'Die Wärmeverlustdatei ist nicht lesbar; sie wird als .bak aufbewahrt',
  'O ficheiro de perdas de calor não pode ser lido; será conservado como .bak');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (91001,
  'Valore non ammesso: altezze, lunghezze e trasmittanze sono numeri non negativi',
  'Value not allowed: heights, lengths and transmittances are numbers not below zero',
  'Valor no admitido: alturas, longitudes y transmitancias son números no negativos',
  'Valeur non admise : hauteurs, longueurs et transmittances sont des nombres positifs ou nuls',
  'Wert nicht zulässig: Höhen, Längen und U-Werte sind Zahlen nicht unter null',
  'Valor não admitido: alturas, comprimentos e transmitâncias são números não negativos');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (91002,
  'Impossibile scrivere il file delle dispersioni',
  'The heat-loss file could not be written',
  'No se pudo escribir el archivo de pérdidas de calor',
  'Impossible d''écrire le fichier des déperditions',
  'Die Wärmeverlustdatei konnte nicht geschrieben werden',
  'Não foi possível escrever o ficheiro de perdas de calor');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (91003,
  'Esposizione o incremento non più in archivio: calcolata a 0 °C senza incremento',
  'Exposure or increment no longer in the archive: computed at 0 °C without increment',
  'Exposición o suplemento ya no está en el archivo: calculada a 0 °C sin suplemento',
  'Exposition ou majoration absente de l''archive : calculée à 0 °C sans majoration',
  'Angrenzung oder Zuschlag nicht mehr im Archiv: mit 0 °C ohne Zuschlag berechnet',
  'Exposição ou acréscimo já não está no arquivo: calculada a 0 °C sem acréscimo');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (91004,
  'Dispersioni per ventilazione',
  'Ventilation loss',
  'Pérdidas por ventilación',
  'Déperditions par ventilation',
  'Lüftungswärmeverlust',
  'Perdas por ventilação');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (91005,
  'Fabbisogno',
  'Heat load',
  'Demanda térmica',
  'Besoin thermique',
  'Heizlast',
  'Necessidades térmicas');
