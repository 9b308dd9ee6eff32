-- Messages of the main window.
INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (80301,
  'Valore non numerico',
  'Not a number',
  'Valor no numérico',
  'Valeur non numérique',
  'Keine Zahl',
  'Valor não numérico');
