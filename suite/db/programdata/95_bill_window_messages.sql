-- Messages of the bill of quantities window.

-- The button beside the count of rule warnings that lists them.
INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (95000,
  'Elenco warning',
  'Warning list',
  'Lista de avisos',
  'Liste des avertissements',
  'Warnungsliste',
  'Lista de avisos');

-- The caption of the window that lists them.
INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (95001,
  'Warning del computo metrico',
  'Bill of quantities warnings',
  'Avisos del presupuesto',
  'Avertissements du devis',
  'Hinweise zum Leistungsverzeichnis',
  'Avisos do mapa de quantidades');
