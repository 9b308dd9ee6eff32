-- Messages of the main window.
INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (80301,
  'Valore non numerico',
  'Not a number',
  'Valor no numérico',
  'Valeur non numérique',
  'Keine Zahl',
  'Valor não numérico');

-- The circuits page's check box of circuits with forced parameters: its
-- designed number also names the covering-list window, whose text it takes.
INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (80302,
  'Parametri fissati',
  'Fixed parameters',
  'Parámetros fijados',
  'Paramètres imposés',
  'Feste Parameter',
  'Parâmetros fixados');
