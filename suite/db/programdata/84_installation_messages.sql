-- Messages of the installation: what the in-memory catalog could not hold.
INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (84000,
  'Tipi di collettore oltre i 20 gestibili, non caricati:',
  'Manifold types beyond the 20 the program can hold were left out:',
  'Tipos de colector más allá de los 20 admitidos, no cargados:',
  'Types de collecteur au-delà des 20 gérables, non chargés :',
  'Verteilertypen über die 20 verwaltbaren hinaus wurden nicht geladen:',
  'Tipos de coletor além dos 20 suportados, não carregados:');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (84001,
  'Posizioni di valvola oltre le 50 di un tipo di collettore, non caricate:',
  'Valve settings beyond the 50 a manifold type can hold were left out:',
  'Preajustes de válvula más allá de las 50 de un tipo de colector, no cargadas:',
  'Réglages de vanne au-delà des 50 d''un type de collecteur, non chargées :',
  'Voreinstellungen über die 50 eines Verteilertyps hinaus wurden nicht geladen:',
  'Regulações de válvula além das 50 de um tipo de coletor, não carregadas:');
