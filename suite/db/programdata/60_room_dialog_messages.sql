-- The covering coherence report, shown on opening a project whose rooms name
-- floor coverings that the coverings table no longer holds.
INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES
  (85000, 'Pavimenti assenti in archivio', 'Floor coverings missing from the archive',
   'Revestimientos ausentes del archivo', 'Revêtements absents de l''archive', 'Im Archiv fehlende Bodenbeläge',
   'Revestimentos ausentes do arquivo'),
  (85001, 'Ambiente', 'Room', 'Local', 'Pièce', 'Raum', 'Compartimento'),
  (85002, 'Pavimento', 'Floor covering', 'Revestimiento', 'Revêtement', 'Bodenbelag', 'Revestimento'),
  (85003, 'Codice', 'Code', 'Código', 'Code', 'Code', 'Código'),
  (85004, 'valore', 'value', 'valor', 'valeur', 'Wert', 'valor');
